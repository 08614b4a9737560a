#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The test as one web page, from nothing: installs what is missing, builds
# build-web/web/thermal-quiz.html with Debian's emscripten and tests it in
# Debian's Chromium, Firefox and WebKitGTK.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_tools build web
check_tools build web

# emscripten keeps the libraries it builds in its cache; where the system's is
# not writable, in the user's own.
if [ ! -w /usr/share/emscripten/cache ]; then
    export EM_CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/thermal-quiz/emscripten"
fi

echo "== web page"
configure_and_build web
(cd "$ROOT" && ctest --preset web)
echo "The page: $ROOT/build-web/web/thermal-quiz.html"
