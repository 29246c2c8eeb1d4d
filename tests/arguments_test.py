#!/usr/bin/env python3
"""The command line's forms: every row of cases.ARGUMENT_CASES, with its output, its error and its
status, then the help, -h and the version, and every option the help names answered by a row.

    arguments_test.py [COMMAND...] [-- UNITTEST OPTIONS...]

COMMAND is the program's command, build/tavrel unless given, or an emulator in front of it.
"""

import re
import sys
import unittest

import cases
import runs
from texts import GAME_ROWS

COMMAND, UNITTEST_ARGV = runs.arguments(sys.argv)


class CommandLine(unittest.TestCase):
    def test_command_line_forms(self):
        cases.check_argument_cases(self, COMMAND)

    def test_every_game_of_to_all_is_its_to_answer(self):
        # A line a game, in the order of --games: its id, then what --to prints for it, then where
        # --to says the game cannot be set to it, its range on the line; the columns two spaces
        # or more apart, and nothing on standard error.
        ids = [row[0] for row in GAME_ROWS]
        for numbers in (["800", "2"], ["800", "0.1"], ["400", "1.5", "1600"], ["800", "100%"]):
            game = "mc" if numbers[-1].endswith("%") else "cs2"
            with self.subTest(game=game, numbers=numbers):
                out, err, status = runs.run(COMMAND + ["--game", game, "--to-all"] + numbers)
                self.assertEqual((err, status), ("", 0))
                lines = out.splitlines()
                self.assertEqual([line.split()[0] for line in lines], ids)
                for line in lines:
                    id, setting, *note = re.split(r"  +", line)
                    to_out, to_err, _ = runs.run(COMMAND + ["--game", game, "--to", id] + numbers)
                    self.assertEqual(setting + "\n", to_out, line)
                    range_said = re.search(r", (\S+ to \S+)$", to_err)
                    self.assertEqual(note, ["outside its range, " + range_said.group(1)]
                                     if range_said else [], line)


if __name__ == "__main__":
    unittest.main(argv=UNITTEST_ARGV)
