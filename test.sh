#!/usr/bin/env bash
# Builds everything and runs every test: a debug build and a check of what it
# installs and packages, the translations' completeness, then the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the parser fuzzers; last, where Qt for
# Windows has been built, the Windows build and its tests under Wine.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh

jobs=$(nproc)
# ccache keeps a rebuild of unchanged sources short; paths below the checkout
# are hashed relative to it, so another clone of the same sources hits too.
launcher=()
if command -v ccache >/dev/null 2>&1; then
    export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
run_suite() {
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null
    cmake --build "$dir" -j"$jobs"
    # The production record's suites run against a private PostgreSQL server.
    QT_QPA_PLATFORM=offscreen scripts/with-postgres.sh ctest --test-dir "$dir" --output-on-failure -j"$jobs"
}

echo "== Debug build and tests"
run_suite build-test -DCMAKE_BUILD_TYPE=Debug

echo "== Installed tree and Debian package"
scripts/check-install.sh build-test

echo "== Translations: every text in every .ts file, every one translated"
scripts/check-translations.sh

echo "== Sanitizer build (address, undefined) and tests"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The PostgreSQL client's OpenSSL keeps its state to the end of a process.
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DVELTRA_SANITIZE=ON

echo "== Fuzzing: the firmware image parser and the image file format readers"
scripts/run-fuzz.sh updater formats

# The Windows build under Wine needs Qt built for Windows, which takes far
# longer than a test run: it is built on request only, never here.
qt_mingw=${VELTRA_QT_MINGW:-/var/cache/veltra/qt6-mingw-6.4.2}
if [ -f "$qt_mingw/.veltra-qt-complete" ]; then
    echo "== Windows cross-build and its check under Wine"
    scripts/check-windows.sh build-test
else
    echo "== Windows check skipped: no Qt for Windows in $qt_mingw (scripts/build-qt-mingw.sh builds it)"
fi
