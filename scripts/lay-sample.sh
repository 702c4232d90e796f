#!/usr/bin/env bash
# lay-sample.sh DIR: lays the sample program folder (menus, pictures, sounds, tools)
# into DIR, filling in DIR wherever a menu needs an absolute path.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dest=$(cd "$1" && pwd)
cp -r "$here/../sample/." "$dest/"
for menu in "$dest"/ConFigs/*.ini; do
    tmp="$menu.tmp"
    sed "s|@PROGDIR@|$dest|g" "$menu" > "$tmp" && mv "$tmp" "$menu"
done
echo "$dest"
