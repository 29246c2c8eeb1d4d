// The sums of fields of view, with each positive value carried as a fraction and a power of two
// (scaled.h), so that no product or quotient of finite values overflows or underflows before the
// answer is written: finite positive inputs give a finite or an infinite answer, or 0, and never
// NaN.
//
// tan(H/2) = a · tan(V/2) on a screen of aspect a; a FOV F measured at aspect W:H and widened to
// the screen, as the Source games do (source-sdk-2013, game/client/view.cpp,
// ScaleFOVByWidthRatio with 4:3), is tan(H/2) = tan(F/2) · a ÷ (W/H). The match at c = P/100
// scales the sensitivity by atan(c · tan(H2/2)) ÷ atan(c · tan(H1/2)), the limit at c = 0 being
// tan(H2/2) ÷ tan(H1/2): the formula that "Monitor Match Mathematics"
// (tomhepz.com/post/monitor-match-math) and Akira Hayakawa's "Math behind Monitor Distance
// Match" (2019) derive, and that DPI Wizard gives on mouse-sensitivity.com's forum, with 0 % as
// the ratio of the tangents.

#include "fov.h"

#include <cmath>
#include <cstring>

#include "number.h"
#include "scaled.h"

namespace {

// --- Reading ---

// Reads [begin, end) whole as one number with the arguments' own reader; false when it is not
// one. A whole number too large for a double reads as infinite, to be refused as out of range.
bool read_whole(const char* begin, const char* end, double& value) {
    const char* fault = number_fault(begin, static_cast<std::size_t>(end - begin), value);
    return !fault || fault == too_large;
}

// Reads W:H, two numbers above 0 and finite around one of the separators (':', or also 'x').
bool read_pair(const char* text, const char* separators, double& width, double& height) {
    const char* mark = text + std::strcspn(text, separators);
    if (!*mark || mark[1 + std::strcspn(mark + 1, separators)]) return false;
    const char* end = mark + std::strlen(mark);
    return read_whole(text, mark, width) && read_whole(mark + 1, end, height) && width > 0 &&
           height > 0 && std::isfinite(width) && std::isfinite(height);
}

// --- Angles ---

// Below this, tan x and atan x are x to far better than a double's precision (x² ÷ 3 < 2^-53).
constexpr double small_angle = 1e-9;

// Above this, atan x is π/2 to a double's precision.
constexpr double large_tangent = 1e17;

// tan(degrees ÷ 2) from the half angle in radians, as the angle is.
Scaled plain_tan_half(double degrees) {
    Scaled half = times(scaled(degrees), scaled(pi / 360));
    double radians = value(half);
    if (radians < small_angle) return half;
    return scaled(std::tan(radians));
}

// tan(degrees ÷ 2), degrees above 0 and below 180. Above 90 it is 1 ÷ tan of the half of the
// complement, 180 - degrees, which is exact there (Sterbenz): the half angle itself, rounded
// near 90°, would lose the digits of the tangent as the angle nears 180.
Scaled tan_half(double degrees) {
    if (degrees <= 90) return plain_tan_half(degrees);
    return over(scaled(1), plain_tan_half(180 - degrees));
}

// atan t in radians.
Scaled arctan(Scaled t) {
    double x = value(t);
    if (x < small_angle) return t;
    if (x > large_tangent) return scaled(pi / 2);
    return scaled(std::atan(x));
}

// 2 · atan t in degrees; above 1, 180 less that of 1 ÷ t, so that an angle near 180 keeps its
// digits as the tangent's did. A tiny angle stays a fraction and a power of two.
Scaled angle_of(Scaled t) {
    if (value(t) <= 1) return times(arctan(t), scaled(360 / pi));
    return scaled(180 - value(times(arctan(over(scaled(1), t)), scaled(360 / pi))));
}

double degrees_of(Scaled t) {
    return value(angle_of(t));
}

// tan(H/2) of the FOV's horizontal H on a screen of aspect width:height; a cropped picture
// keeps its width on a wider screen.
Scaled horizontal_tangent(const Fov& fov, double width, double height) {
    Scaled t = tan_half(fov.degrees);
    if (fov.measure.kind == 'h') return t;
    Scaled aspect = over(scaled(width), scaled(height));
    if (fov.measure.kind == 'v') return times(t, aspect);
    Scaled own = over(scaled(fov.measure.width), scaled(fov.measure.height));
    if (fov.measure.cropped && width / height > fov.measure.width / fov.measure.height) return t;
    return over(times(t, aspect), own);
}

}  // namespace

// h or v alone, or h and W:H.
bool read_measure(const char* text, Measure& measure) {
    measure = {text[0], 0, 0, false};
    if ((text[0] == 'h' || text[0] == 'v') && text[1] == '\0') return true;
    measure.kind = 'a';
    return text[0] == 'h' && read_pair(text + 1, ":", measure.width, measure.height);
}

// The degrees end at the first letter of a measure; an exponent's 'e' is not one.
const char* fov_fault(const char* text, Fov& fov) {
    const char* spellings =
        " is not a field of view: DEG, or DEG and a measure, h, v or hW:H, as 103h, 73.74v or "
        "90h4:3";
    const char* end = text + std::strcspn(text, "hv");
    fov.measure = {0, 0, 0, false};
    fov.setting = false;
    if (!read_whole(text, end, fov.degrees) || (*end && !read_measure(end, fov.measure))) {
        return spellings;
    }
    if (!(fov.degrees > 0 && fov.degrees < 180)) {
        return ": a field of view must be above 0 and below 180";
    }
    return nullptr;
}

// The same two numbers as a measure's W:H, or as a resolution's WxH (2560x1080, 2560X1080).
bool read_aspect(const char* text, double& width, double& height) {
    return read_pair(text, ":xX", width, height);
}

// 2 · atan of the horizontal tangent.
double horizontal_fov(const Fov& fov, double width, double height) {
    return degrees_of(horizontal_tangent(fov, width, height));
}

// tan(V/2) = tan(H/2) ÷ a.
double vertical_fov(const Fov& fov, double width, double height) {
    Scaled aspect = over(scaled(width), scaled(height));
    return degrees_of(over(horizontal_tangent(fov, width, height), aspect));
}

// The kind, the aspect, and whether cropped.
bool same_measure(const Measure& a, const Measure& b) {
    return a.kind == b.kind && a.width == b.width && a.height == b.height && a.cropped == b.cropped;
}

// The tangent on the screen, carried to the measure: over the aspect for a vertical one, times
// the measure's own aspect over the screen's for one of its own aspect.
Scaled degrees_in(const Fov& fov, const Measure& measure, double width, double height) {
    const Measure& own = fov.measure;
    if (same_measure(own, measure)) return scaled(fov.degrees);
    Scaled t = horizontal_tangent(fov, width, height);
    Scaled aspect = over(scaled(width), scaled(height));
    if (measure.kind == 'v') t = over(t, aspect);
    if (measure.kind == 'a') {
        t = over(times(t, over(scaled(measure.width), scaled(measure.height))), aspect);
    }
    return angle_of(t);
}

// P% of the height is P · height ÷ width percent of the width.
Scaled match_across(double match, bool vertical, double width, double height) {
    if (!vertical) return scaled(match);
    return over(times(scaled(match), scaled(height)), scaled(width));
}

// atan(c · t2) ÷ atan(c · t1), or t2 ÷ t1 at c = 0.
Scaled matched_ratio(const Fov& fov, const Fov& new_fov, Scaled match, double width,
                     double height) {
    Scaled t1 = horizontal_tangent(fov, width, height);
    Scaled t2 = horizontal_tangent(new_fov, width, height);
    if (!(match.fraction > 0)) return over(t2, t1);
    Scaled c = over(match, scaled(100));
    return over(arctan(times(c, t2)), arctan(times(c, t1)));
}

// sens · (DPI · yaw) ÷ (new DPI · new yaw) times the matched ratio.
double sensitivity_at_fov(double dpi, double sensitivity, double yaw, const Fov& fov,
                          double new_dpi, double new_yaw, const Fov& new_fov, double match,
                          double width, double height) {
    Scaled turn = over(times(times(scaled(sensitivity), scaled(dpi)), scaled(yaw)),
                       times(scaled(new_dpi), scaled(new_yaw)));
    return value(times(turn, matched_ratio(fov, new_fov, scaled(match), width, height)));
}
