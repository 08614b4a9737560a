#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The test as one web page, from nothing: installs what is missing, builds
# build-web/web/thermal-quiz.html with Debian's emscripten, and the same page
# as a web site that installs and works offline in build-web/site/, and tests
# them in Debian's Chromium, Firefox and WebKitGTK; Chromium's and Firefox's tests
# play the same rows on the desktop window too, through the default build's
# window_driver (built here, named by WINDOW_DRIVER).
#   scripts/web.sh [BROWSER...]   only those of chromium, firefox, webkit
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

tests=()
for browser in "$@"; do
    case $browser in
    chromium | firefox | webkit) tests+=("web_page_$browser") ;;
    *)
        echo "usage: $0 [BROWSER...], where a browser is chromium, firefox or webkit (not '$browser')" >&2
        exit 2
        ;;
    esac
done

install_tools build web
check_tools build web

build_web_page
if [ ${#tests[@]} -eq 0 ] || [[ " ${tests[*]} " != " web_page_webkit " ]]; then
    build_window_driver
    WINDOW_DRIVER=$ROOT/build/tests/conformance/window_driver
    export WINDOW_DRIVER
fi
if [ ${#tests[@]} -eq 0 ]; then
    (cd "$ROOT" && ctest --preset web)
else
    (cd "$ROOT" && ctest --preset web -R "^($(IFS='|' && echo "${tests[*]}"))\$")
fi
echo "The page: $ROOT/build-web/web/thermal-quiz.html"
echo "The site: $ROOT/build-web/site/"
