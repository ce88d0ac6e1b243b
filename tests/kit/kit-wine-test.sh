#!/bin/sh
# The test kit as a tester runs it on Windows, proven under Wine: on a fresh
# bench, the kit zip unpacked into C:\kit and run-tests.cmd /y run by Wine's
# own cmd, with nothing of ours in between. Then report.txt must end in
# "N passed, 0 failed, N skipped" and say that everything was put back, and
# the current user's registry and the files of the prefix must be as before.
# Usage: tests/kit/kit-wine-test.sh ARCH    (the kit made by scripts/test-kit.sh ARCH)
# Exit status: 0 when the kit passed and left the prefix as it was.
set -eu
cd "$(dirname "$0")/../.."
zip=$PWD/build/Shufflo-$(scripts/version.sh)-tests-$(scripts/zip-name.sh "$1").zip
work=$(mktemp -d "${TMPDIR:-/tmp}/kit-wine-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
unset SHUFFLO_BENCH_DIR
started=$(date +%s)
scripts/wine-bench.sh sh -c '
    set -eu
    zip=$1 work=$2
    kit="$WINEPREFIX/drive_c/kit"
    mkdir -p "$kit"
    (cd "$kit" && unzip -q "$zip")
    # What the kit may leave: HKCU as an export, without Wine'"'"'s own settings
    # and the key Windows always has that Wine'"'"'s file dialog makes on first
    # use; every file of the prefix but the kit, the temporary folders and the
    # registry files themselves.
    state() {
        wine reg export HKCU "C:\\state.reg" /y >/dev/null 2>&1
        iconv -f UTF-16LE -t UTF-8 "$WINEPREFIX/drive_c/state.reg" | tr -d "\r" |
            awk "/^\\[/ { skip = index(\$0, \"[HKEY_CURRENT_USER\\\\Software\\\\Wine\") == 1 ||
                          \$0 == \"[HKEY_CURRENT_USER\\\\Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\Advanced]\" }
                 !skip" >"$work/$1.reg"
        rm -f "$WINEPREFIX/drive_c/state.reg"
        (cd "$WINEPREFIX/drive_c" && find . -path ./kit -prune -o -path "*/temp" -prune -o -path "*/Temp" -prune \
            -o -type f ! -name "*.reg" -print | sort) >"$work/$1.files"
    }
    state before
    status=0
    wine cmd /c "C:\\kit\\run-tests.cmd" /y >"$work/run.log" 2>&1 || status=$?
    state after
    cp "$kit/report.txt" "$work/report.txt" 2>/dev/null || true
    echo "$status" >"$work/status"
' - "$zip" "$work"
seconds=$(($(date +%s) - started))

failures=0
fail() {
    echo "kit-wine-test: $1" >&2
    failures=$((failures + 1))
}
[ -s "$work/report.txt" ] || { fail "no report.txt (run-tests.cmd ended with $(cat "$work/status" 2>/dev/null))"; exit 1; }
tr -d '\r' <"$work/report.txt" >"$work/report"
last=$(tail -n 1 "$work/report")
echo "$last" | grep -q -E '^[0-9]+ passed, 0 failed, [0-9]+ skipped$' || fail "the report ends \"$last\""
grep -q '^Everything the tests touched was put back: yes$' "$work/report" || fail "the report says not everything was put back"
grep '^fail' "$work/report" >&2 || true
[ "$(cat "$work/status")" = 0 ] || fail "run-tests.cmd ended with exit status $(cat "$work/status")"
diff "$work/before.reg" "$work/after.reg" >&2 || fail "the current user's registry is not as before"
diff "$work/before.files" "$work/after.files" >&2 || fail "the prefix's files are not as before"
if [ "$failures" -ne 0 ]; then
    echo "kit-wine-test: $(basename "$zip"): FAILED ($failures fault(s) above), in $seconds s" >&2
    exit 1
fi
echo "kit-wine-test: $(basename "$zip"): $last, everything back as it was, in $seconds s"
grep '^skip' "$work/report" | sed 's/^/  /'
exit 0
