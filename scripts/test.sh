#!/usr/bin/env bash
# Installs what is missing, then builds the whole tree once, with AddressSanitizer and
# UndefinedBehaviorSanitizer (the asan preset, benchmarks included so that they keep
# building), and the fuzz targets (the fuzz preset, clang); then runs every test, each
# fuzz target for 20 seconds among them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
cd "$root"
QS_CMAKE_ARGS="-DQS_BENCH=ON -DQS_FUZZ_TESTS=ON" bash scripts/build.sh asan
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
ctest --preset asan -j "$(nproc)"
