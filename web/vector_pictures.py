#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the web page's pictures: the art sources as small SVG files whose texts are outlines.

The desktop's JPEGs are rendered from pictures/art/ by librsvg with the
fonts the build machine has. A browser has other fonts, so each text is
turned into the outlines librsvg lays out for it: the page's pictures then
show the same letters in the same places as the desktop's, need no face of
their own, and stay sharp at any zoom. Everything else in a source stays as
drawn (gradients, filters, patterns), without comments, unused ids and the
whitespace between elements.

How the outlines are found: a copy of the source keeps only its texts, each
span filled with a colour of its own and drawn with no stroke, filter,
opacity or clip, and librsvg writes that copy as SVG with every text as
paths in the picture's coordinates. The colour tells which span a path
belongs to; the path is taken back through the transforms above its text
and takes the text's place, with the text's own paint.
"""
import argparse
import copy
import math
import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SVG = "http://www.w3.org/2000/svg"
XLINK = "http://www.w3.org/1999/xlink"
XML = "http://www.w3.org/XML/1998/namespace"
ET.register_namespace("", SVG)
ET.register_namespace("xlink", XLINK)

# Decimals kept in the outlines' coordinates. A picture's design space is about
# 700 units wide and is shown 297 CSS px wide: at 400 % zoom on a screen of
# pixel ratio 3 a unit is 5 device pixels, so rounding to a tenth moves a point
# by at most a quarter of a device pixel.
DECIMALS = 1

# The font families the sources name first; librsvg falls back silently to
# another face when one is missing, and the outlines would then differ from
# the desktop's pictures.
FAMILIES = ["DejaVu Sans", "DejaVu Sans Condensed", "DejaVu Serif", "C059", "Z003"]

TEXT_ELEMENTS = {"text", "tspan"}
# Attributes that change how a span is painted but not its letters' shapes:
# taken off for the outlines' render, kept on the outlines themselves.
PAINT = {"fill", "fill-opacity", "fill-rule", "stroke", "stroke-width", "stroke-opacity",
         "stroke-linejoin", "stroke-linecap", "stroke-miterlimit", "stroke-dasharray",
         "stroke-dashoffset", "opacity", "filter", "mask", "clip-path", "paint-order",
         "visibility", "display", "color"}
# What only a text's layout reads: of no use on its outlines.
LAYOUT = {"x", "y", "dx", "dy", "rotate", "textLength", "lengthAdjust", "font", "font-family",
          "font-size", "font-style", "font-weight", "font-stretch", "font-variant",
          "letter-spacing", "word-spacing", "text-anchor", "dominant-baseline",
          "alignment-baseline", "baseline-shift", "writing-mode", "direction",
          "text-decoration", "unicode-bidi", "kerning", f"{{{XML}}}space"}
# What only a text's layout reads and no other element has: once the texts are
# outlines, of no use anywhere in the picture.
FONT = LAYOUT - {"x", "y", "dx", "dy", "rotate"}
# Elements a picture draws only through a reference, where a text would be
# drawn once per use: the sources have none, and this script would need to
# outline each use.
REFERENCED = {"defs", "symbol", "pattern", "marker", "clipPath", "mask"}


def local(tag):
    return tag.rsplit("}", 1)[-1]


def fail(message):
    sys.exit(f"vector_pictures: {message}")


# ---- affine transforms, as (a, b, c, d, e, f) like SVG's matrix() -------------------------

IDENTITY = (1.0, 0.0, 0.0, 1.0, 0.0, 0.0)


def multiply(m, n):
    a, b, c, d, e, f = m
    p, q, r, s, t, u = n
    return (a * p + c * q, b * p + d * q, a * r + c * s, b * r + d * s,
            a * t + c * u + e, b * t + d * u + f)


def inverse(m):
    a, b, c, d, e, f = m
    det = a * d - b * c
    if abs(det) < 1e-12:
        fail("a text stands in a transform that cannot be undone")
    return (d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det)


def apply(m, x, y):
    a, b, c, d, e, f = m
    return a * x + c * y + e, b * x + d * y + f


def parse_transform(text):
    m = IDENTITY
    for name, args in re.findall(r"(\w+)\s*\(([^)]*)\)", text or ""):
        v = [float(x) for x in re.findall(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?", args)]
        if name == "matrix" and len(v) == 6:
            t = tuple(v)
        elif name == "translate":
            t = (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0)
        elif name == "scale":
            t = (v[0], 0, 0, v[1] if len(v) > 1 else v[0], 0, 0)
        elif name == "rotate":
            r = math.radians(v[0])
            t = (math.cos(r), math.sin(r), -math.sin(r), math.cos(r), 0, 0)
            if len(v) == 3:
                t = multiply(multiply((1, 0, 0, 1, v[1], v[2]), t), (1, 0, 0, 1, -v[1], -v[2]))
        elif name == "skewX":
            t = (1, 0, math.tan(math.radians(v[0])), 1, 0, 0)
        elif name == "skewY":
            t = (1, math.tan(math.radians(v[0])), 0, 1, 0, 0)
        else:
            fail(f"unknown transform {name}({args})")
        m = multiply(m, t)
    return m


# ---- path data ------------------------------------------------------------------------------

def number(value):
    text = f"{value:.{DECIMALS}f}".rstrip("0").rstrip(".")
    if text in ("-0", ""):
        text = "0"
    if text.startswith("0."):
        text = text[1:]
    elif text.startswith("-0."):
        text = "-" + text[2:]
    return text


def join_numbers(values):
    out = ""
    for value in values:
        text = number(value)
        # A minus sign, or a second decimal point, already parts two numbers.
        if out and not text.startswith("-") and not (text.startswith(".") and "." in
                                                     out[len(out.rstrip("0123456789.")):]):
            out += " "
        out += text
    return out


def outline_path(d, matrix):
    """Cairo's absolute M/L/C/Z path through `matrix`, written small with relative commands."""
    tokens = re.findall(r"[MLCZmlcz]|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?", d)
    commands = []
    i = 0
    while i < len(tokens):
        op = tokens[i]
        i += 1
        count = {"M": 2, "L": 2, "C": 6, "Z": 0}.get(op)
        if count is None:
            fail(f"librsvg wrote an outline with '{op}'; only M, L, C and Z are read")
        points = [float(x) for x in tokens[i:i + count]]
        i += count
        commands.append((op, points))
    # A closing move at the end draws nothing.
    while commands and commands[-1][0] == "M":
        commands.pop()

    scale = 10 ** DECIMALS
    out = []
    last_op = None
    x0 = y0 = 0  # the current point and the subpath's start, in rounded units
    sx = sy = 0
    for op, points in commands:
        if op == "Z":
            out.append("z")
            x0, y0 = sx, sy
            last_op = "z"
            continue
        rounded = []
        for k in range(0, len(points), 2):
            x, y = apply(matrix, points[k], points[k + 1])
            rounded.append((round(x * scale), round(y * scale)))
        values = []
        for x, y in rounded:
            values += [(x - x0) / scale, (y - y0) / scale]
        letter = op.lower()
        if letter == "l" and values == [0, 0]:
            continue
        # A command repeats without its letter; after m, an l does.
        implicit = letter != "m" and (letter == last_op or (letter == "l" and last_op == "m"))
        text = join_numbers(values)
        if not out:
            # Absolute, so that outlines can follow one another in one path.
            letter = "M"
        if implicit:
            out.append(text if text.startswith("-") else " " + text)
        else:
            out.append(letter + text)
        x0, y0 = rounded[-1]
        if op == "M":
            sx, sy = x0, y0
        last_op = letter
    return "".join(out)


# ---- the sources ----------------------------------------------------------------------------

def check_families():
    found = subprocess.run(["fc-list", ":", "family"], capture_output=True, text=True,
                           check=True).stdout
    names = {name.strip() for line in found.splitlines() for name in line.split(",")}
    missing = [f for f in FAMILIES if f not in names]
    if missing:
        fail(f"the font families {missing} are not installed "
             "(packages fonts-dejavu-core, fonts-dejavu-extra, fonts-urw-base35)")


def design_side(root, name):
    box = [float(v) for v in root.get("viewBox", "").replace(",", " ").split()]
    if (len(box) != 4 or box[2] != box[3] or root.get("preserveAspectRatio") != "none"):
        fail(f"{name}: a source must have a square viewBox and preserveAspectRatio=\"none\"")
    return box


def style_declarations(element):
    style = element.get("style")
    if not style:
        return {}
    return {k.strip(): v.strip() for k, v in
            (part.split(":", 1) for part in style.split(";") if ":" in part)}


def set_style(element, declarations):
    if declarations:
        element.set("style", ";".join(f"{k}:{v}" for k, v in declarations.items()))
    elif "style" in element.attrib:
        del element.attrib["style"]


def has_text(element):
    return any(local(e.tag) == "text" for e in element.iter())


def span_code(k):
    return f"#{k >> 8:02x}{k & 0xFF:02x}5a"


def outlines_render(root, side, rsvg):
    """The source drawn with only its texts, each span in a colour of its own, as librsvg
    writes it in SVG: {span number: [path data in the picture's coordinates]}."""
    shapes = copy.deepcopy(root)
    spans = 0

    def strip(element):
        nonlocal spans
        for child in list(element):
            name = local(child.tag)
            if name == "text":
                for span in child.iter():
                    if local(span.tag) not in TEXT_ELEMENTS:
                        continue
                    spans += 1
                    for attribute in PAINT:
                        span.attrib.pop(attribute, None)
                    declarations = {k: v for k, v in style_declarations(span).items()
                                    if k not in PAINT}
                    set_style(span, declarations)
                    span.set("fill", span_code(spans))
                    span.set("stroke", "none")
            elif has_text(child):
                if name in REFERENCED:
                    fail(f"a text inside <{name}> is drawn once per use; outline it by hand")
                for attribute in ("filter", "mask", "clip-path", "opacity", "display",
                                  "visibility"):
                    child.attrib.pop(attribute, None)
                strip(child)
            else:
                element.remove(child)

    strip(shapes)
    if spans == 0:
        return {}
    with tempfile.TemporaryDirectory() as scratch:
        source = pathlib.Path(scratch, "texts.svg")
        ET.ElementTree(shapes).write(source, encoding="utf-8", xml_declaration=True)
        written = subprocess.run([rsvg, "--format", "svg", "--width", str(side), "--height",
                                  str(side), str(source)], capture_output=True, check=True).stdout
    paths = {}
    for element in ET.fromstring(written).iter():
        if local(element.tag) == "use":
            fail("librsvg wrote glyphs instead of outlines; this script reads outlines")
        if local(element.tag) != "path":
            continue
        fill = re.search(r"fill:rgb\(([\d.]+)%,([\d.]+)%,([\d.]+)%\)", element.get("style", ""))
        if not fill:
            fail("librsvg wrote an outline without a plain fill")
        r, g, b = (round(float(v) * 255 / 100) for v in fill.groups())
        if b != 0x5A:
            fail(f"librsvg wrote an outline of no span (rgb {r} {g} {b})")
        matrix = parse_transform(element.get("transform"))
        paths.setdefault((r << 8) | g, []).append((element.get("d"), matrix))
    return paths


def referenced_ids(root):
    used = set()
    for element in root.iter():
        for value in element.attrib.values():
            used.update(re.findall(r"url\(\s*#([^)\s]+)\s*\)", value))
        for attribute in ("href", f"{{{XLINK}}}href"):
            value = element.get(attribute)
            if value and value.startswith("#"):
                used.add(value[1:])
    return used


def vector_picture(path, rsvg):
    tree = ET.parse(path)
    root = tree.getroot()
    box = design_side(root, path.name)
    side = int(box[2])
    if side != box[2]:
        fail(f"{path.name}: the viewBox's side must be whole")
    outlines = outlines_render(root, side, rsvg)
    # The render's coordinates are the root's user space shifted by the viewBox's corner.
    device = (1, 0, 0, 1, -box[0], -box[1])

    spans = 0
    dropped = []
    evenodd = any("evenodd" in value for e in root.iter() for value in e.attrib.values())

    def replace_texts(element, ctm):
        nonlocal spans
        for child in list(element):
            name = local(child.tag)
            own = multiply(ctm, parse_transform(child.get("transform")))
            if name != "text":
                if has_text(child):
                    replace_texts(child, own)
                continue
            # The text's outlines in its own coordinates, grouped by the paint
            # their spans set (a span's own, over that of the spans around it).
            back = inverse(own)
            groups = []
            span_paint = {child: ({}, {})}
            for outer in child.iter():
                for span in outer:
                    own_paint, own_style = span_paint[outer]
                    span_paint[span] = (
                        {**own_paint, **{k: v for k, v in span.attrib.items() if k in PAINT}},
                        {**own_style, **{k: v for k, v in style_declarations(span).items()
                                         if k in PAINT}})
            for span in child.iter():
                if local(span.tag) not in TEXT_ELEMENTS:
                    continue
                spans += 1
                paint, paint_style = span_paint[span]
                d = "".join(outline_path(p, multiply(back, multiply(m, device)))
                            for p, m in outlines.get(spans, []))
                if not d:
                    continue
                key = (tuple(sorted(paint.items())), tuple(sorted(paint_style.items())))
                if groups and groups[-1][0] == key:
                    groups[-1][1].append(d)
                else:
                    groups.append((key, [d]))
            if not groups:
                if "".join(child.itertext()).strip():
                    dropped.append(child)
                element.remove(child)
                continue
            attributes = {k: v for k, v in child.attrib.items() if k not in LAYOUT}
            if evenodd:
                # Letters are filled by the nonzero rule, whatever their text inherits.
                attributes["fill-rule"] = "nonzero"
            declarations = {k: v for k, v in style_declarations(child).items()
                            if k not in LAYOUT}
            if len(groups) == 1 and not groups[0][0][0] and not groups[0][0][1]:
                replacement = ET.Element(f"{{{SVG}}}path", attributes)
                replacement.set("d", "".join(groups[0][1]))
            else:
                replacement = ET.Element(f"{{{SVG}}}g", attributes)
                for (paint, paint_style), ds in groups:
                    part = ET.SubElement(replacement, f"{{{SVG}}}path", dict(paint))
                    set_style(part, dict(paint_style))
                    part.set("d", "".join(ds))
            set_style(replacement, declarations)
            replacement.tail = child.tail
            index = list(element).index(child)
            element.remove(child)
            element.insert(index, replacement)

    replace_texts(root, IDENTITY)
    if max(outlines, default=0) > spans:
        fail(f"{path.name}: librsvg drew spans this script did not find")
    for text in dropped:
        fail(f"{path.name}: the text «{''.join(text.itertext()).strip()}» draws nothing")
    return root


def minified(root):
    used = referenced_ids(root)

    def clean(element):
        for child in list(element):
            if not isinstance(child.tag, str) or local(child.tag) in ("title", "desc", "metadata"):
                element.remove(child)
                continue
            clean(child)
        if element.get("id") is not None and element.get("id") not in used:
            del element.attrib["id"]
        if local(element.tag) not in TEXT_ELEMENTS:
            element.text = None if not (element.text or "").strip() else element.text
            for child in element:
                child.tail = None if not (child.tail or "").strip() else child.tail
        for k, v in list(element.attrib.items()):
            if k in FONT:
                del element.attrib[k]
            else:
                element.set(k, " ".join(v.split()))

    clean(root)
    if any(local(e.tag) == "text" for e in root.iter()):
        fail("a text was left in the picture")
    # The page shows every picture stretched into a square box; the square size
    # keeps a browser from laying out a picture of other proportions first.
    side = root.get("viewBox").split()[2]
    root.set("width", side)
    root.set("height", side)
    text = ET.tostring(root, encoding="unicode").replace(" />", "/>")
    # The page carries the picture inside a data block of its own.
    if "</script" in text.lower() or "<!--" in text:
        fail("a picture would end the page's data block")
    return text


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--rsvg-convert", default="rsvg-convert")
    parser.add_argument("--output", required=True, help="folder for the ImageN.svg files")
    parser.add_argument("sources", nargs="+", help="the art sources, art/ImageN.svg")
    args = parser.parse_args()
    check_families()
    out = pathlib.Path(args.output)
    out.mkdir(parents=True, exist_ok=True)
    total = 0
    for source in args.sources:
        source = pathlib.Path(source)
        data = minified(vector_picture(source, args.rsvg_convert)).encode("utf-8")
        (out / source.name).write_bytes(data)
        total += len(data)
    print(f"vector pictures: {len(args.sources)} pictures, {total} bytes")


if __name__ == "__main__":
    main()
