#!/usr/bin/env bash
# Checks the translations: lupdate finds no text of the sources missing from
# a .ts file (nor one the sources no longer have), and lrelease finds every
# text of every language translated. Each fault names the file and the
# English source text. The .ts files are not changed.
# Usage: scripts/check-translations.sh [--missing-only]
#   --missing-only  leave unfinished translations out (while translators work)
set -euo pipefail
cd "$(dirname "$0")/.."

tools=/usr/lib/qt6/bin
for tool in lupdate lconvert; do
    [ -x "$tools/$tool" ] || tools=$(dirname "$(command -v "$tool" || command -v "${tool}6" || echo /none/$tool)")
done
if [ ! -x "$tools/lupdate" ] || [ ! -x "$tools/lconvert" ]; then
    echo "check-translations: lupdate and lconvert are missing (scripts/install-deps.sh installs them)" >&2
    exit 1
fi
strict=1
[ "${1:-}" = --missing-only ] && strict=0

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One line per message: context, source text and whether it is translated,
# the texts' line breaks and tabs written as \n and \t.
messages() {
    "$tools/lconvert" -i "$1" -of po -o - | awk '
        function flush() {
            if (have && id != "")
                printf "%s\t%s\t%s\n", ctxt, id, (fuzzy || empty) ? "unfinished" : "finished"
            have = 0; ctxt = ""; id = ""; fuzzy = 0; empty = 0; field = ""
        }
        function text(line) { sub(/^[^"]*"/, "", line); sub(/"$/, "", line); return line }
        /^$/ { flush(); next }
        /^#,.*fuzzy/ { fuzzy = 1; next }
        /^#/ { next }
        /^msgctxt / { have = 1; field = "ctxt"; ctxt = text($0); next }
        /^msgid_plural / { field = ""; next }
        /^msgid / { have = 1; field = "id"; id = text($0); next }
        /^msgstr/ { field = "str"; value = text($0); if (value == "") empty = 1; else empty = 0; pending = (value == ""); next }
        /^"/ {
            if (field == "ctxt") ctxt = ctxt text($0)
            else if (field == "id") id = id text($0)
            else if (field == "str" && text($0) != "") empty = 0
            next
        }
        END { flush() }' | sed 's/|\t/\t/' | LC_ALL=C sort
}

# The texts of the sources, as the build's update_translations finds them.
cmake -DSOURCE=programmer/frame/English.lpk.txt -DOUTPUT="$work/languagefiletexts.cpp" \
      -P translations/lpktexts.cmake
failed=0
for ts in translations/veltra_*.ts; do
    name=$(basename "$ts")
    cp "$ts" "$work/$name"
    # English holds only the plural forms of the texts with a count.
    only=()
    [ "$name" = veltra_en.ts ] && only=(-pluralonly -target-language en)
    "$tools/lupdate" -silent -locations none -no-obsolete -source-language en "${only[@]}" -extensions cpp,h -I "$PWD" -I "$PWD/programmer" \
        programmer updater "$work/languagefiletexts.cpp" -ts "$work/$name" >/dev/null
    messages "$ts" > "$work/$name.before"
    messages "$work/$name" > "$work/$name.after"
    cut -f1,2 "$work/$name.before" > "$work/$name.before.texts"
    cut -f1,2 "$work/$name.after" > "$work/$name.after.texts"
    while IFS=$'\t' read -r context source; do
        echo "$ts: missing ($context): $source"
        failed=1
    done < <(LC_ALL=C comm -13 "$work/$name.before.texts" "$work/$name.after.texts")
    while IFS=$'\t' read -r context source; do
        echo "$ts: no longer in the sources ($context): $source"
        failed=1
    done < <(LC_ALL=C comm -23 "$work/$name.before.texts" "$work/$name.after.texts")
    if [ "$strict" -eq 1 ]; then
        while IFS=$'\t' read -r context source state; do
            echo "$ts: unfinished ($context): $source"
            failed=1
        done < <(grep -P '\tunfinished$' "$work/$name.before" || true)
    fi
done
if [ "$failed" -ne 0 ]; then
    echo "check-translations: the translations are not complete (update them with" \
         "'cmake --build build --target update_translations', then translate)" >&2
    exit 1
fi
echo "check-translations: every text is in every .ts file$([ "$strict" -eq 1 ] && echo ' and translated')"
