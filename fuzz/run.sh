#!/usr/bin/env bash
# run.sh [SECONDS] [TARGET...]: builds the fuzz targets (in the asan preset's build, clang)
# and runs each for SECONDS (default 600), JOBS at a time (default 1), under
# AddressSanitizer, UndefinedBehaviorSanitizer and the leak checker. Seeds come from
# fuzz/corpus and, for the RTF targets, from the peer corpus beside the source tree when it
# is there; what a run learns stays in build-asan/fuzz/work. A crash, hang (over 10 s for
# one input), leak or excess memory fails the run and leaves its input in
# build-asan/fuzz/found. Set QS_FUZZ_NO_BUILD=1 to run what is built already, and
# QS_FUZZ_BUILD to another build folder of the asan preset's kind.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_rtf_read fuzz_rtf_roundtrip fuzz_menu_file fuzz_day_lines fuzz_user_file fuzz_ics_import)
jobs=${JOBS:-1}
build=${QS_FUZZ_BUILD:-$root/build-asan}
cd "$root"
if [ -z "${QS_FUZZ_NO_BUILD:-}" ]; then
    cmake --preset asan >/dev/null
    cmake --build "$build" --target "${targets[@]}"
fi

seeds_of() {
    case $1 in
        fuzz_rtf_*) echo "$root/fuzz/corpus/rtf"
                    [ -d "$root/../shared/peer/rtf" ] && echo "$root/../shared/peer/rtf" ;;
        fuzz_menu_file) echo "$root/fuzz/corpus/menu" ;;
        fuzz_day_lines) echo "$root/fuzz/corpus/daylines" ;;
        fuzz_user_file) echo "$root/fuzz/corpus/userfile" ;;
        fuzz_ics_import) echo "$root/fuzz/corpus/ics" ;;
    esac
    return 0
}

# The longest input: a menu file runs to some kilobytes; RTF is read at about 10 KB per
# tenth of a second under the sanitizers, so shorter inputs give many more runs.
maxlen_of() {
    case $1 in
        fuzz_rtf_*) echo 16384 ;;
        *) echo 65536 ;;
    esac
}

run_one() {
    local t=$1 work=$build/fuzz/work/$1 found=$build/fuzz/found/$1 log=$build/fuzz/$1.log
    mkdir -p "$work" "$found"
    local -a seeds
    mapfile -t seeds < <(seeds_of "$t")
    local rc=0
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len="$(maxlen_of "$t")" -print_final_stats=1 -artifact_prefix="$found/" \
        "$work" "${seeds[@]}" >"$log" 2>&1 || rc=$?

    local runs
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    if [ $rc -eq 0 ]; then
        echo "$t: ${runs} executions in ${seconds} s, nothing found"
    else
        echo "$t: FAILED (exit $rc) after ${runs} executions; see $log and $found" >&2
        tail -n 40 "$log" >&2
    fi
    return $rc
}

failed=0
pids=()
for t in "${targets[@]}"; do
    run_one "$t" &
    pids+=($!)
    if [ ${#pids[@]} -ge "$jobs" ]; then
        wait "${pids[0]}" || failed=1
        pids=("${pids[@]:1}")
    fi
done
for p in "${pids[@]}"; do
    wait "$p" || failed=1
done
exit $failed
