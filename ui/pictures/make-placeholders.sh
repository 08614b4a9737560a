#!/bin/sh
# Writes a stand-in picture for every question picture that has no drawing
# yet: its name in large letters on a colour of its own, at its pixel size.
set -eu
cd "$(dirname "$0")"
font=/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
n=5
while [ "$n" -le 34 ]; do
    if [ ! -f "art/Image$n.svg" ]; then
        width=710
        [ "$n" -eq 5 ] && width=709
        hue=$(( (n * 47) % 360 ))
        convert -size "${width}x662" "xc:hsl($hue,60%,35%)" -font "$font" -fill white \
            -gravity center -pointsize 150 -annotate 0 "Image$n" \
            -strip -density 96 -units PixelsPerInch -quality 85 -interlace none "Image$n.jpg"
    fi
    n=$((n + 1))
done
