#!/bin/sh
# Installs the Debian packages that building, testing and running Tavrin need,
# and only those that are missing. Run as root on Debian 12.
set -eu

packages="cmake make g++ pkg-config qtbase5-dev qtbase5-dev-tools libqt5xmlpatterns5-dev \
qttools5-dev-tools libssl-dev nlohmann-json3-dev"

# Extra packages for the sanitizer and fuzzing runs of CI.
if [ "${1:-}" = "--ci" ]; then
    packages="$packages clang libclang-rt-14-dev"
fi

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -z "$missing" ]; then
    exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages:$missing" >&2
    echo "Run this script as root to install them." >&2
    exit 1
fi

echo "Installing:$missing"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
# shellcheck disable=SC2086
apt-get install -y -qq --no-install-recommends $missing
