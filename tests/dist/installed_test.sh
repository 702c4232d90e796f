#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop reads from it: the
# desktop entries and the autostart example (desktop-file-validate), the AppStream
# metainfo (appstreamcli), the icons of every size, the man pages, and --help and
# --version of both installed programs. Environment from ctest: QS_BUILD.
set -euo pipefail
for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed"
        [ -n "${CI:-}" ] && exit 1
        exit 77
    fi
done
tmp=$(mktemp -d /tmp/qs-installed.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
cmake --install "$QS_BUILD" --prefix "$prefix" >/dev/null
fail() { echo "FAIL: $*" >&2; exit 1; }

share=$prefix/share
desktop-file-validate "$share"/applications/*.desktop "$share"/doc/quorvelstart/examples/*.desktop \
    || fail "desktop entries"
grep -qx 'MimeType=text/rtf;application/rtf;text/plain;' "$share/applications/org.quorvel.Jotterly.desktop" \
    || fail "Jotterly's entry names no rich or plain text"
grep -q '^Exec=Jotterly %F$' "$share/applications/org.quorvel.Jotterly.desktop" \
    || fail "Jotterly's entry takes no files"
[ ! -e "$share/autostart" ] && [ -z "$(find "$prefix" -path '*/xdg/autostart/*')" ] \
    || fail "the autostart entry is active where it is installed"
echo "ok: desktop entries valid"

appstreamcli validate --no-net "$share"/metainfo/*.metainfo.xml || fail "metainfo"
echo "ok: metainfo valid"

for name in org.quorvel.QuorvelStart org.quorvel.Jotterly; do
    [ -s "$share/icons/hicolor/scalable/apps/$name.svg" ] || fail "no scalable icon $name"
    for size in 16 22 24 32 48 64 128 256; do
        png=$share/icons/hicolor/${size}x$size/apps/$name.png
        [ -s "$png" ] || fail "no ${size}px icon $name"
        # The PNG header holds width and height at bytes 16 to 23.
        [ "$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')" = "$(printf '%08x%08x' "$size" "$size")" ] \
            || fail "$png is not ${size}x$size"
    done
done
echo "ok: icons of every size"

for page in QuorvelStart Jotterly; do
    gzip -dc "$share/man/man1/$page.1.gz" | head -n 1 | grep -q "^\.TH ${page^^} 1 " ||
        fail "man page $page(1)"
done
[ -x "$prefix/bin/QuorvelStart" ] && [ -x "$prefix/bin/Jotterly" ] || fail "programs not installed"
for module in sound desktop calendar; do
    [ -n "$(find "$prefix" -name "libqs_$module.so" -path '*/quorvelstart/*')" ] ||
        fail "no $module module"
done
[ -f "$share/quorvelstart/sample/ConFigs/Main.ini" ] || fail "no sample"
gzip -dc "$share/doc/quorvelstart/changelog.gz" | head -n 1 | grep -q '^quorvelstart (' ||
    fail "no changelog"
echo "ok: man pages, changelog, programs, modules and sample in place"

# Help and version come without a display.
for prog in QuorvelStart Jotterly; do
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/$prog" --version) || fail "$prog --version"
    [[ $out =~ ^$prog\ [0-9]+\.[0-9]+ ]] || fail "$prog --version said: $out"
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/$prog" --help) || fail "$prog --help"
    grep -q -- '--version' <<<"$out" || fail "$prog --help said: $out"
done
grep -q 'files' <<<"$("$prefix/bin/Jotterly" --help)" || fail "Jotterly's help names no files"
if env -u DISPLAY QT_QPA_PLATFORM=offscreen "$prefix/bin/QuorvelStart" --no-such-option >/dev/null 2>&1; then
    fail "an unknown option was accepted"
fi
echo "ok: --help and --version"
