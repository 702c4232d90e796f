#!/bin/bash
# The gadget editor under a window manager: after each of its dialogs (colours, font,
# both file choosers, the error box, Save As and its question) and after a click on the
# greyed main screen it stays the active window above the main screen, so what is typed
# next reaches it; Save As writes the name chosen with ".ini" and asks about that file;
# Save/Close writes everything typed.
source "$(dirname "$0")/lib.sh"

# open_editor N: Shift+click on gadget N of the main screen; sets EDITOR and TOP (the
# client area's top, below the menu bar).
open_editor() {
    local col=$((($1 - 1) / 14)) row=$((($1 - 1) % 14)) lefts=(48 232 417 601) h
    xdotool keydown shift
    click_at "$MAIN" $((1 + ${lefts[$col]} + 80)) $((32 + 56 + 34 * row + 16))
    xdotool keyup shift
    EDITOR=$(wait_window "Quorvel Start Editor\\.") || fail "Shift+click did not open the editor"
    read -r _ _ _ h <<<"$(geometry "$EDITOR")"
    TOP=$((h - 259))
}

# click_editor X Y: a click at a point of the editor's client area.
click_editor() { click_at "$EDITOR" "$1" $((TOP + $2)); }

editor_in_front() { active_is "$EDITOR" && above "$EDITOR" "$MAIN"; }

# after WHAT: the editor must be the active window above the main screen again.
after() {
    retry 3 editor_in_front ||
        fail "after $1 the editor is not the active window above the main screen"
}

# wait_dialog TITLE: waits until a dialog with that title is the active window.
wait_dialog() {
    local id
    id=$(wait_window "$1") || fail "no dialog \"$1\" appeared"
    wait_active "$id" || fail "the dialog \"$1\" did not become active"
}

# dialog TITLE KEYS...: waits for a dialog with that title, presses the keys, and waits
# until it is gone.
dialog() {
    local title=$1
    shift
    wait_dialog "$title"
    xdotool key --delay 20 "$@"
    wait_gone "$title" || fail "the dialog \"$title\" stayed open"
}

# line N FILE: line N of a menu file without its CR.
line() { sed -n "${1}p" "$2" | tr -d '\r'; }

start_x 1024 768
start_wm
start_launcher
menu=$(find "$PROG" -maxdepth 2 -iname main.ini | head -n 1)
printf 'not a picture' >"$PROG/bad.bmp"
mkdir -p "$PROG/tools"
cp "$QS_TESTBIN/record-cwd" "$PROG/tools/prog"

press_box_button "Main Screen"
MAIN=$(wait_window " Quorvel Start.*") || fail "the main screen did not open"
open_editor 3
after "opening"
click_editor 330 163
xdotool key ctrl+a
xdotool type --delay 5 "E"

click_editor 456 18
dialog "Select Color" Return
after "Back Color"
xdotool type --delay 5 "1"
click_editor 553 18
dialog "Select Color" Escape
after "Font Color"
xdotool type --delay 5 "2"
click_editor 466 163
dialog "Font" Escape
after "the font chooser"
xdotool type --delay 5 "3"
click_editor 466 187
wait_dialog "Open"
xdotool type --delay 5 "$PROG/tools/prog"
dialog "Open" Return
after "the program chooser"
xdotool type --delay 5 "4"
click_editor 466 211
wait_dialog "Open"
xdotool type --delay 5 "$PROG/bad.bmp"
dialog "Open" Return
dialog "Quorvel Start" Return
after "the error box of a bad picture"
xdotool type --delay 5 "5"
# No picture, so that Save/Close can draw the gadget; then back to the name's end.
click_editor 45 204
click_editor 330 163
xdotool key End
pass "after every dialog the editor is in front and takes the typing"

# Save As "Games" writes Games.ini; the second time it asks about Games.ini.
open_menu "$EDITOR" 20 $((TOP / 2))
xdotool key --delay 20 Down Down Return
wait_dialog "Save As"
xdotool key ctrl+a
xdotool type --delay 5 "$PROG/Games"
dialog "Save As" Return
after "Save As"
[ -f "$PROG/Games.ini" ] || fail "Save As \"Games\" did not write Games.ini"
[ "$(line 20 "$PROG/Games.ini")" = "E12345" ] || fail "Games.ini names gadget 3 $(line 20 "$PROG/Games.ini")"
xdotool type --delay 5 "6"
open_menu "$EDITOR" 20 $((TOP / 2))
xdotool key --delay 20 Down Down Return
dialog "Save As" Return
dialog "Confirm Save As" Return
after "the question about replacing Games.ini"
[ "$(line 20 "$PROG/Games.ini")" = "E123456" ] || fail "Yes did not replace Games.ini"
[ ! -e "$PROG/Games.ini.ini" ] || fail "Save As wrote Games.ini.ini"
xdotool type --delay 5 "7"
pass "Save As writes Games.ini and asks before it replaces it"

# A click on the greyed main screen leaves the editor in front.
click_at "$MAIN" 900 700
after "a click on the main screen"
xdotool type --delay 5 "8"
click_editor 15 18
wait_gone "Quorvel Start Editor\\." || fail "Save/Close did not close the editor"
[ "$(line 20 "$menu")" = "E12345678" ] || fail "the menu holds \"$(line 20 "$menu")\" as gadget 3's name"
[ "$(line 19 "$menu")" = "$PROG/tools/prog" ] || fail "the files path is \"$(line 19 "$menu")\""
pass "Save/Close writes all that was typed between the dialogs"

# Reopened, the editor is in front again; the greyed main screen takes no click on
# gadget 1, which would start Jotterly.
open_editor 4
after "opening it again"
click_at "$MAIN" $((1 + 48 + 80)) $((32 + 56 + 16))
after "a click on a gadget of the greyed main screen"
click_editor 330 163
xdotool key ctrl+a
xdotool type --delay 5 "Again"
click_editor 15 18
wait_gone "Quorvel Start Editor\\." || fail "Save/Close did not close the editor"
[ "$(line 28 "$menu")" = "Again" ] || fail "gadget 4 is named \"$(line 28 "$menu")\""
# The launcher took the click on the greyed screen before the keys and the Save/Close
# that followed it, so a Jotterly it started would be running by now.
runs_program "$PROG/Jotterly" && fail "the greyed main screen ran gadget 1"
pass "a click on the greyed main screen changes nothing and the editor keeps the keys"
