#!/bin/sh
# Tests readme-check.sh on planted files: the real guide converted as the
# release converts it must pass; each planted fault must fail with the
# exit status and the fault lines of its row, and no others ("+" for a
# count: one or more). Then the texts the check looks for must follow the
# programs' tables: renamed there, in a copy of the sources, the real guide
# fails on them.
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

# The planted faults add up to two lines each: they go into the guide with
# its last blank lines taken out, so that no planted file is too long
# because of the guide's own length.
roomy=$work/roomy.txt
LC_ALL=C awk -v blanks="$(grep -c '^$' "$guide")" '/^$/ && ++seen > blanks - 4 { next } { print }' "$guide" >"$roomy"

# The guide with lines added at its end, to make it COUNT lines long.
padded_to() {
    cat "$guide"
    pad=$(($1 - $(wc -l <"$guide")))
    while [ "$pad" -gt 0 ]; do echo; pad=$((pad - 1)); done
}

# A line of COUNT copies of TEXT.
repeated() {
    line=
    count=$2
    while [ "$count" -gt 0 ]; do line=$line$1; count=$((count - 1)); done
    printf '%s\n' "$line"
}

# Writes the planted file of one row to $2.
build() {
    case $1 in
    good)
        convert <"$guide" >"$2" ;;
    400-lines)  # as long as it may be
        padded_to 400 | convert >"$2" ;;
    401-lines)
        padded_to 401 | convert >"$2" ;;
    80-bytes-ascii)  # as wide as a line may be
        { cat "$roomy"; repeated x 80; } | convert >"$2" ;;
    81-bytes-ascii)
        { cat "$roomy"; repeated x 81; } | convert >"$2" ;;
    80-bytes-kanji)  # 40 double-byte characters
        { cat "$roomy"; repeated 壁 40; } | convert >"$2" ;;
    82-bytes-kanji)  # 41 of them: bytes count, not characters
        { cat "$roomy"; repeated 壁 41; } | convert >"$2" ;;
    headings-swapped)  # the appendix after the history
        LC_ALL=C sed -e 's/^【付録】$/【〓】/' -e 's/^【履歴】$/【付録】/' -e 's/^【〓】$/【履歴】/' <"$roomy" | convert >"$2" ;;
    heading-missing)
        LC_ALL=C sed '/^【アンインストール】$/d' <"$roomy" | convert >"$2" ;;
    heading-extra)
        LC_ALL=C sed 's/^【付録】$/【その他】\n\n【付録】/' <"$roomy" | convert >"$2" ;;
    heading-indented)  # no longer a heading line of its own
        LC_ALL=C sed 's/^【使い方】$/  【使い方】/' <"$roomy" | convert >"$2" ;;
    text-broken-at-blank)  # a program text run over two lines where it has a blank
        LC_ALL=C sed 's/ｽﾀｰﾄｱｯﾌﾟ ﾌｫﾙﾀﾞが見つかりません/ｽﾀｰﾄｱｯﾌﾟ\n    ﾌｫﾙﾀﾞが見つかりません/' <"$roomy" | convert >"$2" ;;
    text-broken-between-characters)  # the same, between two characters: no longer found by a search
        LC_ALL=C sed 's/ｽﾀｰﾄｱｯﾌﾟ ﾌｫﾙﾀﾞが見つかりません/ｽﾀｰﾄｱｯﾌﾟ ﾌｫﾙﾀﾞが\n    見つかりません/' <"$roomy" | convert >"$2" ;;
    text-cut-after-comma)  # a text cut right after 、: each piece still found
        LC_ALL=C sed 's/設定ファイルに、読み込めなかった/設定ファイルに、\n    読み込めなかった/' <"$roomy" | convert >"$2" ;;
    text-cut-after-comma-and-blank)  # a blank after the 、 keeps the lines apart
        LC_ALL=C sed 's/設定ファイルに、読み込めなかった/設定ファイルに、 \n    読み込めなかった/' <"$roomy" | convert >"$2" ;;
    wide-digit)  # a digit written full-width
        LC_ALL=C sed 's/候補（5 件まで）/候補（５ 件まで）/' <"$roomy" | convert >"$2" ;;
    reference-to-no-heading)  # the quick start under another name, in a reference run over two lines
        LC_ALL=C sed 's/は「Windows 10／11 で始める」の 7。/は「5 分で\n           始める」の 7。/' <"$roomy" | convert >"$2" ;;
    reference-to-no-section)  # a section's item named in a section the guide does not have
        { cat "$roomy"; echo '「使用法」の「追 加」をご覧下さい。'; } | convert >"$2" ;;
    quick-start-one-zip)  # the 32-bit zip left unnamed there (the requirements still name it)
        LC_ALL=C sed 's/Shufflo-[0-9.]*-win32\.zip です/別の zip です/' <"$roomy" | convert >"$2" ;;
    quick-start-no-paint)  # the wallpaper recipe without the program that saves a bitmap
        LC_ALL=C sed 's/「プログラムから開く」→「ペイント」で開き/「開く」で開き/; s/（ペイントが勧める/（勧められる/' <"$roomy" | convert >"$2" ;;
    one-candidate)  # the quick start for 10/11 says "two or more" for the screen savers only
        LC_ALL=C sed 's/7 の BMP を 2 件以上にして下さい/7 の BMP を選んで下さい/' <"$roomy" | convert >"$2" ;;
    no-other-windows)  # the second part of the quick start gone
        LC_ALL=C sed 's/^■ ほかの Windows で始める/■ 古い Windows/' <"$roomy" | convert >"$2" ;;
    no-floppy-way)  # the other Windows' part without the way to unpack without a zip tool
        LC_ALL=C sed 's/ほかのパソコンで展開/展開ソフトで展開/' <"$roomy" | convert >"$2" ;;
    anata)  # the reader addressed as あなた
        LC_ALL=C sed 's/自分のログオン時に動くおそれ/あなたのログオン時に動くおそれ/' <"$roomy" | convert >"$2" ;;
    dropped-label)  # a label no Windows shows, quoted again
        LC_ALL=C sed 's/「背景」の選択が「画像」のときだけ/「背景の種類」が「画像」のときだけ/' <"$roomy" | convert >"$2" ;;
    sign-in-twice)  # Windows' word for logging on, on two more lines
        { cat "$roomy"; echo 'サインインします。'; echo 'サインアウトします。'; } | convert >"$2" ;;
    one-bare-lf)  # line 3 lost its CR
        convert <"$roomy" | LC_ALL=C sed "3s/$cr\$//" >"$2" ;;
    all-bare-lf)  # converted, but the line ends left as LF
        iconv -f UTF-8 -t CP932 <"$roomy" >"$2" ;;
    no-final-crlf)  # the last CR LF cut off
        content=$(convert <"$roomy")
        printf '%s' "${content%"$cr"}" >"$2" ;;
    final-cr-only)  # the last line ends in CR, its LF cut off
        content=$(convert <"$roomy")
        printf '%s' "$content" >"$2" ;;
    bare-cr)  # a CR in the middle of line 10
        convert <"$roomy" | LC_ALL=C sed "10s/^\\(.\\)/\\1$cr/" >"$2" ;;
    invalid-byte)  # 0xFF, no character of CP932, in line 5
        convert <"$roomy" | LC_ALL=C sed "5s/^/$ff/" >"$2" ;;
    lead-without-trail)  # a lead byte right before the CR of line 7
        convert <"$roomy" | LC_ALL=C sed "7s/$cr\$/$lead$cr/" >"$2" ;;
    utf8-not-converted)  # CR LF added, but left in UTF-8
        LC_ALL=C sed "s/\$/$cr/" <"$roomy" >"$2" ;;
    saisei-no-space)  # 再 生 written 再生
        LC_ALL=C sed 's/再 生/再生/g' <"$roomy" | convert >"$2" ;;
    saisei-wide-space)  # 再 生 written with a full-width space
        LC_ALL=C sed 's/再 生/再　生/g' <"$roomy" | convert >"$2" ;;
    without:*)  # one caption or warning sentence replaced everywhere
        caption=${1#without:}
        LC_ALL=C sed "s/$caption/〓〓/g" <"$roomy" | convert >"$2" ;;
    without-row:*)  # the line of one family in the version table deleted
        label=${1#without-row:}
        LC_ALL=C awk -v label="$label" '
            { line = $0; sub(/^ +/, "", line) }
            index(line, label "  ") != 1' <"$roomy" | convert >"$2" ;;
    vista-start-changes)  # a wrong cell: Vista / 7 said to change the start-up sound
        LC_ALL=C sed '/^ *Vista \/ 7  /s/変わらない/変わる    /' <"$roomy" | convert >"$2" ;;
    row-single-blanks)  # the cells of the XP row one blank apart
        LC_ALL=C sed '/^ *NT 4.0 \/ 2000 \/ XP  /{s/^ *//;s/   */ /g;s/^/  /}' <"$roomy" | convert >"$2" ;;
    warning-split)  # the UTF-8 sentence broken over two lines
        LC_ALL=C sed 's/UTF-8 で保存しないで下さい。/UTF-8 で\n保存しないで下さい。/' <"$roomy" | convert >"$2" ;;
    io-error-stopped)  # the editor's I/O error written with the changer's full stop
        LC_ALL=C sed 's/I\/O ｴﾗｰ (32) ／ I\/O ｴﾗｰ (32)\./I\/O ｴﾗｰ (32)./; s/I\/O ｴﾗｰ (112) /I\/O ｴﾗｰ (112). /' <"$roomy" | convert >"$2" ;;
    io-error-bare)  # and the changer's without it
        LC_ALL=C sed 's/I\/O ｴﾗｰ (32) ／ I\/O ｴﾗｰ (32)\./I\/O ｴﾗｰ (32)/' <"$roomy" | convert >"$2" ;;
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
400-lines|0|0|
401-lines|1|1|401 lines, more than 400
80-bytes-ascii|0|0|
81-bytes-ascii|1|1|bytes wide, more than 80: 1 such line(s)
80-bytes-kanji|0|0|
82-bytes-kanji|1|1|is 82 bytes wide, more than 80: 1 such line(s)
headings-swapped|1|1|the section headings are "【概要】|【動作環境】|【インストール】|【使い方】|【自動起動の登録と解除】|【アンインストール】|【困ったとき】|【履歴】|【付録】|【著作権・免責】"
heading-missing|1|1|the section headings are "【概要】|【動作環境】|【インストール】|【使い方】|【自動起動の登録と解除】|【困ったとき】
heading-extra|1|1|【困ったとき】|【その他】|【付録】
heading-indented|1|1|【インストール】|【自動起動の登録と解除】
text-broken-at-blank|1|1|program text "ｽﾀｰﾄｱｯﾌﾟ ﾌｫﾙﾀﾞが見つかりません" is missing (on one line
text-broken-between-characters|1|1|program text "ｽﾀｰﾄｱｯﾌﾟ ﾌｫﾙﾀﾞが見つかりません" is missing (on one line
text-cut-after-comma|0|0|
text-cut-after-comma-and-blank|1|1|program text "設定ファイルに、読み込めなかった候補があります。" is missing
wide-digit|1|1|a full-width digit (write digits half-width): line
reference-to-no-heading|1|1|a reference to 「5 分で始める」, which is no heading of the guide
reference-to-no-section|1|1|a reference to 「使用法」, which is no heading of the guide
quick-start-one-zip|1|1|the quick start for Windows 10/11 does not say which zip is Shufflo-VERSION-win32.zip
quick-start-no-paint|1|1|the quick start for Windows 10/11 does not say ペイント (Paint)
one-candidate|1|1|the quick start for Windows 10/11 does not say 2 件以上 (two candidates or more) for both categories
no-other-windows|1|+|the quick start has no second part "■ ほかの Windows で始める"
no-floppy-way|1|1|the quick start for the other Windows does not say how to unpack without a zip tool
anata|1|1|: 「あなた」: address no one
dropped-label|1|1|: 「背景の種類」: no Windows shows that label
sign-in-twice|1|1|サインイン or サインアウト on more than one line
without:ﾃﾞｨｽｸがいっぱいです|1|1|program text "ﾃﾞｨｽｸがいっぱいです" is missing
without:設定ファイルに、読み込めなかった候補があります。|1|1|program text "設定ファイルに、読み込めなかった候補があります。" is missing
without:がﾓｼﾞｭｰﾙ|1|1|program text "がﾓｼﾞｭｰﾙ" is missing
without:ｷｬﾝｾﾙ|1|1|program text "ｷｬﾝｾﾙ" is missing
without:【 ＷＡＶＥファイルのフォルダを指定 】|1|1|program text "【 ＷＡＶＥファイルのフォルダを指定 】" is missing
without:ログオン時のサウンド・ｽｸﾘｰﾝｾｰﾊﾞｰ･壁紙の変更|1|1|file description "ログオン時のサウンド・ｽｸﾘｰﾝｾｰﾊﾞｰ･壁紙の変更" is missing
one-bare-lf|1|1|bare LF, without CR: line 3 first, 1 line(s)
all-bare-lf|1|1|bare LF, without CR: line 1 first
no-final-crlf|1|1|does not end in CR LF
final-cr-only|1|1|ends in CR without LF
bare-cr|1|1|bare CR, not followed by LF: line 10 first, 1 in all
invalid-byte|1|1|not valid CP932
lead-without-trail|1|1|not valid CP932
utf8-not-converted|1|+|not valid CP932
saisei-no-space|1|1|button caption "再 生" is missing
saisei-wide-space|1|1|button caption "再 生" is missing
without:設定保存|1|1|button caption "設定保存" is missing
without:設定破棄|1|1|button caption "設定破棄" is missing
without:自動起動の登録|1|3|button caption "自動起動の登録" is missing
without:自動起動の解除|1|2|button caption "自動起動の解除" is missing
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
io-error-stopped|1|1|as the editor shows it, with no full stop after ")" (I/O ｴﾗｰ (32)), is missing
io-error-bare|1|1|as the changer shows it, with a full stop (I/O ｴﾗｰ (32).), is missing
empty|1|+|button caption "表 示" is missing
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
    if [ "$want_count" = + ]; then
        if [ "$count" -lt 1 ]; then
            row_failed "no fault line, expected one or more"
            ok=0
        fi
    elif [ "$count" -ne "$want_count" ]; then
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

# The texts the check looks for come from the programs' own tables: with
# one renamed there, in a copy of the sources, the real guide fails on it
# alone. Each row: the file, the text in it, the new text, the fault line.
root=$here/../..
copy=$work/renamed
renamed_rows=0
while IFS='|' read -r source from to want_text; do
    renamed_rows=$((renamed_rows + 1))
    name="renamed in $source"
    rm -rf "$copy"
    mkdir -p "$copy/tests/release" "$copy/tests/support" "$copy/changer"
    cp "$check" "$here/ButtonCaptions.cpp" "$here/UserTexts.cpp" "$copy/tests/release/"
    cp "$here/../support/AllUserTexts.h" "$copy/tests/support/"
    cp "$root/changer/ChangerTexts.h" "$copy/changer/"
    # The headers the table's file includes, with the sources the printers read.
    for folder in editor ui base common platform; do cp -R "$root/$folder" "$copy/$folder"; done
    cp "$root/changer/Shufflo.rc" "$copy/changer/Shufflo.rc"
    LC_ALL=C sed "s/$from/$to/" "$root/$source" >"$copy/$source"
    if cmp -s "$root/$source" "$copy/$source"; then
        row_failed "no $from to rename in $source"
        continue
    fi
    build good "$work/renamed.txt"
    "$copy/tests/release/readme-check.sh" "$work/renamed.txt" >/dev/null 2>"$work/err"
    status=$?
    if [ "$status" -eq 1 ] && [ "$(grep -c -F -e "$work/renamed.txt: " "$work/err")" -eq 1 ] &&
        grep -q -F -e "$want_text" "$work/err"; then
        echo "ok   $name"
    else
        row_failed "exit status $status; expected 1 and one fault line saying: $want_text"
        sed 's/^/    | /' "$work/err"
    fi
done <<'EOF'
editor/Main.cpp|"追 加"|"取 込"|button caption "取 込" is missing
base/UserTexts.h|"ﾃﾞｨｽｸがいっぱいです"|"ﾃﾞｨｽｸに空きがありません"|program text "ﾃﾞｨｽｸに空きがありません" is missing
common/SettingsTexts.cpp|"【 壁紙を指定(Max:5) 】"|"【 壁紙を選択(Max:5) 】"|program text "【 壁紙を選択(Max:5) 】" is missing
changer/Shufflo.rc|壁紙の変更"|壁紙の切替"|file description "ログオン時のサウンド・ｽｸﾘｰﾝｾｰﾊﾞｰ･壁紙の切替" is missing
EOF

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
echo "readme-check-test: all $((number + renamed_rows + 2)) rows passed"
exit 0
