// The sums, in double precision: each product first, then one quotient.

#include "convert.h"

namespace {

// A full turn in degrees, and that times the 2.54 centimetres of an inch.
constexpr double turn = 360;
constexpr double turn_cm = 914.4;

}  // namespace

// sensitivity × DPI ÷ new DPI.
double converted(double dpi, double sensitivity, double new_dpi) {
    return sensitivity * dpi / new_dpi;
}

// What keeps the degrees per inch, DPI × sensitivity × yaw, the same.
double sensitivity_in_game(double dpi, double sensitivity, double yaw, double new_dpi,
                           double new_yaw) {
    return sensitivity * dpi * yaw / (new_dpi * new_yaw);
}

// A turn takes 360 ÷ (yaw × sensitivity) counts, and a count is 2.54 ÷ DPI cm.
double cm_per_turn(double dpi, double sensitivity, double yaw) {
    return turn_cm / (dpi * sensitivity * yaw);
}

// A count is 1 ÷ DPI inches.
double inches_per_turn(double dpi, double sensitivity, double yaw) {
    return turn / (dpi * sensitivity * yaw);
}

// The cm per turn solved for the sensitivity.
double sensitivity_for_cm(double cm, double dpi, double yaw) {
    return turn_cm / (cm * dpi * yaw);
}

// The product alone.
double edpi(double dpi, double sensitivity) {
    return dpi * sensitivity;
}
