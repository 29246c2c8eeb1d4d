// The values of a command line's options and numbers: each reader is given its text and what it
// depends on, and says why it refuses it.

#include "readers.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "number.h"
#include "refusal.h"

namespace {

// The nearest names to an unknown one, as the refusal offers them ("nearest: csgo, cs2; or "),
// in out; empty where none is close.
void put_nearest(const char* name, char (&out)[256]) {
    Near near[max_near];
    std::size_t found = near_games(name, near);
    out[0] = '\0';
    for (std::size_t i = 0; i < found; ++i) {
        std::size_t length = std::strlen(out);
        std::snprintf(out + length, sizeof out - length, "%s%s", i == 0 ? "nearest: " : ", ",
                      near[i].name);
    }
    if (found > 0) std::strncat(out, "; or ", sizeof out - std::strlen(out) - 1);
}

// The yaw of a game after its option, by its name or given as the number itself, and the game
// where it is one of the table's (nullptr where a yaw is given); false, with the reason on
// standard error, when it is neither (a title left out is told why) or not above 0.
bool read_yaw(const char* text, const char* option, double& yaw, const Game*& game) {
    game = find_game(text);
    if (game) {
        yaw = game->yaw;
        return true;
    }
    if (const Unlisted* entry = find_unlisted(text)) {
        return refuse("'%s' is %s; or give a game's yaw as %s YAW (tavrel --games lists the games)",
                      text, entry->says, option);
    }
    if (number_fault(text, std::strlen(text), yaw)) {
        char nearest[256];
        put_nearest(text, nearest);
        return refuse(
            "unknown game '%s'; %sgive its yaw, as %s 0.0066 (tavrel --games lists the "
            "games)",
            text, nearest, option);
    }
    if (!(yaw > 0)) return refuse("'%s': a yaw must be above 0", text);
    return true;
}

// Gives a FOV the measure of its game's setting, cropped where the game crops, as a setting of
// the game; false where the game has no measure.
bool take_game_measure(const Game* game, Fov& fov) {
    if (!game || !game->fov || !read_measure(game->fov, fov.measure)) return false;
    const View* view = view_of(*game);
    fov.measure.cropped = view && view->cropped;
    fov.setting = true;
    return true;
}

// Reads a FOV, a plain one in the measure of the game's setting; false, with the reason on
// standard error, when it is refused.
bool read_fov(const char* text, const Game* game, Fov& fov) {
    if (const char* fault = fov_fault(text, fov)) return refuse("'%s'%s", text, fault);
    if (fov.measure.kind || take_game_measure(game, fov)) return true;
    return refuse(
        "'%s' needs its measure%s: %sh across the screen, %sv top to bottom, %sh4:3 "
        "across a 4:3 screen widened to this one",
        text, game ? " for this game" : "", text, text, text);
}

// The word for a number in its refusal.
const char* number_word(Number kind) {
    switch (kind) {
        case Number::dpi:
            return "DPI";
        case Number::setting:
            return "sensitivity";
        case Number::distance:
            return "distance";
        case Number::word:
            break;
    }
    return "word";
}

}  // namespace

bool read_argument(const char* text, double& value) {
    if (const char* fault = number_fault(text, std::strlen(text), value)) {
        return refuse("'%s' %s", text, fault);
    }
    return true;
}

// The '%' is left out of the number, and kept in the refusal's quote.
bool read_setting(const char* text, const Game* game, double& value) {
    std::size_t length = std::strlen(text);
    if (game && game->percent_shown && length > 0 && text[length - 1] == '%') --length;
    if (const char* fault = number_fault(text, length, value)) {
        return refuse("'%s' %s", text, fault);
    }
    return true;
}

// A setting is checked against its game's range where the game's slider ends; every other number
// only for being above 0.
bool check_number(const char* text, double number, Number kind, const Game* game) {
    bool setting = kind == Number::setting && game && std::isfinite(game->sum.most);
    if (!setting && number > 0) return true;
    if (!setting) return refuse("'%s': a %s must be above 0", text, number_word(kind));
    if (in_range(*game, number)) return true;
    RangeText range = range_text(game->sum.least, game->sum.most);
    return refuse("'%s': %s takes a sensitivity from %s to %s", text, game->title, range.least,
                  range.most);
}

// A default is a setting of the game, read as a plain FOV is.
bool default_fov(const Game* game, Fov& fov) {
    const View* view = game ? view_of(*game) : nullptr;
    if (!view || view->standard == 0) return false;
    fov = {view->standard, {0, 0, 0, false}, false};
    return take_game_measure(game, fov);
}

// --game and --to: the yaws of the games.
bool read_game(const char* text, Values& v) {
    v.game_given = text;
    return read_yaw(text, "--game", v.yaw, v.game);
}

bool read_to(const char* text, Values& v) {
    return read_yaw(text, "--to", v.to_yaw, v.to_game);
}

// The game is found by the name given, once.
const ZoomSetting* zoom_setting_of(const Values& v) {
    const ZoomSetting* setting = v.game ? find_zoom_setting(v.game->name) : nullptr;
    if (!setting) refuse("'%s' has no zooms Tavrel knows", v.game_given);
    return setting;
}

// --zoom: the game's zoom, and the hip-fire FOV the game has where --fov is not given (read
// before --fov, which replaces it); a zoom that needs a hip-fire FOV the game has none of needs
// --fov.
bool read_zoom(const char* text, Values& v) {
    const ZoomSetting* setting = zoom_setting_of(v);
    if (!setting) return false;
    v.zoom = find_zoom(setting->game, text);
    if (!v.zoom) {
        return refuse("unknown zoom '%s'; %s has %s", text, v.game->title,
                      zoom_names(setting->game));
    }
    if (setting->hip) return read_fov(setting->hip, v.game, v.fov);
    if (v.fov_given || setting->sum == ZoomSum::coefficient) return true;
    return refuse("%s has no hip-fire FOV of its own; --zoom needs --fov", v.game->title);
}

// --fov and --to-fov: the FOVs, a plain one in the measure of the game beside it.
bool read_from_fov(const char* text, Values& v) {
    return read_fov(text, v.game, v.fov);
}

bool read_to_fov(const char* text, Values& v) {
    return read_fov(text, v.to_game, v.to_fov);
}

// --aspect: the screen's width and height.
bool read_screen(const char* text, Values& v) {
    if (read_aspect(text, v.width, v.height)) return true;
    return refuse(
        "'%s' is not an aspect: two numbers above 0 around a ':' or an 'x', as 16:9 or "
        "2560x1080",
        text);
}

// --match: the percent of the way to the side of the screen, with or without its '%', or with a
// v after it to its top; past 100, a point beyond the edge (133v, the 4:3 edge on 16:9).
bool read_match(const char* text, Values& v) {
    std::size_t length = std::strlen(text);
    v.vertical = length > 0 && text[length - 1] == 'v';
    if (v.vertical || (length > 0 && text[length - 1] == '%')) --length;
    if (const char* fault = number_fault(text, length, v.match)) {
        return refuse("'%s' %s", text, fault);
    }
    if (v.match >= 0) return true;
    return refuse("'%s': a match must be 0 or more", text);
}
