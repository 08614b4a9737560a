# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by windows.sh and test.sh: where the static Qt for Windows lives and
# how it is built from Debian's own qt6-base source. Source it; do not run it.
#
# The Qt is built once per machine into a cache folder outside the repository,
# keyed by the Debian version of qt6-base (the host moc, rcc and uic must be the
# same version) and by a hash of the configure options and the toolchain file.

ROOT="${ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
QT_CACHE="${THERMAL_QUIZ_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/thermal-quiz}"
QT_TOOLCHAIN="$ROOT/cmake/mingw-w64-x86_64.cmake"

# Only what the program and its tests use; everything the program draws comes
# from its own pictures, so no OpenGL, ICU, network, SQL, printing or XML.
# Debian's source drops the wintab headers, hence no tablet events. Direct2D
# stays on auto: switching it off alone breaks the font database in Qt 6.4.
# The program opens no files and shows no dialogs or style sheets, yet a static
# link keeps these parts of Qt because other classes name them; without them
# the program is about 1.5 MB smaller (the MIME database alone is 0.7 MB).
QT_CONFIGURE_OPTIONS=(
    -static -release -optimize-size
    -nomake examples -nomake tests
    -no-icu -opengl no -no-dbus
    -no-feature-network -no-feature-sql -no-feature-printsupport
    -no-feature-xml -no-feature-concurrent -no-feature-vulkan
    -no-feature-tabletevent
    -no-feature-mimetype-database -no-feature-filedialog -no-feature-colordialog
    -no-feature-fontdialog -no-feature-graphicsview -no-feature-style-stylesheet
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
)

# The Debian version of the host Qt, e.g. 6.4.2+dfsg-10.
# Installed, or else the one apt would install; not known to apt at all is
# an error, said as such.
qt_debian_version() {
    local version
    version="$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null)" \
        || version="$(apt-cache policy qt6-base-dev | awk '/Candidate:/ && $2 != "(none)" { print $2 }')"
    if [ -z "$version" ]; then
        echo "apt knows no version of qt6-base-dev, whose source the Windows Qt is built from." >&2
        return 1
    fi
    echo "$version"
}

qt_static_key() {
    local hash
    hash="$(printf '%s\n' "${QT_CONFIGURE_OPTIONS[@]}" | cat - "$QT_TOOLCHAIN" \
        | sha256sum | cut -c1-12)"
    echo "qt-$(qt_debian_version | tr '+:~' '___')-static-$hash"
}

qt_static_prefix() {
    echo "$QT_CACHE/$(qt_static_key)"
}

# True when the static Qt is built and installed.
qt_static_ready() {
    [ -x "$(qt_static_prefix)/bin/qt-cmake" ] && [ -f "$(qt_static_prefix)/.complete" ]
}

# Fetches the qt6-base source with a private deb-src list, without touching the
# system's apt configuration or package lists, into $QT_CACHE/src/<version>.
fetch_qt_source() {
    local version apt_dir src_dir
    version="$(qt_debian_version)"
    apt_dir="$QT_CACHE/apt"
    src_dir="$QT_CACHE/src/$version"
    if [ -f "$src_dir/.patched" ]; then
        return
    fi
    mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$src_dir"
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
            >"$apt_dir/sources.list.d/debian-src.sources"
    else
        # One-line sources: sources.list and the .list files there are (the
        # glob may match none); a file without "deb " lines is no error here.
        local lists=() list
        for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
            [ ! -f "$list" ] || lists+=("$list")
        done
        if [ ${#lists[@]} -eq 0 ]; then
            echo "No apt sources found (neither debian.sources nor any .list file) to fetch the Qt source from." >&2
            return 1
        fi
        { grep -h '^deb ' "${lists[@]}" || [ $? -eq 1 ]; } \
            | sed 's/^deb /deb-src /' >"$apt_dir/sources.list.d/debian-src.list"
        if [ ! -s "$apt_dir/sources.list.d/debian-src.list" ]; then
            echo "No 'deb' line in ${lists[*]} to fetch the Qt source from." >&2
            return 1
        fi
    fi
    local apt_options=(
        -o Dir::Etc::SourceParts="$apt_dir/sources.list.d"
        -o Dir::Etc::SourceList=/dev/null
        -o Dir::State::Lists="$apt_dir/lists"
        -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=
        -o APT::Sandbox::User="$(id -un)"
    )
    echo "Fetching the Qt $version source from Debian ..."
    apt-get "${apt_options[@]}" update -qq
    (cd "$src_dir" && apt-get "${apt_options[@]}" source --download-only -qq "qt6-base=$version")
    rm -rf "$src_dir/qtbase"
    # apt has checked the files against the archive's signed index.
    (cd "$src_dir" && dpkg-source --no-check --skip-patches -x qt6-base_*.dsc qtbase >/dev/null)
    # Debian's security fixes, in Debian's order.
    local patch
    while read -r patch; do
        case "$patch" in
        [Cc][Vv][Ee]-*)
            echo "  applying $patch"
            patch -d "$src_dir/qtbase" -p1 -s <"$src_dir/qtbase/debian/patches/$patch"
            ;;
        esac
    done <"$src_dir/qtbase/debian/patches/series"
    touch "$src_dir/.patched"
}

# Builds the static Qt into $(qt_static_prefix), unless it is already there.
# Two runs on one machine share the cache: the second waits for the first's
# build and then uses it.
build_static_qt() {
    mkdir -p "$QT_CACHE"
    (
        flock 9
        build_static_qt_unlocked
    ) 9>"$QT_CACHE/.build.lock"
}

build_static_qt_unlocked() {
    local prefix key build_dir log jobs
    prefix="$(qt_static_prefix)"
    if qt_static_ready; then
        echo "Static Qt for Windows: $prefix"
        return
    fi
    fetch_qt_source
    key="$(qt_static_key)"
    build_dir="$QT_CACHE/build-$key"
    log="$QT_CACHE/$key.log"
    jobs="${JOBS:-$(nproc)}"
    rm -rf "$prefix"
    mkdir -p "$build_dir"
    echo "Building the static Qt for Windows once for this machine: about 1,100 steps,"
    echo "30 minutes of processor time, longer on a busy machine. Log: $log"
    # An interrupted build goes on where it stopped.
    [ -f "$build_dir/build.ninja" ] || (
        cd "$build_dir"
        "$QT_CACHE/src/$(qt_debian_version)/qtbase/configure" \
            -prefix "$prefix" -xplatform win32-g++ "${QT_CONFIGURE_OPTIONS[@]}" -- \
            -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$QT_TOOLCHAIN" \
            -DQT_HOST_PATH=/usr \
            -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    ) >"$log" 2>&1 || {
        tail -n 40 "$log"
        rm -rf "$build_dir"
        echo "Qt configure failed; log: $log" >&2
        return 1
    }
    # A line of progress every minute while ninja works.
    (
        while sleep 60; do
            local line
            # No step yet while ninja starts: nothing to say.
            if line="$(grep -ao '^\[[0-9]*/[0-9]*\]' "$log" | tail -n 1)" && [ -n "$line" ]; then
                echo "  Qt build: $line steps"
            fi
        done
    ) &
    local progress=$!
    local status=0
    cmake --build "$build_dir" --parallel "$jobs" >>"$log" 2>&1 \
        && cmake --install "$build_dir" >>"$log" 2>&1 || status=$?
    kill "$progress" 2>/dev/null || true
    wait "$progress" 2>/dev/null || true
    if [ "$status" -ne 0 ]; then
        tail -n 40 "$log"
        echo "The Qt build failed; log: $log" >&2
        return "$status"
    fi
    touch "$prefix/.complete"
    rm -rf "$build_dir"
    # Qts built with other options or an older Debian source are not used again.
    local stale
    for stale in "$QT_CACHE"/qt-*-static-* "$QT_CACHE"/build-qt-*-static-*; do
        case "$stale" in
        "$prefix" | "$log" | "$build_dir") ;;
        *) rm -rf "$stale" ;;
        esac
    done
    echo "Static Qt for Windows installed: $prefix ($(du -sh "$prefix" | cut -f1))"
}
