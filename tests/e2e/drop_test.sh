#!/usr/bin/env bash
# Drag and drop under a real X server, from a window of another program: a file dragged
# onto the Jotterly frame opens as a note, and text dragged onto that note goes into it.
# The drags are the pointer's own, pressed on the source, moved and let go over the frame.
source "$(dirname "$0")/lib.sh"

need_tools xclip

start_x 1024 768
start_wm
dir=$(program_folder)
dropped="$E2E_TMP/dropped.rtf"
printf '{\\rtf1\\ansi dropped words\\par}\r\n' >"$dropped"
launch "$dir" Jotterly
frame=$(wait_window Jotterly) || fail "no Jotterly frame"

# source_window TITLE X Y KIND VALUE: a window of another program at X,Y that starts a drag of
# VALUE when pressed; prints its id. Its output, how each drag ended, goes to TITLE's log.
source_window() {
    "$QS_TESTBIN/drag-source" "$1" "$2" "$3" "$4" "$5" >"$E2E_TMP/$1.out" 2>"$E2E_TMP/$1.log" &
    E2E_PIDS+=($!)
    disown
    wait_window "$1" || fail "the drag source $1 did not show"
}
file_source=$(source_window "Drag File" 20 20 file "$dropped")
text_source=$(source_window "Drag Text" 20 200 text "dragged words")

# drag SOURCE X Y: presses the pointer on the middle of the source window, moves it in
# steps to X,Y on the screen and lets go there.
drag() {
    local sx sy sw sh from_x from_y i
    read -r sx sy sw sh <<<"$(geometry "$1")"
    from_x=$((sx + sw / 2)) from_y=$((sy + sh / 2))
    xdotool mousemove --sync "$from_x" "$from_y"
    xdotool mousedown 1
    sleep 0.3
    for i in 1 2 3 4 5 6 7 8 9 10; do
        xdotool mousemove "$((from_x + (${2} - from_x) * i / 10))" "$((from_y + (${3} - from_y) * i / 10))"
        sleep 0.1
    done
    sleep 0.5  # the target answers the last position before the button goes up
    xdotool mouseup 1
}
# ended TITLE HOW COUNT: the drags of the source titled TITLE ended HOW ("copied") COUNT times.
ended() { [ "$(grep -c "^$2\$" "$E2E_TMP/$1.out")" -ge "$3" ]; }
# copied_is TEXT: the active note, selected whole and copied, is TEXT; a click in the
# middle of the frame, on the note's text, gives it the keys.
copied_is() {
    click_at "$frame" "$((fw / 2))" "$((fh / 2))"
    xdotool key ctrl+a ctrl+c
    [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]
}

read -r fx fy fw fh <<<"$(geometry "$frame")"
drag "$file_source" "$((fx + fw / 2))" "$((fy + fh / 2))"
retry 10 ended "Drag File" copied 1 || fail "the frame did not take the dropped file"
retry 10 copied_is "dropped words" || fail "the dropped file did not open as the active note"
pass "a file dropped on the frame opens as a note"

drag "$text_source" "$((fx + fw / 2))" "$((fy + fh / 2))"
retry 10 ended "Drag Text" copied 1 || fail "the note did not take the dropped text"
# The file's paragraph ends the note's first line; the text went in below it, where it fell.
retry 10 copied_is $'dropped words\ndragged words' ||
    fail "the dropped text is not in the note: $(xclip -o -selection clipboard 2>/dev/null)"
pass "text dropped on a note goes into it"
