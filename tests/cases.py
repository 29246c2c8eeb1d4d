"""The tables of cases every build must pass, with the exact texts expected back, and how a
test runs them.

    CASES                     piped dialogues: (name, input, stdout after the header, status[,
                              what standard error gets before the end of input's line])
    ARGUMENT_CASES            command lines: (name, arguments, stdout, stderr, status), with
                              fov_cases.FOV_CASES, fault_cases.FAULT_CASES,
                              game_cases.GAME_CASES and zoom_cases.ZOOM_CASES
    check_cases(test, run)    the piped dialogues, a subtest each
    check_argument_cases(test, command)   the command lines, then --help, -h and --version
    forms(command)            the forms of the command line, as the program's synopsis gives them

A table of argument cases runs natively as run(command + args, data) and under Wine as
run(["wine", exe] + args, data), the texts compared through windows_spelling there.
"""

import decimal
import os
import re
from fractions import Fraction

from fault_cases import FAULT_CASES
from fov_cases import FOV_CASES
from game_cases import GAME_CASES
from runs import run
from texts import (ASKED, COMMA, DPI, ENDED, GAMES, HEADER, NEW, SENS, fold_nan,
                   not_above_zero, refused, result, said, unknown, unknown_game)
from zoom_cases import ZOOM_CASES

# --- Answers worked out exactly ---


def exactly(value):
    """An exact answer, a Fraction, as %g writes it: rounded to six significant digits from the
    exact value, then written by Python's %g, which is C's; inf beyond the largest double, 0
    below the smallest."""
    digits = decimal.Context(prec=60).divide(value.numerator, value.denominator)
    return "%g" % float(decimal.Context(prec=6).plus(digits))


def F(text):
    """A number as typed, exactly."""
    return Fraction(text)


def D(text):
    """A number as the program reads it, the nearest double, exactly."""
    return Fraction(float(text))


def rounded(value):
    """An exact answer, a Fraction, rounded once to a double as IEEE rounds it (Python's division
    of whole numbers does), then written by %g: inf from halfway past the largest double on, a
    tie going to the even neighbour, which there is inf."""
    try:
        return "%g" % (value.numerator / value.denominator)
    except OverflowError:
        return "inf" if value > 0 else "-inf"


# --- The cases every build must pass through pipes ---

# (what the case shows, input, expected standard output after the header, exit status[, what
# standard error gets before the line of the end of input])
CASES = [
    ("the basic conversion", b"800\n1.5\n400\n", result("3"), 0),
    ("six significant digits", b"800\n1\n3\n", result("266.667"), 0),
    ("a fraction below one", b"400\n0.5\n800\n", result("0.25"), 0),
    ("exponent notation from 1e6 up", b"500\n100\n0.005\n", result("1e+07"), 0),
    ("six digits before the point stay fixed", b"1\n123456\n1\n", result("123456"), 0),
    ("seven digits turn to exponent notation", b"1\n1234567\n1\n", result("1.23457e+06"), 0),
    ("fixed notation down to 1e-4", b"100\n0.0001\n100\n", result("0.0001"), 0),
    ("exponent notation below 1e-4", b"100\n0.00001\n100\n", result("1e-05"), 0),
    ("zero sensitivity", b"800\n0\n400\n", result("0"), 0),
    ("negative values keep their sign", b"-800\n1.5\n400\n", result("-3"), 0),
    ("a new DPI of zero gives infinity", b"800\n1.5\n0\n", result("inf"), 0),
    ("negative infinity", b"-800\n1.5\n0\n", result("-inf"), 0),
    # The sign of this NaN is the processor's: compared folded, see fold_nan.
    ("zero over zero is not a number", b"800\n0\n0\n", result("nan"), 0),
    ("a line with no number asks again", b"abc\n800\n1.5\n400\n", DPI + result("3"), 0),
    ("inf and nan are not numbers", b"inf\nnan\n800\n1.5\n400\n", DPI + DPI + result("3"), 0),
    ("incomplete numbers ask again", b"-\n.\n1e\n1e+\n800\n1.5\n400\n", DPI * 4 + result("3"), 0),
    ("an overflow asks again", b"800\n1e999\n1.5\n400\n", DPI + SENS + SENS + NEW
     + "New Sensitivity is 3\n", 0),
    ("a whole number too long for a double asks again", b"1" + b"0" * 1300 + b"\n800\n1.5\n400\n",
     DPI + result("3"), 0),
    ("empty lines pass without a new prompt", b"\n\n \t\n800\n1.5\n400\n", result("3"), 0),
    ("text after the number is dropped", b"800dpi\n1, 5\n400 or so\n", result("2"), 0),
    ("a comma and a digit ask again: a DPI with grouping", b"1,600\n800\n1.5\n400\n",
     DPI + result("3"), 0, COMMA),
    ("a comma and a digit ask again: a decimal comma", b"800\n1,5\n1.5\n400\n",
     DPI + SENS + SENS + NEW + "New Sensitivity is 3\n", 0, COMMA),
    ("a comma and a digit ask again: below one", b"800\n0,35\n1.5\n400\n",
     DPI + SENS + SENS + NEW + "New Sensitivity is 3\n", 0, COMMA),
    ("a comma and a digit ask again: the new DPI", b"800\n1.5\n1,600\n400\n",
     ASKED + NEW + "New Sensitivity is 3\n", 0, COMMA),
    ("each comma line is answered", b"1,600\n800\n1,5\n0,35\n1.5\n400\n",
     DPI + DPI + SENS + SENS + SENS + NEW + "New Sensitivity is 3\n", 0, COMMA * 3),
    ("a comma then a space or a letter ends the number", b"800\n1, 5\n400,x\n", result("2"), 0),
    ("input ends after a comma line", b"800\n1,5", DPI + SENS + "\n", 1, COMMA),
    ("one line holds one value", b"800 1.5 400\n2\n400\n", result("4"), 0),
    ("leading spaces and an exponent", b"   -3.5e1xyz\n2\n-7\n", result("10"), 0),
    ("signs, dots and a second point", b"+.5\n4.\n1.2.3\n", result("1.66667"), 0),
    ("carriage returns before line feeds", b"800\r\n1.5\r\n400\r\n", result("3"), 0),
    ("the last number needs no line feed", b"800\n1.5\n400", result("3"), 0),
    ("no input at all", b"", DPI + "\n", 1),
    ("input ends before the last value", b"800\n1.5\n", ASKED + "\n", 1),
    ("input ends after a value on an open line", b"800\n1.5", DPI + SENS + NEW + "\n", 1),
    ("input ends on a line with no number", b"800\nabc", DPI + SENS + "\n", 1),
    ("input ends after a rejected line", b"800\nabc\n", DPI + SENS + SENS + "\n", 1),
    # sensitivity x DPI / new DPI, right where the product alone is beyond a double or below
    # its normal range; inf and 0 where the answer itself is.
    ("a product beyond a double, the answer within it", b"1e308\n2\n1e308\n",
     result(exactly(F("2") * F("1e308") / F("1e308"))), 0),
    ("a product below the normal range, the answer within it", b"1e-200\n1e-200\n1e-300\n",
     result(exactly(F("1e-200") * F("1e-200") / F("1e-300"))), 0),
    ("an answer beyond a double is inf", b"1e308\n1e308\n1e-308\n", result("inf"), 0),
    ("an answer below the smallest double is 0", b"1e-300\n1e-300\n1e300\n", result("0"), 0),
]


def check_cases(test, run_case, spelling=fold_nan):
    """Checks every case with run_case(data) -> (stdout, stderr, status), a subtest each;
    spelling folds the platform's own ways of writing the same text, on both sides."""
    for name, data, dialogue, status, *before_end in CASES:
        with test.subTest(name):
            out, err, code = run_case(data)
            test.assertEqual(spelling(out), spelling(HEADER + dialogue))
            test.assertEqual(spelling(err),
                             spelling("".join(before_end) + (ENDED if status else "")))
            test.assertEqual(code, status)


# --- The command line's forms ---

ANSWERS = b"800\n1.5\n400\n"

# (what the case shows, arguments, expected standard output, standard error, exit status), each
# run with ANSWERS piped in: the three-number form reads none of it, the dialogue all.
ARGUMENT_CASES = [
    ("three numbers give the result alone", ["800", "1.5", "400"], "3\n", "", 0),
    ("six significant digits", ["800", "1", "3"], "266.667\n", "", 0),
    ("a leading minus is a number, as are a point and an exponent", ["-800", ".5", "2e3"],
     "-0.2\n", "", 0),
    ("exponent notation", ["500", "100", "0.005"], "1e+07\n", "", 0),
    ("a number far below the smallest double is 0", ["0." + "0" * 400 + "1", "1", "1"], "0\n",
     "", 0),
    ("a new DPI of zero gives infinity", ["800", "1.5", "0"], "inf\n", "", 0),
    ("zero over zero is not a number", ["0", "0", "0"], "nan\n", "", 0),
    ("a comma is not the decimal separator", ["1,5", "800", "400"], "",
     refused("1,5", "is not a number; the decimal separator is '.'"), 2),
    ("text after the number", ["800dpi", "1.5", "400"], "", refused("800dpi"), 2),
    ("a word", ["800", "abc", "400"], "", refused("abc"), 2),
    ("inf is not a number", ["800", "1.5", "inf"], "", refused("inf"), 2),
    ("an empty argument", ["800", "", "400"], "", refused(""), 2),
    ("an exponent without digits", ["1e", "1.5", "400"], "", refused("1e"), 2),
    ("a sign alone", ["800", "-", "400"], "", refused("-"), 2),
    ("too large for a double", ["800", "1e999", "400"], "", refused("1e999", "is too large"), 2),
    ("a whole number too long for a double", ["1" + "0" * 400, "1", "1"], "",
     refused("1" + "0" * 400, "is too large"), 2),
    ("an argument longer than the reader's buffer is read whole",
     ["800", "1." + "0" * 70000, "400"], "2\n", "", 0),
    ("only the first bad argument is named", ["abc", "1,5", ""], "", refused("abc"), 2),
    ("one file path, as when a file is dropped on the exe", ["C:\\Users\\me\\notes.txt"],
     HEADER + result("3"), "", 0),
    ("two numbers", ["800", "1.5"], HEADER + result("3"), "", 0),
    ("four numbers", ["800", "1.5", "400", "2"], HEADER + result("3"), "", 0),
    ("a leading minus and point are a number too", ["-.5", "2", "1"], "-1\n", "", 0),
    ("three dropped files are refused by the one-line form",
     ["C:\\a.txt", "C:\\b.txt", "C:\\c.txt"], "", refused("C:\\a.txt"), 2),
    # A quoted argument shows each control character as C escapes it: a message stays one line,
    # and no escape sequence in an argument reaches the terminal. Printable text stays as typed.
    ("a line feed in an argument stays in its one line", ["800", "1\n2", "2"], "",
     refused("1\\n2"), 2),
    ("an escape sequence in an argument is shown, not run", ["800", "\x1b]0;owned\x07", "2"],
     "", refused("\\e]0;owned\\a"), 2),
    ("every other control character escaped", ["\t\r\x01\x7f\x1f", "1", "1"], "",
     refused("\\t\\r\\x01\\x7f\\x1f"), 2),
    ("an option with a control character", ["--x\x1b[2J"], "", unknown("--x\\e[2J"), 2),
    ("a game with a control character", ["--game", "cs\n2", "--cm360", "800", "1"], "",
     unknown_game("cs\\n2", nearest=["cs2"]), 2),
    # Options: each unknown one is refused, and so is a known one used otherwise than documented.
    ("an unknown option", ["--versio"], "", unknown("--versio"), 2),
    ("an unknown short option", ["-V"], "", unknown("-V"), 2),
    ("an option of no meaning", ["-x"], "", unknown("-x"), 2),
    ("a minus alone is no number", ["-"], "", unknown("-"), 2),
    ("an unknown option after a known one", ["--edpi", "--dpi", "800", "1"], "",
     unknown("--dpi"), 2),
    ("--help with more after it", ["--help", "now"], "",
     said("unexpected argument 'now'; --help takes no arguments"), 2),
    ("--help me", ["--help", "me"], "",
     said("unexpected argument 'me'; --help takes no arguments"), 2),
    ("--version with more after it", ["--version", "2"], "",
     said("unexpected argument '2'; --version takes no arguments"), 2),
    ("--help with another option", ["--help", "--version"], "",
     said("options '--help' and '--version' do not go together"), 2),
    # Between games: sensitivity x DPI x yaw / (new DPI x new yaw).
    ("to another game at the same DPI", ["--game", "cs2", "--to", "valorant", "800", "2"],
     "0.628571\n", "", 0),
    ("to another game at a new DPI", ["--game", "cs2", "--to", "valorant", "800", "2", "1600"],
     "0.314286\n", "", 0),
    ("from Valorant", ["--game", "valorant", "--to", "cs2", "800", "0.35"], "1.11364\n", "", 0),
    ("options in any order, game names in any case",
     ["--to", "OverWatch2", "--game", "CS2", "800", "1.5"], "5\n", "", 0),
    ("yaws given as numbers", ["--game", "0.022", "--to", "0.0066", "400", "1"], "3.33333\n",
     "", 0),
    ("the same game keeps DPI times sensitivity", ["--game", "apex", "--to", "APEX", "800",
                                                    "1.5", "400"], "3\n", "", 0),
    # A full turn: 914.4 / (DPI x sensitivity x yaw) cm, 360 / (...) inches.
    ("cm per turn", ["--game", "cs2", "--cm360", "800", "2"], "25.9773\n", "", 0),
    ("cm per turn, the option first", ["--cm360", "--game", "VALORANT", "1600", "0.5"],
     "16.3286\n", "", 0),
    ("inches per turn", ["--game", "cs2", "--in360", "800", "2"], "10.2273\n", "", 0),
    ("inches per turn with a yaw", ["--game", "0.0066", "--in360", "800", "5"], "13.6364\n", "",
     0),
    # The sensitivity for a turn: 914.4 / (cm x DPI x yaw).
    ("the sensitivity for a cm per turn", ["--game", "valorant", "--for-cm360", "30", "800"],
     "0.544286\n", "", 0),
    ("the sensitivity for an inch per turn", ["--for-cm360", "--game", "quake", "25.4", "1000"],
     "1.63636\n", "", 0),
    ("eDPI", ["--edpi", "800", "1.5"], "1200\n", "", 0),
    ("eDPI below one", ["--edpi", "1600", "0.35"], "560\n", "", 0),
    ("the games", ["--games"], GAMES, "", 0),
    # Refused: one line naming what is wrong, nothing on standard output.
    ("an unknown game", ["--game", "csgoo", "--to", "cs2", "800", "1"], "",
     unknown_game("csgoo", nearest=["csgo"]), 2),
    ("an unknown game to convert to", ["--game", "cs2", "--to", "valorent", "800", "1"], "",
     unknown_game("valorent", "--to", ["valorant"]), 2),
    ("a yaw of 0", ["--game", "0", "--cm360", "800", "1"], "", not_above_zero("0", "yaw"), 2),
    ("a negative yaw", ["--game", "cs2", "--to", "-0.07", "800", "1"], "",
     not_above_zero("-0.07", "yaw"), 2),
    ("a DPI of 0", ["--game", "cs2", "--cm360", "0", "1"], "", not_above_zero("0", "DPI"), 2),
    ("a negative DPI", ["--edpi", "-800", "1"], "", not_above_zero("-800", "DPI"), 2),
    ("a new DPI of 0", ["--game", "cs2", "--to", "tf2", "800", "1", "0"], "",
     not_above_zero("0", "DPI"), 2),
    ("a sensitivity of 0", ["--edpi", "800", "0"], "", not_above_zero("0", "sensitivity"), 2),
    ("a negative sensitivity", ["--game", "cs2", "--to", "valorant", "800", "-1"], "",
     not_above_zero("-1", "sensitivity"), 2),
    ("a distance of 0", ["--game", "cs2", "--for-cm360", "0", "800"], "",
     not_above_zero("0", "distance"), 2),
    ("a number as the one-line form reads it", ["--edpi", "800", "1,5"], "",
     refused("1,5", "is not a number; the decimal separator is '.'"), 2),
    ("too few numbers", ["--game", "cs2", "--cm360", "800"], "",
     said("too few numbers; --cm360 takes DPI SENS"), 2),
    ("too many numbers", ["--edpi", "800", "1", "2"], "",
     said("unexpected argument '2'; --edpi takes DPI SENS"), 2),
    ("too many numbers between games", ["--game", "cs2", "--to", "tf2", "1", "2", "3", "4"], "",
     said("unexpected argument '4'; --to takes DPI SENS [NEW_DPI]"), 2),
    ("more after --games' word", ["--games", "cs2", "x"], "",
     said("unexpected argument 'x'; --games takes [WORD]"), 2),
    ("an option given twice", ["--game", "cs2", "--game", "tf2", "--cm360", "800", "1"], "",
     said("option '--game' given twice"), 2),
    ("a form given twice", ["--edpi", "--edpi", "800", "1"], "",
     said("option '--edpi' given twice"), 2),
    ("options that do not go together", ["--game", "cs2", "--to", "tf2", "--cm360", "800", "1"],
     "", said("options '--cm360' and '--to' do not go together"), 2),
    ("two answers at once", ["--game", "cs2", "--cm360", "--in360", "800", "1"], "",
     said("options '--cm360' and '--in360' do not go together"), 2),
    ("a game where none is taken", ["--game", "cs2", "--edpi", "800", "1"], "",
     said("options '--game' and '--edpi' do not go together"), 2),
    ("an option missing its game", ["--game"], "", said("option '--game' needs a game"), 2),
    ("an option followed by another in place of its game",
     ["--game", "--cm360", "800", "1"], "", said("option '--game' needs a game"), 2),
    ("--to missing its game", ["--game", "cs2", "--to"], "", said("option '--to' needs a game"),
     2),
    ("a turn without a game", ["--cm360", "800", "1"], "", said("option '--cm360' needs --game"),
     2),
    ("--to without --game", ["--to", "cs2", "800", "1"], "", said("option '--to' needs --game"),
     2),
    ("a game and nothing to do with it", ["--game", "cs2", "800", "1"], "",
     said("option '--game' needs --to, --hfov, --vfov, --zoom, --zooms, --cm360, --in360 or "
          "--for-cm360"), 2),
    ("an option after the numbers", ["--edpi", "800", "--games", "1"], "",
     said("'--games' comes after the numbers; options come first"), 2),
    # Every answer right where a step of its sum leaves the range of a double, or falls below
    # its normal range, while the answer is within it; inf or 0 where the answer itself is not.
    ("a product beyond a double, the answer within it", ["1e308", "2", "1e308"],
     exactly(F("2") * F("1e308") / F("1e308")) + "\n", "", 0),
    ("a product below the normal range, the answer within it", ["1e-200", "1e-200", "1e-300"],
     exactly(F("1e-200") * F("1e-200") / F("1e-300")) + "\n", "", 0),
    ("an answer beyond a double is inf", ["1e308", "1e308", "1e-308"], "inf\n", "", 0),
    ("an answer beyond a double keeps its sign", ["-1e308", "1e308", "1e-308"], "-inf\n", "", 0),
    ("an answer below the smallest double is 0", ["1e-300", "1e-300", "1e300"], "0\n", "", 0),
    ("0 over a negative DPI is -0", ["0", "1", "-3"], "-0\n", "", 0),
    ("a DPI of -0 gives -0", ["-0", "1", "400"], "-0\n", "", 0),
    ("between games, both products beyond a double",
     ["--game", "1", "--to", "2", "1e308", "3"],
     exactly(F("3") * F("1e308") * 1 / (F("1e308") * 2)) + "\n", "", 0),
    ("between games, huge yaws", ["--game", "1e300", "--to", "1e300", "1e10", "2"],
     exactly(F("2") * F("1e10") * F("1e300") / (F("1e10") * F("1e300"))) + "\n", "", 0),
    ("between games, huge yaws and digits to show",
     ["--game", "1e300", "--to", "7e299", "1e10", "3.7", "9e9"],
     exactly(F("3.7") * F("1e10") * F("1e300") / (F("9e9") * F("7e299"))) + "\n", "", 0),
    ("between games, both products below the normal range",
     ["--game", "1e-300", "--to", "1e-300", "1e-20", "3"],
     exactly(F("3") * F("1e-20") * F("1e-300") / (F("1e-20") * F("1e-300"))) + "\n", "", 0),
    ("between games, an answer beyond a double is inf",
     ["--game", "1e300", "--to", "1e-300", "1e300", "1"], "inf\n", "", 0),
    ("between games, an answer below the smallest double is 0",
     ["--game", "1e-300", "--to", "1e300", "1e-300", "1"], "0\n", "", 0),
    ("cm per turn, the counts beyond a double", ["--game", "1e-300", "--cm360", "1e300", "1e10"],
     exactly(F("914.4") / (F("1e300") * F("1e10") * F("1e-300"))) + "\n", "", 0),
    ("cm per turn, the counts below the normal range",
     ["--game", "1e300", "--cm360", "1e-300", "1e-25"],
     exactly(F("914.4") / (F("1e-300") * F("1e-25") * F("1e300"))) + "\n", "", 0),
    ("cm per turn beyond a double is inf", ["--game", "1e-300", "--cm360", "1e-300", "1e-300"],
     "inf\n", "", 0),
    ("cm per turn below the smallest double is 0", ["--game", "1e300", "--cm360", "1e300",
                                                     "1e300"], "0\n", "", 0),
    ("inches per turn, the counts beyond a double",
     ["--game", "1e-300", "--in360", "1e300", "1e10"],
     exactly(F("360") / (F("1e300") * F("1e10") * F("1e-300"))) + "\n", "", 0),
    ("the sensitivity for a turn, the product beyond a double",
     ["--game", "1e-300", "--for-cm360", "1e300", "1e10"],
     exactly(F("914.4") / (F("1e300") * F("1e10") * F("1e-300"))) + "\n", "", 0),
    ("the sensitivity for a turn, the product below the normal range",
     ["--game", "1e300", "--for-cm360", "3e-200", "8e-150"],
     exactly(F("914.4") / (F("3e-200") * F("8e-150") * F("1e300"))) + "\n", "", 0),
    ("eDPI beyond a double is inf", ["--edpi", "1e300", "1e10"], "inf\n", "", 0),
    ("eDPI below the smallest double is 0", ["--edpi", "1e-300", "1e-30"], "0\n", "", 0),
    # Each form's count of numbers, one fewer than its fewest and one more than its most.
    ("eDPI with one number", ["--edpi", "800"], "", said("too few numbers; --edpi takes DPI SENS"),
     2),
    ("cm per turn with three numbers", ["--game", "cs2", "--cm360", "800", "2", "5"], "",
     said("unexpected argument '5'; --cm360 takes DPI SENS"), 2),
    ("inches per turn with one number", ["--game", "cs2", "--in360", "800"], "",
     said("too few numbers; --in360 takes DPI SENS"), 2),
    ("inches per turn with three numbers", ["--game", "cs2", "--in360", "800", "2", "5"], "",
     said("unexpected argument '5'; --in360 takes DPI SENS"), 2),
    ("the sensitivity for a turn with one number", ["--game", "cs2", "--for-cm360", "35"], "",
     said("too few numbers; --for-cm360 takes CM DPI"), 2),
    ("the sensitivity for a turn with three numbers",
     ["--game", "cs2", "--for-cm360", "35", "800", "1"], "",
     said("unexpected argument '1'; --for-cm360 takes CM DPI"), 2),
    ("between games with one number", ["--game", "cs2", "--to", "valorant", "800"], "",
     said("too few numbers; --to takes DPI SENS [NEW_DPI]"), 2),
    # A '-' and a digit or '.' begin a number, from '0' to '9'; the bytes beside them do not.
    ("a minus and a 9 begin a number", ["-9", "1", "1"], "-9\n", "", 0),
    ("a minus and a 0 begin a number", ["-0", "1", "1"], "-0\n", "", 0),
    ("a minus and a point begin a number", ["-.", "1", "1"], "", refused("-."), 2),
    ("a minus and the byte below 0 are an option", ["-/", "1", "1"], "", unknown("-/"), 2),
    ("a minus and the byte above 9 are an option", ["-:", "1", "1"], "", unknown("-:"), 2),
    ("a game alone", ["--game", "cs2"], "",
     said("option '--game' needs --to, --hfov, --vfov, --zoom, --zooms, --cm360, --in360 or "
          "--for-cm360"), 2),
    # A refusal of 627 bytes, more than the 512 its buffer holds: whole, in order, once.
    ("a refusal longer than its buffer comes whole", ["800", "x" * 600, "2"], "",
     refused("x" * 600), 2),
    # At the top of the range each answer is its exact value, of the doubles read, rounded as
    # IEEE rounds: the largest double where it is that, inf from halfway past it on.
    ("the largest double between the same game is itself",
     ["--game", "cs2", "--to", "cs2", "800", "1.7976931348623157e308"],
     rounded(D("1.7976931348623157e308")) + "\n", "", 0),
    ("cm per turn a tenth of a last place past halfway beyond the largest double is inf",
     ["--game", "0.005692458945141064", "--cm360", "3.744411696900277", "2.38636657361429e-304"],
     rounded(D("914.4") / (D("3.744411696900277") * D("2.38636657361429e-304")
                           * D("0.005692458945141064"))) + "\n", "", 0),
    ("eDPI exactly halfway past the largest double is inf, the even neighbour",
     ["--edpi", "1.340780802983855e+154", "1.3407807830046643e+154"],
     rounded(D("1.340780802983855e+154") * D("1.3407807830046643e+154")) + "\n", "", 0),
    ("three numbers exactly halfway past the largest double give inf",
     ["2.68156160596771e+154", "1.3407807830046643e+154", "2"],
     rounded(D("2.68156160596771e+154") * D("1.3407807830046643e+154") / 2) + "\n", "", 0),
    # Blanks before a number argument are passed over, as at a prompt; none may follow it.
    ("blanks before a number", [" 800", "\t1.5", "400"], "3\n", "", 0),
    ("a blank after a number", ["800", "1.5 ", "400"], "", refused("1.5 "), 2),
]
# The forms that take a field of view, with the answers worked out from the sums.
ARGUMENT_CASES += FOV_CASES
# Which of two faults a refusal names.
ARGUMENT_CASES += FAULT_CASES
ARGUMENT_CASES += GAME_CASES
# The forms of the games' zooms, with the answers worked out from the games' sums.
ARGUMENT_CASES += ZOOM_CASES


def project_version():
    """The version in project() of the CMakeLists.txt beside the tests."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "CMakeLists.txt")
    with open(path) as lists:
        return re.search(r"project\(tavrel VERSION ([0-9.]+)", lists.read()).group(1)


# The most characters a command line can hold on Windows.
WINDOWS_COMMAND_LINE = 32767


def synopsis(help_text):
    """The forms of the command line in the help's synopsis: its lines from "Usage:" to the
    first blank line, each without "tavrel " (the first, the dialogue, empty); a line indented
    further goes on with the form above it."""
    lines = help_text[help_text.index("Usage:"):].split("\n\n", 1)[0].splitlines()
    forms = []
    for line in lines:
        going_on = re.fullmatch(r" {14}(\S.*)", line)
        if going_on:
            forms[-1] += " " + going_on.group(1)
        else:
            forms.append(re.fullmatch(r"(?:Usage:|      ) tavrel ?(.*)", line).group(1))
    return forms


def forms(command, spelling=fold_nan):
    """The forms of the command line, as the program's help gives them."""
    return synopsis(spelling(run(command + ["--help"])[0]))


def check_argument_cases(test, command, spelling=fold_nan, longest=None, run=run):
    """Checks every form of the command line with command: ARGUMENT_CASES, then --help, -h and
    --version; spelling folds the platform's own ways of writing the same text. A case whose
    arguments are more than longest characters, which the platform cannot pass, is left out; run
    is how a command runs, runs.run where the platform needs nothing of its own."""
    for name, args, out, err, status in ARGUMENT_CASES:
        if longest and len(" ".join(args)) > longest:
            continue
        with test.subTest(name):
            # The three compared at once, so that a failure shows the whole run.
            got_out, got_err, got_status = run(command + args, ANSWERS)
            test.assertEqual((spelling(got_out), spelling(got_err), got_status),
                             (spelling(out), spelling(err), status))
    helps = []
    for option in ("--help", "-h"):
        with test.subTest(option):
            out, err, status = run(command + [option], ANSWERS)
            out = spelling(out)
            test.assertEqual((err, status), ("", 0))
            test.assertTrue(out.startswith("Usage: tavrel\n"), out)
            # Narrower than an 80-column console, which wraps a full line onto an empty one.
            test.assertEqual([line for line in out.splitlines() if len(line) > 79], [])
            helps.append(out)
    test.assertEqual(helps[0], helps[1], "-h and --help differ")
    with test.subTest("every option of the synopsis has a case it answers"):
        answered = {arg for _, args, _, _, status in ARGUMENT_CASES if status == 0 for arg in args}
        named = {word.strip("[]") for form in synopsis(helps[0]) for word in form.split()}
        options = {word for word in named if word.startswith("-")}
        test.assertEqual(sorted(options - answered - {"--help", "-h", "--version"}), [])
    with test.subTest("--version"):
        out, err, status = run(command + ["--version"], ANSWERS)
        test.assertEqual((spelling(out), err, status), ("tavrel %s\n" % project_version(), "", 0))
