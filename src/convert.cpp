// The sums, in double precision: each product first, then one quotient. The steps are taken on
// the values' binary fractions, with their powers of two added apart and put back at the end,
// so that no step leaves the range of a double while the answer is within it, and an answer at
// the top of the range is the largest double or inf as its exact value rounds.

#include "convert.h"

#include "scaled.h"

namespace {

// A full turn in degrees, and that times the 2.54 centimetres of an inch.
constexpr double turn = 360;
constexpr double turn_cm = 914.4;

}  // namespace

// sensitivity × DPI ÷ new DPI.
double converted(double dpi, double sensitivity, double new_dpi) {
    return value(over(times(scaled(sensitivity), scaled(dpi)), scaled(new_dpi)));
}

// What keeps the degrees per inch, DPI × sensitivity × yaw, the same.
double sensitivity_in_game(double dpi, double sensitivity, double yaw, double new_dpi,
                           double new_yaw) {
    Scaled before = times(times(scaled(sensitivity), scaled(dpi)), scaled(yaw));
    return value(over(before, times(scaled(new_dpi), scaled(new_yaw))));
}

// A turn takes 360 ÷ (yaw × sensitivity) counts, and a count is 2.54 ÷ DPI cm.
double cm_per_turn(double dpi, double sensitivity, double yaw) {
    Scaled counts = times(times(scaled(dpi), scaled(sensitivity)), scaled(yaw));
    return value(over(scaled(turn_cm), counts));
}

// A count is 1 ÷ DPI inches.
double inches_per_turn(double dpi, double sensitivity, double yaw) {
    Scaled counts = times(times(scaled(dpi), scaled(sensitivity)), scaled(yaw));
    return value(over(scaled(turn), counts));
}

// The cm per turn solved for the sensitivity.
double sensitivity_for_cm(double cm, double dpi, double yaw) {
    return value(over(scaled(turn_cm), times(times(scaled(cm), scaled(dpi)), scaled(yaw))));
}

// DPI × degrees per count ÷ (new DPI × new yaw).
Scaled turn_in_game(double dpi, Scaled degrees, double new_dpi, double new_yaw) {
    return over(times(degrees, scaled(dpi)), times(scaled(new_dpi), scaled(new_yaw)));
}

// As for a yaw and a sensitivity.
double cm_per_turn(double dpi, Scaled degrees) {
    return value(over(scaled(turn_cm), times(scaled(dpi), degrees)));
}

double inches_per_turn(double dpi, Scaled degrees) {
    return value(over(scaled(turn), times(scaled(dpi), degrees)));
}

Scaled turn_for_cm(double cm, double dpi) {
    return over(scaled(turn_cm), times(scaled(cm), scaled(dpi)));
}

// The product alone: one rounding, so inf or 0 only where the answer is beyond a double.
double edpi(double dpi, double sensitivity) {
    return dpi * sensitivity;
}
