#!/usr/bin/env python3
"""cmake --install: the files it puts in place, and that the platform's own checks pass them.

    install_test.py CMAKE BUILD VERSION [EMULATOR...]

Installs the build folder BUILD with the prefix /usr into a temporary DESTDIR. The desktop
entry goes through desktop-file-validate and the manual page through mandoc -Tlint; where one
of them is not installed its check is skipped, or fails where CI is "true" (see needs.py). A
cross build gives its emulator (as CMAKE_CROSSCOMPILING_EMULATOR, command and options) to run
the installed program with.
"""

import os
import struct
import subprocess
import sys
import tempfile
import unittest

import needs

CMAKE, BUILD, VERSION = sys.argv[1:4] if len(sys.argv) >= 4 else (None, None, None)
EMULATOR = sys.argv[4:]

ICON_SIZES = [16, 32, 48, 64, 128, 256]
ICONS = ["share/icons/hicolor/%dx%d/apps/tavrel.png" % (s, s) for s in ICON_SIZES]
FILES = [
    "bin/tavrel",
    "share/applications/tavrel.desktop",
    "share/doc/tavrel/LICENSE",
    "share/doc/tavrel/README.md",
    "share/doc/tavrel/THIRD-PARTY-NOTICES",
    "share/man/man1/tavrel.1",
] + ICONS


def read(path):
    """The bytes of a file."""
    with open(path, "rb") as f:
        return f.read()


class Install(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        environment = dict(os.environ, DESTDIR=cls.folder.name)
        subprocess.run([CMAKE, "--install", BUILD, "--prefix", "/usr"], env=environment,
                       stdout=subprocess.DEVNULL, check=True)
        cls.usr = os.path.join(cls.folder.name, "usr")

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def path(self, name):
        """Where an installed file is, by its name under the prefix."""
        return os.path.join(self.usr, name)

    def test_the_expected_files_and_nothing_else(self):
        found = []
        for root, _, files in os.walk(self.folder.name):
            found += [os.path.relpath(os.path.join(root, f), self.usr) for f in files]
        self.assertEqual(sorted(found), sorted(FILES))
        self.assertTrue(os.access(self.path("bin/tavrel"), os.X_OK))

    def test_each_icon_in_the_folder_of_its_size(self):
        for size, name in zip(ICON_SIZES, ICONS):
            with self.subTest(size=size):
                data = read(self.path(name))
                self.assertEqual(data[:8], b"\x89PNG\r\n\x1a\n")
                self.assertEqual(struct.unpack_from(">II", data, 16), (size, size))

    def test_the_installed_program_converts(self):
        done = subprocess.run(EMULATOR + [self.path("bin/tavrel")], input=b"800\n1.5\n400\n",
                              capture_output=True, timeout=60)
        self.assertTrue(done.stdout.endswith(b"New Sensitivity is 3\n"), done.stdout[-80:])
        self.assertEqual(done.returncode, 0)

    def test_the_desktop_entry_starts_the_program_in_a_terminal(self):
        lines = read(self.path("share/applications/tavrel.desktop")).decode().splitlines()
        entry = dict(line.split("=", 1) for line in lines if "=" in line)
        self.assertEqual(entry["Terminal"], "true")
        # Both are looked up by name: the program on PATH, the icon in the icon themes.
        self.assertEqual(entry["Exec"], "tavrel")
        self.assertEqual(entry["Icon"], "tavrel")

    def test_the_desktop_entry_passes_desktop_file_validate(self):
        validate, = needs.tools("desktop-file-validate", test=self)
        done = subprocess.run([validate, self.path("share/applications/tavrel.desktop")],
                              capture_output=True, text=True, timeout=60)
        self.assertEqual((done.stdout + done.stderr, done.returncode), ("", 0))

    def test_the_manual_page_carries_the_version(self):
        lines = read(self.path("share/man/man1/tavrel.1")).decode().splitlines()
        header = next(line for line in lines if line.startswith(".TH "))
        self.assertTrue(header.startswith(".TH TAVREL 1 "), header)
        self.assertIn('"Tavrel %s"' % VERSION, header)

    def test_the_manual_page_passes_mandoc_lint(self):
        mandoc, = needs.tools("mandoc", test=self)
        done = subprocess.run([mandoc, "-Tlint", self.path("share/man/man1/tavrel.1")],
                              capture_output=True, text=True, timeout=60)
        self.assertEqual((done.stdout + done.stderr, done.returncode), ("", 0))


def main():
    if CMAKE is None:
        sys.exit(__doc__)
    needs.run(Install)


if __name__ == "__main__":
    main()
