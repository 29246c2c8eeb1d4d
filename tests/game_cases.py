"""The command line's games whose setting is not the yaw times the setting: each kind of sum at
both ends of its range and past them, the answers worked out here from the sources' own figures
(never from the program's output), and the names players type.

    cm/360 = 914.4 / (DPI * degrees per count)       914.4: 360 turns of 2.54 cm
    --to:    the setting whose degrees per count times NEW_DPI match DPI times the first's

GAME_CASES has the rows of cases.ARGUMENT_CASES (name, arguments, stdout, stderr, status), and so
runs wherever that table runs: natively, under an emulator, under Wine and in the page's form.
"""

import math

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
]
