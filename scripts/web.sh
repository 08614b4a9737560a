#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The test as one web page, from nothing: installs what is missing, builds
# build-web/web/thermal-quiz.html with Debian's emscripten and tests it in
# Debian's Chromium, Firefox and WebKitGTK.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_tools build web
check_tools build web

build_web_page
(cd "$ROOT" && ctest --preset web)
echo "The page: $ROOT/build-web/web/thermal-quiz.html"
