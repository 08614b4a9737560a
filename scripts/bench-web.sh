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
build_web_page
"$ROOT/tests/web/install-packages.sh"

exec node "$ROOT/bench/web_bench.js" "$ROOT/build-web/web/thermal-quiz.html" "$@"
