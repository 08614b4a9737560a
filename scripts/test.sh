#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and runs the whole test suite headless:
# once as shipped and once with AddressSanitizer and UndefinedBehaviorSanitizer.
#   scripts/test.sh            everything, in the order below
#   scripts/test.sh PART...    only those of: tools linux sanitize web style windows
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

ALL_PARTS=(tools linux sanitize web style windows)
parts=("$@")
[ $# -gt 0 ] || parts=("${ALL_PARTS[@]}")
for wanted in "${parts[@]}"; do
    if [[ " ${ALL_PARTS[*]} " != *" $wanted "* ]]; then
        echo "usage: $0 [PART...], where a part is one of: ${ALL_PARTS[*]} (not '$wanted')" >&2
        exit 2
    fi
done
runs() { [[ " ${parts[*]} " == *" $1 "* ]]; }

# Each part says when it starts, so that the log tells what takes the time.
part() { printf '== %s (%d s so far)\n' "$*" "$SECONDS"; }

# Everything any work needs is installed and checked first, so that a
# missing tool stops the run at once with its package's name, not minutes
# later inside a test.
if runs tools; then
    part "tools"
    install_tools build test art web windows bench
    check_tools build test art web windows bench
fi

# The presets load with this machine's CMake; the builds below use them, as
# docs/tests.md does.
part "presets"
for kind in configure build test workflow; do
    if ! (cd "$ROOT" && cmake --list-presets="$kind" >/dev/null); then
        echo "CMakePresets.json: this CMake ($(cmake --version | head -n 1)) cannot load the $kind presets." >&2
        exit 1
    fi
done
export QT_QPA_PLATFORM=offscreen

# On Debian 12, the machine tests/ui/references/rasteriser.txt was recorded on,
# the window images, the guide's pictures and the picture sources must really
# be compared: a skip there means a missing font or renderer, not another
# platform.
fail_on_reference_skips() {   # JUNIT_FILE from ctest --output-junit
    # shellcheck source=/dev/null  # the system's, not the project's
    (. /etc/os-release && [ "$ID $VERSION_ID" = "debian 12" ]) || return 0
    local skipped
    [ -f "$1" ] || { echo "No test report at $1" >&2; return 1; }
    # grep finding none of them is the good case.
    if skipped="$(grep -oE '<testcase name="(window_image_test[^"]*|guide_pictures_test|picture_sources_test)"[^>]* status="notrun"' \
        "$1" | cut -d'"' -f2)"; then
        echo "Skipped on Debian 12, where they must run: ${skipped//$'\n'/ }" >&2
        return 1
    fi
}

if runs linux; then
    part "build and test"
    configure_and_build default
    (cd "$ROOT" && ctest --preset default --output-junit "$ROOT/build/tests.xml")
    fail_on_reference_skips "$ROOT/build/tests.xml"
fi

if runs sanitize; then
    part "build and test with sanitizers"
    configure_and_build sanitize
    # Any finding fails the run, leaks included (the test preset's options): the
    # window tests play complete runs of all three levels and close the window.
    (cd "$ROOT" && ctest --preset sanitize --output-junit "$ROOT/build-sanitize/tests.xml")
    fail_on_reference_skips "$ROOT/build-sanitize/tests.xml"
fi

# The web page in Debian's browsers.
if runs web; then
    part "web page"
    "$ROOT/scripts/web.sh"
fi

# Style needs both builds' compile commands.
if runs style; then
    part "source style"
    [ -f "$ROOT/build/compile_commands.json" ] || configure_and_build default
    [ -f "$ROOT/build-web/compile_commands.json" ] || build_web_page
    "$ROOT/tools/check-style.sh" "$ROOT/build" "$ROOT/build-web"
fi

# The Windows program under Wine. The first run on a machine builds the static
# Qt for Windows (30 minutes of processor time, docs/tests.md); later runs reuse it.
if runs windows; then
    part "Windows build and tests under Wine"
    "$ROOT/scripts/windows.sh"
fi
part "done: ${parts[*]}"
