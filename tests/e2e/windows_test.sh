#!/bin/bash
# The launcher's windows under a window manager: the box is dragged by its bare strip
# only, never by the clock; a second start brings forward whichever window is shown,
# after another program had the focus; Alt+F4 closes each window the way its own
# close does (the main screen and the planner give way to the box, the alarm dialog and
# the about box enable it again, the blanker gives the box back, the box ends the
# launcher); the disabled box takes no clicks and never covers the dialogs and messages
# that belong to it; the planner comes back where it stood; a place stored off the
# screen brings the box back onto it.
source "$(dirname "$0")/lib.sh"

box_at() { geometry "$BOX" | cut -d' ' -f1,2; }
box_width() { geometry "$BOX" | cut -d' ' -f3; }

# drag ID X Y DX DY: presses at a point of the window, moves by DX DY and lets go. The
# pauses are the gesture's own: a window manager starts a move only once it has the press.
drag() {
    xdotool mousemove --window "$1" "$2" "$3" sleep 0.1 mousedown 1 sleep 0.2 \
        mousemove_relative -- $(($4 / 2)) $(($5 / 2)) sleep 0.2 \
        mousemove_relative -- $(($4 / 2)) $(($5 / 2)) sleep 0.2 mouseup 1
}

# moved_by_at_least DX DY: the box stands at least that far right and down of $before.
moved_by_at_least() {
    local x y x0 y0
    read -r x y <<<"$(box_at)"
    read -r x0 y0 <<<"$before"
    [ $((x - x0)) -ge "$1" ] && [ $((y - y0)) -ge "$2" ]
}

# cover: another program takes the focus, so a second start has something to undo.
cover() {
    if [ -z "${OTHER:-}" ]; then
        xmessage -geometry +600+500 "another program" >/dev/null 2>&1 &
        E2E_PIDS+=($!)
        disown
        OTHER=$(wait_window xmessage) || fail "xmessage did not start"
    fi
    xdotool windowactivate --sync "$OTHER" 2>/dev/null
    retry 3 active_is "$OTHER" || fail "the other program did not take the focus"
}

# second_start ID NAME: with another program in front, a second start ends and brings
# that window forward.
second_start() {
    cover
    launch "$PROG" QuorvelStart
    wait_exit "$LAST_PID" 10 || fail "a second start with the $2 shown did not end"
    retry 5 active_is "$1" || fail "a second start did not bring the $2 forward"
}

# alt_f4 ID: closes the window through the window manager.
alt_f4() {
    xdotool windowactivate --sync "$1" 2>/dev/null
    retry 3 active_is "$1" || fail "could not activate window $1"
    xdotool key alt+F4
}

# clock_ignored WHAT: a click on the disabled box's clock changes nothing. Had it widened
# the box, the click of clock_answers would narrow it again and fail there.
clock_ignored() {
    click_at "$BOX" 30 35
    [ "$(box_width)" = 65 ] || fail "the disabled box took a click on its clock while the $1 was up"
}

# clock_answers: the box toggles on a click and back.
clock_answers() {
    click_at "$BOX" 30 35
    retry 5 width_is "$BOX" 132 ||
        fail "the box did not answer a click after $1, or took one while it was disabled"
    click_at "$BOX" 30 35
    retry 5 width_is "$BOX" 65 || fail "the box did not collapse again after $1"
}

start_x 1024 768
start_wm
start_launcher 20 20

# Drags: the clock does not move the box (nor toggle it); the strip above it does.
before=$(box_at)
drag "$BOX" 30 35 120 90
[ "$(box_at)" = "$before" ] || fail "a drag by the clock moved the box from $before to $(box_at)"
[ "$(box_width)" = 65 ] || fail "a drag by the clock widened the box"
drag "$BOX" 30 3 120 90
retry 5 moved_by_at_least 100 70 || fail "a drag by the strip moved the box from $before to $(box_at)"
[ "$(box_width)" = 65 ] || fail "a drag by the strip toggled the box"
pass "the box moves by its strip, not by its clock, and a drag never toggles it"

second_start "$BOX" "control box"
pass "a second start brings the control box forward"

# The box's message about a missing Jotterly belongs to the box and stands above it.
rm -f "$PROG/Jotterly"
press_box_button Jotterly
MSG=$(wait_window "Quorvel Start, Reporting!") || fail "no message about the missing Jotterly"
above "$MSG" "$BOX" || fail "the top-most box covers its message"
xdotool windowactivate --sync "$MSG" 2>/dev/null
wait_active "$MSG" || fail "the message did not become active"
xdotool key Return
wait_gone "Quorvel Start, Reporting!" || fail "the message stayed"
retry 5 active_is "$BOX" || fail "the box did not take the keyboard back after its message"
pass "the box's message stands above the box"

# The alarm dialog belongs to the box: above it, while the box takes no clicks.
press_box_button Alarm
ALARM=$(wait_window "Quorvel Start Alarm\\.") || fail "the alarm dialog did not open"
above "$ALARM" "$BOX" || fail "the top-most box covers the alarm dialog"
clock_ignored "alarm dialog"
second_start "$ALARM" "alarm dialog"
alt_f4 "$ALARM"
wait_gone "Quorvel Start Alarm\\." || fail "Alt+F4 did not close the alarm dialog"
clock_answers "the alarm dialog"
pass "the alarm dialog: above the box, brought forward, Alt+F4 enables the box"

# The about box: the context menu's second item.
context_menu "$BOX" 30 35
xdotool key Down Down Return
ABOUT=$(retry 10 bash -c 'for id in $(xdotool search --onlyvisible --class QuorvelStart); do
    [ "$(xwininfo -id "$id" | awk "/Width:/ {print \$2}")" = 345 ] && echo "$id" && exit 0; done; exit 1') ||
    fail "the about box did not open"
above "$ABOUT" "$BOX" || fail "the top-most box covers the about box"
clock_ignored "about box"
second_start "$ABOUT" "about box"
alt_f4 "$ABOUT"
retry 5 bash -c "! xdotool search --onlyvisible --class QuorvelStart | grep -qx $ABOUT" ||
    fail "Alt+F4 did not close the about box"
clock_answers "the about box"
pass "the about box: above the box, brought forward, Alt+F4 enables the box"

# The planner hides the box; Alt+F4 brings the box back.
press_box_button Planner
PLANNER=$(wait_window Planner) || fail "the planner did not open"
second_start "$PLANNER" planner
alt_f4 "$PLANNER"
wait_gone Planner || fail "Alt+F4 did not close the planner"
wait_window "Quorvel StratControl Box" >/dev/null || fail "the box did not come back after the planner"
pass "the planner: brought forward, Alt+F4 brings the box back"

# Shown again and again, the planner stands where it stood, in the middle of the screen.
# centred ID: the window's inside lies in the middle, give or take its frame.
centred() {
    local x y w h
    read -r x y w h <<<"$(geometry "$1")"
    [ $((x + w / 2 - 512)) -ge -8 ] && [ $((x + w / 2 - 512)) -le 8 ] &&
        [ $((y + h / 2 - 384)) -ge -8 ] && [ $((y + h / 2 - 384)) -le 24 ]
}
framed() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; }
# same_place ID "X Y W H": the window stands there, to a pixel or two.
same_place() {
    local x y x0 y0
    read -r x y _ _ <<<"$(geometry "$1")"
    read -r x0 y0 _ _ <<<"$2"
    [ $((x - x0)) -ge -2 ] && [ $((x - x0)) -le 2 ] && [ $((y - y0)) -ge -2 ] && [ $((y - y0)) -le 2 ]
}
first=
for showing in 1 2 3; do
    press_box_button Planner
    PLANNER=$(wait_window Planner) || fail "the planner did not open a ${showing}. time"
    retry 5 framed "$PLANNER" || fail "the window manager did not frame the planner"
    retry 5 centred "$PLANNER" || fail "the planner is not centred: $(geometry "$PLANNER")"
    if [ -z "$first" ]; then
        first=$(geometry "$PLANNER")
    else
        retry 5 same_place "$PLANNER" "$first" ||
            fail "the planner moved from $first to $(geometry "$PLANNER") on showing $showing"
    fi
    alt_f4 "$PLANNER"
    wait_gone Planner || fail "Alt+F4 did not close the planner"
done
pass "the planner comes back centred where it was"

# The main screen and the editor over it.
press_box_button "Main Screen"
MAIN=$(wait_window " Quorvel Start.*") || fail "the main screen did not open"
second_start "$MAIN" "main screen"
xdotool keydown shift
click_at "$MAIN" $((1 + 48 + 80)) $((32 + 56 + 34 * 2 + 16))
xdotool keyup shift
EDITOR=$(wait_window "Quorvel Start Editor\\.") || fail "Shift+click did not open the editor"
second_start "$EDITOR" editor
above "$EDITOR" "$MAIN" || fail "the editor came forward below the main screen"
alt_f4 "$EDITOR"
wait_gone "Quorvel Start Editor\\." || fail "Alt+F4 did not close the editor"
# The main screen takes input again: Alt+F4 closes it and the box comes back.
alt_f4 "$MAIN"
wait_gone " Quorvel Start.*" || fail "Alt+F4 did not close the main screen after the editor"
wait_window "Quorvel StratControl Box" >/dev/null || fail "Alt+F4 on the main screen left no box"
pass "main screen and editor: brought forward; Alt+F4 closes each, and the box comes back"

# The blanker: every way out, Alt+F4 included, gives the box back and never ends the
# launcher. It takes the focus itself, so that a key reaches it.
for way in alt+F4 key click; do
    press_box_button "Screen Blanker"
    BLANKER=$(window_sized 1024 768) || fail "the blanker did not open"
    retry 5 active_is "$BLANKER" || fail "the blanker did not take the focus"
    case $way in
        alt+F4) alt_f4 "$BLANKER" ;;
        key) xdotool key x ;;
        click) xdotool click 1 ;;
    esac
    retry 5 bash -c "! xdotool search --onlyvisible --class QuorvelStart | grep -qx $BLANKER" ||
        fail "$way did not close the blanker"
    wait_window "Quorvel StratControl Box" 5 >/dev/null || fail "no box after $way on the blanker"
    clock_answers "$way on the blanker"
    kill -0 "$LAUNCHER_PID" 2>/dev/null || fail "$way on the blanker ended the launcher"
done
pass "the blanker: Alt+F4, a key and a click each give the box back"

alt_f4 "$BOX"
wait_exit "$LAUNCHER_PID" 10 || fail "Alt+F4 on the box did not end the launcher"
[ ! -e "$PROG/quorvel-prefs.ini" ] || grep -q 'Left=20' "$PROG/quorvel-prefs.ini" ||
    fail "Alt+F4 on the box wrote the position file"
pass "Alt+F4 on the box ends the launcher without storing its place"

# A place stored off every screen: the box comes up wholly on the screen, at the place
# there nearest the stored one, and the file keeps what it held.
start_launcher 5000 4000
read -r x y w h <<<"$(geometry "$BOX")"
[ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1024 ] && [ $((y + h)) -eq 768 ] &&
    [ "$x" -ge $((1024 - 132)) ] || fail "the box stored off the screen stands at $x $y ($w x $h)"
[ "$(cat "$PROG/quorvel-prefs.ini")" = $'[Values]\nLeft=5000\nTop=4000' ] ||
    fail "the position file was changed: $(cat -A "$PROG/quorvel-prefs.ini")"
pass "a place off the screen gives the nearest place on it; the file stays as written"
