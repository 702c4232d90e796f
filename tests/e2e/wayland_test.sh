#!/bin/bash
# Without X, on Wayland alone: under a headless Wayland compositor and no X display the
# launcher comes up on Qt's Wayland platform, answers a second start and ends cleanly on
# a signal, with no word from Qt about a missing platform plugin.
source "$(dirname "$0")/lib.sh"

if ! command -v weston >/dev/null; then
    [ -n "${CI:-}" ] && fail "weston is not installed"
    echo "SKIP: weston is not installed" >&2
    exit 77
fi
unset DISPLAY
weston --backend=headless-backend.so --socket=qs-wayland --idle-time=0 \
    >"$E2E_TMP/weston.out" 2>&1 &
E2E_PIDS+=($!)
disown
retry 15 test -S "$XDG_RUNTIME_DIR/qs-wayland" || fail "weston did not start: $(tail -5 "$E2E_TMP/weston.out")"
export WAYLAND_DISPLAY=qs-wayland

# listening PID: the process holds its single-instance socket, which it opens once the
# platform is up; the guard's name tells a Wayland session apart from an X one.
listening() {
    local ino
    for ino in $(ls -l "/proc/$1/fd" 2>/dev/null | sed -n 's/.*socket:\[\([0-9]*\)\].*/\1/p'); do
        grep -q " $ino [@/].*quorvel-" /proc/net/unix && return 0
    done
    return 1
}

PROG=$(program_folder)
launch "$PROG" QuorvelStart
LAUNCHER_PID=$LAST_PID
retry 30 listening "$LAUNCHER_PID" || fail "the launcher did not come up on Wayland"
pass "the launcher comes up on Wayland without X"

launch "$PROG" QuorvelStart
wait_exit "$LAST_PID" 15 || fail "a second start on Wayland did not end"
kill -0 "$LAUNCHER_PID" 2>/dev/null || fail "the launcher ended on a second start"
pass "a second start finds it running"

kill -TERM "$LAUNCHER_PID"
wait_exit "$LAUNCHER_PID" 15 || fail "the launcher did not end on SIGTERM"
# (X11 is tried first and said to be missing; that is no trouble.)
! grep -qi 'no Qt platform plugin could be initialized\|Aborted\|runtime error\|ERROR: AddressSanitizer' \
    "$E2E_TMP"/QuorvelStart.*.log ||
    fail "the launcher reported trouble: $(cat "$E2E_TMP"/QuorvelStart.*.log)"
pass "it ends cleanly on a signal"
