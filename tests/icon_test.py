#!/usr/bin/env python3
"""The icon generator: the same bytes on every run, six 32-bit images that Windows can read, and
the same pixels as PNGs for the icon theme of Linux desktops."""

import os
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

GENERATOR = sys.argv.pop(1) if len(sys.argv) > 1 else "tools/make_icon.py"
SIZES = [16, 32, 48, 64, 128, 256]


def generate(folder, name):
    path = os.path.join(folder, name)
    subprocess.run([sys.executable, GENERATOR, path], check=True)
    with open(path, "rb") as f:
        return f.read()


def entries(icon):
    """(width, height, bits per pixel, image bytes) of each image in a .ico file."""
    reserved, kind, count = struct.unpack_from("<HHH", icon, 0)
    assert (reserved, kind) == (0, 1), "not an icon file"
    found = []
    for i in range(count):
        w, h, _, _, _, bits, size, offset = struct.unpack_from("<BBBBHHII", icon, 6 + 16 * i)
        found.append((w or 256, h or 256, bits, icon[offset:offset + size]))
    return found


def rgba_of_bitmap(data, size):
    """The RGBA rows of a 32-bit icon bitmap (stored bottom up, as BGRA), top row first."""
    header, width, height, _, bits = struct.unpack_from("<IiiHH", data, 0)
    assert (header, width, height, bits) == (40, size, 2 * size, 32)
    colour = data[40:40 + 4 * size * size]
    rows = []
    for y in reversed(range(size)):
        bgra = colour[4 * size * y:4 * size * (y + 1)]
        row = bytearray(bgra)
        row[0::4], row[2::4] = bgra[2::4], bgra[0::4]
        rows.append(bytes(row))
    return rows


def rgba_of_png(data, size):
    """The rows of an 8-bit RGBA PNG whose rows use no filter, top row first."""
    assert data.startswith(b"\x89PNG\r\n\x1a\n")
    width, height, depth, kind = struct.unpack_from(">IIBB", data, 16)
    assert (width, height, depth, kind) == (size, size, 8, 6)
    pos, idat = 8, b""
    while pos < len(data):
        length, chunk = struct.unpack_from(">I4s", data, pos)
        if chunk == b"IDAT":
            idat += data[pos + 8:pos + 8 + length]
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = 1 + 4 * size
    assert all(raw[y * stride] == 0 for y in range(size))
    return [raw[y * stride + 1:(y + 1) * stride] for y in range(size)]


def alpha(rows):
    """The alpha bytes of RGBA rows."""
    return [row[3::4] for row in rows]


def generate_theme(folder):
    """The theme's PNGs that one run writes into folder, by size."""
    subprocess.run([sys.executable, GENERATOR, "--theme", folder], check=True)
    found = {}
    for root, _, files in os.walk(folder):
        for name in files:
            with open(os.path.join(root, name), "rb") as f:
                found[os.path.relpath(os.path.join(root, name), folder)] = f.read()
    return found


class Icon(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with tempfile.TemporaryDirectory() as folder:
            cls.first = generate(folder, "first.ico")
            cls.second = generate(folder, "second.ico")

    def test_the_same_bytes_every_time(self):
        self.assertEqual(self.first, self.second)

    def test_six_square_sizes_at_32_bits(self):
        self.assertEqual([(w, h, bits) for w, h, bits, _ in entries(self.first)],
                         [(s, s, 32) for s in SIZES])

    def test_rounded_corners_and_a_solid_middle_at_every_size(self):
        for w, _, _, data in entries(self.first):
            with self.subTest(size=w):
                rows = rgba_of_png(data, w) if w == 256 else rgba_of_bitmap(data, w)
                a = alpha(rows)
                self.assertEqual(a[0][0], 0, "corner")
                self.assertEqual(a[w // 2][w // 2], 255, "middle")
                self.assertGreater(len(set(b for row in a for b in row)), 2, "antialiased")


class Theme(unittest.TestCase):
    """The same icon as PNGs for the hicolor theme of Linux desktops."""

    @classmethod
    def setUpClass(cls):
        with tempfile.TemporaryDirectory() as folder:
            cls.first = generate_theme(os.path.join(folder, "first"))
            cls.second = generate_theme(os.path.join(folder, "second"))
            cls.icon = generate(folder, "tavrel.ico")

    def test_the_same_bytes_every_time(self):
        self.assertEqual(self.first, self.second)

    def test_one_png_for_each_size_in_the_theme_layout(self):
        self.assertEqual(sorted(self.first),
                         sorted(os.path.join("%dx%d" % (s, s), "apps", "tavrel.png")
                                for s in SIZES))

    def test_the_same_pixels_as_the_windows_icon(self):
        for w, _, _, data in entries(self.icon):
            with self.subTest(size=w):
                ico = rgba_of_png(data, w) if w == 256 else rgba_of_bitmap(data, w)
                path = os.path.join("%dx%d" % (w, w), "apps", "tavrel.png")
                self.assertEqual(rgba_of_png(self.first[path], w), ico)


if __name__ == "__main__":
    unittest.main()
