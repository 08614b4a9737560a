# SPDX-License-Identifier: GPL-3.0-or-later
"""The outlines of a picture's letters, each glyph's outline written once.

librsvg writes a text span as one path: the outlines of its glyphs one after
another, each an outline of one or more closed contours. A picture's texts
repeat few letters many times, so each glyph that is drawn more than once is
kept once in the picture's <defs> and drawn by a <use> at each place; a glyph
drawn once stays in its text's path.

Where one glyph ends and the next begins is not in the path: contours that
overlap across are taken as one glyph (an «о» and its counter, an «i» and its
dot), and two glyphs are the same when their contours are the same, point for
point, but for where they stand. So a letter whose parts stand apart (the two
of an «ы») may be kept as two glyphs, and two letters that touch as one: that
costs bytes, never a difference in the picture.
"""
import re

# librsvg writes what cairo holds, in cairo's fixed point of 1/256 of a pixel
# of the picture's design space: the same glyph at two places differs by that
# much in each point. Two outlines closer than this are the same glyph.
SAME = 0.02
# A cubic curve of cairo's that is a quadratic one raised, within that error.
QUADRATIC = 0.02
# How far, in steps of the grid, a smooth curve's mirrored control point may be
# from where the curve's own control point rounds to.
SMOOTH = 1

NUMBER = r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?"
ARITY = {"M": 2, "L": 2, "C": 6, "Z": 0}


def read_path(d, transform):
    """Cairo's absolute M/L/C/Z path data as [(command, [(x, y), ...])] through `transform`,
    a function of one point."""
    tokens = re.findall(r"[MLCZmlcz]|" + NUMBER, d)
    commands = []
    i = 0
    while i < len(tokens):
        op = tokens[i]
        i += 1
        count = ARITY.get(op)
        if count is None:
            raise ValueError(f"librsvg wrote an outline with '{op}'; only M, L, C and Z are read")
        values = [float(x) for x in tokens[i:i + count]]
        i += count
        commands.append((op, [transform(values[k], values[k + 1]) for k in range(0, count, 2)]))
    # A closing move at the end draws nothing.
    while commands and commands[-1][0] == "M":
        commands.pop()
    return commands


# ---- writing path data ------------------------------------------------------------------------

def number(value, decimals):
    text = f"{value:.{decimals}f}"
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    if text in ("-0", ""):
        text = "0"
    if text.startswith("0."):
        text = text[1:]
    elif text.startswith("-0."):
        text = "-" + text[2:]
    return text


def join_numbers(texts, after=""):
    """Numbers written one after another with the fewest separators, following `after`."""
    out = ""
    last = after
    for text in texts:
        # A minus sign, or a second decimal point, already parts two numbers.
        tail = last[len(last.rstrip("0123456789.")):]
        if tail and not text.startswith("-") and not (text.startswith(".") and "." in tail):
            out += " "
        out += text
        last = text
    return out


class PathWriter:
    """Path data of outlines, relative after its first move, on a grid of 10^-`decimals`
    units: every point is rounded where it stands, so the rounding does not add up along
    a path. Cairo writes every curve as a cubic one; where it was a quadratic one in the
    face (TrueType's are), it is written as that, and as a smooth one where its control
    point is the last one's mirrored, which takes a third of the numbers."""

    def __init__(self, decimals, origin=(0.0, 0.0), curves_as_drawn=True, on_grid=False):
        self.curves_as_drawn = curves_as_drawn
        self.on_grid = on_grid
        self.scale = 10 ** decimals
        self.decimals = decimals
        self.origin = origin
        self.parts = []
        self.last_op = None
        self.exact = (0.0, 0.0)  # the current point as cairo has it
        self.current = (0, 0)  # the current point and the subpath's start, in grid units
        self.start = (0, 0)
        self.start_exact = (0.0, 0.0)
        self.control = None  # the last curve's last control point, in grid units

    def grid(self, point):
        return (round((point[0] - self.origin[0]) * self.scale),
                round((point[1] - self.origin[1]) * self.scale))

    def write(self, letter, points):
        values = []
        for x, y in points:
            values += [x - self.current[0], y - self.current[1]]
        if letter == "h":
            values = values[:1]
        elif letter == "v":
            values = values[1:]
        if self.on_grid:
            texts = [str(v) for v in values]
        else:
            texts = [number(v / self.scale, self.decimals) for v in values]
        if not self.parts:
            # Absolute, so that a path can start anywhere.
            letter = "M"
        # A command repeats without its letter; after m, an l does.
        if letter not in "mM" and (letter == self.last_op
                                   or (letter == "l" and self.last_op == "m")):
            self.parts.append(join_numbers(texts, self.parts[-1]))
        else:
            self.parts.append(letter + join_numbers(texts))
        # After an absolute M, a number pair is an absolute L: the next l keeps its letter.
        self.last_op = letter
        self.current = points[-1]

    def mirrored(self, point, letters):
        """Whether `point` is, on the grid, the last control point mirrored through the
        current point, as a smooth curve after one of `letters` takes it."""
        if self.last_op not in letters:
            return False
        x = 2 * self.current[0] - self.control[0]
        y = 2 * self.current[1] - self.control[1]
        return abs(x - point[0]) <= SMOOTH and abs(y - point[1]) <= SMOOTH

    def add(self, commands):
        for op, points in commands:
            if op == "Z":
                self.parts.append("z")
                self.current = self.start
                self.exact = self.start_exact
                self.last_op = "z"
                continue
            end = self.grid(points[-1])
            if op == "M":
                self.write("m", [end])
                self.start = end
                self.start_exact = points[-1]
            elif not self.curves_as_drawn:
                # As cairo wrote it.
                if op == "C":
                    self.write("c", [self.grid(p) for p in points])
                elif end != self.current:
                    self.write("l", [end])
            elif op == "L":
                if end == self.current:
                    pass
                elif end[0] == self.current[0]:
                    self.write("v", [end])
                elif end[1] == self.current[1]:
                    self.write("h", [end])
                else:
                    self.write("l", [end])
            else:
                (x0, y0), (x1, y1), (x2, y2), (x3, y3) = self.exact, *points
                q1 = ((3 * x1 - x0) / 2, (3 * y1 - y0) / 2)
                q2 = ((3 * x2 - x3) / 2, (3 * y2 - y3) / 2)
                if abs(q1[0] - q2[0]) <= QUADRATIC and abs(q1[1] - q2[1]) <= QUADRATIC:
                    control = self.grid(((q1[0] + q2[0]) / 2, (q1[1] + q2[1]) / 2))
                    if self.mirrored(control, "qt"):
                        control = (2 * self.current[0] - self.control[0],
                                   2 * self.current[1] - self.control[1])
                        self.write("t", [end])
                    else:
                        self.write("q", [control, end])
                else:
                    first, control = self.grid(points[0]), self.grid(points[1])
                    if self.mirrored(first, "cs"):
                        self.write("s", [control, end])
                    else:
                        self.write("c", [first, control, end])
                self.control = control
            self.exact = points[-1]

    def data(self):
        return "".join(self.parts)


# ---- glyphs -----------------------------------------------------------------------------------

class Glyph:
    """Contours of one glyph, or of what is taken for one, in a text's own coordinates."""

    def __init__(self, commands):
        self.commands = commands
        points = [p for _, ps in commands for p in ps]
        self.left = min(x for x, _ in points)
        self.right = max(x for x, _ in points)
        self.top = min(y for _, y in points)
        self.bottom = max(y for _, y in points)
        self.anchor = commands[0][1][0]
        ax, ay = self.anchor
        self.ops = "".join(op for op, _ in commands)
        self.form = [(x - ax, y - ay) for _, ps in commands for x, y in ps]
        # The number of its shape in the picture's GlyphTable, where a <use> may draw it.
        self.shape = None

    def joins(self, commands):
        """Whether a contour that follows belongs to this glyph: it overlaps it across."""
        xs = [x for _, ps in commands for x, _ in ps]
        return min(xs) <= self.right and max(xs) >= self.left

    def extend(self, commands):
        Glyph.__init__(self, self.commands + commands)

    def same_shape(self, other):
        return self.ops == other.ops and all(
            abs(a[0] - b[0]) <= SAME and abs(a[1] - b[1]) <= SAME
            for a, b in zip(self.form, other.form))

    def apart_from(self, other):
        """Whether the two glyphs' boxes do not meet."""
        return (self.right < other.left or other.right < self.left
                or self.bottom < other.top or other.bottom < self.top)


def glyphs(commands):
    """The outline of a span cut into glyphs: contours that overlap across are one."""
    found = []
    contour = []
    for command in commands + [("M", None)]:
        if command[0] == "M" and contour:
            if found and found[-1].joins(contour):
                found[-1].extend(contour)
            else:
                found.append(Glyph(contour))
            contour = []
        if command[1] is not None:
            contour.append(command)
    return found


class GlyphTable:
    """The glyph shapes of one picture, each with how often it is drawn."""

    def __init__(self):
        self.shapes = {}  # ops: [(first glyph of the shape, its number)]
        self.first = []   # by number: the glyph first drawn in that shape
        self.count = []   # by number: how many glyphs of that shape a <use> may draw

    def number(self, glyph):
        """The number of the glyph's shape, counting the glyph."""
        for known, index in self.shapes.setdefault(glyph.ops, []):
            if known.same_shape(glyph):
                self.count[index] += 1
                return index
        index = len(self.first)
        self.shapes[glyph.ops].append((glyph, index))
        self.first.append(glyph)
        self.count.append(1)
        return index

    def outline(self, index, decimals):
        """The path data of a shape on the grid, with its anchor at (0, 0)."""
        glyph = self.first[index]
        writer = PathWriter(decimals, glyph.anchor, on_grid=True)
        writer.add(glyph.commands)
        return writer.data()
