#!/usr/bin/env bash
# The build's cost as CI pays it: a fresh clone of HEAD, the test command's build (the
# asan preset with benchmarks) with an empty compiler cache, then again after one
# source file changed, and the run command's build; each with its wall time and the
# processor time of its steps by kind.
# Usage: bench/build/run.sh (run it on a quiet machine; it takes several minutes).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
git clone -q "$root" "$tmp/src"
export CCACHE_DIR=$tmp/ccache
# One step per core, so that the steps' times add up to processor time.
export CMAKE_BUILD_PARALLEL_LEVEL=$(nproc)
cd "$tmp/src"

timed() {
    local what=$1; shift
    local start end
    start=$(date +%s.%N)
    "$@" >"$tmp/out.log" 2>&1 || { cat "$tmp/out.log"; exit 1; }
    end=$(date +%s.%N)
    awk -v s="$start" -v e="$end" -v w="$what" 'BEGIN {printf "%s: %.0f s wall\n", w, e - s}'
}

timed "test build, empty cache" bash scripts/build.sh asan
python3 "$root/bench/build/split.py" build-asan
# A one-line change in a room's core: it should relink that room's tests, the tests over
# it and the programs, nothing else.
mark=$(wc -l <build-asan/.ninja_log)
echo "// touched" >>launcher/planner/core/dayfile.cpp
timed "test build, one core file changed" bash scripts/build.sh asan
tail -n +"$((mark + 1))" build-asan/.ninja_log | awk -F'\t' '
    $4 ~ /\.a$/ || ($4 ~ /^(bin|tests|bench)\// && $4 !~ /\.[a-z]+$/) { n++; t += ($2 - $1) / 1000; names = names " " $4 }
    END { printf "  %d link steps, %.1f s of linking:%s\n", n, t, names }'
rm -rf build-asan
timed "run command's build, warm cache" bash scripts/build.sh default QuorvelStart Jotterly qs_sound
rm -rf build "$CCACHE_DIR"
timed "run command's build, empty cache" bash scripts/build.sh default QuorvelStart Jotterly qs_sound
python3 "$root/bench/build/split.py" build
