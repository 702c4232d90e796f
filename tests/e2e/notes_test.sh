#!/usr/bin/env bash
# The notes editor under a real X server: it starts centred with its title, a second
# start ends and leaves the first, New makes an untitled note, and typed text saved
# over an existing file is written as RTF.
source "$(dirname "$0")/lib.sh"

start_x 1024 768
start_wm
dir=$(program_folder)
launch "$dir" Jotterly
first=$LAST_PID
frame=$(wait_window Jotterly) || fail "no Jotterly frame"
read -r x y w h <<<"$(geometry "$frame")"
cx=$((x + w / 2)); cy=$((y + h / 2))
[ $((cx - 512)) -ge -20 ] && [ $((cx - 512)) -le 20 ] && [ $((cy - 384)) -ge -40 ] && [ $((cy - 384)) -le 40 ] \
    || fail "frame not centred: $x $y $w $h"
pass "frame titled Jotterly, centred at $x,$y ${w}x$h"

launch "$dir" Jotterly
second=$LAST_PID
wait_exit "$second" 15 || fail "the second start did not end"
kill -0 "$first" 2>/dev/null || fail "the first editor ended"
[ "$(xdotool search --onlyvisible --name '^Jotterly$' | wc -l)" -eq 1 ] || fail "a second frame appeared"
pass "second start ended, the first stays"

# New, type, Save: an untitled note asks for a name; the chosen existing file is replaced.
target="$dir/existing note.txt"
printf 'old plain text\r\n' >"$target"
# Jotterly takes each key after the menu or note the one before opened.
xdotool windowactivate --sync "$frame"
wait_active "$frame" || fail "the Jotterly frame did not become active"
xdotool key alt+f n
xdotool type --delay 5 "Hello from Jotterly"
xdotool key alt+f s
save=$(wait_window "Save As" 10) || fail "Save on an untitled note showed no save dialog"
pass "New made an untitled note; Save asked for a name"
xdotool windowactivate --sync "$save"
wait_active "$save" || fail "the save dialog did not become active"
xdotool key ctrl+a
xdotool type --delay 5 "$target"
xdotool key Return
# Where the dialog asks before it replaces the file (a second "Save As" window), Yes.
saved_or_asked() { written_as_rtf "$target" || other_window "Save As" "$save" >/dev/null; }
retry 10 saved_or_asked || fail "the note was not written as RTF: $(head -c 60 "$target")"
if question=$(other_window "Save As" "$save"); then
    wait_active "$question" || fail "the question about replacing the file did not become active"
    xdotool key alt+y
fi
retry 5 written_as_rtf "$target" || fail "the note was not written as RTF: $(head -c 60 "$target")"
grep -q 'Hello from Jotterly' "$target" || fail "typed text missing from the file"
pass "typed text saved over the existing .txt file as RTF"

xdotool windowactivate --sync "$frame"
wait_active "$frame" || fail "the Jotterly frame did not become active"
xdotool key alt+f x
wait_exit "$first" 10 || fail "Exit did not end the editor"
pass "Exit ended the editor"
