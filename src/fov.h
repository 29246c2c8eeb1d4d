// Fields of view: a game's FOV setting as degrees on the screen, and the sensitivity that keeps
// the hand movement to a point of the screen the same at another FOV. Degrees throughout; an
// aspect is width to height.
#pragma once

#include "scaled.h"

// The one value of pi the sums take.
constexpr double pi = 3.14159265358979323846;

// How a FOV is measured: horizontally on the screen ('h'), vertically ('v'), or horizontally at
// an aspect of its own, width:height, and widened to the screen ('a'); 0 when not said. A game
// may crop a picture of that aspect to the screen instead, keeping its width on a wider screen
// and its height on a narrower one.
struct Measure {
    char kind;
    double width;
    double height;
    bool cropped;
};

// A FOV as written: its degrees, its measure, and whether it is a game's setting: a plain number
// in the measure of the game's setting.
struct Fov {
    double degrees;
    Measure measure;
    bool setting;
};

// Reads a measure as --fov writes it after the degrees: h, v or hW:H, W and H above 0; false
// when it is none of them.
bool read_measure(const char* text, Measure& measure);

// Reads a FOV: DEG, DEGh, DEGv or DEGhW:H, DEG above 0 and below 180. What is wrong, to follow
// the quoted text on one line, or nullptr when it is a FOV.
const char* fov_fault(const char* text, Fov& fov);

// Reads an aspect W:H or WxH (a resolution, 2560x1080; X as well), two numbers above 0; false
// when it is not one.
bool read_aspect(const char* text, double& width, double& height);

// The FOV's horizontal degrees on a screen of that aspect.
double horizontal_fov(const Fov& fov, double width, double height);

// Its vertical degrees there.
double vertical_fov(const Fov& fov, double width, double height);

// Whether two measures are the same.
bool same_measure(const Measure& a, const Measure& b);

// The FOV's degrees in another measure on a screen of aspect width:height: the degrees as
// written where the measure is the FOV's own; carried as a fraction and a power of two, which a
// tiny FOV's degrees on an extreme screen need.
Scaled degrees_in(const Fov& fov, const Measure& measure, double width, double height);

// A match point as percent of the way from the centre of the screen to its side: as given, or,
// where it is to the top (vertical), carried across the screen of aspect width:height.
Scaled match_across(double match, bool vertical, double width, double height);

// What a turn is scaled by from the FOV to the new one, matched at that point of the screen:
// the ratio of the arctangents of the match times each horizontal tangent, and at 0 the limit,
// the ratio of the tangents.
Scaled matched_ratio(const Fov& fov, const Fov& new_fov, Scaled match, double width, double height);

// The sensitivity in a game of another yaw and FOV, at a new DPI, that takes the same hand
// movement to turn the view onto a point match percent of the way from the centre of the screen
// to its side: at 0 the limit, the ratio of the focal lengths; at 100 the ratio of the FOVs.
double sensitivity_at_fov(double dpi, double sensitivity, double yaw, const Fov& fov,
                          double new_dpi, double new_yaw, const Fov& new_fov, double match,
                          double width, double height);
