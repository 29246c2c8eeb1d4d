// The command line's forms besides the dialogue: the options, with their values and numbers, and
// two games' names written without them.
#pragma once

// Whether an argument is an option: a '-' that does not start a number (as in -800 and -.5), or
// the platform's own way of asking for the help.
bool is_option(const char* arg);

// A command line of options, argv[1] being one: the help, the version, the games and a game's
// zooms, or an answer between games (at another field of view too), of a FOV on the screen, of a
// zoom's setting, by the distance of a turn, or as eDPI. The exit status: 2, with the reason on
// standard error and nothing on standard output, when the command line is refused.
int run_options(int argc, char** argv);

// Whether the arguments are two games' names and then numbers alone (cs2 valorant 800 1.2), a
// between-games conversion written without its options.
bool names_two_games(int argc, char** argv);

// Refuses them with the form they mean, the --to form; the exit status, 2.
int refuse_two_games(int argc, char** argv);
