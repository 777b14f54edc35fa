#!/bin/sh
# Builds the libFuzzer targets of the text parsers with clang (address and
# undefined-behaviour sanitizers) outside the CMake build and runs each for a
# bounded time. Exits non-zero when a fuzzer finds a crash, a read past its
# input, a wrong parse or an image that does not survive a round trip.
#
#   scripts/run-fuzz.sh [updater|formats]...   (default: both lists)
#
#   FUZZ_SECONDS  run time of each target in seconds (default: its own, below)
#   FUZZ_WORK_DIR where the binaries, corpora and any crash input go (default:
#                 a temporary folder, removed after a clean run)
#   CXX_FUZZ      the clang++ to use (default clang++)
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
compiler=${CXX_FUZZ:-clang++}

# One line a target: the fuzz source, its seed folder, its dictionary (- for
# none), its seconds, then the sources it is linked with. Paths count from
# the checkout.
updater_targets="
updater/fuzz/fuzz_firmwareimage.cpp updater/fuzz/corpus - 60 updater/firmwareimage.cpp
"
formats_sources=""
for source in atomicfile boundedread disksync formaterror hexrecordtext imagebuilder imagefile imageformat intelhexreader intelhexwriter \
              recordreader recordscanner srecordreader srecordwriter; do
    formats_sources="$formats_sources programmer/formats/$source.cpp"
done
formats_dict=programmer/formats/fuzz/formats.dict
formats_targets="
programmer/formats/fuzz/fuzz_intelhexreader.cpp programmer/formats/fuzz/corpus/ihex $formats_dict 30 $formats_sources
programmer/formats/fuzz/fuzz_srecordreader.cpp programmer/formats/fuzz/corpus/srec $formats_dict 30 $formats_sources
"

lists=${*:-updater formats}
for list in $lists; do
    case $list in
    updater | formats) ;;
    *) echo "run-fuzz.sh: unknown list '$list' (updater or formats)" >&2; exit 2 ;;
    esac
done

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
mkdir -p "$work/objects"

# Each source is compiled once, whichever targets share it.
object_for() {
    object="$work/objects/$(echo "$1" | tr '/' '_').o"
    if [ ! -f "$object" ]; then
        # shellcheck disable=SC2086
        "$compiler" -std=c++20 -g -O1 -fPIC -fno-omit-frame-pointer \
            -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined \
            -I"$root" -I"$root/programmer" $qt_flags -c "$root/$1" -o "$object"
    fi
    echo "$object"
}

run_target() {
    fuzz_source=$1 corpus=$2 dict=$3 default_seconds=$4
    shift 4
    name=$(basename "$fuzz_source" .cpp)
    seconds=${FUZZ_SECONDS:-$default_seconds}
    echo "Building $name in $work"
    objects=""
    for source in "$@"; do
        objects="$objects $(object_for "$source")"
    done
    # shellcheck disable=SC2086
    "$compiler" -std=c++20 -g -O1 -fPIC -fno-omit-frame-pointer \
        -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
        -I"$root" -I"$root/programmer" $qt_flags "$root/$fuzz_source" $objects \
        $qt_libs -o "$work/$name"
    mkdir -p "$work/corpus-$name"
    cp "$root/$corpus"/* "$work/corpus-$name/"
    dict_option=""
    if [ "$dict" != "-" ]; then
        dict_option="-dict=$root/$dict"
    fi
    echo "Fuzzing $name for $seconds s"
    status=0
    # shellcheck disable=SC2086
    "$work/$name" -max_total_time="$seconds" -max_len=4096 -timeout=10 $dict_option \
        -artifact_prefix="$work/$name-" -print_final_stats=1 "$work/corpus-$name" || status=$?
    if [ "$status" -ne 0 ]; then
        echo "FUZZ FAILURE in $name (exit $status): crash input kept in $work" >&2
        exit "$status"
    fi
}

for list in $lists; do
    if [ "$list" = updater ]; then
        targets=$updater_targets
    else
        targets=$formats_targets
    fi
    echo "$targets" | while read -r line; do
        if [ -n "$line" ]; then
            # shellcheck disable=SC2086
            run_target $line
        fi
    done
done

if [ "$keep" -eq 0 ]; then
    rm -rf "$work"
fi
echo "Fuzzing found nothing"
