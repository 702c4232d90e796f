#!/usr/bin/env bash
# Runs a test program against a real Secret Service: gnome-keyring-daemon in a private
# D-Bus session with a scratch home, unlocked with a password fed on standard input,
# started and stopped here. secretservice_test.sh PROGRAM [ARGS...]
set -euo pipefail
if ! command -v dbus-run-session >/dev/null || ! command -v gnome-keyring-daemon >/dev/null; then
    [ "${CI:-}" = true ] && { echo "FAIL: dbus-run-session or gnome-keyring-daemon is missing" >&2; exit 1; }
    echo "SKIP: dbus-run-session or gnome-keyring-daemon is not installed" >&2
    exit 77
fi
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME=$home/.local/share XDG_CONFIG_HOME=$home/.config
export XDG_RUNTIME_DIR=$home/run
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
export QS_SECRET_HOME=$home
exec dbus-run-session -- bash -c '
    printf "keyring-password" | gnome-keyring-daemon --foreground --unlock --components=secrets \
        >/dev/null 2>&1 &
    keyring=$!
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
            org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null \
            | grep -q "boolean true" && break
        sleep 0.1
    done
    status=0
    QS_SECRET_SERVICE=1 "$@" || status=$?
    kill "$keyring" 2>/dev/null || true
    wait "$keyring" 2>/dev/null || true
    exit $status
' secretservice "$@"
