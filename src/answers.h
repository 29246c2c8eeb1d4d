// The answer of each form, given the values read for it: the inputs of its sum, and the answer
// written alone on one line, with a note on standard error where a game cannot be set to it; and
// the listings as forms. Each returns false, with the reason on standard error, where it refuses
// the values.
#pragma once

#include "readers.h"

// --to: the setting in --to's game, the monitor distance matched where FOVs are given.
bool between_games(const Values& v);
bool between_fovs(const Values& v);

// --to-all: the setting in every game of the table, a line each.
bool to_every_game(const Values& v);

// --hfov and --vfov: --fov's degrees across the screen and top to bottom.
bool hfov(const Values& v);
bool vfov(const Values& v);

// --cm360, --in360 and --for-cm360: the mouse travel for a full turn, and the setting for one.
bool cm360(const Values& v);
bool in360(const Values& v);
bool for_cm360(const Values& v);

// --edpi: DPI times sensitivity.
bool edpi_of(const Values& v);

// --zoom: the value of the zoom's setting, and where the game's slider cannot take it a line on
// standard error with the slider's ends.
bool zoom_setting(const Values& v);

// --zooms, --games and --version: the listings.
bool zooms_listed(const Values& v);
bool games_listed(const Values& v);
bool version_shown(const Values& v);

// The new sensitivity from CURRENT_DPI CURRENT_SENSITIVITY NEW_DPI, alone on one line; the exit
// status, 2 when an argument is not a number.
int convert_arguments(char** args);
