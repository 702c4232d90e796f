#!/usr/bin/env bash
# Renders the programs' PNG icons from their hand-drawn SVGs (dist/icons/hicolor/scalable);
# run after changing an SVG and commit the results (the window icons built into the programs
# are made from these PNGs, window-icons.py). Needs rsvg-convert (librsvg2-bin).
set -euo pipefail
icons=$(cd "$(dirname "$0")/../dist/icons/hicolor" && pwd)
for svg in "$icons"/scalable/apps/*.svg; do
    name=$(basename "$svg" .svg)
    for size in 16 22 24 32 48 64 128 256; do
        mkdir -p "$icons/${size}x$size/apps"
        rsvg-convert -w "$size" -h "$size" "$svg" -o "$icons/${size}x$size/apps/$name.png"
    done
done
python3 "$(dirname "$0")/window-icons.py"
