#!/bin/sh
# Builds the firmware dump parser's libFuzzer target with clang (address and
# undefined-behaviour sanitizers) outside the CMake build and runs it for a
# bounded time. Exits non-zero when the fuzzer finds a crash or a wrong parse.
#
#   FUZZ_SECONDS  run time in seconds (default 60)
#   FUZZ_WORK_DIR where the binary, corpus and any crash input go (default: a
#                 temporary folder, removed after a clean run)
#   CXX_FUZZ      the clang++ to use (default clang++)
set -eu

here=$(cd "$(dirname "$0")" && pwd)
updater=$(dirname "$here")
seconds=${FUZZ_SECONDS:-60}
compiler=${CXX_FUZZ:-clang++}

if [ -n "${FUZZ_WORK_DIR:-}" ]; then
    work=$FUZZ_WORK_DIR
    mkdir -p "$work"
    keep=1
else
    work=$(mktemp -d "${TMPDIR:-/tmp}/veltra-fuzz.XXXXXX")
    keep=0
fi

qt_flags=$(pkg-config --cflags Qt6Core)
qt_libs=$(pkg-config --libs Qt6Core)

echo "Building the parser fuzz target in $work"
# shellcheck disable=SC2086
"$compiler" -std=c++20 -g -O1 -fPIC -fno-omit-frame-pointer \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$(dirname "$updater")" $qt_flags \
    "$here/fuzz_firmwareimage.cpp" "$updater/firmwareimage.cpp" \
    $qt_libs -o "$work/fuzz_firmwareimage"

mkdir -p "$work/corpus"
cp "$here"/corpus/* "$work/corpus/"

echo "Fuzzing the firmware dump parser for $seconds s"
status=0
"$work/fuzz_firmwareimage" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -artifact_prefix="$work/" -print_final_stats=1 "$work/corpus" || status=$?

if [ "$status" -ne 0 ]; then
    echo "FUZZ FAILURE (exit $status): crash input kept in $work" >&2
    exit "$status"
fi
if [ "$keep" -eq 0 ]; then
    rm -rf "$work"
fi
echo "Fuzzing found nothing"
