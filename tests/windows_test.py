#!/usr/bin/env python3
"""The Windows build, cross-compiled with mingw-w64 and run under Wine.

    windows_test.py SOURCE BUILD STEP [cmake options for the cross build | VERSION]

BUILD is the native build folder; the cross build goes to BUILD/windows, Wine's prefix to
BUILD/wine (its runtime folder BUILD/wine-runtime). STEP is one of:
    build     configures and builds BUILD/windows/tavrel.exe
    start     starts one persistent wineserver for the whole test run and warms Wine up
    stop      stops that wineserver
    image     the executable: 64-bit console program, system DLLs only, icon group A, the
              version resource (with the project's VERSION) and manifest, stripped
    dialogue  the shared whole-run cases through pipes, as on POSIX
    console   one interactive run on a pseudo-terminal: colour, both pauses, the result

Where the cross toolchain or Wine is missing, a step says so and exits 77 (skipped), unless the
environment variable CI is "true": then it fails.
"""

import fcntl
import os
import xml.etree.ElementTree as ElementTree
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
VERSION = sys.argv[4] if STEP == "image" and len(sys.argv) > 4 else None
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


def symbols_and_sections(path):
    """The COFF symbol count and the section names of a PE image; a name of the form /N stands
    for a long one (such as .debug_info) kept in the symbol table's strings."""
    with open(path, "rb") as f:
        data = f.read()
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    _, sections, _, _, symbols, optional_size, _ = struct.unpack_from("<HHIIIHH", data, pe + 4)
    table = pe + 24 + optional_size
    names = [data[table + 40 * i:table + 40 * i + 8].rstrip(b"\0").decode("ascii")
             for i in range(sections)]
    return symbols, names


def version_blocks(data, pos=0, end=None):
    """The blocks of a raw version resource as (key, value bytes, child blocks): each is a
    length, a value length (in UTF-16 units where the value is text), a type, the key in
    UTF-16 and the value, each part aligned to 4 bytes from the resource's start."""
    end = len(data) if end is None else end
    blocks = []
    while pos + 6 <= end:
        length, value_length, is_text = struct.unpack_from("<HHH", data, pos)
        if length == 0:
            break
        key_end = pos + 6
        while data[key_end:key_end + 2] != b"\0\0":
            key_end += 2
        key = data[pos + 6:key_end].decode("utf-16-le")
        value_at = (key_end + 2 + 3) // 4 * 4
        value = data[value_at:value_at + value_length * (2 if is_text else 1)]
        children = version_blocks(data, (value_at + len(value) + 3) // 4 * 4, pos + length)
        blocks.append((key, value, children))
        pos = (pos + length + 3) // 4 * 4
    return blocks


def raw_resource(kind):
    """The bytes of the one resource of a type (16 version, 24 manifest), through icoutils."""
    wrestool, = need("wrestool")
    listing = subprocess.run([wrestool, "-l", "--type=%d" % kind, EXE], capture_output=True,
                             text=True, check=True).stdout
    names = re.findall(r"--name=(\S+)", listing)
    assert names == ["1"], "resources of type %d: %r" % (kind, names)
    return subprocess.run([wrestool, "-x", "--raw", "--type=%d" % kind, EXE], capture_output=True,
                          check=True).stdout


# The operating systems the manifest names, by the ids Windows gives them.
SUPPORTED_OS = {
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}": "Windows 7",
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}": "Windows 8",
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}": "Windows 8.1",
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}": "Windows 10 and 11",
}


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

    def test_version_resource_says_what_it_is(self):
        [(key, fixed, children)] = version_blocks(raw_resource(16))
        self.assertEqual(key, "VS_VERSION_INFO")
        signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", fixed)
        self.assertEqual(signature, 0xFEEF04BD)
        numbers = tuple(int(n) for n in VERSION.split(".")) + (0,)
        for ms, ls in [(file_ms, file_ls), (product_ms, product_ls)]:
            self.assertEqual((ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF), numbers)
        blocks = {key: grandchildren for key, _, grandchildren in children}
        [(language, _, values)] = blocks["StringFileInfo"]
        self.assertEqual(language.upper(), "040904B0", "US English, UTF-16")
        strings = {key: value.decode("utf-16-le").rstrip("\0") for key, value, _ in values}
        self.assertTrue(strings.pop("FileDescription"))
        strings.pop("CompanyName", None)
        self.assertEqual(strings, {
            "ProductName": "Tavrel",
            "FileVersion": VERSION,
            "ProductVersion": VERSION,
            "LegalCopyright": "Copyright (c) 2026 the Tavrel authors",
            "OriginalFilename": "tavrel.exe",
            "InternalName": "tavrel",
        })
        [(_, translation, _)] = blocks["VarFileInfo"]
        self.assertEqual(struct.unpack("<HH", translation), (0x409, 1200))

    def test_manifest_runs_as_invoker_on_windows_7_to_11(self):
        root = ElementTree.fromstring(raw_resource(24))
        levels = [e.attrib for e in root.iter() if e.tag.endswith("}requestedExecutionLevel")]
        self.assertEqual(levels, [{"level": "asInvoker", "uiAccess": "false"}])
        ids = [e.get("Id") for e in root.iter() if e.tag.endswith("}supportedOS")]
        self.assertEqual(sorted(ids), sorted(SUPPORTED_OS))

    def test_stripped(self):
        symbols, names = symbols_and_sections(EXE)
        self.assertEqual(symbols, 0)
        self.assertEqual([n for n in names if n.startswith((".debug", "/"))], [])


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
    if STEP == "image" and not VERSION:
        sys.exit("the image step needs the project's version: " + __doc__)
    if STEP != "image":
        need("wine")
        wine_environment()
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(tests[STEP])
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
