#!/usr/bin/env python3
"""The Windows build, cross-compiled with mingw-w64 and run under Wine.

    windows_test.py SOURCE BUILD STEP [cmake options for the cross build...]

BUILD is the native build folder; the cross build goes to BUILD/windows, Wine's prefix to
BUILD/wine (its runtime folder BUILD/wine-runtime). STEP is one of:
    build     configures and builds BUILD/windows/tavrel.exe
    start     starts one persistent wineserver for the whole test run and warms Wine up
    stop      stops that wineserver
    image     the executable: 64-bit console program, system DLLs only, icon group A
    dialogue  the shared whole-run cases through pipes, as on POSIX
    console   one interactive run on a pseudo-terminal: colour, both pauses, the result

Where the cross toolchain or Wine is missing, a step says so and exits 77 (skipped), unless the
environment variable CI is "true": then it fails.
"""

import fcntl
import os
import re
import select
import shutil
import struct
import subprocess
import sys
import tempfile
import termios
import unittest

from dialogue_cases import BANNER, CREDIT, check_cases, run_piped, windows_spelling

SKIPPED = 77

SOURCE, BUILD, STEP = sys.argv[1:4] if len(sys.argv) >= 4 else (None, None, None)
CROSS_OPTIONS = sys.argv[4:]
CROSS = os.path.join(BUILD or "", "windows")
EXE = os.path.join(CROSS, "tavrel.exe")
PREFIX = os.path.join(BUILD or "", "wine")
RUNTIME = os.path.join(BUILD or "", "wine-runtime")

# How long anything may take before a test gives up on it: a guard against hanging, not a measure.
PATIENCE = 120


def give_up(reason):
    """Skips a step for a missing tool, or fails it on CI, where every tool must be there."""
    if os.environ.get("CI") == "true":
        print("failed: %s (CI is true, so nothing is skipped)" % reason)
        sys.exit(1)
    print("skipped: %s" % reason)
    sys.exit(SKIPPED)


def need(*tools):
    """The full paths of the tools, giving up when one is not installed."""
    paths = [shutil.which(tool) for tool in tools]
    missing = [tool for tool, path in zip(tools, paths) if path is None]
    if missing:
        give_up("not installed: " + ", ".join(missing))
    return paths


def wine_environment():
    """Wine's prefix inside the build folder and no debug output, for this process and children.
    Wine also wants a runtime folder of the user's own (newer Wine writes an error onto the
    console without one): a private one beside the prefix, whatever the session provides."""
    os.makedirs(PREFIX, exist_ok=True)
    os.makedirs(RUNTIME, mode=0o700, exist_ok=True)
    os.chmod(RUNTIME, 0o700)
    os.environ["WINEPREFIX"] = PREFIX
    os.environ["XDG_RUNTIME_DIR"] = RUNTIME
    os.environ["WINEDEBUG"] = "-all"


def build():
    cmake = os.environ.get("CMAKE_COMMAND", "cmake")
    need("x86_64-w64-mingw32-g++", "x86_64-w64-mingw32-windres")
    toolchain = os.path.join(SOURCE, "cmake", "mingw-w64-x86_64.cmake")
    subprocess.run([cmake, "-S", SOURCE, "-B", CROSS, "-DCMAKE_TOOLCHAIN_FILE=" + toolchain] +
                   CROSS_OPTIONS, check=True)
    subprocess.run([cmake, "--build", CROSS, "--parallel"], check=True)


def start():
    """A persistent wineserver makes each run take a fraction of a second instead of several.
    The first program Wine starts also starts Wine's own services, which would hold on to the
    pipes they inherit; they are started here, with no pipes, before any test reads one."""
    need("wine", "wineserver")
    wine_environment()
    quiet = {"stdin": subprocess.DEVNULL, "stdout": subprocess.DEVNULL,
             "stderr": subprocess.DEVNULL}
    subprocess.run(["wineserver", "-p"], check=True, timeout=PATIENCE, **quiet)
    subprocess.run(["wine", "cmd", "/c", "exit"], check=True, timeout=PATIENCE * 2, **quiet)


def stop():
    need("wineserver")
    wine_environment()
    subprocess.run(["wineserver", "-k"], timeout=PATIENCE)


def read_pe(path):
    """The machine, the subsystem and the imported DLLs (plain and delay-loaded) of a PE image."""
    with open(path, "rb") as f:
        data = f.read()
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    assert data[pe:pe + 4] == b"PE\0\0", "not a PE image"
    machine, sections, _, _, _, optional_size, _ = struct.unpack_from("<HHIIIHH", data, pe + 4)
    optional = pe + 24
    magic = struct.unpack_from("<H", data, optional)[0]
    subsystem = struct.unpack_from("<H", data, optional + 68)[0]
    table = optional + optional_size
    spans = [struct.unpack_from("<IIII", data, table + 40 * i + 8) for i in range(sections)]

    def at(rva):
        for size, address, raw_size, raw in spans:
            if address <= rva < address + max(size, raw_size):
                return rva - address + raw
        raise ValueError("address %#x is in no section" % rva)

    def name(rva):
        start = at(rva)
        return data[start:data.index(b"\0", start)].decode("ascii")

    def dlls(directory, entry_size, name_field):
        rva = struct.unpack_from("<I", data, optional + 112 + 8 * directory)[0]
        found = []
        while rva:
            entry = struct.unpack_from("<%dI" % (entry_size // 4), data, at(rva))
            if not any(entry):
                break
            found.append(name(entry[name_field]))
            rva += entry_size
        return found

    return machine, magic, subsystem, dlls(1, 20, 3) + dlls(13, 32, 1)


class Image(unittest.TestCase):
    def test_a_64_bit_console_program(self):
        machine, magic, subsystem, _ = read_pe(EXE)
        self.assertEqual(machine, 0x8664, "x86-64")
        self.assertEqual(magic, 0x20B, "PE32+")
        self.assertEqual(subsystem, 3, "console subsystem")

    def test_imports_only_what_every_windows_has(self):
        dlls = read_pe(EXE)[3]
        system = {"kernel32.dll", "msvcrt.dll", "ucrtbase.dll"}
        self.assertIn("kernel32.dll", [dll.lower() for dll in dlls])
        for dll in dlls:
            self.assertTrue(dll.lower() in system or dll.lower().startswith("api-ms-win-crt-"),
                            "needs %s" % dll)

    def test_icon_group_a_holds_six_sizes_at_32_bits(self):
        wrestool, icotool = need("wrestool", "icotool")
        listing = subprocess.run([wrestool, "-l", EXE], capture_output=True, text=True,
                                 check=True).stdout
        groups = re.findall(r"--type=14 --name=(\S+)", listing)
        self.assertEqual(groups, ["'A'"])
        with tempfile.TemporaryDirectory() as folder:
            icon = os.path.join(folder, "a.ico")
            subprocess.run([wrestool, "-x", "--type=group_icon", "--name=A", "-o", icon, EXE],
                           check=True)
            images = subprocess.run([icotool, "-l", icon], capture_output=True, text=True,
                                    check=True).stdout
        found = re.findall(r"--width=(\d+) --height=(\d+) --bit-depth=(\d+)", images)
        sizes = [16, 32, 48, 64, 128, 256]
        self.assertEqual(sorted(found, key=lambda f: int(f[0])),
                         [(str(s), str(s), "32") for s in sizes])


def run_wine(data):
    out, err, code = run_piped(["wine", EXE], data, timeout=PATIENCE)
    return out, err, code


class Dialogue(unittest.TestCase):
    def test_whole_runs_as_on_posix(self):
        # Among them the basic conversion: 800, 1.5 and 400 give 3. A pause that ran with piped
        # input took the first byte as its key press, and the result came out 0.
        check_cases(self, run_wine, windows_spelling)

    def test_no_pause_when_input_is_the_null_device(self):
        # The null device counts as a character device, but it is not a console.
        done = subprocess.run(["wine", EXE], stdin=subprocess.DEVNULL, capture_output=True,
                              timeout=PATIENCE)
        out = windows_spelling(done.stdout.decode("latin-1"))
        self.assertTrue(out.endswith(" \n \nCurrent DPI:\n"), out[-60:])
        self.assertEqual(done.returncode, 1)


# Control sequences of the terminal, which Wine's console writes between and around the text.
CONTROL = re.compile(rb"\x1b\[[0-9;?]*[ -/]*[@-~]")
PAUSE = "Press any key"


class Terminal:
    """The far end of a pseudo-terminal: everything it received, raw and as plain text."""

    def __init__(self, fd):
        self.fd = fd
        self.raw = b""

    def plain(self):
        return CONTROL.sub(b"", self.raw).replace(b"\r", b"").decode("latin-1")

    def wait_for(self, text, count=1, instead=None):
        """Reads until text has been seen count times; the plain text received so far. Gives up
        at once when the text instead turns up first."""
        while self.plain().count(text) < count:
            if instead and instead in self.plain():
                raise AssertionError("%r came before %r: %r" % (instead, text, self.plain()))
            ready, _, _ = select.select([self.fd], [], [], PATIENCE)
            if not ready:
                raise AssertionError("waited in vain for %r; last: %r" % (text, self.plain()[-80:]))
            self.raw += os.read(self.fd, 4096)
        return self.plain()

    def type(self, keys):
        os.write(self.fd, keys)

    def drain(self):
        """Reads what is left once the program has ended."""
        while select.select([self.fd], [], [], PATIENCE)[0]:
            try:
                chunk = os.read(self.fd, 4096)
            except OSError:  # the other end is closed
                return
            if not chunk:
                return
            self.raw += chunk


class Console(unittest.TestCase):
    def test_interactive_run(self):
        master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        proc = subprocess.Popen(["wine", EXE], stdin=slave, stdout=slave, stderr=slave,
                                start_new_session=True)
        os.close(slave)
        terminal = Terminal(master)
        try:
            screen = terminal.wait_for(PAUSE, instead="Current DPI:")
            self.assertTrue(screen.startswith(BANNER + CREDIT + " \n" + PAUSE), screen)
            # The attribute arrives as dark cyan before the first character of the banner.
            colours = re.findall(rb"\x1b\[[0-9;]*m", terminal.raw)
            self.assertEqual(colours[:1], [b"\x1b[36m"])
            self.assertLess(terminal.raw.index(b"\x1b[36m"), terminal.raw.index(b"#"))

            # A digit for the key press: had the pause let it through, the DPI would be 9800.
            terminal.type(b"9")
            terminal.wait_for("Current DPI:")
            terminal.type(b"800\r")
            terminal.wait_for("Current Sensitivity:")
            terminal.type(b"1.5\r")
            terminal.wait_for("New DPI:")
            terminal.type(b"400\r")
            screen = terminal.wait_for(PAUSE, 2)
            dialogue = screen[screen.index(PAUSE):]
            # Whatever the pause writes on its line, the single space follows on the same line.
            self.assertRegex(dialogue, PAUSE + r"[^\n]* \nCurrent DPI:800\n"
                             r"Current Sensitivity:1.5\nNew DPI:400\nNew Sensitivity is 3\n" +
                             PAUSE + r"[^\n]*$")
            self.assertIsNone(proc.poll(), "ended without waiting for the second key")
            terminal.type(b"x")
            self.assertEqual(proc.wait(timeout=PATIENCE), 0)
            terminal.drain()
        finally:
            if proc.poll() is None:
                proc.kill()
                proc.wait()
            os.close(master)


def main():
    steps = {"build": build, "start": start, "stop": stop}
    tests = {"image": Image, "dialogue": Dialogue, "console": Console}
    if STEP in steps:
        steps[STEP]()
        return
    if STEP not in tests:
        sys.exit(__doc__)
    if not os.path.exists(EXE):
        give_up("no cross build at " + EXE)
    if STEP != "image":
        need("wine")
        wine_environment()
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(tests[STEP])
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
