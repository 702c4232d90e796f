# Shared steps of the end-to-end tests. Source it; it sets -eu and cleans up on exit.
# Environment from ctest: QS_BIN (built programs), QS_SOURCE_DIR (the source tree).
set -eu

E2E_PIDS=()
E2E_BUS=""  # the address of the test's own session bus, once one is started
E2E_TMP=$(mktemp -d /tmp/qs-e2e.XXXXXX)
export HOME="$E2E_TMP/home"  # a private home: private settings, locks and runtime dir
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
export XDG_RUNTIME_DIR="$E2E_TMP/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

e2e_cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${E2E_PIDS[@]}"; do
        retry 1 process_gone "$pid" || kill -9 "$pid" 2>/dev/null || true
    done
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

# fail MESSAGE: reports the failure with a screenshot and every started program's output
# (sanitizer reports included), then ends the test.
fail() {
    echo "FAIL: $*" >&2
    if [ -n "${DISPLAY:-}" ]; then
        local shots=${QS_E2E_FAILURES:-/tmp/qs-e2e-failures}
        mkdir -p "$shots"
        local shot="$shots/$(basename "$0" .sh)-$(date +%H%M%S).png"
        import -window root "$shot" 2>/dev/null && echo "screenshot: $shot" >&2
    fi
    local log
    for log in "$E2E_TMP"/*.log; do
        [ -s "$log" ] || continue
        echo "---- output of $(basename "$log")" >&2
        tail -n 200 "$log" >&2
    done
    exit 1
}
pass() { echo "ok: $*"; }

# need_tools TOOL...: the test is skipped where a tool it uses is not installed (on CI it
# fails: there every tool is installed).
need_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null && continue
        [ -n "${CI:-}" ] && fail "$tool is not installed"
        echo "SKIP: $tool is not installed" >&2
        exit 77
    done
}

# retry SECONDS COMMAND...: runs COMMAND every tenth of a second until it succeeds;
# fails once SECONDS have passed without success.
retry() {
    local secs=$1; shift
    local i
    for i in $(seq $((secs * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# start_x WIDTH HEIGHT: a private Xvfb screen of that size; the server picks a free
# display and tells its number. -noreset: by default the server starts over each time its
# last client leaves (the xdpyinfo below), and a window manager connecting meanwhile is
# refused.
start_x() {
    local w=$1 h=$2 fifo n
    fifo=$(mktemp -u "$E2E_TMP/displayfd.XXXXXX")
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "${w}x${h}x24" -nolisten tcp -noreset 3>"$fifo" >"$E2E_TMP/xvfb.out" 2>&1 &
    E2E_PIDS+=($!)
    disown
    read -r -t 15 n <"$fifo" || fail "Xvfb did not start"
    export DISPLAY=":$n"
    retry 5 xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not answer on :$n"
}

# start_wm [NAME]: a real window manager on the current display, as a user has one:
# NAME or $QS_WM (openbox, the default, or xfwm4). Every test runs under one; ctest runs
# each script once under each. Windows are reached by clicks and windowactivate only.
start_wm() {
    local wm=${1:-${QS_WM:-openbox}} attempt
    if ! command -v "$wm" >/dev/null; then
        [ -n "${CI:-}" ] && fail "the window manager $wm is not installed"
        echo "SKIP: the window manager $wm is not installed" >&2
        exit 77
    fi
    [ "$wm" = xfwm4 ] && xfwm4_settings
    # More tries for a busy machine, where a manager now and then cannot open the new
    # display at once ("Failed to open the display") and ends: the next try starts as
    # soon as it has ended, rather than after the whole wait.
    for attempt in 1 2 3; do
        case $wm in
            openbox) openbox --sm-disable >>"$E2E_TMP/wm.log" 2>&1 & ;;
            xfwm4) xfwm4 --compositor=off --sm-client-disable >>"$E2E_TMP/wm.log" 2>&1 & ;;
            *) fail "no window manager $wm" ;;
        esac
        E2E_PIDS+=($!)
        disown
        retry 20 wm_running_or_ended "$!" && wm_running && return 0
        sleep 0.2
    done
    fail "the window manager $wm did not start: $(tail -n 3 "$E2E_TMP/wm.log")"
}

# xfwm4_settings: xfwm4 takes its settings from xfconfd, over D-Bus. In an empty home it
# writes each of its defaults there and loads its theme again on every one (some 15 times,
# most of its start); given them all beforehand, it loads the theme once.
xfwm4_settings() {
    local dir="${XDG_CONFIG_HOME:-$HOME/.config}/xfce4/xfconf/xfce-perchannel-xml"
    mkdir -p "$dir"
    [ -e "$dir/xfwm4.xml" ] || cp "$(dirname "${BASH_SOURCE[0]}")/xfwm4.xml" "$dir/"
    [ -n "$E2E_BUS" ] || start_session_bus
}

# start_session_bus: a private D-Bus session bus for the programs of this test.
start_session_bus() {
    local out
    out=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) ||
        fail "no D-Bus session bus"
    export DBUS_SESSION_BUS_ADDRESS=${out%%$'\n'*}
    E2E_BUS=$DBUS_SESSION_BUS_ADDRESS
    E2E_PIDS+=("${out##*$'\n'}")
}

# wm_running: whether a window manager has taken over the screen.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# wm_running_or_ended PID: whether the manager of that process has taken over the screen
# or has ended without doing so.
wm_running_or_ended() { wm_running || ! kill -0 "$1" 2>/dev/null; }

# program_folder: a scratch program folder with the built programs and the sample.
# Prints its path.
program_folder() {
    local dir="$E2E_TMP/prog"
    mkdir -p "$dir"
    cp -r "$QS_BIN/." "$dir/"
    bash "$QS_SOURCE_DIR/scripts/lay-sample.sh" "$dir" >/dev/null
    echo "$dir"
}

# launch DIR PROGRAM [ARGS...]: start a program with DIR as working folder; sets LAST_PID.
launch() {
    local dir=$1 prog=$2; shift 2
    (cd "$dir" && exec "./$prog" "$@") >"$E2E_TMP/$prog.$RANDOM.log" 2>&1 &
    LAST_PID=$!
    E2E_PIDS+=($LAST_PID)
    disown
}

# visible_window NAME: prints the id of the first visible window with that title.
visible_window() {
    local id
    id=$(xdotool search --onlyvisible --name "^${1}\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && echo "$id"
}

# other_window NAME ID: prints the id of a visible window with that title other than ID.
other_window() {
    local id
    for id in $(xdotool search --onlyvisible --name "^${1}\$" 2>/dev/null); do
        [ "$id" != "$2" ] && { echo "$id"; return 0; }
    done
    return 1
}

no_visible_window() { ! xdotool search --onlyvisible --name "^${1}\$" >/dev/null 2>&1; }
process_gone() { ! kill -0 "$1" 2>/dev/null; }

# wait_window NAME [SECONDS]: prints the id of the first visible window with that title.
wait_window() { retry "${2:-15}" visible_window "$1"; }

# wait_gone NAME [SECONDS]: succeeds once no visible window has that title.
wait_gone() { retry "${2:-10}" no_visible_window "$1"; }

# wait_exit PID [SECONDS]: succeeds once the process has ended.
wait_exit() { retry "${2:-10}" process_gone "$1"; }

# wait_file PATH [SECONDS]
wait_file() { retry "${2:-10}" test -e "$1"; }

# sized_now W H: prints the id of a visible launcher window of that size, if one is up.
sized_now() {
    local id ww hh
    for id in $(xdotool search --onlyvisible --class QuorvelStart 2>/dev/null); do
        read -r _ _ ww hh <<<"$(geometry "$id" 2>/dev/null)"
        [ "$ww" = "$1" ] && [ "$hh" = "$2" ] && { echo "$id"; return 0; }
    done
    return 1
}

# window_sized W H [SECONDS]: waits for a visible launcher window of that size; prints its id.
window_sized() { retry "${3:-10}" sized_now "$1" "$2"; }

# written_as_rtf FILE: whether the file starts as an RTF document.
written_as_rtf() { head -c 6 "$1" | grep -q '{\\rtf1'; }

# geometry ID: prints "X Y W H" of a window's inside, X and Y on the screen (xdotool's
# own answer counts the frame of some window managers twice).
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}

# stack_index ID: the window's place in the window manager's stacking order, 0 at the
# bottom; fails for a window the manager does not list.
stack_index() {
    local w i=0
    for w in $(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | sed 's/^[^#]*# //; s/,//g'); do
        [[ $w == 0x* ]] || return 1  # no list yet: "not found"
        [ "$((w))" = "$1" ] && { echo "$i"; return 0; }
        i=$((i + 1))
    done
    return 1
}

# managed ID: the window manager lists the window among those it manages.
managed() {
    local w
    for w in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | sed 's/^[^#]*# //; s/,//g'); do
        [[ $w == 0x* ]] || return 1
        [ "$((w))" = "$1" ] && return 0
    done
    return 1
}

# above A B: window A is stacked above window B.
above() {
    local a b
    a=$(stack_index "$1") && b=$(stack_index "$2") && [ "$a" -gt "$b" ]
}

# active_is ID: the window manager reports that window as the active one, and has given
# it the keyboard: a manager may announce the active window before it moves the input
# focus, and keys typed in between reach the window that had it.
active_is() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] &&
        [ "$("$QS_TESTBIN/keyboard-window" 2>/dev/null)" = "$1" ]
}

# click_at ID X Y [BUTTON]: clicks at a point relative to the window. It returns at once:
# the program takes the click before any later input, so typing may follow; whatever the
# click changes on the screen, wait for.
click_at() {
    xdotool mousemove --window "$1" "$2" "$3" click "${4:-1}"
}

# double_click_at ID X Y: two clicks as one double click.
double_click_at() {
    xdotool mousemove --window "$1" "$2" "$3" click --repeat 2 --delay 60 1
}

# wait_active ID [SECONDS]: waits until the window manager reports that window active, so
# that keys reach it.
wait_active() { retry "${2:-5}" active_is "$1"; }

# shown_count: how many launcher windows are shown, menus and pop-ups among them.
shown_count() { xdotool search --onlyvisible --class QuorvelStart 2>/dev/null | wc -l; }
more_shown() { [ "$(shown_count)" -gt "$1" ]; }

# open_menu ID X Y [BUTTON]: opens a menu with a click (a menu bar's, or a context menu
# with button 3) and waits until it is shown, so that keys go to it.
open_menu() {
    local before
    before=$(shown_count)
    click_at "$1" "$2" "$3" "${4:-1}"
    retry 5 more_shown "$before" || fail "no menu opened at $2,$3"
}
context_menu() { open_menu "$1" "$2" "$3" 3; }

# width_is ID W: the window's inside is W pixels wide now.
width_is() { [ "$(geometry "$1" | cut -d' ' -f3)" = "$2" ]; }

# pixel X Y: prints the colour of one screen pixel as "r,g,b".
pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
        sed -n '2s/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\1,\2,\3/p'
}
pixel_is() { [ "$(pixel "$1" "$2")" = "$3" ]; }

# runs_program PATH: some process runs the program at that path (a scratch folder's
# program, so no other test's process can count).
runs_program() {
    local exe
    for exe in /proc/[0-9]*/exe; do
        [ "$(readlink "$exe" 2>/dev/null)" = "$1" ] && return 0
    done
    return 1
}

# window_shot ID FILE: a picture of one window as PNG; window_changed ID FILE: the window
# looks other than that picture now.
window_shot() { import -window "$1" "$2" 2>/dev/null; }
window_changed() {
    local diff
    window_shot "$1" "$E2E_TMP/now.png" || return 1
    diff=$(compare -metric AE "$2" "$E2E_TMP/now.png" null: 2>&1 || true)
    [ "${diff%% *}" != 0 ]
}

# screenshot FILE: the whole screen as PNG (needs ImageMagick's import).
screenshot() {
    import -window root "$1" 2>/dev/null
}

# start_launcher [LEFT TOP]: lays a scratch program folder and starts the launcher in it,
# its box at that place (else centred); sets PROG, LAUNCHER_PID and BOX (the control
# box's window).
start_launcher() {
    PROG=$(program_folder)
    if [ $# -eq 2 ]; then
        printf '[Values]\nLeft=%s\nTop=%s\n' "$1" "$2" >"$PROG/quorvel-prefs.ini"
    fi
    launch "$PROG" QuorvelStart
    LAUNCHER_PID=$LAST_PID
    BOX=$(wait_window "Quorvel StratControl Box") || fail "the control box did not appear"
    retry 5 managed "$BOX" || fail "the window manager did not take the control box"
}

# press_box_button NAME: widens the control box with a click on its clock, then clicks
# the button (Alarm, Main Screen, Planner, Screen Blanker or Jotterly).
press_box_button() {
    local x y
    case $1 in
        Alarm) x=18 y=13 ;;
        "Main Screen") x=48 y=23 ;;
        Planner) x=18 y=34 ;;
        "Screen Blanker") x=18 y=55 ;;
        Jotterly) x=48 y=55 ;;
        *) fail "no control box button $1" ;;
    esac
    click_at "$BOX" 30 35
    retry 5 width_is "$BOX" 132 || fail "the control box did not widen for $1"
    click_at "$BOX" $((66 + x)) "$y"
}

# planner_login NAME PASSWORD: types a name and password into the planner (window
# PLANNER) and presses Enter.
planner_login() {
    xdotool windowactivate --sync "$PLANNER"
    wait_active "$PLANNER" || fail "the planner did not become active"
    click_at "$PLANNER" $((440 + 60)) $((152 + 10))
    xdotool type --delay 5 "$1"
    click_at "$PLANNER" $((440 + 60)) $((184 + 10))
    xdotool type --delay 5 "$2"
    xdotool key Return
}
