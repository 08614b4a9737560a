# SPDX-License-Identifier: GPL-3.0-or-later
# A private virtual X server for a test run: Xvfb picks a display number no
# other server holds and says which; when it loses a race for a number with
# another server starting at the same moment (another test run beside this
# one), it is started again. Source it; do not run it.
#
#   start_private_display LOG_FILE   sets PRIVATE_DISPLAY (":N") and PRIVATE_DISPLAY_PID
#   stop_private_display             stops that server, and only that one

# shellcheck disable=SC2034  # PRIVATE_DISPLAY is for the scripts that source this
start_private_display() {
    local log=$1 attempt display fd pid
    for attempt in 1 2 3 4 5 6; do
        exec {fd}<> <(:)
        Xvfb -displayfd "$fd" -screen 0 1024x768x24 -nolisten tcp >"$log" 2>&1 &
        pid=$!
        display=""
        # Xvfb writes its number once it takes connections; it may take long
        # on a busy machine, and it may give up.
        for _ in $(seq 1 300); do
            if read -r -t 0.1 -u "$fd" display; then break; fi
            kill -0 "$pid" 2>/dev/null || break
        done
        exec {fd}<&-
        if [ -n "$display" ] && kill -0 "$pid" 2>/dev/null; then
            PRIVATE_DISPLAY=":$display"
            PRIVATE_DISPLAY_PID=$pid
            return 0
        fi
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        echo "Xvfb did not start (attempt $attempt): $(tail -n 1 "$log")" >&2
        sleep "0.$((RANDOM % 9 + 1))"
    done
    echo "Xvfb did not start in $attempt attempts; its last words:" >&2
    cat "$log" >&2
    return 1
}

stop_private_display() {
    if [ -n "${PRIVATE_DISPLAY_PID:-}" ]; then
        kill "$PRIVATE_DISPLAY_PID" 2>/dev/null || true
        wait "$PRIVATE_DISPLAY_PID" 2>/dev/null || true
        PRIVATE_DISPLAY_PID=""
    fi
}
