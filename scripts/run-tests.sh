#!/bin/sh
# Installs what is missing, builds Tavrin with its tests and runs them all.
# Extra arguments go to the build's cmake configure step.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${TAVRIN_BUILD_DIR:-$here/build}
"$here/scripts/install-deps.sh"
"$here/scripts/build.sh" "$build" -DTAVRIN_BUILD_TESTS=ON "$@"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc 2>/dev/null || echo 4)"
