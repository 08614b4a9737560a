#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays one level with the keyboard under the Orca screen reader and checks
# what it speaks. Runs on a private X server and a private D-Bus session, so
# it touches nothing of the desktop it is started from.
#
#   screen_reader_test.sh PROGRAM PROGRAM_FACTS
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

for tool in Xvfb dbus-run-session orca xdotool; do
    command -v "$tool" >/dev/null || { echo "missing: $tool (see scripts/setup.sh)"; exit 1; }
done

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
    if [ -n "${KEEP_SCREEN_READER_WORK:-}" ]; then echo "kept $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

# A free display number, chosen by the X server itself.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display=""
for _ in $(seq 1 100); do
    if read -r -t 0.1 -u "$display_fd" display; then break; fi
done
[ -n "$display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
exec {display_fd}<&-

DISPLAY=":$display" WORK="$work" \
    dbus-run-session -- /usr/bin/python3 "$here/walk_level.py" "$1" "$2" "$here/orca-customizations.py"
