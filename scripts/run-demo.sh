#!/bin/sh
# Installs what is missing, builds Tavrin with its demo host and runs the demo.
# Without a display the demo renders every editor to build/screenshots/.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"
"$here/scripts/build.sh" "$here/build" -DTAVRIN_BUILD_DEMO=ON
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$here/build/demo/tavrin-demo"
fi
exec "$here/build/demo/tavrin-demo" --screenshots "$here/build/screenshots"
