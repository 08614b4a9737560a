#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer under Wine, as a user without administrator rights runs it
# (silently, for the current user): the program, its licence and notices in
# the user's programs folder, a Start-menu entry, an entry under installed
# programs; then the uninstaller takes all of it away again.
#
#   wine_installer_test.sh INSTALLER.exe
set -euo pipefail
installer="$1"
wine="${WINE:-/usr/lib/wine/wine64}"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
: "${WINEPREFIX:?the Wine prefix to install into}"
if [ ! -f "$installer" ]; then
    echo "FAIL: no installer at $installer (cpack -G NSIS in the build folder makes it)"
    exit 1
fi

user_dir=""
for candidate in "$WINEPREFIX"/drive_c/users/*/AppData; do
    case "$candidate" in */Public/*) ;; *) user_dir="$candidate"; break ;; esac
done
folder="$user_dir/Local/Programs/Тепловые явления"
link="$user_dir/Roaming/Microsoft/Windows/Start Menu/Programs/Тепловые явления.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\thermal-quiz'
rm -rf "$folder" "$link"

failed=0
fail() { echo "FAIL: $*"; failed=1; }

"$wine" "$installer" /S /CurrentUser
for file in thermal-quiz.exe LICENSE NOTICES.txt Uninstall.exe; do
    [ -f "$folder/$file" ] || fail "not installed: $file"
done
[ -f "$link" ] || fail "no Start-menu entry"
"$wine" reg query "$key" /v UninstallString >/dev/null 2>&1 || fail "not listed under installed programs"
cmp -s "$folder/thermal-quiz.exe" "$(dirname "$installer")/app/thermal-quiz.exe" \
    || fail "the installed program differs from the built one"

"$wine" "$folder/Uninstall.exe" /S /CurrentUser
# The uninstaller runs from a copy of itself and returns at once.
for _ in $(seq 1 50); do
    [ -e "$folder" ] || [ -e "$link" ] || break
    sleep 0.2
done
[ ! -e "$folder" ] || fail "uninstalling left $folder"
[ ! -e "$link" ] || fail "uninstalling left the Start-menu entry"
"$wine" reg query "$key" >/dev/null 2>&1 && fail "uninstalling left the entry under installed programs"

[ "$failed" -eq 0 ] && echo "PASS: installed for the current user and uninstalled"
exit "$failed"
