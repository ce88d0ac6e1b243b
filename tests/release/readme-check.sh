#!/bin/sh
# Checks the user guide as it ships in the release zip: Readme.txt in
# Shift-JIS (code page 932) with CR LF line ends.
#
#   tests/release/readme-check.sh PATH/Readme.txt
#
# Each fault found is reported on one line of its own on standard error:
#   - the file is not valid CP932 (iconv -f CP932 fails on it);
#   - a line ends in a bare LF, a bare CR is in the file, or the last line
#     does not end in CR LF;
#   - a caption of the editor's main window buttons, as the window shows
#     it, is not in the file (compared on the CP932 bytes); the captions
#     come from the window's layout table, through ButtonCaptions.cpp
#     compiled with the host's c++ (kept, by the sources' checksum, in
#     ${TMPDIR:-/tmp});
#   - a row of the table of what changes on each Windows family is not in
#     the file as written below: the family, then what happens to the
#     start-up sound, the exit sound, the screen saver and the wallpaper,
#     in that order, on one line, the cells apart by two blanks or more;
#   - a sentence of the warning to save the settings file as ANSI
#     (Shift-JIS), not as UTF-8, is not on one line of the file.
# Exit status: 0 when every check passes, 1 when any fails, 2 when the
# file cannot be read at all or the arguments are wrong.

set -u

if [ "$#" -ne 1 ]; then
    echo "usage: $0 Readme.txt" >&2
    exit 2
fi
file=$1
if [ ! -f "$file" ] || [ ! -r "$file" ]; then
    echo "$file: not a readable file" >&2
    exit 2
fi

# The captions of the main window's buttons, from its layout table.
root=$(cd "$(dirname "$0")/../.." && pwd)
sources="$root/tests/release/ButtonCaptions.cpp $root/editor/MainLayout.cpp $root/editor/CategoryPanels.cpp"
headers="$root/editor/MainLayout.h $root/editor/CategoryPanels.h $root/ui/TControl.h $root/ui/Peers.h $root/base/Category.h"
# shellcheck disable=SC2086
sum=$(cat $sources $headers | cksum | tr -c '0-9\n' '-')
captions_program=${TMPDIR:-/tmp}/shufflo-button-captions-$sum
if [ ! -x "$captions_program" ]; then
    # shellcheck disable=SC2086
    if ! c++ -std=c++20 -I"$root" $sources -o "$captions_program.$$" 2>"$captions_program.$$.log"; then
        cat "$captions_program.$$.log" >&2
        rm -f "$captions_program.$$" "$captions_program.$$.log"
        echo "$0: cannot build the button captions from the layout table" >&2
        exit 2
    fi
    rm -f "$captions_program.$$.log"
    mv -f "$captions_program.$$" "$captions_program"
fi
if ! button_captions=$("$captions_program") || [ -z "$button_captions" ]; then
    echo "$0: no button captions from the layout table" >&2
    exit 2
fi

faults=0
fault() {
    printf '%s: %s\n' "$file" "$1" >&2
    faults=$((faults + 1))
}

# 1. Encoding: every byte sequence must be a character of code page 932.
if ! iconv -f CP932 -t UTF-8 <"$file" >/dev/null 2>&1; then
    fault "not valid CP932: iconv -f CP932 -t UTF-8 fails on it"
fi

# 2. Line ends: every line, the last one included, ends in CR LF.
# od gives the bytes in decimal (13 is CR, 10 is LF); awk walks them.
line_ends=$(od -An -v -tu1 "$file" | awk '
    BEGIN { line = 1; prev = -1 }
    {
        for (i = 1; i <= NF; i++) {
            byte = $i
            if (prev == 13 && byte != 10) {
                crs++
                if (!first_cr) first_cr = line
            }
            if (byte == 10) {
                if (prev != 13) {
                    lfs++
                    if (!first_lf) first_lf = line
                }
                line++
            }
            prev = byte
            count++
        }
    }
    END {
        if (lfs) printf "a line ends in a bare LF, without CR: line %d first, %d line(s) in all\n", first_lf, lfs
        if (crs) printf "a bare CR, not followed by LF: line %d first, %d in all\n", first_cr, crs
        # A last byte that is a CR has nothing after it to be checked above.
        if (prev == 13) printf "the last line (line %d) ends in CR without LF\n", line
        else if (count > 0 && prev != 10) printf "the last line (line %d) does not end in CR LF\n", line
    }
')
if [ -n "$line_ends" ]; then
    while IFS= read -r message; do
        fault "$message"
    done <<EOF
$line_ends
EOF
fi

# Faults unless text, in CP932, stands somewhere in the file; what names it
# in the message, where says what is wrong when it has no CP932 form.
expect_in_file() {
    what=$1 text=$2 where=$3
    [ -n "$text" ] || return 0
    if ! needle=$(printf '%s' "$text" | iconv -f UTF-8 -t CP932 2>/dev/null); then
        fault "$what \"$text\" cannot be put in CP932 ($where is wrong)"
        return 0
    fi
    if ! LC_ALL=C grep -F -q -e "$needle" "$file"; then
        fault "$what \"$text\" is missing (on one line, in CP932)"
    fi
}

# 3. The captions of the main window's buttons, exactly as the window
# shows them (the two-character ones hold an ASCII space in the middle).
# Each is converted to CP932 and looked for byte for byte.
while IFS= read -r caption; do
    expect_in_file "button caption" "$caption" "the layout table"
done <<EOF
$button_captions
EOF

# 4. The table of what changes on each Windows family, one line a family.
# Each line of the file is compared without its CR and leading blanks, and
# with every run of two blanks or more taken as "|" (a blank, 20, is never
# a byte of a double-byte character of CP932).
cr=$(printf '\r')
cells=$(LC_ALL=C sed -e "s/$cr\$//" -e 's/^ *//' -e 's/   */|/g' "$file")
while IFS= read -r row; do
    [ -n "$row" ] || continue
    if ! needle=$(printf '%s' "$row" | iconv -f UTF-8 -t CP932 2>/dev/null); then
        fault "version table row \"$row\" cannot be put in CP932 (the table in $0 is wrong)"
        continue
    fi
    if ! printf '%s\n' "$cells" | LC_ALL=C grep -F -x -q -e "$needle"; then
        fault "version table row \"$row\" is missing (family|start-up sound|exit sound|screen saver|wallpaper)"
    fi
done <<'EOF'
95 / 98 / Me|変わる|変わる|変わる|変わる
NT 4.0 / 2000 / XP|変わる|変わる|変わる|変わる
Vista / 7|変わらない|変わる|変わる|変わる
8 / 8.1|変わらない|鳴らない|変わる|変わる
10 / 11|変わらない|鳴らない|変わる|変わる
EOF

# 5. The warning for a person who edits the settings file in Notepad: save
# it as ANSI (Shift-JIS) with CR LF, never as UTF-8. Each sentence on one line.
while IFS= read -r sentence; do
    expect_in_file "encoding warning" "$sentence" "the table in $0"
done <<'EOF'
保存は必ず Shift-JIS（ANSI）、改行 CR LF で
「名前を付けて保存」で文字コード「ANSI」を選びます。
UTF-8 で保存しないで下さい。
EOF

if [ "$faults" -ne 0 ]; then
    exit 1
fi
exit 0
