"""The sums of fields of view worked out here, as the documents state them, for the cases to take
their answers from rather than from the program:

    tan(H/2) = a * tan(V/2)                   H horizontal, V vertical, a the screen's aspect
    tan(H/2) = tan(F/2) * a / (W/H)           F measured at W:H and widened to the screen
    new = sens * DPI * yaw / (NEW_DPI * new yaw) * atan(c * tan(H2/2)) / atan(c * tan(H1/2))
                                              the match at c = P/100; at c = 0 the limit,
                                              tan(H2/2) / tan(H1/2)

fov_cases, game_cases and zoom_cases import them. Run as a script, it checks them against the
documents' worked example (unittest's options as its arguments).
"""

import math
import unittest

# The measure of each game's FOV setting, as --games lists it (None where it has none).
MEASURES = {"apex": None, "cod": "h16:9", "cs2": "h4:3", "csgo": "h4:3", "hl2": "h4:3",
            "minecraft": "v", "overwatch2": "h16:9", "quake": "h", "quake3": "h",
            "quakelive": None, "r6": "v", "tf2": "h4:3", "valorant": "h16:9"}
# The games that crop their measure's picture to the screen, keeping its width on a wider screen
# and its height on a narrower one: their sources' "16MF9".
CROPPED = {"cod", "overwatch2"}
YAWS = {"csgo": 0.022, "hl2": 0.022, "quake": 0.022, "quake3": 0.022, "tf2": 0.022,
        "valorant": 0.07}
SCREEN = "16:9"


def ratio(aspect):
    """W:H as the number W/H."""
    width, height = aspect.split(":")
    return float(width) / float(height)


def spelled(fov, game=None):
    """(degrees, measure) of a FOV as written, a plain one taking the game's measure."""
    for letter in "hv":
        if letter in fov:
            degrees, rest = fov.split(letter, 1)
            return float(degrees), letter + rest
    return float(fov), MEASURES[game]


def horizontal_tangent(fov, game=None, screen=SCREEN):
    """tan(H/2) of the FOV's horizontal H on the screen; a plain FOV of a game that crops keeps
    its picture's width on a wider screen."""
    degrees, measure = spelled(fov, game)
    t = math.tan(math.radians(degrees) / 2)
    if measure == "h":
        return t
    if measure == "v":
        return t * ratio(screen)
    widened = ratio(screen)
    if game in CROPPED and fov == spelled_plain(fov):
        widened = min(widened, ratio(measure[1:]))
    return t * widened / ratio(measure[1:])


def spelled_plain(fov):
    """The FOV if it is a plain number, else None."""
    return fov if not any(letter in fov for letter in "hv") else None


def horizontal(fov, game=None, screen=SCREEN):
    """The horizontal degrees on the screen."""
    return math.degrees(2 * math.atan(horizontal_tangent(fov, game, screen)))


def vertical(fov, game=None, screen=SCREEN):
    """The vertical degrees on the screen."""
    return math.degrees(2 * math.atan(horizontal_tangent(fov, game, screen) / ratio(screen)))


def matched(dpi, sens, game, fov, to, to_fov, match=0.0, new_dpi=None, screen=SCREEN):
    """The sensitivity in the game to at to_fov that matches the monitor distance."""
    yaw = YAWS.get(game) or float(game)
    new_yaw = YAWS.get(to) or float(to)
    t1 = horizontal_tangent(fov, game, screen)
    t2 = horizontal_tangent(to_fov, to, screen)
    c = match / 100
    scale = t2 / t1 if c == 0 else math.atan(c * t2) / math.atan(c * t1)
    return sens * dpi * yaw / ((new_dpi or dpi) * new_yaw) * scale


class WorkedExample(unittest.TestCase):
    def test_the_sums_of_the_fields_of_view_give_the_worked_example(self):
        # The documents' example: FOV 90 (4:3) of a Source game to 103 (16:9) at yaw 0.07.
        worked = ["0.592667", "0.601234", "0.605049", "0.609286"]
        for match, expected in zip([0, 56.25, 75, 100], worked):
            with self.subTest(match=match):
                self.assertEqual("%g" % matched(800, 2, "csgo", "90", "valorant", "103", match),
                                 expected)
        self.assertEqual("%g" % horizontal("90", "csgo"), "106.26")


if __name__ == "__main__":
    unittest.main()
