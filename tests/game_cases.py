"""The command line's games whose setting is not the yaw times the setting: each kind of sum at
both ends of its range and past them, the answers worked out here from the sources' own figures
(never from the program's output), and the names players type.

    cm/360 = 914.4 / (DPI * degrees per count)       914.4: 360 turns of 2.54 cm
    --to:    the setting whose degrees per count times NEW_DPI match DPI times the first's

GAME_CASES has the rows of cases.ARGUMENT_CASES (name, arguments, stdout, stderr, status), and so
runs wherever that table runs: natively, under an emulator, under Wine and in the page's form.
"""

import decimal
import math
import sys

from fov_cases import ASPECT
from sums import matched, vertical
from texts import (GAME_ROWS, GAMES, HEADER, columns, left_out, refused, result, said, unknown,
                   unknown_game)

TURN_CM = 914.4


def doom3bfg(bar):
    """The menu's bar, 0 to 100, sets in_mouseSpeed to 0.25 + 3.75 * bar / 100, times m_yaw 0.022
    and the config's sensitivity 5 (id-Software/DOOM-3-BFG)."""
    return 0.022 * 5 * (0.25 + 3.75 * bar / 100)


def fortnite(percent):
    """0.005555 degrees per count per percent of the X-Axis slider (KovaaK's list)."""
    return 0.005555 * percent


def r6(slider, unit=0.02):
    """The input yaw times MouseSensitivityMultiplierUnit times the slider, 1 to 100: 0.018 / pi
    per point at the default unit 0.02 (Ubisoft's page, KovaaK's list)."""
    return 0.018 / math.pi * slider * unit / 0.02


def sauerbraten(sensitivity, scale=1):
    """The counts times sensitivity / (33 * sensitivityscale), 0.001 to 1000 (rendergl.cpp)."""
    return sensitivity / (33 * scale)


def assaultcube(sensitivity, scale=1):
    """The counts times sensitivity / (33 * sensitivityscale), 0.001 to 1000 (physics.cpp)."""
    return sensitivity / (33 * scale)


def redeclipse(sensitivity, scale=100):
    """The counts over sensitivityscale (100) times sensitivity, 0.0001 to 10000, yawsensitivity
    1 (game.cpp)."""
    return sensitivity / scale


def splitgate(setting, fov=90):
    """The setting times 0.104156 times the FOV setting times 0.001 (KovaaK's list)."""
    return setting * 0.104156 * fov * 0.001


def minecraft(percent):
    """The option s = percent / 200, turned as (0.6 * s + 0.2)^3 * 8 * 0.15 degrees per count
    (mcpk.wiki: 100% is 0.15)."""
    return (0.6 * percent / 200 + 0.2) ** 3 * 8 * 0.15


def cm(dpi, degrees_per_count):
    """The cm of a full turn."""
    return "%g\n" % (TURN_CM / (dpi * degrees_per_count))


def answer(value):
    """An answer as the program writes it."""
    return "%g\n" % value


def range_refused(argument, title, least, most):
    """The refusal of a setting outside the game's range."""
    return said("'%s': %s takes a sensitivity from %s to %s" % (argument, title, least, most))


def outside(title, least, most):
    """The line that follows an answer outside the game's range."""
    return said("outside the range of %s's sensitivity, %s to %s" % (title, least, most))


# Each sum undone: the setting of a game of a sum of its own that turns degrees per count, and
# the setting's range where it ends, from the sums above.
SETTING_FOR = {
    "doom3bfg": (lambda d: (d / (0.022 * 5) - 0.25) * 100 / 3.75, (0, 100)),
    "fortnite": (lambda d: d / 0.005555, None),
    "minecraft": (lambda d: ((d / 1.2) ** (1 / 3) - 0.2) / 0.6 * 200, (0, 200)),
    "r6": (lambda d: d / r6(1), (1, 100)),
    "sauerbraten": (lambda d: d * 33, (0.001, 1000)),
    "assaultcube": (lambda d: d / assaultcube(1), (0.001, 1000)),
    "tesseract": (lambda d: d / sauerbraten(1), (0.001, 1000)),
    "redeclipse": (lambda d: d / redeclipse(1), (0.0001, 10000)),
    "splitgate": (lambda d: d / splitgate(1), None),
}


def to_all(degrees_per_count):
    """--to-all's lines for a setting that turns degrees per count, at the same DPI: each game's
    setting, its range after it where the setting is outside it."""
    settings = []
    for row in GAME_ROWS:
        if row[0] in SETTING_FOR:
            undo, ends = SETTING_FOR[row[0]]
            value = undo(degrees_per_count)
        else:
            value, ends = degrees_per_count / float(row[1]), None
        note = ends and not ends[0] <= value <= ends[1]
        settings.append((row[0], "%g" % value, "outside its range, %g to %g" % ends if note else ""))
    ids = max(len(id) for id, _, _ in settings)
    shown = max(len(text) for _, text, _ in settings)
    return "".join(("%-*s  %-*s  %s" % (ids, id, shown, text, note) if note
                    else "%-*s  %s" % (ids, id, text)) + "\n" for id, text, note in settings)


BFG = "Doom 3: BFG Edition"
MC = "Minecraft: Java Edition"
R6 = "Tom Clancy's Rainbow Six Siege"
SAUER = "Cube 2: Sauerbraten"
AC = "AssaultCube"
RE = "Red Eclipse"

# The horizontal tangents at 16:9 of Rainbow Six Siege's 60v and CS2's 90h4:3.
R6_60V = 16 / 9 * math.tan(math.radians(30))
CS2_90 = math.tan(math.radians(45)) * (16 / 9) / (4 / 3)

GAME_CASES = [
    # A slider's percentage: Doom 3: BFG Edition's bar, 0 to 100.
    ("a percent scale at the bottom of its range", ["--game", "doom3bfg", "--cm360", "800", "0"],
     cm(800, doom3bfg(0)), "", 0),
    ("a percent scale at the top of its range", ["--game", "doom3bfg", "--cm360", "800", "100"],
     cm(800, doom3bfg(100)), "", 0),
    ("a percent scale below its range", ["--game", "doom3bfg", "--cm360", "800", "-1"], "",
     range_refused("-1", BFG, 0, 100), 2),
    ("a percent scale past its range", ["--game", "doom3bfg", "--in360", "800", "101"], "",
     range_refused("101", BFG, 0, 100), 2),
    ("to a percent scale", ["--game", "cs2", "--to", "doom3bfg", "800", "10"],
     answer((0.022 * 10 / (0.022 * 5) - 0.25) / 3.75 * 100), "", 0),
    ("to a percent scale, the answer past its range", ["--game", "cs2", "--to", "d3bfg", "800",
     "30"], answer((0.022 * 30 / (0.022 * 5) - 0.25) / 3.75 * 100), outside(BFG, 0, 100), 0),
    ("to a percent scale, the answer below its range", ["--game", "cs2", "--to", "doom3bfg",
     "800", "1"], answer((0.022 / (0.022 * 5) - 0.25) / 3.75 * 100), outside(BFG, 0, 100), 0),
    ("a percent slider with no end", ["--game", "fortnite", "--cm360", "800", "10"],
     cm(800, fortnite(10)), "", 0),
    ("a percent slider of 0", ["--game", "fortnite", "--cm360", "800", "0"], "",
     said("'0': a sensitivity must be above 0"), 2),
    ("the percent for a cm per turn", ["--game", "fortnite", "--for-cm360", "30", "800"],
     answer(TURN_CM / (30 * 800) / 0.005555), "", 0),
    # A product with a second setting in the game's config, at its default.
    ("a product at the bottom of its range", ["--game", "r6", "--to", "cs2", "800", "1"],
     answer(r6(1) / 0.022), "", 0),
    ("a product at the top of its range", ["--game", "r6", "--cm360", "800", "100"],
     cm(800, r6(100)), "", 0),
    ("a product below its range", ["--game", "r6", "--cm360", "800", "0.5"], "",
     range_refused("0.5", R6, 1, 100), 2),
    ("a product past its range", ["--game", "siege", "--cm360", "800", "101"], "",
     range_refused("101", R6, 1, 100), 2),
    ("to a product", ["--game", "valorant", "--to", "r6", "800", "0.4"],
     answer(0.07 * 0.4 / r6(1)), "", 0),
    ("to a product, the answer past its range", ["--game", "valorant", "--to", "r6", "800", "30"],
     answer(0.07 * 30 / r6(1)), outside(R6, 1, 100), 0),
    ("a product divided by its second at the bottom", ["--game", "sauerbraten", "--cm360", "800",
     "0.001"], cm(800, sauerbraten(0.001)), "", 0),
    ("a product divided by its second at the top", ["--game", "sauer", "--cm360", "800", "1000"],
     cm(800, sauerbraten(1000)), "", 0),
    ("a product divided by its second below", ["--game", "sauerbraten", "--cm360", "800",
     "0.0009"], "", range_refused("0.0009", SAUER, 0.001, 1000), 2),
    ("a product divided by its second past", ["--game", "sauerbraten", "--cm360", "800", "1001"],
     "", range_refused("1001", SAUER, 0.001, 1000), 2),
    ("AssaultCube's product at the bottom", ["--game", "assaultcube", "--cm360", "800",
     "0.001"], cm(800, assaultcube(0.001)), "", 0),
    ("AssaultCube's product at the top", ["--game", "ac", "--cm360", "800", "1000"],
     cm(800, assaultcube(1000)), "", 0),
    ("AssaultCube's product below", ["--game", "assaultcube", "--cm360", "800", "0.0009"], "",
     range_refused("0.0009", AC, 0.001, 1000), 2),
    ("AssaultCube's product past", ["--game", "assaultcube", "--cm360", "800", "1001"], "",
     range_refused("1001", AC, 0.001, 1000), 2),
    ("to AssaultCube", ["--game", "cs2", "--to", "assaultcube", "800", "2"],
     answer(0.022 * 2 / assaultcube(1)), "", 0),
    ("Tesseract's product at the bottom", ["--game", "tesseract", "--cm360", "800", "0.001"],
     cm(800, sauerbraten(0.001)), "", 0),
    ("Tesseract's product past", ["--game", "tesseract", "--cm360", "800", "1001"], "",
     range_refused("1001", "Tesseract", 0.001, 1000), 2),
    ("Red Eclipse's product at the bottom", ["--game", "redeclipse", "--cm360", "800",
     "0.0001"], cm(800, redeclipse(0.0001)), "", 0),
    ("Red Eclipse's product at the top", ["--game", "red eclipse", "--cm360", "800", "10000"],
     cm(800, redeclipse(10000)), "", 0),
    ("Red Eclipse's product below", ["--game", "redeclipse", "--cm360", "800", "0.00009"], "",
     range_refused("0.00009", RE, "0.0001", 10000), 2),
    ("Red Eclipse's product past", ["--game", "redeclipse", "--cm360", "800", "10001"], "",
     range_refused("10001", RE, "0.0001", 10000), 2),
    ("from Red Eclipse's default", ["--game", "redeclipse", "--to", "quake3", "800", "10"],
     answer(redeclipse(10) / 0.022), "", 0),
    ("to Red Eclipse, past its range", ["--game", "cs2", "--to", "redeclipse", "800", "1e7"],
     answer(0.022 * 1e7 / redeclipse(1)), outside(RE, "0.0001", 10000), 0),
    ("a product with the FOV setting", ["--game", "splitgate", "--to", "valorant", "800", "7"],
     answer(splitgate(7) / 0.07), "", 0),
    ("the product for a cm per turn", ["--game", "splitgate", "--for-cm360", "30", "800"],
     answer(TURN_CM / (30 * 800) / splitgate(1)), "", 0),
    # A curve: Minecraft's slider, 0% to 200%.
    ("a curve at the bottom of its range", ["--game", "minecraft", "--cm360", "800", "0"],
     cm(800, minecraft(0)), "", 0),
    ("a curve at its middle", ["--game", "minecraft", "--cm360", "800", "100"],
     cm(800, 0.15), "", 0),
    ("a curve at the top of its range", ["--game", "minecraft", "--cm360", "800", "200"],
     cm(800, minecraft(200)), "", 0),
    ("a curve below its range", ["--game", "minecraft", "--cm360", "800", "-0.5"], "",
     range_refused("-0.5", MC, 0, 200), 2),
    ("a curve past its range", ["--game", "mc", "--cm360", "800", "201"], "",
     range_refused("201", MC, 0, 200), 2),
    ("from a curve", ["--game", "minecraft", "--to", "cs2", "800", "100", "400"],
     answer(0.15 * 800 / (400 * 0.022)), "", 0),
    ("to a curve", ["--game", "cs2", "--to", "minecraft", "800", "3"],
     answer(((0.022 * 3 / 1.2) ** (1 / 3) - 0.2) / 0.6 * 200), "", 0),
    ("to a curve, the answer below its range", ["--game", "cs2", "--to", "minecraft", "800",
     "0.1"], answer(((0.022 * 0.1 / 1.2) ** (1 / 3) - 0.2) / 0.6 * 200), outside(MC, 0, 200), 0),
    ("the curve for a cm per turn", ["--game", "minecraft", "--for-cm360", "20", "800"],
     answer(((TURN_CM / (20 * 800) / 1.2) ** (1 / 3) - 0.2) / 0.6 * 200), "", 0),
    # The fields of view, the setting taken and given as the game shows it.
    ("from a product at another FOV", ["--game", "r6", "--fov", "60", "--to", "cs2", "--to-fov",
     "90", "800", "10"], answer(r6(10) / 0.022 * CS2_90 / R6_60V), "", 0),
    ("to a product at another FOV", ["--game", "cs2", "--fov", "90", "--to", "r6", "--to-fov",
     "60", "800", "1"], answer(0.022 / r6(1) * R6_60V / CS2_90), "", 0),
]

# The names players type, the titles as --games prints them, and the refusals of unknown ones.
GAME_CASES += [
    ("a title as --games prints it", ["--game", "Counter-Strike 2", "--cm360", "800", "2"],
     cm(800 * 2, 0.022), "", 0),
    ("a short name with punctuation", ["--game", "CS:GO", "--to", "ow2", "800", "1"],
     answer(0.022 / 0.0066), "", 0),
    ("a name in any case and spacing", ["--game", "Rainbow Six Siege", "--to", "VAL", "800",
     "10"], answer(r6(10) / 0.07), "", 0),
    ("a title to convert to", ["--game", "apex legends", "--to", "Overwatch 2", "800", "1"],
     answer(0.022 / 0.0066), "", 0),
    ("an unknown game with no name near it", ["--game", "zzgame", "--cm360", "800", "1"], "",
     unknown_game("zzgame"), 2),
    ("an unknown game near a title", ["--game", "apex legnds", "--cm360", "800", "1"], "",
     unknown_game("apex legnds", nearest=["Apex Legends"]), 2),
    # A sum that takes the game's FOV setting takes the FOV given, from it and to it.
    ("a sum of the FOV from its game's FOV", ["--game", "splitgate", "--fov", "120h", "--to",
     "csgo", "--to-fov", "90", "800", "7.032"],
     answer(matched(800, 1, repr(splitgate(7.032, 120)), "120h", "csgo", "90")), "", 0),
    ("a sum of the FOV to its game's FOV", ["--game", "csgo", "--fov", "90", "--to", "splitgate",
     "--to-fov", "120h", "800", "1"],
     answer(matched(800, 1, "csgo", "90", repr(splitgate(1, 120)), "120h")), "", 0),
    # --to-all: a game's setting in every game; its refusals as --to's.
    ("every game", ["--game", "cs2", "--to-all", "800", "0.3"], to_all(0.022 * 0.3), "", 0),
    ("every game without a game", ["--to-all", "800", "2"], "",
     said("option '--to-all' needs --game"), 2),
    ("every game with one number", ["--game", "cs2", "--to-all", "800"], "",
     said("too few numbers; --to-all takes DPI SENS [NEW_DPI]"), 2),
    ("every game with four numbers", ["--game", "cs2", "--to-all", "800", "2", "400", "5"], "",
     said("unexpected argument '5'; --to-all takes DPI SENS [NEW_DPI]"), 2),
    ("every game and one", ["--game", "cs2", "--to", "mc", "--to-all", "800", "2"], "",
     said("options '--to-all' and '--to' do not go together"), 2),
    ("every game past its game's range", ["--game", "mc", "--to-all", "800", "300"], "",
     range_refused("300", "Minecraft: Java Edition", "0", "200"), 2),
    # A name of two titles whose sums differ belongs to neither, and a title left out is told
    # why; neither is offered an example yaw.
    ("a name of two titles", ["--game", "mw2", "--cm360", "800", "1"], "",
     left_out("mw2", "two games: Call of Duty: Modern Warfare 2 (2009), which Tavrel leaves out, "
              "and Modern Warfare II (2022), which is --game mwii"), 2),
    ("a name of two titles after --to", ["--game", "cs2", "--to", "MW3", "800", "1"], "",
     left_out("MW3", "two games: Call of Duty: Modern Warfare 3 (2011), which Tavrel leaves "
              "out, and Modern Warfare III (2023), which is --game mwiii", "--to"), 2),
    ("a title left out", ["--game", "Quake 4", "--cm360", "800", "1"], "",
     left_out("Quake 4", "Quake 4, which Tavrel leaves out: its released game code settles its "
              "FOV, but the turn is in its engine, whose code is not public"), 2),
    ("a title left out by another of its names", ["--game", "cs:s", "--cm360", "800", "1"], "",
     left_out("cs:s", "a GoldSrc or Source game that Tavrel leaves out: its own code is not "
              "public, no dump of its own settings was found, and the engines' SDKs are other "
              "titles' code"), 2),
    ("a Battlefield is no Black Ops", ["--game", "bf6", "--cm360", "800", "1"], "",
     left_out("bf6", "a Battlefield, which Tavrel leaves out: its slider's sum is in one list and "
              "one converter of unstated origin only, or no two sources agree"), 2),
    ("a title that differs by a number is not offered", ["--game", "black ops 7", "--cm360",
     "800", "1"], "", unknown_game("black ops 7"), 2),
    ("an unknown game near a short name", ["--game", "cs2", "--to", "vl", "800", "1"], "",
     unknown_game("vl", "--to", ["val"]), 2),
    ("the games whose names hold a word", ["--games", "HALF life 2"],
     columns([row for row in GAME_ROWS if row[3].startswith("Half-Life 2")]), "", 0),
    ("the games whose other names hold a word", ["--games", "siege"],
     columns([row for row in GAME_ROWS if row[0] == "r6"]), "", 0),
    ("a word of punctuation alone lists every game", ["--games", ":"], GAMES, "", 0),
    ("a word no game has", ["--games", "pubg"], "",
     said("no game has 'pubg' in its names; tavrel --games lists them all"), 2),
]

# The spellings people type: an option's value after '=', a resolution for the aspect, the match
# with its '%', and two games' names where their options were left out.
WIDE = "2560:1080"
TWO_GAMES = "to carry a sensitivity between games: tavrel --game %s --to %s %s"
GAME_CASES += [
    ("each value after an '='", ["--game=cs2", "--to=valorant", "800", "2"],
     answer(0.022 * 2 / 0.07), "", 0),
    ("the FOVs' values after an '='", ["--game=csgo", "--fov=90", "--to=valorant",
     "--to-fov=103", "--match=75", "--aspect=2560:1080", "800", "2"],
     answer(matched(800, 2, "csgo", "90", "valorant", "103", 75, screen=WIDE)), "", 0),
    ("an aspect as a resolution", ["--game", "csgo", "--fov", "90", "--to", "valorant",
     "--to-fov", "103", "--aspect", "2560x1080", "800", "2"],
     answer(matched(800, 2, "csgo", "90", "valorant", "103", screen=WIDE)), "", 0),
    ("an aspect with a capital X", ["--fov", "90h", "--aspect=2560X1080", "--vfov"],
     answer(vertical("90h", screen=WIDE)), "", 0),
    ("the match with its percent sign", ["--game", "csgo", "--fov", "90", "--to", "valorant",
     "--to-fov", "103", "--match", "75%", "800", "2"],
     answer(matched(800, 2, "csgo", "90", "valorant", "103", 75)), "", 0),
    ("an empty value after an '='", ["--game=", "--cm360", "800", "1"], "", unknown_game(""), 2),
    ("an option after an '=' is a value", ["--game=--cm360", "--cm360", "800", "1"], "",
     unknown_game("--cm360"), 2),
    ("a value that starts with '-' after an '='", ["--game=-hl2", "--cm360", "800", "1"],
     cm(800, 0.022), "", 0),
    ("a value that starts with '-' apart is an option, its value missing",
     ["--game", "-hl2", "--cm360", "800", "1"], "", said("option '--game' needs a game"), 2),
    ("a line feed before a number argument is passed over", ["--game", "cs2", "--cm360",
                                                             "\n800", " \n\t1"],
     cm(800, 0.022), "", 0),
    ("a line feed after a number argument is not", ["--game", "cs2", "--cm360", "800\n", "1"],
     "", said("'800\\n' is not a number"), 2),
    ("a match of -0 is the centre", ["--game", "cod", "--zoom", "ads", "--match", "-0"], "0\n",
     "", 0),
    ("an empty aspect after an '='", ["--fov", "90h", "--aspect=", "--hfov"], "",
     said("'' " + ASPECT), 2),
    ("a value given twice, once after an '='", ["--game=cs2", "--game", "tf2", "--cm360", "800",
     "1"], "", said("option '--game' given twice"), 2),
    ("a value for an option that takes none", ["--games=cs2"], "",
     said("option '--games' takes no value"), 2),
    ("a value for the help", ["--help=x"], "", said("option '--help' takes no value"), 2),
    ("a value for a form's option", ["--game", "cs2", "--cm360=800", "1"], "",
     said("option '--cm360' takes no value"), 2),
    ("an unknown option with a value", ["--dpi=800"], "", unknown("--dpi=800"), 2),
    ("a resolution with two x", ["--fov", "90h", "--aspect", "16x9x", "--hfov"], "",
     said("'16x9x' " + ASPECT), 2),
    ("a resolution with a ':' as well", ["--fov", "90h", "--aspect", "16x9:1", "--hfov"], "",
     said("'16x9:1' " + ASPECT), 2),
    ("a match of two percent signs", ["--game", "csgo", "--fov", "90", "--to", "valorant",
     "--to-fov", "103", "--match", "75%%", "800", "2"], "", refused("75%%"), 2),
    ("a percent sign alone", ["--game", "csgo", "--fov", "90", "--to", "valorant", "--to-fov",
     "103", "--match=%", "800", "2"], "", refused("%"), 2),
    ("a match past 100 with its percent sign", ["--game", "csgo", "--fov", "90", "--to",
     "valorant", "--to-fov", "103", "--match", "101%", "800", "2"],
     answer(matched(800, 2, "csgo", "90", "valorant", "103", 101)), "", 0),
    # A setting a game shows as a percentage may be typed with its '%'; only there, and once.
    ("a percent slider's setting with its percent sign", ["--game", "fortnite", "--cm360", "800",
     "6.5%"], cm(800, fortnite(6.5)), "", 0),
    ("a curve's setting with its percent sign", ["--game", "mc", "--to", "cs2", "800", "100%"],
     answer(minecraft(100) / 0.022), "", 0),
    ("a percent sign on a setting the game shows as a number", ["--game", "cs2", "--to", "mc",
     "800", "2%"], "", refused("2%"), 2),
    ("two percent signs on a setting", ["--game", "fortnite", "--cm360", "800", "6.5%%"], "",
     refused("6.5%%"), 2),
    ("a percent sign on a DPI", ["--game", "fortnite", "--cm360", "800%", "6.5"], "",
     refused("800%"), 2),
    ("two games and numbers", ["cs2", "valorant", "800", "1.2"], "",
     said(TWO_GAMES % ("cs2", "valorant", "800 1.2")), 2),
    ("two games by their titles and a new DPI", ["Counter-Strike 2", "ow", "800", "1.2", "400"],
     "", said(TWO_GAMES % ("cs2", "overwatch2", "800 1.2 400")), 2),
]
GAME_CASES += [
    ("two games and a word still open the dialogue", ["cs2", "valorant", "800", "fast"],
     HEADER + result("3"), "", 0),
    # Only two of the table's names followed by two or three numbers are two games.
    ("an unknown name before a game opens the dialogue", ["nosuchgame", "quake", "800", "1"],
     HEADER + result("3"), "", 0),
    ("a game before an unknown name opens the dialogue", ["csgo", "notagame", "800", "1"],
     HEADER + result("3"), "", 0),
    ("two games and four numbers open the dialogue", ["csgo", "quake", "800", "1", "400", "5"],
     HEADER + result("3"), "", 0),
    ("two games and a word first open the dialogue", ["csgo", "quake", "x", "1"],
     HEADER + result("3"), "", 0),
    ("two games and one number are three arguments", ["csgo", "quake", "800"], "",
     refused("csgo"), 2),
    ("a value after an '=' only for a long option", ["-h=x"], "", unknown("-h=x"), 2),
]

# Names are matched without case, ASCII punctuation or a leading blank; an unknown one offers the
# names a few edits from it: a swap, an extra or a missing letter each one edit, one edit per three
# letters and at most three, a point left out as punctuation, the nearest first, at most three.
CSGO_CM = cm(800, 0.022)
GAME_CASES += [
    ("the punctuation %r in a name is passed over" % mark, ["--game", "cs%sgo" % mark, "--cm360",
                                                             "800", "1"], CSGO_CM, "", 0)
    for mark in "_!/@`{~"]
GAME_CASES += [
    ("a leading blank in a name is passed over", ["--game", " csgo", "--cm360", "800", "1"],
     CSGO_CM, "", 0),
    ("a name in capitals", ["--game", "WZ", "--cm360", "800", "1"], cm(800, 0.0066), "", 0),
]
GAME_CASES += [
    ("near names: %s" % why, ["--game", name, "--cm360", "800", "1"], "",
     unknown_game(name, nearest=offered), 2)
    for why, name, offered in (
        ("a swap is one edit", "aepx", ["apex"]),
        ("an extra letter is one edit", "aepex", ["apex"]),
        ("a missing letter is one edit", "aex", ["apex"]),
        ("one edit in five letters", "h2ep1", ["hl2ep1"]),
        ("two edits in six letters, never a name of other numbers", "h2lep1", ["hl2ep1"]),
        ("three edits in eleven letters", "cuontrstrke", ["counter strike"]),
        ("three edits in a long name", "mastr chif colection", ["master chief collection"]),
        ("at most three edits, however long the name", "mastr chif colectin", []),
        ("a one-letter name", "h", ["hl"]),
        ("a point left out", "qauke.", ["quake"]),
        ("the nearest first", "warsok", ["warsow", "warfork"]),
        ("names as near in the table's order", "hl2d", ["hl2", "hl2dm"]),
        ("never a word more or less", "Quake II RT", ["Quake II RTX"]),
        ("never a number in words other than the name's", "episode tw", []))]

# The sums at the ends of a double, worked out exactly: each input as the double it is, each
# source's figure as the decimal it gives, in Decimal at 80 digits; the answer is that rounded
# once to a double, as every answer is (inf past the largest double, 0 below half the smallest).
LARGEST = sys.float_info.max
NORMAL = sys.float_info.min
SUBNORMAL = 5e-324
EXTREMES = (LARGEST, NORMAL, SUBNORMAL)
EXACT = decimal.Context(prec=80, Emax=99999, Emin=-99999)


def exact(value):
    """A double or a source's figure (a string) as the exact decimal it is."""
    return decimal.Decimal(value)


# Each kind of sum as (game, its degrees per count of a setting s, the setting for d degrees, a
# setting in its range, the range or None, its title): a linear game, a percent, a product times
# and over its second setting, and a curve.
SUMS = [
    ("cs2", lambda s: exact("0.022") * s, lambda d: d / exact("0.022"), 1, None, ""),
    ("doom3bfg", lambda s: exact("0.022") * 5 * (exact("0.25") + exact("0.0375") * s),
     lambda d: (d / (exact("0.022") * 5) - exact("0.25")) / exact("0.0375"), 50, (0, 100), BFG),
    ("fortnite", lambda s: exact("0.005555") * s, lambda d: d / exact("0.005555"), 10, None, ""),
    ("r6", lambda s: exact(0.9 / math.pi) * exact("0.02") * s,
     lambda d: d / (exact(0.9 / math.pi) * exact("0.02")), 10, (1, 100), R6),
    ("sauerbraten", lambda s: s / exact(33), lambda d: d * 33, 1, (0.001, 1000), SAUER),
    ("splitgate", lambda s: exact("0.000104156") * 90 * s,
     lambda d: d / (exact("0.000104156") * 90), 1, None, ""),
    ("minecraft", lambda s: exact("1.2") * (exact("0.003") * s + exact("0.2")) ** 3,
     lambda d: ((d / exact("1.2")) ** (exact(1) / 3) - exact("0.2")) / exact("0.003"), 100,
     (0, 200), MC),
]


def rounded(value, game_range, title):
    """(stdout, stderr) of an exact answer in a game's setting: the line outside its range."""
    answer_value = float(value)
    line = "%g\n" % answer_value
    if game_range and not game_range[0] <= answer_value <= game_range[1]:
        return line, outside(title, "%g" % game_range[0], "%g" % game_range[1])
    return line, ""


def extreme_rows(game, turn, setting, start, game_range, title):
    """A game's sum at each end of a double: as the DPI of a full turn, as the new DPI of the
    same game, as the distance of a full turn, and as the yaw of the game converted from."""
    rows = []
    # Splitgate's sum takes the FOV given as its second setting, 103 in place of its 90.
    at_fov = exact(90) / exact(103) if game == "splitgate" else 1
    with decimal.localcontext(EXACT):
        for x in EXTREMES:
            d = exact(x)
            cases = [
                ("the cm per turn at DPI %r" % x, ["--game", game, "--cm360", repr(x), str(start)],
                 (exact("914.4") / (d * turn(exact(start))), None, "")),
                ("the same game at new DPI %r" % x, ["--game", game, "--to", game, "1", str(start),
                                                     repr(x)],
                 (setting(turn(exact(start)) / d), game_range, title)),
                ("the setting for %r cm per turn" % x, ["--game", game, "--for-cm360", repr(x), "1"],
                 (setting(exact("914.4") / d), game_range, title)),
                ("the setting from yaw %r" % x, ["--game", repr(x), "--to", game, "1", "1"],
                 (setting(d), game_range, title)),
                ("the setting from yaw %r at another FOV" % x,
                 ["--game", repr(x), "--fov", "90h", "--to", game, "--to-fov", "103h", "1", "1"],
                 (setting(d * exact(math.tan(math.radians(51.5)))) * at_fov, game_range, title)),
            ]
            for name, args, (value, answer_range, answer_title) in cases:
                out, err = rounded(value, answer_range, answer_title)
                rows.append(("%s: %s" % (game, name), args, out, err, 0))
    return rows


for each in SUMS:
    GAME_CASES += extreme_rows(*each)

# Where a step of a sum would leave a double, or its offset nearly cancels, the answer keeps its
# digits; the same game at the same DPI gives back the setting given.
with decimal.localcontext(EXACT):
    CURVE_FROM = ((exact(0.0096) / exact("1.2")) ** (exact(1) / 3) - exact("0.2")) / exact("0.003")
    PERCENT_FROM = (exact(0.0275) / (exact("0.022") * 5) - exact("0.25")) / exact("0.0375")
    HUGE_CURVE = (((exact(1e300) * exact(1e10)) / exact("1.2")) ** (exact(1) / 3)
                  - exact("0.2")) / exact("0.003")
    SPLIT = (exact("0.000104156") * 90 * exact(1e-320) * exact(1.31354) / exact(NORMAL)
             / exact("0.005555"))
    SUBNORMAL_R6 = (exact("0.022") * exact(SUBNORMAL)
                    / (exact(0.9 / math.pi) * exact("0.02")))
GAME_CASES += [
    ("the same curve at the same DPI gives back 0", ["--game", "mc", "--to", "mc", "800", "0"],
     "0\n", "", 0),
    ("the same curve at the same DPI gives back a tiny setting",
     ["--game", "mc", "--to", "mc", "800", "1e-12"], "1e-12\n", "", 0),
    ("the same curve at the same DPI gives back a small setting",
     ["--game", "mc", "--to", "mc", "800", "1e-9"], "1e-09\n", "", 0),
    ("the same percent at the same DPI gives back a tiny setting",
     ["--game", "d3bfg", "--to", "d3bfg", "800", "1e-20"], "1e-20\n", "", 0),
    ("the same percent at the same DPI gives back a small setting",
     ["--game", "d3bfg", "--to", "d3bfg", "800", "1e-9"], "1e-09\n", "", 0),
    ("a percent's offset nearly cancelled", ["--game", "0.0275", "--to", "d3bfg", "1", "1"],
     answer(float(PERCENT_FROM)), "", 0),
    ("a curve's offset nearly cancelled, below its range",
     ["--game", "0.0096", "--to", "mc", "1", "1"], answer(float(CURVE_FROM)),
     outside(MC, 0, 200), 0),
    ("a curve from a yaw past the largest double's root",
     ["--game", "1e300", "--to", "mc", "800", "1e10"], answer(float(HUGE_CURVE)),
     outside(MC, 0, 200), 0),
    ("a curve for a full turn in the smallest normal cm",
     ["--game", "mc", "--for-cm360", repr(NORMAL), "3"],
     answer(float(((exact("914.4") / (exact(NORMAL) * 3) / exact("1.2")) ** (exact(1) / 3)
                   - exact("0.2")) / exact("0.003"))), outside(MC, 0, 200), 0),
    ("a product from a subnormal setting to a subnormal DPI",
     ["--game", "splitgate", "--to", "fortnite", "1.31354", "1e-320", repr(NORMAL)],
     answer(float(SPLIT)), "", 0),
    ("a product from the smallest subnormal setting",
     ["--game", "hl", "--to", "r6", "1.5", "4.9e-324"], answer(float(SUBNORMAL_R6)),
     outside(R6, 1, 100), 0),
    # At 100 % of the top of a screen 1e308 times as high, the match point is beyond any FOV's
    # side: atan of the first FOV's tangent is pi/2, of the second's its own 10 degrees.
    ("a product at a match beyond a double",
     ["--game", "0.00483917", "--to", "sauer", "--fov", "30h", "--to-fov", "20v", "--match",
      "100v", "--aspect", "1:1e308", "800", "1.42562"],
     answer(0.00483917 * 1.42562 * 33 / 9), "", 0),
]
