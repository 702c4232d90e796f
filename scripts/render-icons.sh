#!/usr/bin/env bash
# Renders the programs' PNG icons from their hand-drawn SVGs (dist/icons/hicolor/scalable),
# and the sizes built into the programs as plain RGBA pixels (dist/icons/raw, read by
# platform/core/programicon.cpp) from those PNGs; run after changing an SVG and commit the
# results. Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert.
set -euo pipefail
icons=$(cd "$(dirname "$0")/../dist/icons" && pwd)
for svg in "$icons"/hicolor/scalable/apps/*.svg; do
    name=$(basename "$svg" .svg)
    for size in 16 22 24 32 48 64 128 256; do
        mkdir -p "$icons/hicolor/${size}x$size/apps"
        rsvg-convert -w "$size" -h "$size" "$svg" -o "$icons/hicolor/${size}x$size/apps/$name.png"
    done
    for size in 16 32 48 64; do
        mkdir -p "$icons/raw/$size"
        convert "$icons/hicolor/${size}x$size/apps/$name.png" -depth 8 "RGBA:$icons/raw/$size/$name.rgba"
    done
done
