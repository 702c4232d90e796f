#!/bin/bash
# The screen blanker covers the whole screen and a one-pixel move of the mouse takes it
# away; the about box opens from the control box's context menu, keeps the box from
# being used while it is up, and its OK button closes it.
source "$(dirname "$0")/lib.sh"

# box_width: the control box's width now.
box_width() {
    read -r _ _ w _ <<<"$(geometry "$BOX")"
    echo "$w"
}

# hidden ID: whether that window is not shown now.
hidden() {
    ! xdotool search --onlyvisible --class QuorvelStart 2>/dev/null | grep -qx "$1"
}

# gone ID: waits until that window is no longer shown.
gone() {
    retry 5 hidden "$1"
}

# all_black: whether the whole screen shows nothing but black.
all_black() {
    screenshot "$E2E_TMP/screen.png"
    [ "$(convert "$E2E_TMP/screen.png" -format '%[fx:maxima]' info:)" = 0 ]
}

start_x 1024 768
start_wm
# The box stands clear of the centred about box, so clicks on it reach it.
start_launcher 20 20

# The blanker: the clock widens the box, the black button shows the blanker.
press_box_button "Screen Blanker"
BLANKER=$(window_sized 1024 768) || fail "no window covers the screen"
[ "$(geometry "$BLANKER")" = "0 0 1024 768" ] || fail "the blanker stands at $(geometry "$BLANKER")"
retry 5 all_black || fail "the screen is not all black under the blanker"
pass "the blanker covers the whole screen in black"

xdotool mousemove_relative 1 0
gone "$BLANKER" || fail "a one-pixel move left the blanker up"
all_black && fail "the screen stayed black"
pass "a one-pixel move closes the blanker"

# The about box: the context menu of the clock, its second item.
[ "$(box_width)" = 65 ] || fail "the box did not collapse before the blanker"
context_menu "$BOX" 30 35
xdotool key Down Down Return
ABOUT=$(window_sized 345 281) || fail "the about box did not open"
pass "the about box opens from the context menu"

above "$ABOUT" "$BOX" || fail "the about box is not above the control box"
# Had the disabled box taken this click, it would be wide, and the click after the about
# box would narrow it again.
click_at "$BOX" 30 35
click_at "$ABOUT" $((264 + 37)) $((248 + 12))
gone "$ABOUT" || fail "OK did not close the about box"
[ "$(box_width)" = 65 ] || fail "the control box took a click while the about box was up"
click_at "$BOX" 30 35
retry 5 width_is "$BOX" 132 ||
    fail "the control box stayed disabled after the about box, or took a click while it was up"
pass "OK closes the about box and the control box answers again"
