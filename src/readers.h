// The values of a command line's options and numbers, each read from its own text: a game by its
// name or its yaw, a zoom, a field of view, an aspect, a match and the numbers of a form.
#pragma once

#include "fov.h"
#include "games.h"
#include "zooms.h"

// What a number of a form is, which says how it is checked: a DPI, the setting of --game's game,
// a distance, or a word that is not read as a number (--games WORD).
enum class Number { dpi, setting, distance, word };

// What a form's answer is given, value-initialised, so that an option not given leaves its
// default: a 16:9 screen, a match of 0.
struct Values {
    double number[3];         // the numbers, as many as were given
    int count;                // how many numbers were given
    const char* word;         // the word a form takes in place of a number; nullptr where none
    double yaw;               // --game's yaw
    double to_yaw;            // --to's yaw
    const Game* game;         // --game's game where it is one of the table's; nullptr where not
    const Game* to_game;      // --to's game, the same way
    const char* game_given;   // --game as given
    const Game* answer_game;  // the game whose setting the answer is; nullptr where none is
    const Zoom* zoom;         // --zoom's zoom of --game's game
    Fov fov;                  // --fov, or the hip-fire FOV of the zoom's game
    bool fov_given;           // whether --fov was given, which a zoom may need
    Fov to_fov;               // --to-fov
    double width = 16;        // the screen's aspect: its width
    double height = 9;        // and its height
    double match;             // --match, percent of the way from the centre to the side
    bool vertical;            // whether --match is to the top instead
};

// Reads a whole argument as one number; false, with the reason on standard error, when it is not
// one.
bool read_argument(const char* text, double& value);

// Reads the setting of a game as one number, with its '%' where the game shows it as a
// percentage; false, with the reason on standard error, when it is not one.
bool read_setting(const char* text, const Game* game, double& value);

// Checks a number of a form as what it is: above 0, and where it is the setting of a game whose
// setting has a range of its own (a slider's), within that range. False, with the reason on
// standard error, when not.
bool check_number(const char* text, double number, Number kind, const Game* game);

// The readers of the options' values, each into its part of the values; the games are read
// first, so that a plain FOV can take its game's measure. Each returns false, with the reason on
// standard error, when it refuses the text.
bool read_game(const char* text, Values& v);
bool read_to(const char* text, Values& v);
bool read_zoom(const char* text, Values& v);
bool read_from_fov(const char* text, Values& v);
bool read_to_fov(const char* text, Values& v);
bool read_screen(const char* text, Values& v);
bool read_match(const char* text, Values& v);

// The game's own FOV where --fov or --to-fov is not given: the default of its setting, in its
// measure; false where none is sourced.
bool default_fov(const Game* game, Fov& fov);

// The zoom setting of --game's game; nullptr, with the reason on standard error, when it has
// none (or is given as its yaw).
const ZoomSetting* zoom_setting_of(const Values& v);
