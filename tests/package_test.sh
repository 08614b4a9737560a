#!/usr/bin/env bash
# Installs the program into a scratch folder and checks what a desktop needs,
# builds the Debian package, checks its contents and starts the program
# unpacked from it.
#   package_test.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
id=org.example.ThermalQuiz
expected=(
    usr/bin/thermal-quiz
    usr/share/applications/$id.desktop
    usr/share/metainfo/$id.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/$id.svg
)
for size in 16 24 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done

fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
for file in "${expected[@]}"; do
    [ -f "$work/root/$file" ] || fail "cmake --install does not put $file"
done
desktop-file-validate "$work/root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$id.metainfo.xml" >/dev/null \
    || fail "appstreamcli rejects the metainfo"
grep -qx "Name=Тепловые явления" "$work/root/usr/share/applications/$id.desktop" || fail "desktop entry name"
grep -qx "Categories=Education;Physics;" "$work/root/usr/share/applications/$id.desktop" || fail "desktop entry category"

(cd "$build" && cpack -B "$work/package" >/dev/null)
deb="$(ls "$work"/package/*.deb)"
contents="$(dpkg-deb -c "$deb")"
for file in "${expected[@]}"; do
    grep -q " ./$file\$" <<<"$contents" || fail "the package lacks $file"
done
[ "$(dpkg-deb -f "$deb" Package)" = thermal-quiz ] || fail "package name"
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "the package does not depend on Qt Widgets"

# The unpacked program starts and keeps running until it is stopped.
dpkg-deb -x "$deb" "$work/unpacked"
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$work/unpacked/usr/bin/thermal-quiz" >"$work/run.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || { cat "$work/run.log" >&2; fail "the unpacked program ended with status $status"; }
echo "package $(basename "$deb"): ${#expected[@]} files installed and packaged, program starts"
