#!/usr/bin/env bash
# Makes the Windows installer veltra-<version>-setup.exe and the portable
# veltra-<version>-windows-x64.zip from a build of the windows-cross preset.
# Both hold the three programs, English.lpk and the translations (ours and
# Qt's qtbase_*.qm) beside them, and the DLLs they
# need: the ones the programs import, found by following every import table
# (x86_64-w64-mingw32-objdump -p) through Qt's and MinGW's runtime folders,
# and the plug-ins Qt loads at run time for the modules imported (the Windows
# platform plug-in for Qt Gui, the native style for Qt Widgets).
# Usage: scripts/package-windows.sh [build folder, default build-windows]
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD

build=$(realpath "${1:-build-windows}")
qt=${VELTRA_QT_MINGW:-/var/cache/veltra/qt6-mingw-6.4.2}
objdump=x86_64-w64-mingw32-objdump
gcc_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
search_dirs=("$qt/bin" "$gcc_runtime" /usr/x86_64-w64-mingw32/lib)
# Wine carries its own build of every DLL that Windows itself provides.
system_dirs=(/usr/lib/x86_64-linux-gnu/wine/x86_64-windows /usr/lib/wine/x86_64-windows)

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
if [ -z "$version" ]; then
    echo "No configured build in $build (cmake --preset windows-cross)" >&2
    exit 1
fi
name=veltra-$version
work=$build/package
stage=$work/$name
rm -rf "$work"
mkdir -p "$work"

cmake --install "$build" --prefix "$work/install" >/dev/null
mkdir -p "$stage"
cp "$work"/install/bin/* "$stage/"
x86_64-w64-mingw32-strip "$stage"/*.exe

find_in() {
    local dll=$1; shift
    local dir
    for dir in "$@"; do
        [ -d "$dir" ] || continue
        find "$dir" -maxdepth 1 -iname "$dll" -print -quit
    done | head -n1
}

imports() {
    "$objdump" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr -d '\r'
}

# Every binary in the folder, its imports followed until nothing new turns up.
declare -A seen=()
queue=("$stage"/*.exe)
while [ ${#queue[@]} -gt 0 ]; do
    binary=${queue[0]}
    queue=("${queue[@]:1}")
    for dll in $(imports "$binary"); do
        key=${dll,,}
        [ -n "${seen[$key]:-}" ] && continue
        seen[$key]=1
        # API sets name parts of Windows itself; Windows resolves them, and
        # Wine keeps them as stubs of its own rather than files in system32.
        case $key in
        api-ms-win-* | ext-ms-win-*) continue ;;
        esac
        found=$(find_in "$dll" "${search_dirs[@]}")
        if [ -n "$found" ]; then
            cp "$found" "$stage/"
            queue+=("$stage/$(basename "$found")")
        elif [ -z "$(find_in "$dll" "${system_dirs[@]}")" ]; then
            echo "$(basename "$binary") imports $dll, which is neither ours nor a Windows DLL" >&2
            exit 1
        fi
    done
    # Plug-ins Qt loads by itself, for the modules the binaries import.
    for module_plugin in qt6gui.dll:platforms/qwindows.dll qt6widgets.dll:styles/qwindowsvistastyle.dll; do
        module=${module_plugin%%:*}
        plugin=${module_plugin#*:}
        if [ -n "${seen[$module]:-}" ] && [ ! -f "$stage/$plugin" ]; then
            mkdir -p "$stage/$(dirname "$plugin")"
            cp "$qt/plugins/$plugin" "$stage/$plugin"
            queue+=("$stage/$plugin")
        fi
    done
done
find "$stage" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

# The installer's file list and the uninstaller's, from what the folder holds.
files_nsh=$work/files.nsh
unfiles_nsh=$work/unfiles.nsh
: > "$files_nsh"
: > "$unfiles_nsh"
(cd "$stage" && find . -type d | sort) | while read -r dir; do
    dir=${dir#./}; dir=${dir#.}
    windows_dir=${dir//\//\\}
    echo "SetOutPath \"\$INSTDIR${windows_dir:+\\$windows_dir}\"" >> "$files_nsh"
    (cd "$stage/${dir:-.}" && find . -maxdepth 1 -type f | sort) | while read -r file; do
        file=${file#./}
        echo "File \"$stage/${dir:+$dir/}$file\"" >> "$files_nsh"
        echo "Delete \"\$INSTDIR\\${windows_dir:+$windows_dir\\}$file\"" >> "$unfiles_nsh"
    done
done
(cd "$stage" && find . -mindepth 1 -type d | sort -r) | while read -r dir; do
    dir=${dir#./}
    echo "RMDir \"\$INSTDIR\\${dir//\//\\}\"" >> "$unfiles_nsh"
done

installer=$build/$name-setup.exe
zip=$build/$name-windows-x64.zip
rm -f "$installer" "$zip"
makensis -V2 -NOCD \
    -DVERSION="$version" -DOUTFILE="$installer" \
    -DFILES="$files_nsh" -DUNFILES="$unfiles_nsh" \
    "$source_dir/packaging/windows/veltra.nsi"
(cd "$work" && zip -q -r -X "$zip" "$name")

echo "$installer ($(stat -c %s "$installer") bytes)"
echo "$zip ($(stat -c %s "$zip") bytes)"
