#!/usr/bin/env python3
"""The command line's forms: every row of cases.ARGUMENT_CASES, with its output, its error and its
status, then the help, -h and the version, and every option the help names answered by a row.

    arguments_test.py [COMMAND...] [-- UNITTEST OPTIONS...]

COMMAND is the program's command, build/tavrel unless given, or an emulator in front of it.
"""

import sys
import unittest

import cases
import runs

COMMAND, UNITTEST_ARGV = runs.arguments(sys.argv)


class CommandLine(unittest.TestCase):
    def test_command_line_forms(self):
        cases.check_argument_cases(self, COMMAND)


if __name__ == "__main__":
    unittest.main(argv=UNITTEST_ARGV)
