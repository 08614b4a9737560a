#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the test as a small web site, a folder to copy to any static host.

From the built page, thermal-quiz.html, unchanged in itself:

- index.html: the same page, with the icon a phone's home screen takes and
  a script that links the manifest and registers the service worker; its
  security policy also allows the manifest, the worker and the icons from
  the site's own origin, and nothing else more;
- manifest.webmanifest: what a browser needs to install the page as an app;
- icon-192.png, icon-512.png and icon-maskable.png, from the window icon's art;
- service-worker.js: keeps these files for use without a network, under this
  build's version, a hash of them all.

Every address is relative, so the site works from any folder of any host.
The arguments can be read from a file, one a line (@FILE), and a later one
overrides an earlier: the build writes them to site.args, and the tests make
a changed build's site from the same arguments with another page.
"""
import argparse
import base64
import hashlib
import html
import json
import pathlib
import re
import sys

import site_icons

# The site's files and their types, the worker last: it names the others.
INDEX = "index.html"
MANIFEST = "manifest.webmanifest"
WORKER = "service-worker.js"
MASKABLE_ICON = "icon-maskable.png"
TYPES = {".html": "text/html; charset=utf-8", ".webmanifest": "application/manifest+json",
         ".png": "image/png", ".js": "text/javascript; charset=utf-8"}
# The maskable icon's ground, behind the art where the launcher's shape shows
# it: the art was drawn for a light title bar, and its red and blue read on
# white as they do there.
MASKABLE_GROUND = (0xFF, 0xFF, 0xFF)


def sha256(data):
    return "sha256-" + base64.b64encode(hashlib.sha256(data).digest()).decode("ascii")


def once(pattern, text, what):
    found = list(re.finditer(pattern, text))
    if len(found) != 1:
        sys.exit(f"make_site: the page has {len(found)} {what}, not one")
    return found[0]


def window_colour(arrangements):
    """The window's back colour, as the control table gives it to the page's
    style, as #rrggbb."""
    rule = once(r"#Form1 \{ background-color: rgb\((\d+), (\d+), (\d+)\);",
                arrangements, "background colours of the window in the arrangements")
    return "#" + "".join(f"{int(c):02x}" for c in rule.groups())


def site_policy(policy, register_script):
    """The page's security policy with what the site needs besides: the
    registration's script by its hash, and the manifest, the worker and the
    icons from the site's own origin."""
    directives = [d.strip() for d in policy.split(";")]
    names = [d.split()[0] for d in directives]
    added = {"script-src": csp_hash(register_script), "img-src": "'self'"}
    for name, source in added.items():
        if name not in names:
            sys.exit(f"make_site: the page's policy has no {name}")
        k = names.index(name)
        directives[k] += " " + source
    for name in ("manifest-src", "worker-src"):
        if name in names:
            sys.exit(f"make_site: the page's policy has a {name} already")
        directives.append(f"{name} 'self'")
    return "; ".join(directives)


def csp_hash(text):
    return "'" + sha256(text.encode("utf-8")) + "'"


def index_page(page, register_script):
    policy = once(r'<meta http-equiv="Content-Security-Policy" content="([^"]*)">', page,
                  "security policies")
    page = page[:policy.start(1)] + site_policy(policy.group(1), register_script) \
        + page[policy.end(1):]
    # The icon an iPhone's home screen takes: Safari looks here before the
    # manifest, and fills what is transparent with black, so the opaque one.
    icon = once(r'<link rel="icon" [^>]*>\n', page, "icon links")
    page = page[:icon.end()] + f'<link rel="apple-touch-icon" href="{MASKABLE_ICON}">\n' \
        + page[icon.end():]
    # The script links the manifest and registers the worker where the page
    # comes from a web server: from a file a browser would refuse to read
    # the manifest and say so in the console. The registration waits for the
    # page's load, so that the worker's fetching of the files does not hold
    # up the page's own.
    if MANIFEST not in register_script or WORKER not in register_script:
        sys.exit("make_site: the registration script names no manifest or worker")
    head_end = once(r"</head>\n", page, "ends of the head")
    return page[:head_end.start()] + f"<script>{register_script}</script>\n" \
        + page[head_end.start():]


def manifest(page, args, colour):
    description = once(r'<meta name="description" content="([^"]*)">', page, "descriptions")
    return {
        "name": args.name,
        "short_name": args.short_name,
        "description": html.unescape(description.group(1)),
        "lang": "ru",
        "dir": "ltr",
        "start_url": INDEX,
        "scope": "./",
        "display": "standalone",
        "theme_color": colour,
        "background_color": colour,
        "categories": ["education"],
        "icons": [
            {"src": "icon-192.png", "sizes": "192x192", "type": "image/png"},
            {"src": "icon-512.png", "sizes": "512x512", "type": "image/png"},
            {"src": MASKABLE_ICON, "sizes": "512x512", "type": "image/png",
             "purpose": "maskable"},
        ],
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__, fromfile_prefix_chars="@")
    parser.add_argument("--page", required=True, help="the built thermal-quiz.html")
    parser.add_argument("--arrangements", required=True,
                        help="the arrangements' style sheet, which has the window's colour")
    parser.add_argument("--art", required=True, help="the window icon's art, Form1.icon.txt")
    parser.add_argument("--name", required=True)
    parser.add_argument("--short-name", required=True)
    parser.add_argument("--register", required=True, help="the worker's registration script")
    parser.add_argument("--worker", required=True, help="the service worker, to be filled in")
    parser.add_argument("--output", required=True, help="the site's folder")
    args = parser.parse_args()

    page = pathlib.Path(args.page).read_text(encoding="utf-8")
    register_script = pathlib.Path(args.register).read_text(encoding="utf-8").strip()
    colour = window_colour(pathlib.Path(args.arrangements).read_text(encoding="utf-8"))
    art = site_icons.read_art(args.art)

    files = {
        INDEX: index_page(page, register_script).encode("utf-8"),
        MANIFEST: (json.dumps(manifest(page, args, colour), ensure_ascii=False, indent=2)
                   + "\n").encode("utf-8"),
        "icon-192.png": site_icons.icon(art, 192),
        "icon-512.png": site_icons.icon(art, 512),
        MASKABLE_ICON: site_icons.maskable_icon(art, 512, MASKABLE_GROUND),
    }
    # The version is the hash of everything the worker keeps: any change of
    # the page, the manifest or an icon makes another.
    whole = hashlib.sha256()
    for name in sorted(files):
        whole.update(name.encode("utf-8") + b"\0" + hashlib.sha256(files[name]).digest())
    version = whole.hexdigest()[:16]
    kept = {name: {"type": TYPES[pathlib.Path(name).suffix], "sha256": sha256(data)}
            for name, data in files.items()}
    worker = pathlib.Path(args.worker).read_text(encoding="utf-8")
    for placeholder, value in [("@VERSION@", version), ("@FILES@", json.dumps(kept, indent=4))]:
        if worker.count(placeholder) != 1:
            sys.exit(f"make_site: {placeholder} must stand once in {args.worker}")
        worker = worker.replace(placeholder, value)
    files[WORKER] = worker.encode("utf-8")

    output = pathlib.Path(args.output)
    output.mkdir(parents=True, exist_ok=True)
    # The folder is copied to a host as it is: nothing of an earlier build stays.
    for old in output.iterdir():
        if old.name not in files:
            old.unlink()
    for name, data in files.items():
        (output / name).write_bytes(data)
    sizes = ", ".join(f"{name} {len(data)} bytes" for name, data in files.items())
    print(f"site {version}: {sizes}")


if __name__ == "__main__":
    main()
