#!/usr/bin/env python3
"""Draws the tab bullets: 16 x 16 filled circles on a transparent background.

Run from this folder to regenerate bullet-<colour>.png; the PNGs are kept in
the repository so that a build needs no Python.
"""
import struct
import zlib

SIZE = 16
COLOURS = {
    "red": (0xD9, 0x30, 0x25),
    "yellow": (0xF2, 0xC0, 0x1E),
    "green": (0x2E, 0xA0, 0x43),
    "grey": (0x9A, 0x9A, 0x9A),
}
SUBSAMPLES = 4  # per axis, for smooth edges


def coverage(x, y):
    """Share of the pixel (x, y) inside the circle, from a grid of samples."""
    centre = SIZE / 2.0
    radius = SIZE / 2.0 - 0.5
    inside = 0
    for sy in range(SUBSAMPLES):
        for sx in range(SUBSAMPLES):
            px = x + (sx + 0.5) / SUBSAMPLES - centre
            py = y + (sy + 0.5) / SUBSAMPLES - centre
            if px * px + py * py <= radius * radius:
                inside += 1
    return inside / float(SUBSAMPLES * SUBSAMPLES)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png(rgb):
    rows = b""
    for y in range(SIZE):
        rows += b"\x00"  # no filter
        for x in range(SIZE):
            alpha = int(round(255 * coverage(x, y)))
            rows += bytes(rgb) + bytes([alpha])
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9))
            + chunk(b"IEND", b""))


if __name__ == "__main__":
    for name, rgb in COLOURS.items():
        with open("bullet-%s.png" % name, "wb") as out:
            out.write(png(rgb))
