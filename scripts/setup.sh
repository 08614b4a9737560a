# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by run.sh and test.sh: installs the Debian packages the build needs
# when any is missing, then configures and builds into a build folder.
# Source it; do not run it.
# shellcheck disable=SC2034  # the package lists are for the scripts that source this

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev libgl-dev fonts-liberation2)
# What the tests of installation and packaging use.
TEST_PACKAGES=(desktop-file-utils appstream dpkg-dev)
TEST_PACKAGES+=(lintian rpm rpm2cpio rpmlint)   # the package checkers
# The art script's renderer and fonts, to check the pictures against their sources.
TEST_PACKAGES+=(librsvg2-bin fonts-dejavu-core fonts-dejavu-extra fonts-urw-base35)
# The screen reader test: Orca with its speech server, on a private X server
# and D-Bus session.
TEST_PACKAGES+=(orca speech-dispatcher speech-dispatcher-espeak-ng at-spi2-core python3-pyatspi
                dbus-bin dbus-x11 xvfb xdotool)
# What checks the sources' formatting and findings.
TEST_PACKAGES+=(clang-format clang-tidy shellcheck flake8)

# The web page: emscripten, the face cutter, and the renderer and fonts that
# outline the pictures' texts to build it, Node.js with npm and Debian's
# browsers to test it.
WEB_PACKAGES=(emscripten python3-fonttools python3-brotli librsvg2-bin fontconfig
              fonts-dejavu-core fonts-dejavu-extra fonts-urw-base35 chromium firefox-esr)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" \
            || missing+=("$package")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing ${missing[*]} ..."
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=600 "${missing[@]}" >/dev/null
    fi
}

# Node.js and npm, from Debian unless the machine already has them (from
# another source, which brings its own npm).
install_node() {
    local wanted=()
    command -v node >/dev/null || wanted+=(nodejs)
    command -v npm >/dev/null || wanted+=(npm)
    [ ${#wanted[@]} -eq 0 ] || install_packages "${wanted[@]}"
}

# build DIR [cmake options...]
build() {
    local dir="$ROOT/$1"
    shift
    cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir"
}
