#!/usr/bin/env bash
# build.sh PRESET [TARGET...]: configures the preset's build folder and builds the named
# targets (all of them when none is named), then lays the sample into its bin/ where it
# is missing, so that the folder is a working program folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-default}
shift || true
cd "$root"
cmake --preset "$preset" ${QS_CMAKE_ARGS:-} >/dev/null
case $preset in
    default) build=$root/build ;;
    *) build=$root/build-$preset ;;
esac
if [ $# -gt 0 ]; then
    cmake --build "$build" --target "$@"
else
    cmake --build "$build"
fi
bash "$root/scripts/lay-sample.sh" "$build/bin" >/dev/null
