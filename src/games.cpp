// Each game's names, the sum from its setting to degrees per count, and where they come from. A
// yaw or a sum is taken from the engine's or the game's own source or documentation, or where two
// independent public sources agree for the same title (two tables copied from one origin are one
// source); where sources disagree the comment says so, and the value with first-party or measured
// support is taken, or the game is left out. A title may share its engine's yaw only where it is
// known to keep the engine's setting, and the comment says how. A setting that is a percentage of
// a slider, a product with a second setting kept in a config file, or a curve, has its own sum and
// range, sourced by the same rule. The measure of a game's FOV setting follows the rule too; a
// game without one has nullptr. Each name, whatever its case, spaces and punctuation, belongs to
// one game only.

#include "games.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "fov.h"

// Sorted by name, as --games lists them.
const Game games[] = {
    // m_yaw = Cvar_Get ("m_yaw", "0.022", CVAR_ARCHIVE) and sensitivity "3", in the game's own
    // source, alienarena/alienarena, source/client/cl_main.c; IN_Move scales the counts by
    // sensitivity times cl.refdef.fov_x / fov (1 but when zoomed) and turns viewangles[YAW] by
    // m_yaw times them, in source/client/cl_input.c
    // FOV: V_RenderView takes the view's fov_x (the "fov" setting, "90", through the player
    // state) and derives fov_y with CalcFov from the view's width and height, as Quake II does, in
    // source/client/cl_view.c and cl_main.c
    {"alienarena", 0.022, "h", "Alien Arena", {"aa", "alien arena"}},
    // Respawn's engine grew out of Source and keeps its m_yaw default (see hl2); the same value in
    // https://fpssensitivity.com/blog/how-sensitivity-conversion-works and
    // https://edpi-calculator.org/tools/sensitivity-converter
    // No FOV measure: a measurement posted on mouse-sensitivity.com's forum finds the FOV drawn
    // differs from the slider's number at 4:3, so the number is none of the three measures
    {"apex", 0.022, nullptr, "Apex Legends", {"apex legend"}},
    // mousemove turns the camera by the counts times sensitivity / (33 * sensitivityscale),
    // FVARP(sensitivity, 1e-3f, 3.0f, 1000.0f) and FVARP(sensitivityscale, 1e-3f, 1, 1000), in
    // the game's own source, assaultcube/AC, source/src/physics.cpp: the sum of Sauerbraten's
    // row, whose engine it grew from
    // FOV: FVARFP(fov, 75, 90, 120, ...), and fovy = 2*atan2(tan(fov/2*RAD), aspect)/RAD from
    // aspect = w/h, the number across the screen, in source/src/rendergl.cpp
    {"assaultcube",
     1 / 33.0,
     "h",
     "AssaultCube",
     {"ac", "assault cube"},
     {Scale::product, 1, 0, 1, 0.001, 1000, "sensitivityscale", 1, -1}},
    // The raw movement's counts times CAMERA_SENSI_FACTOR, 0.0002f / 3.0f * MATH_RAD2DEG
    // (0.012 / pi degrees), times the sensitivity, in the game's own source,
    // ClassiCube/ClassiCube, src/Camera.c (the option takes whole numbers from 1 to 200,
    // Options_GetInt(OPT_SENSITIVITY, 1, 200, ...); the range is left open, as for the other
    // linear games)
    // FOV: fovy = Camera.Fov handed to Gfx_CalcPerspectiveMatrix as the vertical FOV (its
    // matrix's row2.y is the cotangent of half of it), in src/Camera.c and src/Graphics_D3D11.c
    {"classicube", 0.012 / pi, "v", "ClassiCube", {"classic cube"}},
    // "Sens * 0.0066" for "Call of Duty" in KovaaK's list: KovaaK's FPS Aim Trainer's own
    // published list of scales, which the trainer downloads at start
    // (https://wiki.kovaaks.com/en/home/KovaaK's/CustomSensitivityScales; a capture in
    // MingoDynasty/Corporate-Serf-Dashboard, resources/sensitivity converter/response.json); and
    // https://fpssensitivity.com/blog/how-sensitivity-conversion-works ("Call of Duty | 0.0066")
    // agree; repo zX3no/zX3no, Writing/YawList.md gives 0.00660066 for Modern Warfare (2019) and
    // Warzone from figures its author says were partly mismeasured. The sources name the series
    // as it is played since Modern Warfare (2019), not each title: the row covers the titles
    // from 2019 on, and the names it keeps are theirs alone; the older titles, whose engines
    // keep Quake III's m_yaw, are left out (see unlisted), and a name of two titles (mw2, mw3)
    // belongs to neither.
    // FOV: horizontal at 16:9 in
    // https://esportstales.com/call-of-duty/best-fov-field-of-view-modern-warfare-and-warzone and
    // in KovaaK's list ("16MF9": a screen of another aspect is filled, so 21:9 crops the height)
    {"cod",
     0.0066,
     "h16:9",
     "Call of Duty: 2019 and later",
     {"call of duty", "warzone", "wz", "mwii", "mwiii", "bo6", "black ops 6"}},
    // The game's own convars, as SteamDatabase/GameTracking-CS2 dumps them
    // (DumpSource2/convars.txt): "m_yaw 0.022 (clientdll archive userinfo per_user)", "Mouse yaw
    // factor.", and "sensitivity 1.25 (min: 0.0001, max: 8, ...)", "Mouse sensitivity.", the
    // Source SDK's names and words for the turn (see hl2)
    // FOV: a horizontal FOV at 4:3, widened on wider screens, in https://fpstestonline.com/fov-calc
    // ("90 horizontal 4:3") and in
    // https://valooptimise.pages.dev/posts/2026-04-19-precision-aim-converting-your-cs2-sensitivity-to-valorant/;
    // https://csgoluckwiki.pages.dev/change-fov-cs2 agrees that the height's FOV stays as it is;
    // KovaaK's list (see cod) has "4ML3" for Counter-Strike, fixed at 90
    {"cs2", 0.022, "h4:3", "Counter-Strike 2", {"cs", "counter strike"}},
    // The Source engine: m_yaw "0.022" (see hl2); the same value for CS:GO in
    // https://dashcalculator.com/calculators/mouse-sensitivity
    // FOV: the Source engine's widening of a 4:3 FOV (see hl2); the same sum for CS:GO in
    // https://github.com/advancedfx/advancedfx/wiki/CS:GO-Calculate-real-FOV-from-engine-FOV---mirv_fov
    {"csgo", 0.022, "h4:3", "Counter-Strike: Global Offensive", {"global offensive"}},
    // The game's own convars, as SteamDatabase/GameTracking-Deadlock dumps them
    // (DumpSource2/convars.txt): "m_yaw 0.022 (clientdll archive userinfo per_user)", "Mouse yaw
    // factor.", with "sensitivity" beside it, the Source SDK's names and words for the turn (see
    // hl2); citadel_camera_sensitivity ("Mouse sensitivity for the camera") is 1 by default and
    // not in the settings menu. The 0.044 of KovaaK's list is not the game's.
    // No FOV measure: the menu's Camera FOV (citadel_camera_hero_fov, 75 to 90) is a
    // third-person camera's, and no file of the game says what it measures
    {"deadlock", 0.022, nullptr, "Deadlock", {}},
    // "Sens * 0.0066" for "Destiny 2" in KovaaK's list (see cod), and "Destiny 2: 0.0066" in repo
    // zX3no/zX3no, Writing/YawList.md (from mouse-sensitivity.com's figures); a player's "5 in
    // game 800dpi (34cm/360)" (https://pastebin.com/MADHyz9G) fits it. Disputed by
    // https://fpssensitivity.com/destiny-2-to-rust (0.0222), which shows no support.
    // No FOV measure: one source only (KovaaK's list)
    {"destiny2", 0.0066, nullptr, "Destiny 2", {"d2", "destiny"}},
    // Deathmatch Classic's own client in ValveSoftware/halflife registers m_yaw "0.022"
    // (dmc/cl_dll/input.cpp), turned by in dmc/cl_dll/inputw32.cpp as in Half-Life (see hl)
    // No FOV measure: see hl
    {"dmc", 0.022, nullptr, "Deathmatch Classic", {}},
    // idCVar m_yaw "0.022", and MouseMove turning viewangles[YAW] by m_yaw times the counts times
    // sensitivity, in id Software's GPL release of the game (TTimo/doom3.gpl),
    // neo/framework/UsercmdGen.cpp
    // FOV: idGameLocal::CalcFov takes g_fov as the horizontal FOV at 4:3 and widens it for
    // r_aspectRatio 1 (16:9) and 2 (16:10), in the same release, neo/game/Game_local.cpp
    // Resurrection of Evil, the expansion, is in the same release (neo/d3xp, the same CalcFov, on
    // the same engine's UsercmdGen.cpp), and takes its names here: a pack of levels of this game
    {"doom3",
     0.022,
     "h4:3",
     "Doom 3",
     {"d3", "doom iii", "doom3roe", "d3roe", "resurrection of evil",
      "doom 3 resurrection of evil"}},
    // The menu's Mouse Sensitivity bar, 0 to 100, sets in_mouseSpeed to 0.25 + 3.75 * bar / 100
    // (idMenuDataSource_ControlSettings::CommitData, in id-Software/DOOM-3-BFG,
    // neo/d3xp/menus/MenuScreen_Shell_Controls.cpp), and MouseMove turns the view by m_yaw
    // ("0.022") times sensitivity (the config's "5") times in_mouseSpeed times the counts
    // (neo/framework/UsercmdGen.cpp)
    // FOV: idGameLocal::CalcFov takes g_fov as the horizontal FOV at 16:9 and keeps the vertical
    // FOV that gives on every screen (ideal_ratio_x 16, ideal_ratio_y 9, then fov_x from the
    // true aspect), in neo/d3xp/Game_local.cpp
    {"doom3bfg",
     0.022,
     "h16:9",
     "Doom 3: BFG Edition",
     {"d3bfg"},
     {Scale::percent, 0.0375, 0.25, 1, 0, 100, "sensitivity", 5, 1}},
    // m_yaw = Cvar_Get( "m_yaw", "0.022", CVAR_ARCHIVE ), and CL_MouseMove turning
    // viewangles[YAW] by m_yaw times the counts times sensitivity, in id Software's GPL release
    // as first published (jclay/Enemy-Territory at 40342a9), src/client/cl_main.c and
    // src/client/cl_input.c
    // FOV: CG_CalcFov takes cg_fov ("90") as fov_x, clamped to 90 to 160, and derives fov_y from
    // the view's width and height, in src/cgame/cg_main.c and src/cgame/cg_view.c
    {"et",
     0.022,
     "h",
     "Wolfenstein: Enemy Territory",
     {"enemy territory", "wolfenstein enemy territory", "wet", "et 2.60b"}},
    // The maintained open client of the same game: m_yaw "0.022" in etlegacy/etlegacy,
    // src/client/cl_cvars.c, turned as in 2.60b (src/client/cl_input.c)
    // FOV: CG_CalcFov clamps cg_fov ("90") to 75 to 160 and widens it from 4:3 to the screen,
    // "automatic fov adjustment for wide screens", in src/cgame/cg_view.c and cg_cvars.c
    {"etlegacy", 0.022, "h4:3", "ET: Legacy", {"etl", "enemy territory legacy"}},
    // The X-Axis slider, shown as a percentage, turns by 0.005555 degrees per count per percent:
    // "Sens * 0.005555" in KovaaK's list (see cod), "[Fortnite Slider] yaw=0.55550" in KovaaK's
    // measuring tool (repo KovaaK/SensitivityMatcher, ReleaseAssets/CustomYawList.ini),
    // https://mathgyro.com/game-sensitivity-converter/ ("Fortnite uses 0.5555") and
    // https://proconfig.net/tools/sensitivity-converter/ ("0.005555 (applied to the percentage
    // value)"). Disputed: 0.5709 (fpssensitivity.com), 0.5573, 0.5515 and 0.5715 elsewhere, none
    // with support shown. The slider's range was not sourced.
    // No FOV measure: the game has no FOV setting
    // (https://moroesports.com/addresses-fortnite-fov-slider-debate-unlikely/)
    {"fortnite",
     0.5555,
     nullptr,
     "Fortnite",
     {"fn", "fortnite battle royale", "fortnite br", "fortnite zero build"},
     {Scale::percent, 0.01, 0, 1, 0, std::numeric_limits<double>::infinity(), nullptr, 1, 0},
     true},
    // "Sens * 0.022222" for "Halo" in KovaaK's list (see cod), and "Halo: The Master Chief
    // Collection: 0.0222222..." in repo zX3no/zX3no, Writing/YawList.md; KovaaK's older list had
    // 0.02178 (repo KovaaK/SensitivityMatcher, ReleaseAssets/CustomYawList.ini), since replaced
    // No FOV measure: one source only (KovaaK's list)
    {"halomcc",
     0.022222,
     nullptr,
     "Halo: The Master Chief Collection",
     {"mcc", "halo mcc", "master chief collection", "halo reach"}},
    // cvar_t m_yaw = {"m_yaw","0.022", true}, and IN_MouseMove turning viewangles[YAW] by m_yaw
    // times the counts times sensitivity ("3"), in Raven Software's release of the game's source
    // (videogamepreservation/hexen2, "Hexen 2 Source Code Release Info"), H2MP/code/CL_MAIN.C and
    // H2MP/code/IN_WIN.C
    // No FOV measure: the release's two renderers bound the setting differently (10 to 110 and
    // 10 to 170), and the OpenGL one's view was not checked
    {"hexen2", 0.022, nullptr, "Hexen II", {"hexen 2"}},
    // The multiplayer client of the same release (see hexen2): cvar_t m_yaw = {"m_yaw","0.022"}
    // and sensitivity "3", turned by m_yaw times the counts times sensitivity, in
    // H2W/Client/cl_main.c and H2W/Client/in_win.c
    // No FOV measure: as Hexen II's
    {"hexenworld", 0.022, nullptr, "HexenWorld", {"hexen world"}},
    // m_yaw registered as "0.022" in ValveSoftware/halflife, cl_dll/input.cpp, and IN_MouseMove
    // turning viewangles[YAW] by m_yaw times the counts scaled by sensitivity, in
    // cl_dll/inputw32.cpp
    // No FOV measure: the engine's view code is not public, and no two sources that agree were
    // found
    {"hl", 0.022, nullptr, "Half-Life", {"hl1", "half life 1"}},
    // The Source engine: ConVar m_yaw "0.022", the view turning by m_yaw times the counts times
    // the sensitivity, in ValveSoftware/source-sdk-2013, mp/src/game/client/in_mouse.cpp
    // FOV: CViewRender::Render widens the FOV by ScaleFOVByWidthRatio with the screen's aspect
    // over 4:3, in ValveSoftware/source-sdk-2013, mp/src/game/client/view.cpp
    // Lost Coast, a level of the game built from the Source SDK's own project for it,
    // src/game/client/client_lostcoast.vpc, with the same in_mouse.cpp and view.cpp from
    // client_base.vpc, takes its names here
    {"hl2", 0.022, "h4:3", "Half-Life 2", {"hl2lc", "lost coast", "half life 2 lost coast"}},
    // Built from the Source SDK's own project for it, src/game/client/client_hl2mp.vpc in
    // ValveSoftware/source-sdk-2013, which takes in_mouse.cpp and view.cpp from client_base.vpc
    // (see hl2 for both)
    {"hl2dm", 0.022, "h4:3", "Half-Life 2: Deathmatch", {"hl2 deathmatch"}},
    // Both episodes are built from the Source SDK's own project for them,
    // src/game/client/client_episodic.vpc in ValveSoftware/source-sdk-2013 (with the
    // achievements of each, achievements_ep1.cpp and achievements_ep2.cpp), which takes
    // in_mouse.cpp and view.cpp from client_base.vpc (see hl2 for both)
    {"hl2ep1", 0.022, "h4:3", "Half-Life 2: Episode One", {"episode one", "ep1"}},
    // See hl2ep1
    {"hl2ep2", 0.022, "h4:3", "Half-Life 2: Episode Two", {"episode two", "ep2"}},
    // m_yaw = Cvar_Get("m_yaw", "0.022", ...) in mvdevs/jk2mv, src/client/cl_main.cpp, and
    // cl.viewangles[YAW] -= m_yaw->value * mx in src/client/cl_input.cpp; the single player runs
    // on OpenJK's engine, m_yaw "0.022" in JACoders/OpenJK, code/client/cl_main.cpp
    // No FOV measure: the multiplayer game code is not in the release cited
    {"jk2",
     0.022,
     nullptr,
     "Star Wars Jedi Knight II: Jedi Outcast",
     {"jedi outcast", "jo", "jedi knight 2"}},
    // m_yaw "0.022" in Raven's GPL release as kept by JACoders/OpenJK, codemp/client/cl_main.cpp
    // and code/client/cl_main.cpp, turned by m_yaw times the counts in cl_input.cpp
    // FOV: CG_CalcFov takes cg_fov ("80") as fov_x, clamped to 1 to 130 in multiplayer and 1 to
    // 160 in single player, and derives fov_y from the view's width and height, in
    // codemp/cgame/cg_view.c and code/cgame/cg_view.cpp (cg_fovAspectAdjust 1, not the
    // default, takes it at 4:3)
    {"jka",
     0.022,
     "h",
     "Star Wars Jedi Knight: Jedi Academy",
     {"jedi academy", "ja", "jk3", "jedi knight 3"}},
    // The slider shows 0% to 200% for the option's value s from 0 to 1, and the view turns by
    // 1.2 * (0.6 * s + 0.2)^3 degrees per count: https://www.mcpk.wiki/wiki/Mouse_Movement (for
    // 1.8, 100% being s = 0.5 and 0.15 degrees per count), and the game's own turnPlayer as
    // public mods reproduce it (sensitivity * 0.6 + 0.2, cubed, times 8, times the 0.15 of
    // Entity.turn) for today's versions
    // FOV: vertical: the game's own EntityRenderer, as decompiled in public mods, hands the FOV
    // to gluPerspective, whose first
    // argument is the field of view "in the y-direction"
    // (https://learn.microsoft.com/en-us/windows/win32/opengl/gluperspective)
    {"minecraft",
     1.2,
     "v",
     "Minecraft: Java Edition",
     {"mc", "minecraft java", "mc java", "java edition"},
     {Scale::curve, 0.003, 0.2, 3, 0, 200, nullptr, 1, 0},
     true},
    // The game's own default config, data/defaultNexuiz.cfg in its source as mirrored in
    // smlinux/nexuiz ("set g_nexuizversion 2.5svn"), sets "fov 90" and "sensitivity 6" and leaves
    // m_yaw to its engine, DarkPlaces, which registers m_yaw "0.022" and turns by it times the
    // counts times sensitivity (see xonotic). The first game (2005), not the 2012 one of that name.
    // No FOV measure: the engine build the game shipped with is not in the repository cited
    {"nexuiz", 0.022, nullptr, "Nexuiz", {"nexuiz classic"}},
    // m_yaw = Cvar_Get ("m_yaw", "0.022", CVAR_ARCHIVE) in OpenArena/engine,
    // code/client/cl_main.c, turned by m_yaw times the counts in code/client/cl_input.c
    // FOV: CG_CalcFov takes cg_fov ("90") as fov_x, clamped to 1 to 160, and derives fov_y from
    // the view's width and height, in OpenArena/gamecode, code/cgame/cg_main.c and cg_view.c
    {"openarena", 0.022, "h", "OpenArena", {"oa", "open arena"}},
    // https://fpssensitivity.com/blog/how-sensitivity-conversion-works,
    // https://edpi-calculator.org/tools/sensitivity-converter and
    // https://www.toolmaxy.com/blog/valorant-sensitivity-guide-cs2-apex-conversion agree, and so
    // does KovaaK's list (see cod)
    // FOV: horizontal at 16:9, in https://esportstales.com/overwatch/the-best-fov-field-of-view
    // and in KovaaK's list ("16MF9": a screen of another aspect is filled, so 21:9 crops the
    // height and 4:3 the sides)
    {"overwatch2", 0.0066, "h16:9", "Overwatch 2", {"ow", "ow2", "overwatch"}},
    // The Source SDK's in_mouse.cpp (see hl2) carries Portal's own branch (#ifdef PORTAL, for the
    // view upside down) around the same m_yaw sum, so Portal's client is built from it
    // No FOV measure: no project for Portal is in the SDK to show it takes view.cpp
    {"portal", 0.022, nullptr, "Portal", {"portal 1"}},
    // The game's own convars, as it dumps them with cvar-unhide (saul/cvar-unhide,
    // cvarlist-portal2.md, "Exe version 2.0.0.1 (portal2)"): m_yaw "0.022", "Mouse yaw factor.",
    // with "sensitivity" beside it, the Source SDK's names and words for the turn (see hl2)
    // No FOV measure: the dump gives fov_desired "75" but no code of the game is public to say
    // how it is measured
    {"portal2", 0.022, nullptr, "Portal 2", {"p2"}},
    // cvar_t m_yaw = {"m_yaw","0.022", ...} in id-Software/Quake, WinQuake/cl_main.c
    // FOV: SCR_CalcRefdef takes fov as fov_x on the view and derives fov_y from the view's
    // width and height, in id-Software/Quake, WinQuake/screen.c
    {"quake", 0.022, "h", "Quake", {"q1", "quake 1"}},
    // m_yaw = Cvar_Get ("m_yaw", "0.022", 0) in id-Software/Quake-2, client/cl_main.c
    // FOV: V_RenderView takes fov as fov_x and derives fov_y with CalcFov from the view's width
    // and height, in id-Software/Quake-2, client/cl_view.c
    {"quake2", 0.022, "h", "Quake II", {"q2"}},
    // m_yaw = Cvar_Get("m_yaw", "0.022", 0), and CL_MouseMove turning viewangles[YAW] by m_yaw
    // times the counts times sensitivity ("3"), in NVIDIA's release of the game, NVIDIA/Q2RTX,
    // src/client/input.c
    // FOV: with cl_adjustfov "1", the default, fov_y is worked out from fov at 4:3 (V_CalcFov(
    // cl.fov_x, 4, 3)) and fov_x from it on the screen, in src/client/view.c and
    // src/client/entities.c: the 4:3 horizontal, widened
    {"quake2rtx", 0.022, "h4:3", "Quake II RTX", {"q2rtx", "quake 2 rtx"}},
    // Cvar_Get ("m_yaw", "0.022", ...) in id-Software/Quake-III-Arena, code/client/cl_main.c
    // FOV: CG_CalcFov takes cg_fov as fov_x and derives fov_y from the view's width and
    // height, in id-Software/Quake-III-Arena, code/cgame/cg_view.c
    // Team Arena, the expansion, runs on the same engine and cgame code, built with
    // MISSIONPACK, in the same release, and takes its names here
    {"quake3",
     0.022,
     "h",
     "Quake III Arena",
     {"q3", "q3a", "quake iii", "quake 3 arena", "quake3ta", "q3ta", "team arena",
      "quake iii team arena"}},
    // Quake Live runs on the Quake III Arena engine and keeps its m_yaw default (see quake3)
    // No FOV measure: its code is not public, and no two sources that agree were found
    {"quakelive", 0.022, nullptr, "Quake Live", {"ql"}},
    // cvar_t m_yaw = {"m_yaw","0.022"} in id-Software/Quake, QW/client/cl_main.c
    // FOV: SCR_CalcRefdef takes fov as fov_x and derives fov_y from the view's width and height,
    // in id-Software/Quake, QW/client/screen.c
    {"quakeworld", 0.022, "h", "QuakeWorld", {"qw"}},
    // Ubisoft's own "FOV and Input Sensitivity" page gives the sum as the input yaw times
    // MouseSensitivityMultiplierUnit (GameSettings.ini, 0.02 by default) times the slider
    // (MouseYawSensitivity, 1 to 100)
    // (https://www.ubisoft.com/en-us/game/rainbow-six/siege/news-updates/6kY6b5JByBY3P6vQWWinla/fov-and-input-sensitivity,
    // as quoted in https://thesiegeacademy.blog.hu/2019/04/24/hipfire-360fok); the yaw per
    // slider point at 0.02, 0.018 / pi, is "Sens * 0.018 / _pi" in KovaaK's list (see cod) and
    // "0.00573" in https://fpssensitivity.com/blog/how-sensitivity-conversion-works
    // FOV: vertical, in KovaaK's list ("vML") and in
    // https://esportstales.com/call-of-duty/best-fov-field-of-view-modern-warfare-and-warzone
    {"r6",
     0.9 / pi,
     "v",
     "Tom Clancy's Rainbow Six Siege",
     {"siege", "rainbow six", "rainbow 6", "r6s", "rainbow six siege", "siege x", "r6 siege"},
     {Scale::product, 1, 0, 1, 1, 100, "MouseSensitivityMultiplierUnit", 0.02, 1}},
    // m_yaw = Cvar_Get ("m_yaw", "0.022", CVAR_ARCHIVE) and sensitivity "5", CL_MouseMove turning
    // viewangles[YAW] by m_yaw times the counts times sensitivity, in the game's own source,
    // ReactionQuake3/reaction, code/client/cl_main.c and code/client/cl_input.c
    // FOV: cg_fov is "90" and a cheat (code/cgame/cg_main.c), and CG_CalcFov takes it as the
    // horizontal FOV at 4:3, keeps that vertical and widens it to the screen ("adjust for wide
    // screen"), in code/cgame/cg_view.c
    {"reaction", 0.022, "h4:3", "Reaction", {"reaction quake 3", "rq3"}},
    // The counts over sensitivityscale times yawsensitivity times sensitivity,
    // mousesens(dx, sensitivityscale, yawsensitivity*scale) with FVAR(IDF_PERSIST, sensitivity,
    // 1e-4f, 10, 10000), sensitivityscale 100 and yawsensitivity 1, in the game's own source,
    // redeclipse/base, src/game/game.cpp: 0.1 degrees per count at the defaults
    // FOV: VAR(IDF_PERSIST, firstpersonfov, 90, 100, 150), and fovy = 2 * atan2(tan(curfov / 2),
    // aspect) from the screen's aspect, the number across the screen, in src/game/game.cpp and
    // src/game/hud.cpp
    {"redeclipse",
     1,
     "h",
     "Red Eclipse",
     {},
     {Scale::product, 1, 0, 1, 1e-4, 10000, "sensitivityscale", 100, -1}},
    // Ricochet's own client in ValveSoftware/halflife registers m_yaw "0.022"
    // (ricochet/cl_dll/input.cpp), turned by in ricochet/cl_dll/inputw32.cpp as in Half-Life
    // (see hl)
    // No FOV measure: see hl
    {"ricochet", 0.022, nullptr, "Ricochet", {}},
    // "Sens * 0.0175" in KovaaK's list (see cod), and a measurement against Overwatch 2's turn,
    // a 0.375 multiplier (0.0066 / 0.375 = 0.0176), in
    // https://pt.egamersworld.com/blog/how-to-convert-mouse-sens-from-overwatch-to-marvel-BKbwFTj2zo;
    // https://senslab.pro/guides/the-finals-sensitivity implies 0.022, with no support shown
    // No FOV measure: none sourced
    {"rivals", 0.0175, nullptr, "Marvel Rivals", {"mr"}},
    // m_yaw = Cvar_Get( "m_yaw", "0.022", CVAR_ARCHIVE ), and CL_MouseMove turning
    // viewangles[YAW] by m_yaw times the counts times sensitivity, in id Software's GPL release
    // as kept by iortcw/iortcw, MP/code/client/cl_main.c and cl_input.c (SP the same)
    // FOV: CG_CalcFov takes cg_fov ("90") as fov_x, clamped to 90 to 160 in multiplayer and 1 to
    // 160 in single player, and derives fov_y from the view's width and height, in
    // MP/code/cgame/cg_view.c and SP/code/cgame/cg_view.c (iortcw's cg_fixedAspect 1, not the
    // default, takes it at 4:3)
    {"rtcw", 0.022, "h", "Return to Castle Wolfenstein", {"iortcw"}},
    // "Sens * 0.1125" in KovaaK's list (see cod), and a converter's "Rust: | Sensitivity:
    // 0.7822222 | 360 Distance: 10.2273 inches" at 400 DPI
    // (https://gist.github.com/aarongeorge/db921b906ea04995d2e1921e737a9081); fpssensitivity.com
    // gives 0.1, with no support shown
    // No FOV measure: one source only (KovaaK's list)
    {"rust", 0.1125, nullptr, "Rust", {}},
    // "[Insurgency: Sandstorm] yaw=0.14" in KovaaK's measuring tool (repo
    // KovaaK/SensitivityMatcher, ReleaseAssets/CustomYawList.ini) and "Insurgency: Sandstorm:
    // 0.14" in repo zX3no/zX3no, Writing/YawList.md
    // No FOV measure: none sourced
    {"sandstorm", 0.14, nullptr, "Insurgency: Sandstorm", {"ins"}},
    // mousemove turns the camera by the counts times sensitivity / (33 * sensitivityscale), the
    // two kept as FVARP(sensitivity, 1e-3f, 3, 1000) and FVARP(sensitivityscale, 1e-3f, 1, 1000),
    // in the game's own source, src/engine/rendergl.cpp (its CVS history in luaman/sauer-cvs)
    // FOV: VARP(fov, 10, 100, 150), and fovy = 2*atan2(tan(curfov/2*RAD), aspect)/RAD from
    // aspect = w/float(h), the number across the screen, in engine/rendergl.cpp of the SVN head
    // (Croydon/sauerbraten-upstream-collect)
    {"sauerbraten",
     1 / 33.0,
     "h",
     "Cube 2: Sauerbraten",
     {"sauer", "cube 2"},
     {Scale::product, 1, 0, 1, 0.001, 1000, "sensitivityscale", 1, -1}},
    // m_yaw = Cvar_Get ("m_yaw", "0.022", CVAR_ARCHIVE) in the game's own source,
    // smokin-guns/SmokinGuns, code/client/cl_main.c, turned by m_yaw times the counts in
    // code/client/cl_input.c
    // FOV: cg_fov is "90" and a cheat in the game's build (code/cgame/cg_main.c), taken as fov_x
    // with fov_y from the view's width and height by CG_CalcFov (code/cgame/cg_view.c)
    {"smokinguns", 0.022, "h", "Smokin' Guns", {}},
    // The turn is the setting times the game's FOV setting: "Sens * 0.104156 * FOV * 0.001" in
    // KovaaK's list (see cod); at FOV 90,
    // https://www.upcomer.com/how-to-convert-valorant-sensitvity-to-splitgate/
    // ("set to 90 ... multiply their VALORANT sensitivity by 7.467413") and repo
    // ToddButler93/dodges-domain, content/en/not-tribes/game-sensitivity.md ("Horizontal
    // Sensitivity 7.032" at 0.065918 degrees per count) agree. The first game (2021) only.
    // No FOV measure: one source only (KovaaK's list)
    {"splitgate",
     0.000104156,
     nullptr,
     "Splitgate",
     {"sg"},
     {Scale::product, 1, 0, 1, 0, std::numeric_limits<double>::infinity(), "FOV", 90, 1, true}},
    // The sum of Sauerbraten's, by the same author: FVARP(sensitivity, 1e-3f, 3, 1000),
    // FVARP(sensitivityscale, 1e-3f, 1, 1000), cursens /= 33.0f*sensitivityscale and
    // camera1->yaw += dx*cursens, in the game's own source, lsalzman/tesseract,
    // src/engine/rendergl.cpp
    // FOV: VARP(fov, 10, 100, 150), and fovy = 2*atan2(tan(curfov/2*RAD), aspect)/RAD from
    // aspect = vieww/float(viewh), the number across the screen, in the same file
    {"tesseract",
     1 / 33.0,
     "h",
     "Tesseract",
     {},
     {Scale::product, 1, 0, 1, 0.001, 1000, "sensitivityscale", 1, -1}},
    // Team Fortress 2 is built from the Source SDK's multiplayer sources (see hl2), now with its
    // own project, src/game/client/client_tf.vpc in ValveSoftware/source-sdk-2013, which takes
    // in_mouse.cpp and view.cpp from client_base.vpc
    // FOV: the Source SDK's view.cpp (see hl2)
    {"tf2", 0.022, "h4:3", "Team Fortress 2", {"tf", "team fortress"}},
    // idCVar m_yaw "0.022" and sensitivity "5", MouseMove turning viewangles[YAW] by m_yaw times
    // the counts times sensitivity, in the game's own source, stgatilov/darkmod_src,
    // framework/UsercmdGen.cpp
    // FOV: idGameLocal::CalcFov takes g_fov ("90") as the horizontal FOV of "a virtual 4:3
    // screen inscribed into the real screen", keeps its vertical and widens the horizontal to
    // the screen, in game/Game_local.cpp and game/gamesys/SysCvar.cpp
    {"thedarkmod", 0.022, "h4:3", "The Dark Mod", {"tdm", "dark mod"}},
    // "Titanfall: 0.022" in repo zX3no/zX3no, Writing/YawList.md, and "Titanfall 1/2:
    // mouse_sensitivity 2.996279" at CS:GO's "sensitivity 2.996279" in repo
    // ToddButler93/dodges-domain, content/en/not-tribes/game-sensitivity.md; Apex Legends is built
    // on Titanfall 2's engine, itself from Source, with the sensitivity kept
    // (https://dcprosens.com/blog/cs2-to-apex-legends-sensitivity-converter,
    // https://cs2sens-com.pages.dev/cs2-to-apex)
    // No FOV measure: none sourced for this title
    {"titanfall2", 0.022, nullptr, "Titanfall 2", {"titanfall"}},
    // m_yaw = Cvar_Get("m_yaw", "0.022", CVAR_ARCHIVE) in GrangerHub/tremulous,
    // src/client/cl_main.cpp, turned by m_yaw times the counts in src/client/cl_input.cpp
    // No FOV measure: the FOV is each class's, not a setting (src/cgame/cg_view.c)
    {"tremulous", 0.022, nullptr, "Tremulous", {"trem"}},
    // Cvar m_yaw, "mouse sensitivity modifier for looking left/right", 0.022, in the game's
    // engine, DaemonEngine/Daemon, src/engine/client/cl_main.cpp, turned by m_yaw times the
    // counts in src/engine/client/cl_input.cpp
    // No FOV measure: each class's cg_fov_* is taken as a vertical FOV of 0.75 times the number
    // (Unvanquished/Unvanquished, src/cgame/cg_view.cpp), none of the three measures
    {"unvanquished", 0.022, nullptr, "Unvanquished", {"unv"}},
    // m_yaw = Cvar_Get ("m_yaw", "0.022", CVAR_ARCHIVE) in the game's own engine,
    // FrozenSand/ioq3-for-UrbanTerror-4, code/client/cl_main.c, turned by m_yaw times the counts
    // in code/client/cl_input.c
    // No FOV measure: the game code that sets the view is not public
    {"urbanterror", 0.022, nullptr, "Urban Terror", {"urt"}},
    // https://fpssensitivity.com/blog/how-sensitivity-conversion-works,
    // https://edpi-calculator.org/tools/sensitivity-converter and
    // https://www.toolmaxy.com/blog/valorant-sensitivity-guide-cs2-apex-conversion agree;
    // KovaaK's list (see cod) has 0.06996, not settled by measurement
    // FOV: a fixed 103 horizontal at 16:9, in https://fpstestonline.com/fov-calc, and in
    // https://rankedkings.com/blog/what-is-fov-of-valorant, where a 4:3 screen crops the sides
    {"valorant", 0.07, "h16:9", "Valorant", {"val", "valo"}},
    // m_yaw "0.022" in TeamForbiddenLLC/warfork-qfusion, source/client/cl_main.c, and
    // CL_MouseMove turning viewangles[YAW] by m_yaw times the counts times sensitivity, in
    // source/client/cl_input.c
    // FOV: cg_fov is held to MIN_FOV 60 to MAX_FOV 140, DEFAULT_FOV 100
    // (source/gameshared/gs_public.h, source/cgame/cg_view.cpp), and AdjustFov keeps the
    // vertical FOV it gives at 640x480 on a wider screen (source/gameshared/q_math.c): the
    // number across at 4:3 (and across a 5:4 or taller screen, which it leaves alone)
    {"warfork", 0.022, "h4:3", "Warfork", {}},
    // m_yaw = Cvar_Get( "m_yaw", "0.022", CVAR_ARCHIVE ) and sensitivity "3", CL_MouseMove
    // turning viewangles[YAW] by m_yaw times the counts times sensitivity, in the game's own
    // source as released, Warsow/qfusion at tag warsow_2_1_0, source/client/cl_main.c and
    // cl_input.c
    // FOV: cg_fov held to MIN_FOV 60 to MAX_FOV 140, DEFAULT_FOV 100
    // (source/gameshared/gs_public.h, source/cgame/cg_view.cpp), and AdjustFov keeping the
    // vertical FOV of 640x480 on a wider screen (source/gameshared/q_math.c), as Warfork's
    {"warsow", 0.022, "h4:3", "Warsow", {}},
    // m_yaw = Cvar_Get("m_yaw", "0.022", CVAR_ARCHIVE) and sensitivity "5", turned by m_yaw
    // times the counts in the game's own source, PadWorld-Entertainment/worldofpadman,
    // code/client/cl_main.c and code/client/cl_input.c
    // FOV: CG_CalcFov clamps cg_fov ("90") to 1 to 105 and, with cg_fovAspectAdjust "1", the
    // default, takes it as the horizontal FOV at 4:3 widened to the screen, in code/cgame/cg_main.c
    // and code/cgame/cg_view.c
    {"wop", 0.022, "h4:3", "World of Padman", {"world of padman", "padman"}},
    // cvar_t m_yaw = {..., "m_yaw","0.022","mouse yaw speed multiplier"} in the game's engine,
    // xonotic/darkplaces, cl_main.c, turning viewangles[YAW] by m_yaw times the counts times
    // sensitivity in cl_input.c
    // FOV: the game's own view code takes fov as the horizontal FOV at 4:3, frustumy =
    // tan(fov * (M_PI / 360)) * 0.75 and frustumx = frustumy * vid_width / vid_height
    // (xonotic/xonotic-data.pk3dir, qcsrc/client/view.qc, as the engine's cl_screen.c); "fov
    // 100" in xonotic-client.cfg, and the engine clamps it to 1 to 170
    {"xonotic", 0.022, "h4:3", "Xonotic", {}},
};

const std::size_t game_count = sizeof games / sizeof games[0];

namespace {

constexpr double no_end = std::numeric_limits<double>::infinity();

}  // namespace

// In the order of README's list. A title is left out where no source settles its sum, and a
// name players use for two titles whose sums differ belongs to neither.
const Unlisted unlisted[] = {
    {{"mw2"},
     "two games: Call of Duty: Modern Warfare 2 (2009), which Tavrel leaves out, and Modern "
     "Warfare II (2022), which is --game mwii"},
    {{"mw3"},
     "two games: Call of Duty: Modern Warfare 3 (2011), which Tavrel leaves out, and Modern "
     "Warfare III (2023), which is --game mwiii"},
    {{"modern warfare"},
     "two games: Call of Duty 4: Modern Warfare (2007), which Tavrel leaves out, and Call of "
     "Duty: Modern Warfare (2019), which is --game cod"},
    {{"cod4", "call of duty 4", "cod2", "call of duty 2", "cod1", "call of duty 2003"},
     "a Call of Duty from before 2019, which Tavrel leaves out: the engine's code is public, but "
     "the title's own setting could not be tied to a source that can be cited"},
    {{"css", "cs source", "counter strike source", "cs 1.6", "counter strike 1.6", "dods",
      "day of defeat source", "l4d2", "left 4 dead 2", "gmod", "garry's mod"},
     "a GoldSrc or Source game that Tavrel leaves out: its own code is not public, no dump of "
     "its own settings was found, and the engines' SDKs are other titles' code"},
    {{"black mesa", "insurgency"},
     "a Source game that Tavrel leaves out: its own code is not public, and no dump of its own "
     "settings was found"},
    {{"the finals", "finals"},
     "The Finals, which Tavrel leaves out: four published values, none first-party"},
    {{"bf6", "battlefield 6", "bfv", "battlefield v", "bf1", "battlefield 1", "bf hardline",
      "battlefield hardline", "bf4", "battlefield 4", "bf2042", "battlefield 2042"},
     "a Battlefield, which Tavrel leaves out: its slider's sum is in one list and one converter "
     "of unstated origin only, or no two sources agree"},
    {{"pubg", "battlegrounds", "pubg battlegrounds", "playerunknown's battlegrounds"},
     "PUBG: Battlegrounds, which Tavrel leaves out: the menu slider's curve is in one source "
     "only"},
    {{"halo infinite"},
     "Halo Infinite, which Tavrel leaves out: one source, contradicted by a player's matched "
     "settings"},
    {{"doom 2016", "doom eternal"},
     "a Doom of id Tech 6 or 7, which Tavrel leaves out: two player tables that may share one "
     "origin"},
    {{"quake 4", "q4"},
     "Quake 4, which Tavrel leaves out: its released game code settles its FOV, but the turn is "
     "in its engine, whose code is not public"},
    {{"ut2004", "unreal tournament 2004", "ut2k4"},
     "Unreal Tournament 2004, which Tavrel leaves out: its own script scales the turn by the "
     "FOV, and the rest of the sum is in its engine, whose code is not public"},
    {{"kovaaks", "kovaak's fps aim trainer"},
     "KovaaK's FPS Aim Trainer, which Tavrel leaves out: its number means whatever scale the "
     "player picks"},
    {{"roblox", "hunt showdown", "paladins", "delta force", "arc raiders", "escape from tarkov",
      "tarkov", "squad", "warframe", "borderlands 3"},
     "a game Tavrel leaves out: one source only"},
    {{"xdefiant"}, "XDefiant, which Tavrel leaves out: published ratios disagree by 2.4 times"},
    {{"arma 3", "dayz", "krunker", "spectre divide", "marathon", "aim lab"},
     "a game Tavrel leaves out: no source found"},
};

const std::size_t unlisted_count = sizeof unlisted / sizeof unlisted[0];

// By id, each with its source.
const View views[] = {
    // FVARFP(fov, 75, 90, 120, ...) (see the game's row)
    {"assaultcube", false, 75, 120, 90},
    // Options_GetInt(OPT_FIELD_OF_VIEW, 1, 179, 70) (see the game's row)
    {"classicube", false, 1, 179, 70},
    // KovaaK's list's "16MF9" (see cod): a screen of another aspect is filled with the 16:9
    // picture, so that 21:9 crops its height and 4:3 its sides
    {"cod", true, 0, no_end, 0},
    // The game's own list of its convars, as a server plugin dumps it (saul/cvar-unhide,
    // cvarlist-csgo.md, Exe version 1.37.7.5): default_fov "90", a cheat, and no fov_desired a
    // player can set: the FOV is fixed at 90
    {"csgo", false, 90, 90, 90},
    // The menu's MIN_FOV 80 and MAX_FOV 100, neo/d3xp/menus/MenuScreen_Shell_GameOptions.cpp,
    // and g_fov "80", neo/d3xp/gamesys/SysCvar.cpp (idPlayer::DefaultFov holds multiplayer to 80
    // to 120)
    {"doom3bfg", false, 80, 100, 80},
    // cg_fov "90", clamped to 90 to 160 (see the game's row)
    {"et", false, 90, 160, 90},
    // cg_fov "90", clamped to 75 to 160 (see the game's row)
    {"etlegacy", false, 75, 160, 90},
    // CGameRules::ClientSettingsChanged clamps fov_desired to 75 to 90, in
    // ValveSoftware/source-sdk-2013, src/game/shared/gamerules.cpp, and
    // src/game/client/hl2/clientmode_hlnormal.cpp registers it as "75"; Half-Life 2's
    // episodes are built from the same sources (see their rows), and so is
    // Deathmatch, whose CHL2MPRules::ClientSettingsChanged ends in the same clamp
    // (src/game/shared/hl2mp/hl2mp_gamerules.cpp)
    {"hl2", false, 75, 90, 75},
    {"hl2dm", false, 75, 90, 75},
    {"hl2ep1", false, 75, 90, 75},
    {"hl2ep2", false, 75, 90, 75},
    // cg_fov "80", 1 to 160 in single player, 1 to 130 in multiplayer (see the game's row)
    {"jka", false, 1, 160, 80},
    // cg_fov "90", clamped to 1 to 160 (see the game's row)
    {"openarena", false, 1, 160, 90},
    // KovaaK's list's "16MF9" (see the game's row); the slider's range has no first-party source
    {"overwatch2", true, 0, no_end, 0},
    // fov "75", held to 1 to 160 by lerp_client_fov (see the game's row)
    {"quake2rtx", false, 1, 160, 75},
    // Ubisoft's own "FOV and Input Sensitivity" page (see the game's row): the Field of View
    // slider "should be a value between 60 and 90"; its default has one source only
    {"r6", false, 60, 90, 0},
    // cg_fov "90", a cheat: fixed (see the game's row)
    {"reaction", false, 90, 90, 90},
    // firstpersonfov 90 to 150, 100 by default (see the game's row)
    {"redeclipse", false, 90, 150, 100},
    // cg_fov "90", 1 to 160 in single player, 90 to 160 in multiplayer (see the game's row)
    {"rtcw", false, 1, 160, 90},
    // VARP(fov, 10, 100, 150) (see the game's row)
    {"sauerbraten", false, 10, 150, 100},
    // cg_fov "90", a cheat: fixed (see the game's row)
    {"smokinguns", false, 90, 90, 90},
    // VARP(fov, 10, 100, 150) (see the game's row)
    {"tesseract", false, 10, 150, 100},
    // CTFGameRules::ClientSettingsChanged clamps fov_desired to 75 to MAX_FOV, 90 in
    // src/game/shared/shareddefs.h, in ValveSoftware/source-sdk-2013,
    // src/game/shared/tf/tf_gamerules.cpp; src/game/client/tf/clientmode_tf.cpp registers it
    // as "75"
    {"tf2", false, 75, 90, 75},
    // g_fov "90", with no bounds but the sum's (see the game's row)
    {"thedarkmod", false, 0, no_end, 90},
    // MIN_FOV 60, MAX_FOV 140, DEFAULT_FOV 100 (see the game's row)
    {"warfork", false, 60, 140, 100},
    // The same bounds and default (see the game's row)
    {"warsow", false, 60, 140, 100},
    // cg_fov "90", clamped to 1 to 105 (see the game's row)
    {"wop", false, 1, 105, 90},
    // "fov 100" in xonotic-client.cfg, clamped to 1 to 170 by the engine (see the game's row)
    {"xonotic", false, 1, 170, 100},
};

// The table is small.
const View* view_of(const Game& game) {
    for (const View& view : views) {
        if (std::strcmp(view.game, game.name) == 0) return &view;
    }
    return nullptr;
}

namespace {

// Room for a name with its spaces and punctuation taken out: longer than any in the table, so
// that a name that does not fit is no game's and close to none.
constexpr std::size_t name_room = 48;

// The most edits that still make a name close to another.
constexpr std::size_t most_edits = 3;

// Whether a character is left out when names are matched: a space or ASCII punctuation, but a
// point where points count.
bool left_out(char c, bool points_count) {
    if (c == '.' && points_count) return false;
    return c == ' ' || (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') ||
           (c >= '{' && c <= '~');
}

// An ASCII letter in lower case, whatever the locale.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The first character from here on that matching keeps.
const char* kept(const char* text, bool points_count = false) {
    while (*text && left_out(*text, points_count)) ++text;
    return text;
}

// The name as matching sees it, in out; its length, or name_room where it does not fit.
std::size_t matched_form(const char* text, char (&out)[name_room]) {
    std::size_t length = 0;
    for (text = kept(text); *text; text = kept(text + 1)) {
        if (length == name_room - 1) return name_room;
        out[length++] = lower(*text);
    }
    out[length] = '\0';
    return length;
}

// The number of insertions, deletions, changes and swaps of neighbours that make the name a the
// name b, each row of the sum kept in a fixed array. Where short, a letter of a changed or left
// out counts as more edits than any name is close by: only a letter a lacks is a slip.
std::size_t edits(const char* a, std::size_t a_length, const char* b, std::size_t b_length,
                  bool short_name) {
    const std::size_t lost = short_name ? most_edits + 1 : 1;
    std::size_t before[name_room + 1];
    std::size_t last[name_room + 1];
    std::size_t row[name_room + 1];
    for (std::size_t j = 0; j <= b_length; ++j) last[j] = j;
    for (std::size_t i = 1; i <= a_length; ++i) {
        row[0] = i * lost;
        for (std::size_t j = 1; j <= b_length; ++j) {
            std::size_t change = last[j - 1] + (a[i - 1] == b[j - 1] ? 0 : lost);
            std::size_t drop = last[j] + lost < row[j - 1] + 1 ? last[j] + lost : row[j - 1] + 1;
            row[j] = change < drop ? change : drop;
            bool swap = i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1];
            if (swap && before[j - 2] + 1 < row[j]) row[j] = before[j - 2] + 1;
        }
        for (std::size_t j = 0; j <= b_length; ++j) {
            before[j] = last[j];
            last[j] = row[j];
        }
    }
    return last[b_length];
}

// How many edits still make a name close: one for the shortest names, up to most_edits.
std::size_t close_edits(std::size_t a_length, std::size_t b_length) {
    std::size_t shorter = a_length < b_length ? a_length : b_length;
    std::size_t allowed = shorter / 3;
    if (allowed < 1) return 1;
    return allowed > most_edits ? most_edits : allowed;
}

// The game's names in turn: its name, its title, then its other names; nullptr past the last.
const char* name_of(const Game& game, std::size_t i) {
    if (i == 0) return game.name;
    if (i == 1) return game.title;
    return i - 2 < max_names ? game.names[i - 2] : nullptr;
}

// The value of a word of Roman numerals (II, iii, X), or 0 where the word is not one.
unsigned roman(const char* word, std::size_t length) {
    unsigned total = 0;
    unsigned after = 0;
    for (std::size_t i = length; i-- > 0;) {
        char c = lower(word[i]);
        unsigned digit = c == 'i' ? 1 : c == 'v' ? 5 : c == 'x' ? 10 : 0;
        if (digit == 0) return 0;
        total = digit < after ? total - digit : total + digit;
        if (digit > after) after = digit;
    }
    return total;
}

// The value of a number written as a word (one to ten), or 0 where the word is not one.
unsigned number_in_words(const char* word, std::size_t length) {
    static const char* const words[] = {"one", "two",   "three", "four", "five",
                                        "six", "seven", "eight", "nine", "ten"};
    for (unsigned i = 0; i < 10; ++i) {
        std::size_t n = std::strlen(words[i]);
        bool same = n == length;
        for (std::size_t j = 0; same && j < n; ++j) same = lower(word[j]) == words[i][j];
        if (same) return i + 1;
    }
    return 0;
}

// The numbers a name holds, in order: each run of digits, and each word of Roman numerals or of
// a number (Episode Two); how many, at most the room given.
std::size_t numbers_in(const char* name, unsigned (&out)[8]) {
    std::size_t count = 0;
    for (const char* p = name; *p && count < 8;) {
        std::size_t digits = std::strspn(p, "0123456789");
        std::size_t letters = 0;
        while (p[letters] && ((lower(p[letters]) >= 'a' && lower(p[letters]) <= 'z'))) ++letters;
        if (digits > 0) {
            out[count++] = static_cast<unsigned>(std::strtoul(p, nullptr, 10) % 100000);
            p += digits;
        } else if (letters > 0) {
            unsigned value = roman(p, letters);
            if (value == 0) value = number_in_words(p, letters);
            if (value > 0) out[count++] = value;
            p += letters;
        } else {
            ++p;
        }
    }
    return count;
}

// Whether two names hold the same numbers in the same order: a number names another title (cs2
// and css, Black Ops 6 and 7, Quake II and Quake Live), never a slip of the same one.
bool same_numbers(const char* a, const char* b) {
    unsigned a_numbers[8];
    unsigned b_numbers[8];
    std::size_t count = numbers_in(a, a_numbers);
    if (numbers_in(b, b_numbers) != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (a_numbers[i] != b_numbers[i]) return false;
    }
    return true;
}

// Whether one name is the other with two or more letters more at its start or its end: a word
// more (Quake II and Quake II RTX), another title, not a slip.
bool word_apart(const char* a, std::size_t a_length, const char* b, std::size_t b_length) {
    const char* longer = a_length > b_length ? a : b;
    const char* shorter = a_length > b_length ? b : a;
    std::size_t more = a_length > b_length ? a_length - b_length : b_length - a_length;
    std::size_t kept = a_length > b_length ? b_length : a_length;
    if (more < 2) return false;
    return std::strncmp(longer, shorter, kept) == 0 ||
           std::strncmp(longer + more, shorter, kept) == 0;
}

// The letters of a short name: in a name of three or fewer, a letter changed or one too many
// makes another short name (bf6 and bo6, css and cs), not a slip of the same one.
constexpr std::size_t short_name = 3;

// The fewest edits from the unknown name to one of the game's that is close, and that name in
// closest; most_edits + 1 where none is close. A name that starts with another letter is never
// close: "halo" is not a typing of "valo"; nor one with other numbers than the name typed, or
// a word more or less.
std::size_t nearest_name(const Game& game, const char* typed, const char* name, std::size_t length,
                         const char*& closest) {
    std::size_t best = most_edits + 1;
    char form[name_room];
    for (std::size_t i = 0; name_of(game, i); ++i) {
        std::size_t other = matched_form(name_of(game, i), form);
        std::size_t apart = other > length ? other - length : length - other;
        if (form[0] != name[0] || apart > close_edits(length, other) ||
            !same_numbers(typed, name_of(game, i)) || word_apart(name, length, form, other)) {
            continue;
        }
        std::size_t count = edits(name, length, form, other, length <= short_name);
        if (count <= close_edits(length, other) && count < best) {
            best = count;
            closest = name_of(game, i);
        }
    }
    return best;
}

}  // namespace

// Skips what matching leaves out on both sides, then compares a character at a time.
bool same_name(const char* a, const char* b, bool points_count) {
    a = kept(a, points_count);
    b = kept(b, points_count);
    while (*a && lower(*a) == lower(*b)) {
        a = kept(a + 1, points_count);
        b = kept(b + 1, points_count);
    }
    return *a == *b;
}

// Each game and each of its names in turn: the table is small and names are short.
const Game* find_game(const char* name) {
    for (const Game& game : games) {
        for (std::size_t i = 0; name_of(game, i); ++i) {
            if (same_name(name_of(game, i), name)) return &game;
        }
    }
    return nullptr;
}

// Each entry and each of its names in turn.
const Unlisted* find_unlisted(const char* name) {
    for (const Unlisted& entry : unlisted) {
        for (std::size_t i = 0; i < max_names && entry.names[i]; ++i) {
            if (same_name(entry.names[i], name)) return &entry;
        }
    }
    return nullptr;
}

// Keeps the games nearest first, a later game after an earlier at the same distance.
std::size_t near_games(const char* name, Near (&near)[max_near]) {
    char form[name_room];
    std::size_t length = matched_form(name, form);
    if (length == name_room || length == 0) return 0;
    std::size_t distance[max_near];
    std::size_t found = 0;
    for (const Game& game : games) {
        const char* closest = nullptr;
        std::size_t count = nearest_name(game, name, form, length, closest);
        if (count > most_edits) continue;
        std::size_t at = found < max_near ? found++ : max_near;
        while (at > 0 && distance[at - 1] > count) {
            if (at < max_near) {
                near[at] = near[at - 1];
                distance[at] = distance[at - 1];
            }
            --at;
        }
        if (at < max_near) {
            near[at] = {&game, closest};
            distance[at] = count;
        }
    }
    return found;
}

// A word that does not fit the room is longer than every name, and so in none.
bool game_has_word(const Game& game, const char* word) {
    char wanted[name_room];
    char form[name_room];
    if (matched_form(word, wanted) == name_room) return false;
    for (std::size_t i = 0; name_of(game, i); ++i) {
        matched_form(name_of(game, i), form);
        if (std::strstr(form, wanted)) return true;
    }
    return false;
}

// --- Sums ---

bool is_linear(const Game& game) {
    return game.sum.scale == Scale::linear;
}

// The range's ends are settings the game takes.
bool in_range(const Game& game, double setting) {
    return setting >= game.sum.least && setting <= game.sum.most;
}

// Six digits, as the answers are written.
RangeText range_text(double least, double most) {
    RangeText text;
    std::snprintf(text.least, sizeof text.least, "%g", least);
    std::snprintf(text.most, sizeof text.most, "%g", most);
    return text;
}

// The second setting at the game's default.
double degrees_per_count(const Game& game, double setting) {
    return degrees_per_count(game, setting, game.sum.second_default);
}

namespace {

// The power of ten of a decimal's last digit and its digits as a whole number: the shortest
// decimal of up to 15 digits that reads back as the value; false where there is none.
bool shortest_decimal(double value, double& digits, int& power) {
    char text[32];
    for (int count = 1; count <= 15; count++) {
        std::snprintf(text, sizeof text, "%.*e", count - 1, value);
        if (std::strtod(text, nullptr) != value) continue;
        char* mark = std::strchr(text, 'e');
        power = static_cast<int>(std::strtol(mark + 1, nullptr, 10)) - (count - 1);
        digits = 0;
        for (const char* c = text; c < mark; c++) {
            if (*c >= '0' && *c <= '9') digits = digits * 10 + (*c - '0');
        }
        return true;
    }
    return false;
}

// A constant of a sum as the decimal its source gives: the double, and as its error what the
// double leaves of that decimal, so that a sum that nearly cancels is taken from the sources'
// figures rather than from their roundings.
Scaled decimal(double constant) {
    Scaled result = scaled(constant);
    double digits = 0;
    int power = 0;
    if (!shortest_decimal(std::fabs(constant), digits, power) || power >= 0 || power < -22) {
        return result;
    }
    double scale = std::pow(10.0, -power);
    double left = std::fma(-std::fabs(constant), scale, digits) / scale;
    result.error = std::ldexp(constant < 0 ? -left : left, -result.exponent);
    return result;
}

// The second setting's part of the sum: it, 1 over it, or 1 where the game has none.
Scaled second_part(const Sum& sum, double second) {
    if (sum.exponent == 0) return scaled(1);
    return sum.exponent > 0 ? decimal(second) : over(scaled(1), decimal(second));
}

}  // namespace

// A linear game is the yaw times the setting, as the sums of the forms have always had it.
Scaled turn_per_count(const Game& game, double setting, double second) {
    const Sum& sum = game.sum;
    if (is_linear(game)) return times(scaled(game.yaw), scaled(setting));
    Scaled base = plus(times(decimal(sum.factor), scaled(setting)), decimal(sum.offset));
    return times(times(decimal(game.yaw), second_part(sum, second)), raised(base, sum.power));
}

double degrees_per_count(const Game& game, double setting, double second) {
    return value(turn_per_count(game, setting, second));
}

// The second setting at the game's default.
double setting_for(const Game& game, double degrees_per_count) {
    return setting_for(game, scaled(degrees_per_count), game.sum.second_default);
}

double setting_for(const Game& game, double degrees_per_count, double second) {
    return setting_for(game, scaled(degrees_per_count), second);
}

// The sum of turn_per_count undone step by step: the offset taken from the root as it is
// carried, so that a setting near 0 keeps its digits.
double setting_for(const Game& game, Scaled degrees_per_count, double second) {
    const Sum& sum = game.sum;
    if (is_linear(game)) return value(over(degrees_per_count, scaled(game.yaw)));
    Scaled curved = over(degrees_per_count, times(decimal(game.yaw), second_part(sum, second)));
    Scaled base = plus(root(curved, sum.power), decimal(-sum.offset));
    return value(over(base, decimal(sum.factor)));
}

// (factor * new + offset) = k * (factor * setting + offset), k the power-th root of the ratio:
// new = k * setting + (k - 1) * offset / factor, which is the setting itself where k is 1.
double setting_times(const Game& game, double setting, Scaled ratio) {
    const Sum& sum = game.sum;
    if (is_linear(game)) return value(times(scaled(setting), ratio));
    Scaled k = root(ratio, sum.power);
    Scaled shift = times(plus(k, scaled(-1)), over(decimal(sum.offset), decimal(sum.factor)));
    return value(plus(times(k, scaled(setting)), shift));
}
