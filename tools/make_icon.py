#!/usr/bin/env python3
"""Draws the program's icon, a cyan crosshair on a rounded dark square, and writes it as a .ico
for Windows or as PNGs in the layout of a freedesktop icon theme.

Six images of 16, 32, 48, 64, 128 and 256 pixels at 32 bits per pixel. In the .ico the small ones
are bitmaps with an AND mask and the 256 pixel one a PNG; in the theme each is a PNG of its own,
FOLDER/NxN/apps/tavrel.png, with the same pixels. The same script always writes the same bytes,
so the icons are built from here and never kept as binaries.

Usage: make_icon.py OUTPUT.ico [PREVIEW.png]  (the preview is the 256 pixel image on its own)
       make_icon.py --theme FOLDER
"""

import math
import os
import struct
import sys
import zlib

SIZES = (16, 32, 48, 64, 128, 256)

# Colours as (red, green, blue).
BACK_TOP = (20, 38, 44)
BACK_BOTTOM = (5, 12, 15)
EDGE = (16, 84, 94)
STROKE = (32, 184, 196)
CENTRE = (120, 240, 246)


def clamp(x):
    return 0.0 if x < 0 else 1.0 if x > 1 else x


def coverage(distance):
    """How much of a pixel a shape covers, from the signed distance of the pixel's centre."""
    return clamp(0.5 - distance)


def box(px, py, cx, cy, half_w, half_h, radius=0.0):
    """Signed distance from a point to a rectangle with rounded corners."""
    qx = abs(px - cx) - (half_w - radius)
    qy = abs(py - cy) - (half_h - radius)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def even(x):
    """The even whole number nearest x, at least 2: a stroke that width centred on the icon's
    middle (a pixel boundary at every size) has both edges on pixel boundaries."""
    return max(2, 2 * round(x / 2))


def geometry(size):
    """The shapes' measures at one size, in pixels, set to fall on whole pixels where it helps."""
    half = size / 2
    return {
        "half": half,
        "margin": round(size / 32),
        "corner": size * 0.19,
        "edge": max(1.0, size / 64),
        "stroke": even(size * 0.07),
        "ring": size * 0.285,
        "gap": max(2, round(size * 0.11)),
        "reach": min(half - 1, round(size * 0.43)),
        "dot": max(1.0, size * 0.045),
        "glow": size * 0.05 if size >= 48 else 0.0,
    }


def over(dst, colour, alpha):
    """Composites colour at alpha over dst, both as straight (not premultiplied) RGBA floats."""
    if alpha <= 0:
        return dst
    r, g, b, a = dst
    out = alpha + a * (1 - alpha)
    if out <= 0:
        return (0.0, 0.0, 0.0, 0.0)
    mix = [(c * alpha + d * a * (1 - alpha)) / out for c, d in zip(colour, (r, g, b))]
    return (mix[0], mix[1], mix[2], out)


def pixel(x, y, size, m):
    """The colour of one pixel as straight RGBA bytes."""
    px, py = x + 0.5, y + 0.5
    c = m["half"]
    inner = c - m["margin"]
    back = box(px, py, c, c, inner, inner, m["corner"])
    shade = y / max(1, size - 1)
    background = tuple(t + (b - t) * shade for t, b in zip(BACK_TOP, BACK_BOTTOM))
    rgba = over((0.0, 0.0, 0.0, 0.0), EDGE, coverage(back))
    rgba = over(rgba, background, coverage(back + m["edge"]))

    half_stroke = m["stroke"] / 2
    ring = abs(math.hypot(px - c, py - c) - m["ring"]) - half_stroke
    arm_mid = (m["gap"] + m["reach"]) / 2
    arm_half = (m["reach"] - m["gap"]) / 2
    arms = min(
        box(px, py, c - arm_mid, c, arm_half, half_stroke),
        box(px, py, c + arm_mid, c, arm_half, half_stroke),
        box(px, py, c, c - arm_mid, half_stroke, arm_half),
        box(px, py, c, c + arm_mid, half_stroke, arm_half),
    )
    strokes = min(ring, arms)
    if m["glow"] > 0:
        glow = clamp(1 - max(strokes, 0.0) / m["glow"]) ** 2 * 0.35
        rgba = over(rgba, STROKE, glow * coverage(back + m["edge"]))
    rgba = over(rgba, STROKE, coverage(strokes))
    dot = math.hypot(px - c, py - c) - m["dot"]
    rgba = over(rgba, CENTRE, coverage(dot))
    return tuple(min(255, max(0, round(v))) for v in rgba[:3]) + (round(rgba[3] * 255),)


def render(size):
    """Rows of RGBA pixels, top row first."""
    m = geometry(size)
    return [[pixel(x, y, size, m) for x in range(size)] for y in range(size)]


def bitmap_entry(rows):
    """A 32-bit BMP image as icons hold it: header, BGRA rows bottom up, then the AND mask."""
    size = len(rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for r, g, b, a in row)
    mask_row = (size + 31) // 32 * 4
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(mask_row)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + colour + bytes(mask)


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(rows):
    """An RGBA PNG with no metadata, so the bytes depend on the pixels alone."""
    size = len(rows)
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in rows)
    return (b"\x89PNG\r\n\x1a\n" +
            png_chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
            png_chunk(b"IDAT", zlib.compress(raw, 9)) + png_chunk(b"IEND", b""))


def icon(images):
    """The .ico file: a directory of (size, data) images followed by the images."""
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        side = size % 256  # 256 is written as 0
        out += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(data for _, data in images)


def write(path, data):
    """Writes the bytes to a file, replacing it."""
    with open(path, "wb") as f:
        f.write(data)


def theme(folder):
    """Each size as FOLDER/NxN/apps/tavrel.png, as the hicolor theme lays out its icons."""
    for size in SIZES:
        apps = os.path.join(folder, "%dx%d" % (size, size), "apps")
        os.makedirs(apps, exist_ok=True)
        write(os.path.join(apps, "tavrel.png"), png(render(size)))


def main(args):
    if len(args) == 2 and args[0] == "--theme":
        theme(args[1])
        return
    if len(args) not in (1, 2) or args[0].startswith("-"):
        sys.exit("Usage: " + __doc__.split("Usage: ")[1].strip())
    images = []
    for size in SIZES:
        rows = render(size)
        images.append((size, png(rows) if size == 256 else bitmap_entry(rows)))
    write(args[0], icon(images))
    if len(args) == 2:
        write(args[1], images[-1][1])


if __name__ == "__main__":
    main(sys.argv[1:])
