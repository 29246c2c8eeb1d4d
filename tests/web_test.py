#!/usr/bin/env python3
"""The web page, built with emscripten and driven in headless browsers, in named steps:

    web_test.py build --source DIR --folder DIR [-- CMAKE OPTIONS...]
    web_test.py npm --source DIR --folder DIR
    web_test.py browser --browser chrome|firefox --page FILE --npm DIR [COMMAND...]
    web_test.py line-discipline

build    configures and builds FOLDER/tavrel.html from the sources in DIR with emscripten
npm      installs the pinned npm packages the browser steps need (puppeteer-core, axe-core)
browser  drives the page through tests/web_driver.js in Debian's chromium-headless-shell or
         firefox-esr, and checks what it showed: the terminal's text for each run, compared with
         what a POSIX terminal shows for the same keys with COMMAND (the native program) behind
         it, and in a phone's width what tmux shows at the same width; the form, each of its
         conversions a form of the command line, against the table of argument cases, and as
         people fill it in; what a screen reader is told; the form by keyboard alone, the
         layout in narrow, zoomed and wide windows, no request outside the page, no console
         error, and no accessibility violation that axe-core finds
line-discipline
         runs tests/line_discipline_test.js under Node's own test runner: the page's line
         discipline (web/line_discipline.js) with no DOM, in milliseconds

Where a tool is missing, a step says so and exits 77 (skipped), unless the environment variable
CI is "true": then it fails (see needs.py).
"""

import argparse
import json
import math
import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest

import needs
import runs
from cases import ARGUMENT_CASES, CASES, forms
from texts import CONTROL, DPI, GAME_ROWS, NEW, PAUSE, SENS, fold_nan

PROMPTS = [DPI, SENS, NEW]
# The page's terminal's columns where 80 fit (a window 1280 px wide).
COLUMNS = 80
# What the page writes on a line of its own when a run has ended.
ENDED = "Tavrel has ended. Press any key to run it again."
TESTS = os.path.dirname(os.path.abspath(__file__))
CHROMIUM = ["/usr/lib/chromium/chromium-headless-shell", "chromium-headless-shell"]
FIREFOX = ["firefox-esr", "firefox"]
ARGS = None


def find(names):
    """The first of the programs that is installed (a path or a name on PATH), or None."""
    for name in names:
        path = shutil.which(name)
        if path:
            return path
    return None


def build(args):
    """Configures and builds the page as the preset web does, with the emscripten on PATH."""
    needs.tools("emcc", "npm")
    runs.build(args.source, args.folder, "web", args.cmake_options)


def install_packages(args):
    """npm ci of web/package-lock.json into FOLDER, from npm's cache where it can."""
    npm, = needs.tools("npm")
    os.makedirs(args.folder, exist_ok=True)
    for name in ("package.json", "package-lock.json"):
        shutil.copy(os.path.join(args.source, "web", name), args.folder)
    subprocess.run([npm, "ci", "--prefer-offline", "--no-audit", "--no-fund"], cwd=args.folder,
                   check=True)


def line_discipline():
    """node --test of the page's line discipline; exits with its status."""
    node, = needs.tools("node")
    sys.exit(subprocess.run([node, "--test", os.path.join(TESTS, "line_discipline_test.js")],
                            check=False).returncode)


# --- What a POSIX terminal shows ---


def render(data):
    """The text a terminal of unlimited width shows for the bytes written to it, each row
    without its trailing blanks and no empty rows at the end."""
    rows, row, column = [[]], 0, 0
    for char in CONTROL.sub(b"", data).decode("utf-8", "replace"):
        if char == "\r":
            column = 0
        elif char == "\n":
            row += 1
            if row == len(rows):
                rows.append([])
        elif char == "\b":
            column = max(column - 1, 0)
        elif char == "\t":
            column = (column // 8 + 1) * 8
        else:
            line = rows[row]
            line.extend(" " * (column + 1 - len(line)))
            line[column] = char
            column += 1
    return shown("\n".join("".join(line) for line in rows))


def shown(text):
    """Screen text compared: rows without trailing blanks, no empty rows at the end, NaN
    folded."""
    return fold_nan("\n".join(row.rstrip() for row in text.split("\n")).rstrip("\n"))


def stops(text):
    return sum(text.count(word) for word in [PAUSE] + PROMPTS)


def paste(terminal, proc, text):
    """Pastes text into the terminal, each line feed an Enter, and lets the program go on only
    once the terminal has echoed all of it, as a terminal echoes a paste that arrives at once:
    the program stopped meanwhile, so that no prompt it writes can come between the echoes."""
    os.kill(proc.pid, signal.SIGSTOP)
    if not runs.until(lambda: stopped(proc.pid)):
        raise AssertionError("the program did not stop")
    terminal.type(text.replace("\n", "\r").encode())
    echo = text.replace("\n", "\r\n").encode()
    while not terminal.screen.data.endswith(echo):
        if not terminal.screen.read_some(runs.PATIENCE):
            raise AssertionError("the paste was not echoed: %r" % terminal.screen.data)
    os.kill(proc.pid, signal.SIGCONT)


def stopped(pid):
    """Whether the process is stopped by a signal."""
    return runs.process_stat(pid)[0] == "T"


# How a step reaches the terminal: typed as keys (no "by"), or one of these.
PASTES = ("paste", "Control+v", "Control+Shift+v", "Shift+Insert")
COPIES = ("Control+c", "Control+Insert")


def default_interrupt():
    """The interrupt's default action, for a child that is to meet it."""
    signal.signal(signal.SIGINT, signal.SIG_DFL)


def on_terminal(steps):
    """What a POSIX terminal shows for the steps with the native program behind it: a step's
    keys typed once its stop shows (one typed early too: the terminal keeps it for that stop),
    a paste arriving at once, a copy sending nothing."""
    env = dict(os.environ, TERM="dumb")
    with runs.PseudoTerminal() as terminal:
        # A session of its own with the terminal as its controlling one, so that Ctrl-C there
        # is the interrupt, even where the test runs in a shell's background (which ignores it).
        proc = subprocess.Popen(["setsid", "-c"] + ARGS.command, stdin=terminal.slave,
                                stdout=terminal.slave, stderr=terminal.slave, env=env,
                                preexec_fn=default_interrupt)
        try:
            reader = terminal.screen
            for step in steps:
                while stops(reader.data.decode("latin-1")) < step["stops"]:
                    if not reader.read_some(runs.PATIENCE):
                        raise AssertionError("stop %d not shown: %r" % (step["stops"],
                                                                        reader.data))
                if step.get("by") in PASTES and step["keys"]:
                    paste(terminal, proc, step["keys"])
                elif step.get("by") not in COPIES:
                    terminal.type(step["keys"].encode())
            proc.wait(timeout=runs.PATIENCE)
            while reader.read_some(0.1):
                pass
        finally:
            runs.finish(proc)
        return render(reader.data)


def on_tmux(steps, width):
    """The lines that tmux shows in a window of the width for the steps with the native program
    behind it, each row it wrapped joined to the one before, blanks written kept, the history
    included: the steps as on_terminal takes them, a paste typed (its keys hold no line break)."""
    tmux = shutil.which("tmux")
    with tempfile.TemporaryDirectory() as folder:
        base = [tmux, "-S", os.path.join(folder, "socket"), "-f", "/dev/null"]

        def capture():
            return subprocess.run(base + ["capture-pane", "-p", "-N", "-J", "-S", "-", "-E", "-"],
                                  capture_output=True, text=True, check=True).stdout

        def dead():
            return subprocess.run(base + ["display-message", "-p", "#{pane_dead}"],
                                  capture_output=True, text=True).stdout.strip() == "1"

        subprocess.run(base + ["new-session", "-d", "-x", str(width), "-y", "50",
                               " ".join(map(shlex.quote, ARGS.command))], check=True)
        try:
            subprocess.run(base + ["set-option", "remain-on-exit", "on"], check=True)
            for step in steps:
                if not runs.until(lambda: stops(capture()) >= step["stops"]):
                    raise AssertionError("stop %d not shown in tmux: %r" % (step["stops"],
                                                                            capture()))
                if step.get("by") not in COPIES and step["keys"]:
                    subprocess.run(base + ["send-keys", "-l", "--", step["keys"]], check=True)
            if not runs.until(dead):
                raise AssertionError("the program did not end in tmux: %r" % capture())
            rows = capture().split("\n")
        finally:
            subprocess.run(base + ["kill-server"], capture_output=True)
    dead_at = next((i for i, row in enumerate(rows) if row.startswith("Pane is dead")),
                   len(rows))
    return "\n".join(rows[:dead_at])


# --- The banner as the page's terminal shows it ---


def banner():
    """The lines the dialogue begins with, up to the first blank one: the banner, as the native
    program writes it."""
    lines = subprocess.run(ARGS.command, stdin=subprocess.DEVNULL, capture_output=True,
                           text=True, check=False).stdout.split("\n")
    return lines[:next(i for i, line in enumerate(lines) if not line.strip())]


def between_words(line, width):
    """The rows a line takes that the page's terminal shows from a row's start, the width wide:
    broken at the last blank before the edge, again and again; where a word is wider than the
    row, the whole line wrapped at the edge as by any terminal."""
    rows = []
    rest = line
    while len(rest) > width:
        blank = rest.rfind(" ", 0, width + 1)
        if blank <= 0:
            return [line[at:at + width] for at in range(0, len(line), width)]
        rows.append(rest[:blank])
        rest = rest[blank + 1:]
    return rows + [rest]


def wrapped_between_words(lines, width, as_rows=True):
    """What the page's terminal, the width wide, shows for a terminal's lines of a run (each
    wrapped row joined to the one before): a line the program wrote whole from a row's start
    broken between words; one that holds a prompt or the pause, and so what was typed after it,
    wrapped at the edge as any terminal wraps it: as rows, or where not as_rows, as the line
    whole (the page's screen read with each wrapped row joined)."""
    rows = []
    for line in lines.split("\n"):
        if any(stop in line for stop in [PAUSE] + PROMPTS):
            rows += [line[at:at + width] for at in range(0, max(len(line), 1), width)
                     ] if as_rows else [line]
        else:
            rows += between_words(line, width)
    return shown("\n".join(rows))


# --- The runs typed into the page ---


def typed_case(data, dialogue):
    """The steps of a whole-run case typed at a terminal: a key at the pause, each line once
    its prompt shows (a line with no number shows none), a key at the last pause."""
    lines = data.decode("latin-1").split("\n")[:-1]
    steps = [{"stops": 1, "keys": " "}]
    answered = 0
    for line in lines:
        steps.append({"stops": 2 + answered, "keys": line + "\r"})
        answered += bool(line.strip())
    prompts = len(re.findall("|".join(PROMPTS), dialogue))
    steps.append({"stops": 2 + prompts, "keys": " "})
    return steps


def answered(dpi, sensitivity, new_dpi, first=" ", last=" "):
    """The steps of a run given the three answers as typed keys, and the keys of the pauses."""
    return [{"stops": 1, "keys": first}, {"stops": 2, "keys": dpi}, {"stops": 3, "keys": sensitivity},
            {"stops": 4, "keys": new_dpi}, {"stops": 5, "keys": last}]


def rest(stop=3):
    """The steps that answer the prompts from the sensitivity's (or the new DPI's) on and end the
    last pause."""
    keys = {3: "1.5\r", 4: "400\r", 5: " "}
    return [{"stops": n, "keys": keys[n]} for n in range(stop, 6)]


# A hundred digits at the DPI's prompt, wrapped by the terminal, and Backspace back across the
# wrap to 80: the prompt gets 800.
LONG_ERASE = "8" + "0" * 99 + "\x7f" * 98 + "0\r"

# The run on the page as a person opens it, nothing held back: the program compiled at once, as
# the engine allows, and its code decoded by the page's own loop where the engine has no
# Uint8Array.fromBase64.
OPENED = answered("800\r", "1.5\r", "400\r")

# (what the run shows, its steps), each compared with a POSIX terminal given the same keys. A step
# waits until the screen shows that many stops, then its keys reach the terminal: typed (the
# default), or "by" the terminal's paste, "dictation" (text inserted with no key event), a key
# chord that pastes them from the clipboard (holding "clip" where that differs from what the
# terminal gets) or one that copies the text "copy" selected on the screen. A step marked
# "early" is typed before the program has started (in the first run: as the page opens), and
# must still reach its stop.
SCENARIOS = [
    # The first run is the one on the page as it opens: a key pressed before its pause has begun.
    ("a key pressed as the page opens ends the pause that follows",
     [{"stops": 1, "keys": "x", "early": True}, {"stops": 2, "keys": "\x03"}]),
] + [
    (name, typed_case(data, dialogue)) for name, data, dialogue, status, *_ in CASES
    # Typed: the lines that end with a line feed and give a result; a carriage return typed is
    # the Enter key itself.
    if status == 0 and data.endswith(b"\n") and b"\r" not in data
] + [
    ("an arrow key and a letter end the pauses and reach no prompt",
     answered("800\r", "1.5\r", "400\r", first="\x1b[A", last="x")),
    ("Backspace erases the last character, and nothing on an empty line",
     answered("\x7f9\x7f8000\x7f\r", "1.55\x7f\r", "400\r")),
    ("Ctrl-I types a tab", answered("\t800\r", "1.5\t\r", "400\r")),
    ("a paste is typed as its characters, each line feed an Enter",
     [{"stops": 1, "keys": " "}, {"stops": 2, "keys": "800\n1.5\n400\n", "by": "paste"},
      {"stops": 5, "keys": " "}]),
    ("a paste ahead of the prompts is kept for them",
     [{"stops": 1, "keys": " "}, {"stops": 2, "keys": "800\n", "by": "paste"},
      {"stops": 3, "keys": "1.5\n400\n", "by": "paste"}, {"stops": 5, "keys": " "}]),
    ("Ctrl-D on an empty line ends the input",
     [{"stops": 1, "keys": " "}, {"stops": 2, "keys": "800\r"}, {"stops": 3, "keys": "\x04"}]),
    ("Ctrl-D on a line emptied by Backspace ends the input",
     [{"stops": 1, "keys": " "}, {"stops": 2, "keys": "1\x7f\x04"}]),
    ("text inserted with no key event (dictation, an on-screen keyboard) is typed",
     [{"stops": 1, "keys": "x", "by": "dictation"}, {"stops": 2, "keys": "800", "by": "dictation"},
      {"stops": 2, "keys": "\r"}, {"stops": 3, "keys": "1.5", "by": "dictation"},
      {"stops": 3, "keys": "\r"}] + rest(4)),
    ("Ctrl+V pastes; Ctrl+C with text selected copies it and sends nothing",
     [{"stops": 1, "keys": " "}, {"stops": 2, "keys": "800"},
      {"stops": 2, "keys": "", "by": "Control+c", "copy": "800"}, {"stops": 2, "keys": "\x15"},
      {"stops": 2, "keys": "800", "by": "Control+v", "clip": None}, {"stops": 2, "keys": "\r"}]
     + rest()),
    ("Ctrl+Insert copies, Shift+Insert and Ctrl+Shift+V paste",
     [{"stops": 1, "keys": " "}, {"stops": 2, "keys": "800\r"}, {"stops": 3, "keys": "1.5"},
      {"stops": 3, "keys": "", "by": "Control+Insert", "copy": "1.5"},
      {"stops": 3, "keys": "\r"}, {"stops": 4, "keys": "1.5", "by": "Shift+Insert", "clip": None},
      {"stops": 4, "keys": "\x15"}, {"stops": 4, "keys": "400", "by": "Control+Shift+v"},
      {"stops": 4, "keys": "\r"}, {"stops": 5, "keys": " "}]),
    ("a paste of nothing, or of nothing typeable, does nothing at the pause and at a prompt",
     [{"stops": 1, "keys": "", "by": "Shift+Insert"},
      {"stops": 1, "keys": "", "by": "Control+v", "clip": "\x01\x1b\x7f"},
      {"stops": 1, "keys": " "}, {"stops": 2, "keys": "", "by": "Control+v"},
      {"stops": 2, "keys": "", "by": "paste"}, {"stops": 2, "keys": "800\r"}] + rest()),
    # At a prompt with nothing typed: a terminal drops the echo of what a Ctrl-C in the same
    # read follows, which the page cannot tell from keys typed apart.
    ("Ctrl+C at a prompt is the interrupt: ^C, and the run ends at once",
     [{"stops": 1, "keys": " "}, {"stops": 2, "keys": "800\r"}, {"stops": 3, "keys": "\x03"}]),
    ("Ctrl+C at the pause ends the run, with nothing echoed",
     [{"stops": 1, "keys": "\x03"}]),
    ("Ctrl+U erases the line typed so far", answered("999\x15800\r", "1.5\r", "400\r")),
    ("Ctrl+W erases the last word and the blanks after it, and stops at punctuation",
     answered("7 999  \x17\x17800\r", "1.5\x175\r", "400\r")),
    ("Backspace goes back across a wrapped line", answered(LONG_ERASE, "1.5\r", "400\r")),
    ("keys typed before the pause has begun end it, and text typed before a prompt goes to it",
     [{"stops": 1, "keys": " ", "early": True}, {"stops": 2, "keys": "800\r", "early": True}]
     + rest()),
]
# The dialogue's cases in a phone's window, against tmux at the width the page's terminal takes
# there: the typed ones, each line's keys without a line break pasted.
NARROW = 360
NARROW_SCENARIOS = [(name, steps) for name, steps in SCENARIOS
                    if not any(step.get("copy") or step.get("by") in PASTES for step in steps)]

# The command line's cases that the form can be filled in for, each in the conversion of the
# page's form that makes its argument list, where one does (the drivers find it in the page's own
# table): none with a line break in an argument, which a field of one line drops as it is typed or
# pasted, and none with a value given apart that starts with '-' and is no number, which the
# command line takes for an option but a field holds as its value.
VALUE_OPTIONS = ("--game", "--to", "--zoom", "--fov", "--to-fov", "--aspect", "--match")
FORM_CASES = [case for case in ARGUMENT_CASES
              if not any(ch in arg for arg in case[1] for ch in "\r\n")
              and not any(option in VALUE_OPTIONS and re.match(r"-[^0-9.]", value)
                          for option, value in zip(case[1], case[1][1:]))]
# Values that the page's words turn on, filled into the form like the cases above and held
# against what the program prints for them, every line the page shows: an answer with the line the
# program adds on standard error, and refusals where a stand-in value or an option could show.
PAGE_CASES = [
    ("a setting outside the game's range: the answer, then the program's line",
     ["--game", "cs2", "--to", "minecraft", "800", "0.1"]),
    ("a setting past a game's slider: the answer, then the program's line",
     ["--game", "cs2", "--to", "r6", "800", "200"]),
    ("a zoom's setting past its slider: the answer, then the program's line",
     ["--game", "overwatch2", "--zoom", "widowmaker", "--fov", "50"]),
    ("a game with no zooms is named alone, not the zooms of a game never typed",
     ["--game", "valorant", "--zoom", "scope"]),
    ("a zoom that needs a FOV marks the Field of View, in the page's words",
     ["--game", "overwatch2", "--zoom", "widowmaker"]),
]
# Conversions filled in, for the zooms the Zoom field then offers and what the answer is named:
# held against the program's list of the game's zooms (tavrel --game GAME --zooms) and of games.
NAMED = [
    {"conversion": "zoom", "values": {"game": "csgo", "zoom": "awp-1"}},
    {"conversion": "zoom", "values": {"game": "overwatch2", "zoom": "ana", "fov": "103"}},
    {"conversion": "zoom", "values": {"game": "r6", "zoom": "2.5x", "fov": "90"}},
    {"conversion": "zoom", "values": {"game": "valorant", "zoom": "scope"}},
    {"conversion": "game", "values": {"game": "cs2", "to-game": "valorant",
                                      "current-dpi": "800", "current-sensitivity": "2"}},
    {"conversion": "for-cm360", "values": {"game": "apex", "cm": "30", "current-dpi": "800"}},
]
# The picture of the match, step by step: a conversion filled in, or a change to its fields; the
# picture held against the degrees the program gives for each view (--hfov, --vfov), absent
# where the conversion has no two fields of view or no answer.
PICTURED = [
    {"conversion": "fov", "values": {"game": "csgo", "fov": "90", "to-game": "valorant",
                                     "to-fov": "103", "current-dpi": "800",
                                     "current-sensitivity": "2"}},
    {"change": True, "values": {"to-fov": "70"}},
    {"change": True, "values": {"match": "50%"}},
    {"change": True, "values": {"match": "100v", "aspect": "4:3"}},
    {"change": True, "values": {"game": "cs2", "fov": "60v", "aspect": "2560x1080", "match": "0"}},
    {"change": True, "values": {"to-fov": "abc"}},
    {"conversion": "dpi", "values": {"current-dpi": "800", "current-sensitivity": "1.5",
                                     "new-dpi": "400"}},
    {"conversion": "game", "values": {"game": "cs2", "to-game": "valorant", "current-dpi": "800",
                                      "current-sensitivity": "2"}},
    {"conversion": "zoom", "values": {"game": "csgo", "zoom": "awp-1"}},
    {"change": True, "values": {"fov": "90h4:3", "match": "75"}},
    {"conversion": "zoom", "values": {"game": "overwatch2", "zoom": "ana", "fov": "103"}},
    {"conversion": "zoom", "values": {"game": "r6", "zoom": "4x", "fov": "90"}},
]
# The form's states that axe-core checks too: the picture showing, a line the program adds beneath
# an answer, and a field marked for a refusal that names its option, its hint showing.
STATES = [PICTURED[0], {"conversion": "game", "values": {
    "game": "cs2", "to-game": "minecraft", "current-dpi": "800", "current-sensitivity": "0.1"}},
          {"conversion": "zoom", "values": {"game": "overwatch2", "zoom": "widowmaker"}}]
# The options whose value may end in % or be followed by v (the help's P): their fields take text
# from a phone's keyboard, not digits alone.
SUFFIXED = {"--match"}
KEYBOARD = ["800", "2.2", "1200"]
# Keys typed quickly into the last field of a conversion whose other fields are filled in: each
# value as the field holds it after a key, with the answer each gives.
QUICK = {"conversion": "dpi", "fields": {"current-dpi": "800", "current-sensitivity": "1.5"},
         "field": "new-dpi", "values": ["4", "40", "400"]}
QUICK_ANSWERS = ["300", "30", "3"]
# Windows to lay the page out in, (width, device scale): a phone's, a 1280 px one zoomed to 200 %,
# a desktop's.
WIDTHS = [(360, 1), (640, 2), (1280, 1)]
# Phones' widths, each too narrow for 80 columns, to draw the banner in.
PHONES = [320, 360, 375, 412]
LONG = "x" * 20000

# The form as people fill it in: (what it shows, the conversion, the steps, each a value typed
# into a field, pasted into it from the clipboard or a key pressed in it, what the answer then
# shows (and where the last step presses a key, its live region says at once), the fields
# marked as wrong, the fields' values afterwards where they matter). The last leaves an error
# showing, for the checks of its look and of accessibility.
FORM_ROWS = [
    ("the first digit of the DPI says nothing of the fields not typed yet", "dpi",
     [{"field": "current-dpi", "type": "8"}], "", [], None),
    ("a game not in the list, in the page's words", "cm360",
     [{"field": "game", "type": "xyz"}, {"field": "current-dpi", "type": "800"},
      {"field": "current-sensitivity", "type": "1.5"}],
     "Game: 'xyz' is not in the list of games; pick one from the list, or give the game's yaw, "
     "such as 0.022", ["game"], None),
    ("a game to convert to not in the list, in the page's words", "game",
     [{"field": "to-game", "type": "no such game"}],
     "To Game: 'no such game' is not in the list of games; pick one from the list, or give the "
     "game's yaw, such as 0.022", ["to-game"], None),
    ("a plain FOV for a game with no measure, in the page's words", "fov",
     [{"field": "game", "type": "apex"}, {"field": "fov", "type": "110"}],
     "Field of View: '110' needs its measure here: 110h across the screen, 110v top to bottom, "
     "110h4:3 across a 4:3 screen", ["fov"], None),
    ("a plain FOV for a game given as its yaw, in the page's words", "fov",
     [{"field": "game", "type": "0.07"}, {"field": "fov", "type": "103"}],
     "Field of View: '103' needs its measure here: 103h across the screen, 103v top to bottom, "
     "103h4:3 across a 4:3 screen", ["fov"], None),
    ("a zoom typed before its game names no game the form stands in with", "zoom",
     [{"field": "zoom", "type": "scope"}], "", [], None),
    ("Enter with fields empty names them, said at once", "dpi",
     [{"field": "current-dpi", "type": "800"}, {"field": "current-dpi", "press": "Enter"}],
     "To fill in: Current Sensitivity, New DPI", ["current-sensitivity", "new-dpi"], None),
    ("after an Enter the fields still empty are named as the others are filled, an optional one "
     "never", "game",
     [{"field": "game", "press": "Enter"}, {"field": "game", "type": "csgo"},
      {"field": "current-dpi", "type": "800"}],
     "To fill in: To Game, Current Sensitivity", ["to-game", "current-sensitivity"], None),
    ("Enter with every field filled in shows the answer alone", "dpi",
     [{"field": "current-dpi", "press": "Enter"}, {"field": "current-dpi", "type": "800"},
      {"field": "current-sensitivity", "type": "1.5"}, {"field": "new-dpi", "type": "400"},
      {"field": "new-dpi", "press": "Enter"}], "3", [], None),
    ("41 characters pasted into a field are quoted cut to 40", "dpi",
     [{"field": "current-dpi", "paste": LONG[:41]}],
     "Current DPI: '%s…' is not a number" % LONG[:40], ["current-dpi"], None),
    ("20,000 characters pasted into a field are quoted cut to 40", "dpi",
     [{"field": "current-dpi", "paste": LONG}],
     "Current DPI: '%s…' is not a number" % LONG[:40], ["current-dpi"], None),
    ("three lines pasted into the first field fill it and the fields after it", "dpi",
     [{"field": "current-dpi", "paste": "800\n1.5\n400"}], "3", [],
     {"current-dpi": "800", "current-sensitivity": "1.5", "new-dpi": "400"}),
    ("a comma in the sensitivity names and marks the field", "dpi",
     [{"field": "current-dpi", "type": "800"}, {"field": "current-sensitivity", "type": "1,5"},
      {"field": "new-dpi", "type": "400"}],
     "Current Sensitivity: '1,5' is not a number; the decimal separator is '.'",
     ["current-sensitivity"], None),
]


# The control characters C names, as the program's messages escape them.
C_ESCAPES = {"\a": "\\a", "\b": "\\b", "\t": "\\t", "\n": "\\n", "\v": "\\v", "\f": "\\f",
             "\r": "\\r", "\x1b": "\\e"}


def escaped(value):
    """A value as the program's messages quote it: each control character as C escapes it, a C1
    control by the two bytes UTF-8 writes it with."""
    def escape(char):
        code = ord(char)
        if char in C_ESCAPES:
            return C_ESCAPES[char]
        if code < 0x20 or code == 0x7f:
            return "\\x%02x" % code
        if 0x80 <= code <= 0x9f:
            return "\\xc2\\x%02x" % code
        return char
    return "".join(escape(char) for char in value)


def without_command_line(said, table, quoted=None):
    """A refusal as the page words what speaks of the command line: an unknown game (the value
    quoted, as given or as the refusal quotes it up to its first "; ") in the words of the
    page's table, whatever the program's words after it; and how to give the yaw of a title left
    out."""
    if table["yawGiven"] in said:
        return said[:said.index(table["yawGiven"])] + "; " + table["leftOut"]
    if not said.startswith("unknown game " + (quoted or "'")):
        return said
    if quoted is None:
        quoted = re.match(r"unknown game ('.*?')(?=; |$)", said, flags=re.S).group(1)
    return "%s %s" % (quoted, table["unlisted"])


def labelled(table, conversion, said):
    """A line of the program as the page words it for a conversion: each option of one of its
    fields as the field's label; and the field whose option it names last, or None."""
    named = []

    def label(match):
        field = next((field for field in fields_of(table, conversion)
                      if field.get("option") == match.group(0)), None)
        if field:
            named.append(field["id"])
        return field["label"] if field else match.group(0)
    text = re.sub(r"--[a-z0-9-]+", label, said)
    return text, named[-1] if named else None


def row_of(table, conversion):
    """The conversion of the page's table with that value."""
    return next(row for row in table["conversions"] if row["value"] == conversion)


def every_game_row(line):
    """A line of --to-all as the page's table reads: the game's title, its setting, and its
    range where the game cannot be set to it, a cell each."""
    id, setting, *note = re.split(r" {2,}", line)
    title = next(row[3] for row in GAME_ROWS if row[0] == id)
    return "\t".join([title, setting] + (note or [""]))


def form_expects(table, form, out, err, status):
    """What the form shows first for a case of the command line filled into the conversion of the
    page's table, and the field it names: the result, and beneath it each line the program adds on
    standard error, in the page's words; or for the first field (in the form's
    order) whose value the program's refusal quotes, its label's place ({label}) and the refusal
    in the page's words, with the value cut to the length the table gives, a value taken for an
    option said to be no number or no game, and an unknown game said without the command line;
    nothing while that field is empty; a plain FOV for a game with no measure in the page's own
    words; else, where the refusal names a field by its option, that field, each option in the
    page's words."""
    if status == 0:
        notes = [labelled(table, form["conversion"], line[len("tavrel: "):])[0]
                 for line in err.split("\n") if line]
        shown = fold_nan(out).rstrip("\n")
        if row_of(table, form["conversion"]).get("every"):
            shown = "\n".join(every_game_row(line) for line in shown.split("\n"))
        return "\n".join([shown] + notes), None
    said = without_command_line(err[len("tavrel: "):].rstrip("\n"), table)
    for field in fields_of(table, form["conversion"]):
        value = form["values"].get(field["id"])
        if value is None or "'%s'" % escaped(value) not in said:
            continue
        if value == "":
            return "", None
        quoted = "'%s'" % escaped(value)
        if re.search(r"\boption\b", said):
            said = ("unknown game %s" if field["kind"] == "game" else "%s is not a number") % quoted
        said = without_command_line(said, table, quoted)
        chars = escaped(value)
        if len(chars) > table["quoted"]:
            chars = chars[:table["quoted"]] + "…"
        if field.get("with") and re.search(r"\bneeds its measure\b", said):
            return "{label}: " + table["measured"].replace("%s", chars), field["id"]
        return "{label}: " + said.replace(quoted, "'%s'" % chars, 1), field["id"]
    text, field = labelled(table, form["conversion"], said)
    return ("{label}: " + text if field else text), field


def form_args(table, conversion, values):
    """The command line a conversion of the page's table runs for the fields' values, an
    optional field left empty (or not given) left out with its option."""
    row = next(row for row in table["conversions"] if row["value"] == conversion)
    args = []
    for arg in row["args"]:
        if isinstance(arg, str):
            args.append(arg)
            continue
        value = values.get(arg["id"], "")
        if arg.get("optional") and value == "":
            continue
        args += [arg["option"], value] if arg.get("option") else [value]
    return args


def fields_of(table, conversion):
    """The fields of a conversion of the page's table, in order."""
    row = next(row for row in table["conversions"] if row["value"] == conversion)
    return [arg for arg in row["args"] if isinstance(arg, dict)]


# --- The page's conversions against the program's synopsis ---


def synopsis(command):
    """The forms of the program's synopsis (its --help from "Usage:" to the first blank line),
    each as groups_of gives it."""
    return [groups_of(re.findall(r"\[[^\]]*\]|\S+", form)) for form in forms(command)]


def groups_of(words):
    """A form's words as (optional, option or None, takes a value): an option or a value, or
    in brackets an optional one, "[--match P]" an optional option with its value."""
    groups = []
    for word in words:
        optional = word.startswith("[")
        inside = word.strip("[]").split()
        option = inside[0] if inside[0].startswith("--") else None
        groups.append((optional, option, len(inside) > 1 or option is None))
    return groups


def conversion_groups(row):
    """A conversion of the page's table as groups_of gives a form of the synopsis: an option as
    itself, a field as its option and then a value, or in brackets both where it may be left
    out."""
    groups = []
    for arg in row["args"]:
        if isinstance(arg, str):
            groups.append((False, arg, False))
        elif arg.get("option") and not arg.get("optional"):
            groups += [(False, arg["option"], False), (False, None, True)]
        else:
            groups.append((bool(arg.get("optional")), arg.get("option"), True))
    return groups


def same_form(page, program):
    """Whether a conversion's groups and a form's are the same: the options and values in order,
    but for the optional options, which may come anywhere and which one of them may not have."""
    def fixed(groups):
        return [group for group in groups if not (group[0] and group[1])]

    def optional(groups):
        return {group[1]: group for group in groups if group[0] and group[1]}

    both = optional(page).keys() & optional(program).keys()
    return fixed(page) == fixed(program) and all(
        optional(page)[option] == optional(program)[option] for option in both)


def form_cases():
    """The cases the form is filled in for: the command line's, and the page's own with what the
    program prints for them; each (name, arguments, stdout, stderr, status, every line held)."""
    cases = [case[:5] + (False,) for case in FORM_CASES]
    for name, args in PAGE_CASES:
        done = subprocess.run(ARGS.command + args, stdin=subprocess.DEVNULL, capture_output=True,
                              text=True, check=False)
        cases.append((name, args, done.stdout, done.stderr, done.returncode, True))
    return cases


class Page(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        plan = {
            "browser": ARGS.browser, "executable": ARGS.executable, "page": ARGS.page,
            "axe": os.path.join(ARGS.npm, "node_modules", "axe-core", "axe.min.js"),
            "ended": ENDED, "stops": [PAUSE] + PROMPTS,
            "scenarios": [steps for _, steps in SCENARIOS],
            "narrow": {"width": NARROW, "scenarios": [steps for _, steps in NARROW_SCENARIOS]},
            "opened": OPENED,
            "form": [args for _, args, *_ in form_cases()], "tab": KEYBOARD, "widths": WIDTHS,
            "quick": QUICK, "phones": PHONES, "named": NAMED, "pictured": PICTURED,
            "states": STATES,
            "rows": [{"conversion": conversion, "steps": steps}
                     for _, conversion, steps, *_ in FORM_ROWS],
        }
        env = dict(os.environ, NODE_PATH=os.path.join(ARGS.npm, "node_modules"))
        # The plan goes in a file: it is larger than a pipe holds, and Debian 12's Node.js reads
        # a pipe that runs empty for a moment as an error (EAGAIN).
        with tempfile.NamedTemporaryFile("w", suffix=".json") as plan_file:
            json.dump(plan, plan_file)
            plan_file.flush()
            done = subprocess.run([ARGS.node, os.path.join(TESTS, "web_driver.js"),
                                   plan_file.name], stdin=subprocess.DEVNULL,
                                  capture_output=True, text=True, env=env,
                                  timeout=7 * runs.PATIENCE)
        if done.returncode:
            raise AssertionError("the driver failed: " + done.stderr[-3000:])
        cls.seen = json.loads(done.stdout)

    def test_each_run_shows_what_a_posix_terminal_shows(self):
        for (name, steps), screen in zip(SCENARIOS, self.seen["screens"]):
            with self.subTest(name):
                self.assertIn(ENDED, screen)
                run, after = screen.split(ENDED, 1)
                self.assertEqual(shown(run), wrapped_between_words(on_terminal(steps), COLUMNS,
                                                                  as_rows=False))
                self.assertEqual(shown(after), "", "the page's words end the screen")
                self.assertTrue(run.endswith("\n"), "the page's words on a line of their own")

    def test_the_page_as_opened_with_nothing_held_back_and_without_from_base64(self):
        self.assertEqual(len(self.seen["opened"]), 2)
        for screen in self.seen["opened"]:
            self.assertEqual(shown(screen.split(ENDED, 1)[0]),
                             wrapped_between_words(on_terminal(OPENED), COLUMNS, as_rows=False))

    def test_keys_typed_early_were_typed_before_the_pause_began(self):
        for (name, steps), early in zip(SCENARIOS, self.seen["early"]):
            if any(step.get("early") for step in steps):
                with self.subTest(name):
                    self.assertEqual(early, 0, "stops shown before the early keys were typed")

    def test_on_a_phone_each_run_shows_what_tmux_shows_at_the_same_width(self):
        narrow = self.seen["narrow"]
        self.assertLess(narrow["columns"], 80)
        self.assertGreaterEqual(narrow["cell"], 5, "cells narrower than 5 CSS px")
        self.assertFalse(narrow["scrolls"], "the page or the terminal scrolls sideways")
        for (name, steps), screen in zip(NARROW_SCENARIOS, narrow["screens"]):
            with self.subTest(name):
                run = screen.split(ENDED, 1)[0]
                self.assertEqual(shown(run), wrapped_between_words(
                    on_tmux(steps, narrow["columns"]), narrow["columns"]))

    def test_on_a_phone_the_banner_breaks_only_between_words(self):
        lines = banner()
        words = [word for line in lines for word in line.split()]
        for seen in self.seen["credits"]:
            with self.subTest(width=seen["width"], columns=seen["columns"]):
                rows = seen["rows"].split(PAUSE, 1)[0]
                self.assertEqual(rows.split(), words, "a word of the banner cut in two")
        self.assertTrue(any(seen["columns"] < max(map(len, lines))
                            for seen in self.seen["credits"]),
                        "no width narrower than the banner")

    def test_a_screen_reader_hears_the_banner_as_its_words_and_the_rows_have_a_name(self):
        # What the terminal announced up to the new run's pause, the runs before perhaps too.
        spoken = self.seen["spoken"]
        self.assertRegex(spoken["announced"], r"Tavrel, +by KuVeT\n \n" + re.escape(PAUSE))
        self.assertNotIn("#", spoken["announced"])
        self.assertEqual(spoken["rows"], "Terminal")

    def test_the_form_shows_what_the_one_line_form_prints_or_names_the_field(self):
        labels, table = self.seen["labels"], self.seen["table"]
        reached = {got["form"]["conversion"] for got in self.seen["form"] if got}
        self.assertEqual(reached, {row["value"] for row in table["conversions"]},
                         "conversions no argument case fills in")
        for (name, _, out, err, status, whole), got in zip(form_cases(), self.seen["form"]):
            if not got:
                continue
            with self.subTest(name):
                first, field = form_expects(table, got["form"], out, err, status)
                if field:
                    first = first.format(label=labels[field])
                lines = fold_nan(got["text"]).split("\n")
                if status == 0 or whole:
                    self.assertEqual("\n".join(lines), first)
                else:
                    self.assertEqual(lines[0], first)
                marked = {entry["id"]: entry["described"] for entry in got["invalid"]}
                if field:
                    self.assertEqual(marked.get(field), first, "the field is not marked")
                for said in marked.values():
                    self.assertIn(said, got["text"].split("\n"))
                if not field:
                    self.assertEqual(marked, {})

    def test_the_game_fields_offer_the_programs_list_of_games(self):
        out = subprocess.run(ARGS.command + ["--games"], capture_output=True, text=True,
                             check=True).stdout
        offered = []
        for line in out.strip("\n").split("\n"):
            # The id, the yaw or scale, the FOV's measure, the title, and the other names where
            # there are some: two blanks or more apart.
            game, _, _, title, *names = re.split(r" {2,}", line.strip())
            offered.append({"value": game, "label": "%s (%s)" % (title, names[0]) if names
                            else title})
        self.assertGreater(len(offered), 1)
        games = self.seen["games"]
        self.assertEqual(games["options"], offered)
        kinds = {arg["id"] for row in self.seen["table"]["conversions"] for arg in row["args"]
                 if isinstance(arg, dict) and arg["kind"] == "game"}
        self.assertEqual(set(games["fields"]), kinds)

    def test_the_picture_follows_the_fields_and_shows_only_for_two_fields_of_view(self):
        values, conversion = {}, None
        for step, got in zip(PICTURED, self.seen["pictured"]):
            if not step.get("change"):
                values, conversion = {}, step["conversion"]
            values.update(step["values"])
            with self.subTest(conversion=conversion, **values):
                answer = subprocess.run(ARGS.command + form_args(self.seen["table"], conversion,
                                                                 values),
                                        capture_output=True, text=True, check=False)
                pairs = self.matched_views(conversion, values)
                if not pairs or answer.returncode != 0:
                    self.assertIsNone(got)
                    continue
                aspect = ["--aspect", values["aspect"]] if values.get("aspect") else []
                views = []
                for game, fov in pairs:
                    view = ["--game", game, "--fov", fov] + aspect
                    views.append([subprocess.run(ARGS.command + view + [measure],
                                                 capture_output=True, text=True,
                                                 check=True).stdout.strip()
                                  for measure in ("--hfov", "--vfov")])
                self.assert_picture(got, views, values.get("match") or "0")

    def matched_views(self, conversion, values):
        """The views a conversion matches, each (game, FOV), where the picture draws them: the
        two fields of view; the hip-fire one typed and the zoom's, as the program lists it
        (tavrel --game GAME --zooms), where that is a FOV of its own and not a share of the
        hip-fire one; else None."""
        if conversion == "fov":
            return [(values["game"], values["fov"]), (values["to-game"], values["to-fov"])]
        if conversion != "zoom" or not values.get("fov"):
            return None
        zooms = subprocess.run(ARGS.command + ["--game", values["game"], "--zooms"],
                               capture_output=True, text=True, check=True).stdout
        for line in zooms.strip("\n").split("\n"):
            zoom, fov, *_ = re.split(r" {2,}", line.strip())
            if zoom == values["zoom"] and re.match(r"[0-9.]+[hv]", fov):
                return [(values["game"], values["fov"]), (values["game"], fov)]
        return None

    def assert_picture(self, got, views, match):
        """The picture against the program's degrees for each view, (across, top to bottom):
        each box centred, as wide and tall as the tangents of half its degrees, the wider as
        wide as the picture, in each its point P % of the way from its centre to its side (with
        v, to its top); the words naming each view's degrees and the point."""
        self.assertEqual(got["role"], "img")
        self.assertEqual(len(got["views"]), 2)
        tangents = [[math.tan(math.radians(float(d)) / 2) for d in view] for view in views]
        scale = got["views"][0]["width"] / 2 / tangents[0][0]
        self.assertAlmostEqual(max(box["width"] for box in got["views"]), 200, places=6)
        share = float(match.rstrip("%vV")) / 100
        for box, point, (across, down), degrees in zip(got["views"], got["points"], tangents,
                                                        views):
            self.assertAlmostEqual(box["x"], -box["width"] / 2, places=6)
            self.assertAlmostEqual(box["y"], -box["height"] / 2, places=6)
            self.assertAlmostEqual(box["width"] / 2, scale * across, places=6)
            self.assertAlmostEqual(box["height"] / 2, scale * down, places=6)
            if match.endswith(("v", "V")):
                self.assertEqual(point["cx"], 0)
                self.assertAlmostEqual(point["cy"], -share * box["height"] / 2, places=6)
            else:
                self.assertAlmostEqual(point["cx"], share * box["width"] / 2, places=6)
                self.assertEqual(point["cy"], 0)
            self.assertIn("%s° across and %s° top to bottom" % tuple(degrees), got["text"])
        self.assertIn("the centre." if share == 0 else "%g %% of the way from the centre to the %s"
                      % (share * 100, "top" if match.endswith(("v", "V")) else "side"),
                      got["text"])

    def test_each_field_says_what_it_takes_and_what_empty_means(self):
        table = self.seen["table"]
        for row in table["conversions"]:
            shown = {field["id"]: field for field in self.seen["explained"]["fields"][row["value"]]}
            for field in fields_of(table, row["value"]):
                with self.subTest(conversion=row["value"], field=field["id"]):
                    got = shown[field["id"]]
                    if field.get("optional"):
                        self.assertRegex(got["hint"], r"^Optional\b.*\bempty (is|keeps)\b")
                    else:
                        self.assertNotIn("Optional", got["hint"])
                    if got["hint"]:
                        self.assertIn(field["id"] + "-hint", got["described"].split())
                    if field.get("option") in SUFFIXED:
                        self.assertEqual(got["inputMode"], "text")
                    if field["kind"] == "number" and field.get("option") not in SUFFIXED:
                        self.assertEqual(got["inputMode"], "decimal")

    def test_the_zoom_field_offers_the_games_zooms_and_the_answer_says_what_it_is(self):
        titles = {}
        out = subprocess.run(ARGS.command + ["--games"], capture_output=True, text=True,
                             check=True).stdout
        for line in out.strip("\n").split("\n"):
            game, _, _, title, *_ = re.split(r" {2,}", line.strip())
            titles[game] = title
        table = self.seen["table"]
        for case, got in zip(NAMED, self.seen["explained"]["answers"]):
            values = case["values"]
            with self.subTest(**values):
                row = next(row for row in table["conversions"] if row["value"] == case["conversion"])
                label = row["answer"]
                if case["conversion"] != "zoom":
                    game = values.get("to-game", values["game"])
                    self.assertEqual(got["label"], "%s in %s" % (label, titles[game]))
                    continue
                done = subprocess.run(ARGS.command + ["--game", values["game"], "--zooms"],
                                      capture_output=True, text=True, check=False)
                zooms = []
                # The zoom's name, its FOV, the game's setting for it and what players call it.
                for line in done.stdout.strip("\n").split("\n") if done.returncode == 0 else []:
                    zoom, _, setting, called = re.split(r" {2,}", line.strip())
                    zooms.append({"value": zoom, "label": called})
                    if zoom == values["zoom"]:
                        label = "%s: %s (%s)" % (label, setting, called)
                self.assertEqual(got["zooms"], zooms)
                self.assertEqual(got["label"], label)
                self.assertEqual(bool(zooms), done.returncode == 0)

    def test_each_conversion_of_the_form_is_a_form_of_the_programs_synopsis(self):
        forms = synopsis(ARGS.command)
        for row in self.seen["table"]["conversions"]:
            with self.subTest(row["value"]):
                page = conversion_groups(row)
                self.assertTrue(any(same_form(page, form) for form in forms),
                                "%s is no form of %r" % (page, forms))

    def test_the_form_as_people_fill_it_in(self):
        for (name, _, steps, shows, marked, values), got in zip(FORM_ROWS, self.seen["rows"]):
            with self.subTest(name):
                self.assertEqual(got["text"], shows)
                self.assertEqual([entry["id"] for entry in got["invalid"]], marked)
                for entry in got["invalid"]:
                    self.assertEqual(entry["described"], shows, "aria-describedby")
                if values:
                    self.assertEqual({k: got["values"][k] for k in values}, values)
                if "press" in steps[-1]:
                    self.assertEqual(got["said"], shows, "not said at once on Enter")
        heights = {name: got["height"] for (name, *_), got in zip(FORM_ROWS, self.seen["rows"])}
        self.assertEqual(heights["20,000 characters pasted into a field are quoted cut to 40"],
                         heights["41 characters pasted into a field are quoted cut to 40"],
                         "the page grew")

    def test_the_answer_is_said_once_typing_pauses_not_at_each_key(self):
        quick = self.seen["quick"]
        self.assertEqual(quick["shown"], QUICK_ANSWERS[-1], "the answer shows at once")
        self.assertEqual(quick["said"], quick["before"], "said before typing paused")
        self.assertEqual(quick["after"]["now"], QUICK_ANSWERS[-1])
        self.assertEqual(quick["after"]["all"], [QUICK_ANSWERS[-1]],
                         "a half-typed value's answer was said")

    def test_an_error_looks_unlike_an_answer(self):
        looks = self.seen["looks"]
        self.assertNotEqual(looks["error"]["color"], looks["result"]["color"])
        # Firefox's driver (WebDriver BiDi) cannot emulate forced colours: None there.
        if looks["forced"] is not None:
            error, result = looks["forced"]["error"], looks["forced"]["result"]
            self.assertNotEqual((error["font"], error["bar"]), (result["font"], result["bar"]))

    def test_the_form_by_keyboard_alone(self):
        keyboard = self.seen["keyboard"]
        self.assertEqual(keyboard["start"], "xterm-helper-textarea", "the terminal has focus")
        self.assertEqual(keyboard["focus"],
                         ["conversion", "current-dpi", "current-sensitivity", "new-dpi"])
        self.assertEqual((keyboard["typed"], keyboard["entered"]), ("1.46667", "1.46667"))

    def test_each_window_shows_the_whole_form_and_every_row_of_the_terminal(self):
        for layout in self.seen["layouts"]:
            with self.subTest(width=layout["width"]):
                self.assertEqual((layout["scrolls"], layout["inside"]), (False, True))
                self.assertEqual(layout["hidden"], [], "rows not drawn inside the terminal")
                self.assertTrue(layout["beside"], "the scroll bar lies across the text")
                if layout["width"] == 1280:
                    self.assertEqual((layout["columns"], layout["font"]), (80, 15),
                                     "the terminal changed where 80 columns fit")

    def test_nothing_requested_outside_the_page_and_no_console_error(self):
        outside = [url for url in self.seen["requests"]
                   if not url.startswith(("file:", "data:"))]
        self.assertEqual(outside, [])
        self.assertEqual(self.seen["errors"], [])

    def test_no_accessibility_violation(self):
        self.assertEqual(self.seen["violations"], [])
        for step, violations in zip(STATES, self.seen["states"]):
            with self.subTest(**step["values"]):
                self.assertEqual(violations, [])


def browser(args, unittest_argv):
    names = CHROMIUM if args.browser == "chrome" else FIREFOX
    args.executable = find(names)
    if not args.executable:
        needs.skip_script("not installed: " + names[-1])
    args.node, _ = needs.tools("node", "tmux")
    if not os.path.isdir(os.path.join(args.npm, "node_modules", "puppeteer-core")):
        sys.exit("puppeteer-core is not installed in %s: run the npm step first" % args.npm)
    args.command = runs.command_from(args.command)
    global ARGS
    ARGS = args
    unittest.main(argv=unittest_argv)


def main():
    parser = argparse.ArgumentParser()
    steps = parser.add_subparsers(dest="step", required=True)
    for name in ("build", "npm"):
        step = steps.add_parser(name)
        step.add_argument("--source", required=True)
        step.add_argument("--folder", required=True)
    steps.choices["build"].add_argument("cmake_options", nargs="*")
    step = steps.add_parser("browser")
    step.add_argument("--browser", choices=["chrome", "firefox"], required=True)
    step.add_argument("--page", required=True)
    step.add_argument("--npm", required=True)
    step.add_argument("command", nargs="*")
    steps.add_parser("line-discipline")
    args, rest = parser.parse_known_args()
    if args.step == "build":
        build(args)
    elif args.step == "npm":
        install_packages(args)
    elif args.step == "line-discipline":
        line_discipline()
    else:
        browser(args, sys.argv[:1] + rest)


if __name__ == "__main__":
    main()
