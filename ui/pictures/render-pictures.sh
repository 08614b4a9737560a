#!/usr/bin/env bash
# Renders the pictures of «Тепловые явления» from their sources in art/:
#   art/ImageN.svg      -> ImageN.jpg   (exact pixel size of the control that shows it)
#   art/Form1.icon.txt  -> Form1.ico    (window icon, via art/write_ico.py)
# The JPEGs are JFIF 1.01, baseline, 8 bits, 3 components (YCbCr), 96 dpi, no other metadata.
# Quality 80 with 4:2:0 chroma is the smallest that shows no artefacts at the size the
# window draws the pictures. Pictures whose SVG does not exist yet are skipped. Run it from anywhere; running it again
# changes nothing unless a source changed. The rendered files are committed, so building
# the program never needs this script.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
art="$here/art"
quality=80

# ---- tools and fonts (Debian packages) ---------------------------------------------------
packages=(librsvg2-bin imagemagick python3 fontconfig
          fonts-dejavu-core fonts-dejavu-extra fonts-urw-base35)
if command -v dpkg-query >/dev/null 2>&1; then
    missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    if ((${#missing[@]})); then
        echo "installing: ${missing[*]}"
        sudo=()
        [ "$(id -u)" -eq 0 ] || sudo=(sudo)
        "${sudo[@]}" apt-get update
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
    fi
fi
for tool in rsvg-convert python3 fc-list; do
    command -v "$tool" >/dev/null 2>&1 || { echo "error: $tool is missing (packages: ${packages[*]})" >&2; exit 1; }
done
# ImageMagick 6 as Debian installs it (convert and identify in /usr/bin).
if [ -x /usr/bin/convert ] && [ -x /usr/bin/identify ]; then convert=/usr/bin/convert identify=/usr/bin/identify
elif command -v convert >/dev/null 2>&1 && command -v identify >/dev/null 2>&1; then convert=convert identify=identify
else echo "error: ImageMagick (convert, identify) is missing" >&2; exit 1
fi
for family in "DejaVu Sans" "DejaVu Sans Condensed" "DejaVu Serif" "C059" "Z003"; do
    [ -n "$(fc-list ":family=$family" family)" ] || { echo "error: font family '$family' is not installed" >&2; exit 1; }
done

# ---- pixel size of each picture (width height) -------------------------------------------
size_of() {
    case "$1" in
        1)              echo "655 517" ;;
        2 | 3 | 4)      echo "674 650" ;;
        5)              echo "709 662" ;;
        35 | 37 | 38)   echo "638 576" ;;
        36)             echo "638 575" ;;
        39)             echo "698 662" ;;
        *)              echo "710 662" ;;   # Image6 ... Image34, the question pictures
    esac
}

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# Replace $2 by $1 only when the bytes differ, so an unchanged picture keeps its file.
install_if_changed() {
    if cmp -s "$1" "$2"; then rm -f "$1"; echo "unchanged  ${2#"$here"/}"
    else mv -f "$1" "$2"; echo "written    ${2#"$here"/}"
    fi
}

rendered=0
for n in $(seq 1 39); do
    svg="$art/Image$n.svg"
    [ -f "$svg" ] || continue
    read -r w h < <(size_of "$n")
    png="$tmp/Image$n.png"
    jpg="$tmp/Image$n.jpg"
    rsvg-convert --width "$w" --height "$h" --format png --output "$png" "$svg"
    "$convert" "$png" -background white -alpha remove -alpha off \
        -colorspace sRGB -type TrueColor -strip \
        -interlace none -sampling-factor 2x2 -quality "$quality" \
        -units PixelsPerInch -density 96 "jpg:$jpg"
    got="$("$identify" -format '%w %h' "$jpg")"
    [ "$got" = "$w $h" ] || { echo "error: Image$n.jpg came out $got, expected $w $h" >&2; exit 1; }
    install_if_changed "$jpg" "$here/Image$n.jpg"
    rendered=$((rendered + 1))
done

python3 "$art/write_ico.py" "$art/Form1.icon.txt" "$tmp/Form1.ico"
install_if_changed "$tmp/Form1.ico" "$here/Form1.ico"

echo "done: $rendered picture(s) and the window icon"
