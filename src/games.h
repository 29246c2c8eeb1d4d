// The games Tavrel knows: the names players type for each, the sum from its sensitivity setting to
// the degrees its view turns per count of the mouse, and the measure of its FOV setting.
#pragma once

#include <cstddef>
#include <limits>

#include "scaled.h"

// The most other names a game has besides its name and title.
constexpr std::size_t max_names = 12;

// The kinds of sum from a game's setting to degrees per count: the yaw times the setting, times a
// slider's percentage, times the setting and a second setting kept in a config file, or a curve.
enum class Scale { linear, percent, product, curve };

// The sum from a setting s to degrees per count: yaw * (factor * s + offset)^power, times m where
// the exponent is 1 and over m where it is -1, m being the second setting (its default here;
// exponent 0 where there is none), and s taken from least to most. A linear game is yaw * s.
struct Sum {
    Scale scale;
    double factor;
    double offset;
    double power;
    double least;
    double most;
    const char* second;  // the second setting's name in the game's config; nullptr where none
    double second_default;
    int exponent;
    bool second_is_fov = false;  // whether the second setting is the game's FOV setting
};

// A game as the command line names it, its yaw (degrees of turn per count at sensitivity 1, or
// the constant of its sum), the measure of its FOV setting as --fov writes it (h, v or hW:H;
// nullptr where none is sourced), its full title, the other names players type for it (nullptr
// after the last), its sum where the setting is not simply times the yaw, and whether the game
// shows its setting as a percentage, which may then be typed with its '%'.
struct Game {
    const char* name;
    double yaw;
    const char* fov;
    const char* title;
    const char* names[max_names];
    Sum sum = {Scale::linear, 1, 0, 1, 0, std::numeric_limits<double>::infinity(), nullptr, 1, 0};
    bool percent_shown = false;
};

// The games, sorted by name.
extern const Game games[];
extern const std::size_t game_count;

// Names players type for a title the table leaves out, or for titles of different sums, and
// what a refusal says of them.
struct Unlisted {
    const char* names[max_names];  // the names, matched as the games' are; nullptr after the last
    const char* says;              // what the name is and why no row is, after "'NAME' is "
};

// The names the table leaves out, as README's "Titles left out" gives them.
extern const Unlisted unlisted[];
extern const std::size_t unlisted_count;

// The entry that has this name, matched as find_game matches; nullptr when there is none.
const Unlisted* find_unlisted(const char* name);

// What a source settles of a game's FOV setting beyond its measure.
struct View {
    const char* game;  // the game's id
    bool cropped;      // whether it crops its measure's picture to the screen (Measure)
    double least;      // the setting's range, least to most: 0 to infinity where none is sourced
    double most;
    double standard;  // the setting's default; 0 where none is sourced
};

// The game's view; nullptr where nothing beyond its measure is sourced.
const View* view_of(const Game& game);

// Whether two names match: the same letters and digits but for case, spaces and ASCII
// punctuation; a point counts too where points_count (as in a zoom's 1.5x).
bool same_name(const char* a, const char* b, bool points_count = false);

// The game that has this name, id or title, matched without regard to case, spaces and
// punctuation; nullptr when there is none.
const Game* find_game(const char* name);

// The most games near_games offers.
constexpr std::size_t max_near = 3;

// A game whose name is close to an unknown one, and that name as the table spells it.
struct Near {
    const Game* game;
    const char* name;
};

// The games, at most max_near, nearest first, with a name that starts with the same letter and
// is a few edits from an unknown one (each game once); how many were found, 0 when none is close.
std::size_t near_games(const char* name, Near (&near)[max_near]);

// Whether the game's name, title or one of its other names contains the word, matched as
// find_game matches; a word of spaces and punctuation alone is in every game.
bool game_has_word(const Game& game, const char* word);

// Whether the game's setting turns the view by the yaw times the setting alone.
bool is_linear(const Game& game);
// Whether the setting is within the game's range.
bool in_range(const Game& game, double setting);
// The ends of a game's setting as the program writes them.
struct RangeText {
    char least[32];
    char most[32];
};
RangeText range_text(double least, double most);
// Degrees of turn per count at this setting, the second setting at its default.
double degrees_per_count(const Game& game, double setting);
// The same with the second setting given.
double degrees_per_count(const Game& game, double setting, double second);
// The same as a binary fraction and a power of two, which no setting's sum leaves.
Scaled turn_per_count(const Game& game, double setting, double second);
// The setting that turns the view by this many degrees per count, the second at its default.
double setting_for(const Game& game, double degrees_per_count);
// The same with the second setting given.
double setting_for(const Game& game, double degrees_per_count, double second);
// The same from degrees per count carried as a binary fraction and a power of two.
double setting_for(const Game& game, Scaled degrees_per_count, double second);
// The setting whose degrees per count are ratio times those of setting, the second setting the
// same in both: the setting itself at a ratio of 1.
double setting_times(const Game& game, double setting, Scaled ratio);
