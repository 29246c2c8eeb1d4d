#!/usr/bin/env python3
"""The program on a pseudo-terminal: colour, the pause, whole keys, signals, job control.

    terminal_test.py [COMMAND...] [-- UNITTEST OPTIONS...]

COMMAND is the program's command, build/tavrel unless given. TAVREL_SLOW_PAUSE_END, which ctest
sets, is the command of the test build's program that waits just as the pause ends.

Whatever a test puts around the program (setsid, a redirection, the job shell) goes around the
whole command, so an emulator in front of the program stays in front of it.
"""

import ast
import os
import signal
import subprocess
import sys
import tempfile
import termios
import time
import unittest

import needs
import runs
import texts
from runs import until
from texts import HEADER, PAUSE

COMMAND, UNITTEST_ARGV = runs.arguments(sys.argv)
JOB_SHELL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "job_shell.py")
PAUSE_BYTES = PAUSE.encode()
COLOUR = b"\x1b[0;36;40m"
KEY_REST = 0.05  # how long the pause waits for the rest of a key
# Each case's own deadline, in seconds: a hung pause fails its case at once rather than after
# every wait's patience or ctest's timeout; far above what a case takes under an emulator.
CASE_DEADLINE = 60
# The program's wraps: standard output, or standard input, the terminal opened the wrong way.
OUTPUT_READ_ONLY = ("sh", "-c", 'exec "$@" 1</dev/tty', "sh")
INPUT_WRITE_ONLY = ("sh", "-c", 'exec "$@" 0>/dev/tty', "sh")


def ignoring(name):
    """The wrap that starts the program with the signal ignored, as nohup or a script's
    background job does."""
    return ("sh", "-c", 'trap "" %s; exec "$@"' % name, "sh")


def on_screen(text):
    """Text as the terminal shows it: its line feeds become CR LF, as bytes."""
    return text.replace("\n", "\r\n").encode()


def environment(colour_env=None):
    """This process's environment with the variables that decide the colour replaced: a terminal
    that has colour (TERM=xterm) unless colour_env gives them."""
    env = {name: value for name, value in os.environ.items() if name not in ("TERM", "NO_COLOR")}
    env.update({"TERM": "xterm"} if colour_env is None else colour_env)
    return env


class Session(runs.PseudoTerminal):
    """The command, with wrap in front of it, on a fresh pseudo-terminal under the job shell
    (tests/job_shell.py), which reports the job's stops and its end. stdout goes elsewhere when
    given; colour_env holds TERM and NO_COLOR as the command is to see them (see environment).
    Without job_control the command runs in a session of its own instead, with no shell
    and so no terminal of its own unless it takes one (setsid -c). program is the program's
    command, COMMAND unless given."""

    def __init__(self, wrap=(), stdout=None, control_chars=None, job_control=True,
                 colour_env=None, program=None):
        super().__init__(control_chars)
        self.modes_before = self.modes()
        command = [*wrap, *(program if program else COMMAND)]
        self.report = self.orders = None
        pass_fds = ()
        if job_control:
            self.report, report_write = os.pipe()
            orders_read, self.orders = os.pipe()
            pass_fds = (report_write, orders_read)
            command = [sys.executable, JOB_SHELL, str(report_write), str(orders_read), *command]
        self.shell = subprocess.Popen(command, stdin=self.slave,
                                      stdout=stdout if stdout else self.slave, stderr=self.slave,
                                      pass_fds=pass_fds, start_new_session=True,
                                      env=environment(colour_env))
        for fd in pass_fds:
            os.close(fd)
        self.pid = self.shell.pid
        if job_control:
            self.reports = runs.Reader(self.report)
            self.pid = int(self.next_report())

    def next_report(self):
        """The job shell's next line of report."""
        start = self.reports.seen
        try:
            self.reports.expect(b"\n")
        except AssertionError:
            self.read_for(0.1)
            raise AssertionError("no report from the job shell; the screen ends %r"
                                 % self.screen.data[-200:])
        return self.reports.data[start:self.reports.seen - 1].decode()

    def in_pause_modes(self):
        return self.modes()[3] & (termios.ICANON | termios.ECHO) == 0

    def expect_pause(self):
        """Waits for the pause's message and then for its modes, which it takes only after its
        signal handlers are in place: from then on a key or a signal meets the pause itself."""
        self.expect(PAUSE_BYTES)
        if not until(self.in_pause_modes):
            raise AssertionError("the pause did not take its modes")

    def type_pieces(self, pieces, gap=0.01):
        """Types pieces gap seconds apart, a piece that is a signal sent instead; the longest
        time there really was between two."""
        longest, last = 0, None
        for piece in pieces:
            if last is not None:
                time.sleep(gap)
                longest = max(longest, time.monotonic() - last)
            if isinstance(piece, signal.Signals):
                os.kill(self.pid, piece)
            else:
                self.type(piece)
            last = time.monotonic()
        return longest

    def hang_up(self):
        """Closes the terminal's far end, as when its window is closed."""
        os.close(self.master)
        self.master = None

    def terminal_descriptors(self):
        """How many descriptors past standard error the program holds on its terminal, by the
        terminal's own name or as /dev/tty."""
        terminals = {os.stat(self.slave).st_rdev, os.stat("/dev/tty").st_rdev}
        folder = "/proc/%d/fd" % self.pid
        held = 0
        for fd in os.listdir(folder):
            try:
                info = os.stat(os.path.join(folder, fd))
            except FileNotFoundError:
                continue
            if int(fd) > 2 and info.st_rdev in terminals:
                held += 1
        return held

    def stopped(self):
        """Waits for the job to stop; the modes it left on the terminal."""
        line = self.next_report()
        if not line.startswith("stopped "):
            raise AssertionError("the job did not stop but ended: %s" % line)
        return ast.literal_eval(line.split(" ", 1)[1])

    def fg(self):
        os.write(self.orders, b"fg\n")

    def wait(self):
        """The command's status once it has ended."""
        if not self.report:
            return self.shell.wait(runs.PATIENCE)
        status = int(self.next_report())
        self.shell.wait(runs.PATIENCE)
        return os.waitstatus_to_exitcode(status)

    def state(self):
        return runs.process_stat(self.pid)[0]

    def cpu_ticks(self):
        """The processor time the process has had, user and system, in clock ticks."""
        fields = runs.process_stat(self.pid)
        return int(fields[11]) + int(fields[12])

    def close(self):
        """Kills the job and the shell if they still run, then closes every descriptor."""
        if self.shell.poll() is None:
            try:
                os.killpg(self.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        runs.finish(self.shell)
        for fd in (self.report, self.orders):
            if fd is not None:
                os.close(fd)
        if self.master is None:
            os.close(self.slave)
        else:
            super().close()


def out_of_time(signum, frame):
    """Ends the case that passed its deadline, as a failure; its cleanups then end its runs."""
    raise AssertionError("the case did not end within %d seconds" % CASE_DEADLINE)


class TerminalRuns(unittest.TestCase):
    def setUp(self):
        signal.signal(signal.SIGALRM, out_of_time)
        signal.setitimer(signal.ITIMER_REAL, CASE_DEADLINE)
        self.addCleanup(signal.setitimer, signal.ITIMER_REAL, 0)

    def session(self, **kwargs):
        s = Session(**kwargs)
        self.addCleanup(s.close)
        return s

    def session_typing(self, pieces, gap=0.01):
        """A session at its first pause, the pieces typed gap seconds apart; started again where
        a busy machine stretched a gap past the pause's wait for the rest of a key."""
        for _ in range(5):
            s = self.session()
            s.expect_pause()
            if s.type_pieces(pieces, gap) < KEY_REST - 0.01:
                break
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

    def answer_dialogue(self, s, dpi="800"):
        """Answers the three prompts (the DPI as given) and waits for the result of 3."""
        runs.answer_prompts(s, [(texts.DPI, dpi)] + texts.DIALOGUE[1:])
        s.expect(b"New Sensitivity is 3\r\n")

    def answer_from_the_shown_prompt(self, s):
        """Answers the three prompts, the first already expected (so answer_prompts would wait
        for another), and waits for the result of 3."""
        s.type(b"800\n")
        runs.answer_prompts(s, texts.DIALOGUE[1:])
        s.expect(b"New Sensitivity is 3\r\n")

    def stop_and_resume_the_pause(self, s, resumed=lambda: True):
        """Ctrl-Z and fg at the first pause: the terminal gets a carriage return and the message
        again, nothing more (resumed tells when the pause has begun again); then the run goes
        on to its end."""
        s.type(b"\x1a")
        s.stopped()
        shown = len(s.screen.data)
        s.fg()
        self.assertTrue(until(lambda: s.state() == "S" and resumed()),
                        "fg did not resume the pause")
        s.expect(b"\r" + PAUSE_BYTES)
        s.read_for(0.2)
        self.assertEqual(s.screen.data[shown:], b"\r" + PAUSE_BYTES)
        s.type(b"k")
        self.answer_dialogue(s)
        self.end_at_the_second_pause(s)

    def end_at_the_second_pause(self, s):
        """Ends the second pause with one key; the run must then end well."""
        s.expect_pause()
        s.type(b"\n")
        self.assertEqual(s.wait(), 0)

    def test_whole_run_in_colour_with_two_waiting_pauses(self):
        terminals = {
            "a terminal as it comes": {},
            "a terminal left at stty min 0": {"control_chars": {termios.VMIN: 0}},
            "no controlling terminal (setsid -w)": {"wrap": ("setsid", "-w")}}
        banner_end = on_screen(HEADER.rsplit(" \n", 1)[0])
        # The message's line is ended once its key is read, then each line of the dialogue.
        dialogue = (b"\r\n \r\nCurrent DPI:800\r\nCurrent Sensitivity:1.5\r\nNew DPI:400\r\n"
                    b"New Sensitivity is 3\r\n")
        for name, terminal in terminals.items():
            with self.subTest(name):
                s = self.session(**terminal)
                s.expect(PAUSE_BYTES)
                self.assertEqual(s.screen.data, COLOUR + banner_end + PAUSE_BYTES)
                s.read_for(0.3)
                self.assertTrue(s.screen.data.endswith(PAUSE_BYTES), "the pause did not wait")
                self.assertTrue(until(s.in_pause_modes), "the pause did not take its modes")
                s.type(b"x")
                self.answer_dialogue(s)
                s.expect_pause()
                s.read_for(0.3)
                self.assertTrue(s.screen.data.endswith(PAUSE_BYTES),
                                "the second pause did not wait")
                self.assertEqual(s.state(), "S", "the second pause did not wait")
                self.assertEqual(s.screen.data.split(PAUSE_BYTES),
                                 [COLOUR + banner_end, dialogue, b""])
                s.type(b"y")
                self.assertEqual(s.wait(), 0)
                s.expect(b"\r\n")
                self.assertTrue(s.screen.data.endswith(PAUSE_BYTES + b"\r\n"),
                                "the last line was not ended")
                self.assertEqual(s.screen.data.count(b"\x1b"), 1,
                                 "the colour was set again or reset")
                self.assertNotIn(b"x", s.screen.data.split(PAUSE_BYTES)[1][:4],
                                 "the key was echoed")
                self.assert_modes_restored(s)

    def test_colour_only_where_it_is_wanted(self):
        terminals = [("TERM=xterm", {"TERM": "xterm"}, True),
                     ("NO_COLOR empty", {"TERM": "xterm", "NO_COLOR": ""}, True),
                     ("NO_COLOR=1", {"TERM": "xterm", "NO_COLOR": "1"}, False),
                     ("TERM=dumb", {"TERM": "dumb"}, False),
                     ("TERM empty", {"TERM": ""}, False),
                     ("TERM unset", {}, False)]
        for name, colour_env, coloured in terminals:
            with self.subTest(name):
                s = self.session(colour_env=colour_env)
                s.expect_pause()
                self.assertEqual(s.screen.data.startswith(COLOUR), coloured)
                self.assertEqual(s.screen.data.removeprefix(COLOUR)[:1], b"#")
                s.type(b" ")
                self.answer_dialogue(s)
                self.end_at_the_second_pause(s)
                self.assertEqual(s.screen.data.count(b"\x1b"), 1 if coloured else 0)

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
            "Ctrl+Up, ESC [ 1 ; 5 A": [b"\x1b[1;5A"],
            "Shift+F5, ESC [ 1 5 ; 2 ~": [b"\x1b[15;2~"],
            "a private parameter, ESC [ ? 5 ~": [b"\x1b[?5~"],
            "Alt with up arrow, ESC ESC [ A": [b"\x1b\x1b[A"],
            "Alt with up arrow, its rest late": [b"\x1b\x1b", b"[A"],
            "Alt with F1, ESC ESC O P": [b"\x1b\x1bOP"],
            "up arrow, a SIGCONT in the wait for its rest": [b"\x1b", signal.SIGCONT, b"[A"],
        }
        for name, pieces in keys.items():
            with self.subTest(name):
                s = self.session_typing(pieces)
                self.answer_dialogue(s)
                self.assertEqual(s.screen.data.count(b"Current DPI:"), 1,
                                 "key bytes reached a prompt")
                self.end_at_the_second_pause(s)

    def test_text_typed_with_the_key_is_left_for_the_prompt(self):
        # The key and the digit after it in one write: the pause takes the key whole, the prompt
        # gets the digit + 00. A sequence that breaks off is one key, the byte that broke it
        # included; an escape sequence ends at its final byte, whatever its intermediate bytes.
        keys = {
            "e acute": ("é".encode(), b"8"),
            "the last two-byte lead, DF 80": (b"\xdf\x80", b"8"),
            "euro sign, E2 82 AC": ("€".encode(), b"8"),
            "the last three-byte lead, EF BC A0": (b"\xef\xbc\xa0", b"8"),
            "the first four-byte lead, F0 9F 98 80": (b"\xf0\x9f\x98\x80", b"8"),
            "a lone continuation byte, BF": (b"\xbf", b"8"),
            "a lead broken by a lead, E2 C0": (b"\xe2\xc0", b"8"),
            "a lead broken by a digit, E2 38": (b"\xe2\x38", b"9"),
            "a lead broken by DEL, E2 7F": (b"\xe2\x7f", b"8"),
            "a final byte of @, ESC [ 1 1 @": (b"\x1b[11@", b"8"),
            "an intermediate space, ESC [ SP A": (b"\x1b[ A", b"8"),
            "a C0 byte inside a sequence ends it, ESC [ US": (b"\x1b[\x1f", b"8"),
        }
        for name, (key, digit) in keys.items():
            with self.subTest(name):
                s = self.session()
                s.expect_pause()
                s.type(key + digit)
                runs.answer_prompts(s, [(texts.DPI, "00")] + texts.DIALOGUE[1:])
                s.expect(b"New Sensitivity is %g\r\n" % (int(digit + b"00") * 1.5 / 400))
                self.assertEqual(s.screen.data.count(b"Current DPI:"), 1)
                self.end_at_the_second_pause(s)

    def test_a_signal_at_the_pause_restores_the_terminal_then_kills(self):
        ways = [("Ctrl-C", signal.SIGINT, lambda s: s.type(b"\x03")),
                ("SIGTERM", signal.SIGTERM, lambda s: os.kill(s.pid, signal.SIGTERM)),
                ("SIGHUP", signal.SIGHUP, lambda s: os.kill(s.pid, signal.SIGHUP))]
        for name, sig, deliver in ways:
            with self.subTest(name):
                s = self.session()
                s.expect_pause()
                deliver(s)
                self.assertEqual(s.wait(), -sig)
                self.assert_modes_restored(s)

    def test_a_signal_ignored_at_the_start_stays_ignored(self):
        # Delivered at the pause, at the prompt after it and at the second pause, it changes
        # nothing: the run goes on in the modes of each, and ends well.
        ways = [("SIGINT, by Ctrl-C", "INT", lambda s: s.type(b"\x03")),
                ("SIGHUP", "HUP", lambda s: os.kill(s.pid, signal.SIGHUP))]
        for name, ignored, deliver in ways:
            with self.subTest(name):
                s = self.session(wrap=ignoring(ignored))
                s.expect_pause()
                deliver(s)
                s.read_for(0.2)
                self.assertTrue(s.in_pause_modes(), "the pause lost its modes")
                s.type(b"k")
                s.expect(b"Current DPI:")
                deliver(s)
                s.read_for(0.2)
                self.assert_modes_restored(s, "the prompt's modes")
                self.answer_from_the_shown_prompt(s)
                s.expect_pause()
                deliver(s)
                s.read_for(0.2)
                self.assertTrue(s.in_pause_modes(), "the second pause lost its modes")
                s.type(b"k")
                self.assertEqual(s.wait(), 0)
                self.assert_modes_restored(s)

    def test_a_continue_as_the_pause_ends_leaves_the_prompt_its_modes(self):
        # The test build's program waits 300 ms just after the pause has put the modes back: a
        # SIGCONT then must not bring the pause's modes back for the prompts. That program says
        # so on standard error when the signal came in that wait, held back by the pause; where
        # a busy machine sent it only after the wait, the run is started again.
        slow = os.environ.get("TAVREL_SLOW_PAUSE_END")
        if not slow:
            needs.skip(self, "TAVREL_SLOW_PAUSE_END does not name the test build's program")
        held = b"(SIGCONT held at the end of the pause)"
        for _ in range(5):
            s = self.session(program=runs.command_from([slow]))
            s.expect_pause()
            s.type(b"k")
            self.assertTrue(until(lambda: s.modes() == s.modes_before), "the pause did not end")
            os.kill(s.pid, signal.SIGCONT)
            s.expect(b"Current DPI:")
            if held in s.screen.data:
                break
        self.assertIn(held + b"\r\n \r\nCurrent DPI:", s.screen.data,
                      "the signal did not come in the wait at the end of the pause")
        s.read_for(0.1)
        self.assert_modes_restored(s, "the prompt's modes")
        self.answer_from_the_shown_prompt(s)
        self.end_at_the_second_pause(s)
        self.assert_modes_restored(s)

    def test_a_hang_up_at_the_pause_ends_the_run(self):
        # Without a terminal of its own (so no SIGHUP), the program finds the terminal gone: it
        # ends rather than waiting, or spinning, for ever; also after a SIGCONT broke its wait
        # for the rest of a key (its handler has run once the message is written again).
        ways = {"while it waits for a key": ([], b""),
                "after Esc and a SIGCONT": ([b"\x1b", signal.SIGCONT], b"\r" + PAUSE_BYTES)}
        for name, (pieces, shown) in ways.items():
            with self.subTest(name):
                s = self.session(job_control=False)
                s.expect_pause()
                s.type_pieces(pieces)
                s.expect(shown)
                s.hang_up()
                self.assertEqual(s.wait(), 1)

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
                    s.expect(b"\r" + PAUSE_BYTES)
                s.type(b"k")
                self.answer_dialogue(s)
                s.expect_pause()
                s.type(b"k")
                self.assertEqual(s.wait(), 0)
                self.assert_modes_restored(s)

    def test_ctrl_z_while_the_pause_waits_for_the_rest_of_a_key(self):
        # Esc, then Ctrl-Z before the rest of the key is due. After fg the Esc was the key: the
        # prompt comes with no other key, and the run goes on as ever, on one key per pause.
        endings = ["the second pause ends on one key", "Ctrl-D at a prompt ends the run"]
        for ending in endings:
            with self.subTest(ending):
                s = self.session_typing([b"\x1b", b"\x1a"], gap=0.02)
                self.assertEqual(s.stopped(), s.modes_before, "the modes the program stopped in")
                s.fg()
                s.expect(b"Current DPI:")
                self.assert_idle(s)
                self.assert_modes_restored(s, "the prompt's modes")
                if ending == endings[0]:
                    self.answer_from_the_shown_prompt(s)
                    self.assertEqual(s.screen.data.count(b"Current DPI:"), 1)
                    s.expect_pause()
                    self.assert_idle(s)
                    s.type(b"k")
                    self.assertEqual(s.wait(), 0)
                else:
                    s.type(b"\x04")
                    self.assertEqual(s.wait(), 1)
                self.assert_modes_restored(s)

    def test_ctrl_z_refused_in_an_orphaned_process_group_keeps_the_pause(self):
        # setsid -w -c: the program leads a session of its own on the terminal, an orphaned
        # process group, where the stop is refused. The pause goes on in its modes.
        s = self.session(wrap=("setsid", "-w", "-c"), job_control=False)
        s.expect_pause()
        pause_modes = s.modes()
        s.type(b"\x1a")
        s.read_for(0.3)
        self.assertEqual(s.modes(), pause_modes, "the pause lost its modes")
        s.type(b"k")
        s.expect(b"Current DPI:")
        self.assertTrue(s.screen.data.endswith(PAUSE_BYTES + b"\r\n \r\nCurrent DPI:"),
                        "the key did not end the pause alone, or was echoed")
        self.answer_from_the_shown_prompt(s)
        self.end_at_the_second_pause(s)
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
        runs.answer_prompts(s, texts.DIALOGUE[1:])
        s.expect(b"New Sensitivity is 3\r\n")
        self.end_at_the_second_pause(s)

    def test_redirected_output_holds_only_the_program_text(self):
        with tempfile.TemporaryFile() as out:
            s = self.session(stdout=out)
            s.expect_pause()
            s.type(b" ")
            for line in (b"800\n", b"1.5\n", b"400\n"):
                s.type(line)
            s.expect_pause()
            self.assertEqual(s.terminal_descriptors(), 1, "the first pause's terminal is open")
            s.type(b" ")
            self.assertEqual(s.wait(), 0)
            out.seek(0)
            self.assertEqual(out.read().decode(), HEADER + texts.result("3"))
        self.assertNotIn(b"Current DPI:", s.screen.data)

    def test_output_that_cannot_be_written_neither_spins_nor_hangs(self):
        # tavrel 1</dev/tty: standard output is the terminal opened for reading only, so nothing
        # the program writes gets through, yet it waits asleep for each key and value and ends.
        s = self.session(wrap=OUTPUT_READ_ONLY)
        waits = [("the first pause", True, b" "), ("the prompts", False, b"800\n1.5\n400\n"),
                 ("the second pause", True, b" ")]
        for where, in_pause, keys in waits:
            self.assertTrue(until(lambda: s.state() == "S" and s.in_pause_modes() == in_pause),
                            "the program does not wait asleep at " + where)
            self.assert_idle(s)
            s.type(keys)
        # At the end it says that the output could not be written, and fails.
        self.assertEqual(s.wait(), 1)
        failed = on_screen(texts.WRITE_FAILED % "Bad file descriptor")
        s.expect(failed)
        self.assertEqual(s.screen.data, b"800\r\n1.5\r\n400\r\n" + failed,
                         "more than the echo and the failure was shown")
        self.assert_modes_restored(s)

    def test_input_that_cannot_be_read_ends_the_run_at_once(self):
        # tavrel 0>/dev/tty: standard input is the terminal opened for writing only. No key can
        # be read: the pause ends at once instead of spinning, and so does the first prompt.
        s = self.session(wrap=INPUT_WRITE_ONLY)
        self.assertEqual(s.wait(), 1)
        ended = on_screen(texts.ENDED)
        s.expect(ended)
        self.assertTrue(s.screen.data.endswith(PAUSE_BYTES + b"\r\n \r\nCurrent DPI:\r\n" + ended),
                        s.screen.data[-120:])
        self.assert_modes_restored(s)

    def test_ctrl_d_at_a_prompt_ends_the_run_with_failure(self):
        s = self.session()
        s.expect_pause()
        s.type(b" ")
        s.expect(b"Current DPI:")
        s.type(b"\x04")
        s.expect(b"input ended before the value was given")
        self.assertEqual(s.wait(), 1)
        self.assertNotIn(PAUSE_BYTES, s.screen.data.split(b"Current DPI:")[1])

    def test_fg_writes_the_pause_message_again_byte_for_byte(self):
        # After Ctrl-Z and fg the terminal gets a carriage return and the message, nothing more.
        s = self.session()
        s.expect_pause()
        pause_modes = s.modes()
        self.stop_and_resume_the_pause(s, lambda: s.modes() == pause_modes)

    def test_ctrl_c_at_a_prompt_after_the_pause_leaves_the_modes_as_they_are(self):
        # The pause gives SIGINT its own action back: with echo turned off from outside (stty
        # -echo), Ctrl-C at the prompt ends the run and leaves the terminal as it is.
        s = self.session()
        s.expect_pause()
        s.type(b"k")
        s.expect(b"Current DPI:")
        self.assertTrue(until(lambda: s.modes() == s.modes_before), "the pause did not end")
        quiet = s.modes()
        quiet[3] &= ~termios.ECHO
        termios.tcsetattr(s.slave, termios.TCSANOW, quiet)
        s.type(b"\x03")
        self.assertEqual(s.wait(), -signal.SIGINT)
        self.assertEqual(s.modes(), quiet, "the modes were changed at the end")

    def test_a_short_write_of_the_pause_message_is_followed_by_its_rest(self):
        # tests/short_write.c halves each of the program's writes: the message still shows
        # whole, once, and again so after Ctrl-Z and fg.
        preload = os.environ.get("TAVREL_SHORT_WRITE")
        if not preload:
            needs.skip(self, "TAVREL_SHORT_WRITE does not name the test build's shim")
        s = self.session(wrap=("env", *preload.split()))
        s.expect_pause()
        with open("/proc/%d/maps" % s.pid) as maps:
            self.assertIn("short_write", maps.read(), "the shim was not loaded")
        s.read_for(0.2)
        self.assertTrue(s.screen.data.endswith(b"\n" + PAUSE_BYTES), s.screen.data[-80:])
        self.assertEqual(s.screen.data.count(PAUSE_BYTES[:5]), 1)
        self.stop_and_resume_the_pause(s)


if __name__ == "__main__":
    needs.run(TerminalRuns, argv=UNITTEST_ARGV)
