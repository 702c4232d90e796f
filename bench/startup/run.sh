#!/usr/bin/env bash
# Start-up time and memory of the launcher against a minimal Qt Widgets program that
# shows one frameless 65 x 67 window. Both are started side by side under Xvfb, RUNS
# times each; the time runs from exec until the program's first window is mapped, the
# memory is the resident set 2 s later. Prints the medians and their ratios.
# Usage: bench/startup/run.sh [BUILD_DIR] (a RelWithDebInfo or Release build).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
runs=${RUNS:-15}
tmp=$(mktemp -d)
export HOME=$tmp/home XDG_RUNTIME_DIR=$tmp/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
prog=$tmp/prog
mkdir -p "$prog" && cp -r "$build/bin/." "$prog/" && bash "$root/scripts/lay-sample.sh" "$prog" >/dev/null

mkfifo "$tmp/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$tmp/displayfd" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; cp "$tmp/programs.log" /tmp/bench-programs.log 2>/dev/null; rm -rf "$tmp"' EXIT
read -r -t 15 display <"$tmp/displayfd" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$display

# measure DIR PROGRAM: prints "milliseconds kilobytes" for one start.
measure() {
    local dir=$1 program=$2 start end pid
    start=$(date +%s%N)
    (cd "$dir" && exec "./$program") >>"$tmp/programs.log" 2>&1 &
    pid=$!
    local deadline=$((start + 30000000000))
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
        [ "$(date +%s%N)" -lt "$deadline" ] || { echo "$program showed no window in 30 s" >&2; exit 1; }
    done
    end=$(date +%s%N)
    sleep 2
    local rss
    rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
    kill "$pid"; wait "$pid" 2>/dev/null || true
    echo "$(( (end - start) / 1000000 )) $rss"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

: >"$tmp/minimal" ; : >"$tmp/launcher"
for _ in $(seq "$runs"); do
    measure "$build/bench" bench-minimal-window >>"$tmp/minimal"
    measure "$prog" QuorvelStart >>"$tmp/launcher"
done
mt=$(cut -d' ' -f1 "$tmp/minimal" | median); mm=$(cut -d' ' -f2 "$tmp/minimal" | median)
lt=$(cut -d' ' -f1 "$tmp/launcher" | median); lm=$(cut -d' ' -f2 "$tmp/launcher" | median)
echo "minimal window: start ${mt} ms, memory ${mm} KB (median of $runs)"
echo "launcher:       start ${lt} ms, memory ${lm} KB (median of $runs)"
awk -v a="$lt" -v b="$mt" -v c="$lm" -v d="$mm" \
    'BEGIN {printf "ratios: start %.2f x, memory %.2f x (targets 1.3 x each)\n", a / b, c / d}'
