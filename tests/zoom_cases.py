"""The command line's zooms: the value of each game's zoom setting worked out here from the sum
the game applies and the zoom's FOV, as the sources give them, and the cases of --zoom and
--zooms, the answers from these sums and not from the program.

    M = atan(c * tan(Z/2)) / atan(c * tan(H/2))   the turn the zoom must have over the hip
                                                  fire's, Z and H horizontal on the screen, c
                                                  = P/100 (P v: P/100 of the height); at c = 0
                                                  tan(Z/2) / tan(H/2)
    Source         ratio = M * h / z              h and z the FOVs' own numbers (4:3)
    Overwatch 2    percent = 100 * M
    Rainbow Six    slider = M / (0.02 * tan(f*V/2) / tan(V/2))   V the vertical FOV, f the
                                                  zoom's fraction of it
    Call of Duty   coefficient = c in half-heights

ZOOM_CASES has the rows of cases.ARGUMENT_CASES (name, arguments, stdout, stderr, status), and
so runs wherever that table runs: natively, under an emulator, under Wine and in the page's form.
Run as a script, it checks its sums against the figures the sources publish (unittest's options
as its arguments).
"""

import math
import sys
import unittest
from fractions import Fraction

from sums import horizontal_tangent, matched, ratio
from texts import said

# Each game's zooms as the sources give them: the FOV as --fov spells it, or the fraction of the
# hip-fire vertical FOV.
ZOOMS = {
    "cs2": {"awp-1": "40h4:3", "awp-2": "10h4:3", "ssg08-1": "40h4:3", "ssg08-2": "15h4:3",
            "auto-1": "40h4:3", "auto-2": "15h4:3", "aug": "45h4:3"},
    "csgo": {"awp-1": "40h4:3", "awp-2": "10h4:3", "ssg08-1": "40h4:3", "ssg08-2": "15h4:3",
             "auto-1": "40h4:3", "auto-2": "15h4:3", "aug": "45h4:3"},
    "hl2": {"suit": "25h4:3", "crossbow": "20h4:3"},
    "tf2": {"sniper": "20h4:3"},
    "overwatch2": {"widowmaker": "30v", "ana": "30v"},
    "r6": {"1x": 0.9, "1.5x": 0.59, "2x": 0.49, "2.5x": 0.42, "3x": 0.35, "4x": 0.3, "5x": 0.22,
           "12x": 0.092},
    "cod": {"ads": None},
}
# The hip-fire FOV each game has of its own, and each game's measure.
HIP = {"cs2": "90h4:3", "csgo": "90h4:3", "hl2": "75h4:3", "tf2": "75h4:3"}
MEASURE = {"cs2": "h4:3", "csgo": "h4:3", "hl2": "h4:3", "tf2": "h4:3", "overwatch2": "h16:9", "r6": "v"}
SCREENS = ("16:9", "4:3")
MATCHES = ("0", "75", "100", "100v")


def across(match, screen):
    """The match as c, a fraction of the half-width."""
    if match.endswith("v"):
        return float(match[:-1]) / 100 / ratio(screen)
    return float(match) / 100


def turn(hip, zoom, match, screen):
    """M: the zoom's turn over the hip fire's that matches the monitor distance."""
    t1 = horizontal_tangent(hip, screen=screen)
    t2 = horizontal_tangent(zoom, screen=screen)
    c = across(match, screen)
    return t2 / t1 if c == 0 else math.atan(c * t2) / math.atan(c * t1)


def source_degrees(fov, screen):
    """A FOV's number as the Source games hold it: horizontal at 4:3, widened to the screen."""
    t = horizontal_tangent(fov, screen=screen) * ratio("4:3") / ratio(screen)
    return math.degrees(2 * math.atan(t))


def vertical_degrees(hip, screen):
    """The hip-fire FOV's vertical degrees on the screen."""
    t = horizontal_tangent(hip, screen=screen) / ratio(screen)
    return math.degrees(2 * math.atan(t))


def setting(game, zoom, hip, match, screen):
    """The value of the zoom's setting, as the program prints it."""
    if game == "cod":
        c = float(match[:-1]) / 100 if match.endswith("v") else float(match) / 100 * ratio(screen)
        return "%g" % c
    fov = ZOOMS[game][zoom]
    if game == "r6":
        zoomed = "%rv" % (fov * vertical_degrees(hip, screen))
        focal = turn(hip, zoomed, "0", screen)
        return "%g" % (turn(hip, zoomed, match, screen) / (0.02 * focal))
    m = turn(hip, fov, match, screen)
    if game == "overwatch2":
        return "%g%%" % (100 * m)
    return "%g" % (m * source_degrees(hip, screen) / source_degrees(fov, screen))


def zoom_args(game, zoom, fov=None, match=None, screen=None):
    """The arguments of --zoom, the options given in the order named."""
    args = ["--game", game, "--zoom", zoom]
    for option, value in (("--fov", fov), ("--aspect", screen), ("--match", match)):
        if value is not None:
            args += [option, value]
    return args


def zoom_case(game, zoom, fov=None, match="0", screen="16:9"):
    """A row of --zoom whose answer is worked out here; the hip-fire FOV the game's own where
    none is given, 0 % and 16:9 left to the program's defaults."""
    hip = fov if fov else HIP.get(game, "")
    if hip and not any(letter in hip for letter in "hv"):
        hip += MEASURE[game]
    args = zoom_args(game, zoom, fov, None if match == "0" else match,
                     None if screen == "16:9" else screen)
    name = "%s %s at %s%% on %s" % (game, zoom, match, screen)
    if fov:
        name += " from FOV " + fov
    return (name, args, setting(game, zoom, hip, match, screen) + "\n", "", 0)


def refused(name, args, text, out=""):
    """A row refused with one line and status 2."""
    return (name, args, out, said(text), 2)


# Every zoom kind at each match on two screens, and every zoom once.
ZOOM_ANSWERS = [zoom_case(game, zoom, fov, match, screen)
                for game, zoom, fov in (("cs2", "awp-1", None), ("cs2", "awp-2", None),
                                        ("cs2", "aug", None), ("csgo", "awp-1", None), ("tf2", "sniper", "90"),
                                        ("hl2", "suit", None), ("overwatch2", "widowmaker", "103"),
                                        ("overwatch2", "ana", "80"), ("r6", "2.5x", "60"),
                                        ("r6", "12x", "90"), ("cod", "ads", None))
                for match in MATCHES for screen in SCREENS]
ZOOM_ANSWERS += [zoom_case(game, zoom, "90" if game == "r6" else "100"
                           if game == "overwatch2" else None, "50")
                 for game in ZOOMS for zoom in ZOOMS[game]]
ZOOM_ANSWERS += [
    zoom_case("tf2", "sniper", "106.26h", "75", "21:9"),
    zoom_case("csgo", "aug", "90h4:3", "33v", "32:9"),
    ("a zoom's name in any case, its punctuation left out",
     ["--game", "CS:GO", "--zoom", "AWP 1"], setting("csgo", "awp-1", "90h4:3", "0", "16:9")
     + "\n", "", 0),
    ("the match before the zoom", ["--match", "100", "--game", "tf2", "--fov", "90", "--zoom",
                                   "sniper"], setting("tf2", "sniper", "90h4:3", "100", "16:9")
     + "\n", "", 0),
    ("Call of Duty's coefficient takes no FOV, but is given one",
     ["--game", "cod", "--zoom", "ads", "--fov", "80", "--match", "100"], "1.77778\n", "", 0),
    ("a ratio past Counter-Strike 2's 3", zoom_args("cs2", "awp-2", "90", "300", "32:9"),
     setting("cs2", "awp-2", "90h4:3", "300", "32:9") + "\n",
     said("Counter-Strike 2's slider goes from 0.01 to 3 only"), 0),
    ("a value past the game's slider", zoom_args("overwatch2", "widowmaker", "40", "100"),
     setting("overwatch2", "widowmaker", "40h16:9", "100", "16:9") + "\n",
     said("Overwatch 2's slider goes from 0% to 100% only"), 0),
    ("a vertical match in the conversion between FOVs, 56.25 % across on 16:9",
     ["--game", "csgo", "--fov", "90", "--to", "valorant", "--to-fov", "103", "--match", "100v",
      "800", "2"], "%g\n" % matched(800, 2, "csgo", "90", "valorant", "103", 56.25), "", 0),
    ("and 75 % across on 4:3",
     ["--game", "csgo", "--fov", "90", "--to", "quake", "--to-fov", "110", "--match", "100v",
      "--aspect", "4:3", "800", "1"],
     "%g\n" % matched(800, 1, "csgo", "90", "quake", "110", 75, screen="4:3"), "", 0),
    ("--zooms of the Source games",
     ["--game", "tf2", "--zooms"], "sniper  20h4:3  zoom_sensitivity_ratio  Sniper Rifle scope\n",
     "", 0),
    ("--zooms, the game's FOV followed", ["--zooms", "--game", "r6"],
     "".join("%-4s  %-11s  %-25s  %s\n" % row for row in (
         ("1x", "0.9 x FOV", "ADSMouseSensitivity1x", "red dot, holo, reflex, iron sights"),
         ("1.5x", "0.59 x FOV", "ADSMouseSensitivity1xHalf", "1.5x"),
         ("2x", "0.49 x FOV", "ADSMouseSensitivity2x", "2x"),
         ("2.5x", "0.42 x FOV", "ADSMouseSensitivity2xHalf", "2.5x (ACOG)"),
         ("3x", "0.35 x FOV", "ADSMouseSensitivity3x", "3x"),
         ("4x", "0.3 x FOV", "ADSMouseSensitivity4x", "4x"),
         ("5x", "0.22 x FOV", "ADSMouseSensitivity5x", "5x"),
         ("12x", "0.092 x FOV", "ADSMouseSensitivity12x", "12x"))), "", 0),
    ("--zooms of a game that needs no zoom's FOV", ["--game", "call of duty", "--zooms"],
     "ads  -  Monitor Distance Coefficient  every sight, ADS multiplier 1\n", "", 0),
]

# The zooms' sums at the ends of a double: screens of the largest double, the smallest normal and
# the smallest subnormal to 1 and 1 to them, and hip-fire FOVs of the two smallest. At 0 % the
# tangents' ratio is the same on every screen; a tiny hip-fire FOV's tangent and arctangent are
# its half angle in radians, so that at c = 0.01 its FOV's number cancels from the Source sum.
EXTREMES = (sys.float_info.max, sys.float_info.min, 5e-324)
SCREENS_AT_EXTREMES = ["%r:1" % x for x in EXTREMES] + ["1:%r" % x for x in EXTREMES]
T20 = math.tan(math.radians(20))
AWP_AT_0 = "%g\n" % (T20 * 90 / 40)
TINY_HIP = "%g\n" % (math.atan(0.01 * T20 * (16 / 9) / (4 / 3)) * 360 * 0.75
                     / (0.01 * math.pi * 40))
ZOOM_ANSWERS += [
    ("the Source sum at 0 %% on a %s screen" % screen, zoom_args("csgo", "awp-1", screen=screen),
     AWP_AT_0, "", 0) for screen in SCREENS_AT_EXTREMES]
# Overwatch 2 crops its 16:9 picture: on a wider screen the hip fire keeps its width, so the
# zoom's 30v over it grows with the aspect, past the slider's end and past a double.
for screen in SCREENS_AT_EXTREMES:
    width, height = (Fraction(float(side)) for side in screen.split(":"))
    widow = (100 * Fraction(math.tan(math.radians(15))) / Fraction(math.tan(math.radians(51.5)))
             * max(width / height, Fraction(16, 9)))
    shown = "inf" if widow > 2 * Fraction(sys.float_info.max) else "%g" % float(widow)
    ZOOM_ANSWERS.append(("the percent sum at 0 %% on a %s screen" % screen,
                         zoom_args("overwatch2", "widowmaker", "103", screen=screen),
                         shown + "%\n",
                         said("Overwatch 2's slider goes from 0% to 100% only") if widow > 100
                         else "", 0))
ZOOM_ANSWERS += [
    ("the tangents' sum at 0 %% on a %s screen" % screen,
     zoom_args("r6", "1x", "60", screen=screen), "50\n", "", 0) for screen in SCREENS_AT_EXTREMES]
ZOOM_ANSWERS += [
    ("the coefficient at 100 %% on a %r:1 screen" % x, zoom_args("cod", "ads", match="100",
                                                                 screen="%r:1" % x),
     "%g\n" % x, "", 0) for x in EXTREMES]
ZOOM_ANSWERS += [
    ("the coefficient at 100 %% on a 1:%r screen" % x, zoom_args("cod", "ads", match="100",
                                                                 screen="1:%r" % x),
     "%g\n" % (1 / x if x >= sys.float_info.min else math.inf), "", 0) for x in EXTREMES]
ZOOM_ANSWERS += [
    ("the Source sum at 1 %% from a hip-fire FOV of %rh" % x,
     zoom_args("csgo", "awp-1", "%rh" % x, "1"), TINY_HIP, "", 0) for x in EXTREMES[1:]]
# A hip-fire FOV as small as a double holds, or on a screen whose aspect is past one: no step of
# the sum leaves the range of a double, and a game whose setting has no end writes no range line.
ZOOM_ANSWERS += [
    ("the Source sum from a hip-fire FOV of 1e-320", ["--game", "hl2", "--zoom", "suit", "--fov",
                                                      "1e-320"],
     "%g\n" % (math.tan(math.radians(12.5)) * 360 / (25 * math.pi)),
     said("Half-Life 2's FOV setting goes from 75 to 90 only"), 0),
    ("the Source sum on a screen whose aspect is past a double",
     ["--game", "tf2", "--zoom", "sniper", "--fov", "148.761h", "--aspect", "1e300:1e-300"],
     "%g\n" % (math.tan(math.radians(10)) * 18 / math.pi), "", 0),
    ("the Source sum from a FOV of its own aspect on a screen past a double",
     ["--game", "csgo", "--zoom", "awp-1", "--fov", "106.26h16:9", "--aspect", "1e300:1e-300"],
     "%g\n" % (T20 / math.tan(math.radians(53.13)) * (16 / 9) / (4 / 3)
               * math.degrees(2 * math.atan(math.tan(math.radians(53.13)) * (4 / 3) / (16 / 9)))
               / 40), "", 0),
    zoom_case("tf2", "sniper", "90h16:9"),
]

CSGO_ZOOMS = "awp-1, awp-2, ssg08-1, ssg08-2, auto-1, auto-2, aug"
ZOOM_REFUSALS = [
    refused("a point counts in a zoom's name", zoom_args("r6", "15x", "60"),
            "unknown zoom '15x'; Tom Clancy's Rainbow Six Siege has 1x, 1.5x, 2x, 2.5x, 3x, 4x, 5x, "
            "12x"),
    refused("a game with no zooms", ["--game", "quake", "--zoom", "x"],
            "'quake' has no zooms Tavrel knows"),
    refused("a game given as its yaw has none", ["--game", "0.022", "--zoom", "awp-1"],
            "'0.022' has no zooms Tavrel knows"),
    refused("--zooms of a game with none", ["--game", "valorant", "--zooms"],
            "'valorant' has no zooms Tavrel knows"),
    refused("an unknown zoom, with the game's", ["--game", "csgo", "--zoom", "awp"],
            "unknown zoom 'awp'; Counter-Strike: Global Offensive has " + CSGO_ZOOMS),
    refused("a zoom of another game", ["--game", "hl2", "--zoom", "sniper"],
            "unknown zoom 'sniper'; Half-Life 2 has suit, crossbow"),
    refused("a game whose hip-fire FOV is not known needs --fov",
            ["--game", "overwatch2", "--zoom", "widowmaker"],
            "Overwatch 2 has no hip-fire FOV of its own; --zoom needs --fov"),
    refused("--zoom with --to", ["--game", "tf2", "--zoom", "sniper", "--to", "quake", "800",
                                 "2"], "options '--zoom' and '--to' do not go together"),
    refused("--zoom with --cm360", ["--game", "tf2", "--cm360", "--zoom", "sniper", "800", "2"],
            "options '--cm360' and '--zoom' do not go together"),
    refused("--zoom with --edpi", ["--edpi", "--game", "tf2", "--zoom", "sniper", "800", "2"],
            "options '--edpi' and '--zoom' do not go together"),
    refused("--zoom with numbers", ["--game", "tf2", "--zoom", "sniper", "800", "2"],
            "unexpected argument '800'; --zoom takes no numbers"),
    refused("--zoom with --zooms", ["--game", "tf2", "--zooms", "--zoom", "sniper"],
            "options '--zooms' and '--zoom' do not go together"),
    refused("--zoom with --to-fov", ["--game", "tf2", "--zoom", "sniper", "--to-fov", "90"],
            "option '--to-fov' needs --to"),
    refused("--zoom given twice", ["--game", "tf2", "--zoom", "sniper", "--zoom", "sniper"],
            "option '--zoom' given twice"),
    refused("--zoom without --game", ["--zoom", "sniper"], "option '--zoom' needs --game"),
    refused("--zoom missing its name", ["--game", "tf2", "--zoom"], "option '--zoom' needs a zoom"),
    refused("--zooms without --game", ["--zooms"], "option '--zooms' needs --game"),
    refused("--zooms with numbers", ["--game", "tf2", "--zooms", "1"],
            "unexpected argument '1'; --zooms takes no numbers"),
    refused("--zooms given twice", ["--game", "tf2", "--zooms", "--zooms"],
            "option '--zooms' given twice"),
    refused("a vertical match below 0", zoom_args("tf2", "sniper", match="-1v"),
            "'-1v': a match must be 0 or more"),
    refused("a match with another letter", zoom_args("tf2", "sniper", match="75h"),
            "'75h' is not a number"),
    refused("a v and no number", zoom_args("tf2", "sniper", match="v"), "'v' is not a number"),
    refused("a zoom's hip-fire FOV out of range", zoom_args("tf2", "sniper", fov="180"),
            "'180': a field of view must be above 0 and below 180"),
]

# A match past the edge of the screen: the coefficient's 1.33, the vertical 133 %.
ZOOM_ANSWERS += [zoom_case("cod", "ads", match="133v"), zoom_case("tf2", "sniper", match="133v"),
                 zoom_case("overwatch2", "ana", fov="103", match="120")]

ZOOM_CASES = ZOOM_ANSWERS + ZOOM_REFUSALS


class PublishedFigures(unittest.TestCase):
    def test_the_sums_give_the_figures_the_sources_publish(self):
        # CS:GO's 0.818933027098955175 for the first zoom at 0 %, on 16:9 as on any screen.
        for screen in SCREENS:
            self.assertEqual(setting("csgo", "awp-1", "90h4:3", "0", screen), "0.818933")
        # Team Fortress 2 from 90 to 20: 0.793471; at its own 75: 0.861727.
        self.assertEqual(setting("tf2", "sniper", "90h4:3", "0", "16:9"), "0.793471")
        self.assertEqual(setting("tf2", "sniper", "75h4:3", "0", "16:9"), "0.861727")
        # Source at 75 % on 16:9 and at 100 % on 4:3: ratio 1, the 4:3 screen's edge.
        self.assertAlmostEqual(float(setting("csgo", "awp-1", "90h4:3", "75", "16:9")), 1, 5)
        self.assertAlmostEqual(float(setting("csgo", "awp-2", "90h4:3", "100", "4:3")), 1, 5)
        # Overwatch 2 at 103: 37.89 % at 0 %, 49.46 % at 100 % (the ratio of the FOVs).
        self.assertEqual("%.2f" % float(setting("overwatch2", "widowmaker", "103h16:9", "0",
                                                "16:9")[:-1]), "37.89")
        self.assertEqual("%.2f" % float(setting("overwatch2", "ana", "103h16:9", "100",
                                                "16:9")[:-1]), "49.46")
        # Rainbow Six Siege: Ubisoft's example tan(0.9 x 60 / 2) / tan(60 / 2) = 0.8825, and 50
        # at 0 % for every zoom.
        self.assertEqual("%.4f" % (math.tan(math.radians(27)) / math.tan(math.radians(30))),
                         "0.8825")
        self.assertEqual(setting("r6", "12x", "71v", "0", "4:3"), "50")
        # Call of Duty: the default 1.33 is 75 % across 16:9, 1.78 is 100 %.
        self.assertEqual("%.2f" % float(setting("cod", "ads", None, "75", "16:9")), "1.33")
        self.assertEqual("%.2f" % float(setting("cod", "ads", None, "100", "16:9")), "1.78")


if __name__ == "__main__":
    unittest.main()
