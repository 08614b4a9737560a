# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by windows.sh: a virtual display and one running wineserver for the
# Windows test run, both stopped when the calling script exits. Source it.

WINE="${WINE:-/usr/lib/wine/wine64}"
WINESERVER="${WINESERVER:-/usr/lib/wine/wineserver64}"
export WINE WINESERVER WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

stop_wine_session() {
    "$WINESERVER" -k 2>/dev/null || true
    if [ -n "${XVFB_PID:-}" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
}

# start_wine_session PREFIX_DIR
start_wine_session() {
    export WINEPREFIX="$1"
    local display
    for display in $(seq 91 140); do
        [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ] || break
    done
    Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    trap stop_wine_session EXIT
    local tries=0
    until [ -e "/tmp/.X11-unix/X$display" ]; do
        if ! kill -0 "$XVFB_PID" 2>/dev/null || [ $((tries += 1)) -gt 100 ]; then
            echo "Xvfb did not start on :$display" >&2
            return 1
        fi
        sleep 0.1
    done
    export DISPLAY=":$display"
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        echo "Making a Wine prefix once for this machine (about 10 s): $WINEPREFIX"
    fi
    mkdir -p "$WINEPREFIX"
    "$WINESERVER" -p
    "$WINE" wineboot --init >/dev/null 2>&1
}

# keep_wine_desktop PROGRAM.exe: runs tests/wine_desktop.cpp's program until
# the session ends. Without it Wine closes its desktop after every program with
# a window, and each next one waits for a new desktop process to start (and
# wine-run.sh for it to stop).
keep_wine_desktop() {
    "$WINE" "$1" </dev/null >/dev/null 2>&1 &
}
