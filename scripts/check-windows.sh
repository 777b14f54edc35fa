#!/usr/bin/env bash
# Builds the Windows programs and test suites (preset windows-cross) and checks
# them under Wine:
#   1. the test suites as .exe (QT_QPA_PLATFORM=offscreen), through ctest;
#   2. veltra-cli.exe --version, chips, and a program, a read and a
#      verify --against on the simulated programmer, the files compared byte
#      for byte with what the Linux build writes;
#   3. the serial path as far as Wine carries it: Wine's COM5 leads to the
#      pseudo-terminal of the tests' box model (veltra_ptybox); veltra-cli.exe
#      -p COM5 opens it and sends a read command, and the bytes the box took
#      are checked (Wine brings nothing back from a pseudo-terminal);
#   4. the installer: a silent install into a fresh Wine prefix, the installed
#      veltra-cli.exe runs, veltra.exe shows its main window on a virtual
#      display (screenshot in the build folder), the silent uninstall leaves
#      no program file behind; the portable zip holds the same files.
# Needs Qt for Windows from scripts/build-qt-mingw.sh.
# Usage: scripts/check-windows.sh [Linux build folder to compare with]
#   (default build-linux-ref, configured and built here as needed)
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
started=$(date +%s%N)

export VELTRA_QT_MINGW=${VELTRA_QT_MINGW:-/var/cache/veltra/qt6-mingw-6.4.2}
if [ ! -f "$VELTRA_QT_MINGW/.veltra-qt-complete" ]; then
    echo "No Qt for Windows in $VELTRA_QT_MINGW; scripts/build-qt-mingw.sh builds it." >&2
    exit 1
fi
scripts/install-windows-deps.sh

jobs=$(nproc)
linux_build=$(realpath -m "${1:-build-linux-ref}")
build=$source_dir/build-windows
work=$build/check
wine_run=$source_dir/scripts/wine-run.sh

launcher=()
if command -v ccache >/dev/null 2>&1; then
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$source_dir} CCACHE_NOHASHDIR=1
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

step() { printf '== %s\n' "$*"; }
fail() { printf 'check-windows: %s\n' "$*" >&2; exit 1; }
ms_since() { echo $(( ($(date +%s%N) - $1) / 1000000 )); }

# What this script starts, it ends, by process id.
xvfb_pid=
box_pid=
cleanup() {
    [ -n "$box_pid" ] && kill "$box_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    for prefix in "$work/wine" "$work/wine-install"; do
        [ -d "$prefix" ] && WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    done
}
trap cleanup EXIT

step "Linux build to compare with ($linux_build)"
if [ ! -f "$linux_build/build.ninja" ]; then
    cmake -S . -B "$linux_build" -G Ninja "${launcher[@]}" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$linux_build" -j"$jobs" --target veltra-cli veltra_ptybox
linux_cli=$(find "$linux_build" -name veltra-cli -type f -perm -u+x | head -n1)
ptybox=$(find "$linux_build" -name veltra_ptybox -type f -perm -u+x | head -n1)

step "Windows build (preset windows-cross)"
cmake --preset windows-cross "${launcher[@]}" >/dev/null
cmake --build --preset windows-cross -j"$jobs"
windows_cli=$(find "$build" -name veltra-cli.exe -type f -not -path "$build/package/*" | head -n1)
[ -n "$windows_cli" ] || fail "no veltra-cli.exe in $build"

rm -rf "$work"
mkdir -p "$work"
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# No window of Wine's own may look for a display while the tests run.
unset DISPLAY WAYLAND_DISPLAY
step "Fresh Wine prefix"
prefix_started=$(date +%s%N)
wineboot -i >/dev/null 2>&1
wineserver -w
echo "prefix ready in $(ms_since "$prefix_started") ms"
# One Wine server for the whole check, instead of one per program started.
wineserver -p
# Wine's own services start with the first program and live on; started here
# they hold no test's output pipe open, which would keep ctest waiting.
"$wine_run" cmd /c exit </dev/null >/dev/null 2>&1

step "Test suites under Wine"
ctest --preset windows-cross -j"$jobs"

step "veltra-cli.exe against the Linux veltra-cli"
cd "$work"
cli() { "$wine_run" "$windows_cli" "$@"; }
# What a program prints may end its lines with CR LF on Windows; the files it
# writes are compared byte for byte.
printed() { tr -d '\r' < "$1"; }
crlf() { sed 's/$/\r/'; }

cli --version > win-version.txt
"$linux_cli" --version > linux-version.txt
printed win-version.txt | cmp - linux-version.txt || fail "--version differs from the Linux build: $(cat win-version.txt)"
cat linux-version.txt

timings=()
for _ in 1 2 3 4 5; do
    t=$(date +%s%N)
    cli chips > win-chips.txt
    timings+=("$(ms_since "$t")")
done
"$linux_cli" chips > linux-chips.txt
printed win-chips.txt | cmp - linux-chips.txt || fail "chips differs from the Linux build"
chips_ms=$(printf '%s\n' "${timings[@]}" | sort -n | sed -n 3p)
echo "chips start-up under Wine: ${timings[*]} ms (median $chips_ms ms)"

# An image with every byte value, in the three file formats.
python3 -c 'import sys; sys.stdout.buffer.write(bytes((i * 13 + 7) & 0xFF for i in range(512)))' > image.bin
python3 -c 'import sys; b = bytearray((i * 13 + 7) & 0xFF for i in range(512)); b[64] ^= 0xFF; b[499] ^= 0x0F; sys.stdout.buffer.write(b)' > changed.bin
for side in linux win; do
    run=cli
    [ $side = linux ] && run=$linux_cli
    sim=(-q -p simulator --sim-instant --sim-chip "$side-sim.eeprom" -c TMS370C756A)
    $run "${sim[@]}" program image.bin > "$side-program.txt"
    $run "${sim[@]}" read "$side-read.bin" > /dev/null
    $run "${sim[@]}" --format ihex read "$side-read.hex" > /dev/null
    $run "${sim[@]}" --format srec read "$side-read.s19" > /dev/null
    $run "${sim[@]}" verify --against image.bin > "$side-verify-same.txt"
    set +e
    $run "${sim[@]}" verify --against changed.bin > "$side-verify-changed.txt" 2> "$side-verify-changed.err"
    echo $? > "$side-verify-changed.status"
    set -e
done
cmp image.bin win-read.bin || fail "the simulator read does not give back the image programmed"
for file in sim.eeprom read.bin; do
    cmp "linux-$file" "win-$file" || fail "$file differs from the Linux build's"
done
# Text files are written with the platform's line ends, CR LF on Windows.
for file in read.hex read.s19; do
    crlf < "linux-$file" | cmp - "win-$file" || fail "$file differs from the Linux build's (beyond CR LF)"
done
for file in program.txt verify-same.txt verify-changed.txt verify-changed.err; do
    printed "win-$file" | cmp - "linux-$file" || fail "what $file holds differs from the Linux build's"
done
[ "$(cat win-verify-changed.status)" = 1 ] && [ "$(cat linux-verify-changed.status)" = 1 ] ||
    fail "verify --against a changed file did not end with status 1"
echo "program, read (raw, Intel HEX, S-records), verify --against: same files as the Linux build"

step "veltra-cli.exe -p COM5 on the box model's pseudo-terminal"
# Wine 8 carries a Windows program's serial port only half-way over a
# pseudo-terminal: the port opens, takes its settings and sends, but Wine
# reports no arriving data on a device without modem lines (its wait for
# serial events ends at once when it cannot read them), so the box's answer
# never reaches the program. What can be checked here is the program's side
# of the line: COM5 opens, and the read command goes out exactly; the read
# then ends as a box that did not answer, with nothing written.
run_box() {
    local chip=$1 name=$2; shift 2
    coproc BOX { "$ptybox" --chip "$chip" --chip-out "$name-chip.bin" --received "$name-received.bin"; }
    box_pid=$BOX_PID
    local device
    read -r -u "${BOX[0]}" device
    ln -sfn "$device" "$WINEPREFIX/dosdevices/com5"
    local status=0 box_out=${BOX[0]} box_in=${BOX[1]}
    # The box's pipes stay out of Wine: a copy of its input held there would
    # never let the box see the end.
    VELTRA_TEST_TIME_SCALE=0.05 cli -q -p COM5 "$@" > "$name.out" 2> "$name.err" {box_out}<&- {box_in}>&- ||
        status=$?
    exec {box_in}>&-
    wait "$box_pid" || fail "the box model failed"
    box_pid=
    rm -f "$WINEPREFIX/dosdevices/com5"
    echo "$status" > "$name.status"
}
run_box image.bin com-read -c TMS370C756A read com-read.bin
[ "$(cat com-read-received.bin)" = xrc ] || fail "the box received $(od -An -c com-read-received.bin) for a read"
[ "$(cat com-read.status)" = 1 ] && grep -q "did not answer" com-read.err && [ ! -e com-read.bin ] ||
    fail "COM5 read: expected the unanswered read Wine gives, got status $(cat com-read.status): $(cat com-read.err)"
echo "COM5 opened and the read command went out exactly (xrc); Wine brings no answer back from a pseudo-terminal"

step "Installer and portable zip"
"$source_dir/scripts/package-windows.sh" "$build"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
installer=$build/veltra-$version-setup.exe
zip=$build/veltra-$version-windows-x64.zip
wineserver -k 2>/dev/null || true
export WINEPREFIX=$work/wine-install
wineboot -i >/dev/null 2>&1
wineserver -w
wine "$installer" /S
wineserver -w
installed=$WINEPREFIX/drive_c/Program\ Files/Bytewell/VELTRA
menu=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/VELTRA
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Bytewell VELTRA'
(cd "$installed" && find . -type f | sort) > installed-files.txt
unzip -Z1 "$zip" | grep -v '/$' | sed "s#^veltra-$version/#./#" | sort > zip-files.txt
{ echo ./Uninstall.exe; cat zip-files.txt; } | sort | cmp - installed-files.txt ||
    fail "the installed files are not the zip's files and the uninstaller"
for file in veltra.exe veltra_update.exe veltra-cli.exe English.lpk platforms/qwindows.dll; do
    [ -f "$installed/$file" ] || fail "$file was not installed"
done
for link in "VELTRA.lnk" "VELTRA Programmer Update.lnk" "Uninstall VELTRA.lnk"; do
    [ -f "$menu/$link" ] || fail "no Start-menu entry $link"
done
wine reg query "$uninstall_key" /v DisplayName | grep -q "VELTRA $version" || fail "no Apps & features entry"
# Only what was installed: no WINEPATH leading to Qt or MinGW.
(cd "$installed" && wine ./veltra-cli.exe --version) > installed-version.txt
cmp installed-version.txt win-version.txt || fail "the installed veltra-cli.exe --version: $(cat installed-version.txt)"
# The Wine server of that run has no display for its desktop; the window
# below gets a server of its own that starts with one.
wineserver -k 2>/dev/null || true
wineserver -w

# Xvfb picks a free display and writes its number to the file.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> display.txt > xvfb.log 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 60); do
    [ -s display.txt ] && break
    sleep 0.5
done
[ -s display.txt ] || fail "Xvfb did not start: $(cat xvfb.log)"
export DISPLAY=:$(head -n1 display.txt)
(cd "$installed" && wine ./veltra.exe > "$work/veltra-gui.log" 2>&1 &)
window=
# The first program with a window in a fresh prefix starts Wine's desktop too.
for _ in $(seq 1 360); do
    window=$(xwininfo -root -tree 2>/dev/null | grep -m1 '"VELTRA"' || true)
    [ -n "$window" ] && break
    sleep 0.5
done
[ -n "$window" ] || fail "veltra.exe showed no main window"
echo "main window: $window"
sleep 2
xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "$build/veltra-main-window.png"
echo "screenshot: $build/veltra-main-window.png"
wineserver -k
wineserver -w
kill "$xvfb_pid" 2>/dev/null || true
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=
unset DISPLAY

wine "$installed/Uninstall.exe" /S
wineserver -w
left=$(find "$WINEPREFIX/drive_c/Program Files/Bytewell" "$menu" -type f 2>/dev/null || true)
[ -z "$left" ] || fail "the uninstaller left: $left"
if wine reg query "$uninstall_key" >/dev/null 2>&1; then
    fail "the Apps & features entry is still there"
fi
echo "installed, ran and uninstalled cleanly: $(stat -c %s "$installer") bytes ($(basename "$installer")), $(stat -c %s "$zip") bytes zip"

echo "check-windows: all passed in $(( $(ms_since "$started") / 1000 )) s"
