#!/usr/bin/env bash
# lay-sample.sh DIR: lays the sample program folder (menus, pictures, sounds, a sample
# tool) into DIR where its files are missing, so that menus a user edited stay as they
# are. A newly laid menu names the folder's files relative to it ("./ConFigs/Tools.ini"):
# the launcher starts in its program folder, so the folder works wherever it is moved.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dest=$(cd "$1" && pwd)
cp -rn "$here/../sample/." "$dest/"
for menu in "$dest"/ConFigs/*.ini; do
    grep -q '@PROGDIR@\|@BINDIR@' "$menu" || continue
    tmp="$menu.tmp"
    sed 's|@PROGDIR@|.|g; s|@BINDIR@|.|g' "$menu" > "$tmp" && mv "$tmp" "$menu"
done
echo "$dest"
