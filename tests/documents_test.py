#!/usr/bin/env python3
"""The documents against the program: README.md's help, games and banner, and the manual page's
banner and version, must be what the program itself writes.

    documents_test.py README MAN_PAGE [COMMAND...] [-- UNITTEST OPTIONS...]

MAN_PAGE is the page as the build made it, its version filled in; COMMAND is the program's
command, build/tavrel unless given.
"""

import re
import sys
import unittest

import harness

README, MAN_PAGE = sys.argv[1:3] if len(sys.argv) >= 3 else (None, None)
COMMAND, UNITTEST_ARGV = harness.arguments(sys.argv[:1] + sys.argv[3:])
# What the roff escapes of the page's examples stand for.
ROFF_ESCAPES = {r"\e": "\\", r"\-": "-", r"\(aq": "'", r"\ ": " ", r"\&": "", r"\%": ""}


def text(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def fenced_blocks(markdown):
    """The text of each fenced block of a Markdown document."""
    return re.findall(r"^```[a-z]*\n(.*?)^```$", markdown, re.S | re.M)


def examples(page):
    """The text of each .EX block of a manual page, its escapes read as the reader sees them."""
    blocks = re.findall(r"^\.EX\n(.*?)^\.EE$", page, re.S | re.M)
    escape = re.compile("|".join(re.escape(e) for e in ROFF_ESCAPES))
    return [escape.sub(lambda found: ROFF_ESCAPES[found.group()], block) for block in blocks]


def program(*args):
    """What the program writes on standard output with these arguments and no input."""
    return harness.run(COMMAND + list(args))[0]


class Documents(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.readme = text(README)
        cls.page = text(MAN_PAGE)
        # The rows before the first line holding one space.
        cls.banner = program().split(" \n", 1)[0]

    def test_the_readme_shows_the_help_as_the_program_writes_it(self):
        helps = [block for block in fenced_blocks(self.readme) if block.startswith("Usage:")]
        self.assertEqual(helps, [program("--help")])

    def test_the_readme_lists_the_games_as_the_program_does(self):
        games = program("--games")
        first = games.split(" ", 1)[0]
        lists = [block for block in fenced_blocks(self.readme) if block.startswith(first + " ")]
        self.assertEqual(lists, [games])

    def test_the_sessions_shown_begin_with_the_programs_banner(self):
        sessions = {
            "README.md": [block for block in fenced_blocks(self.readme) if "by KuVeT" in block],
            "the manual page": [block.split("\n", 1)[1] for block in examples(self.page)
                                if block.startswith("$ tavrel\n")],
        }
        for document, blocks in sessions.items():
            with self.subTest(document):
                self.assertEqual(len(blocks), 1, "one session with the banner")
                self.assertEqual(blocks[0][:len(self.banner)], self.banner)

    def test_the_manual_page_carries_the_programs_version(self):
        version = program("--version").strip()
        number = version.split(" ")[1]
        header = re.search(r"^\.TH .*$", self.page, re.M).group()
        self.assertIn('"Tavrel %s"' % number, header)
        self.assertIn('.BR "%s"' % version, self.page)


if __name__ == "__main__":
    if README is None:
        sys.exit(__doc__)
    unittest.main(argv=UNITTEST_ARGV)
