#!/bin/sh
# Builds the libFuzzer targets of the Intel HEX and S-record readers with
# clang (address and undefined-behaviour sanitizers) outside the CMake build
# and runs each for a bounded time. Exits non-zero when a fuzzer finds a
# crash, a read past its input or an image that does not survive a round trip.
#
#   FUZZ_SECONDS  run time of each target in seconds (default 30)
#   FUZZ_WORK_DIR where the binaries, corpora and any crash input go (default:
#                 a temporary folder, removed after a clean run)
#   CXX_FUZZ      the clang++ to use (default clang++)
set -eu

here=$(cd "$(dirname "$0")" && pwd)
formats=$(dirname "$here")
seconds=${FUZZ_SECONDS:-30}
compiler=${CXX_FUZZ:-clang++}

if [ -n "${FUZZ_WORK_DIR:-}" ]; then
    work=$FUZZ_WORK_DIR
    mkdir -p "$work"
    keep=1
else
    work=$(mktemp -d "${TMPDIR:-/tmp}/veltra-formats-fuzz.XXXXXX")
    keep=0
fi

qt_flags=$(pkg-config --cflags Qt6Core)
qt_libs=$(pkg-config --libs Qt6Core)
sources="formaterror hexrecordtext imagebuilder imagefile imageformat intelhexreader intelhexwriter
         recordscanner srecordreader srecordwriter"

echo "Building the format readers' library for fuzzing in $work"
mkdir -p "$work/objects"
for source in $sources; do
    # shellcheck disable=SC2086
    "$compiler" -std=c++20 -g -O1 -fPIC -fno-omit-frame-pointer \
        -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined \
        -I"$(dirname "$formats")" $qt_flags -c "$formats/$source.cpp" -o "$work/objects/$source.o"
done

status=0
for target in intelhexreader:ihex srecordreader:srec; do
    name=${target%%:*}
    corpus=${target##*:}
    # shellcheck disable=SC2086
    "$compiler" -std=c++20 -g -O1 -fPIC -fno-omit-frame-pointer \
        -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
        -I"$(dirname "$formats")" $qt_flags "$here/fuzz_$name.cpp" "$work"/objects/*.o \
        $qt_libs -o "$work/fuzz_$name"
    mkdir -p "$work/corpus-$corpus"
    cp "$here/corpus/$corpus"/* "$work/corpus-$corpus/"
    echo "Fuzzing the $name for $seconds s"
    "$work/fuzz_$name" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
        -dict="$here/formats.dict" -artifact_prefix="$work/$name-" -print_final_stats=1 \
        "$work/corpus-$corpus" || status=$?
    if [ "$status" -ne 0 ]; then
        echo "FUZZ FAILURE in $name (exit $status): crash input kept in $work" >&2
        exit "$status"
    fi
done

if [ "$keep" -eq 0 ]; then
    rm -rf "$work"
fi
echo "Fuzzing found nothing"
