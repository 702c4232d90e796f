#!/usr/bin/env bash
# A large note under a real X server: handed to the running editor, it opens with a
# progress window; Escape cancels it, leaving no note behind and the editor answering.
# Let run, the note holds the document down to its last line.
source "$(dirname "$0")/lib.sh"

need_tools xclip

# big_rtf FILE MEGABYTES PARAGRAPH: the paragraph over and over to a little over that
# size, then a last line.
big_rtf() {
    {
        printf '{\\rtf1\\ansi{\\fonttbl{\\f0 Serif;}}{\\colortbl;\\red200\\green0\\blue0;}\n'
        yes "\\pard\\plain\\f0\\fs24 $3\\par" | head -n $(($2 * 1024 * 1024 / (${#3} + 20)))
        printf '\\pard The last line of the big note}\n'
    } >"$1"
}

# progress_window FRAME: prints the id of a visible Jotterly window other than the frame.
progress_window() { other_window Jotterly "$1"; }
only_frame_left() { ! progress_window "$1" >/dev/null; }

# last_line_copied: selects the active note's last line and copies it; true once the
# clipboard holds the document's last line.
last_line_copied() {
    xdotool key ctrl+End shift+Home ctrl+c
    [ "$(xclip -o -selection clipboard 2>/dev/null)" = "The last line of the big note" ]
}

start_x 1024 768
start_wm
dir=$(program_folder)
# Many short runs read slowly, for time to cancel; long paragraphs read quickly.
big_rtf "$dir/huge.rtf" 32 'A {\b line} of {\i formatted} {\cf1 text}.'
words="a line of text to fill the note with many words and then some more of them"
big_rtf "$dir/big.rtf" 4 "$words $words {\b $words} {\cf1 red} at its end."

launch "$dir" Jotterly
first=$LAST_PID
frame=$(wait_window Jotterly) || fail "no Jotterly frame"
launch "$dir" Jotterly huge.rtf  # a second start hands the file to the first
progress=$(retry 15 progress_window "$frame") || fail "no progress window for a 32 MB note"
pass "a 32 MB note opens with a progress window"

xdotool windowactivate --sync "$progress"
xdotool key Escape
retry 5 only_frame_left "$frame" || fail "Escape left the progress window open"
kill -0 "$first" 2>/dev/null || fail "the editor ended on cancel"
# No note is left: typing goes nowhere, so Exit asks nothing and ends the editor.
xdotool windowactivate --sync "$frame"
wait_active "$frame" || fail "the Jotterly frame did not become active"
xdotool type --delay 5 "typed"
xdotool key alt+f x
wait_exit "$first" 10 || fail "after the cancel, Exit did not end the editor (a note was left?)"
pass "Escape cancelled the opening; no note was left and Exit ended the editor at once"

launch "$dir" Jotterly
frame=$(wait_window Jotterly) || fail "no Jotterly frame"
launch "$dir" Jotterly big.rtf
retry 30 only_frame_left "$frame" || fail "the 4 MB note did not finish opening"
xdotool windowactivate --sync "$frame"
retry 10 last_line_copied || fail "the 4 MB note did not show its last line"
pass "a 4 MB note opened to its last line"
