#!/usr/bin/env bash
# build.sh [BUILD_DIR] [extra cmake args...]: configures and builds the project, then
# lays the sample into BUILD_DIR/bin so that it is a working program folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
shift || true
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} "$@" >/dev/null
cmake --build "$build"
bash "$root/scripts/lay-sample.sh" "$build/bin" >/dev/null
