#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program, from nothing: installs what is missing, builds a static
# Qt for Windows once per machine (30 minutes of processor time; later runs reuse it), builds
# thermal-quiz.exe and its tests with mingw-w64, runs the tests and one whole
# level of the real program under Wine, and leaves the program, its notices
# and the installer in build-windows/dist/.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
source "$ROOT/scripts/windows-qt.sh"

BUILD="$ROOT/build-windows"
DIST="$BUILD/dist"

started=$SECONDS
step() { printf '== %s (%d s so far)\n' "$*" $((SECONDS - started)); }

step "packages"
install_tools build windows
check_tools build windows

step "static Qt for Windows"
build_static_qt
QT_PREFIX="$(qt_static_prefix)"

step "cross build of the program and its tests (a few minutes)"
# A build folder set up against another Qt would go on using that one.
if [ -f "$BUILD/CMakeCache.txt" ] \
    && ! grep -qxF "Qt6_DIR:PATH=$QT_PREFIX/lib/cmake/Qt6" "$BUILD/CMakeCache.txt"; then
    rm -rf "$BUILD"
fi
# The windows preset, as docs/tests.md gives it: the cached Qt's toolchain,
# chained to this checkout's own toolchain file (the cached Qt remembers the
# one of the checkout that built it; same content, it is in the key).
THERMAL_QUIZ_WINDOWS_QT="$QT_PREFIX" configure_and_build windows

# Wine needs a display even for the offscreen tests, and starts much faster
# with one wineserver kept running for the whole test run.
source "$ROOT/scripts/wine-session.sh"
step "Wine on a virtual display"
# A Wine prefix of this build's own: its wineserver is this run's alone, so
# that stopping it at the end touches no other run's Wine.
start_wine_session "$BUILD/wine-prefix"
keep_wine_desktop "$BUILD/tests/support/wine_desktop.exe"

step "installer"
(cd "$BUILD" && cpack -G NSIS >/dev/null)

step "tests under Wine (some minutes)"
QT_QPA_PLATFORM=offscreen SCREENSHOTS_DIR="$BUILD/screenshots" \
    ctest --test-dir "$BUILD" --output-on-failure

rm -rf "$DIST"
mkdir -p "$DIST"
cp "$BUILD/app/thermal-quiz.exe" "$ROOT/NOTICES.txt" "$DIST/"
cp "$BUILD"/thermal-quiz-*.exe "$DIST/"

step "done"
ls -l "$DIST"
