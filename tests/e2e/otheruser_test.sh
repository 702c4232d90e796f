#!/usr/bin/env bash
# Another local user (uid 65534) against the single-instance guard. A squatter listens on
# every name an earlier guard used (abstract socket names anyone can work out from the
# user's name and the display) and holds those names' lock files in the shared temporary
# folder: Jotterly FILE still opens the note in the user's own Jotterly, a second
# launcher start still brings the user's own box forward, and the squatter hears
# nothing. Then, with no runtime folder and the shared temporary folder full of the other
# user's locks and folders, both programs start and work all the same.
source "$(dirname "$0")/lib.sh"

if [ "$(id -u)" != 0 ]; then
    [ -n "${CI:-}" ] && fail "acting as another user needs root"
    echo "SKIP: acting as another user needs root" >&2
    exit 77
fi
command -v setpriv >/dev/null || fail "setpriv (util-linux) is missing"
command -v xclip >/dev/null || fail "xclip is missing"

export USER=$(id -un)
# A shared temporary folder like /tmp, of this test's own.
SHARED=$(mktemp -d /tmp/qs-shared.XXXXXX)
chmod 1777 "$SHARED"
trap 'e2e_cleanup; rm -rf "$SHARED"' EXIT

# old_name PROGRAM: the name an earlier guard gave a program of this user on this display.
old_name() {
    printf 'quorvel-%s' "$(printf '%s\n%s\nx11 %s' "$1" "$USER" "$DISPLAY" | sha256sum | cut -c1-16)"
}

# squat: the other user takes every name an earlier guard used, and Qt's own
# predictable runtime folder for this user in the shared folder.
squat() {
    local args=() program name
    for program in Jotterly Quorvelstart; do
        name=$(old_name "$program")
        args+=("abstract:$name" "lock:$SHARED/$name.lock")
    done
    args+=("folder:$SHARED/runtime-$USER" "folder:$SHARED/QuorvelStart")
    setpriv --reuid=65534 --regid=65534 --clear-groups \
        /usr/bin/python3 "$QS_SOURCE_DIR/tests/e2e/squatter.py" "$SHARED/heard" "$SHARED/ready" "${args[@]}" \
        >"$E2E_TMP/squatter.log" 2>&1 &
    E2E_PIDS+=($!)
    disown
    wait_file "$SHARED/ready" 10 || fail "the other user's squatter did not start"
}

# note_shows TEXT: the active note's first line is TEXT.
note_shows() {
    xdotool key ctrl+Home shift+End ctrl+c
    [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]
}

# hands_over DIR FILE TEXT: with Jotterly running, Jotterly FILE ends and the running one
# shows the note.
hands_over() {
    launch "$1" Jotterly "$2"
    wait_exit "$LAST_PID" 10 || fail "Jotterly $2 did not end: it opened a window of its own"
    xdotool windowactivate --sync "$FRAME"
    retry 10 note_shows "$3" || fail "the note $2 did not open in the user's own Jotterly"
}

# raises_box: with another program in front, a second launcher start ends and the user's
# own box comes forward.
raises_box() {
    xmessage -geometry +600+500 "another program" >/dev/null 2>&1 &
    E2E_PIDS+=($!)
    disown
    local other
    other=$(wait_window xmessage) || fail "xmessage did not start"
    xdotool windowactivate --sync "$other"
    retry 3 active_is "$other" || fail "the other program did not take the focus"
    launch "$PROG" QuorvelStart
    wait_exit "$LAST_PID" 10 || fail "a second launcher start did not end"
    retry 5 active_is "$BOX" || fail "a second launcher start did not bring the user's box forward"
    kill "$(pgrep -n xmessage)" 2>/dev/null || true
}

end_programs() {
    kill "$JOTTERLY" "$LAUNCHER_PID"
    wait_exit "$JOTTERLY" 10 && wait_exit "$LAUNCHER_PID" 10 || fail "the programs did not end"
}

start_x 1024 768
start_wm
squat

start_launcher
dir=$PROG
printf '{\\rtf1 The guarded note\\par}' >"$dir/guarded.rtf"
launch "$dir" Jotterly
JOTTERLY=$LAST_PID
FRAME=$(wait_window Jotterly) || fail "no Jotterly frame"
hands_over "$dir" guarded.rtf "The guarded note"
pass "with the other user on every old name, Jotterly FILE opens the note in the user's own Jotterly"
raises_box
pass "and a second launcher start brings the user's own box forward"
end_programs

# No runtime folder: the shared temporary folder holds the other user's locks and folders.
unset XDG_RUNTIME_DIR
export TMPDIR=$SHARED
printf '{\\rtf1 Still mine\\par}' >"$dir/second.rtf"
launch "$dir" Jotterly
JOTTERLY=$LAST_PID
FRAME=$(wait_window Jotterly) || fail "without a runtime folder Jotterly did not start"
hands_over "$dir" second.rtf "Still mine"
pass "without a runtime folder Jotterly starts and a second start hands its file over"
launch "$PROG" QuorvelStart
LAUNCHER_PID=$LAST_PID
BOX=$(wait_window "Quorvel StratControl Box") || fail "without a runtime folder the launcher did not start"
retry 5 managed "$BOX" || fail "the window manager did not take the control box"
raises_box
pass "without a runtime folder the launcher starts and a second start brings its box forward"
end_programs

[ ! -s "$SHARED/heard" ] || fail "the other user heard: $(head -c 300 "$SHARED/heard")"
pass "the other user heard nothing"
