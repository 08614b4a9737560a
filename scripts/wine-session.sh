# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by windows.sh: a virtual display and one running wineserver for the
# Windows test run, both stopped when the calling script exits. Source it.

WINE="${WINE:-/usr/lib/wine/wine64}"
WINESERVER="${WINESERVER:-/usr/lib/wine/wineserver64}"
export WINE WINESERVER WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

source "$ROOT/tests/support/shell/private_display.sh"

stop_wine_session() {
    "$WINESERVER" -k 2>/dev/null || true
    stop_private_display
}

# start_wine_session PREFIX_DIR
start_wine_session() {
    export WINEPREFIX="$1"
    trap stop_wine_session EXIT
    start_private_display "$WINEPREFIX-xvfb.log"
    export DISPLAY="$PRIVATE_DISPLAY"
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        echo "Making a Wine prefix once for this build folder (about 10 s): $WINEPREFIX"
    fi
    mkdir -p "$WINEPREFIX"
    "$WINESERVER" -p
    "$WINE" wineboot --init >/dev/null 2>&1
}

# keep_wine_desktop PROGRAM.exe: runs tests/support/shell/wine_desktop.cpp's program until
# the session ends. Without it Wine closes its desktop after every program with
# a window, and each next one waits for a new desktop process to start (and
# wine-run.sh for it to stop).
keep_wine_desktop() {
    "$WINE" "$1" </dev/null >/dev/null 2>&1 &
}
