#!/usr/bin/env bash
# Everyday notes under a real X server: typing undone and redone by keys, Replace all
# from Ctrl+H, each checked in the file Ctrl+S writes; then a note typed into a
# Jotterly killed with SIGKILL comes back at the next start, and the note saved before
# opens again from the recent files.
source "$(dirname "$0")/lib.sh"

need_tools xclip

start_x 1024 768
start_wm
dir=$(program_folder)
note="$dir/fruit.txt"
printf 'apples and pears and apples\r\n' >"$note"
launch "$dir" Jotterly "$note"
pid=$LAST_PID
frame=$(wait_window Jotterly) || fail "no Jotterly frame"
xdotool windowactivate --sync "$frame"
wait_active "$frame" || fail "the Jotterly frame did not become active"


# copied_is TEXT: the active note, selected whole and copied, is TEXT.
copied_is() {
    xdotool key ctrl+a ctrl+c
    [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]
}
# saved_with TEXT / saved_without TEXT: the note's file, written as RTF, holds TEXT or not.
saved_with() { written_as_rtf "$note" && grep -q "$1" "$note"; }
saved_without() { written_as_rtf "$note" && ! grep -q "$1" "$note"; }

xdotool key ctrl+End
xdotool type --delay 5 " plums"
xdotool key ctrl+z ctrl+s
retry 10 saved_without plums || fail "Ctrl+Z then Ctrl+S did not save the note without the typing"
xdotool key ctrl+shift+z ctrl+s
retry 10 saved_with plums || fail "Ctrl+Shift+Z did not bring the typing back"
xdotool key ctrl+z ctrl+y ctrl+z ctrl+s
retry 10 saved_without plums || fail "Ctrl+Z, Ctrl+Y, Ctrl+Z did not end without the typing"
pass "undo and redo by keys, seen in the saved file"

xdotool key ctrl+h
replace=$(wait_window Replace) || fail "Ctrl+H showed no Replace window"
wait_active "$replace" || fail "the Replace window did not become active"
xdotool type --delay 5 "apples"
xdotool key Tab
xdotool type --delay 5 "figs"
xdotool key alt+a
xdotool key Escape
wait_gone Replace || fail "Escape did not close the Replace window"
xdotool windowactivate --sync "$frame"
wait_active "$frame" || fail "the Jotterly frame did not become active again"
xdotool key ctrl+s
retry 10 saved_with "figs and pears and figs" || fail "Replace all did not replace both: $(cat "$note")"
pass "Ctrl+H, Replace all replaced every hit"

# A new note typed into, then the program killed: its text is in the recovery folder a
# moment after the typing stops, and the next start offers it back.
xdotool key ctrl+n
xdotool type --delay 5 "typed before the kill"
recovery="$HOME/.local/share/Jotterly/recovery"
# kept_now: the recovery index names a kept note holding the typed text (the index is
# written after the notes, so a note it does not name yet is not kept yet).
kept_now() {
    local name
    [ -f "$recovery/notes.idx" ] || return 1
    for name in $(cut -f1 "$recovery/notes.idx"); do
        grep -qs "typed before the kill" "$recovery/$name" && return 0
    done
    return 1
}
retry 15 kept_now || fail "the typed note was not kept in the recovery folder"
kill -9 "$pid"
wait_exit "$pid" 10 || fail "Jotterly outlived SIGKILL"
launch "$dir" Jotterly
pid=$LAST_PID
frame=$(wait_window Jotterly) || fail "no Jotterly frame after the kill"
xdotool windowactivate --sync "$frame"
wait_active "$frame" || fail "the new Jotterly frame did not become active"
retry 10 copied_is "typed before the kill" || fail "the killed note's text was not offered back"
pass "a note typed before SIGKILL came back at the next start"

xdotool key alt+f r 1
retry 10 copied_is "figs and pears and figs" || fail "the recent file did not open again"
pass "File, Recent files, 1 opened the note saved last time"
