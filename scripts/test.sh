#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and runs the whole test suite headless:
# once as shipped and once with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

# Each part says when it starts, so that the log tells what takes the time.
part() { printf '== %s (%d s so far)\n' "$*" "$SECONDS"; }

# Everything the whole run needs is installed and checked first, so that a
# missing tool stops the run at once with its package's name, not minutes
# later inside a test.
part "tools"
install_tools build test art web windows
check_tools build test art web windows

# The presets load with this machine's CMake; the builds below use them, as
# docs/tests.md does.
part "presets"
for kind in configure build test workflow; do
    (cd "$ROOT" && cmake --list-presets="$kind" >/dev/null)
done
export QT_QPA_PLATFORM=offscreen

# On Debian 12, the machine tests/ui/references/rasteriser.txt was recorded on,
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

part "build and test"
configure_and_build default
(cd "$ROOT" && ctest --preset default --output-junit "$ROOT/build/tests.xml")
fail_on_reference_skips "$ROOT/build/tests.xml"

part "build and test with sanitizers"
configure_and_build sanitize
# Any finding fails the run, leaks included (the test preset's options): the
# window tests play complete runs of all three levels and close the window.
(cd "$ROOT" && ctest --preset sanitize --output-junit "$ROOT/build-sanitize/tests.xml")
fail_on_reference_skips "$ROOT/build-sanitize/tests.xml"

# The web page in Debian's browsers.
part "web page"
"$ROOT/scripts/web.sh"

part "source style"
"$ROOT/tools/check-style.sh" "$ROOT/build" "$ROOT/build-web"

# The Windows program under Wine. The first run on a machine builds the static
# Qt for Windows (30 minutes of processor time, docs/tests.md); later runs reuse it.
part "Windows build and tests under Wine"
"$ROOT/scripts/windows.sh"
part "done"
