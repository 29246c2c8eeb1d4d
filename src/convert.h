// The sums Tavrel answers with, each a plain function of its values. A yaw is the degrees a game
// turns the view per mouse count at sensitivity 1; a DPI is counts per inch, 2.54 cm.
#pragma once

#include "scaled.h"

// The sensitivity that keeps DPI times sensitivity at a new DPI.
double converted(double dpi, double sensitivity, double new_dpi);

// The sensitivity in a game of another yaw, at a new DPI, that turns the view as far for the
// same movement of the hand.
double sensitivity_in_game(double dpi, double sensitivity, double yaw, double new_dpi,
                           double new_yaw);

// The centimetres of mouse travel that turn the view a full 360 degrees.
double cm_per_turn(double dpi, double sensitivity, double yaw);

// The same in inches.
double inches_per_turn(double dpi, double sensitivity, double yaw);

// The sensitivity that turns the view 360 degrees in cm centimetres of mouse travel.
double sensitivity_for_cm(double cm, double dpi, double yaw);

// DPI times sensitivity, the figure players compare.
double edpi(double dpi, double sensitivity);

// The sums again for a turn per count carried as a binary fraction and a power of two (a game's
// own sum, at its setting): the turn per count at a new DPI over a new yaw, the cm and inches of a
// full turn, and the turn per count of a full turn in cm centimetres.
Scaled turn_in_game(double dpi, Scaled degrees, double new_dpi, double new_yaw);
double cm_per_turn(double dpi, Scaled degrees);
double inches_per_turn(double dpi, Scaled degrees);
Scaled turn_for_cm(double cm, double dpi);
