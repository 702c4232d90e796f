#!/usr/bin/env bash
# The installed programs on a fresh account: installed into a scratch prefix, the
# launcher is started from the home folder (as a desktop menu or log-in starts it),
# shows its control box, lays out the user's program folder with the menus' paths
# written for it, loads the sound module from the installed library folder, starts
# the installed Jotterly from its button, and that Jotterly opens a file named on the
# command line of a second start.
source "$(dirname "$0")/lib.sh"
unset XDG_DATA_HOME XDG_CONFIG_HOME

prefix=$E2E_TMP/prefix
cmake --install "$QS_BUILD" --prefix "$prefix" >"$E2E_TMP/install.out" 2>&1 || fail "cmake --install"
start_x 1024 768
start_wm

# start_installed PROGRAM [ARGS...]: from the home folder, by the installed path.
start_installed() {
    local prog=$1; shift
    (cd "$HOME" && exec "$prefix/bin/$prog" "$@") >"$E2E_TMP/$prog.$RANDOM.log" 2>&1 &
    LAST_PID=$!
    E2E_PIDS+=($LAST_PID)
    disown
}

start_installed QuorvelStart
LAUNCHER_PID=$LAST_PID
BOX=$(wait_window "Quorvel StratControl Box") || fail "the control box did not appear"
retry 5 managed "$BOX" || fail "the window manager did not take the control box"
pass "the installed launcher started from the home folder shows its control box"

progdir=$HOME/.local/share/QuorvelStart
[ -f "$progdir/ConFigs/Main.ini" ] || fail "no program folder laid out in $progdir"
grep -q "^$progdir/ConFigs/Tools.ini"$'\r'"\$" "$progdir/ConFigs/Main.ini" ||
    fail "the start menu does not name its menus where they are: $(grep -a Tools.ini "$progdir/ConFigs/Main.ini")"
grep -q "^$prefix/bin/Jotterly"$'\r'"\$" "$progdir/ConFigs/Main.ini" || fail "the start menu does not name the installed Jotterly"
! grep -rq '@PROGDIR@\|@BINDIR@' "$progdir" || fail "placeholders left in the program folder"
[ -x "$progdir/Hello.sh" ] || fail "the sample tool is not executable"
[ ! -e "$HOME/ConFigs" ] || fail "files laid into the home folder"
pass "the program folder $progdir is laid out for where it is"

# The about box greets with a sound: the sound module comes from the installed library folder.
context_menu "$BOX" 30 35
xdotool key Down Down Return
about=$(window_sized 345 281) || fail "the about box did not open"
retry 10 grep -q "quorvelstart/modules/libqs_sound.so" "/proc/$LAUNCHER_PID/maps" ||
    fail "the sound module was not loaded from the installed library folder"
pass "the sound module was loaded from $(grep -o '/[^ ]*quorvelstart/modules/libqs_sound.so' "/proc/$LAUNCHER_PID/maps" | head -n 1)"
click_at "$about" $((264 + 37)) $((248 + 12))
retry 5 bash -c "! xdotool search --onlyvisible --class QuorvelStart | grep -qx $about" ||
    fail "OK did not close the about box"

# Jotterly is not in the user's program folder: the button finds it beside the launcher.
press_box_button Jotterly
frame=$(wait_window Jotterly) || fail "the Jotterly button started no Jotterly"
E2E_PIDS+=("$(xdotool getwindowpid "$frame")")
pass "the Jotterly button started the installed Jotterly"

# A second start with a file hands it to the running Jotterly and ends.
note="$HOME/shopping list.txt"
printf 'bread and milk\r\n' >"$note"
window_shot "$frame" "$E2E_TMP/frame.png"
start_installed Jotterly "$note"
second=$LAST_PID
wait_exit "$second" 15 || fail "the second Jotterly did not end"
[ "$(xdotool search --onlyvisible --name '^Jotterly' | wc -l)" -eq 1 ] || fail "a second Jotterly frame appeared"
retry 10 window_changed "$frame" "$E2E_TMP/frame.png" || fail "no note opened in the running Jotterly"
# The note opened there is the file: what is typed into it is saved into that file.
xdotool windowactivate --sync "$frame"
wait_active "$frame" || fail "the Jotterly frame did not become active"
xdotool key ctrl+End
xdotool type --delay 5 " and eggs"
xdotool key alt+f s
retry 5 written_as_rtf "$note" || fail "the handed-over note was not saved into its file: $(head -c 80 "$note")"
grep -q 'bread and milk' "$note" && grep -q 'and eggs' "$note" || fail "the saved note lost text: $(cat "$note")"
pass "a file named on a second start opened in the running Jotterly"

# Exit stores the box's place in the user's configuration folder, never beside the
# installed program, though this user may write there.
click_at "$BOX" 30 35 3
sleep 0.4
xdotool key Down Down Down Down Down Return  # Always on Top, About, Refill Program Menus, Hot Key..., Exit
wait_exit "$LAUNCHER_PID" 10 || fail "Exit did not end the installed launcher"
[ -f "$HOME/.config/QuorvelStart/quorvel-prefs.ini" ] || fail "Exit stored no place in ~/.config/QuorvelStart"
[ ! -e "$prefix/bin/quorvel-prefs.ini" ] || fail "the installed launcher wrote its place beside itself"
pass "the installed launcher keeps its place in the user's configuration folder"

# Without the installed sample, a fresh account gets the message and no empty folder.
export HOME=$E2E_TMP/home2
mkdir -p "$HOME"
mv "$prefix/share/quorvelstart/sample" "$E2E_TMP/sample-away"
start_installed QuorvelStart
LAUNCHER_PID=$LAST_PID
said=$(wait_window "Quorvel Start, Saying!") || fail "no message about the missing start menu"
xdotool windowactivate --sync "$said" 2>/dev/null
xdotool key Return
wait_exit "$LAUNCHER_PID" 10 || fail "the launcher without a start menu did not end"
[ ! -e "$HOME/.local/share/QuorvelStart" ] || fail "an empty program folder was left behind"
pass "without an installed sample the launcher says so and leaves no folder behind"
