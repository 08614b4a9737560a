#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the web page as scripts/web.sh does and
# prints its benchmark (bench/web_bench.js): start-up, long tasks and taps in
# Chromium with the CPU slowed four times, beside a bare page holding one
# label, and Lighthouse for mobile.
#   scripts/bench-web.sh [LOADS]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_tools build web
check_tools build web
if [ ! -w /usr/share/emscripten/cache ]; then
    export EM_CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/thermal-quiz/emscripten"
fi
configure_and_build web

# The browser tests' Node packages, installed as tests/web/run.sh installs them.
(
    cd "$ROOT/tests/web"
    flock 9
    if [ ! -f node_modules/.package-lock.json ] ||
        [ package-lock.json -nt node_modules/.package-lock.json ]; then
        PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund
    fi
) 9>"$ROOT/tests/web/.npm-install.lock"

exec node "$ROOT/bench/web_bench.js" "$ROOT/build-web/web/thermal-quiz.html" "$@"
