#!/bin/sh
# Configures and builds Tavrin: scripts/build.sh <build dir> [cmake options...]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=$1
shift
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRIN_WARNINGS_AS_ERRORS=ON "$@" >/dev/null
cmake --build "$build" -j"$(nproc 2>/dev/null || echo 4)"
