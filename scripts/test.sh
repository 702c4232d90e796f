#!/usr/bin/env bash
# Installs what is missing, then builds the whole tree once, with AddressSanitizer and
# UndefinedBehaviorSanitizer (the asan preset, clang: the fuzz targets build in the same
# tree, and benchmarks are included so that they keep building); then runs every test,
# each fuzz target for 20 seconds among them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
cd "$root"
QS_CMAKE_ARGS="-DQS_BENCH=ON" bash scripts/build.sh asan
# One test more than there are cores: the end-to-end scripts, run one at a time, spend
# most of their time waiting for windows.
ctest --preset asan -j "$(( $(nproc) + 1 ))"
