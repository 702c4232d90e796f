#!/bin/bash
# A question waits for its answer where it can be seen: Jotterly's "Save changes?"
# asked over the launcher's clock box, which is kept on top and stands centred on a
# first start, comes up above the box and takes its answer there.
source "$(dirname "$0")/lib.sh"

start_x 1024 768
start_wm
start_launcher  # no stored place: the box stands in the middle of the screen

note="$E2E_TMP/note.txt"
printf 'first words\r\n' >"$note"
launch "$PROG" Jotterly "$note"
JOT=$LAST_PID
FRAME=$(wait_window "Jotterly.*") || fail "no Jotterly frame"
xdotool windowactivate --sync "$FRAME"
retry 5 active_is "$FRAME" || fail "the Jotterly frame did not take the focus"
xdotool type --delay 20 "more "
xdotool key alt+F4
CONFIRM=$(wait_window Confirm) || fail "no question about the changed note"
above "$CONFIRM" "$BOX" || fail "the launcher's box covers Jotterly's question"
pass "the question stands above the launcher's box"

# The answer reaches it: No ends Jotterly with the file as it was.
xdotool windowactivate --sync "$CONFIRM"
retry 5 active_is "$CONFIRM" || fail "the question did not take the focus"
xdotool key alt+n
wait_exit "$JOT" 10 || fail "Jotterly did not end after No"
[ "$(cat "$note")" = $'first words\r' ] || fail "No changed the file: $(cat -A "$note")"
pass "the question takes its answer"
