#!/usr/bin/env bash
# lay-sample.sh DIR: lays the sample program folder (menus, pictures, sounds, tools)
# into DIR where its files are missing, so that menus a user edited stay as they are,
# and fills in DIR wherever a newly laid menu needs an absolute path.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dest=$(cd "$1" && pwd)
cp -rn "$here/../sample/." "$dest/"
for menu in "$dest"/ConFigs/*.ini; do
    grep -q '@PROGDIR@' "$menu" || continue
    tmp="$menu.tmp"
    sed "s|@PROGDIR@|$dest|g" "$menu" > "$tmp" && mv "$tmp" "$menu"
done
echo "$dest"
