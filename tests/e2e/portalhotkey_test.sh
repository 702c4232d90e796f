#!/bin/bash
# The hot key on a Wayland desktop through its portal's global shortcuts: under a
# headless compositor whose portal offers them, the launcher binds its shortcut with
# Super+Space as the key it asks for, and the shortcut, pressed as the desktop's
# shortcut service presses it, shows the main screen. The bus starts the portal late, as
# at the start of a session: the box comes up meanwhile, and the shortcut is bound once
# the portal is up (a launcher that waited for the portal before its box came up gave
# up on it first), and bound again when the portal starts anew.
source "$(dirname "$0")/lib.sh"

skip() {
    [ -n "${CI:-}" ] && fail "$1"
    echo "SKIP: $1" >&2
    exit 77
}
portal=/usr/libexec/xdg-desktop-portal
portal_kde=/usr/lib/x86_64-linux-gnu/libexec/xdg-desktop-portal-kde
command -v kwin_wayland >/dev/null || skip "kwin_wayland is not installed"
[ -x "$portal" ] && [ -x "$portal_kde" ] || skip "the desktop portal is not installed"

unset DISPLAY
export XDG_CURRENT_DESKTOP=KDE XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=qs-wayland
# The bus starts the portal through a service file of this test's own (those of the
# session's runtime folder come first), which holds the real one back until the test
# lets it start.
go=$E2E_TMP/portal-may-start
printf '#!/bin/sh\nwhile [ ! -e %s ]; do sleep 0.1; done\nexec %s\n' "$go" "$portal" >"$E2E_TMP/late-portal"
chmod +x "$E2E_TMP/late-portal"
mkdir -p "$XDG_RUNTIME_DIR/dbus-1/services"
printf '[D-BUS Service]\nName=org.freedesktop.portal.Desktop\nExec=%s\n' "$E2E_TMP/late-portal" \
    >"$XDG_RUNTIME_DIR/dbus-1/services/org.freedesktop.portal.Desktop.service"
start_session_bus
# What the bus starts runs on this compositor, in this test's home.
dbus-update-activation-environment XDG_RUNTIME_DIR XDG_CURRENT_DESKTOP XDG_SESSION_TYPE \
    WAYLAND_DISPLAY HOME QT_QPA_PLATFORM=wayland

has_name() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
        string:"$1" 2>/dev/null | grep -q true
}
# The compositor's program carries a file capability that a container may not grant; a
# copy carries none and runs without it.
cp "$(command -v kwin_wayland)" "$E2E_TMP/kwin_wayland"
"$E2E_TMP/kwin_wayland" --virtual --no-lockscreen --socket qs-wayland --width 1024 --height 768 \
    >"$E2E_TMP/kwin.log" 2>&1 &
E2E_PIDS+=($!)
disown
retry 15 test -S "$XDG_RUNTIME_DIR/qs-wayland" || skip "the compositor did not start: $(tail -5 "$E2E_TMP/kwin.log")"
# The desktop's side of the portal keeps to the shortcut service it found when it
# started: it starts once the compositor has brought that service up.
retry 15 has_name org.kde.kglobalaccel || skip "the compositor's shortcut service did not start"
QT_QPA_PLATFORM=wayland "$portal_kde" >"$E2E_TMP/portal-kde.log" 2>&1 &
E2E_PIDS+=($!)
disown
retry 15 has_name org.freedesktop.impl.portal.desktop.kde || skip "the portal's desktop side did not start"
portal_offers() {
    gdbus call --session --dest org.freedesktop.portal.Desktop --object-path /org/freedesktop/portal/desktop \
        --method org.freedesktop.DBus.Properties.Get org.freedesktop.portal.GlobalShortcuts version \
        2>/dev/null | grep -q uint32
}
no_portal() { ! has_name org.freedesktop.portal.Desktop; }
# Ends the running portal; the bus starts it again at the next call.
end_portal() {
    local pid
    pid=$(gdbus call --session --dest org.freedesktop.DBus --object-path / \
        --method org.freedesktop.DBus.GetConnectionUnixProcessID org.freedesktop.portal.Desktop |
        sed 's/.*uint32 \([0-9]*\).*/\1/')
    kill "$pid"
    retry 5 no_portal || fail "the portal did not end"
}

# windows: the captions of the compositor's windows, one a line, asked through a script
# of its own whose lines a mark tells apart from earlier ones.
windows() {
    local mark
    mark=qs$(date +%s%N)
    printf 'for (const w of workspace.clientList()) print("%s [" + w.caption + "]");\n' $mark \
        >"$E2E_TMP/$mark.js"
    gdbus call --session --dest org.kde.KWin --object-path /Scripting \
        --method org.kde.kwin.Scripting.loadScript "$E2E_TMP/$mark.js" $mark >/dev/null
    gdbus call --session --dest org.kde.KWin --object-path /Scripting \
        --method org.kde.kwin.Scripting.start >/dev/null
    sleep 0.2
    sed -n "s/^js: $mark \[\(.*\)\]$/\1/p" "$E2E_TMP/kwin.log"
}
shown() { windows | grep -qx "$1"; }
shortcut() {
    gdbus call --session --dest org.kde.kglobalaccel --object-path /component/QuorvelStart \
        --method "org.kde.kglobalaccel.Component.$1" "${@:2}" 2>/dev/null
}

PROG=$(program_folder)
(cd "$PROG" && QT_QPA_PLATFORM=wayland exec ./QuorvelStart) >"$E2E_TMP/QuorvelStart.log" 2>&1 &
LAUNCHER_PID=$!
E2E_PIDS+=($LAUNCHER_PID)
disown
retry 5 shown "Quorvel StratControl Box" || fail "the control box did not appear"
no_portal || fail "the portal was up before the test let it start"
pass "the box came up while the bus was starting the portal"
touch "$go"
retry 15 portal_offers || skip "the desktop portal offers no global shortcuts"
# Super+Space, as Qt numbers it (Meta 0x10000000 + Space 0x20) in the service's answer.
retry 10 eval 'shortcut allShortcutInfos | grep -q "(.show., .Show the main screen.*\[268435488\]"' ||
    fail "the shortcut was not bound with Super+Space: $(shortcut allShortcutInfos)"
pass "the launcher bound its shortcut through the portal started late, with the key it asked for"

# A portal started anew knows the launcher's session no more, until it is bound again.
end_portal
retry 15 portal_offers || fail "the portal did not start again"
! shown "Quorvel Start" || fail "the main screen was up before the shortcut"
pressed_shows() {
    shortcut invokeShortcut show >/dev/null || fail "the shortcut could not be pressed"
    retry 1 shown "Quorvel Start"
}
retry 5 pressed_shows || fail "the shortcut did not show the main screen: $(windows)"
pass "the shortcut pressed showed the main screen, bound again with the portal started anew"

kill -TERM "$LAUNCHER_PID"
wait_exit "$LAUNCHER_PID" 15 || fail "the launcher did not end on SIGTERM"
! grep -qi 'hot key\|runtime error\|ERROR: AddressSanitizer' "$E2E_TMP/QuorvelStart.log" ||
    fail "the launcher reported trouble: $(cat "$E2E_TMP/QuorvelStart.log")"
