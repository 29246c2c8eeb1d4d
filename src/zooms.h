// The zoomed views of the games Tavrel knows (a scope, a sight, a hero's zoom), the setting each
// takes and the sum the game applies with it, and the value of that setting that makes a zoom
// turn the view as hip fire does, by the monitor distance matched.
#pragma once

#include <cstddef>

#include "fov.h"

// The sums games apply with a zoom setting s to the hip-fire turn: s times the zoomed FOV's
// number over the hip-fire FOV's (the Source games); s percent of it; s steps of a unit times the
// ratio of the tangents of the zoomed and the hip-fire FOV (Rainbow Six Siege); or a monitor
// distance coefficient s with which the game matches the zoom itself (Call of Duty).
enum class ZoomSum { fov_ratio, percent, tangent_ratio, coefficient };

// A game's zoom setting: the game as --game names it, the sum, the unit of one step of the
// setting, the hip-fire FOV to take where --fov is not given, as --fov writes it (nullptr where
// none is sourced), and the setting's range (0 to infinity where none is sourced).
struct ZoomSetting {
    const char* game;
    ZoomSum sum;
    double unit;
    const char* hip;
    double least;
    double most;
};

// A zoomed view: its game, its name as --zoom takes it, its FOV as --fov writes it (nullptr
// where it follows the hip-fire FOV or is not needed), the fraction of the hip-fire vertical FOV
// it takes where it follows it (0 where not), the setting it takes as the game names it, and
// what it is.
struct Zoom {
    const char* game;
    const char* name;
    const char* fov;
    double fraction;
    const char* setting;
    const char* title;
};

// The zooms, by game in the order of --games, each game's in the order players meet them.
extern const Zoom zooms[];
extern const std::size_t zoom_count;

// The zoom setting of the game that has this name as --game names it; nullptr when none.
const ZoomSetting* find_zoom_setting(const char* game);

// The game's zoom that has this name, matched without regard to case, spaces and punctuation;
// nullptr when there is none.
const Zoom* find_zoom(const char* game, const char* name);

// The names of the game's zooms, as --zoom takes them, one after another with commas between.
const char* zoom_names(const char* game);

// The value to type into the zoom's setting so that the zoom turns the view onto a point match
// percent of the way from the centre of the screen to its side (to its top where vertical) as
// hip fire at the FOV hip does, on a screen of aspect width:height.
double zoom_setting_value(const Zoom& zoom, const Fov& hip, double match, bool vertical,
                          double width, double height);
