#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one cross-built test program under Wine (ctest's emulator in the
# Windows build) and fails when it printed no test totals: Wine that cannot
# start, without a display for instance, exits 0 without a word.
#
#   wine-run.sh PROGRAM.exe [ARGUMENTS...]
set -uo pipefail

wine="${WINE:-/usr/lib/wine/wine64}"
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko: nothing here needs them, and Wine would offer to fetch them.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"

# Wine drops variables named QT_* on the way to the program but passes a
# variable WINE<name> on as <name>. QtTest logs through the debugger channel
# unless told to use stderr.
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export QT_FORCE_STDERR_LOGGING=1
while IFS= read -r name; do
    export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_')

# Into a file, not a pipe: a Wine helper the program starts (the desktop
# process, a service) inherits the output and may outlive the program, and a
# reader of a pipe would wait for it.
output="$(mktemp)"
trap 'rm -f "$output"' EXIT
"$wine" "$@" >"$output" 2>&1
status=$?
cat "$output"
if [ "$status" -eq 0 ] && ! grep -q '^Totals:' "$output"; then
    echo "wine-run.sh: $(basename "$1") printed no test totals, so it did not run" \
         "(is DISPLAY set, and the Wine prefix usable?)" >&2
    exit 1
fi
exit "$status"
