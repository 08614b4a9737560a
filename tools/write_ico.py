#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Write the window icon Form1.ico from its pixel grid (Form1.icon.txt).

The icon is one 32 x 32 image with 4 bits per pixel in the standard 16-colour
palette, plus a 1-bit AND mask that makes the '.' pixels transparent.

    python3 tools/write_ico.py pictures/art/Form1.icon.txt pictures/Form1.ico
"""
import struct
import sys

SIZE = 32

# The standard 16-colour palette, index 0..15, as (red, green, blue).
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]

# Characters of the pixel grid -> palette index; '.' is transparent.
LEGEND = {"K": 0, "m": 1, "g": 2, "o": 3, "n": 4, "p": 5, "t": 6, "s": 7,
          "G": 8, "R": 9, "L": 10, "Y": 11, "B": 12, "F": 13, "A": 14, "W": 15}
TRANSPARENT = "."


def read_grid(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\r\n")
            if not line.strip() or line.startswith("#"):
                continue
            if len(line) != SIZE:
                sys.exit(f"{path}:{number}: a row must have {SIZE} characters, "
                         f"this one has {len(line)}")
            bad = set(line) - set(LEGEND) - {TRANSPARENT}
            if bad:
                sys.exit(f"{path}:{number}: unknown character(s) {''.join(sorted(bad))!r}")
            rows.append(line)
    if len(rows) != SIZE:
        sys.exit(f"{path}: the grid must have {SIZE} rows, it has {len(rows)}")
    return rows


def build_ico(rows):
    # Colour (XOR) bitmap: 4 bits per pixel, rows stored bottom-up, each row padded to 4 bytes.
    xor = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for x in range(0, SIZE, 2):
            hi = LEGEND.get(row[x], 0)
            lo = LEGEND.get(row[x + 1], 0)
            line.append(hi << 4 | lo)
        line += bytes(-len(line) % 4)
        xor += line
    # Transparency (AND) mask: 1 bit per pixel, 1 = transparent, bottom-up, rows padded to 4 bytes.
    mask = bytearray()
    for row in reversed(rows):
        bits = 0
        for ch in row:
            bits = bits << 1 | (ch == TRANSPARENT)
        line = bytearray(bits.to_bytes(SIZE // 8, "big"))
        line += bytes(-len(line) % 4)
        mask += line

    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    info = struct.pack("<IiiHHIIiiII",
                       40,            # size of BITMAPINFOHEADER
                       SIZE,          # width
                       SIZE * 2,      # height: colour bitmap + mask
                       1,             # planes
                       4,             # bits per pixel
                       0,             # no compression
                       len(xor) + len(mask),
                       0, 0,          # resolution, unused
                       16,            # colours used
                       0)             # important colours: all
    image = info + palette + bytes(xor) + bytes(mask)
    icondir = struct.pack("<HHH", 0, 1, 1)            # reserved, type 1 = icon, one image
    entry = struct.pack("<BBBBHHII",
                        SIZE, SIZE,     # width, height
                        16, 0,          # colours in the palette, reserved
                        1, 4,           # planes, bits per pixel
                        len(image),
                        6 + 16)         # offset of the image: after ICONDIR and one ICONDIRENTRY
    return icondir + entry + image


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: write_ico.py GRID.txt OUTPUT.ico")
    data = build_ico(read_grid(sys.argv[1]))
    with open(sys.argv[2], "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
