#!/usr/bin/env bash
# Builds veltra and starts it in a demo profile: every port entry leads to the
# built-in simulated programmer. The profile lives under build-run/, so the
# user's own settings stay untouched.
set -euo pipefail
cd "$(dirname "$0")"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat >&2 <<'TEXT'
No display is available, so the window cannot be shown.
Run this from a desktop session, or start it under a virtual display:
    sudo apt-get install xvfb && xvfb-run -a ./run.sh
TEXT
    exit 1
fi

scripts/install-deps.sh

cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-run -j"$(nproc)" --target veltra

profile="$PWD/build-run/demo-profile"
settings="$profile/Bytewell/Bytewell.conf"
if [ ! -f "$settings" ]; then
    mkdir -p "$(dirname "$settings")"
    {
        echo "[Ports]"
        for n in 1 2 3 4 5 6 7 8; do echo "Comm$n=simulator"; done
    } > "$settings"
fi

XDG_CONFIG_HOME="$profile" exec build-run/programmer/veltra
