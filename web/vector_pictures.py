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

How they are kept small (glyph_outlines.py): a glyph drawn more than once is
kept once and drawn by a <use> at each place; a text without a stroke or a
gradient is drawn on a grid of tenths of a unit, its numbers whole; a curve
that is a quadratic one in the face is written as one. --plain writes every
letter's outline in its text, in tenths, each curve as cairo gave it: the
pictures as they were before, which the page's must look like.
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

from glyph_outlines import GlyphTable, PathWriter, glyphs, number, read_path

SVG = "http://www.w3.org/2000/svg"
XLINK = "http://www.w3.org/1999/xlink"
XML = "http://www.w3.org/XML/1998/namespace"
ET.register_namespace("", SVG)
ET.register_namespace("xlink", XLINK)

# Decimals kept in the outlines' coordinates: they are written on a grid of a
# tenth of a unit. A picture's design space is about 700 units wide and is
# shown 297 CSS px wide (2.4 units a pixel): at twice that, a zoom of 200 % or
# a screen of pixel ratio 2, a point moves by at most 0.04 px. Drawn by
# librsvg at 594 px beside the plain pictures (--plain), a tenth changed
# no pixel by more than 48 of 255, and 90 pixels by more than 32; a fifth,
# 1 506 pixels; a half, 31 565 and by up to 118, for 2 % and 7 % fewer bytes.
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


def paint_of(element):
    """The paint an element sets, by attribute and by its style."""
    return {**{k: v for k, v in element.attrib.items() if k in PAINT},
            **{k: v for k, v in style_declarations(element).items() if k in PAINT}}


def on_the_grid(paint):
    """Whether a text of this paint (its own and its spans', over what it inherits) may be
    drawn on the grid and by <use>s of its glyphs: where it has a stroke, the grid's
    scale would scale the stroke's width; a gradient, pattern, filter, clip or mask
    would be laid out in the grid's units, and a gradient or pattern of a glyph's <use>
    spans that glyph's box where in the text's one path it spans the whole text's."""
    return (paint.get("stroke", "none") == "none"
            and not any("url(" in value for value in paint.values()))


def texts_of(root):
    """Every text with the element it stands in, its transform to the picture and the paint
    it inherits, in document order (the order librsvg draws, and numbers, their spans)."""
    found = []

    def walk(element, ctm, inherited):
        for child in element:
            own = multiply(ctm, parse_transform(child.get("transform")))
            if local(child.tag) == "text":
                found.append((element, child, own, inherited))
            elif has_text(child):
                walk(child, own, {**inherited, **paint_of(child)})

    walk(root, IDENTITY, paint_of(root))
    return found


def span_paints(text):
    """The paint each span of a text sets: its own, over that of the spans around it."""
    paints = {text: ({}, {})}
    for outer in text.iter():
        for span in outer:
            own_paint, own_style = paints[outer]
            paints[span] = (
                {**own_paint, **{k: v for k, v in span.attrib.items() if k in PAINT}},
                {**own_style, **{k: v for k, v in style_declarations(span).items()
                                 if k in PAINT}})
    return paints


def free_ids(root):
    """Short ids for the glyphs, none of them one the picture has."""
    taken = {e.get("id") for e in root.iter()}
    letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
    length = 1
    while True:
        for k in range(len(letters) ** length):
            name = ""
            for _ in range(length):
                name = letters[k % len(letters)] + name
                k //= len(letters)
            if name not in taken:
                yield name
        length += 1


def dressed(element, attributes, declarations):
    """`element` with the attributes and style of what it draws for put before its own."""
    out = ET.Element(element.tag, attributes)
    set_style(out, declarations)
    out.attrib.update(element.attrib)
    return out


def use_element(name, anchor):
    use = ET.Element(f"{{{SVG}}}use", {"href": f"#{name}"})
    for axis, value in zip("xy", anchor):
        if value:
            use.set(axis, str(value))
    return use


class Text:
    """A text of the source and its outlines, in its own coordinates, grouped by the paint
    their spans set: [((paint, style), [outline or glyph, ...])]."""

    def __init__(self, parent, element, on_grid):
        self.parent = parent
        self.element = element
        self.on_grid = on_grid
        self.groups = []


def read_texts(root, outlines, device, plain, name):
    """Each text's outlines: with `plain`, as librsvg wrote them; else cut into glyphs."""
    texts = []
    spans = 0
    for parent, element, ctm, inherited in texts_of(root):
        back = inverse(ctm)
        paints = span_paints(element)
        on_grid = not plain
        text = Text(parent, element, on_grid)
        for span in element.iter():
            if local(span.tag) not in TEXT_ELEMENTS:
                continue
            spans += 1
            paint, paint_style = paints[span]
            text.on_grid = text.on_grid and on_the_grid(
                {**inherited, **paint_of(element), **paint, **paint_style})
            commands = []
            for d, m in outlines.get(spans, []):
                matrix = multiply(back, multiply(m, device))
                try:
                    commands.append(read_path(d, lambda x, y, m=matrix: apply(m, x, y)))
                except ValueError as error:
                    fail(f"{name}: {error}")
            if not any(commands):
                continue
            pieces = commands if plain else glyphs([c for outline in commands for c in outline])
            key = (tuple(sorted(paint.items())), tuple(sorted(paint_style.items())))
            if text.groups and text.groups[-1][0] == key:
                text.groups[-1][1].extend(pieces)
            else:
                text.groups.append((key, pieces))
        texts.append(text)
    if max(outlines, default=0) > spans:
        fail(f"{name}: librsvg drew spans this script did not find")
    return texts


def keep_shapes(texts, root):
    """The glyph shapes drawn more often than once, each kept once in a <defs> at the
    start of the picture where that is shorter than drawing it at each place:
    {shape's number: its id}. A glyph is drawn by a <use> only where it stands clear of
    the other glyphs of its text: so no two of them paint one pixel in turn where the
    text's one path painted it once."""
    table = GlyphTable()
    for text in texts:
        if not text.on_grid:
            continue
        glyphs_of_text = [glyph for _, pieces in text.groups for glyph in pieces]
        for glyph in glyphs_of_text:
            if all(glyph is other or glyph.apart_from(other) for other in glyphs_of_text):
                glyph.shape = table.number(glyph)
    names = free_ids(root)
    kept = {}
    defs = ET.Element(f"{{{SVG}}}defs")
    for index in sorted(range(len(table.count)), key=lambda k: -table.count[k]):
        count = table.count[index]
        outline = table.outline(index, DECIMALS)
        # A <use> with its place takes about 30 bytes, a kept shape about 20 more than its
        # outline.
        if count < 2 or len(outline) + 20 + count * 30 >= count * len(outline):
            continue
        kept[index] = next(names)
        ET.SubElement(defs, f"{{{SVG}}}path", {"id": kept[index], "d": outline})
    if len(defs):
        root.insert(0, defs)
    return kept


def drawing(text, kept, plain):
    """What draws a text's outlines: [(paint, style, [path and <use>s])]."""
    parts = []
    for (paint, paint_style), pieces in text.groups:
        drawn = []
        if plain:
            d = ""
            for outline in pieces:
                writer = PathWriter(DECIMALS, curves_as_drawn=False)
                writer.add(outline)
                d += writer.data()
        else:
            writer = PathWriter(DECIMALS, on_grid=text.on_grid)
            for glyph in pieces:
                if glyph.shape in kept:
                    drawn.append(use_element(kept[glyph.shape], writer.grid(glyph.anchor)))
                else:
                    writer.add(glyph.commands)
            d = writer.data()
        if d:
            drawn.insert(0, ET.Element(f"{{{SVG}}}path", {"d": d}))
        parts.append((dict(paint), dict(paint_style), drawn))
    return parts


def replace_text(text, kept, plain, evenodd):
    """The text replaced in its place by what draws its outlines."""
    parts = drawing(text, kept, plain)
    attributes = {k: v for k, v in text.element.attrib.items() if k not in LAYOUT}
    if evenodd:
        # Letters are filled by the nonzero rule, whatever their text inherits.
        attributes["fill-rule"] = "nonzero"
    if text.on_grid:
        # The outlines and places are whole numbers of the grid's steps.
        attributes["transform"] = " ".join(
            filter(None, [attributes.get("transform"), f"scale({number(10 ** -DECIMALS, 3)})"]))
    declarations = {k: v for k, v in style_declarations(text.element).items() if k not in LAYOUT}
    if len(parts) == 1 and not parts[0][0] and not parts[0][1] and len(parts[0][2]) == 1:
        replacement = dressed(parts[0][2][0], attributes, {})
    else:
        replacement = ET.Element(f"{{{SVG}}}g", attributes)
        for paint, paint_style, drawn in parts:
            if len(parts) == 1 and not paint and not paint_style:
                replacement.extend(drawn)
            elif len(drawn) == 1:
                replacement.append(dressed(drawn[0], paint, paint_style))
            else:
                part = ET.SubElement(replacement, f"{{{SVG}}}g", paint)
                set_style(part, paint_style)
                part.extend(drawn)
    set_style(replacement, declarations)
    replacement.tail = text.element.tail
    index = list(text.parent).index(text.element)
    text.parent.remove(text.element)
    text.parent.insert(index, replacement)


def vector_picture(path, rsvg, plain=False):
    """The picture of the source at `path` with its texts drawn as outlines; with `plain`,
    every letter's outline in its text, as before glyphs were kept once."""
    tree = ET.parse(path)
    root = tree.getroot()
    box = design_side(root, path.name)
    side = int(box[2])
    if side != box[2]:
        fail(f"{path.name}: the viewBox's side must be whole")
    outlines = outlines_render(root, side, rsvg)
    # The render's coordinates are the root's user space shifted by the viewBox's corner.
    device = (1, 0, 0, 1, -box[0], -box[1])
    evenodd = any("evenodd" in value for e in root.iter() for value in e.attrib.values())
    texts = read_texts(root, outlines, device, plain, path.name)
    kept = {} if plain else keep_shapes(texts, root)
    for text in texts:
        if not text.groups:
            if "".join(text.element.itertext()).strip():
                fail(f"{path.name}: the text «{''.join(text.element.itertext()).strip()}» "
                     "draws nothing")
            text.parent.remove(text.element)
            continue
        replace_text(text, kept, plain, evenodd)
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
    parser.add_argument("--plain", action="store_true",
                        help="every letter's outline in its text, none kept once and reused")
    parser.add_argument("sources", nargs="+", help="the art sources, art/ImageN.svg")
    args = parser.parse_args()
    check_families()
    out = pathlib.Path(args.output)
    out.mkdir(parents=True, exist_ok=True)
    total = 0
    for source in args.sources:
        source = pathlib.Path(source)
        data = minified(vector_picture(source, args.rsvg_convert, args.plain)).encode("utf-8")
        (out / source.name).write_bytes(data)
        total += len(data)
    print(f"vector pictures: {len(args.sources)} pictures, {total} bytes")


if __name__ == "__main__":
    main()
