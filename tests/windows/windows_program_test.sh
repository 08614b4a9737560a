#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program stands alone: a GUI program (no console window) that
# names only DLLs every 64-bit Windows 10 and 11 has, small enough to copy
# anywhere, and not packed.
#
#   windows_program_test.sh PROGRAM.exe OBJDUMP
set -euo pipefail
program="$1"
objdump="$2"
max_bytes=$((16 * 1024 * 1024))
failed=0
fail() { echo "FAIL: $*"; failed=1; }

headers="$("$objdump" -p "$program")"

grep -q '^Subsystem.*(Windows GUI)' <<<"$headers" || fail "not a Windows GUI program"

system_dlls='^(kernel32|user32|gdi32|advapi32|shell32|ole32|oleaut32|comdlg32|imm32|winmm|version|shlwapi|uxtheme|dwmapi|shcore|d2d1|d3d11|d3d9|dxgi|dwrite|ws2_32|userenv|netapi32|wtsapi32|setupapi|winspool\.drv|authz|mpr|msvcrt|ntdll|api-ms-win-[a-z0-9-]+)(\.dll)?$'
dlls="$(sed -n 's/^\s*DLL Name: //p' <<<"$headers" | tr '[:upper:]' '[:lower:]' | sort -u)"
echo "DLLs named: $(tr '\n' ' ' <<<"$dlls")"
while read -r dll; do
    grep -Eq "$system_dlls" <<<"$dll" || fail "names $dll, which Windows does not have"
done <<<"$dlls"

size=$(stat -c %s "$program")
echo "size: $size bytes ($((size / 1024)) KiB)"
[ "$size" -le "$max_bytes" ] || fail "larger than 16 MiB"

# Packers rename the sections; school antivirus programs distrust them.
sections="$("$objdump" -h "$program" | awk '/^ *[0-9]+ / { print $2 }' | tr '\n' ' ')"
echo "sections: $sections"
grep -Eqi 'upx|aspack|petite|mpress' <<<"$sections" && fail "packed"

[ "$failed" -eq 0 ] && echo "PASS"
exit "$failed"
