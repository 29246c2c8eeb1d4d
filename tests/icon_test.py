#!/usr/bin/env python3
"""The icon generator: the same bytes on every run, six 32-bit images that Windows can read."""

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


def alpha_of_bitmap(data, size):
    """The alpha bytes of a 32-bit icon bitmap, top row first."""
    header, width, height, _, bits = struct.unpack_from("<IiiHH", data, 0)
    assert (header, width, height, bits) == (40, size, 2 * size, 32)
    colour = data[40:40 + 4 * size * size]
    rows = [colour[4 * size * y:4 * size * (y + 1)][3::4] for y in range(size)]
    return list(reversed(rows))


def alpha_of_png(data, size):
    """The alpha bytes of an 8-bit RGBA PNG whose rows use no filter, top row first."""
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
    return [raw[y * stride + 1:(y + 1) * stride][3::4] for y in range(size)]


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
                alpha = alpha_of_png(data, w) if w == 256 else alpha_of_bitmap(data, w)
                self.assertEqual(alpha[0][0], 0, "corner")
                self.assertEqual(alpha[w // 2][w // 2], 255, "middle")
                self.assertGreater(len(set(b for row in alpha for b in row)), 2, "antialiased")


if __name__ == "__main__":
    unittest.main()
