// The answers of the forms: what each sum is given from the values, and how an answer and its
// note are written.

#include "answers.h"

#include <cmath>
#include <cstdio>

#include "convert.h"
#include "listings.h"
#include "refusal.h"

namespace {

// --- A game's setting in the sums ---

// Whether the game's setting is the yaw times the setting: a yaw given, or a linear game.
bool plain(const Game* game) {
    return !game || is_linear(*game);
}

// The degrees per count of a game's setting: the yaw times the setting, or the game's own sum of
// it.
Scaled turn_of(const Game* game, double yaw, double setting) {
    if (plain(game)) return times(scaled(yaw), scaled(setting));
    return turn_per_count(*game, setting, game->sum.second_default);
}

// The yaw the sums answer for: the game's, or 1 for a game with a sum of its own, whose
// answer is then degrees per count.
double yaw_for(const Game* game, double yaw) {
    return plain(game) ? yaw : 1;
}

// The answer as the game's setting: as the sums give it, or the setting for its degrees per
// count.
double setting_of(const Game* game, Scaled answer) {
    return plain(game) ? value(answer) : setting_for(*game, answer, game->sum.second_default);
}

// Whether the game's sum takes the FOV given as its second setting (Splitgate's FOV).
bool takes_fov(const Game* game, const Fov& fov) {
    return game && game->sum.second_is_fov && fov.degrees > 0;
}

// The turn at a FOV: for a game whose sum takes its FOV setting, the degrees per count at the
// FOV given; else as turn_of.
Scaled turn_at(const Game* game, double yaw, double setting, const Fov& fov) {
    if (takes_fov(game, fov)) return turn_per_count(*game, setting, fov.degrees);
    return turn_of(game, yaw, setting);
}

// The answer as the game's setting at a FOV, the same way.
double setting_at(const Game* game, Scaled answer, const Fov& fov) {
    if (takes_fov(game, fov)) return setting_for(*game, answer, fov.degrees);
    return setting_of(game, answer);
}

// --to's new DPI: the DPI when not given.
double new_dpi_of(const Values& v) {
    return v.count == 3 ? v.number[2] : v.number[0];
}

// Whether the setting is one the game cannot be set to: past an end of its own sum's range. A
// yaw given, a linear game and a setting with no end have no range to be outside.
bool outside_range(const Game* game, double setting) {
    return game && !plain(game) && std::isfinite(game->sum.most) && !in_range(*game, setting);
}

// --- Writing an answer ---

// Says on standard error where a FOV given as a game's setting is outside the range of the
// setting, since the game cannot be set to it. A FOV spelled with its measure is degrees on the
// screen, which a zoom may show.
void note_fov(const Game* game, const Fov& fov) {
    const View* view = game && fov.setting ? view_of(*game) : nullptr;
    if (!view || (fov.degrees >= view->least && fov.degrees <= view->most)) return;
    RangeText range = range_text(view->least, view->most);
    std::fflush(stdout);
    if (view->least == view->most) {
        complain("%s's FOV is fixed at %s", game->title, range.least);
        return;
    }
    complain("%s's FOV setting goes from %s to %s only", game->title, range.least, range.most);
}

// Writes the answer alone on one line, and says on standard error where it is the setting of a
// game that cannot be set to it (a slider past its end), a game whose setting has no end having
// no such line, and where a FOV given is one the game cannot be set to. An answer refuses
// nothing.
bool print_answer(double answer, const Values& v) {
    std::printf("%g\n", answer);
    const Game* game = v.answer_game;
    if (outside_range(game, answer)) {
        RangeText range = range_text(game->sum.least, game->sum.most);
        std::fflush(stdout);
        complain("outside the range of %s's sensitivity, %s to %s", game->title, range.least,
                 range.most);
    }
    note_fov(v.game, v.fov);
    note_fov(v.to_game, v.to_fov);
    return true;
}

// A zoom setting's value as the game shows it: a percentage with its sign.
void format_setting(char (&text)[32], const ZoomSetting& setting, double value) {
    const char* format = setting.sum == ZoomSum::percent ? "%g%%" : "%g";
    std::snprintf(text, sizeof text, format, value);
}

// The setting in the game to (of yaw to_yaw, at to_fov) for --game's turn scaled by ratio:
// where both are the same game at the same second setting, its setting carried by the ratio,
// which gives back the setting at a ratio of 1; else through the degrees per count, each at its
// FOV where the sum takes one.
double setting_in(const Values& v, const Game* to, double to_yaw, const Fov& to_fov, Scaled ratio) {
    bool same = v.game && v.game == to;
    if (same && (!v.game->sum.second_is_fov || v.fov.degrees == to_fov.degrees)) {
        return setting_times(*v.game, v.number[1], ratio);
    }
    Scaled turn = times(turn_at(v.game, v.yaw, v.number[1], v.fov), ratio);
    Scaled answer = over(turn, scaled(yaw_for(to, to_yaw)));
    return setting_at(to, answer, to_fov);
}

// The answer in --to's game for --game's turn scaled by ratio.
bool answer_in_game(const Values& v, Scaled ratio) {
    return print_answer(setting_in(v, v.to_game, v.to_yaw, v.to_fov, ratio), v);
}

// --to's setting in a game (of yaw to_yaw; the table's where to is given): the plain sum where
// both settings are the yaw times a number, else by the turn at the DPIs' ratio.
double carried_to(const Values& v, const Game* to, double to_yaw) {
    if (!plain(v.game) || !plain(to)) {
        return setting_in(v, to, to_yaw, v.to_fov,
                          over(scaled(v.number[0]), scaled(new_dpi_of(v))));
    }
    return sensitivity_in_game(v.number[0], v.number[1], v.yaw, new_dpi_of(v), to_yaw);
}

}  // namespace

// --- The forms' answers ---

bool between_games(const Values& v) {
    return print_answer(carried_to(v, v.to_game, v.to_yaw), v);
}

// Each game's line: its id, then its setting, then where the game cannot be set to it its range,
// the columns as wide as their widest; in the order of --games.
bool to_every_game(const Values& v) {
    int id_width = 0;
    int setting_width = 0;
    char text[32];
    for (std::size_t i = 0; i < game_count; ++i) {
        std::snprintf(text, sizeof text, "%g", carried_to(v, &games[i], games[i].yaw));
        if (width(games[i].name) > id_width) id_width = width(games[i].name);
        if (width(text) > setting_width) setting_width = width(text);
    }
    for (std::size_t i = 0; i < game_count; ++i) {
        const Game& game = games[i];
        double setting = carried_to(v, &game, game.yaw);
        std::snprintf(text, sizeof text, "%g", setting);
        if (!outside_range(&game, setting)) {
            std::printf("%-*s  %s\n", id_width, game.name, text);
            continue;
        }
        RangeText range = range_text(game.sum.least, game.sum.most);
        std::printf("%-*s  %-*s  outside its range, %s to %s\n", id_width, game.name, setting_width,
                    text, range.least, range.most);
    }
    return true;
}

// A FOV given, or the game's own; false, with the reason on standard error, where the game has
// none Tavrel knows.
bool fov_or_default(const Game* game, Fov& fov, const char* option) {
    if (fov.degrees > 0 || default_fov(game, fov)) return true;
    if (!game)
        return refuse("a game given as its yaw has no FOV of its own; --to needs %s", option);
    return refuse("%s has no FOV of its own that Tavrel knows; --to needs %s", game->title, option);
}

bool between_fovs(const Values& given) {
    Values v = given;
    if (!fov_or_default(v.game, v.fov, "--fov") ||
        !fov_or_default(v.to_game, v.to_fov, "--to-fov")) {
        return false;
    }
    Scaled across = match_across(v.match, v.vertical, v.width, v.height);
    Scaled ratio = matched_ratio(v.fov, v.to_fov, across, v.width, v.height);
    return answer_in_game(v, times(over(scaled(v.number[0]), scaled(new_dpi_of(v))), ratio));
}

bool hfov(const Values& v) {
    return print_answer(horizontal_fov(v.fov, v.width, v.height), v);
}

bool vfov(const Values& v) {
    return print_answer(vertical_fov(v.fov, v.width, v.height), v);
}

bool cm360(const Values& v) {
    if (!plain(v.game))
        return print_answer(cm_per_turn(v.number[0], turn_of(v.game, 0, v.number[1])), v);
    return print_answer(cm_per_turn(v.number[0], v.number[1], v.yaw), v);
}

bool in360(const Values& v) {
    if (!plain(v.game)) {
        return print_answer(inches_per_turn(v.number[0], turn_of(v.game, 0, v.number[1])), v);
    }
    return print_answer(inches_per_turn(v.number[0], v.number[1], v.yaw), v);
}

bool for_cm360(const Values& v) {
    if (!plain(v.game))
        return print_answer(setting_of(v.game, turn_for_cm(v.number[0], v.number[1])), v);
    return print_answer(sensitivity_for_cm(v.number[0], v.number[1], v.yaw), v);
}

bool edpi_of(const Values& v) {
    return print_answer(edpi(v.number[0], v.number[1]), v);
}

// The slider's ends as the game shows them, after the value, where the slider has an end.
bool zoom_setting(const Values& v) {
    const ZoomSetting& setting = *find_zoom_setting(v.zoom->game);
    double value = zoom_setting_value(*v.zoom, v.fov, v.match, v.vertical, v.width, v.height);
    char text[32];
    format_setting(text, setting, value);
    std::printf("%s\n", text);
    if (std::isfinite(setting.most) && (value < setting.least || value > setting.most)) {
        char least[32];
        char most[32];
        format_setting(least, setting, setting.least);
        format_setting(most, setting, setting.most);
        std::fflush(stdout);
        complain("%s's slider goes from %s to %s only", v.game->title, least, most);
    }
    note_fov(v.game, v.fov);
    return true;
}

// --- The listings ---

bool zooms_listed(const Values& v) {
    if (!zoom_setting_of(v)) return false;
    show_zooms(v.game->name);
    return true;
}

bool games_listed(const Values& v) {
    return show_games(v.word);
}

bool version_shown(const Values&) {
    show_version();
    return true;
}

// --- The three numbers ---

// Each argument read whole; only the first that is not a number is named.
int convert_arguments(char** args) {
    double current_dpi = 0;
    double current_sensitivity = 0;
    double new_dpi = 0;
    if (!read_argument(args[0], current_dpi) || !read_argument(args[1], current_sensitivity) ||
        !read_argument(args[2], new_dpi)) {
        return 2;
    }
    std::printf("%g\n", converted(current_dpi, current_sensitivity, new_dpi));
    return 0;
}
