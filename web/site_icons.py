# SPDX-License-Identifier: GPL-3.0-or-later
"""The site's icons as PNG files, drawn from the window icon's art.

The art (pictures/art/Form1.icon.txt) is a 32 x 32 grid of the 16 standard
colours; tools/write_ico.py reads it for the window icon, and so it is read
here, so that the phone's icon and the window's are one picture. 192 and 512
are whole multiples of 32: each art pixel becomes a square block, as sharp as
the window icon's pixels, with nothing smoothed or guessed.

The maskable icon is cut by the phone to a circle, a squircle or a rounded
square, whichever its launcher draws: only the middle circle of 80 % of its
side is sure to show. So it is opaque to its edges, and the art stands
inside that circle at the largest whole scale that keeps every one of its
drawn pixels inside.
"""
import math
import pathlib
import struct
import sys
import zlib

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "tools"))
from write_ico import LEGEND, PALETTE, SIZE, TRANSPARENT, read_grid  # noqa: E402

# The share of the side a maskable icon is sure to show, as a circle's diameter.
SAFE_ZONE = 0.8


def png(width, height, rows, alpha):
    """A PNG of 8-bit RGB or RGBA pixels; `rows` gives each row's bytes."""
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    colour_type = 6 if alpha else 2
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    raw = b"".join(b"\0" + row for row in rows)  # filter "none" on every row
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def art_pixels(grid):
    """Each art pixel's colour as (r, g, b), or None where it is transparent."""
    return [[None if c == TRANSPARENT else PALETTE[LEGEND[c]] for c in row] for row in grid]


def icon(grid, side):
    """The art alone on a transparent ground, each pixel a block of side / 32."""
    if side % SIZE:
        raise ValueError(f"an icon of {side} px is no whole multiple of the art's {SIZE}")
    scale = side // SIZE
    rows = []
    for art_row in art_pixels(grid):
        row = b"".join((bytes(c) + b"\xff" if c else b"\0\0\0\0") * scale for c in art_row)
        rows += [row] * scale
    return png(side, side, rows, alpha=True)


def maskable_scale(grid, side):
    """The largest whole scale at which every drawn pixel of the art, centred,
    lies inside the circle the icon is sure to show."""
    middle = SIZE / 2
    reach = max(math.hypot(max(abs(x - middle), abs(x + 1 - middle)),
                           max(abs(y - middle), abs(y + 1 - middle)))
                for y, row in enumerate(grid) for x, c in enumerate(row) if c != TRANSPARENT)
    return math.floor(side * SAFE_ZONE / 2 / reach)


def maskable_icon(grid, side, ground):
    """The art at `maskable_scale`, centred on an opaque ground (r, g, b)."""
    scale = maskable_scale(grid, side)
    margin = (side - SIZE * scale) // 2
    ground = bytes(ground)
    blank = ground * side
    rows = [blank] * margin
    for art_row in art_pixels(grid):
        row = ground * margin + b"".join(bytes(c or ground) * scale for c in art_row)
        row += ground * (side - len(row) // 3)
        rows += [row] * scale
    rows += [blank] * (side - len(rows))
    return png(side, side, rows, alpha=False)


def read_art(path):
    """The art's grid of characters, as the window icon's writer reads it."""
    return read_grid(path)
