#!/usr/bin/env bash
# debian_archive (scripts/debian-archive.sh) on apt sources laid out in a
# folder of its own, one case a row; and the Qt build script names no host.
# Usage: tst_debianarchive.sh SOURCE_DIR
set -uo pipefail
source_dir=${1:?the project folder}
source "$source_dir/scripts/debian-archive.sh"

failures=0
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

# case NAME EXPECTED, with the files already in $root/etc/apt.
check() {
    local name=$1 expected=$2 got
    got=$(debian_archive bookworm "$root")
    if [ "$got" = "$expected" ]; then
        echo "PASS   : $name"
    else
        echo "FAIL!  : $name: got '$got', expected '$expected'"
        failures=$((failures + 1))
    fi
    rm -rf "$root/etc"
    mkdir -p "$root/etc/apt/sources.list.d"
}
mkdir -p "$root/etc/apt/sources.list.d"
tab=$'\t'

cat >"$root/etc/apt/sources.list.d/debian.sources" <<'SOURCES'
Types: deb
# a mirror of the machine's choosing
URIs: http://mirror.example/debian
Suites: bookworm bookworm-updates
Components: main contrib
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://mirror.example/debian-security
Suites: bookworm-security
Components: main
SOURCES
check "deb822 mirror with its key" "http://mirror.example/debian${tab}/usr/share/keyrings/debian-archive-keyring.gpg"

cat >"$root/etc/apt/sources.list" <<'SOURCES'
# deb http://commented.example/debian bookworm main
deb-src http://sources-only.example/debian bookworm main
deb http://other.example/debian bookworm-security main
deb [arch=amd64 signed-by=/etc/keys/mirror.gpg] http://proxy.example:3142/debian bookworm main non-free
SOURCES
check "one-line entry with options" "http://proxy.example:3142/debian${tab}/etc/keys/mirror.gpg"

echo "deb http://plain.example/debian/ bookworm main" >"$root/etc/apt/sources.list.d/plain.list"
check "one-line entry without a key" "http://plain.example/debian/${tab}"

cat >"$root/etc/apt/sources.list.d/a.sources" <<'SOURCES'
Types: deb
URIs: http://switched-off.example/debian
Suites: bookworm
Components: main
Enabled: no

Types: deb deb-src
URIs: http://first.example/debian http://second.example/debian
Suites: bookworm
Components: main
SOURCES
echo "deb http://disabled.example/debian bookworm main" >"$root/etc/apt/sources.list.d/b.list.disabled"
check "disabled entries and files left out" "http://first.example/debian${tab}"

cat >"$root/etc/apt/sources.list.d/third-party.sources" <<'SOURCES'
Types: deb
URIs: https://vendor.example/apt
Suites: nodistro
Components: main
SOURCES
echo "deb http://contrib-only.example/debian bookworm contrib" >"$root/etc/apt/sources.list"
check "no Debian archive" ""

if grep -nE '[a-z]+://' "$source_dir/scripts/build-qt-mingw.sh"; then
    echo "FAIL!  : scripts/build-qt-mingw.sh names a host"
    failures=$((failures + 1))
else
    echo "PASS   : scripts/build-qt-mingw.sh names no host"
fi

echo "Totals: $failures failed"
[ "$failures" -eq 0 ]
