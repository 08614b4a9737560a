#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's commands as a newcomer meets them: in a Debian 12 (bookworm)
# root made from nothing (minbase, by debootstrap, from the Debian mirrors
# this machine's apt uses), holding a fresh clone of the commit under test
# and nothing else of this machine, as root:
#   1. scripts/run.sh                 installs what the program needs, builds
#                                     it and, with no display, says so
#   2. scripts/test.sh tools linux    every work's tools installed and
#                                     checked; the Linux build and its tests
#   3. scripts/web.sh chromium webkit the page built and tested in Chromium
#                                     and in WebKitGTK
# Usage, as root: scripts/fresh-debian.sh [COMMIT]   (HEAD when not given)
#
# The base root is kept as a tarball in ~/.cache/thermal-quiz/fresh-debian/
# and made again when it is a week old; so are the .deb files apt downloaded
# in the root, which only spare the downloads. The root lives in its own
# mount and process namespaces: when the run ends, however it ends, its
# mounts and every process started in it are gone, and its folder is removed.
# Runs beside each other each have their own root and namespaces.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

SUITE=bookworm
CLONE=/root/thermal-quiz   # where the clone is, inside the root

started=$SECONDS
step() { printf '=== fresh Debian 12: %s (%d s so far)\n' "$*" $((SECONDS - started)); }

# ---- inside the root --------------------------------------------------------------------
# The three commands, run from the clone as a newcomer would run them.
inside_root() {
    cd "$CLONE"
    step "scripts/run.sh, from nothing"
    local status=0 log=/tmp/run.log
    ./scripts/run.sh >"$log" 2>&1 || status=$?
    cat "$log"
    local expected="thermal-quiz: no display to open the window on"
    if [ "$status" -ne 1 ] || ! grep -qF "$expected" "$log"; then
        echo "scripts/run.sh ended with status $status, not with status 1 and \"$expected\"." >&2
        return 1
    fi
    if [ ! -x build/app/thermal-quiz ]; then
        echo "scripts/run.sh said there is no display but built no build/app/thermal-quiz." >&2
        return 1
    fi
    step "scripts/test.sh tools linux"
    ./scripts/test.sh tools linux
    step "scripts/web.sh chromium webkit"
    ./scripts/web.sh chromium webkit
    step "all three passed in the root"
}

if [ "${1:-}" = --inside-root ]; then
    inside_root
    exit 0
fi

# ---- on this machine --------------------------------------------------------------------
if [ "$(id -u)" -ne 0 ]; then
    echo "$0 makes a Debian root and mounts in it: run it as root." >&2
    exit 1
fi
install_tools ci
check_tools ci

if ! commit="$(git -C "$ROOT" rev-parse --verify --quiet "${1:-HEAD}^{commit}")"; then
    echo "No commit '${1:-HEAD}' in $ROOT." >&2
    exit 1
fi
cache="${XDG_CACHE_HOME:-$HOME/.cache}/thermal-quiz/fresh-debian"
base="$cache/$SUITE-minbase.tar"
debs="$cache/debs"
mkdir -p "$debs"

# The Debian suites and mirrors this machine's apt is set up with, "SUITE URI"
# a line: the release, its updates and its security updates.
# apt's own field names, not the shell's.
# shellcheck disable=SC2016
APT_SOURCE_FORMAT='$(RELEASE) $(REPO_URI) $(COMPONENT)'
debian_mirrors() {
    apt-get indextargets --no-release-info --format "$APT_SOURCE_FORMAT" |
        awk -v suite="$SUITE" '$3 == "main" && ($1 == suite || $1 == suite "-updates" || $1 == suite "-security") { print $1, $2 }' |
        sort -u
}
mirrors="$(debian_mirrors)"
mirror="$(awk -v suite="$SUITE" '$1 == suite { print $2; exit }' <<<"$mirrors")"
if [ -z "$mirror" ]; then
    echo "This machine's apt has no source for Debian $SUITE main to make the root from:" >&2
    apt-get indextargets --no-release-info --format "$APT_SOURCE_FORMAT" | sort -u >&2
    exit 1
fi

# The base root, made once a week. Two runs at once: the second waits for
# the first's tarball.
make_base() {
    if [ -f "$base" ] && [ -z "$(find "$base" -mtime +6)" ]; then
        echo "Base root: $base (made $(date -r "$base" '+%F %R'))"
        return
    fi
    local scratch
    scratch="$(mktemp -d /var/tmp/thermal-quiz-debootstrap.XXXXXX)"
    echo "Making the base root with debootstrap from $mirror (a few minutes) ..."
    if ! debootstrap --variant=minbase --cache-dir="$debs" "$SUITE" "$scratch/root" "$mirror" \
        >"$scratch/debootstrap.log" 2>&1; then
        tail -n 30 "$scratch/debootstrap.log" >&2
        rm -rf --one-file-system "$scratch"
        echo "debootstrap failed; its last lines are above." >&2
        return 1
    fi
    # The packages it downloaded are in the cache of .deb files already.
    find "$scratch/root/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -delete
    tar -C "$scratch/root" -cf "$base.new" .
    mv "$base.new" "$base"
    rm -rf --one-file-system "$scratch"
    echo "Base root made: $base"
}
step "base root"
(
    flock 9
    make_base
) 9>"$cache/.base.lock"

work="$(mktemp -d /var/tmp/thermal-quiz-fresh-debian.XXXXXX)"
root="$work/root"

# Puts the .deb files of folder $1 into folder $2, keeping those already
# there: linked where the two share a file system, else copied.
copy_debs() {
    find "$1" -maxdepth 1 -name '*.deb' -exec cp --no-clobber --link -t "$2" {} + 2>/dev/null ||
        find "$1" -maxdepth 1 -name '*.deb' -exec cp --no-clobber -t "$2" {} +
}

# Keeps the .deb files apt downloaded for the next run (only new ones; the
# run's own set replaces the cache after a run that passed), then removes the
# root. Its mounts were in a namespace of their own and are gone with it.
finish() {
    local status=$?
    if [ -d "$root/var/cache/apt/archives" ]; then
        (
            flock 9
            copy_debs "$root/var/cache/apt/archives" "$debs"
            if [ "$status" -eq 0 ]; then
                local cached
                for cached in "$debs"/*.deb; do
                    [ -e "$cached" ] || continue
                    [ -e "$root/var/cache/apt/archives/${cached##*/}" ] || rm -f "$cached"
                done
            fi
        ) 9>"$cache/.debs.lock" || echo "The downloaded packages could not be kept in $debs." >&2
    fi
    rm -rf --one-file-system "$work"
    if [ "$status" -ne 0 ]; then
        echo "=== fresh Debian 12: failed after $((SECONDS - started)) s (exit status $status)" >&2
    fi
}
trap finish EXIT

# After a failure: the commands and files the root lacked, as its log names
# them, with the package this machine has them from. The usual cause is a row
# missing from the tools table in scripts/setup.sh.
name_missing_packages() {   # LOG
    local missing thing path package
    missing="$(sed -nE -e 's/.*[: ]([^ :]+): command not found.*/\1/p' \
        -e 's/.*[: ](\/[^ :]+): No such file or directory.*/\1/p' "$1" | sort -u)"
    [ -n "$missing" ] || return 0
    echo "The fresh root lacked:" >&2
    while read -r thing; do
        path="$(command -v "$thing" || true)"
        if [ -n "$path" ] && path="$(readlink -f "$path")" &&
            package="$(dpkg-query -S "$path" 2>/dev/null | cut -d: -f1 | head -n 1)" && [ -n "$package" ]; then
            echo "  $thing: from package $package on this machine; is its row in the tools table of scripts/setup.sh?" >&2
        else
            echo "  $thing: not from a package of this machine either" >&2
        fi
    done <<<"$missing"
}

step "root from the base, with a fresh clone of $commit"
mkdir "$root"
tar -C "$root" -xf "$base"
# As a Debian 12 installed from that mirror has them.
rm -f "$root/etc/apt/sources.list"
{
    while read -r suite uri; do
        printf 'Types: deb\nURIs: %s\nSuites: %s\nComponents: main\n' "$uri" "$suite"
        printf 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n\n'
    done <<<"$mirrors"
} >"$root/etc/apt/sources.list.d/debian.sources"
# What the machine's network needs, and nothing of the project: its name
# servers, and the certificate authorities this machine adds to trust for its
# network (a proxy that re-signs HTTPS, as for the npm registry here). Debian's
# ca-certificates takes them into the root's trust when apt installs it.
cp /etc/resolv.conf "$root/etc/resolv.conf"
mkdir -p "$root/usr/local/share/ca-certificates"
if [ -d /usr/local/share/ca-certificates ]; then
    find /usr/local/share/ca-certificates -maxdepth 1 -name '*.crt' \
        -exec cp -t "$root/usr/local/share/ca-certificates" {} +
fi
# The root is thrown away after the run: dpkg need not sync every file it
# unpacks to disk, as in Debian's own container images. What is installed is
# the same; it is only faster.
echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/unsafe-io"
(
    flock -s 9
    copy_debs "$debs" "$root/var/cache/apt/archives"
) 9>"$cache/.debs.lock"
git clone --quiet --no-hardlinks --no-checkout "$ROOT" "$root$CLONE"
git -C "$root$CLONE" checkout --quiet --detach "$commit"

# In new mount and process namespaces: the mounts a booted machine has, then
# the three commands in a chroot with a newcomer's environment (no LANG, no
# DISPLAY, nothing of this shell's). --kill-child ends everything inside when
# this script is stopped.
step "the README's commands in the root"
# shellcheck disable=SC2016  # $1 and $2 are the inner shell's
unshare --mount --pid --fork --kill-child --propagation private -- bash -euo pipefail -c '
    root=$1 clone=$2
    mount -t proc proc "$root/proc"
    mount -t sysfs sysfs "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    mount -t tmpfs -o mode=755 tmpfs "$root/run"
    mkdir -m 1777 "$root/run/lock"
    mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
    exec chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        /bin/bash "$clone/scripts/fresh-debian.sh" --inside-root
' fresh-debian "$root" "$CLONE" 2>&1 | tee "$work/inside.log" || {
    status=$?
    name_missing_packages "$work/inside.log"
    exit "$status"
}
step "passed"
