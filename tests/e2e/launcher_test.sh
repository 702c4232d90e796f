#!/usr/bin/env bash
# The launcher end to end: the control box appears collapsed, widens on a click on
# its clock, opens the full-screen main screen with the menu drawn; a second start
# ends at once while the first runs on, a start on another display does not; the keyboard
# alone does the same; a screen below 800 x 600 ends the launcher after its message.
source "$(dirname "$0")/lib.sh"

start_x 1024 768
start_wm
start_launcher
prog=$PROG first=$LAUNCHER_PID box=$BOX
read -r x y w h < <(geometry "$box")
[ "$w" = 65 ] || fail "control box is $w wide, not 65"
pass "control box appears 65 wide"

click_at "$box" 30 35
retry 5 width_is "$box" 132 || fail "control box is $(geometry "$box") after a click on the clock, not 132 wide"
pass "a click on the clock widens it to 132"

click_at "$box" 114 23
screen=$(wait_window " Quorvel Start") || fail "no main screen"
read -r sx sy sw sh < <(geometry "$screen")
[ "$sw x $sh" = "1024 x 768" ] || fail "main screen is $sw x $sh"
wait_gone "Quorvel StratControl Box" || fail "control box still shown beside the main screen"
# Gadget 2 of the sample menu is teal (0,128,128); gadget 1 pale yellow.
retry 5 pixel_is 200 $((32 + 90 + 4)) "0,128,128" || fail "gadget 2 not drawn teal: $(pixel 200 126)"
retry 5 pixel_is 200 $((32 + 56 + 4)) "255,255,128" || fail "gadget 1 not drawn: $(pixel 200 92)"
# Single flat black borders: the caption bar's, and column title 2's around its bevel.
[ "$(pixel 400 0)" = "0,0,0" ] || fail "the caption bar's border is $(pixel 400 0), not black"
[ "$(pixel 300 48)" = "0,0,0" ] || fail "column title 2's border is $(pixel 300 48), not black"
pass "the main screen opens full-screen with the menu drawn"

launch "$prog" QuorvelStart
wait_exit "$LAST_PID" 10 || fail "a second start did not end"
kill -0 "$first" 2>/dev/null || fail "the first launcher ended too"
pass "a second start ends while the first keeps running"

# The same user on another display (another graphical session) gets a launcher of its own.
first_display=$DISPLAY
start_x 1024 768
start_wm
launch "$prog" QuorvelStart
other=$LAST_PID
wait_window "Quorvel StratControl Box" >/dev/null || fail "a start on another display showed no box"
kill -0 "$other" 2>/dev/null || fail "a start on another display ended"
kill "$other"
export DISPLAY=$first_display
pass "a start on another display runs beside the first"

# The close button brings the control box back.
click_at "$screen" 785 16
wait_window "Quorvel StratControl Box" >/dev/null || fail "X did not bring the control box back"
pass "X closes the main screen and shows the control box"
kill "$first"

# The keyboard alone: the active box starts at its clock; Tab, Tab reaches the Main
# Screen button, Enter presses it, Escape leaves the main screen again.
start_x 1024 768
start_wm
start_launcher
keyboard=$LAUNCHER_PID
xdotool windowactivate --sync "$BOX" || fail "the control box could not be activated"
wait_active "$BOX" || fail "the control box did not become active"
xdotool key --delay 20 Tab Tab Return
screen=$(wait_window " Quorvel Start") || fail "Tab, Tab, Enter on the box did not open the main screen"
wait_active "$screen" || fail "the main screen did not become active"
xdotool key Escape
wait_window "Quorvel StratControl Box" >/dev/null || fail "Escape did not leave the main screen"
wait_gone " Quorvel Start" || fail "the main screen stayed after Escape"
pass "the keyboard alone opens the main screen from the box and leaves it"
kill "$keyboard"

start_x 799 600
start_wm
small=$(program_folder)
launch "$small" QuorvelStart
pid=$LAST_PID
msg=$(wait_window "Quorvel Start") || fail "no screen-size message on a 799 x 600 screen"
xdotool windowactivate --sync "$msg"
wait_active "$msg" || fail "the screen-size message did not become active"
xdotool key Return
wait_exit "$pid" 10 || fail "the launcher did not end after the screen-size message"
pass "a 799 x 600 screen ends the launcher after its message"
