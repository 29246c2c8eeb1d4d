#!/usr/bin/env python3
"""The dialogue through pipes: the exact bytes of whole runs and the banner's shape.

    dialogue_test.py [COMMAND...] [-- UNITTEST OPTIONS...]

COMMAND is the program's command, build/tavrel unless given: an installed tavrel, `env -i
PATH/tavrel`, or an emulator in front of the program.
"""

import os
import re
import sys
import tempfile
import unittest

import cases
import needs
import runs
from texts import BANNER, CREDIT, DPI, ENDED, HEADER, WRITE_FAILED, refused, result

COMMAND, UNITTEST_ARGV = runs.arguments(sys.argv)
# Runs a command with its standard output on a pipe whose reader goes away early.
GONE_READER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "gone_reader.py")


def run_on_one_pipe(stdin):
    """Runs the program with standard output and standard error on one pipe and stdin either
    bytes to pipe in or a descriptor to read; (everything written, status)."""
    piped = not isinstance(stdin, int)
    with runs.Run(COMMAND, stdin=None if piped else stdin, merge_stderr=True) as run:
        if piped:
            run.type(stdin)
            run.end_input()
        status = run.wait()
        return run.out.data.decode("latin-1"), status


class PipedRuns(unittest.TestCase):
    def test_whole_runs(self):
        cases.check_cases(self, lambda data: runs.run(COMMAND, data))

    def test_output_that_cannot_be_written_fails_the_run(self):
        # Nothing the program writes reaches anyone: it says so at the end, and fails, with the
        # reason of the write that failed. A reader that goes away after the banner leaves the
        # banner written: the reason is still the write's, not what a later call left in errno.
        forms = [("the dialogue", [], len(BANNER + CREDIT)),
                 ("three numbers", ["800", "1.5", "400"], 0), ("the help", ["--help"], 0),
                 ("the games", ["--games"], 0)]
        def redirected(redirection):
            return lambda shown: ["sh", "-c", 'exec "$@" ' + redirection, "sh"]

        def gone_reader(shown):
            return [sys.executable, GONE_READER, str(shown)]

        outputs = [("a full disk", redirected(">/dev/full"), "No space left on device"),
                   ("a closed standard output", redirected(">&-"), "Bad file descriptor"),
                   ("a reader gone after the banner, SIGPIPE ignored", gone_reader,
                    "Broken pipe")]
        for form, args, shown in forms:
            for where, wrap, reason in outputs:
                with self.subTest(form=form, output=where):
                    self.assertEqual(runs.run(wrap(shown) + COMMAND + args, cases.ANSWERS),
                                     ("", WRITE_FAILED % reason, 1))

    def test_banner_shape(self):
        # The banner and the credit as the program writes them, before the two lines of a
        # space each that end the header.
        rows = runs.run(COMMAND)[0].split(" \n \n", 1)[0].splitlines()
        banner, credit = rows[:-1], rows[-1]
        self.assertEqual(len(banner), 7)
        self.assertTrue(all(row == row.rstrip() for row in banner), "trailing spaces")
        self.assertTrue(any(row.startswith("#") for row in banner), "indented")
        self.assertEqual(max(len(row) for row in banner), 6 * 8 + 5 * 2)
        for gap in range(8, 58, 10):  # two blank columns after every eight-wide letter
            self.assertTrue(all(row[gap:gap + 2].strip() == "" for row in banner))
        self.assertEqual(len(credit), 66)

    def test_the_prompt_line_ends_before_the_message_on_one_pipe(self):
        self.assertEqual(run_on_one_pipe(b""), (HEADER + DPI + "\n" + ENDED, 1))

    def test_input_that_cannot_be_read_ends_the_run(self):
        for name, path, flags in [("a directory", "/", os.O_RDONLY),
                                  ("a write-only descriptor", os.devnull, os.O_WRONLY)]:
            with self.subTest(name):
                fd = os.open(path, flags)
                try:
                    self.assertEqual(run_on_one_pipe(fd), (HEADER + DPI + "\n" + ENDED, 1))
                finally:
                    os.close(fd)

    def test_each_prompt_shows_before_the_read_waits(self):
        with runs.Run(COMMAND) as run:
            runs.answer_prompts(run)
            run.end_input()
            self.assertEqual(run.wait(), 0)
            self.assertEqual(run.out.data.decode(), HEADER + result("3"))

    def test_utf8_in_a_message_is_kept_but_for_control_characters(self):
        # POSIX arguments are bytes, UTF-8 here; Windows hands a program its arguments in the
        # code page, where C1 characters do not exist, so these rows are for POSIX alone, as are
        # those of bytes that are no whole UTF-8 character, which no Windows command line holds.
        # Standard error is read as Latin-1, one character a byte.
        rows = [("printable UTF-8 stays as typed", "\u00e9t\u00e9".encode(),
                 "\u00e9t\u00e9".encode()),
                ("a C1 control character escaped", b"1\xc2\x9b2", b"1\\xc2\\x9b2"),
                ("the first C1 control character escaped", b"1\xc2\x802", b"1\\xc2\\x802"),
                ("the last C1 control character escaped", b"1\xc2\x9f2", b"1\\xc2\\x9f2"),
                ("a copyright sign stays as typed", b"\xc2\xa9", b"\xc2\xa9"),
                ("a no-break space, the first after C1, stays as typed", b"\xc2\xa0",
                 b"\xc2\xa0"),
                ("a copyright sign before a digit stays as typed", b"\xc2\xa91", b"\xc2\xa91"),
                ("an em dash, its last two bytes those of C1 after another, stays as typed",
                 "\u2014".encode(), "\u2014".encode()),
                ("a lead byte before a letter stays as typed", b"\xc2A", b"\xc2A"),
                ("a lead byte at the end of an argument, nothing read past it", b"\xc2", b"\xc2"),
                ("a lead byte before DEL: the byte as typed, DEL escaped", b"\xc2\x7f",
                 b"\xc2\\x7f")]
        for name, arg, shown in rows:
            with self.subTest(name):
                self.assertEqual(runs.run(COMMAND + [b"800", arg, b"2"]),
                                 ("", refused(shown.decode("latin-1")), 2))

    def test_a_refusal_is_written_at_once(self):
        # A refusal reaches standard error in one write, so that nothing another program writes
        # comes between its parts; one longer than the 512 bytes it holds, a buffer at a time,
        # each cut before a character that would not fit whole (a byte that is no character's
        # part is one). The writes are counted by strace, with LeakSanitizer, which cannot run
        # under a tracer, off in a sanitizer build. "tavrel: '" and "' is not a number\n" are 27
        # bytes.
        strace, = needs.tools("strace", test=self)
        rows = [("a short refusal", b"abc", [30]),
                ("512 bytes in one write", b"x" * 485, [512]),
                ("513 bytes cut after 512", b"x" * 486, [512, 1]),
                ("a longer one a buffer at a time", b"x" * 600, [512, 115]),
                ("a two-byte character that would not fit whole", b"x" * 502 + "\u00e9".encode(),
                 [511, 20]),
                ("a four-byte character that would not fit whole",
                 b"x" * 500 + "\U0001f600".encode(), [509, 22]),
                ("a lead byte and its three that fit, a stray byte after",
                 b"x" * 499 + b"\xf0\x80\x80\x80\x80", [512, 19])]
        for name, argument, writes in rows:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                log = os.path.join(folder, "writes")
                traced = [strace, "-f", "-qq", "-e", "trace=write", "-o", log,
                          "-E", "ASAN_OPTIONS=detect_leaks=0"] + COMMAND
                self.assertEqual(runs.run(traced + [b"800", argument, b"2"]),
                                 ("", refused(argument.decode("latin-1")), 2))
                with open(log) as calls:
                    sizes = re.findall(r"\bwrite\(2, .*\)\s+= (\d+)$", calls.read(), re.M)
                    self.assertEqual([int(size) for size in sizes], writes)

if __name__ == "__main__":
    unittest.main(argv=UNITTEST_ARGV)
