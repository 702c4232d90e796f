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
# One test more than there are cores: the end-to-end scripts, run one at a time, spend
# most of their time waiting for windows.
ctest --preset asan -j "$(( $(nproc) + 1 ))"
