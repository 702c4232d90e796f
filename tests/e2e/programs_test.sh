#!/usr/bin/env bash
# The desktop's installed programs in the launcher: the first installed start fills the
# program menus from a fake desktop's entries (with an icon from its theme), a gadget
# starts its program from its desktop entry, type to find plus Enter starts another,
# the hot key shows the main screen from anywhere, and a program installed afterwards
# comes in with a refill while a gadget the user edited stays as it was.
source "$(dirname "$0")/lib.sh"
unset XDG_CONFIG_HOME

prefix=$E2E_TMP/prefix
cmake --install "$QS_BUILD" --prefix "$prefix" >"$E2E_TMP/install.out" 2>&1 || fail "cmake --install"

# The fake desktop: entries of every kind and an icon theme.
desk=$E2E_TMP/desktop
apps=$desk/applications
mkdir -p "$apps" "$desk/icons/hicolor/48x48/apps"
printf '[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\nType=Threshold\n' \
    >"$desk/icons/hicolor/index.theme"
convert -size 48x48 xc:red "$desk/icons/hicolor/48x48/apps/e2e-marker.png" || fail "no icon made"
entry() { printf '[Desktop Entry]\nType=Application\n%s\n' "$2" >"$apps/$1.desktop"; }
entry marker "Name=Marker Writer
Categories=Utility;
Icon=e2e-marker
Exec=touch $E2E_TMP/gadget.marker"
entry zebra "Name=Zebra Finder
Keywords=stripes;
Categories=Game;
Icon=e2e-svg-only
Exec=touch $E2E_TMP/found.marker"
entry nodisplay "Name=Never Shown
NoDisplay=true
Exec=true"
entry onlyother "Name=Other Desktop
OnlyShowIn=Elsewhere;
Exec=true"
printf 'not an entry \001\002\n' >"$apps/broken.desktop"
# A program that records the startup id it was given, for an entry that asks for startup
# notification; and a terminal of the test's own, under the name GIO's terminal lookup
# tries first: it records how it was called and runs the command after its option.
printf '#!/bin/sh\nprintf "%%s\\n" "${DESKTOP_STARTUP_ID-none}" >%s\n' "$E2E_TMP/announced.marker" \
    >"$E2E_TMP/announce.sh"
mkdir -p "$E2E_TMP/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >%s\ncase $1 in -*) shift ;; esac\nexec "$@"\n' \
    "$E2E_TMP/terminal.out" >"$E2E_TMP/bin/gnome-terminal"
chmod +x "$E2E_TMP/announce.sh" "$E2E_TMP/bin/gnome-terminal"
entry announced "Name=Announced Writer
Categories=Utility;
StartupNotify=true
Exec=$E2E_TMP/announce.sh"
entry interm "Name=Terminal Marker
Categories=Utility;
Terminal=true
Exec=touch $E2E_TMP/interm.marker"

start_x 1024 768
start_wm
# Only now: the window manager finds its own themes in the system's data folders.
export XDG_DATA_DIRS=$desk XDG_DATA_HOME=$HOME/.local/share XDG_CURRENT_DESKTOP=E2E
export PATH=$E2E_TMP/bin:$PATH
(cd "$HOME" && exec "$prefix/bin/QuorvelStart") >"$E2E_TMP/QuorvelStart.log" 2>&1 &
LAUNCHER_PID=$!
E2E_PIDS+=($LAUNCHER_PID)
disown
BOX=$(wait_window "Quorvel StratControl Box") || fail "the control box did not appear"

progdir=$HOME/.local/share/QuorvelStart
configs=$progdir/ConFigs
[ -f "$configs/Programs.ini" ] || fail "no program menu was filled"
[ "$(grep -c $'\r$' "$configs/Programs.ini")" = 453 ] || fail "the program menu is not 453 lines"
grep -aq "^$apps/marker.desktop"$'\r$' "$configs/Programs.ini" || fail "Marker Writer has no gadget"
! grep -aq "nodisplay.desktop\|onlyother.desktop\|broken.desktop" "$configs/Programs.ini" ||
    fail "an entry the desktop does not show got a gadget"
grep -aq "^$configs/Programs.ini"$'\r$' "$configs/Main.ini" || fail "the start menu does not reach the program menu"
ls "$configs/Pictures/Programs/"e2e_marker-*.bmp >/dev/null 2>&1 || fail "no picture was written for the icon"
pass "the first installed start filled the program menus with pictures"

# open_main_screen: from the control box; prints the main screen's window.
open_main_screen() {
    press_box_button "Main Screen"
    wait_window " Quorvel Start"
}
# click_gadget WINDOW N: a plain click on gadget N of the main screen.
click_gadget() {
    local n=$2 column row
    column=$(((n - 1) / 14)) row=$(((n - 1) % 14))
    local lefts=(48 232 417 601)
    click_at "$1" $((${lefts[$column]} + 80)) $((32 + 56 + 34 * row + 16))
}
# gadget_of MENU PATH: the number of the gadget whose files path is PATH.
gadget_of() {
    awk -v want="$2" '{ sub(/\r$/, "") } NR >= 2 && NR <= 449 && (NR - 2) % 8 == 1 && $0 == want {
        print (NR - 3) / 8 + 1; exit }' "$1"
}

main=$(open_main_screen) || fail "the main screen did not open"
category=$(gadget_of "$configs/Main.ini" "$configs/Programs.ini")
[ -n "$category" ] || fail "no category gadget in the start menu"
click_gadget "$main" "$category"
marker_gadget=$(gadget_of "$configs/Programs.ini" "$apps/marker.desktop")
click_gadget "$main" "$marker_gadget"
wait_file "$E2E_TMP/gadget.marker" || fail "the gadget did not start its program"
wait_gone " Quorvel Start" || fail "the main screen stayed after a Run gadget"
pass "a gadget started its desktop entry's program"

main=$(open_main_screen) || fail "the main screen did not open again"
xdotool windowactivate --sync "$main"
xdotool type --delay 60 "strip"
xdotool key Return
wait_file "$E2E_TMP/found.marker" || fail "type to find and Enter started nothing"
pass "type to find plus Enter started the program found by its keyword"

wait_gone " Quorvel Start" || fail "the main screen stayed after the find started its program"

# find_and_start TEXT: types TEXT on a fresh main screen and starts the best match.
find_and_start() {
    local screen
    screen=$(open_main_screen) || fail "the main screen did not open for \"$1\""
    xdotool windowactivate --sync "$screen"
    xdotool type --delay 60 "$1"
    xdotool key Return
    wait_gone " Quorvel Start" || fail "the main screen stayed after starting \"$1\""
}
"$QS_TESTBIN/startup-listen" >"$E2E_TMP/startup.messages" 2>&1 &
E2E_PIDS+=($!)
retry 5 grep -q '^ready$' "$E2E_TMP/startup.messages" || fail "the startup listener did not start"
find_and_start "announced"
wait_file "$E2E_TMP/announced.marker" || fail "the announced program did not start"
id=$(cat "$E2E_TMP/announced.marker")
[ "$id" != none ] || fail "the program was given no startup id"
# The time of the Enter that started it, for the window manager's focus decision.
[[ $id =~ _TIME[1-9][0-9]*$ ]] || fail "the startup id $id carries no time of the user's key"
retry 5 grep -qF "new: ID=\"$id\" NAME=\"Announced Writer\"" "$E2E_TMP/startup.messages" ||
    fail "the desktop was not told of the start: $(cat "$E2E_TMP/startup.messages")"
pass "a start the entry announces is told to the desktop with the id (and key time) the program got"

find_and_start "terminal mark"
wait_file "$E2E_TMP/interm.marker" || fail "the terminal entry's command did not run"
grep -q "touch $E2E_TMP/interm.marker" "$E2E_TMP/terminal.out" || fail "the command did not go through the terminal"
pass "a Terminal=true entry ran its command in the terminal"
xdotool key super+space
main=$(wait_window " Quorvel Start") || fail "the hot key did not show the main screen"
pass "the hot key showed the main screen"
click_at "$main" 785 17
wait_gone " Quorvel Start" || fail "the close button did not leave the main screen"

# The user changes the key in the box's Hot Key dialog; the new key works at once.
click_at "$BOX" 30 35 3
sleep 0.3
xdotool key Down Down Down Down Return
dialog=$(wait_window "Quorvel Start Hot Key") || fail "the hot key dialog did not open"
xdotool key ctrl+alt+l Return
wait_gone "Quorvel Start Hot Key" || fail "the hot key dialog did not take Ctrl+Alt+L"
grep -q '^Key=Ctrl+Alt+L' "$HOME/.config/QuorvelStart/quorvel-prefs.ini" || fail "the new key was not stored"
xdotool key ctrl+alt+l
main=$(wait_window " Quorvel Start") || fail "the new hot key did not show the main screen"
click_at "$main" 785 17
wait_gone " Quorvel Start" || fail "the close button did not leave the main screen"
xdotool key super+space
sleep 1
no_visible_window " Quorvel Start" || fail "the old hot key still showed the main screen"
pass "the hot key changed in its dialog works at once, the old one no longer"

# The user renames Zebra's gadget (as the editor saves it), then installs a program.
zebra=$(gadget_of "$configs/Programs.ini" "$apps/zebra.desktop")
line=$((8 * zebra - 4))
sed -i "${line}s/.*/My Zebra\r/" "$configs/Programs.ini"
entry newcomer "Name=Newcomer
Categories=Office;
Exec=true"
refill() {
    click_at "$BOX" 30 35 3
    sleep 0.3
    xdotool key Down Down Down Return
    question=$(wait_window "Quorvel Start" 10) || return 1
    xdotool key Return
    wait_gone "Quorvel Start" 10
    grep -aq "^$apps/newcomer.desktop"$'\r$' "$configs/Programs.ini"
}
# The desktop tells the launcher of the new entry in its own time: asked again until it has.
retry 3 refill || fail "the refill did not bring in the new program"
sed -n "${line}p" "$configs/Programs.ini" | grep -q '^My Zebra' || fail "the edited gadget was changed by the refill"
[ "$(grep -c $'\r$' "$configs/Programs.ini")" = 453 ] || fail "the refilled menu is not 453 lines"
pass "a program installed later came in with a refill; the edited gadget stayed"
