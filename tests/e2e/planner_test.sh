#!/bin/bash
# The planner opens from the control box and hides it; a new user logs in, types an
# entry into the grid, and changing the day writes that user's day file with the line;
# closing the planner brings the control box back.
source "$(dirname "$0")/lib.sh"

# day_key: today's day key, as the planner writes it.
day_key() {
    local y m d
    read -r y m d <<<"$(date +'%Y %-m %-d')"
    printf '%.10d' $(( ((y - 1980) * 512 + m * 32 + d) * 65536 ))
}

start_x 1024 768
start_wm
start_launcher

# The clock widens the box; the Planner button shows the planner.
press_box_button Planner
PLANNER=$(wait_window "Planner") || fail "the planner did not open"
wait_gone "Quorvel StratControl Box" || fail "the control box stayed up beside the planner"
read -r _ _ w h <<<"$(geometry "$PLANNER")"
[ "$w $h" = "582 434" ] || fail "the planner is $w x $h"
pass "the planner opens from the control box and hides it"

# Log in as a new user: the name box has the focus, Enter presses Enter.
# The password hash takes its time, the more so on a busy machine.
planner_login Tester s3cret
wait_file "$PROG/Tarn077.usr" 60 || fail "logging in registered no user"
grep -q '^Tester=\$pbkdf2-sha256\$600000\$' "$PROG/Tarn077.usr" || fail "no password record for Tester"
grep -q 's3cret' "$PROG/Tarn077.usr" && fail "the password stands in the user file"
[ "$(stat -c %a "$PROG/Tarn077.usr")" = 600 ] || fail "the user file is readable by others"
pass "a new user is registered with a hashed password"

# Type into the Meetings cell of 8h-9h, then go a month on: the day is saved.
double_click_at "$PLANNER" $((2 + 45 + 40)) $((2 + 18 + 9))
xdotool type --delay 5 "Team meeting"
click_at "$PLANNER" $((378 + 4 + 168 + 8)) $((2 + 4 + 4 + 8))
wait_file "$PROG/Tester.tpl" || fail "changing the day wrote no day file"
line="$(day_key)#1#01#Team meeting"
grep -qx "$line"$'\r' "$PROG/Tester.tpl" || fail "the day file holds $(cat -A "$PROG/Tester.tpl"), not $line"
pass "changing the day writes the entry to the user's day file"

# Closing the planner shows the control box again.
PLANNER=$(wait_window "Planner") || fail "the planner went away on its own"
xdotool windowactivate --sync "$PLANNER"
xdotool key alt+F4
wait_gone "Planner" || fail "the planner did not close"
wait_window "Quorvel StratControl Box" >/dev/null || fail "the control box did not come back"
pass "closing the planner brings the control box back"
