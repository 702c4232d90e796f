#!/usr/bin/env bash
# Installs what is missing, builds, lays out a program folder and starts the launcher
# in it. Without a display it runs under Xvfb, saves screenshots of the control box
# and of the main screen, prints their paths and ends the launcher.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
# Only what runs: the two programs and the sound module.
bash "$root/scripts/build.sh" default QuorvelStart Jotterly qs_sound
bin="$root/build/bin"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    cd "$bin" && exec ./QuorvelStart
fi

shots="$root/build/screenshots"
mkdir -p "$shots"
fifo=$(mktemp -u) && mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
launcher=""
trap 'kill $launcher $xvfb 2>/dev/null || true; rm -f "$fifo"' EXIT
read -r -t 15 display <"$fifo" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$display
(cd "$bin" && exec ./QuorvelStart) &
launcher=$!
box=""
for _ in $(seq 100); do
    box=$(xdotool search --onlyvisible --name '^Quorvel StratControl Box$' 2>/dev/null | head -n 1 || true)
    [ -n "$box" ] && break
    sleep 0.1
done
[ -n "$box" ] || { echo "the control box did not appear" >&2; exit 1; }
sleep 1.5
import -window "$box" "$shots/control-box.png"
# Widen the box with a click on its clock, then open the main screen.
xdotool mousemove --window "$box" 30 35 click 1
sleep 0.5
import -window "$box" "$shots/control-box-wide.png"
xdotool mousemove --window "$box" 114 23 click 1
sleep 1.5
import -window root "$shots/main-screen.png"
echo "Control box:      $shots/control-box.png"
echo "Control box wide: $shots/control-box-wide.png"
echo "Main screen:      $shots/main-screen.png"
