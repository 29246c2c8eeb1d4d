"""Whole runs of the program through pipes: the input piped in and the exact bytes expected back.

Shared by every platform's dialogue test; each passes its own way of running the program.
"""

import subprocess

BANNER = (
    "########   ######   ##    ##  #######   ########  ##\n"
    "   ##     ##    ##  ##    ##  ##    ##  ##        ##\n"
    "   ##     ##    ##  ##    ##  ##    ##  ##        ##\n"
    "   ##     ########  ##    ##  #######   ######    ##\n"
    "   ##     ##    ##   ##  ##   ##  ##    ##        ##\n"
    "   ##     ##    ##    ####    ##   ##   ##        ##\n"
    "   ##     ##    ##     ##     ##    ##  ########  ########\n"
)
CREDIT = " " * 58 + "by KuVeT\n"
HEADER = BANNER + CREDIT + " \n \n"

DPI, SENS, NEW = "Current DPI:", "Current Sensitivity:", "New DPI:"
ASKED = DPI + SENS + NEW
ENDED = "tavrel: input ended before the value was given\n"


def result(text):
    return ASKED + "New Sensitivity is " + text + "\n"


# (what the case shows, input, expected standard output after the header, exit status)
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
    ("zero over zero is not a number", b"800\n0\n0\n", result("-nan"), 0),
    ("a line with no number asks again", b"abc\n800\n1.5\n400\n", DPI + result("3"), 0),
    ("inf and nan are not numbers", b"inf\nnan\n800\n1.5\n400\n", DPI + DPI + result("3"), 0),
    ("incomplete numbers ask again", b"-\n.\n1e\n1e+\n800\n1.5\n400\n", DPI * 4 + result("3"), 0),
    ("an overflow asks again", b"800\n1e999\n1.5\n400\n", DPI + SENS + SENS + NEW
     + "New Sensitivity is 3\n", 0),
    ("a whole number too long for a double asks again", b"1" + b"0" * 1300 + b"\n800\n1.5\n400\n",
     DPI + result("3"), 0),
    ("empty lines pass without a new prompt", b"\n\n \t\n800\n1.5\n400\n", result("3"), 0),
    ("text after the number is dropped", b"800dpi\n1,5\n400 or so\n", result("2"), 0),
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
]


def run_piped(command, data, timeout=20):
    """Runs command with data on standard input; returns (stdout, stderr, exit status) as text."""
    done = subprocess.run(command, input=data, capture_output=True, timeout=timeout)
    return done.stdout.decode("latin-1"), done.stderr.decode("latin-1"), done.returncode


def same_spelling(text):
    return text


def windows_spelling(text):
    """Folds what the Windows build writes its own way: CRLF line ends, and NaN with no sign
    (its runtime writes nan where glibc writes -nan). Applied to both sides of a comparison."""
    return text.replace("\r\n", "\n").replace("-nan", "nan")


def check_cases(test, run, spelling=same_spelling):
    """Checks every case with run(data) -> (stdout, stderr, exit status), as a subtest each;
    spelling folds the platform's own ways of writing the same text."""
    for name, data, dialogue, status in CASES:
        with test.subTest(name):
            out, err, code = run(data)
            test.assertEqual(spelling(out), spelling(HEADER + dialogue))
            test.assertEqual(spelling(err), spelling(ENDED if status else ""))
            test.assertEqual(code, status)
