#!/usr/bin/env bash
# Installs, when missing, the Debian packages of the Windows cross-build and its
# check: the MinGW-w64 compilers, Qt's host tools, NSIS, Wine, a virtual X
# display with the tools to find and photograph a window, netpbm to turn the
# photograph into a PNG, zip for the portable archive, python3 for test images.
set -euo pipefail
exec "$(dirname "$0")/install-deps.sh" g++-mingw-w64-x86-64-posix qt6-base-dev-tools nsis wine \
    xvfb xauth x11-utils x11-apps netpbm zip unzip python3 "$@"
