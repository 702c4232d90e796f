#!/bin/bash
# The end of a session: a SIGTERM to the running launcher ends it, with what was typed
# into the planner's shown day saved to the day file; the box's place is Exit's alone to
# store. The same with the main screen shown. A SIGTERM to Jotterly keeps a changed note
# unasked; the next start opens it again as a changed note, and a normal end then clears
# what was kept.
source "$(dirname "$0")/lib.sh"

start_x 1024 768
start_wm
start_launcher

press_box_button Planner
PLANNER=$(wait_window "Planner") || fail "the planner did not open"
planner_login Tester s3cret
# The password hash is slow on purpose, slower still under the sanitizers.
wait_file "$PROG/Tarn077.usr" 60 || fail "logging in registered no user"
# Type into the Meetings cell of 8h-9h and leave the editor open: no save has happened.
double_click_at "$PLANNER" $((2 + 45 + 40)) $((2 + 18 + 9))
xdotool type --delay 5 "Typed before logout"
# Nothing outside the launcher shows that it has read the last key; the signal below
# must not overtake the keys, so give it a moment.
sleep 0.3
grep -qs "Typed before logout" "$PROG/Tester.tpl" && fail "the entry was saved before the end"
[ -e "$PROG/quorvel-prefs.ini" ] && fail "the place was stored before the end"

kill -TERM "$LAUNCHER_PID"
wait_exit "$LAUNCHER_PID" 15 || fail "the launcher did not end on SIGTERM"
grep -q "#1#01#Typed before logout"$'\r' "$PROG/Tester.tpl" \
    || fail "the day file holds $(cat -A "$PROG/Tester.tpl" 2>/dev/null), not the typed entry"
[ -e "$PROG/quorvel-prefs.ini" ] && fail "SIGTERM stored the box's place"
pass "SIGTERM saves the planner's shown day and leaves the box's place alone"

# The main screen turns every close into a return to the box; a SIGTERM still ends it all.
start_launcher 40 30
press_box_button "Main Screen"
wait_window " Quorvel Start.*" >/dev/null || fail "the main screen did not open"
kill -TERM "$LAUNCHER_PID"
wait_exit "$LAUNCHER_PID" 15 || fail "the launcher did not end on SIGTERM with the main screen shown"
[ "$(cat "$PROG/quorvel-prefs.ini")" = $'[Values]\nLeft=40\nTop=30' ] ||
    fail "SIGTERM rewrote the position file: $(cat -A "$PROG/quorvel-prefs.ini")"
pass "SIGTERM ends the launcher with the main screen shown"

# Jotterly: a new note, typed, then SIGTERM.
export XDG_DATA_HOME="$E2E_TMP/data"
kept="$XDG_DATA_HOME/Jotterly/recovery"
launch "$PROG" Jotterly
JOT=$LAST_PID
FRAME=$(wait_window Jotterly) || fail "no Jotterly frame"
xdotool windowactivate --sync "$FRAME"
wait_active "$FRAME" || fail "the Jotterly frame did not become active"
xdotool key alt+f n
xdotool type --delay 5 "Unsaved words"
sleep 0.3  # as above: the signal must not overtake the keys
kill -TERM "$JOT"
wait_exit "$JOT" 15 || fail "Jotterly did not end on SIGTERM"
no_visible_window "Confirm" || fail "Jotterly asked a question on SIGTERM"
grep -ql "Unsaved words" "$kept"/*.rtf 2>/dev/null || fail "the changed note was not kept"
[ "$(stat -c %a "$kept"/*.rtf | sort -u)" = 600 ] || fail "the kept note is readable by others"
pass "SIGTERM keeps Jotterly's changed note, unasked"

# The next start opens it as a changed note: ending normally asks about it.
launch "$PROG" Jotterly
JOT=$LAST_PID
FRAME=$(wait_window Jotterly) || fail "no Jotterly frame on the second start"
# The kept notes are open before the frame is first drawn.
xdotool windowactivate --sync "$FRAME"
wait_active "$FRAME" || fail "the Jotterly frame did not become active"
xdotool key alt+F4
CONFIRM=$(wait_window "Confirm" 10) || fail "the kept note did not come back as a changed note"
xdotool windowactivate --sync "$CONFIRM"
wait_active "$CONFIRM" || fail "the question did not become active"
xdotool key alt+n
wait_exit "$JOT" 15 || fail "Jotterly did not end after the note was given up"
ls "$kept"/*.rtf >/dev/null 2>&1 && fail "what was kept stayed after a normal end"
pass "the next start brings the note back; a normal end clears what was kept"
