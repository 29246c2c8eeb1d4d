// The help's text and the listings: the version, the games and a game's zooms, each in columns
// as wide as their widest.

#include "listings.h"

#include <cstdio>
#include <cstring>

#include "games.h"
#include "refusal.h"
#include "zooms.h"

// In the words of the forms, within 79 columns.
const char about[] =
    "\n"
    "Converts a mouse sensitivity from one DPI to another, so that the pointer or\n"
    "the view moves as far as before for the same movement of the hand.\n"
    "\n"
    "With no arguments Tavrel asks for the three values, shows the result and waits\n"
    "for a key. With three numbers it prints the new sensitivity alone on one line.\n"
    "Numbers use '.' as the decimal separator: 800, 1.5, -2, .5, 2e3.\n"
    "\n"
    "The options print their answer alone on one line, and come before the numbers,\n"
    "in any order. --to gives the sensitivity that turns the view as far in the\n"
    "other game, at NEW_DPI (at DPI when not given), and --to-all in every game, a\n"
    "line each; --cm360 and --in360 the mouse travel for a full turn; --for-cm360\n"
    "the sensitivity for a full turn in CM centimetres. GAME is a game's id, title\n"
    "or other name from --games, in any case, or the game's yaw: the degrees it\n"
    "turns the view per mouse count at sensitivity 1 (0.022 in the Quake and Source\n"
    "games). SENS is the setting as the game shows it: a game listed with percent,\n"
    "product or curve for its yaw turns by a sum of its own, within its setting's\n"
    "range. --games WORD lists the games with WORD in a name. A value may follow its\n"
    "option after '=': --game=cs2.\n"
    "\n"
    "With a FOV, --match or --aspect, --to matches the monitor distance instead: the\n"
    "same hand movement turns the view onto a point --match P percent of the way\n"
    "from the centre of the screen to its side (0 when not given), at --fov and\n"
    "--to-fov (at the game's own FOV where one is left out and the game has one).\n"
    "FOV is degrees and a measure: h across the screen, v from top to bottom, hW:H\n"
    "across a screen of aspect W:H widened to this one (103h, 73.74v, 90h4:3); a\n"
    "plain number is the game's setting, in its measure from --games, on the screen\n"
    "as the game shows it. --aspect W:H is the screen's, 16:9 when not given, or its\n"
    "resolution WxH (2560x1080); P may end in %, and pass 100.\n"
    "--hfov and --vfov give the FOV's degrees across the screen or top to bottom.\n"
    "P followed by v is percent of the way to the top instead: 100v.\n"
    "\n"
    "--zoom gives the value to type into the game's setting for one of its zooms, so\n"
    "that the zoom turns the view as hip fire at --fov does (at the game's own FOV\n"
    "where it has one), matched at --match P; --zooms lists a game's zooms, their\n"
    "FOV and the setting each takes.\n"
    "\n"
    "Examples, with what each prints:\n"
    "  tavrel 800 1.5 400                           3\n"
    "  tavrel --game cs2 --to valorant 800 2        0.628571\n"
    "  tavrel --game cs2 --to valorant 800 2 1600   0.314286\n"
    "  tavrel --game cs2 --to r6 800 2              7.67945 (of 100)\n"
    "  tavrel --game cs2 --to-all 800 2             a line a game: id, setting\n"
    "  tavrel --game cs2 --cm360 800 2              25.9773 (cm)\n"
    "  tavrel --game cs2 --in360 800 2              10.2273 (inches)\n"
    "  tavrel --game valorant --for-cm360 30 800    0.544286\n"
    "  tavrel --game csgo --fov 90 --to valorant --to-fov 103 800 2  0.592667\n"
    "  tavrel --game csgo --fov 90 --hfov           106.26 (degrees)\n"
    "  tavrel --game csgo --zoom awp-1              0.818933 (the zoom's setting)\n"
    "  tavrel --game overwatch2 --fov 103 --zoom ana  37.8909% (the zoom's setting)\n"
    "  tavrel --edpi 800 1.5                        1200 (DPI x sensitivity)\n"
    "  tavrel --games                               games: yaw, FOV, title, names\n"
    "  tavrel --games halo                          the games with halo in a name\n"
    "\n"
    "Exit status: 0 done; 1 input ended before a value was given, or the output\n"
    "could not be written; 2 an argument is refused, with the reason on standard\n"
    "error.\n"
    "Arguments of no other form, such as a dropped file, start the dialogue.\n"
    "Colour is off when NO_COLOR is set and not empty, and on POSIX terminals when\n"
    "TERM is dumb, empty or not set.\n"
    "More: man tavrel, or the README that comes with Tavrel.\n";

// Its length in bytes.
int width(const char* text) {
    return static_cast<int>(std::strlen(text));
}

// The name and the version on one line.
void show_version() {
    std::puts("tavrel " TAVREL_VERSION);
}

namespace {

// A game's FOV measure as --games shows it, with "cropped" where the game crops its picture to
// the screen: - where it has none.
const char* measure_of(const Game& game, char (&out)[32]) {
    if (!game.fov) return "-";
    const View* view = view_of(game);
    std::snprintf(out, sizeof out, "%s%s", game.fov, view && view->cropped ? " cropped" : "");
    return out;
}

// The kind of a sum as --games shows it in place of the yaw.
const char* scale_name(Scale scale) {
    switch (scale) {
        case Scale::percent:
            return "percent";
        case Scale::product:
            return "product";
        case Scale::curve:
            return "curve";
        case Scale::linear:
            break;
    }
    return "";
}

// A game's yaw as --games shows it, or the kind of its sum where the setting is not the yaw
// times it: percent, product or curve.
const char* yaw_of(const Game& game, char (&out)[32]) {
    if (!is_linear(game)) return scale_name(game.sum.scale);
    std::snprintf(out, sizeof out, "%g", game.yaw);
    return out;
}

// The widths of --games' columns: the widest id, yaw and measure, and title.
struct Widths {
    int name;
    int yaw;
    int measure;
    int title;
};

// Widens each column to the game's text in it where that is wider.
void widen(Widths& w, const Game& game) {
    char yaw[32];
    char measure[32];
    if (width(game.name) > w.name) w.name = width(game.name);
    if (width(yaw_of(game, yaw)) > w.yaw) w.yaw = width(yaw_of(game, yaw));
    if (width(measure_of(game, measure)) > w.measure) w.measure = width(measure_of(game, measure));
    if (width(game.title) > w.title) w.title = width(game.title);
}

// A line of --games: the id, the yaw, the FOV measure, the title and the other names after a
// comma each; the line ends after the title where there are none.
void show_game(const Widths& w, const Game& game) {
    char yaw[32];
    char measure[32];
    std::printf("%-*s  %-*s  %-*s  ", w.name, game.name, w.yaw, yaw_of(game, yaw), w.measure,
                measure_of(game, measure));
    if (!game.names[0]) {
        std::printf("%s\n", game.title);
        return;
    }
    std::printf("%-*s  %s", w.title, game.title, game.names[0]);
    for (std::size_t i = 1; i < max_names && game.names[i]; ++i) {
        std::printf(", %s", game.names[i]);
    }
    std::putchar('\n');
}

// A zoom's FOV as --zooms shows it: its own, its fraction of the hip-fire FOV, or - where the
// game needs none.
void zoom_fov_text(char (&text)[32], const Zoom& zoom) {
    if (zoom.fov) {
        std::snprintf(text, sizeof text, "%s", zoom.fov);
    } else if (zoom.fraction > 0) {
        std::snprintf(text, sizeof text, "%g x FOV", zoom.fraction);
    } else {
        std::snprintf(text, sizeof text, "-");
    }
}

}  // namespace

// --games: a line each, in columns as wide as their widest, of every game or of those whose names
// or title hold the word (all for a word of spaces and punctuation); a word none holds is
// refused.
bool show_games(const char* word) {
    Widths w = {0, 0, 0, 0};
    bool found = false;
    for (std::size_t i = 0; i < game_count; ++i) {
        if (word && !game_has_word(games[i], word)) continue;
        widen(w, games[i]);
        found = true;
    }
    if (!found) return refuse("no game has '%s' in its names; tavrel --games lists them all", word);
    for (std::size_t i = 0; i < game_count; ++i) {
        if (!word || game_has_word(games[i], word)) show_game(w, games[i]);
    }
    return true;
}

// --zooms: a line for each of the game's zooms, its name, its FOV, the setting it takes and what
// it is, in columns as wide as their widest.
void show_zooms(const char* game) {
    char fov[32];
    int name_width = 0;
    int fov_width = 0;
    int setting_width = 0;
    for (std::size_t i = 0; i < zoom_count; ++i) {
        if (std::strcmp(zooms[i].game, game) != 0) continue;
        zoom_fov_text(fov, zooms[i]);
        if (width(zooms[i].name) > name_width) name_width = width(zooms[i].name);
        if (width(fov) > fov_width) fov_width = width(fov);
        if (width(zooms[i].setting) > setting_width) setting_width = width(zooms[i].setting);
    }
    for (std::size_t i = 0; i < zoom_count; ++i) {
        if (std::strcmp(zooms[i].game, game) != 0) continue;
        zoom_fov_text(fov, zooms[i]);
        std::printf("%-*s  %-*s  %-*s  %s\n", name_width, zooms[i].name, fov_width, fov,
                    setting_width, zooms[i].setting, zooms[i].title);
    }
}
