#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and runs the whole test suite headless:
# once as shipped and once with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
export QT_QPA_PLATFORM=offscreen

echo "== build and test"
build build -DBUILD_TESTING=ON
ctest --test-dir "$ROOT/build" --output-on-failure

echo "== source style"
"$ROOT/tools/check-style.sh" "$ROOT/build"

echo "== build and test with sanitizers"
build build-sanitize -DENABLE_SANITIZERS=ON -DBUILD_TESTING=ON
# Any finding fails the run, leaks included: the window tests play complete
# runs of all three levels and close the window.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions="$ROOT/tests/lsan.supp" \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$ROOT/build-sanitize" --output-on-failure

# The web page in Debian's browsers.
"$ROOT/scripts/web.sh"

# The Windows program under Wine. The first run on a machine builds the static
# Qt for Windows (about 25 minutes on 2 idle cores); later runs reuse it.
echo "== Windows build and tests under Wine"
"$ROOT/scripts/windows.sh"
