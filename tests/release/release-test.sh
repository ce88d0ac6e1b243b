#!/bin/sh
# Checks the release zips as a user receives them: exactly the four files,
# programs of the zip's architecture within their size budget, the guide in
# Shift-JIS with CR LF that names every button and holds the table of what
# changes on each Windows family and the warning to save the settings file
# as ANSI, not UTF-8 (readme-check.sh), the same guide in both zips, made
# from docs/Readme.txt as it is now, the licence with CR LF.
# Usage: tests/release/release-test.sh   (after scripts/release.sh)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
version=$("$root/scripts/version.sh")
objdump=x86_64-w64-mingw32-objdump
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "release-test: $*" >&2; status=1; }

# name  PE format  Shufflo.exe budget  Utility.exe budget (bytes; the target's goals are i686's)
while read -r name format changer_budget editor_budget; do
    zip_file=$root/build/Shufflo-$version-$name.zip
    [ -f "$zip_file" ] || { fail "$zip_file: missing (run scripts/release.sh)"; continue; }
    listed=$(unzip -Z1 "$zip_file" | sort | tr '\n' ' ')
    [ "$listed" = "LICENSE.txt Readme.txt Shufflo.exe Utility.exe " ] ||
        fail "$name: the zip holds [$listed], not exactly the two programs, Readme.txt and LICENSE.txt"
    mkdir "$work/$name"
    unzip -q "$zip_file" -d "$work/$name"
    for program in Shufflo.exe:$changer_budget Utility.exe:$editor_budget; do
        file=$work/$name/${program%%:*}
        budget=${program##*:}
        [ -f "$file" ] || continue
        actual=$("$objdump" -f "$file" | sed -n 's/.*file format //p')
        [ "$actual" = "$format" ] || fail "$name: ${program%%:*} is $actual, not $format"
        size=$(wc -c <"$file")
        [ "$size" -le "$budget" ] || fail "$name: ${program%%:*} has $size bytes, over its budget of $budget"
    done
    [ -f "$work/$name/Readme.txt" ] && { "$root/tests/release/readme-check.sh" "$work/$name/Readme.txt" || status=1; }
    if [ -f "$work/$name/LICENSE.txt" ]; then
        [ "$(grep -c "$(printf '\r')\$" "$work/$name/LICENSE.txt")" -eq "$(wc -l <"$work/$name/LICENSE.txt")" ] ||
            fail "$name: LICENSE.txt has lines without CR LF"
        grep -q '^MIT License' "$work/$name/LICENSE.txt" || fail "$name: LICENSE.txt is not the MIT licence"
    fi
done <<'TABLE'
win32 pei-i386 122880 204800
win64 pei-x86-64 122880 204800
TABLE

# Both zips carry one guide, the one docs/Readme.txt gives now.
if [ -f "$work/win32/Readme.txt" ] && [ -f "$work/win64/Readme.txt" ]; then
    cmp -s "$work/win32/Readme.txt" "$work/win64/Readme.txt" ||
        fail "the Readme.txt of the win32 and win64 zips differ"
    iconv -f UTF-8 -t CP932 "$root/docs/Readme.txt" | sed 's/$/\r/' >"$work/expected-readme.txt"
    cmp -s "$work/expected-readme.txt" "$work/win32/Readme.txt" ||
        fail "the zips' Readme.txt is not docs/Readme.txt as it is now (run scripts/release.sh again)"
fi

[ $status -eq 0 ] && echo "release-test: both zips as expected"
exit $status
