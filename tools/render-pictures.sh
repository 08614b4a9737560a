#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the pictures of «Тепловые явления» in pictures/ from their sources in
# pictures/art/:
#   art/ImageN.svg      -> ImageN.jpg   (exact pixel size of the control that shows it)
#   art/Form1.icon.txt  -> Form1.ico    (window icon, via tools/write_ico.py)
# pictures/pictures.txt lists the pictures with their pixel sizes; tests/pictures/picture_sources_test
# reads the same list and calls this script as
#   render-pictures.sh --png DIR   (only the PNG renders, into DIR; installs nothing)
# to check that every committed JPEG is the render of its source, and the build calls it as
#   render-pictures.sh --one SOURCE.svg WIDTH HEIGHT OUTPUT.jpg
# to draw one picture from a source of its own making (the title picture with the contact
# address a build sets), as the committed pictures are drawn.
# Every picture is shown stretched into a square box, so every source is drawn in a square
# design space (a square viewBox, preserveAspectRatio="none"): it is rendered square, at the
# larger of the picture's two sizes, and then scaled to the picture's own pixel size, so that
# the window's stretch gives the drawing back its true proportions. (librsvg places centred
# text wrongly when it renders straight to a size of other proportions; hence the two steps.)
# The JPEGs are JFIF 1.01, baseline, 8 bits, 3 components (YCbCr), 96 dpi, no other metadata.
# Quality 80 with 4:2:0 chroma is the smallest that shows no artefacts at the size the
# window draws the pictures. Run it from anywhere; running it again
# changes nothing unless a source changed. The rendered files are committed, so building
# the program never needs this script.
set -euo pipefail

tools="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
here="$(cd "$tools/../pictures" && pwd)"
art="$here/art"
quality=80

usage="usage: render-pictures.sh [--png DIR | --one SOURCE.svg WIDTH HEIGHT OUTPUT.jpg]"
png_only=""
one=()
if [ "${1:-}" = "--png" ]; then
    png_only="${2:?$usage}"
elif [ "${1:-}" = "--one" ]; then
    one=("${2:?$usage}" "${3:?$usage}" "${4:?$usage}" "${5:?$usage}")
fi

# Renders the source $1 at $2 x $3 pixels into the PNG file $4: square first, then scaled.
render_png() {
    local side=$(($2 > $3 ? $2 : $3))
    rsvg-convert --width "$side" --height "$side" --format png --output "$4.square.png" "$1"
    "$convert" "$4.square.png" -filter Lanczos -resize "$2x$3!" "png:$4"
    rm -f "$4.square.png"
}

# A source must be drawn in a square design space that fills the picture.
check_square() {
    local root
    root="$(tr '\n' ' ' <"$art/$1.svg" | grep -o '<svg [^>]*>' | head -n 1)"
    if ! grep -q 'preserveAspectRatio="none"' <<<"$root" ||
       ! grep -Eq 'viewBox="0 0 ([0-9.]+) \1"' <<<"$root"; then
        echo "error: art/$1.svg must have a square viewBox and preserveAspectRatio=\"none\"" >&2
        return 1
    fi
}

# ImageMagick 6 as Debian installs it; the tools table (check_tools art) makes
# sure of it, and a command of the same name elsewhere on PATH is not it.
convert=/usr/bin/convert
identify=/usr/bin/identify

# The listed pictures, one "name width height" a line; a listed picture
# without its source is an error, not a picture less.
listed_pictures() {
    # A list of nothing but comments lists no picture (grep's status 1).
    { grep -v '^#' "$here/pictures.txt" || [ $? -eq 1 ]; } | while read -r name w h; do
        [ -n "$name" ] || continue
        [ -f "$art/$name.svg" ] || { echo "error: $art/$name.svg is missing" >&2; exit 1; }
        check_square "$name" || exit 1
        echo "$name $w $h"
    done
}

# The table of the tools and the packages that bring them.
# shellcheck source=scripts/setup.sh
source "$tools/../scripts/setup.sh"

if [ -n "$png_only" ]; then
    check_tools art
    mkdir -p "$png_only"
    # Two at a time: the renders take most of the time.
    export -f render_png
    export art png_only convert
    # shellcheck disable=SC2016  # $0 to $2, $art and $png_only are the inner shell's
    listed_pictures | xargs -P 2 -L 1 bash -c 'render_png "$art/$0.svg" "$1" "$2" "$png_only/$0.png"'
    exit 0
fi

# A JPEG as the committed pictures are: $1 the PNG, $2 the JPEG, $3 x $4 its size.
write_jpeg() {
    "$convert" "$1" -background white -alpha remove -alpha off \
        -colorspace sRGB -type TrueColor -strip \
        -interlace none -sampling-factor 2x2 -quality "$quality" \
        -units PixelsPerInch -density 96 "jpg:$2"
    local got
    got="$("$identify" -format '%w %h' "$2")"
    [ "$got" = "$3 $4" ] || { echo "error: $2 came out $got, expected $3 $4" >&2; return 1; }
}

if [ "${#one[@]}" -gt 0 ]; then
    check_tools art
    render_png "${one[0]}" "${one[1]}" "${one[2]}" "${one[3]}.png"
    write_jpeg "${one[3]}.png" "${one[3]}" "${one[1]}" "${one[2]}"
    rm -f "${one[3]}.png"
    exit 0
fi

# ---- tools and fonts (Debian packages) ---------------------------------------------------
install_tools art
check_tools art
for family in "DejaVu Sans" "DejaVu Sans Condensed" "DejaVu Serif" "C059" "Z003"; do
    [ -n "$(fc-list ":family=$family" family)" ] || { echo "error: font family '$family' is not installed" >&2; exit 1; }
done

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# Replace $2 by $1 only when the bytes differ, so an unchanged picture keeps its file.
install_if_changed() {
    if cmp -s "$1" "$2"; then rm -f "$1"; echo "unchanged  ${2#"$here"/}"
    else mv -f "$1" "$2"; echo "written    ${2#"$here"/}"
    fi
}

rendered=0
while read -r name w h; do
    png="$tmp/$name.png"
    jpg="$tmp/$name.jpg"
    render_png "$art/$name.svg" "$w" "$h" "$png"
    write_jpeg "$png" "$jpg" "$w" "$h" || exit 1
    install_if_changed "$jpg" "$here/$name.jpg"
    rendered=$((rendered + 1))
done < <(listed_pictures)

python3 "$tools/write_ico.py" "$art/Form1.icon.txt" "$tmp/Form1.ico"
install_if_changed "$tmp/Form1.ico" "$here/Form1.ico"

echo "done: $rendered picture(s) and the window icon"
