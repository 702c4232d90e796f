#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in a normal build
# and in a build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
jobs=$(nproc)

run_suite() {
    local build=$1; shift
    bash "$root/scripts/build.sh" "$build" "$@"
    ctest --test-dir "$build" --output-on-failure -j "$jobs"
}

echo "== normal build"
BUILD_TYPE=RelWithDebInfo run_suite "$root/build" -DQS_BENCH=ON

echo "== sanitizer build"
# Qt keeps some allocations until exit on purpose; leaks are not what this run checks.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
BUILD_TYPE=Debug run_suite "$root/build-asan" -DQS_BENCH=OFF \
    "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined" \
    "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined"
