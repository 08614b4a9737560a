# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts: the one table of every outside command the project
# runs with the Debian package that brings it, installing what is missing,
# checking that it is there, and configuring and building a build folder.
# Source it; do not run it.

source "$(dirname "${BASH_SOURCE[0]}")/say-why.sh"
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Every outside command the builds, tests and scripts run, and every library,
# font or Python module they need (as the file it brings), with its package
# and the work that needs it:
#   build    the program                      test     the Linux tests and the style check
#   art      rendering the pictures            web      the page and its browser tests
#   windows  the cross build, tests under Wine bench    the benchmark
#   ci       the clean Debian root .ci/run makes to run the README's commands in
# Commands of Debian's essential packages (bash, sed, awk, gzip, tar, flock,
# sha256sum, mktemp …) are on every Debian machine and not listed.
TOOLS=(
    # command or file                                               package                       for
    "g++                                                            g++                           build"
    "cmake                                                          cmake                         build"
    "ninja                                                          ninja-build                   build"
    "/usr/lib/x86_64-linux-gnu/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake qt6-base-dev              build"
    "/usr/lib/qt6/libexec/moc                                       qt6-base-dev-tools            build windows"
    "/usr/include/GL/gl.h                                           libgl-dev                     build"
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf  fonts-liberation2             build"
    "python3                                                        python3                       build"
    "strip                                                          binutils                      build"
    "git                                                            git                           test ci"
    "debootstrap                                                    debootstrap                   ci"
    "/usr/share/keyrings/debian-archive-keyring.gpg                 debian-archive-keyring        ci"
    "desktop-file-validate                                          desktop-file-utils            test"
    "appstreamcli                                                   appstream                     test"
    "dpkg-buildflags                                                dpkg-dev                      test"
    "lintian                                                        lintian                       test"
    "rpmbuild                                                       rpm                           test"
    "rpm2cpio                                                       rpm2cpio                      test"
    "rpmlint                                                        rpmlint                       test"
    "readelf                                                        binutils                      test"
    "lexgrog                                                        man-db                        test"
    "rsvg-convert                                                   librsvg2-bin                  art test web"
    "/usr/bin/convert                                               imagemagick                   art test windows"
    "/usr/bin/identify                                              imagemagick                   art test"
    "/usr/bin/import                                                imagemagick                   windows"
    "fc-list                                                        fontconfig                    art test web"
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf               fonts-dejavu-core             art test web"
    "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf       fonts-dejavu-extra            art test web"
    "/usr/share/fonts/opentype/urw-base35/C059-Roman.otf            fonts-urw-base35              art test web"
    "orca                                                           orca                          test"
    "speech-dispatcher                                              speech-dispatcher             test"
    "/usr/lib/speech-dispatcher-modules/sd_espeak-ng                speech-dispatcher-espeak-ng   test"
    "/usr/libexec/at-spi-bus-launcher                               at-spi2-core                  test"
    "/usr/lib/python3/dist-packages/pyatspi/__init__.py             python3-pyatspi               test"
    "dbus-run-session                                               dbus-daemon                   test web"
    "dbus-send                                                      dbus-bin                      test"
    "dbus-launch                                                    dbus-x11                      test"
    "Xvfb                                                           xvfb                          test web windows"
    "xdotool                                                        xdotool                       test windows"
    "clang-format                                                   clang-format                  test"
    "clang-tidy                                                     clang-tidy                    test"
    "shellcheck                                                     shellcheck                    test"
    "flake8                                                         flake8                        test"
    "emcc                                                           emscripten                    web"
    "emcmake                                                        emscripten                    web"
    "/usr/lib/python3/dist-packages/fontTools/__init__.py           python3-fonttools             web"
    "/usr/lib/python3/dist-packages/brotli.py                       python3-brotli                web"
    "node                                                           nodejs                        web"
    "npm                                                            npm                           web"
    "chromium                                                       chromium                      web"
    "firefox-esr                                                    firefox-esr                   web"
    "WebKitWebDriver                                                webkit2gtk-driver             web"
    "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser           libwebkit2gtk-4.1-0           web"
    "x86_64-w64-mingw32-g++-posix                                   g++-mingw-w64-x86-64-posix    windows"
    "x86_64-w64-mingw32-objdump                                     binutils-mingw-w64-x86-64     windows"
    "dpkg-source                                                    dpkg-dev                      windows"
    "patch                                                          patch                         windows"
    "/usr/lib/wine/wine64                                           wine64                        windows"
    "makensis                                                       nsis                          windows"
    "/usr/include/benchmark/benchmark.h                             libbenchmark-dev              bench"
)

# Node.js and npm may come from another source than Debian, which brings its
# own npm: there the command is enough.
ANY_SOURCE_PACKAGES=(nodejs npm)

# tool_rows WORK...: the table's rows, "command package", needed by any of WORK.
tool_rows() {
    local row thing package needed_by work
    for row in "${TOOLS[@]}"; do
        read -r thing package needed_by <<<"$row"
        for work in "$@"; do
            if [[ " $needed_by " == *" $work "* ]]; then
                echo "$thing $package"
                break
            fi
        done
    done
}

tool_present() {   # COMMAND-OR-FILE
    if [[ $1 == /* ]]; then [ -e "$1" ]; else command -v "$1" >/dev/null; fi
}

# The installed ones of the packages named, one a line (one dpkg-query for all).
# dpkg-query exits 1 when dpkg has never heard of one of them, as on a fresh
# machine for all of them: that is an answer (not installed), not a failure.
installed_packages() {
    local listing status=0
    listing="$(dpkg-query -W -f='${Package} ${Status}\n' "$@" 2>/dev/null)" || status=$?
    if [ "$status" -gt 1 ]; then
        echo "dpkg-query failed (exit status $status) on: $*" >&2
        return "$status"
    fi
    awk '/ ok installed$/ { print $1 }' <<<"$listing"
}

any_source() {
    [[ " ${ANY_SOURCE_PACKAGES[*]} " == *" $1 "* ]]
}

# unsatisfied_rows WORK...: the rows WORK needs whose command or file is
# missing or whose package is not installed; a command of the same name from
# elsewhere (a wrapper in /usr/local/bin, say) does not stand in for the
# package.
unsatisfied_rows() {
    local rows thing package installed
    rows="$(tool_rows "$@")"
    # shellcheck disable=SC2046  # one package a word
    installed=" $(installed_packages $(cut -d' ' -f2 <<<"$rows" | sort -u) | tr '\n' ' ') "
    while read -r thing package; do
        [ -n "$thing" ] || continue
        if ! tool_present "$thing" || { ! any_source "$package" && [[ $installed != *" $package "* ]]; }; then
            echo "$thing $package"
        fi
    done <<<"$rows"
}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Two runs beside each other may both find a package missing: the second
# waits for the first one's apt-get (/run/lock is writable by every user) and
# installs only what is still missing.
install_packages() {
    [ $# -gt 0 ] || return 0
    local lock lock_file=/run/lock/thermal-quiz-apt.lock installed package missing=()
    # Read-only, so that a lock file another user made serves too.
    [ -e "$lock_file" ] || : >"$lock_file"
    exec {lock}<"$lock_file"
    flock "$lock"
    installed=" $(installed_packages "$@" | tr '\n' ' ') "
    for package in "$@"; do
        [[ $installed == *" $package "* ]] || missing+=("$package")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing ${missing[*]} ..."
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=600 \
            "${missing[@]}" >/dev/null
    fi
    exec {lock}>&-
}

# install_tools WORK...: installs the packages of the rows WORK needs that
# are not satisfied.
install_tools() {
    local packages
    packages="$(unsatisfied_rows "$@" | cut -d' ' -f2 | sort -u)"
    # shellcheck disable=SC2086  # one package a word
    [ -z "$packages" ] || install_packages $packages
}

# check_tools WORK...: fails naming every command or file of WORK's rows that
# is missing, with its package.
check_tools() {
    local missing thing package
    missing="$(unsatisfied_rows "$@")"
    [ -z "$missing" ] && return 0
    while read -r thing package; do
        echo "missing: $thing (package $package)" >&2
    done <<<"$missing"
    return 1
}

# configure_and_build PRESET [cmake options...]: the configure and build
# presets of CMakePresets.json, as docs/tests.md gives them.
configure_and_build() {
    local preset=$1
    shift
    (cd "$ROOT" && cmake --preset "$preset" "$@" >/dev/null && cmake --build --preset "$preset")
}

# build_window_driver: the desktop window driven over standard input and
# output (tests/conformance/), which the page's tests play the same rows on;
# only that target of the default preset's build.
build_window_driver() {
    (cd "$ROOT" && cmake --preset default >/dev/null && cmake --build --preset default --target window_driver)
}

# build_web_page: the web preset's build. emscripten keeps the libraries it
# builds in its cache; where the system's is not writable, in the user's own.
build_web_page() {
    if [ ! -w /usr/share/emscripten/cache ]; then
        export EM_CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/thermal-quiz/emscripten"
    fi
    "$ROOT/web/closure/install-packages.sh"
    configure_and_build web
}
