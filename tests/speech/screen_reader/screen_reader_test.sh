#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays two levels with the keyboard under the Orca screen reader and checks
# what it speaks. Runs on a private X server and a private D-Bus session, so
# it touches nothing of the desktop it is started from.
#
#   screen_reader_test.sh PROGRAM PROGRAM_FACTS
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

for tool in Xvfb dbus-run-session orca xdotool; do
    command -v "$tool" >/dev/null || { echo "missing: $tool (see scripts/setup.sh)"; exit 1; }
done

source "$here/../../support/shell/private_display.sh"

work="$(mktemp -d)"
cleanup() {
    stop_private_display
    if [ -n "${KEEP_SCREEN_READER_WORK:-}" ]; then echo "kept $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

start_private_display "$work/xvfb.log"
DISPLAY="$PRIVATE_DISPLAY" WORK="$work" \
    dbus-run-session -- /usr/bin/python3 "$here/walk_level.py" "$1" "$2" "$here/orca-customizations.py"
