#!/bin/bash
# Two machines keep one planner user in step through a real CalDAV server: two launchers,
# each on its own display with its own program folder, home, session bus and secret store,
# and one Radicale started here on a free port with a scratch storage folder. On A an
# entry is typed into the planner and the synchronisation is set up in its dialog; after
# B's first synchronisation the entry shows in B's planner. A change typed on B comes back
# to A; a change made while the server is down waits for it; a cell changed on both
# keeps both texts. An independent client (python3-caldav) checks what reached the server.
source "$(dirname "$0")/lib.sh"

PEER=$QS_SOURCE_DIR/tests/launcher/calendar/caldavpeer.py
skip() {
    [ "${CI:-}" = true ] && fail "$*"
    echo "SKIP: $*" >&2
    exit 77
}
/usr/bin/python3 -c 'import radicale, caldav, icalendar' 2>/dev/null ||
    skip "Radicale or python3-caldav is not installed"
command -v gnome-keyring-daemon >/dev/null || skip "gnome-keyring-daemon is not installed"

# The server: htpasswd authentication with one account, storage in the scratch folder.
PORT=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
mkdir -p "$E2E_TMP/radicale"
echo 'ann:dav-secret' >"$E2E_TMP/radicale/users"
cat >"$E2E_TMP/radicale/config" <<EOF
[server]
hosts = 127.0.0.1:$PORT
[auth]
type = htpasswd
htpasswd_filename = $E2E_TMP/radicale/users
htpasswd_encryption = plain
[storage]
filesystem_folder = $E2E_TMP/radicale/store
[rights]
type = owner_only
[logging]
level = warning
EOF
start_server() {
    /usr/bin/python3 -m radicale --config "$E2E_TMP/radicale/config" >>"$E2E_TMP/radicale.log" 2>&1 &
    RADICALE=$!
    E2E_PIDS+=($RADICALE)
    disown
}
start_server
CALENDAR="http://127.0.0.1:$PORT/ann/planner/"
server_up() { /usr/bin/python3 "$PEER" "$CALENDAR" ann dav-secret make 2>/dev/null; }
retry 20 server_up || skip "Radicale did not start: $(tail -n 5 "$E2E_TMP/radicale.log")"
# on_server TEXT: an item with that summary is on the server.
on_server() { /usr/bin/python3 "$PEER" "$CALENDAR" ann dav-secret list | grep -q "|$1|"; }

server_answers() { /usr/bin/python3 "$PEER" "$CALENDAR" ann dav-secret list >/dev/null 2>&1; }

# machine NAME: a display under the window manager, a home with its own session bus and
# an unlocked secret store, and a program folder with the launcher running in it.
# use NAME: the next steps act on that machine.
machine() {
    local name=$1 home=$E2E_TMP/$1
    mkdir -p "$home/run" && chmod 700 "$home/run"
    export HOME=$home XDG_RUNTIME_DIR=$home/run
    start_x 1024 768
    start_wm openbox
    start_session_bus
    printf 'keyring-%s' "$name" |
        gnome-keyring-daemon --foreground --unlock --components=secrets >"$E2E_TMP/keyring-$name.log" 2>&1 &
    E2E_PIDS+=($!)
    disown
    secrets_up() {
        dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
            org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null |
            grep -q 'boolean true'
    }
    retry 10 secrets_up || fail "no secret store on $name"
    local prog=$home/prog
    mkdir -p "$prog"
    cp -r "$QS_BIN/." "$prog/"
    bash "$QS_SOURCE_DIR/scripts/lay-sample.sh" "$prog" >/dev/null
    # No reminder rings into the middle of the test, whatever the hour.
    printf '[616e6e]\nOn=false\n' >"$prog/Reminders.ini"
    launch "$prog" QuorvelStart
    BOX=$(wait_window "Quorvel StratControl Box") || fail "no control box on $name"
    retry 5 managed "$BOX" || fail "the window manager did not take the control box on $name"
    press_box_button Planner
    PLANNER=$(wait_window "Planner") || fail "the planner did not open on $name"
    # The name box has the keyboard on each showing; keys alone, since a click may miss
    # a window that the manager is still placing on a busy machine.
    xdotool windowactivate --sync "$PLANNER"
    wait_active "$PLANNER" || fail "the planner did not become active on $name"
    xdotool type --delay 5 Ann
    xdotool key Tab
    xdotool type --delay 5 pw
    xdotool key Return
    eval "ENV_$name=\"DISPLAY=$DISPLAY HOME=$HOME XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR DBUS_SESSION_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS PLANNER=$PLANNER PROG=$prog\""
}
use() {
    local var=ENV_$1
    eval "export ${!var}"
}

day_key() {
    local y m d
    read -r y m d <<<"$(date +'%Y %-m %-d')"
    printf '%.10d' $(( ((y - 1980) * 512 + m * 32 + d) * 65536 ))
}
LINE_PREFIX="$(day_key)#1#01#"
# The Meetings cell of 8h-9h, the user node of the tree, the month arrows and Today.
CELL_X=$((2 + 45 + 40)) CELL_Y=$((2 + 18 + 9))
cell_shot() { import -window "$PLANNER" -crop "76x14+$((CELL_X - 38))+$((CELL_Y - 7))" "$1" 2>/dev/null; }
cell_changed() {
    cell_shot "$E2E_TMP/cell-now.png" || return 1
    local diff
    diff=$(compare -metric AE "$1" "$E2E_TMP/cell-now.png" null: 2>&1 || true)
    [ "${diff%% *}" != 0 ]
}
day_file_has() { grep -qx "$LINE_PREFIX$1"$'\r' "$PROG/Ann.tpl" 2>/dev/null; }

# settle: the synchronisations a day change starts are over (one a second after it, and
# one more after a synchronisation that refilled the tree).
settle() { sleep 3; }
# edit_cell TEXT: the cell's text replaced by typing.
edit_cell() {
    xdotool windowactivate --sync "$PLANNER"
    double_click_at "$PLANNER" "$CELL_X" "$CELL_Y"
    xdotool key ctrl+a
    xdotool type --delay 5 "$1"
}
# save_and_sync: a month on and back to today (Alt+T, not a click: a message box may come
# up over the button meanwhile), which saves the day and synchronises a second later.
save_and_sync() {
    click_at "$PLANNER" $((378 + 4 + 168 + 8)) $((2 + 4 + 4 + 8))
    sleep 0.3
    xdotool key alt+t
}
# dismiss_box: the planner's message box (also titled "Planner") closed with Enter, then
# today shown again, in case the box took the keys that would have shown it.
dismiss_box() {
    local box
    box=$(retry 15 other_window Planner "$PLANNER") || fail "no message box on the planner"
    xdotool windowactivate --sync "$box"
    xdotool key Return
    retry 10 eval '! other_window Planner "$PLANNER" >/dev/null' || fail "the message box stayed"
    xdotool windowactivate --sync "$PLANNER"
    xdotool key alt+t
}

# set_up_sync: the user node's menu, "Calendar synchronisation...", and the dialog filled
# in by keyboard: on, address, account, password, OK.
set_up_sync() {
    xdotool windowactivate --sync "$PLANNER"
    context_menu "$PLANNER" 40 $((254 + 2 + 8))
    xdotool key c
    local dialog
    dialog=$(wait_window "Calendar of Ann") || fail "the synchronisation dialog did not open"
    wait_active "$dialog" || fail "the synchronisation dialog did not get the keyboard"
    xdotool key space Tab
    xdotool type --delay 5 "$CALENDAR"
    xdotool key Tab
    xdotool type --delay 5 ann
    xdotool key Tab
    xdotool type --delay 5 dav-secret
    xdotool key Return
    wait_gone "Calendar of Ann" || fail "the synchronisation dialog stayed open"
}

# Machine A: the entry typed into the grid, then the synchronisation set up.
machine A
use A
registered() { grep -q '^Ann=' "$PROG/Tarn077.usr" 2>/dev/null; }
retry 60 registered || fail "Ann was not registered on A: $(cat "$PROG/Tarn077.usr" 2>&1)"
sleep 1  # the grid opens once the day is read
double_click_at "$PLANNER" "$CELL_X" "$CELL_Y"
xdotool type --delay 5 "Dentist at nine"
set_up_sync
retry 30 on_server "Dentist at nine" || fail "the entry typed on A did not reach the server"
grep -q dav-secret "$PROG"/*.ini "$PROG"/*.tpl "$PROG"/*.caldav 2>/dev/null &&
    fail "the calendar password stands in a file of the program folder"
pass "an entry typed on A reaches the server once A synchronises"

# Machine B: the same user on another display; its first synchronisation brings the entry.
machine B
use B
retry 60 registered || fail "Ann was not registered on B: $(cat "$PROG/Tarn077.usr" 2>&1)"
sleep 1
cell_shot "$E2E_TMP/cell-b-empty.png" || fail "no picture of B's cell"
set_up_sync
retry 30 day_file_has "Dentist at nine" || fail "B's day file did not get the entry: $(cat -A "$PROG/Ann.tpl" 2>&1)"
retry 10 cell_changed "$E2E_TMP/cell-b-empty.png" || fail "B's planner does not show the entry"
pass "after a synchronisation the entry shows in the planner on B"

# A change on B: the cell edited, then the day saved, which synchronises.
edit_cell "Dentist at ten"
save_and_sync
retry 30 on_server "Dentist at ten" || fail "the change typed on B did not reach the server"
pass "a change typed on B reaches the server"

# Back on A: a day change there synchronises, and the grid shows the change.
use A
cell_shot "$E2E_TMP/cell-a-nine.png"
xdotool windowactivate --sync "$PLANNER"
save_and_sync
retry 30 day_file_has "Dentist at ten" || fail "A's day file did not get B's change: $(cat -A "$PROG/Ann.tpl")"
retry 10 cell_changed "$E2E_TMP/cell-a-nine.png" || fail "A's planner does not show B's change"
[ "$(grep -c "^$LINE_PREFIX" "$PROG/Ann.tpl")" = 1 ] || fail "A's cell has more than B's text: $(cat -A "$PROG/Ann.tpl")"
pass "the change made on B comes back to A"

# The server goes down: A's change stays in its day file, A says the synchronisation
# failed, and the change goes once the server is back.
settle
kill "$RADICALE"
retry 10 eval '! server_answers' || fail "the server did not stop"
edit_cell "Dentist at eleven"
save_and_sync
dismiss_box
day_file_has "Dentist at eleven" || fail "A lost its change while the server was down: $(cat -A "$PROG/Ann.tpl")"
start_server
retry 20 server_answers || fail "the server did not start again"
save_and_sync
retry 30 on_server "Dentist at eleven" || fail "A's change did not go once the server was back"
pass "a change made while the server is down waits and goes when it is back"

# B changed the same cell meanwhile: its synchronisation keeps both texts, says so once,
# and the joined text goes to the server.
use B
settle
edit_cell "Dentist with Bo"
save_and_sync
JOINED="Dentist at eleven / Dentist with Bo"
retry 30 day_file_has "$JOINED" || fail "B's cell did not keep both texts: $(cat -A "$PROG/Ann.tpl")"
dismiss_box
retry 30 on_server "$JOINED" || fail "the joined text did not reach the server"
pass "an entry changed on both machines keeps both texts"
