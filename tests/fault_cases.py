"""Which fault a refusal names where a command line has more than one: the arguments read from
the left, then the options against the form (of those, a field of view's before a game's, and
--fov, --to-fov, --aspect and --match in that order, wherever given), then the count of numbers,
then the values (--game's before the FOV's, the FOV's before the match's), then the numbers from
the left.

FAULT_CASES has the rows of cases.ARGUMENT_CASES (name, arguments, stdout, stderr, status).
"""

from fov_cases import RANGE, between
from texts import not_above_zero, said, unknown, unknown_game


def refused(name, args, text):
    """A row refused with one line and status 2."""
    return (name, args, "", said(text), 2)


FAULT_CASES = [
    # Of two faults, the one named is the first found: reading the arguments from the left, then
    # the options against the answer, then the count of numbers, then the values.
    ("of two faults in reading, the first from the left: two answers",
     ["--cm360", "--in360", "-x"], "", said("options '--cm360' and '--in360' do not go together"),
     2),
    ("of two faults in reading, the first from the left: --zoom is an answer",
     ["--zoom", "x", "--cm360", "-x"], "",
     said("options '--zoom' and '--cm360' do not go together"), 2),
    ("of two faults in reading, the first from the left: an unknown option",
     ["-x", "--cm360", "--in360"], "", unknown("-x"), 2),
    ("an option after the numbers before an option the answer does not take",
     ["--game", "cs2", "--edpi", "800", "1", "--x"], "",
     said("'--x' comes after the numbers; options come first"), 2),
    ("an option the answer does not take before the count of numbers",
     ["--game", "cs2", "--edpi", "800"], "",
     said("options '--game' and '--edpi' do not go together"), 2),
    ("the count of numbers before the values", ["--game", "csgo2", "--cm360", "800"], "",
     said("too few numbers; --cm360 takes DPI SENS"), 2),
    ("the value of --game before that of --to", ["--to", "cs3", "--game", "csgo2", "800", "1"], "",
     unknown_game("csgo2"), 2),
    ("the values before the numbers, and the numbers from the left",
     ["--game", "cs2", "--cm360", "0", "abc"], "", not_above_zero("0", "DPI"), 2),
    # The option a refusal names: a FOV's before a game's, then --fov, --to-fov, --aspect,
    # --match.
    refused("--to-fov with no form names --to-fov", ["--to-fov", "103h", "800", "2"],
            "option '--to-fov' needs --to"),
    refused("--aspect with --cm360", ["--game", "csgo", "--aspect", "16:9", "--cm360", "800", "2"],
            "options '--aspect' and '--cm360' do not go together"),
    refused("--aspect and --to-fov with --cm360 name --to-fov",
            ["--game", "csgo", "--aspect", "16:9", "--to-fov", "103", "--cm360", "800", "2"],
            "options '--to-fov' and '--cm360' do not go together"),
    # Of two faults of the options against the answer, a FOV's option is named before a game's,
    # and of those of a FOV, --fov, --to-fov, --aspect and --match in that order, wherever given.
    refused("a FOV's option named before a game's", ["--game", "cs2", "--fov", "90h"],
            "option '--fov' needs --to, --hfov, --vfov or --zoom"),
    refused("--to-fov named before --match", ["--hfov", "--to-fov", "90", "--match", "5"],
            "option '--to-fov' needs --to"),
    refused("--to-fov named before --match given first", ["--hfov", "--match", "5", "--to-fov",
                                                          "90"], "option '--to-fov' needs --to"),
    refused("--aspect named before --match", ["--aspect", "1:1", "--match", "5"],
            "option '--aspect' needs --to or --zoom"),
    refused("--aspect named before --match given first", ["--match", "5", "--aspect", "1:1"],
            "option '--aspect' needs --to or --zoom"),
    # Of two values refused, --game's before the FOV's, and the FOV's before the match's.
    refused("a game's value named before a FOV's", ["--fov", "0", "--game", "xx", "--hfov"],
            "unknown game 'xx'; give its yaw, as --game 0.0066 (tavrel --games lists the games)"),
    refused("a FOV's value named before a match's",
            ["--match", "200"] + between("quake", "0", "quake", "90", "800", "1"), "'0': " + RANGE),
]
