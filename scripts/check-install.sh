#!/usr/bin/env bash
# Installs a built tree into a temporary folder and checks what a user gets:
# the programs and their --version, the language file where veltra looks for
# it, desktop entries, AppStream metainfo, the icon and the manual pages; then
# builds the Debian package and checks its control data and content.
# Usage: scripts/check-install.sh [BUILD_DIR]      (default: build-test)
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(realpath "${1:-build-test}")
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
failures=0
fail() { echo "check-install: FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "check-install: ok: $*"; }

version=$(sed -n 's/^#define VELTRA_VERSION "\(.*\)"$/\1/p' "$build/programmer/frame/generated/veltraversion.h")
[ -n "$version" ] || { echo "check-install: no version header in $build" >&2; exit 1; }

DESTDIR="$stage/root" cmake --install "$build" --prefix /usr >/dev/null
root="$stage/root/usr"
programs=(veltra veltra_update)
[ -e "$root/bin/veltra-cli" ] || [ -n "$(find "$build" -name veltra-cli -type f -perm -u+x -print -quit)" ] \
    && programs+=(veltra-cli)

check_programs() {
    local program
    for program in "${programs[@]}"; do
        [ -x "$root/bin/$program" ] && pass "bin/$program" || fail "bin/$program is missing"
    done
    [ "$("$root/bin/veltra" --version)" = "veltra $version" ] && pass "veltra --version" \
        || fail "veltra --version does not say 'veltra $version'"
    "$root/bin/veltra" --help | grep -q -- '--version' && pass "veltra --help" || fail "veltra --help"
    local status=0
    "$root/bin/veltra" --no-such-option 2>/dev/null || status=$?
    [ "$status" -eq 2 ] && pass "veltra refuses an unknown option" || fail "veltra --no-such-option ended with $status"
    if [[ " ${programs[*]} " == *" veltra-cli "* ]]; then
        "$root/bin/veltra-cli" --version | grep -qF "$version" && pass "veltra-cli --version" \
            || fail "veltra-cli --version does not show $version"
    fi
}

# A GUI program that is still running after two seconds has started; the
# profile is a temporary one, so no settings of the user are touched.
check_starts() {
    local program=$1 status=0
    XDG_CONFIG_HOME="$stage/profile" QT_QPA_PLATFORM=offscreen timeout 2 "$root/bin/$program" >/dev/null 2>&1 \
        || status=$?
    [ "$status" -eq 124 ] && pass "$program starts" || fail "$program ended with status $status on start"
}

check_language_file() {
    local installed="$root/share/veltra/English.lpk"
    cmp -s "$installed" "$build/programmer/English.lpk" && pass "share/veltra/English.lpk" \
        || fail "share/veltra/English.lpk is missing or differs from the built one"
}

check_desktop_files() {
    local count=0 file
    for file in "$root"/share/applications/*.desktop; do
        [ -e "$file" ] || continue
        count=$((count + 1))
        desktop-file-validate "$file" && pass "desktop-file-validate ${file##*/}" || fail "${file##*/} is not valid"
        local exec
        exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$file")
        [ -x "$root/bin/$exec" ] || fail "${file##*/} starts $exec, which is not installed"
    done
    [ "$count" -eq 2 ] || fail "$count desktop entries instead of 2"
    count=0
    for file in "$root"/share/metainfo/*.metainfo.xml; do
        [ -e "$file" ] || continue
        count=$((count + 1))
        appstreamcli validate --no-net "$file" >/dev/null && pass "appstreamcli validate ${file##*/}" \
            || { appstreamcli validate --no-net "$file" >&2 || true; fail "${file##*/} is not valid"; }
        grep -qF "version=\"$version\"" "$file" || fail "${file##*/} does not name release $version"
    done
    [ "$count" -eq 2 ] || fail "$count metainfo files instead of 2"
}

check_icons() {
    local png="$root/share/icons/hicolor/48x48/apps/veltra.png"
    file "$png" | grep -q 'PNG image data, 48 x 48' && pass "48 px icon" || fail "no 48 x 48 PNG icon"
    grep -q '<svg' "$root/share/icons/hicolor/scalable/apps/veltra.svg" && pass "scalable icon" \
        || fail "no scalable SVG icon"
}

check_manual_pages() {
    local program page warnings
    for program in "${programs[@]}"; do
        page="$root/share/man/man1/$program.1.gz"
        warnings=$(MANWIDTH=80 man -l "$page" 2>&1 >/dev/null) || warnings="man -l failed"
        if [ -f "$page" ] && [ -z "$warnings" ] && MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q "^NAME"; then
            pass "man -l $program.1.gz"
        else
            fail "manual page $program.1.gz: ${warnings:-missing}"
        fi
    done
}

# Every option that veltra-cli --help names must be in its manual page.
check_cli_manual_options() {
    [[ " ${programs[*]} " == *" veltra-cli "* ]] || return 0
    local text option missing=0
    text=$(MANWIDTH=200 man -l "$root/share/man/man1/veltra-cli.1.gz" 2>/dev/null)
    for option in $("$root/bin/veltra-cli" --help | grep -oE -- '--[a-z][a-z-]+' | sort -u); do
        grep -qF -- "$option" <<<"$text" || { fail "veltra-cli.1 does not describe $option"; missing=1; }
    done
    if [ "$missing" -eq 0 ]; then pass "veltra-cli.1 describes every option of --help"; fi
}

check_package() {
    (cd "$stage" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$stage/package" >/dev/null)
    local debs=("$stage"/package/*.deb)
    [ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || { fail "cpack made no single .deb"; return; }
    local deb=${debs[0]} content
    content=$(dpkg-deb -c "$deb")
    echo "$content" | sed 's/^/    /'
    local expected=(./usr/share/veltra/English.lpk
                    ./usr/share/veltra/veltra_de.qm ./usr/share/veltra/veltra_ru.qm ./usr/share/veltra/veltra_en.qm
                    ./usr/share/veltra/German.lpk ./usr/share/veltra/Russian.lpk
                    ./usr/share/applications/example.bytewell.veltra.desktop
                    ./usr/share/applications/example.bytewell.veltra_update.desktop
                    ./usr/share/metainfo/example.bytewell.veltra.metainfo.xml
                    ./usr/share/metainfo/example.bytewell.veltra_update.metainfo.xml
                    ./usr/share/icons/hicolor/48x48/apps/veltra.png
                    ./usr/share/icons/hicolor/scalable/apps/veltra.svg)
    local program path
    for program in "${programs[@]}"; do
        expected+=("./usr/bin/$program" "./usr/share/man/man1/$program.1.gz")
    done
    for path in "${expected[@]}"; do
        grep -qE " $path\$" <<<"$content" || fail "the package lacks $path"
    done
    local binaries
    binaries=$(grep -oE ' \./usr/bin/[^ ]+$' <<<"$content" | wc -l)
    [ "$binaries" -eq "${#programs[@]}" ] || fail "the package has $binaries programs instead of ${#programs[@]}"
    [ "$(dpkg-deb -f "$deb" Section)" = electronics ] || fail "section is not electronics"
    [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version is not $version"
    dpkg-deb -f "$deb" Depends | grep -q 'libqt6core6' || fail "Depends lacks the Qt libraries"
    dpkg-deb -f "$deb" Depends | grep -q 'qt6-qpa-plugins' || fail "Depends lacks qt6-qpa-plugins"
    dpkg-deb -I "$deb" postinst | grep -q dialout || fail "postinst says nothing about dialout"
    pass "package ${deb##*/}: $(dpkg-deb -f "$deb" Depends)"
}

check_programs
check_starts veltra
check_starts veltra_update
check_language_file
check_desktop_files
check_icons
check_manual_pages
check_cli_manual_options
check_package

if [ "$failures" -ne 0 ]; then
    echo "check-install: $failures check(s) failed" >&2
    exit 1
fi
echo "check-install: all checks passed"
