#!/usr/bin/env bash
# Installs what is missing, then builds the whole tree once, with AddressSanitizer and
# UndefinedBehaviorSanitizer (the asan preset, benchmarks included so that they keep
# building), and runs every test in it; then builds the fuzz targets (the fuzz preset,
# clang) and runs each for a short while (QS_FUZZ_SECONDS, default 20).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
cd "$root"
QS_CMAKE_ARGS="-DQS_BENCH=ON" bash scripts/build.sh asan
ctest --preset asan -j "$(nproc)"
bash fuzz/run.sh "${QS_FUZZ_SECONDS:-20}"
