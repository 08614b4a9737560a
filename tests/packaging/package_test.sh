#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the program into a scratch folder and checks what a desktop needs,
# builds the Debian and RPM packages with cpack and checks them as a
# distribution would: contents alike, licences and notices aboard, one version
# throughout, the maintainer and homepage the build names and no made-up one,
# binary stripped and hardened, lintian and rpmlint clean; then
# starts the program unpacked from the .deb.
#   package_test.sh BUILD_DIR APPLICATION_ID NAME
set -euo pipefail
# The test's own locale, whatever the machine's: man-db's lexgrog reads the
# Russian manual page in the locale's encoding, which without one (a fresh
# Debian has no LANG) is ASCII; and the tools' messages are matched in English.
export LC_ALL=C.UTF-8
unset LANGUAGE
build="$(cd "$1" && pwd)"
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
id="$2"
name="$3"
doc=usr/share/doc/thermal-quiz
# What every install and both packages hold.
expected=(
    usr/bin/thermal-quiz
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$id.svg"
    usr/share/man/man1/thermal-quiz.1.gz
    usr/share/man/ru/man1/thermal-quiz.1.gz
    "$doc/NOTICES.txt"
)
for size in 16 24 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
# What only one kind of package holds: Debian keeps the licences in its
# copyright file, RPM systems theirs under /usr/share/licenses.
debian_only=("$doc/copyright" "$doc/changelog.gz" usr/share/lintian/overrides/thermal-quiz)
rpm_only=(usr/share/licenses/thermal-quiz/LICENSE)

fail() { echo "FAIL: $*" >&2; exit 1; }
has() { grep -qxF "$2" <<<"$1"; }

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
[ -n "$version" ] || fail "no project version in $build/CMakeCache.txt"

# --- cmake --install -------------------------------------------------------
DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
for file in "${expected[@]}"; do
    [ -f "$work/root/$file" ] || fail "cmake --install does not put $file"
done
desktop-file-validate "$work/root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$id.metainfo.xml" >/dev/null \
    || fail "appstreamcli rejects the metainfo"
grep -qx "Name=$name" "$work/root/usr/share/applications/$id.desktop" || fail "desktop entry name"
grep -qx "Categories=Education;Physics;" "$work/root/usr/share/applications/$id.desktop" || fail "desktop entry category"
grep -q '<content_rating type="oars-1.1">' "$work/root/usr/share/metainfo/$id.metainfo.xml" \
    || fail "the metainfo has no OARS content rating"

# --- both packages ---------------------------------------------------------
(cd "$build" && cpack -B "$work/package" >"$work/cpack.log" 2>&1) \
    || { cat "$work/cpack.log" >&2; fail "cpack"; }
deb="$(ls "$work"/package/*.deb)"
rpm="$(ls "$work"/package/*.rpm 2>/dev/null)" || fail "cpack wrote no .rpm (is rpmbuild installed? reconfigure after installing rpm)"
deb_files="$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort)"
rpm_files="$(rpm -qp --qf '[%{FILEMODES:perms} %{FILENAMES}\n]' "$rpm" 2>/dev/null \
    | awk '$1 !~ /^d/ { sub(/^\//, "", $2); print $2 }' | sort)"
for file in "${expected[@]}"; do
    has "$deb_files" "$file" || fail "the .deb lacks $file"
    has "$rpm_files" "$file" || fail "the .rpm lacks $file"
done
for file in "${debian_only[@]}"; do has "$deb_files" "$file" || fail "the .deb lacks $file"; done
for file in "${rpm_only[@]}"; do has "$rpm_files" "$file" || fail "the .rpm lacks $file"; done
only_in() { comm -23 <(echo "$1") <(printf '%s\n' "${@:2}" | sort); }
[ "$(only_in "$deb_files" "${debian_only[@]}")" = "$(only_in "$rpm_files" "${rpm_only[@]}")" ] \
    || fail "the packages differ: $(diff <(only_in "$deb_files" "${debian_only[@]}") \
                                        <(only_in "$rpm_files" "${rpm_only[@]}") | grep '^[<>]')"

dpkg-deb -x "$deb" "$work/deb"
mkdir "$work/rpm"
(cd "$work/rpm" && rpm2archive - <"$rpm" | tar -xzf -)

# --- licences and notices --------------------------------------------------
copyright="$work/deb/$doc/copyright"
head -n 1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || fail "the Debian copyright file is not machine-readable"
for licence in GPL-3.0-or-later OFL-1.1; do
    grep -qx "License: $licence" "$copyright" || fail "the copyright file does not name $licence"
done
grep -q 'SIL OPEN FONT LICENSE Version 1.1' "$copyright" || fail "the copyright file lacks the font licence's text"
cmp -s "$source_dir/LICENSE" "$work/rpm/usr/share/licenses/thermal-quiz/LICENSE" \
    || fail "the .rpm's LICENSE is not the project's"
for root in "$work/deb" "$work/rpm"; do
    cmp -s "$source_dir/NOTICES.txt" "$root/$doc/NOTICES.txt" || fail "$root: NOTICES.txt is not the project's"
done
for text in 'Liberation Sans' 'SIL OPEN FONT LICENSE Version 1.1' 'GNU LESSER GENERAL PUBLIC LICENSE'; do
    grep -q "$text" "$source_dir/NOTICES.txt" || fail "NOTICES.txt lacks \"$text\""
done
[ "$(rpm -qp --qf '%{LICENSE}' "$rpm" 2>/dev/null)" = "GPL-3.0-or-later AND OFL-1.1" ] || fail "the .rpm's License tag"

# --- one version -----------------------------------------------------------
[ "$(dpkg-deb -f "$deb" Package)" = thermal-quiz ] || fail "package name"
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "the package does not depend on Qt Widgets"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail ".deb version $(dpkg-deb -f "$deb" Version), not $version"
[ "$(rpm -qp --qf '%{VERSION}' "$rpm" 2>/dev/null)" = "$version" ] || fail ".rpm version is not $version"
[[ "$(zcat "$work/deb/$doc/changelog.gz")" == "thermal-quiz ($version) "* ]] \
    || fail "the Debian changelog does not start with $version"
[[ "$(rpm -qp --changelog "$rpm" 2>/dev/null)" == "* "*" - $version-1"$'\n'* ]] \
    || fail "the RPM changelog does not start with $version"
release="$(grep -o -m 1 '<release version="[^"]*" date="[0-9-]*"' "$work/deb/usr/share/metainfo/$id.metainfo.xml")"
[[ "$release" == "<release version=\"$version\" date=\""* ]] || fail "the newest AppStream release is not $version: $release"
for page in man/man1 man/ru/man1; do
    for root in "$work/deb" "$work/rpm"; do
        grep -q "^\.TH THERMAL-QUIZ 1 \"[0-9-]*\" \"thermal-quiz $version\"" \
            <(zcat "$root/usr/share/$page/thermal-quiz.1.gz") \
            || fail "$root: the manual page in $page is not of version $version"
    done
done
# The Russian page is Russian: its sections have Russian names, and man
# finds its one-line description for apropos and whatis.
zcat "$work/deb/usr/share/man/ru/man1/thermal-quiz.1.gz" | grep -qx '\.SH ОПИСАНИЕ' \
    || fail "the Russian manual page has no section ОПИСАНИЕ"
[ "$(lexgrog "$work/deb/usr/share/man/ru/man1/thermal-quiz.1.gz" 2>&1)" = \
  "$work/deb/usr/share/man/ru/man1/thermal-quiz.1.gz: \"thermal-quiz - тест по физике для школьников: тепловые явления\"" ] \
    || fail "man does not find the Russian manual page's name: $(lexgrog "$work/deb/usr/share/man/ru/man1/thermal-quiz.1.gz" 2>&1)"

# --- who answers for the packages and where they come from ----------------
# The maintainer and homepage the build names, and none made up where it
# names none: no placeholder address anywhere a package manager shows.
cached() { sed -n "s/^$1:STRING=//p" "$build/CMakeCache.txt"; }
contact="$(cached THERMAL_QUIZ_CONTACT)"
homepage="$(cached THERMAL_QUIZ_HOMEPAGE)"
maintainer="$(cached THERMAL_QUIZ_MAINTAINER)"
if [ -z "$maintainer" ] && [ -n "$contact" ]; then maintainer="$name <$contact>"; fi
packager="$(rpm -qp --qf '%{PACKAGER}' "$rpm" 2>/dev/null)"
if [ -n "$maintainer" ]; then
    [ "$(dpkg-deb -f "$deb" Maintainer)" = "$maintainer" ] || fail "the .deb's maintainer is not $maintainer"
    [ "$packager" = "$maintainer" ] || fail "the .rpm's packager is $packager, not $maintainer"
else
    [[ "$(dpkg-deb -f "$deb" Maintainer)" == *@*.invalid\> ]] \
        || fail "the .deb's maintainer is not an address that says it is none: $(dpkg-deb -f "$deb" Maintainer)"
    [ "$packager" = "(none)" ] || fail "the .rpm names the packager $packager, which the build does not"
fi
metainfo="$work/deb/usr/share/metainfo/$id.metainfo.xml"
[ "$(dpkg-deb -f "$deb" Homepage)" = "$homepage" ] || fail "the .deb's homepage is not \"$homepage\""
[ "$(rpm -qp --qf '%{URL}' "$rpm" 2>/dev/null)" = "${homepage:-(none)}" ] || fail "the .rpm's URL is not \"$homepage\""
if [ -n "$homepage" ]; then
    grep -qF "<url type=\"homepage\">${homepage//&/&amp;}</url>" "$metainfo" || fail "the metainfo lacks the homepage"
    grep -qxF "Source: $homepage" "$copyright" || fail "the copyright file does not name the homepage as its source"
else
    ! grep -q '<url type="homepage">' "$metainfo" || fail "the metainfo names a homepage the build does not"
    ! grep -q '^Source:' "$copyright" || fail "the copyright file names a source the build does not"
fi
placeholder='example\.(org|com|net)'
{ dpkg-deb -f "$deb"; rpm -qpi "$rpm" 2>/dev/null; rpm -qp --changelog "$rpm" 2>/dev/null
  zcat "$work/deb/$doc/changelog.gz" "$work/deb"/usr/share/man/*/thermal-quiz.1.gz \
      "$work/deb"/usr/share/man/*/*/thermal-quiz.1.gz
  cat "$metainfo" "$copyright" "$work/deb/usr/share/applications/$id.desktop"
} >"$work/shown.txt"
! grep -qE "$placeholder" "$work/shown.txt" \
    || fail "the packages name a placeholder address: $(grep -E "$placeholder" "$work/shown.txt")"

# --- the binary: stripped, hardened ----------------------------------------
for root in "$work/deb" "$work/rpm"; do
    binary="$root/usr/bin/thermal-quiz"
    elf="$(readelf -h -l -S -d --dyn-syms -W "$binary")"
    ! grep -qE ' \.(symtab|comment|debug_info) ' <<<"$elf" || fail "$binary is not stripped"
    grep -q 'Type: *DYN' <<<"$elf" || fail "$binary is not position-independent"
    grep -q GNU_RELRO <<<"$elf" || fail "$binary has no read-only relocations"
    grep -q 'BIND_NOW' <<<"$elf" || fail "$binary does not bind at start-up"
    grep -q __stack_chk_fail <<<"$elf" || fail "$binary has no stack protector"
done

# --- lintian and rpmlint ---------------------------------------------------
# lintian: every tag, information ones included, is fixed or overridden.
lintian --pedantic --display-info "$deb" >"$work/lintian.log" 2>&1 || true
cat "$work/lintian.log"
! grep -qE '^[EWIP]: ' "$work/lintian.log" || fail "lintian reports the tags above"
# rpmlint: no errors; signing the package is the publisher's step.
rpmlint -c "$source_dir/packaging/rpmlint.toml" "$rpm" >"$work/rpmlint.log" 2>&1 || true
grep -E '^[^ ]+: [EW]: |packages and .* checked' "$work/rpmlint.log"
grep -q 'packages and 0 specfiles checked' "$work/rpmlint.log" || { cat "$work/rpmlint.log"; fail "rpmlint did not run"; }
! grep -E '^[^ ]+: E: ' "$work/rpmlint.log" | grep -vq ': E: no-signature$' || fail "rpmlint reports errors"

# --- the unpacked program starts and keeps running until it is stopped -----
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$work/deb/usr/bin/thermal-quiz" >"$work/run.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || { cat "$work/run.log" >&2; fail "the unpacked program ended with status $status"; }
echo "packages $(basename "$deb") and $(basename "$rpm"), version $version:" \
     "${#expected[@]} files in both, licences and notices aboard, lintian and rpmlint clean, program starts"
