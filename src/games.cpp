// Each game's yaw and where it comes from. Only games whose yaw is linear in the sensitivity
// setting and is published in the engine's or the game's own source or documentation, or agreed
// by at least two independent public sources; games whose setting is a percentage, a multiplier
// of another setting or a curve are left out.

#include "games.h"

// Sorted by name, as --games lists them.
const Game games[] = {
    // Respawn's engine grew out of Source and keeps its m_yaw default (see hl2); the same value in
    // https://fpssensitivity.com/blog/how-sensitivity-conversion-works and
    // https://edpi-calculator.org/tools/sensitivity-converter
    {"apex", 0.022, "Apex Legends"},
    // Source 2 keeps Source's m_yaw default (see hl2); the same value in
    // https://fpssensitivity.com/blog/how-sensitivity-conversion-works and
    // https://edpi-calculator.org/tools/sensitivity-converter
    {"cs2", 0.022, "Counter-Strike 2"},
    // The Source engine: m_yaw "0.022" (see hl2); the same value for CS:GO in
    // https://dashcalculator.com/calculators/mouse-sensitivity
    {"csgo", 0.022, "Counter-Strike: Global Offensive"},
    // The Source engine: ConVar m_yaw "0.022", the view turning by m_yaw times the counts times
    // the sensitivity, in ValveSoftware/source-sdk-2013, mp/src/game/client/in_mouse.cpp
    {"hl2", 0.022, "Half-Life 2"},
    // https://fpssensitivity.com/blog/how-sensitivity-conversion-works,
    // https://edpi-calculator.org/tools/sensitivity-converter and
    // https://www.toolmaxy.com/blog/valorant-sensitivity-guide-cs2-apex-conversion agree
    {"overwatch2", 0.0066, "Overwatch 2"},
    // cvar_t m_yaw = {"m_yaw","0.022", ...} in id-Software/Quake, WinQuake/cl_main.c
    {"quake", 0.022, "Quake"},
    // Cvar_Get ("m_yaw", "0.022", ...) in id-Software/Quake-III-Arena, code/client/cl_main.c
    {"quake3", 0.022, "Quake III Arena"},
    // Quake Live runs on the Quake III Arena engine and keeps its m_yaw default (see quake3)
    {"quakelive", 0.022, "Quake Live"},
    // Team Fortress 2 is built from the Source SDK's multiplayer sources (see hl2)
    {"tf2", 0.022, "Team Fortress 2"},
    // https://fpssensitivity.com/blog/how-sensitivity-conversion-works,
    // https://edpi-calculator.org/tools/sensitivity-converter and
    // https://www.toolmaxy.com/blog/valorant-sensitivity-guide-cs2-apex-conversion agree
    {"valorant", 0.07, "Valorant"},
};

const std::size_t game_count = sizeof games / sizeof games[0];

namespace {

// An ASCII letter in lower case, whatever the locale.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether two names are the same but for the case of their letters.
bool same_name(const char* a, const char* b) {
    while (*a && lower(*a) == lower(*b)) {
        ++a;
        ++b;
    }
    return *a == *b;
}

}  // namespace

// A look through the whole short list.
const Game* find_game(const char* name) {
    for (const Game& game : games) {
        if (same_name(game.name, name)) return &game;
    }
    return nullptr;
}
