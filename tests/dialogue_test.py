#!/usr/bin/env python3
"""The built program through pipes: the exact bytes of whole runs and the banner's shape."""

import os
import select
import subprocess
import sys
import time
import unittest

from dialogue_cases import BANNER, CREDIT, DPI, ENDED, HEADER, check_cases, run_piped

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "build/tavrel"

# How long a run may take before a test gives up on it: a guard against hanging, not a measure.
PATIENCE = 20
# Far more than any run writes: a program that writes this much is asking again and again.
TOO_MUCH = 1 << 20


def run_on_one_pipe(test, stdin):
    """Runs the program with standard output and standard error on one pipe, and stdin either
    bytes to pipe in or a descriptor to read; returns (everything written, exit status). Fails
    the test, and ends the program, if it goes on past PATIENCE or writes TOO_MUCH."""
    piped = not isinstance(stdin, int)
    proc = subprocess.Popen([PROGRAM], stdin=subprocess.PIPE if piped else stdin,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    out = b""
    try:
        if piped:
            proc.stdin.write(stdin)
            proc.stdin.close()
        deadline = time.monotonic() + PATIENCE
        while True:
            left = max(deadline - time.monotonic(), 0)
            if not select.select([proc.stdout], [], [], left)[0]:
                test.fail("still running after %d s: %r" % (PATIENCE, out[-60:]))
            chunk = os.read(proc.stdout.fileno(), 65536)
            if not chunk:
                break
            out += chunk
            if len(out) >= TOO_MUCH:
                test.fail("writes on and on: %r" % out[-60:])
        return out.decode("latin-1"), proc.wait(timeout=PATIENCE)
    finally:
        if proc.poll() is None:
            proc.kill()
        proc.wait()
        proc.stdout.close()


class Dialogue(unittest.TestCase):
    def test_whole_runs(self):
        check_cases(self, lambda data: run_piped([PROGRAM], data))

    def test_arguments_are_ignored(self):
        out, err, code = run_piped([PROGRAM, "--help", "-x", "1200"], b"800\n1.5\n400\n")
        self.assertTrue(out.endswith("New Sensitivity is 3\n"))
        self.assertEqual((err, code), ("", 0))

    def test_banner_shape(self):
        rows = BANNER.splitlines()
        self.assertEqual(len(rows), 7)
        self.assertTrue(all(row == row.rstrip() for row in rows), "trailing spaces")
        self.assertTrue(any(row.startswith("#") for row in rows), "indented")
        self.assertEqual(max(len(row) for row in rows), 6 * 8 + 5 * 2)
        for gap in range(8, 58, 10):  # two blank columns after every eight-wide letter
            self.assertTrue(all(row[gap:gap + 2].strip() == "" for row in rows))
        self.assertEqual(len(CREDIT), 67)

    def test_the_prompt_line_ends_before_the_message_on_one_pipe(self):
        self.assertEqual(run_on_one_pipe(self, b""), (HEADER + DPI + "\n" + ENDED, 1))

    def test_input_that_cannot_be_read_ends_the_run(self):
        for name, path, flags in [("a directory", "/", os.O_RDONLY),
                                  ("a write-only descriptor", os.devnull, os.O_WRONLY)]:
            with self.subTest(name):
                fd = os.open(path, flags)
                try:
                    self.assertEqual(run_on_one_pipe(self, fd), (HEADER + DPI + "\n" + ENDED, 1))
                finally:
                    os.close(fd)

    def test_each_prompt_shows_before_the_read_waits(self):
        proc = subprocess.Popen([PROGRAM], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        seen = b""
        try:
            for answer, prompt in [(b"800\n", b"Current DPI:"), (b"1.5\n", b"Current Sensitivity:"),
                                   (b"400\n", b"New DPI:")]:
                while not seen.endswith(prompt):
                    ready, _, _ = select.select([proc.stdout], [], [], 10)
                    self.assertTrue(ready, "prompt not shown while waiting: %r" % seen[-40:])
                    chunk = os.read(proc.stdout.fileno(), 4096)
                    self.assertTrue(chunk)
                    seen += chunk
                proc.stdin.write(answer)
                proc.stdin.flush()
            proc.stdin.close()
            rest = proc.stdout.read()
        finally:
            if proc.poll() is None:
                proc.kill()
            proc.wait()
            proc.stdout.close()
        self.assertEqual((seen + rest).decode(), HEADER + "Current DPI:Current Sensitivity:"
                         "New DPI:New Sensitivity is 3\n")


if __name__ == "__main__":
    unittest.main()
