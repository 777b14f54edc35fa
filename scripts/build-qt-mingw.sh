#!/usr/bin/env bash
# Builds Qt 6.4.2 for 64-bit Windows (x86_64-w64-mingw32) on Debian 12, for the
# cross-build of the programs and their tests (preset windows-cross):
# Qt Base (Core, Gui, Widgets, Test, the Windows platform and style plug-ins)
# from Debian's own source package, Qt Serial Port from the tarball in
# ../shared/third-party. Installs the Debian packages the cross-build, the
# installer and the Wine check need.
#
# Usage: scripts/build-qt-mingw.sh [prefix]
#   prefix   where Qt goes (default $VELTRA_QT_MINGW or /var/cache/veltra/qt6-mingw-6.4.2)
# Environment:
#   VELTRA_THIRD_PARTY  folder holding qtserialport-everywhere-src-6.4.2.tar.xz
#                       (default: ../shared/third-party beside the checkout)
#   VELTRA_QT_JOBS      parallel compile jobs (default 2; the build runs at nice 19)
#
# A complete build leaves the file .veltra-qt-complete in the prefix; with it
# present the script only checks the packages and stops. An interrupted build
# resumes where it stopped (the build trees stay until the end).
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD

qt_version=6.4.2
prefix=${1:-${VELTRA_QT_MINGW:-/var/cache/veltra/qt6-mingw-$qt_version}}
third_party=${VELTRA_THIRD_PARTY:-$source_dir/../shared/third-party}
jobs=${VELTRA_QT_JOBS:-2}
serialport_tarball=qtserialport-everywhere-src-$qt_version.tar.xz
serialport_sha256=682626d3ae07074df0f707dab880f1eab1c133a04d5bed688a3ec63af305ae89
stamp=$prefix/.veltra-qt-complete
# The toolchain file looks for Qt here (Qt Serial Port's build, below).
export VELTRA_QT_MINGW=$prefix
work=$(dirname "$prefix")/build-$(basename "$prefix")

scripts/install-windows-deps.sh

if [ -f "$stamp" ]; then
    echo "Qt for Windows is already built in $prefix"
    exit 0
fi

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

# Debian serves source packages once a deb-src entry names its archive; ours
# lives in a file of its own so the machine's own sources stay as they are.
# The archive is the one the machine already takes its Debian packages from
# (a mirror, a proxy), found in its own apt sources.
deb_src=/etc/apt/sources.list.d/veltra-deb-src.sources
if [ ! -f "$deb_src" ]; then
    source scripts/debian-archive.sh
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    archive=$(debian_archive "$codename")
    if [ -z "$archive" ]; then
        echo "No apt source of this machine gives Debian's '$codename' suite with the component main;" >&2
        echo "add one (or a deb-src entry for it) and run this again" >&2
        exit 1
    fi
    archive_uri=${archive%%$'\t'*}
    archive_key=${archive#*$'\t'}
    echo "Adding $deb_src (source packages from $archive_uri)"
    suites=$codename
    # The updates suite where the machine takes its packages from it too.
    if grep -qs -- "$codename-updates" /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; then
        suites="$suites $codename-updates"
    fi
    entry="Types: deb-src"$'\n'"URIs: $archive_uri"$'\n'"Suites: $suites"$'\n'"Components: main"
    if [ -n "$archive_key" ]; then
        entry+=$'\n'"Signed-By: $archive_key"
    fi
    echo "$entry" | "${sudo_cmd[@]}" tee "$deb_src" >/dev/null
    "${sudo_cmd[@]}" apt-get update -qq
fi

mkdir -p "$work/download"
start=$(date +%s)

# apt-get checks the files against the signed source index.
qtbase_orig=$(ls "$work"/download/qt6-base_"$qt_version"+dfsg.orig.tar.* 2>/dev/null | head -n1 || true)
if [ -z "$qtbase_orig" ]; then
    (cd "$work/download" && apt-get source --download-only qt6-base)
    qtbase_orig=$(ls "$work"/download/qt6-base_"$qt_version"+dfsg.orig.tar.* | head -n1)
fi

serialport=$third_party/$serialport_tarball
if [ ! -f "$serialport" ]; then
    echo "Missing $serialport (set VELTRA_THIRD_PARTY to the folder holding it)" >&2
    exit 1
fi
echo "$serialport_sha256  $serialport" | sha256sum --check --quiet

if [ ! -d "$work/qtbase-everywhere-src-$qt_version" ]; then
    tar -C "$work" -xf "$qtbase_orig"
fi
if [ ! -d "$work/qtserialport-everywhere-src-$qt_version" ]; then
    tar -C "$work" -xf "$serialport"
fi

# Qt remembers the toolchain file it was built with (qt-cmake loads it again),
# so it gets a copy inside the prefix rather than a path into this checkout.
mkdir -p "$prefix/share/veltra"
cp cmake/mingw-w64-x86_64.cmake "$prefix/share/veltra/"

host_qt=(-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)

# Only what the programs and tests use. OpenGL stays on: 6.4.2's Windows
# platform plug-in does not compile without it. Tablet support is off as the
# Debian tarball drops the wintab headers. Everything third-party is the copy
# bundled with the sources, built for Windows; Qt SQL with its own SQLite for
# the production record (the PostgreSQL driver needs libpq, which is not built).
if [ ! -f "$work/qtbase-build/build.ninja" ]; then
    cmake -S "$work/qtbase-everywhere-src-$qt_version" -B "$work/qtbase-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$prefix/share/veltra/mingw-w64-x86_64.cmake" \
        -DVELTRA_QT_MINGW="$prefix" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        "${host_qt[@]}" -DBUILD_SHARED_LIBS=ON \
        -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_sql=ON -DFEATURE_sql_sqlite=ON -DFEATURE_system_sqlite=OFF -DFEATURE_sql_psql=OFF \
        -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
        -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
        -DFEATURE_tabletevent=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF \
        -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF \
        -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_libb2=OFF \
        -DFEATURE_system_textmarkdownreader=OFF
fi
nice -n 19 cmake --build "$work/qtbase-build" -j"$jobs"
cmake --install "$work/qtbase-build"

if [ ! -f "$work/qtserialport-build/build.ninja" ]; then
    "$prefix/bin/qt-cmake" -S "$work/qtserialport-everywhere-src-$qt_version" -B "$work/qtserialport-build" \
        -G Ninja -DCMAKE_BUILD_TYPE=Release "${host_qt[@]}"
fi
nice -n 19 cmake --build "$work/qtserialport-build" -j"$jobs"
cmake --install "$work/qtserialport-build"

elapsed=$(( $(date +%s) - start ))
{
    echo "qtbase $(basename "$qtbase_orig")"
    echo "qtserialport $serialport_tarball $serialport_sha256"
    echo "compiler $(x86_64-w64-mingw32-g++-posix --version | head -n1)"
    echo "built $(date -u +%Y-%m-%dT%H:%M:%SZ) in ${elapsed}s"
} > "$stamp"
rm -rf "$work"
printf 'Qt %s for Windows is in %s (built in %dm%02ds)\n' "$qt_version" "$prefix" $((elapsed / 60)) $((elapsed % 60))
