# Sourced by the scripts that fetch Debian source packages: finds Debian's
# own archive among the apt sources this machine is set up with, so that a
# mirror or proxy the machine uses is used for the sources too.
#
# debian_archive CODENAME [ROOT]
#   prints "URI<TAB>SIGNED-BY" of the first enabled "deb" entry for the suite
#   CODENAME with the component main (SIGNED-BY empty when the entry names no
#   key file), or nothing when there is none. The files are read in apt's
#   order: ROOT/etc/apt/sources.list, then ROOT/etc/apt/sources.list.d/*.list
#   (one-line entries) and *.sources (deb822 paragraphs).
debian_archive() {
    local codename=$1 root=${2:-}
    local file
    local files=()
    [ -f "$root/etc/apt/sources.list" ] && files+=("$root/etc/apt/sources.list")
    for file in "$root"/etc/apt/sources.list.d/*; do
        case $file in *.list | *.sources) [ -f "$file" ] && files+=("$file") ;; esac
    done
    for file in "${files[@]}"; do
        case $file in
        *.sources) awk -v want="$codename" "$_debian_archive_deb822" "$file" ;;
        *) awk -v want="$codename" "$_debian_archive_one_line" "$file" ;;
        esac
    done | head -n 1
}

# deb822: "Field: value" lines, paragraphs apart by blank lines; a line that
# starts with a space continues a field (an inline key, which is left out).
_debian_archive_deb822='
function finish(   u) {
    if (!found && enabled != "no" && (" " types " ") ~ / deb / && (" " suites " ") ~ (" " want " ") \
        && (" " components " ") ~ / main /) {
        split(uris, u, " ")
        print u[1] "\t" signed
        found = 1
    }
    types = uris = suites = components = signed = enabled = ""
}
/^[ \t]*#/ { next }
/^[ \t]*$/ { finish(); next }
/^[ \t]/ { next }
{
    colon = index($0, ":")
    if (colon == 0) next
    key = tolower(substr($0, 1, colon - 1))
    value = substr($0, colon + 1)
    gsub(/^[ \t]+|[ \t]+$/, "", value)
    gsub(/[ \t]+/, " ", value)
    if (key == "types") types = value
    else if (key == "uris") uris = value
    else if (key == "suites") suites = value
    else if (key == "components") components = value
    else if (key == "signed-by") signed = value
    else if (key == "enabled") enabled = tolower(value)
}
END { finish() }
'

# One-line: "deb [option=value ...] URI SUITE COMPONENT...".
_debian_archive_one_line='
/^[ \t]*#/ { next }
$1 == "deb" && !found {
    i = 2
    signed = ""
    if ($2 ~ /^\[/) {
        options = ""
        while (i <= NF) {
            options = options " " $i
            if ($(i++) ~ /\]$/) break
        }
        if (match(options, /signed-by=[^] ]+/)) signed = substr(options, RSTART + 10, RLENGTH - 10)
    }
    main = 0
    for (j = i + 2; j <= NF; j++) if ($j == "main") main = 1
    if ($(i + 1) == want && main) {
        print $i "\t" signed
        found = 1
    }
}
'
