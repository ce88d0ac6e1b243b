#!/bin/sh
# Tests readme-check.sh on planted files: the real guide converted as the
# release converts it must pass; each planted fault must fail with the
# exit status and the fault lines of its row, and no others.
#
#   tests/release/readme-check-test.sh [GUIDE]
#
# GUIDE is the UTF-8, LF guide of the repository (docs/Readme.txt by default).
# Exit status: 0 when every row behaves as its row says, 1 otherwise.

set -u

here=$(cd "$(dirname "$0")" && pwd)
check=$here/readme-check.sh
guide=${1:-$here/../../docs/Readme.txt}

if [ ! -r "$guide" ]; then
    echo "readme-check-test: cannot read the guide $guide" >&2
    exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/readme-check-test.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
trap 'exit 1' HUP INT TERM

cr=$(printf '\r')
ff=$(printf '\377')
lead=$(printf '\201')

# The release's conversion: UTF-8 to CP932, every line ended in CR LF.
convert() {
    iconv -f UTF-8 -t CP932 | LC_ALL=C sed "s/\$/$cr/"
}

# Writes the planted file of one row to $2.
build() {
    case $1 in
    good)
        convert <"$guide" >"$2" ;;
    one-bare-lf)  # line 3 lost its CR
        convert <"$guide" | LC_ALL=C sed "3s/$cr\$//" >"$2" ;;
    all-bare-lf)  # converted, but the line ends left as LF
        iconv -f UTF-8 -t CP932 <"$guide" >"$2" ;;
    no-final-crlf)  # the last CR LF cut off
        content=$(convert <"$guide")
        printf '%s' "${content%"$cr"}" >"$2" ;;
    final-cr-only)  # the last line ends in CR, its LF cut off
        content=$(convert <"$guide")
        printf '%s' "$content" >"$2" ;;
    bare-cr)  # a CR in the middle of line 10
        convert <"$guide" | LC_ALL=C sed "10s/^\\(.\\)/\\1$cr/" >"$2" ;;
    invalid-byte)  # 0xFF, no character of CP932, in line 5
        convert <"$guide" | LC_ALL=C sed "5s/^/$ff/" >"$2" ;;
    lead-without-trail)  # a lead byte right before the CR of line 7
        convert <"$guide" | LC_ALL=C sed "7s/$cr\$/$lead$cr/" >"$2" ;;
    utf8-not-converted)  # CR LF added, but left in UTF-8
        LC_ALL=C sed "s/\$/$cr/" <"$guide" >"$2" ;;
    saisei-no-space)  # 再 生 written 再生
        LC_ALL=C sed 's/再 生/再生/g' <"$guide" | convert >"$2" ;;
    saisei-wide-space)  # 再 生 written with a full-width space
        LC_ALL=C sed 's/再 生/再　生/g' <"$guide" | convert >"$2" ;;
    without:*)  # one caption or warning sentence replaced everywhere
        caption=${1#without:}
        LC_ALL=C sed "s/$caption/〓〓/g" <"$guide" | convert >"$2" ;;
    without-row:*)  # the line of one family in the version table deleted
        label=${1#without-row:}
        LC_ALL=C awk -v label="$label" '
            { line = $0; sub(/^ +/, "", line) }
            index(line, label "  ") != 1' <"$guide" | convert >"$2" ;;
    vista-start-changes)  # a wrong cell: Vista / 7 said to change the start-up sound
        LC_ALL=C sed '/^ *Vista \/ 7  /s/変わらない/変わる    /' <"$guide" | convert >"$2" ;;
    row-single-blanks)  # the cells of the XP row one blank apart
        LC_ALL=C sed '/^ *NT 4.0 \/ 2000 \/ XP  /{s/^ *//;s/   */ /g;s/^/  /}' <"$guide" | convert >"$2" ;;
    warning-split)  # the UTF-8 sentence broken over two lines
        LC_ALL=C sed 's/UTF-8 で保存しないで下さい。/UTF-8 で\n保存しないで下さい。/' <"$guide" | convert >"$2" ;;
    empty)
        : >"$2" ;;
    *)
        echo "readme-check-test: no such row $1" >&2
        return 1 ;;
    esac
}

# name | exit status | number of fault lines | text that one fault line holds
rows() {
    cat <<'EOF'
good|0|0|
one-bare-lf|1|1|bare LF, without CR: line 3 first, 1 line(s)
all-bare-lf|1|1|bare LF, without CR: line 1 first
no-final-crlf|1|1|does not end in CR LF
final-cr-only|1|1|ends in CR without LF
bare-cr|1|1|bare CR, not followed by LF: line 10 first, 1 in all
invalid-byte|1|1|not valid CP932
lead-without-trail|1|1|not valid CP932
utf8-not-converted|1|17|not valid CP932
saisei-no-space|1|1|button caption "再 生" is missing
saisei-wide-space|1|1|button caption "再 生" is missing
without:設定保存|1|1|button caption "設定保存" is missing
without:設定破棄|1|1|button caption "設定破棄" is missing
without:自動起動の登録|1|1|button caption "自動起動の登録" is missing
without:自動起動の解除|1|1|button caption "自動起動の解除" is missing
without:再 生|1|1|button caption "再 生" is missing
without:追 加|1|1|button caption "追 加" is missing
without:除 外|1|1|button caption "除 外" is missing
without:表 示|1|1|button caption "表 示" is missing
without-row:95 / 98 / Me|1|1|version table row "95 / 98 / Me|
without-row:NT 4.0 / 2000 / XP|1|1|version table row "NT 4.0 / 2000 / XP|
without-row:Vista / 7|1|1|version table row "Vista / 7|
without-row:8 / 8.1|1|1|version table row "8 / 8.1|
without-row:10 / 11|1|1|version table row "10 / 11|
vista-start-changes|1|1|version table row "Vista / 7|変わらない|
row-single-blanks|1|1|version table row "NT 4.0 / 2000 / XP|
without:保存は必ず Shift-JIS（ANSI）、改行 CR LF で|1|1|encoding warning "保存は必ず Shift-JIS
without:「名前を付けて保存」で文字コード「ANSI」を選びます。|1|1|encoding warning "「名前を付けて保存」
without:UTF-8 で保存しないで下さい。|1|1|encoding warning "UTF-8 で保存しないで下さい。" is missing
warning-split|1|1|encoding warning "UTF-8 で保存しないで下さい。" is missing
empty|1|16|button caption "表 示" is missing
EOF
}

failures=0
number=0
row_failed() {
    printf 'FAIL %s: %s\n' "$name" "$1"
    failures=$((failures + 1))
}

while IFS='|' read -r name want_status want_count want_text; do
    number=$((number + 1))
    planted=$work/$number.txt
    if ! build "$name" "$planted"; then
        row_failed "could not build the planted file"
        continue
    fi
    "$check" "$planted" >"$work/out" 2>"$work/err"
    status=$?
    count=$(grep -c -F -e "$planted: " "$work/err")
    ok=1
    if [ "$status" -ne "$want_status" ]; then
        row_failed "exit status $status, expected $want_status"
        ok=0
    fi
    if [ "$count" -ne "$want_count" ]; then
        row_failed "$count fault line(s), expected $want_count"
        ok=0
    fi
    if [ -n "$want_text" ] && ! grep -q -F -e "$want_text" "$work/err"; then
        row_failed "no fault line says: $want_text"
        ok=0
    fi
    if [ "$ok" -eq 0 ]; then
        sed 's/^/    | /' "$work/err"
    else
        printf 'ok   %s\n' "$name"
    fi
done <<EOF
$(rows)
EOF

# The button captions come from the window's layout table: with "追 加"
# renamed there, in a copy of the sources, the real guide fails on it.
name=caption-renamed-in-table
copy=$work/renamed
root=$here/../..
mkdir -p "$copy/tests/release" "$copy/editor" "$copy/ui" "$copy/base"
cp "$check" "$here/ButtonCaptions.cpp" "$copy/tests/release/"
for source in editor/MainLayout.h editor/MainLayout.cpp editor/CategoryPanels.h editor/CategoryPanels.cpp \
    ui/TControl.h ui/Peers.h base/Category.h; do
    cp "$root/$source" "$copy/$source"
done
LC_ALL=C sed 's/"追 加"/"取 込"/' "$root/editor/MainLayout.cpp" >"$copy/editor/MainLayout.cpp"
if cmp -s "$root/editor/MainLayout.cpp" "$copy/editor/MainLayout.cpp"; then
    row_failed "no caption \"追 加\" to rename in editor/MainLayout.cpp"
else
    build good "$work/renamed.txt"
    "$copy/tests/release/readme-check.sh" "$work/renamed.txt" >/dev/null 2>"$work/err"
    status=$?
    if [ "$status" -eq 1 ] && [ "$(grep -c -F -e "$work/renamed.txt: " "$work/err")" -eq 1 ] &&
        grep -q -F -e 'button caption "取 込" is missing' "$work/err"; then
        echo "ok   $name"
    else
        row_failed "exit status $status; expected 1 and one fault line for \"取 込\""
        sed 's/^/    | /' "$work/err"
    fi
fi

# The arguments and an unreadable file: usage errors, status 2.
"$check" >/dev/null 2>&1
status=$?
if [ "$status" -eq 2 ]; then echo "ok   no-argument"; else name=no-argument; row_failed "exit status $status, expected 2"; fi
"$check" "$work/no-such-file.txt" >/dev/null 2>&1
status=$?
if [ "$status" -eq 2 ]; then echo "ok   missing-file"; else name=missing-file; row_failed "exit status $status, expected 2"; fi

if [ "$failures" -ne 0 ]; then
    echo "readme-check-test: $failures check(s) failed"
    exit 1
fi
echo "readme-check-test: all $((number + 3)) rows passed"
exit 0
