#!/usr/bin/env python3
"""The built program on a pseudo-terminal: colour, the pause, whole keys, signals, job control."""

import ast
import os
import select
import signal
import subprocess
import sys
import tempfile
import termios
import time
import unittest

from dialogue_cases import HEADER, result

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "build/tavrel"
PAUSE = b"Press any key to continue . . . "
KEY_REST = 0.05  # how long the pause waits for the rest of a key

# A small job-control shell: makes the terminal its own, runs a command as the foreground
# process group (so Ctrl-Z really stops it) and reports its pid. When the job stops, it reports
# the modes the job left on the terminal, takes the terminal back with its own modes, and on "fg"
# gives it back as it is and continues the job. At the end it reports the wait status; it never
# puts modes back after the job has ended, so the test sees what the program left.
SHELL = r"""
import fcntl, os, signal, sys, termios
fcntl.ioctl(0, termios.TIOCSCTTY, 0)
signal.signal(signal.SIGTTOU, signal.SIG_IGN)
report, orders = int(sys.argv[1]), os.fdopen(int(sys.argv[2]))
own_modes = termios.tcgetattr(0)
pid = os.fork()
if pid == 0:
    os.setpgid(0, 0)
    os.tcsetpgrp(0, os.getpid())
    signal.signal(signal.SIGTTOU, signal.SIG_DFL)
    os.execvp(sys.argv[3], sys.argv[3:])
# Both sides set the group and hand over the terminal, whichever runs first; once the child has
# run the command it is already in its group and may not be moved (EACCES).
try:
    os.setpgid(pid, pid)
except PermissionError:
    pass
os.tcsetpgrp(0, pid)
os.write(report, b"%d\n" % pid)
while os.WIFSTOPPED(status := os.waitpid(pid, os.WUNTRACED)[1]):
    left = termios.tcgetattr(0)
    os.tcsetpgrp(0, os.getpgrp())
    termios.tcsetattr(0, termios.TCSADRAIN, own_modes)
    os.write(report, b"stopped %a\n" % (left,))
    orders.readline()
    os.tcsetpgrp(0, pid)
    os.killpg(pid, signal.SIGCONT)
os.write(report, b"%d\n" % status)
"""


class Session:
    """A command (the program unless told) under the shell above on a fresh pseudo-terminal,
    with its screen output collected as it comes. control_chars are set on the terminal first,
    as stty would."""

    def __init__(self, command=(PROGRAM,), stdout=None, control_chars=None):
        self.master, self.slave = os.openpty()
        if control_chars:
            modes = termios.tcgetattr(self.slave)
            for index, value in control_chars.items():
                modes[6][index] = value
            termios.tcsetattr(self.slave, termios.TCSANOW, modes)
        self.modes_before = termios.tcgetattr(self.slave)
        self.report, report_write = os.pipe()
        orders_read, self.orders = os.pipe()
        self.shell = subprocess.Popen(
            [sys.executable, "-c", SHELL, str(report_write), str(orders_read), *command],
            stdin=self.slave, stdout=stdout if stdout else self.slave, stderr=self.slave,
            pass_fds=(report_write, orders_read), start_new_session=True)
        os.close(report_write)
        os.close(orders_read)
        self.reports = b""
        self.screen = b""
        self.seen = 0
        self.pid = int(self.next_report())

    def next_report(self, timeout=20):
        """The shell's next line of report."""
        while b"\n" not in self.reports:
            chunk = b""
            if select.select([self.report], [], [], timeout)[0]:
                chunk = os.read(self.report, 4096)
            if not chunk:
                self.read_for(0.1)
                raise AssertionError("no report from the shell; screen ends %r"
                                     % self.screen[-200:])
            self.reports += chunk
        line, self.reports = self.reports.split(b"\n", 1)
        return line.decode()

    def read_for(self, seconds):
        """Collects what arrives on the screen within the given time."""
        end = time.monotonic() + seconds
        while (left := end - time.monotonic()) > 0:
            if select.select([self.master], [], [], left)[0]:
                self.screen += os.read(self.master, 65536)

    def expect(self, text, timeout=10):
        """Waits until text is on the screen after the last text expected."""
        end = time.monotonic() + timeout
        while (found := self.screen.find(text, self.seen)) < 0:
            left = end - time.monotonic()
            if left <= 0 or not select.select([self.master], [], [], left)[0]:
                raise AssertionError("%r not shown; screen ends %r" % (text, self.screen[-200:]))
            self.screen += os.read(self.master, 65536)
        self.seen = found + len(text)

    def in_pause_modes(self):
        return self.modes()[3] & (termios.ICANON | termios.ECHO) == 0

    def expect_pause(self):
        """Waits for the pause's message and then for its modes, which it takes only after its
        signal handlers are in place: from then on a key or a signal meets the pause itself."""
        self.expect(PAUSE)
        if not until(self.in_pause_modes):
            raise AssertionError("the pause did not take its modes")

    def type(self, data):
        os.write(self.master, data)

    def type_pieces(self, pieces, gap=0.01):
        """Types pieces gap seconds apart; the longest time there really was between two."""
        longest, last = 0, None
        for piece in pieces:
            if last is not None:
                time.sleep(gap)
                longest = max(longest, time.monotonic() - last)
            self.type(piece)
            last = time.monotonic()
        return longest

    def modes(self):
        return termios.tcgetattr(self.slave)

    def stopped(self):
        """Waits for the job to stop; the modes it left on the terminal."""
        line = self.next_report()
        if not line.startswith("stopped "):
            raise AssertionError("the job did not stop but ended: %s" % line)
        return ast.literal_eval(line.split(" ", 1)[1])

    def fg(self):
        os.write(self.orders, b"fg\n")

    def wait(self):
        """The program's wait status once it has ended."""
        status = int(self.next_report())
        self.shell.wait(20)
        return status

    def stat(self):
        """The fields of /proc/PID/stat from the state on."""
        with open("/proc/%d/stat" % self.pid) as stat:
            return stat.read().rsplit(")", 1)[1].split()

    def state(self):
        return self.stat()[0]

    def cpu_ticks(self):
        """The processor time the process has had, user and system, in clock ticks."""
        fields = self.stat()
        return int(fields[11]) + int(fields[12])

    def close(self):
        if self.shell.poll() is None:
            try:
                os.killpg(self.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self.shell.kill()
            self.shell.wait()
        os.close(self.report)
        os.close(self.orders)
        os.close(self.master)
        os.close(self.slave)


def until(condition, timeout=10):
    """Whether condition comes to hold within the timeout, polled every 10 ms."""
    end = time.monotonic() + timeout
    while not condition():
        if time.monotonic() > end:
            return False
        time.sleep(0.01)
    return True


class Terminal(unittest.TestCase):
    def session(self, **kwargs):
        s = Session(**kwargs)
        self.addCleanup(s.close)
        return s

    def assert_modes_restored(self, s, msg=None):
        self.assertEqual(s.modes(), s.modes_before, msg)

    def assert_idle(self, s):
        """The program stays asleep and off the processor for a while; a loop that spins would
        take about 30 clock ticks of it."""
        ticks = s.cpu_ticks()
        s.read_for(0.3)
        self.assertEqual(s.state(), "S", "the program woke up while it waits")
        self.assertLessEqual(s.cpu_ticks() - ticks, 2, "the program runs while it waits")

    def answer_dialogue(self, s, dpi=b"800\n"):
        s.expect(b"Current DPI:")
        s.type(dpi)
        s.expect(b"Current Sensitivity:")
        s.type(b"1.5\n")
        s.expect(b"New DPI:")
        s.type(b"400\n")
        s.expect(b"New Sensitivity is 3\r\n")

    def test_whole_run_in_colour_with_two_waiting_pauses(self):
        terminals = {
            "a terminal as it comes": {},
            "a terminal left at stty min 0": {"control_chars": {termios.VMIN: 0}},
            "no controlling terminal (setsid -w)": {"command": ("setsid", "-w", PROGRAM)}}
        banner_end = HEADER.rsplit(" \n", 1)[0].replace("\n", "\r\n").encode()
        # The message's line is ended once its key is read, then each line of the dialogue.
        dialogue = (b"\r\n \r\nCurrent DPI:800\r\nCurrent Sensitivity:1.5\r\nNew DPI:400\r\n"
                    b"New Sensitivity is 3\r\n")
        for name, terminal in terminals.items():
            with self.subTest(name):
                s = self.session(**terminal)
                s.expect(PAUSE)
                self.assertEqual(s.screen, b"\x1b[0;36;40m" + banner_end + PAUSE)
                s.read_for(0.3)
                self.assertTrue(s.screen.endswith(PAUSE), "the pause did not wait")
                self.assertTrue(until(s.in_pause_modes), "the pause did not take its modes")
                s.type(b"x")
                self.answer_dialogue(s)
                s.expect_pause()
                s.read_for(0.3)
                self.assertTrue(s.screen.endswith(PAUSE), "the second pause did not wait")
                self.assertEqual(s.state(), "S", "the second pause did not wait")
                self.assertEqual(s.screen.split(PAUSE),
                                 [b"\x1b[0;36;40m" + banner_end, dialogue, b""])
                s.type(b"y")
                self.assertEqual(s.wait(), 0)
                s.expect(b"\r\n")
                self.assertTrue(s.screen.endswith(PAUSE + b"\r\n"), "the last line was not ended")
                self.assertEqual(s.screen.count(b"\x1b"), 1, "the colour was set again or reset")
                self.assertNotIn(b"x", s.screen.split(PAUSE)[1][:4], "the key was echoed")
                self.assert_modes_restored(s)

    def test_a_key_at_the_pause_is_consumed_whole(self):
        # Each key in the pieces it arrives in, 10 ms apart as over a slow link; after a lone Esc
        # the pause ends by itself and the prompt then gets all of the value typed.
        keys = {
            "up arrow": [b"\x1b[A"], "F5": [b"\x1b[15~"], "F1": [b"\x1bOP"], "Alt-x": [b"\x1bx"],
            "e acute": ["é".encode()], "euro sign": ["€".encode()], "emoji": ["😀".encode()],
            "a lone Esc": [b"\x1b"],
            "up arrow, its rest late": [b"\x1b", b"[A"],
            "F5 in three pieces": [b"\x1b", b"[15", b"~"],
            "F1, its rest late": [b"\x1b", b"OP"],
            "euro sign byte by byte": [b"\xe2", b"\x82", b"\xac"],
            "the first two-byte lead, C0 80 (overlong)": [b"\xc0\x80"],
            "the first three-byte lead, E0 A4 85": [b"\xe0\xa4\x85"],
            "ellipsis, E2 80 A6": [b"\xe2\x80\xa6"],
            "the last three-byte lead, EF BF BD": [b"\xef\xbf\xbd"],
            "the first four-byte lead, F0 9F 98 80": [b"\xf0\x9f\x98\x80"],
            "Alt with e acute, ESC C3 A9": [b"\x1b\xc3\xa9"],
        }
        for name, pieces in keys.items():
            with self.subTest(name):
                for _ in range(5):  # a busy machine may stretch a gap past the pause's wait
                    s = self.session()
                    s.expect_pause()
                    if s.type_pieces(pieces) < KEY_REST - 0.01:
                        break
                self.answer_dialogue(s)
                self.assertEqual(s.screen.count(b"Current DPI:"), 1, "key bytes reached a prompt")
                s.expect_pause()
                s.type(b"\n")
                self.assertEqual(s.wait(), 0)

    def test_text_typed_with_the_key_is_left_for_the_prompt(self):
        s = self.session()
        s.expect_pause()
        s.type("é8".encode())
        self.answer_dialogue(s, dpi=b"00\n")
        self.assertEqual(s.screen.count(b"Current DPI:"), 1)
        s.expect_pause()
        s.type(b"\n")
        self.assertEqual(s.wait(), 0)

    def test_a_signal_at_the_pause_restores_the_terminal_then_kills(self):
        ways = [("Ctrl-C", signal.SIGINT, lambda s: s.type(b"\x03")),
                ("SIGTERM", signal.SIGTERM, lambda s: os.kill(s.pid, signal.SIGTERM)),
                ("SIGHUP", signal.SIGHUP, lambda s: os.kill(s.pid, signal.SIGHUP))]
        for name, sig, deliver in ways:
            with self.subTest(name):
                s = self.session()
                s.expect_pause()
                deliver(s)
                status = s.wait()
                self.assertTrue(os.WIFSIGNALED(status) and os.WTERMSIG(status) == sig, status)
                self.assert_modes_restored(s)

    def test_a_stop_at_the_pause_hands_the_terminal_back_and_fg_resumes_the_pause(self):
        # Ctrl-Z is the program's to handle: it puts the terminal's modes back, then stops.
        # SIGSTOP cannot be handled: the shell puts its own modes back, the program its own on fg.
        ctrl_z = (lambda s: s.type(b"\x1a"), True)
        sigstop = (lambda s: os.kill(s.pid, signal.SIGSTOP), False)
        ways = {"Ctrl-Z": [ctrl_z], "Ctrl-Z twice": [ctrl_z, ctrl_z],
                "SIGSTOP from outside": [sigstop], "SIGSTOP, then Ctrl-Z": [sigstop, ctrl_z]}
        for name, stops in ways.items():
            with self.subTest(name):
                s = self.session()
                s.expect_pause()
                pause_modes = s.modes()
                for stop, handled in stops:
                    stop(s)
                    left = s.stopped()
                    self.assertEqual(left, s.modes_before if handled else pause_modes,
                                     "the modes the program stopped in")
                    self.assertEqual(s.state(), "T")
                    self.assert_modes_restored(s, "the shell's modes while the program is stopped")
                    s.fg()
                    self.assertTrue(until(lambda: s.state() == "S" and s.modes() == pause_modes),
                                    "fg did not resume the pause")
                s.type(b"k")
                self.answer_dialogue(s)
                s.expect_pause()
                s.type(b"k")
                self.assertEqual(s.wait(), 0)
                self.assert_modes_restored(s)

    def test_ctrl_z_and_fg_at_a_prompt_keep_echo_and_line_editing(self):
        s = self.session()
        s.expect_pause()
        s.type(b" ")
        s.expect(b"Current DPI:")
        s.type(b"\x1a")
        self.assertEqual(s.stopped(), s.modes_before)
        s.fg()
        self.assertTrue(until(lambda: s.state() == "S"), "fg did not resume the prompt")
        s.read_for(0.3)
        self.assert_modes_restored(s, "fg at the prompt brought back the pause's modes")
        s.type(b"9" + s.modes_before[6][termios.VERASE] + b"800\n")
        s.expect(b"9\b \b800\r\n")
        s.expect(b"Current Sensitivity:")
        s.type(b"1.5\n")
        s.expect(b"New DPI:")
        s.type(b"400\n")
        s.expect(b"New Sensitivity is 3\r\n")
        s.expect_pause()
        s.type(b"k")
        self.assertEqual(s.wait(), 0)

    def test_redirected_output_holds_only_the_program_text(self):
        with tempfile.TemporaryFile() as out:
            s = self.session(stdout=out)
            s.expect_pause()
            s.type(b" ")
            for line in (b"800\n", b"1.5\n", b"400\n"):
                s.type(line)
            s.expect_pause()
            s.type(b" ")
            self.assertEqual(s.wait(), 0)
            out.seek(0)
            self.assertEqual(out.read().decode(), HEADER + result("3"))
        self.assertNotIn(b"Current DPI:", s.screen)

    def test_output_that_cannot_be_written_neither_spins_nor_hangs(self):
        # tavrel 1</dev/tty: standard output is the terminal opened for reading only, so nothing
        # the program writes gets through, yet it waits asleep for each key and value and ends.
        s = self.session(command=("sh", "-c", 'exec "$0" 1</dev/tty', PROGRAM))
        waits = [("the first pause", True, b" "), ("the prompts", False, b"800\n1.5\n400\n"),
                 ("the second pause", True, b" ")]
        for where, in_pause, keys in waits:
            self.assertTrue(until(lambda: s.state() == "S" and s.in_pause_modes() == in_pause),
                            "the program does not wait asleep at " + where)
            self.assert_idle(s)
            s.type(keys)
        status = s.wait()
        self.assertTrue(os.WIFEXITED(status), status)
        self.assertEqual(s.screen, b"800\r\n1.5\r\n400\r\n", "more than the echo was shown")
        self.assert_modes_restored(s)

    def test_ctrl_d_at_a_prompt_ends_the_run_with_failure(self):
        s = self.session()
        s.expect_pause()
        s.type(b" ")
        s.expect(b"Current DPI:")
        s.type(b"\x04")
        s.expect(b"input ended before the value was given")
        status = s.wait()
        self.assertEqual(os.waitstatus_to_exitcode(status), 1)
        self.assertNotIn(PAUSE, s.screen.split(b"Current DPI:")[1])


if __name__ == "__main__":
    unittest.main()
