#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real Windows program under Wine on the display in DISPLAY: plays the
# hard level with every answer right by real mouse clicks, then reads the
# screen: ten green marks after the last answer, then the picture of the
# mark 5. Leaves its screenshots in SCREENSHOTS_DIR when that is set.
#
#   wine_smoke_test.sh PROGRAM.exe PRESCALED_PICTURES_DIR
set -euo pipefail
program="$1"
pictures="$2"
wine="${WINE:-/usr/lib/wine/wine64}"
shots="${SCREENSHOTS_DIR:-$(mktemp -d)}"
mkdir -p "$shots"
if [ -z "${DISPLAY:-}" ]; then
    echo "FAIL: no DISPLAY for Wine"
    exit 1
fi

# The Windows platform, as a student gets it.
while IFS= read -r name; do unset "$name"; done < <(compgen -e | grep -E '^(WINE)?QT_')
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
"$wine" "$program" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

# The program's window: the first of its windows at least the window's size.
window=""
for _ in $(seq 1 60); do
    for candidate in $(xdotool search --onlyvisible --class 'thermal-quiz' 2>/dev/null || true); do
        eval "$(xdotool getwindowgeometry --shell "$candidate")"
        if [ "$WIDTH" -ge 800 ] && [ "$HEIGHT" -ge 539 ]; then
            window=$candidate
            break 2
        fi
    done
    sleep 1
done
if [ -z "$window" ]; then
    echo "FAIL: no window within 60 s"
    exit 1
fi
sleep 2
echo "window $WIDTH x $HEIGHT at $X,$Y"
# Without a window manager the window is its client area; with one, the frame
# is around it.
left=$((X + (WIDTH - 800) / 2))
top=$((Y + HEIGHT - 539 - (WIDTH - 800) / 2))

shot() { import -window root -crop "800x539+$left+$top" +repage "$shots/$1.png"; }
click() { # x y in the window
    xdotool mousemove --sync $((left + $1)) $((top + $2)) click 1
    sleep 0.6
}
pixel() { convert "$shots/$1.png" -format "%[pixel:p{$2,$3}]" info:; }

shot start
click 164 428 # Ok
click 260 44  # сложный
click 236 428 # начать
answer_y=(188 268 348 412)
for letter in C B D C A C A B D B; do
    case $letter in A) i=0 ;; B) i=1 ;; C) i=2 ;; D) i=3 ;; esac
    click 364 "${answer_y[$i]}"
    click 236 428 # ввод
done
sleep 1
shot marks
click 92 428 # оценка
sleep 1
shot mark

failed=0
for n in $(seq 1 10); do
    colour="$(pixel marks $((40 + 72 * (n - 1) + 4)) 484)"
    case "$colour" in
    "srgb(0,128,0)") ;;
    *) echo "FAIL: mark $n is $colour, not green"; failed=1 ;;
    esac
done

convert "$shots/mark.png" -crop 297x297+16+88 +repage "$shots/picture.png"
best=""
best_error=1
for grade in 35 36 37 38; do
    # compare exits 1 when the pictures differ at all; the measure is what counts.
    error="$( (compare -metric RMSE "$shots/picture.png" "$pictures/Image$grade.jpg" null: 2>&1 || true) \
        | sed -n 's/.*(\(.*\)).*/\1/p')"
    echo "picture against Image$grade: $error"
    if awk -v a="$error" -v b="$best_error" 'BEGIN { exit !(a < b) }'; then
        best="Image$grade"
        best_error="$error"
    fi
done
if [ "$best" != Image38 ] || ! awk -v a="$best_error" 'BEGIN { exit !(a < 0.05) }'; then
    echo "FAIL: the shown picture is not the mark 5 (closest: $best, $best_error)"
    failed=1
fi
[ "$failed" -eq 0 ] && echo "PASS: whole level played, mark 5 shown (screenshots in $shots)"
exit "$failed"
