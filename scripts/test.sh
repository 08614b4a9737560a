#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and runs the whole test suite headless:
# once as shipped and once with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
export QT_QPA_PLATFORM=offscreen

# On Debian 12, the machine tests/references/rasteriser.txt was recorded on,
# the window images and the picture sources must really be compared: a skip
# there means a missing font or renderer, not another platform.
fail_on_reference_skips() {   # JUNIT_FILE from ctest --output-junit
    # shellcheck source=/dev/null  # the system's, not the project's
    (. /etc/os-release && [ "$ID $VERSION_ID" = "debian 12" ]) || return 0
    local skipped
    skipped="$(grep -oE '<testcase name="(window_image_test[^"]*|picture_sources_test)"[^>]* status="notrun"' \
        "$1" | cut -d'"' -f2)" || true
    if [ -n "$skipped" ]; then
        echo "Skipped on Debian 12, where they must run: ${skipped//$'\n'/ }" >&2
        return 1
    fi
}

echo "== build and test"
build build -DBUILD_TESTING=ON
ctest --test-dir "$ROOT/build" --output-on-failure --output-junit "$ROOT/build/tests.xml"
fail_on_reference_skips "$ROOT/build/tests.xml"

echo "== build and test with sanitizers"
build build-sanitize -DENABLE_SANITIZERS=ON -DBUILD_TESTING=ON
# Any finding fails the run, leaks included: the window tests play complete
# runs of all three levels and close the window.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions="$ROOT/tests/lsan.supp" \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$ROOT/build-sanitize" --output-on-failure \
        --output-junit "$ROOT/build-sanitize/tests.xml"
fail_on_reference_skips "$ROOT/build-sanitize/tests.xml"

# The web page in Debian's browsers.
"$ROOT/scripts/web.sh"

echo "== source style"
"$ROOT/tools/check-style.sh" "$ROOT/build" "$ROOT/build-web"

# The Windows program under Wine. The first run on a machine builds the static
# Qt for Windows (about 25 minutes on 2 idle cores); later runs reuse it.
echo "== Windows build and tests under Wine"
"$ROOT/scripts/windows.sh"
