#!/usr/bin/env bash
# Builds the Debian package: an optimised build of the two programs and their modules
# (sound, desktop, calendar; no tests) in build-deb/, with Debian's build flags and every
# hardening (dpkg-buildflags), then cpack -G DEB. Prints the package's path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
ldflags=$(flags LDFLAGS)
cmake --preset default -B build-deb -DQS_TESTS=OFF -DQS_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" -DCMAKE_C_FLAGS="$(flags CPPFLAGS) $(flags CFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" \
    -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" -DCMAKE_STRIP="$root/scripts/strip-for-deb.sh" >/dev/null
cmake --build build-deb
(cd build-deb && cpack -G DEB >/dev/null)
ls "$root"/build-deb/quorvelstart_*.deb
