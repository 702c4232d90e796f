#!/usr/bin/env bash
# Builds the Debian package: an optimised build of the two programs and the sound
# module (no tests) in build-deb/, then cpack -G DEB. Prints the package's path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cmake --preset default -B build-deb -DQS_TESTS=OFF -DQS_BENCH=OFF >/dev/null
cmake --build build-deb
(cd build-deb && cpack -G DEB >/dev/null)
ls "$root"/build-deb/quorvelstart_*.deb
