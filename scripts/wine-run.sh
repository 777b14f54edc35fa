#!/usr/bin/env bash
# Runs a program of the Windows cross-build under Wine, with Qt's DLLs and
# MinGW's runtime on its DLL search path. ctest runs the Windows test suites
# through it (the windows-cross preset names it as the cross-compiling
# emulator); scripts/check-windows.sh runs the programs through it.
# Usage: scripts/wine-run.sh PROGRAM.exe [arguments...]
# Environment: WINEPREFIX (default ~/.cache/veltra/wine), VELTRA_QT_MINGW.
set -euo pipefail

qt=${VELTRA_QT_MINGW:-/var/cache/veltra/qt6-mingw-6.4.2}
gcc_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
thread_runtime=/usr/x86_64-w64-mingw32/lib

windows_path() {
    printf 'Z:%s' "${1//\//\\}"
}

export WINEPREFIX=${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/veltra/wine}
export WINEPATH="$(windows_path "$qt/bin");$(windows_path "$gcc_runtime");$(windows_path "$thread_runtime")"
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko download prompts when Wine sets up a new prefix.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
# Wine hands QT_ variables to Windows programs only under the name WINEQT_...
# (it keeps the machine's own Qt settings away from them): the ones set here,
# QT_QPA_PLATFORM=offscreen for the test suites first of all, are passed on.
# Without a console of its own a Windows program's Qt messages, and a test
# suite's results, would go to the debugger channel instead of the streams.
export QT_FORCE_STDERR_LOGGING=${QT_FORCE_STDERR_LOGGING-1}
for name in $(compgen -e); do
    case $name in
    QT_*) export "WINE$name=${!name}" ;;
    esac
done
exec wine "$@"
