"""The cases of the forms that take a field of view, the answers from the sums of sums.py and not
from the program.

FOV_CASES, the answers and the refusals, has the rows of cases.ARGUMENT_CASES (name, arguments,
stdout, stderr, status), and so runs wherever that table runs: natively, under an emulator, under
Wine and in the page's form.
"""

import math
import sys
from fractions import Fraction

from sums import horizontal, matched, vertical
from texts import said

def answer(value):
    """The line the program prints for a value."""
    return "%g\n" % value


def case(name, args, value):
    """A row whose answer is value."""
    return (name, args, answer(value), "", 0)


def noted(name, args, value, text):
    """A row answered, with a line on standard error."""
    return (name, args, answer(value), said(text), 0)


def refused(name, args, text):
    """A row refused with one line and status 2."""
    return (name, args, "", said(text), 2)


def between(game, fov, to, to_fov, *numbers, options=()):
    """The arguments of a conversion between FOVs."""
    return (["--game", game, "--fov", fov, "--to", to, "--to-fov", to_fov] + list(options)
            + list(numbers))


SPELLINGS = ("is not a field of view: DEG, or DEG and a measure, h, v or hW:H, as 103h, "
             "73.74v or 90h4:3")
RANGE = "a field of view must be above 0 and below 180"
NEEDS_MEASURE = ("'%s' needs its measure%s: %sh across the screen, %sv top to bottom, %sh4:3 across a "
                 "4:3 screen widened to this one")
FOR_GAME = " for this game"
ASPECT = ("is not an aspect: two numbers above 0 around a ':' or an 'x', as 16:9 or "
          "2560x1080")
WORKED = between("csgo", "90", "valorant", "103", "800", "2")

# The answers.
FOV_ANSWERS = [
    # The worked example of the documents: a Source game at FOV 90 (4:3) to yaw 0.07 at 103.
    case("a Source game's FOV to Valorant's at 0 %", WORKED,
         matched(800, 2, "csgo", "90", "valorant", "103")),
    case("at 56.25 %", WORKED[:8] + ["--match", "56.25"] + WORKED[8:],
         matched(800, 2, "csgo", "90", "valorant", "103", 56.25)),
    case("at 75 %, the match first", ["--match", "75"] + WORKED,
         matched(800, 2, "csgo", "90", "valorant", "103", 75)),
    case("at 100 %, the ratio of the horizontal FOVs", ["--match", "100"] + WORKED,
         matched(800, 2, "csgo", "90", "valorant", "103", 100)),
    case("the same spelled out, the games as yaws",
         between("0.022", "90h4:3", "0.07", "103h", "800", "2"),
         matched(800, 2, "0.022", "90h4:3", "0.07", "103h")),
    case("at a new DPI", between("tf2", "90", "quake", "110", "800", "2", "1600"),
         matched(800, 2, "tf2", "90", "quake", "110", new_dpi=1600)),
    case("a vertical FOV", between("quake3", "73.74v", "valorant", "103", "400", "1.5",
                                   options=["--match", "50"]),
         matched(400, 1.5, "quake3", "73.74v", "valorant", "103", 50)),
    case("at 0 % an ultrawide screen widens both alike",
         between("hl2", "90", "valorant", "103", "800", "2", options=["--aspect", "21:9"]),
         matched(800, 2, "hl2", "90", "valorant", "103", screen="21:9")),
    case("at 75 % not", between("hl2", "90", "valorant", "103", "800", "2",
                                options=["--aspect", "21:9", "--match", "75"]),
         matched(800, 2, "hl2", "90", "valorant", "103", 75, screen="21:9")),
    case("a 4:3 screen at 75 %", between("csgo", "90", "quake", "90", "800", "1",
                                          options=["--aspect", "4:3", "--match", "75"]),
         matched(800, 1, "csgo", "90", "quake", "90", 75, screen="4:3")),
    case("an aspect as a resolution", between("tf2", "100h4:3", "tf2", "75", "1600", "0.8",
                                               options=["--aspect", "1920:1080"]),
         matched(1600, 0.8, "tf2", "100h4:3", "tf2", "75", screen="1920:1080")),
    case("a FOV at an aspect of its own on a 32:9 screen",
         between("quake", "120h21:9", "csgo", "70v", "800", "3",
                 options=["--aspect", "32:9", "--match", "33.3"]),
         matched(800, 3, "quake", "120h21:9", "csgo", "70v", 33.3, screen="32:9")),
    case("a zoomed view of the same game", between("tf2", "90", "tf2", "20h4:3", "800", "2"),
         matched(800, 2, "tf2", "90", "tf2", "20h4:3")),
    # A match past 100 is a point beyond the side of the screen: 133v, the side of a 4:3 picture
    # on 16:9 as players of the coefficient 1.33 speak of it, is 75 % across.
    case("a match past the side of the screen", ["--match", "100.5"] + WORKED,
         matched(800, 2, "csgo", "90", "valorant", "103", 100.5)),
    case("a match past the top of the screen", ["--match", "133v"] + WORKED,
         matched(800, 2, "csgo", "90", "valorant", "103", 133 * 9 / 16)),
    case("the same FOV keeps the full turn at any match",
         between("quake", "100", "valorant", "100h", "800", "2", options=["--match", "40"]),
         matched(800, 2, "quake", "100", "valorant", "100h", 40)),
    case("FOVs close to 0 and 180", between("quake", "0.001", "quake", "179.999", "800", "2",
                                            options=["--match", "100"]),
         matched(800, 2, "quake", "0.001", "quake", "179.999", 100)),
    # Below the smallest normal double a FOV's tangent is the angle itself, so the answer is
    # the full turn's times the ratio of the degrees.
    case("FOVs far below a degree", between("quake", "5e-324", "quake", "1.5e-323", "800", "2"),
         2 * 3.0),
    case("a match far below 1 %", between("quake", "90", "quake", "60", "800", "2",
                                          options=["--match", "1e-300"]),
         matched(800, 2, "quake", "90", "quake", "60", 0)),
    # The FOV on the screen.
    case("a Source FOV on a 16:9 screen", ["--game", "csgo", "--fov", "90", "--hfov"],
         horizontal("90", "csgo")),
    case("its vertical", ["--vfov", "--game", "csgo", "--fov", "90"], vertical("90", "csgo")),
    case("a horizontal FOV's vertical", ["--fov", "103h", "--vfov"], vertical("103h")),
    case("a vertical FOV's horizontal at 21:9", ["--fov", "73.74v", "--aspect", "21:9", "--hfov"],
         horizontal("73.74v", screen="21:9")),
    case("a 4:3 FOV widened to 32:9", ["--fov", "90h4:3", "--aspect", "32:9", "--hfov"],
         horizontal("90h4:3", screen="32:9")),
    case("a game given as its yaw takes a spelled FOV", ["--game", "0.022", "--fov", "90h",
                                                        "--hfov"], 90),
    case("a screen far wider than high", ["--fov", "1v", "--aspect", "1e300:1e-300", "--hfov"],
         180),
    # The products overflow no double on the way when the answer is one: 1e300 x 1e300 / 1e300.
    case("products past the largest double",
         between("quake", "90", "quake", "90", "1e300", "1e300", "1e300"), 1e300),
    # Between 0 and 1 % the match's own sum, not the limit at 0, which --match 0 takes.
    case("a match of 1 % is not the limit at 0",
         between("quake", "90", "quake", "60", "800", "2", options=["--match", "1"]),
         matched(800, 2, "quake", "90", "quake", "60", 1)),
    case("a match of 0", between("quake", "90", "quake", "60", "800", "2",
                                 options=["--match", "0"]),
         matched(800, 2, "quake", "90", "quake", "60", 0)),
    case("the same FOV keeps the largest double",
         between("cs2", "103h", "cs2", "103h", "800", "1.7976931348623157e308"),
         1.7976931348623157e308),
    # The largest double below 180 and 180 - 1e-10: worked out with exact arithmetic, the
    # tangent of half a FOV near 180 being 1 / tan of half its complement, 180 - DEG.
    ("from the largest FOV below 180",
     between("cs2", "179.99999999999997h", "cs2", "90h", "800", "1"), "2.48026e-16\n", "", 0),
    ("to the largest FOV below 180",
     between("cs2", "90h", "cs2", "179.99999999999997h", "800", "1"), "4.03183e+15\n", "", 0),
    ("the vertical of the largest FOV below 180 on a screen 4e15 wide",
     ["--fov", "179.99999999999997h", "--aspect", "4e15:1", "--vfov"], "90.4542\n", "", 0),
    ("the horizontal of a vertical FOV 1e-10 below 180 on a screen 1e12 high",
     ["--fov", "179.9999999999v", "--aspect", "1:1e12", "--hfov"], "97.7869\n", "", 0),
    # Blanks may come before each number of a FOV or an aspect, as before any number argument.
    case("a blank before a FOV's degrees", ["--fov", " 90h", "--hfov"], horizontal(" 90h")),
    case("a blank before the number of a measure's aspect", ["--fov", "90h 4:3", "--hfov"],
         horizontal("90h 4:3")),
    case("blanks before each number of an aspect", ["--fov", "90h", "--aspect", " 4: 3", "--vfov"],
         vertical("90h", screen=" 4: 3")),
]

# The FOV sums at the ends of a double, worked out exactly where a double's rounding shows: a
# tiny FOV's tangent is its half angle, so its degrees on another measure are the degrees times
# the aspect's ratio; a tangent of 1 over a screen of aspect a is 1/a, and an angle of 1/a the
# degrees 360 / (pi * a).
EXTREMES = (sys.float_info.max, sys.float_info.min, 5e-324)


def exactly(value):
    """The line of an exact value rounded once to a double."""
    return answer(float(value))


FOV_ANSWERS += [
    case("a tiny FOV keeps its digits", ["--fov", "1e-13v", "--vfov"], 1e-13),
    # The arctangent of a tangent above 1e17 is pi/2: the match at the side of the second FOV
    # is half the first's turn.
    case("the arctangent of a tangent past 1e17", between(
        "csgo", "179.99999999999997v", "quake", "90", "800", "1",
        options=("--aspect", "1000:1", "--match", "100")), 0.5),
]
for x in EXTREMES[1:]:
    FOV_ANSWERS += [
        ("a horizontal FOV of %r top to bottom" % x, ["--fov", "%rh" % x, "--vfov"],
         exactly(Fraction(x) * 9 / 16), "", 0),
        ("a vertical FOV of %r across" % x, ["--fov", "%rv" % x, "--hfov"],
         exactly(Fraction(x) * 16 / 9), "", 0),
    ]
FOV_ANSWERS += [
    ("90h top to bottom on a %r:1 screen" % EXTREMES[0],
     ["--fov", "90h", "--aspect", "%r:1" % EXTREMES[0], "--vfov"],
     answer(360 / math.pi / EXTREMES[0]), "", 0),
    ("90h top to bottom on a 1:%r screen" % EXTREMES[1],
     ["--fov", "90h", "--aspect", "1:%r" % EXTREMES[1], "--vfov"],
     answer(360 / math.pi * EXTREMES[1]), "", 0),
    ("90h top to bottom on a 1:%r screen" % EXTREMES[2],
     ["--fov", "90h", "--aspect", "1:%r" % EXTREMES[2], "--vfov"],
     exactly(Fraction(360 / math.pi) * Fraction(EXTREMES[2])), "", 0),
]
# The sums between FOVs with a DPI at each end: the turn scaled by DPI / NEW_DPI, rounded once.
SCALE = Fraction(matched(1, 1, "csgo", "90", "valorant", "103"))
for x in EXTREMES:
    for numbers, scale in (((repr(x), "2", "1"), Fraction(x) * 2),
                           (("1", "2", repr(x)), 2 / Fraction(x))):
        value = scale * SCALE
        text = "inf\n" if value > Fraction(sys.float_info.max) * 2 else exactly(value)
        FOV_ANSWERS.append(("between FOVs at DPIs %s" % " ".join(numbers),
                            between("csgo", "90", "valorant", "103", *numbers), text, "", 0))

# Refused: one line that names what is wrong, and status 2.
FOV_REFUSALS = [
    refused("a FOV of 0", ["--fov", "0", "--hfov"], "'0': " + RANGE),
    refused("a FOV of 180", between("quake", "180", "quake", "90", "800", "1"), "'180': " + RANGE),
    refused("a negative FOV", ["--fov", "-90h", "--vfov"], "'-90h': " + RANGE),
    refused("a FOV too large to hold", ["--fov", "1e999v", "--hfov"], "'1e999v': " + RANGE),
    refused("a measure that is none of the three", ["--fov", "90x", "--hfov"],
            "'90x' " + SPELLINGS),
    refused("a measure in capitals", ["--fov", "90H", "--hfov"], "'90H' " + SPELLINGS),
    refused("a measure's aspect without its height", ["--fov", "90h4", "--hfov"],
            "'90h4' " + SPELLINGS),
    refused("a measure's aspect of 0", ["--fov", "90h4:0", "--hfov"], "'90h4:0' " + SPELLINGS),
    refused("a FOV with no degrees", ["--fov", "h", "--hfov"], "'h' " + SPELLINGS),
    refused("a FOV with a comma", ["--fov", "90,5h", "--hfov"], "'90,5h' " + SPELLINGS),
    refused("a plain FOV for a game with no measure",
            between("apex", "90", "valorant", "103", "800", "1"), NEEDS_MEASURE % ("90", FOR_GAME, "90", "90", "90")),
    refused("a plain FOV for a game given as its yaw",
            between("csgo", "90", "0.07", "103", "800", "1"),
            NEEDS_MEASURE % ("103", "", "103", "103", "103")),
    refused("a plain FOV with no game", ["--fov", "90", "--hfov"],
            NEEDS_MEASURE % ("90", "", "90", "90", "90")),
    refused("an aspect of one number", ["--fov", "90h", "--aspect", "16", "--hfov"],
            "'16' " + ASPECT),
    refused("an aspect of 0", ["--fov", "90h", "--aspect", "16:0", "--hfov"], "'16:0' " + ASPECT),
    refused("an aspect of three numbers", ["--fov", "90h", "--aspect", "16:9:1", "--hfov"],
            "'16:9:1' " + ASPECT),
    refused("an aspect of words", ["--fov", "90h", "--aspect", "wide", "--hfov"],
            "'wide' " + ASPECT),
    refused("a match below 0", ["--match", "-1"] + WORKED, "'-1': a match must be 0 or more"),
    refused("a match that is no number", ["--match", "75 percent"] + WORKED,
            "'75 percent' is not a number"),
    # Where a FOV is not given, the game's own is taken; a game with none Tavrel knows needs it.
    refused("--fov without --to-fov to a game of no FOV of its own",
            ["--game", "csgo", "--fov", "90", "--to", "valorant", "800", "2"],
            "Valorant has no FOV of its own that Tavrel knows; --to needs --to-fov"),
    case("--to-fov without --fov from a game of a FOV of its own",
         ["--game", "csgo", "--to", "valorant", "--to-fov", "103", "800", "2"],
         matched(800, 2, "csgo", "90", "valorant", "103")),
    case("both games' own FOVs", ["--game", "tf2", "--to", "hl2", "--match", "50", "800", "2"],
         matched(800, 2, "tf2", "75", "hl2", "75", 50)),
    refused("a game given as its yaw has no FOV of its own",
            ["--game", "0.022", "--to", "csgo", "--aspect", "4:3", "800", "2"],
            "a game given as its yaw has no FOV of its own; --to needs --fov"),
    refused("--to-fov without --to", ["--fov", "90h", "--to-fov", "103h", "--hfov"],
            "option '--to-fov' needs --to"),
    refused("--match without the FOVs", ["--game", "csgo", "--to", "valorant", "--match", "50",
                                         "800", "2"],
            "Valorant has no FOV of its own that Tavrel knows; --to needs --to-fov"),
    refused("--match with one FOV", ["--game", "csgo", "--fov", "90", "--match", "50", "--hfov"],
            "option '--match' needs --to or --zoom"),
    refused("--fov with --cm360", ["--game", "csgo", "--fov", "90", "--cm360", "800", "2"],
            "options '--fov' and '--cm360' do not go together"),
    refused("--fov with --in360", ["--game", "csgo", "--in360", "--fov", "90", "800", "2"],
            "options '--fov' and '--in360' do not go together"),
    refused("--fov with --for-cm360", ["--game", "csgo", "--fov", "90", "--for-cm360", "30",
                                       "800"], "options '--fov' and '--for-cm360' do not go together"),
    refused("--fov with --edpi", ["--fov", "90h", "--edpi", "800", "2"],
            "options '--fov' and '--edpi' do not go together"),
    refused("--hfov with --vfov", ["--fov", "90h", "--hfov", "--vfov"],
            "options '--hfov' and '--vfov' do not go together"),
    refused("numbers after --hfov", ["--fov", "90h", "--hfov", "800"],
            "unexpected argument '800'; --hfov takes no numbers"),
    refused("--hfov without --fov", ["--game", "csgo", "--hfov"], "option '--hfov' needs --fov"),
    refused("--hfov with --to", ["--game", "csgo", "--fov", "90", "--to", "quake", "--hfov"],
            "options '--hfov' and '--to' do not go together"),
    refused("--aspect alone", ["--aspect", "16:9", "800", "2"],
            "option '--aspect' needs --to, --hfov, --vfov or --zoom"),
    refused("--aspect between games without the FOVs",
            ["--game", "quake", "--to", "csgo", "--aspect", "4:3", "800", "2"],
            "Quake has no FOV of its own that Tavrel knows; --to needs --fov"),
    refused("--fov and nothing to do with it", ["--fov", "90h"],
            "option '--fov' needs --to, --hfov, --vfov or --zoom"),
    refused("--fov missing its FOV", ["--fov"], "option '--fov' needs a field of view"),
    refused("--aspect missing its aspect", ["--fov", "90h", "--hfov", "--aspect"],
            "option '--aspect' needs an aspect"),
    refused("--match missing its number", ["--match"], "option '--match' needs a number"),
    refused("--fov given twice", ["--fov", "90h", "--fov", "100h", "--hfov"],
            "option '--fov' given twice"),
    refused("--to-fov given twice", WORKED[:8] + ["--to-fov", "90"] + WORKED[8:],
            "option '--to-fov' given twice"),
    refused("--aspect given twice", ["--aspect", "4:3", "--fov", "90h", "--aspect", "16:9",
                                     "--hfov"], "option '--aspect' given twice"),
    refused("--match given twice", ["--match", "0", "--match", "0"] + WORKED,
            "option '--match' given twice"),
    refused("--hfov given twice", ["--fov", "90h", "--hfov", "--hfov"],
            "option '--hfov' given twice"),
    # The FOV form's count of numbers, one fewer than its fewest and one more than its most.
    refused("between FOVs with one number", between("quake", "90", "quake", "103", "800"),
            "too few numbers; --to takes DPI SENS [NEW_DPI]"),
    refused("between FOVs with four numbers",
            between("quake", "90", "quake", "103", "800", "2", "1600", "5"),
            "unexpected argument '5'; --to takes DPI SENS [NEW_DPI]"),
    refused("numbers after --vfov", ["--fov", "90h", "--vfov", "800"],
            "unexpected argument '800'; --vfov takes no numbers"),
    # No blank after a number of a FOV or an aspect: not before a measure, a ':' or the end.
    refused("a blank between a FOV's degrees and its measure", ["--fov", "90 h", "--hfov"],
            "'90 h' " + SPELLINGS),
    refused("a blank after a FOV", ["--fov", "90h ", "--hfov"], "'90h ' " + SPELLINGS),
    refused("a blank before a measure's ':'", ["--fov", "90h4 :3", "--hfov"],
            "'90h4 :3' " + SPELLINGS),
    refused("a blank before an aspect's ':'", ["--fov", "90h", "--aspect", "16 :9", "--hfov"],
            "'16 :9' " + ASPECT),
    refused("a blank after an aspect", ["--fov", "90h", "--aspect", "16:9 ", "--hfov"],
            "'16:9 ' " + ASPECT),
]

# Each game's plain FOV on the screens players have, across and top to bottom, as its source says
# the game fits its view to the screen: widened from its measure's aspect (the Source games from
# 4:3), its 16:9 picture cropped (Overwatch 2, Call of Duty: the width kept on a wider screen,
# the height on a narrower one), or as measured (Quake across, Minecraft and Rainbow Six Siege top
# to bottom).
SCREENS = ("4:3", "16:9", "21:9", "32:9")
PLAIN_FOVS = {"cs2": "90", "tf2": "90", "hl2": "75", "overwatch2": "103", "cod": "80",
              "valorant": "103", "quake": "110", "minecraft": "70", "r6": "60"}
FOV_ON_SCREENS = [
    case("%s's FOV %s %s on %s" % (game, fov, way, screen),
         ["--game", game, "--fov", fov, "--aspect", screen, option], sum(fov, game, screen))
    for game, fov in PLAIN_FOVS.items() for screen in SCREENS
    for way, option, sum in (("across", "--hfov", horizontal), ("top to bottom", "--vfov", vertical))]

# A FOV given as a game's setting, at the ends of the setting's range and past them: answered,
# and past them with a line on standard error; spelled with its measure, degrees on the screen,
# which a zoom may show, it is no setting.
TF2_RANGE = "Team Fortress 2's FOV setting goes from 75 to 90 only"
HL2_RANGE = "Half-Life 2's FOV setting goes from 75 to 90 only"
FOV_RANGES = [
    case("Team Fortress 2 at its least FOV", ["--game", "tf2", "--fov", "75", "--hfov"],
         horizontal("75", "tf2")),
    case("Team Fortress 2 at its most FOV", ["--game", "tf2", "--fov", "90", "--hfov"],
         horizontal("90", "tf2")),
    noted("Team Fortress 2 below its least FOV", ["--game", "tf2", "--fov", "74.9", "--hfov"],
          horizontal("74.9", "tf2"), TF2_RANGE),
    noted("Team Fortress 2 past its most FOV", ["--game", "tf2", "--fov", "90.1", "--vfov"],
          vertical("90.1", "tf2"), TF2_RANGE),
    noted("a FOV past the range of the game it goes to", between("csgo", "90", "tf2", "120", "800",
                                                                 "2"),
          matched(800, 2, "csgo", "90", "tf2", "120"), TF2_RANGE),
    (  # Each FOV past its game's range has its line, --fov's first.
        "both FOVs past their games' ranges", between("hl2", "100", "tf2", "60", "800", "2"),
        answer(matched(800, 2, "hl2", "100", "tf2", "60")), said(HL2_RANGE) + said(TF2_RANGE), 0),
    noted("Rainbow Six Siege past its slider", ["--game", "r6", "--fov", "100", "--hfov"],
          horizontal("100", "r6"), "Tom Clancy's Rainbow Six Siege's FOV setting goes from 60 to "
          "90 only"),
    case("Rainbow Six Siege at the top of its slider", ["--game", "r6", "--fov", "90", "--hfov"],
         horizontal("90", "r6")),
    noted("a fixed FOV but its own", ["--game", "csgo", "--fov", "100", "--hfov"],
          horizontal("100", "csgo"), "Counter-Strike: Global Offensive's FOV is fixed at 90"),
    case("a fixed FOV at its own", ["--game", "csgo", "--fov", "90", "--hfov"],
         horizontal("90", "csgo")),
    case("a FOV spelled with its measure is no setting",
         ["--game", "tf2", "--fov", "120h4:3", "--hfov"], horizontal("120h4:3", "tf2")),
    case("a game given as its yaw has no range", ["--game", "0.022", "--fov", "120h4:3", "--hfov"],
         horizontal("120h4:3")),
]

FOV_CASES = FOV_ANSWERS + FOV_ON_SCREENS + FOV_RANGES + FOV_REFUSALS
