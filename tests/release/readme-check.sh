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
#   - the file has more than 400 lines, or a line is wider than 80 bytes
#     (its CR LF not counted);
#   - the section headings (the lines that are a bracketed 【name】 alone,
#     with no blank in it) are not the ten below, in their order;
#   - a caption of the editor's main window buttons, as the window shows
#     it, is not in the file (compared on the CP932 bytes, on one line);
#   - a text the programs show (every piece of the table of user-visible
#     texts, the settings file's headers, and the changer's file
#     description, which Task Manager shows) is not on one line of the
#     file, as a search in Notepad finds it; a text too long for a line
#     may run on to the next only right after 、 or 。 (leading blanks of a
#     line dropped);
#   - a row of the table of what changes on each Windows family is not in
#     the file as written below: the family, then what happens to the
#     start-up sound, the exit sound, the screen saver and the wallpaper,
#     in that order, on one line, the cells apart by two blanks or more;
#   - a sentence of the warning to save the settings file as ANSI
#     (Shift-JIS), not as UTF-8, is not on one line of the file;
#   - a digit is written full-width (０ to ９): digits are half-width throughout;
#   - signing in is called サインイン or サインアウト on more than one line:
#     the guide says ログオン, and names Windows' own word once;
#   - an I/O error with its code is not written both as the editor's box
#     shows it (no full stop after ")") and as the changer's does (with one);
#   - a reference to a part of the guide (「name」の 3, をご覧, のとおり, へ)
#     names no heading of it;
#   - the quick start's first part (the one for Windows 10 and 11) does not
#     name both zips, give the wallpaper recipe, or say twice that a
#     category needs two candidates or more ("2 件以上");
#   - the quick start has no second part, "■ ほかの Windows で始める", that
#     names 7, Vista, XP and 98, says how to unpack without a zip tool (on
#     another PC), and says "2 件以上";
#   - the guide addresses the reader as 「あなた」, or quotes a label that
#     no Windows shows (「背景の種類」, 「BMP（*.bmp）」), or says Windows stops
#     the changer silently (黙って止め...), or abbreviates (初め切, 初め入).
# The captions and the texts come from the programs' own tables, through
# ButtonCaptions.cpp and UserTexts.cpp compiled with the host's c++ (kept,
# by the sources' checksum, in ${TMPDIR:-/tmp}).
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

# Builds (once for each state of its sources) and runs a printer of texts
# from the programs' tables: NAME, then the sources to compile, then the
# headers they read. Its output goes to standard output.
root=$(cd "$(dirname "$0")/../.." && pwd)
print_from_table() {
    name=$1 sources=$2 headers=$3
    # shellcheck disable=SC2086
    sum=$(cd "$root" && cat $sources $headers | cksum | tr -c '0-9\n' '-')
    program=${TMPDIR:-/tmp}/shufflo-$name-$sum
    if [ ! -x "$program" ]; then
        # shellcheck disable=SC2086
        if ! (cd "$root" && c++ -std=c++20 -I"$root" $sources ${LINK_FLAGS:-} -o "$program.$$") 2>"$program.$$.log"; then
            cat "$program.$$.log" >&2
            rm -f "$program.$$" "$program.$$.log"
            echo "$0: cannot build the $name printer" >&2
            return 1
        fi
        rm -f "$program.$$.log"
        mv -f "$program.$$" "$program"
    fi
    "$program"
}

# The table names the window's handlers, which the printer never calls:
# they are left unresolved (print_from_table's LINK_FLAGS) rather than the
# editor's logic built whole for a column of captions.
if ! button_captions=$(LINK_FLAGS="-no-pie -Wl,--unresolved-symbols=ignore-all" print_from_table button-captions \
        "tests/release/ButtonCaptions.cpp editor/Main.cpp" \
        "editor/*.h common/*.h ui/*.h base/*.h platform/*.h") ||
    [ -z "$button_captions" ]; then
    echo "$0: no button captions from the layout table" >&2
    exit 2
fi
if ! program_texts=$(print_from_table user-texts \
        "tests/release/UserTexts.cpp common/SettingsTexts.cpp" \
        "base/UserTexts.h common/SettingsTexts.h base/Category.h ui/UiTexts.h changer/ChangerTexts.h editor/EditorTexts.h tests/support/AllUserTexts.h") ||
    [ -z "$program_texts" ]; then
    echo "$0: no texts from the table of user-visible texts" >&2
    exit 2
fi
# The description in the changer's version resource, by which Task Manager
# lists the start-up shortcut.
description=$(sed -n 's/^#define DESCRIPTION_JA "\(.*\)"$/\1/p' "$root/changer/Shufflo.rc")
if [ -z "$description" ]; then
    echo "$0: no DESCRIPTION_JA in changer/Shufflo.rc" >&2
    exit 2
fi

faults=0
fault() {
    printf '%s: %s\n' "$file" "$1" >&2
    faults=$((faults + 1))
}
# One fault for each line of messages; none when there are none.
fault_each() {
    [ -n "$1" ] || return 0
    while IFS= read -r message; do
        fault "$message"
    done <<EOF
$1
EOF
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
fault_each "$line_ends"

# 3. Size: at most 400 lines, each at most 80 bytes wide without its CR LF.
cr=$(printf '\r')
size=$(LC_ALL=C awk -v cr="$cr" '
    { sub(cr "$", ""); if (length($0) > 80) { wide++; if (!first) { first = NR; width = length($0) } } }
    END {
        if (NR > 400) printf "%d lines, more than 400\n", NR
        if (wide) printf "line %d is %d bytes wide, more than 80: %d such line(s) in all\n", first, width, wide
    }' "$file")
fault_each "$size"

# 4. The section headings, in the order a reader looks for them.
expected_headings='【概要】|【動作環境】|【インストール】|【使い方】|【自動起動の登録と解除】|【アンインストール】|【困ったとき】|【付録】|【履歴】|【著作権・免責】'
open=$(printf '%s' '【' | iconv -f UTF-8 -t CP932)
close=$(printf '%s' '】' | iconv -f UTF-8 -t CP932)
headings=$(LC_ALL=C sed -n -e "s/$cr\$//" -e "/^$open[^ ]*$close\$/p" "$file" | iconv -f CP932 -t UTF-8 2>/dev/null |
    tr '\n' '|')
headings=${headings%|}
if [ "$headings" != "$expected_headings" ]; then
    fault "the section headings are \"$headings\", not \"$expected_headings\""
fi

# Faults unless text, in CP932, stands in haystack (a file); what names it
# in the message, where says what is wrong when it has no CP932 form, and
# how says how it was looked for.
expect_in() {
    haystack=$1 what=$2 text=$3 where=$4 how=$5
    [ -n "$text" ] || return 0
    if ! needle=$(printf '%s' "$text" | iconv -f UTF-8 -t CP932 2>/dev/null); then
        fault "$what \"$text\" cannot be put in CP932 ($where is wrong)"
        return 0
    fi
    if ! LC_ALL=C grep -F -q -e "$needle" "$haystack"; then
        fault "$what \"$text\" is missing ($how, in CP932)"
    fi
}
expect_in_file() { expect_in "$file" "$1" "$2" "$3" "on one line"; }

# 5. The captions of the main window's buttons, exactly as the window
# shows them (the two-character ones hold an ASCII space in the middle).
# Each is converted to CP932 and looked for byte for byte.
while IFS= read -r caption; do
    expect_in_file "button caption" "$caption" "the layout table"
done <<EOF
$button_captions
EOF

# 6. The programs' texts, each as its box shows it, so that a search in
# Notepad for the text on the screen finds it: on one line of the file, or
# run on to the next line only right after 、 or 。, where a line too long
# for the file may be cut. Each line is taken without its CR and leading
# blanks, and joined to the one before it only when that one ends in 、 or 。.
# In UTF-8, where 、 and 。 are whole characters wherever they stand.
records=$(mktemp "${TMPDIR:-/tmp}/readme-check.XXXXXX") || exit 2
trap 'rm -f "$records"' EXIT
iconv -c -f CP932 -t UTF-8 "$file" 2>/dev/null | LC_ALL=C awk -v cr="$cr" '
    { sub(cr "$", ""); sub(/^ +/, "") }
    NR > 1 && !open { print record; record = "" }
    { record = record $0; open = $0 ~ /(、|。)$/ }
    END { if (NR) print record }' >"$records"
# Prints the lines of its input that no record holds.
not_in_records() {
    LC_ALL=C awk -v records="$records" '
        BEGIN { while ((getline line <records) > 0) text[++count] = line }
        { for (i = 1; i <= count; i++) if (index(text[i], $0)) next; print }'
}
fault_each "$(printf '%s\n' "$program_texts" | not_in_records |
    sed 's/.*/program text "&" is missing (on one line, or cut after 、 or 。)/')"
fault_each "$(printf '%s\n' "$description" | not_in_records |
    sed 's/.*/file description "&" is missing (on one line, or cut after 、 or 。)/')"

# 7. The table of what changes on each Windows family, one line a family.
# Each line of the file is compared without its CR and leading blanks, and
# with every run of two blanks or more taken as "|" (a blank, 20, is never
# a byte of a double-byte character of CP932).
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

# 8. The warning for a person who edits the settings file in Notepad: save
# it as ANSI (Shift-JIS) with CR LF, never as UTF-8. Each sentence on one line.
while IFS= read -r sentence; do
    expect_in_file "encoding warning" "$sentence" "the table in $0"
done <<'EOF'
保存は必ず Shift-JIS（ANSI）、改行 CR LF で
「名前を付けて保存」で文字コード「ANSI」を選びます。
UTF-8 で保存しないで下さい。
EOF

# 9. Digits in one width: half-width (a full-width one is EF BC 90 to 99 in UTF-8).
wide_digits=$(iconv -c -f CP932 -t UTF-8 "$file" 2>/dev/null |
    LC_ALL=C awk -v wide="$(printf '\357\274[\220-\231]')" '$0 ~ wide { n++; if (!first) first = NR }
        END { if (n) printf "line %d first, %d line(s) in all\n", first, n }')
[ -z "$wide_digits" ] || fault "a full-width digit (write digits half-width): $wide_digits"

# 10. One word for signing in, the programs' own (ログオン); Windows' word
# from 8 on (サインイン, サインアウト) named on one line.
other_word=$(iconv -c -f CP932 -t UTF-8 "$file" 2>/dev/null |
    LC_ALL=C awk '/サインイン|サインアウト/ { n++; lines = lines " " NR } END { if (n > 1) printf "lines%s\n", lines }')
[ -z "$other_word" ] || fault "サインイン or サインアウト on more than one line (say ログオン, name the other once): $other_word"

# 11. A message as each box shows it: the editor's exception box adds no full
# stop after ")" (an I/O error with its code: I/O ｴﾗｰ (32)), the changer's
# box always adds one. Both forms stand in the guide.
io_forms=$(iconv -c -f CP932 -t UTF-8 "$file" 2>/dev/null | LC_ALL=C awk '
    {
        line = $0
        while (match(line, /I\/O ｴﾗｰ \([0-9]+\)/)) {
            if (substr(line, RSTART + RLENGTH, 1) == ".") stopped = 1; else bare = 1
            line = substr(line, RSTART + RLENGTH)
        }
    }
    END {
        if (!bare) print "an I/O error with its code as the editor shows it, with no full stop after \")\" (I/O ｴﾗｰ (32)), is missing"
        if (!stopped) print "an I/O error with its code as the changer shows it, with a full stop (I/O ｴﾗｰ (32).), is missing"
    }')
fault_each "$io_forms"

# 12. A reference to a part of the guide names a heading the guide has: a
# section (【name】) or a part (■ name, up to its first "（"). A reference is
# 「name」 followed by の and a step's number, をご覧, のとおり or へ, or it
# follows "Readme.txt の"; in 「section」の「item」をご覧, the section is the
# one named. Lines are joined first (leading blanks dropped), so that a
# reference run over two lines is read whole.
references=$(iconv -c -f CP932 -t UTF-8 "$file" 2>/dev/null | LC_ALL=C awk -v cr="$cr" '
    { sub(cr "$", ""); sub(/^ +/, "") }
    /^【[^ ]*】$/ { name = $0; sub(/^【/, "", name); sub(/】$/, "", name); heading[name] = 1 }
    /^■ / { name = substr($0, length("■ ") + 1); sub(/（.*/, "", name); sub(/ +$/, "", name); heading[name] = 1 }
    { text = text $0 }
    END {
        rest = text; before = ""; previous = ""
        while ((at = index(rest, "「")) > 0) {
            before = substr(rest, 1, at - 1)
            rest = substr(rest, at + length("「"))
            if (!(end = index(rest, "」"))) break
            name = substr(rest, 1, end - 1)
            rest = substr(rest, end + length("」"))
            named = name
            if (before == "の" && previous != "") named = previous
            if (rest ~ /^(の ?[0-9]|をご覧|のとおり|へ)/ || before ~ /Readme\.txt の$/)
                if (!(named in heading)) print named
            previous = name
        }
    }')
fault_each "$(printf '%s\n' "$references" | LC_ALL=C sed '/^$/d' |
    sed 's/.*/a reference to 「&」, which is no heading of the guide/')"

# 13. The quick start (the part before the first section) carries every
# user to a changed desktop. Its first part, for Windows 10 and 11, names
# both zips, gives the recipe for a wallpaper (a picture saved as a bitmap
# in Paint, copied into C:\Windows) and says for both categories it fills
# that a category changes only with two candidates or more; its second part
# takes the other Windows there, unpacking without a zip tool too.
quick_start_part() {
    iconv -c -f CP932 -t UTF-8 "$file" 2>/dev/null | LC_ALL=C awk -v cr="$cr" -v part="$1" '
        { sub(cr "$", ""); sub(/^ +/, "") }
        /^【[^ ]*】$/ { exit }
        /^■ / { seen++ }
        seen == part { printf "%s", $0 }'
}
first_part=$(quick_start_part 1)
while IFS='|' read -r pattern said; do
    printf '%s' "$first_part" | LC_ALL=C grep -q -e "$pattern" ||
        fault "the quick start for Windows 10/11 does not say $said"
done <<'EOF'
Shufflo-[0-9.]*-win64\.zip|which zip is Shufflo-VERSION-win64.zip
Shufflo-[0-9.]*-win32\.zip|which zip is Shufflo-VERSION-win32.zip
ペイント|ペイント (Paint)
名前を付けて保存|名前を付けて保存 (Save as)
BMP|BMP
C:\\Windows にコピー|C:\Windows にコピー (copy into C:\Windows)
続行|続行 (the administrator's Continue)
2 件以上.*2 件以上|2 件以上 (two candidates or more) for both categories it fills
EOF
second_part=$(quick_start_part 2)
case $second_part in
    "■ ほかの Windows で始める"*)
        while IFS='|' read -r pattern said; do
            printf '%s' "$second_part" | LC_ALL=C grep -q -e "$pattern" ||
                fault "the quick start for the other Windows does not say $said"
        done <<'EOF'
7|Windows 7
Vista|Vista
XP|XP
98|98
ほかのパソコンで展開|how to unpack without a zip tool (ほかのパソコンで展開)
2 件以上|2 件以上 (two candidates or more)
EOF
        ;;
    *) fault "the quick start has no second part \"■ ほかの Windows で始める\" for the other Windows" ;;
esac

# 14. Plain words: no 「あなた」, no label that no Windows shows, no claim
# that Windows stops the changer silently, no abbreviation.
while IFS='|' read -r text said; do
    needle=$(printf '%s' "$text" | iconv -f UTF-8 -t CP932)
    at=$(LC_ALL=C grep -n -F -e "$needle" "$file" | head -n 1 | cut -d: -f1)
    [ -z "$at" ] || fault "line $at: $said"
done <<'EOF'
あなた|「あなた」: address no one
背景の種類|「背景の種類」: no Windows shows that label (10: 背景, 11: 背景をパーソナル設定)
BMP（*.bmp）|「BMP（*.bmp）」: Paint shows no such type
黙って止め|Windows says so when it stops a program (a notice and the protection history)
初め切|初め切: an abbreviation (初めはオフ)
初め入|初め入: an abbreviation (初めはオン)
EOF

if [ "$faults" -ne 0 ]; then
    exit 1
fi
exit 0
