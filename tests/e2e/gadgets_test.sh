#!/bin/bash
# Gadgets at work: a Run gadget starts its program in the program's own folder (with
# no window-system setting of the launcher's, which prefers X11 on a Wayland session)
# and brings the control box back; a Menu gadget draws another menu; Shift+click opens the
# editor, whose Save/Close writes the new name to the menu file and onto the screen.
source "$(dirname "$0")/lib.sh"

# write_menu FILE TITLE [MODE|PATH|NAME ...]: a 453-line menu, gadgets in order.
write_menu() {
    local file=$1 title=$2 n spec mode path name
    shift 2
    {
        printf 'Quorvel Start menu\r\n'
        for n in $(seq 56); do
            spec=${1:-None||}
            [ $# -gt 0 ] && shift
            IFS='|' read -r mode path name <<<"$spec"
            printf '%s\r\n' "$mode" "$path" "$name" 12632256 Arial 0 "" 2
        done
        printf '%s\r\n' "$title" Two Three Four
    } >"$file"
}

# gadget_at N: the middle of gadget N's button, relative to the main screen.
gadget_at() {
    local lefts=(48 232 417 601) col=$((($1 - 1) / 14)) row=$((($1 - 1) % 14))
    echo "$((1 + ${lefts[$col]} + 80)) $((32 + 56 + 34 * row + 16))"
}

# gadget_changed: gadget 3 looks other than in before.png now.
gadget_changed() {
    local changed
    crop_gadget 3 "$E2E_TMP/after.png"
    changed=$(compare -metric AE "$E2E_TMP/before.png" "$E2E_TMP/after.png" null: 2>&1 || true)
    [ "${changed%% *}" != 0 ]
}

click_gadget() {
    local x y
    read -r x y <<<"$(gadget_at "$1")"
    click_at "$MAIN" "$x" "$y"
}

# The clock widens the control box; Main Screen shows the main screen.
open_main_screen() {
    press_box_button "Main Screen"
    MAIN=$(wait_window " Quorvel Start.*") || fail "the main screen did not open"
}

# gadget_drawn N: gadget N shows the grey back colour of these menus at its left end.
gadget_drawn() {
    local x y
    read -r x y <<<"$(gadget_at "$1")"
    pixel_is $((x - 76)) "$y" "192,192,192"
}

# crop_gadget N FILE: a picture of gadget N's button as shown now.
crop_gadget() {
    local x y
    read -r x y <<<"$(gadget_at "$1")"
    import -window root -crop "161x33+$((x - 80))+$((y - 16))" +repage "$2"
}

start_x 1024 768
start_wm
dir=$(program_folder)
mkdir -p "$dir/tools" "$dir/other tools"
cp "$QS_TESTBIN/record-cwd" "$dir/tools/"
cp "$QS_TESTBIN/record-cwd" "$dir/other tools/"
configs=$(find "$dir" -maxdepth 1 -type d -iname configs | head -n 1)
[ -n "$configs" ] || { configs="$dir/ConFigs"; mkdir -p "$configs"; }
find "$configs" -maxdepth 1 -iname main.ini -delete
write_menu "$configs/Main.ini" One "Run|$dir/tools/record-cwd|Recorder" "Menu|$configs/Other.ini|Other"
write_menu "$configs/Other.ini" Other "Run|$dir/other tools/record-cwd|Recorder 2" "None||Plain" \
    "None||Edit me"

# As on a Wayland session with XWayland: the launcher takes X11 for itself alone.
export WAYLAND_DISPLAY=wayland-e2e-absent
launch "$dir" QuorvelStart
unset WAYLAND_DISPLAY
BOX=$(wait_window "Quorvel StratControl Box") || fail "the control box did not appear"

# Run: the program starts in its own folder; the main screen gives way to the box.
open_main_screen
click_gadget 1
wait_file "$dir/tools/record-cwd.log" || fail "the Run gadget started nothing"
[ "$(cat "$dir/tools/record-cwd.log")" = "$dir/tools" ] ||
    fail "the program ran in $(cat "$dir/tools/record-cwd.log"), not in $dir/tools"
wait_gone " Quorvel Start.*" || fail "the main screen stayed after Run"
wait_window "Quorvel StratControl Box" >/dev/null || fail "the control box did not come back"
[ "$(cat "$dir/tools/record-cwd.env")" = - ] ||
    fail "the program was given QT_QPA_PLATFORM=$(cat "$dir/tools/record-cwd.env")"
pass "a Run gadget starts its program in the program's folder and brings the box back"
pass "on a Wayland session the launcher runs on X11 and passes no platform on"

# Menu: the other menu is drawn, so its gadget 1 runs the other program. The launcher
# takes the second click after it has drawn the menu of the first.
open_main_screen
click_gadget 2
click_gadget 1
wait_file "$dir/other tools/record-cwd.log" || fail "the Menu gadget did not draw the other menu"
[ "$(cat "$dir/other tools/record-cwd.log")" = "$dir/other tools" ] ||
    fail "the second program ran in the wrong folder"
pass "a Menu gadget draws the other menu"

# Shift+click opens the editor on gadget 3; Save/Close writes the new name.
open_main_screen
retry 5 gadget_drawn 3 || fail "gadget 3 was not drawn: $(pixel 100 160)"
crop_gadget 3 "$E2E_TMP/before.png"
xdotool keydown shift
click_gadget 3
xdotool keyup shift
EDITOR=$(wait_window "Quorvel Start Editor\\.") || fail "Shift+click did not open the editor"
wait_active "$EDITOR" || fail "the editor did not become active"
read -r _ _ _ height <<<"$(geometry "$EDITOR")"
top=$((height - 259))  # the menu bar lies above the client area
click_at "$EDITOR" 300 $((top + 163))
xdotool key ctrl+a
xdotool type --delay 5 "Renamed"
click_at "$EDITOR" 15 $((top + 18))
wait_gone "Quorvel Start Editor\\." || fail "Save/Close did not close the editor"
[ "$(sed -n 20p "$configs/Other.ini")" = $'Renamed\r' ] ||
    fail "the menu file holds '$(sed -n 20p "$configs/Other.ini")' as gadget 3's name"
retry 5 gadget_changed || fail "gadget 3 looks the same on the main screen"
pass "Save/Close writes the changed name to the menu file and the main screen"

# Space held on the focused gadget 1 (a Run gadget) while gadget 3 is clicked: the click
# edits gadget 3, and letting Space go starts nothing.
# The main screen is shown again so that the keyboard starts at gadget 1.
rm -f "$dir/other tools/record-cwd.log"
xdotool windowactivate --sync "$MAIN"
xdotool key Escape
wait_gone " Quorvel Start.*" || fail "Escape did not close the main screen"
wait_window "Quorvel StratControl Box" >/dev/null || fail "the box did not come back"
open_main_screen
retry 5 active_is "$MAIN" || fail "the main screen did not take the focus"
xdotool keydown space
click_gadget 3
xdotool keyup space
EDITOR=$(wait_window "Quorvel Start Editor\\.") || fail "a click with Space held did not open the editor"
visible_window " Quorvel Start.*" >/dev/null || fail "Space held while clicking closed the main screen"
xdotool windowactivate --sync "$EDITOR"
xdotool key Escape
wait_gone "Quorvel Start Editor\\." || fail "Escape did not close the editor"
[ ! -e "$dir/other tools/record-cwd.log" ] || fail "Space held while clicking started gadget 1"
pass "a click with Space held edits; letting Space go does not start the focused gadget"
