#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes every picture of the Russian guide (docs/ru/images/) from the program
# as built: the window's from the Linux build (guide_screenshots, in Qt's
# offscreen platform), the phone's from the page of the web build
# (guide_phone.js, in Debian's headless Chromium).
#   tools/guide_screenshots/guide-pictures.sh BUILD_DIR WEB_BUILD_DIR [FOLDER]
# FOLDER is docs/ru/images unless given. Look at every changed picture before
# committing it; the guide pictures tests fail while a committed one differs
# from what this makes.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$root/scripts/say-why.sh"

usage="usage: guide-pictures.sh BUILD_DIR WEB_BUILD_DIR [FOLDER]"
build="$(cd "${1:?$usage}" && pwd)"
web_build="$(cd "${2:?$usage}" && pwd)"
folder="$(mkdir -p "${3:-$root/docs/ru/images}" && cd "${3:-$root/docs/ru/images}" && pwd)"
page="$web_build/web/thermal-quiz.html"
if [ ! -f "$page" ]; then
    echo "guide-pictures.sh: no page at $page (cmake --build --preset web makes it)" >&2
    exit 1
fi

cmake --build "$build" --target guide_screenshots
"$build/tools/guide_screenshots/guide_screenshots" "$folder"
"$root/tests/web/install-packages.sh"
node "$root/tools/guide_screenshots/guide_phone.js" "$page" "$folder"
