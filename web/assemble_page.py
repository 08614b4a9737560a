#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the test as one self-contained web page.

The page carries everything inside it: the program (emscripten's script with
the WebAssembly inside), the pictures as SVG in data blocks the program turns
into image sources, the control face cut down to the characters the texts use,
the icon and the licences. Its security policy allows the page's own script
and style, found by their hashes, and images and fonts from data addresses:
nothing is loaded from anywhere else.

A phone gets the page over a slow network, and a browser shows and runs each
part as soon as it has arrived, so the parts come in the order a student
needs them: the style and the controls with the picture shown at load (the
first frame), the program (the buttons work), the other pictures in the
order a run shows them, and last the licence texts, which a short notice at
the top points to.
"""
import argparse
import base64
import hashlib
import html
import io
import pathlib
import re
import sys
import urllib.parse

from fontTools import subset

# The page must stay light enough for a phone on a slow network and for one
# file sent by mail.
BUDGET = 1024 * 1024


def csp_hash(text):
    digest = hashlib.sha256(text.encode("utf-8")).digest()
    return "'sha256-" + base64.b64encode(digest).decode("ascii") + "'"


def text_characters(text_sources):
    """The characters of the texts and printable ASCII."""
    characters = {chr(c) for c in range(0x20, 0x7F)}
    for source in text_sources:
        characters |= set(pathlib.Path(source).read_text(encoding="utf-8"))
    return {c for c in characters if c.isprintable()}


def shown_characters(controls):
    """The characters of the controls' captions in the page's HTML (between
    its tags), which its first frame draws."""
    return set("".join(html.unescape(text) for text in re.findall(r">([^<]*)<", controls)))


def unicode_range(characters):
    """The characters as a CSS unicode-range: runs of code points."""
    points = sorted(map(ord, characters))
    runs = []
    for point in points:
        if runs and runs[-1][1] == point - 1:
            runs[-1][1] = point
        else:
            runs.append([point, point])
    return ",".join(f"U+{a:X}" if a == b else f"U+{a:X}-{b:X}" for a, b in runs)


def cut_face(face, characters):
    """The face with only the given characters, renamed."""
    options = subset.Options()
    options.flavor = "woff2"
    options.name_IDs = ["*"]  # the copyright and licence stay in the face
    options.layout_features = ["*"]
    options.drop_tables += ["FFTM"]  # the font editor's time stamps, of no use to a browser
    font = subset.load_font(face, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(sorted(characters)))
    subsetter.subset(font)
    # A changed copy may not carry the font's reserved names.
    names = font["name"]
    for record in list(names.names):
        if record.nameID in (1, 3, 4, 6, 16, 17, 18, 21, 22):
            names.removeNames(nameID=record.nameID)
    for name_id, value in [(1, "ControlFace"), (2, "Bold"), (3, "ControlFace Bold"),
                           (4, "ControlFace Bold"), (6, "ControlFace-Bold")]:
        names.setName(value, name_id, 3, 1, 0x409)
        names.setName(value, name_id, 1, 0, 0)
    out = io.BytesIO()
    subset.save_font(font, out, options)
    return out.getvalue()


def compact_style(text):
    """The style sheet without comments and needless spaces, each run of
    one-line rules with the same declarations (the layout's rules for the 39
    pictures, say) written as one rule: half the size, the same cascade, as
    only neighbouring rules are joined."""
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    one_line_rule = re.compile(r"^([^{}@]+?)\s*\{\s*([^{}]*?)\s*;?\s*\}$")
    lines = []
    for line in map(str.strip, text.splitlines()):
        rule = one_line_rule.match(line)
        if not rule:
            if line:
                lines.append(line)
            continue
        declarations = re.sub(r"\s*([;:,])\s*", r"\1", rule.group(2))
        if lines and isinstance(lines[-1], list) and lines[-1][1] == declarations:
            lines[-1][0].append(rule.group(1))
        else:
            lines.append([[rule.group(1)], declarations])
    return "\n".join(f"{','.join(line[0])}{{{line[1]}}}" if isinstance(line, list) else line
                     for line in lines)


def encoded(data):
    return base64.b64encode(data).decode("ascii")


def svg_address(svg):
    """A data address of the SVG, escaping only what a URL or the element's
    attribute cannot hold as it is (%, #, quotes, angle brackets, &): half
    the size of escaping every character that is not a letter or digit. A
    URL loses its line breaks, so every run of white space becomes a space."""
    return "data:image/svg+xml," + urllib.parse.quote(
        " ".join(svg.split()), safe=" !$'()*+,-./:;=?@_~[]{}^`|")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--template", required=True)
    parser.add_argument("--controls", required=True,
                        help="the controls' HTML after load, as the session printed it")
    parser.add_argument("--arrangements", required=True,
                        help="the arrangements' style sheet, as the layout printed it")
    parser.add_argument("--title", required=True, help="the window's title")
    parser.add_argument("--summary", required=True, help="what the program is, in one line")
    parser.add_argument("--script", required=True)
    parser.add_argument("--pictures", nargs="+", required=True,
                        help="the pictures' SVG files, ImageN.svg, in the order they stack")
    parser.add_argument("--picture-order", required=True,
                        help="the pictures' names, one a line, in the order a run shows them")
    parser.add_argument("--font", required=True)
    parser.add_argument("--text", nargs="+", required=True)
    parser.add_argument("--icon", required=True)
    parser.add_argument("--notices", required=True)
    parser.add_argument("--output", required=True)
    args = parser.parse_args()

    template = pathlib.Path(args.template)
    # The control face twice: cut down to the characters of the captions the
    # first frame shows (unicode-range), in the page's style; and whole, in a
    # style after the controls, which the first frame does not wait for. The
    # later face, defined last, draws every text once it is there, so that
    # no word mixes two faces and loses its kerning.
    controls = pathlib.Path(args.controls).read_text(encoding="utf-8")
    everything = text_characters(args.text)
    first = shown_characters(controls) & everything
    style = (template.parent / "page.css").read_text(encoding="utf-8")
    face_rule = re.search(r"@font-face \{.*?\}\n", style, flags=re.S).group(0)

    def face(characters):
        return face_rule.replace("@FONT@", encoded(cut_face(args.font, characters))) \
                        .replace("@RANGE@", unicode_range(characters))

    style = style.replace(face_rule, face(first))
    style += pathlib.Path(args.arrangements).read_text(encoding="utf-8")
    style = compact_style(style)
    later_style = compact_style(face(everything))
    script = pathlib.Path(args.script).read_text(encoding="utf-8")
    # The page's first frame comes before its program, and the window is
    # busy (aria-busy) until the program has started: a tap on a button
    # meanwhile is noted here, and the program carries it out when it starts.
    early_clicks = (template.parent / "early_clicks.js").read_text(encoding="utf-8").strip()
    if "</script" in script:
        sys.exit("assemble_page: the script would end its own element")

    # As text, not base64: a quarter smaller. Inside a script element, a
    # "</script" would end the block early and a comment opening could hide
    # its end.
    # A picture shown at load is drawn from the page's first part, with its
    # source in place; the others wait in data blocks after the program, in
    # the order a run shows them. Each block ends with a line break, so the
    # program can tell a block that has arrived whole by what follows it.
    files = {path.stem: path for path in map(pathlib.Path, args.pictures)}
    order = pathlib.Path(args.picture_order).read_text(encoding="utf-8").split()
    if sorted(order) != sorted(files):
        sys.exit("assemble_page: --picture-order does not name each of --pictures once")
    pictures = []
    for name in order:
        svg = files[name].read_text(encoding="utf-8")
        placeholder = f"@SRC:{name}@"
        if placeholder in controls:
            controls = controls.replace(placeholder, html.escape(svg_address(svg), quote=False))
            continue
        if "</script" in svg.lower() or "<!--" in svg:
            sys.exit(f"assemble_page: {name}.svg would end its data block")
        pictures.append(f'<script type="image/svg+xml" id="{name}-data">{svg}</script>\n')
    if "@SRC:" in controls:
        sys.exit("assemble_page: a picture shown at load is not among --pictures")

    policy = "; ".join([
        "default-src 'none'",
        f"script-src {csp_hash(early_clicks)} {csp_hash(script)} 'wasm-unsafe-eval'",
        f"style-src {csp_hash(style)} {csp_hash(later_style)}",
        "img-src data:",
        "font-src data:",
        # The program reads its own WebAssembly from the data address it
        # carries it in.
        "connect-src data:",
        "base-uri 'none'",
        "form-action 'none'",
    ])
    notices = pathlib.Path(args.notices).read_text(encoding="utf-8").replace("--", "- -")
    page = template.read_text(encoding="utf-8")
    for name, value in [("@NOTICES@", notices.rstrip()), ("@TITLE@", html.escape(args.title)),
                        ("@SUMMARY@", html.escape(args.summary)),
                        ("@CSP@", policy),
                        ("@ICON@", encoded(pathlib.Path(args.icon).read_bytes())),
                        ("@STYLE@", style), ("@EARLY_CLICKS@", early_clicks),
                        ("@CONTROLS@", controls), ("@LATER_STYLE@", later_style),
                        ("@PICTURES@", "".join(pictures)),
                        ("@SCRIPT@", script)]:
        if page.count(name) != 1:
            sys.exit(f"assemble_page: {name} must stand once in {args.template}")
        page = page.replace(name, value)

    data = page.encode("utf-8")
    if len(data) > BUDGET:
        sys.exit(f"assemble_page: the page has {len(data)} bytes, more than {BUDGET}")
    pathlib.Path(args.output).write_bytes(data)
    print(f"thermal-quiz.html: {len(data)} bytes")


if __name__ == "__main__":
    main()
