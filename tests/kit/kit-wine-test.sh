#!/bin/sh
# The test kit as a tester runs it on Windows, proven under Wine: on a fresh
# bench, the kit zip unpacked into C:\kit and run-tests.cmd /y run by Wine's
# own cmd, with nothing of ours in between. Each run must leave the current
# user's registry and the files of the prefix as they were before it.
#   the whole run, on a user's wallpaper and sounds named in characters no
#     ANSI code page carries: report.txt says the run ended, every program ran in code
#     page 932 (whatever the system's), none skipped for the code page, and
#     it ends in "N passed, 0 failed, N skipped" with everything put back;
# with --mishaps, then:
#   a run stopped with Ctrl+C in the middle of a test program: the report
#     says so, and says everything was put back;
#   a run killed for good (runner and test program) while a test had moved
#     the Startup folder elsewhere: the next start finds the journal, puts
#     it back first and says so;
#   a run where a test program passes the kit's time limit: it is ended
#     with what it started, its case timed out, and the run goes on;
#   a run without the rights to write into the Windows folder (made
#     immutable, where this host lets chattr do so): the report says so at
#     its top with the number of cases that will skip, and exactly those skip.
# Usage: tests/kit/kit-wine-test.sh ARCH [LOCALE] [--mishaps]
#        (SHUFFLO_KEEP_KIT_RUNS=1 keeps each run's report and log)
#        (the kit made by scripts/test-kit.sh ARCH; LOCALE the bench's,
#        ja_JP.UTF-8 unless given: en_US.UTF-8 gives code page 1252, as on
#        the hosted Windows images)
# Exit status: 0 when every run was as above.
set -eu
cd "$(dirname "$0")/../.."
if [ "${1:-}" = --inside ]; then
    shift
    inside=yes
else
    inside=
fi
arch=$1
locale=ja_JP.UTF-8
mishaps=
for option in "${2:-}" "${3:-}"; do
    case $option in
        --mishaps) mishaps=yes ;;
        "") ;;
        *) locale=$option ;;
    esac
done

if [ -z "$inside" ]; then
    zip=$PWD/build/Shufflo-$(scripts/version.sh)-tests-$(scripts/zip-name.sh "$arch").zip
    [ -f "$zip" ] || { echo "kit-wine-test: no $zip (scripts/test-kit.sh $arch makes it)" >&2; exit 1; }
    work=$(mktemp -d "${TMPDIR:-/tmp}/kit-wine-test.XXXXXX")
    if [ "${SHUFFLO_KEEP_KIT_RUNS:-}" = 1 ]; then
        echo "kit-wine-test: the reports and logs stay in $work" >&2
    else
        trap 'rm -rf "$work"' EXIT
    fi
    unset SHUFFLO_BENCH_DIR
    started=$(date +%s)
    status=0
    SHUFFLO_BENCH_LOCALE=$locale KIT_ZIP=$zip KIT_WORK=$work KIT_MISHAPS=$mishaps \
        scripts/wine-bench.sh "$0" --inside "$arch" "$locale" || status=$?
    seconds=$(($(date +%s) - started))
    if [ "$status" -ne 0 ]; then
        echo "kit-wine-test: $(basename "$zip") in $locale: FAILED (the faults above), in $seconds s" >&2
        exit 1
    fi
    echo "kit-wine-test: $(basename "$zip") in $locale: $(cat "$work/summary"), in $seconds s"
    exit 0
fi

# Inside the bench: one prefix for every run, each compared with itself.
kit="$WINEPREFIX/drive_c/kit"
work=$KIT_WORK
mkdir -p "$kit"
(cd "$kit" && unzip -q "$KIT_ZIP")
failures=0
fail() {
    echo "kit-wine-test: $1" >&2
    failures=$((failures + 1))
}

# The testers' page, in UTF-8 that Notepad knows as such in any code page.
head -c 3 "$kit/TESTING.txt" | od -An -tx1 | grep -q 'ef bb bf' || fail "no TESTING.txt in UTF-8 at the kit's root"

# What a run may leave: HKCU as an export, without Wine's own settings and
# the key Windows always has that Wine's file dialog makes on first use;
# every file and folder of the prefix but the kit, the temporary folders and
# the registry files themselves.
state() {
    wine reg export HKCU "C:\\state.reg" /y >/dev/null 2>&1
    iconv -f UTF-16LE -t UTF-8 "$WINEPREFIX/drive_c/state.reg" | tr -d "\r" |
        awk '/^\[/ { skip = index($0, "[HKEY_CURRENT_USER\\Software\\Wine") == 1 ||
                      $0 == "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced]" }
             !skip' >"$work/$1.reg"
    rm -f "$WINEPREFIX/drive_c/state.reg"
    (cd "$WINEPREFIX/drive_c" && find . -path ./kit -prune -o -path "*/temp" -prune -o -path "*/Temp" -prune \
        -o ! -name "*.reg" -print | sort) >"$work/$1.files"
}
expect_state_as() {
    diff "$work/$1.reg" "$work/$2.reg" >&2 || fail "$3: the current user's registry is not as before"
    diff "$work/$1.files" "$work/$2.files" >&2 || fail "$3: the prefix's files are not as before"
}
# The report of the last run, without its CR.
report() { tr -d '\r' <"$kit/report.txt"; }
keep_report() { cp "$kit/report.txt" "$work/report-$1.txt" 2>/dev/null || true; }
expect_in_report() { report | grep -q -e "$1" || fail "$2: the report does not say \"$1\""; }
# The Unix process of a Windows program of this bench, by its name: another
# bench of the same host (the test command runs two at once) may run the
# same program.
process_of() {
    for pid in $(pgrep -f "$1"); do
        if { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX"; then
            echo "$pid"
            return 0
        fi
    done
    return 1
}
# Waits up to $2 tenths of a second for the command after it to succeed.
wait_for() {
    tenths=$1
    shift
    until "$@"; do
        [ "$tenths" -gt 0 ] || return 1
        sleep 0.1
        tenths=$((tenths - 1))
    done
}

# The whole run, on a user's own wallpaper and sounds whose names code page
# 932 cannot carry: each must come back as it was.
wine reg add 'HKCU\Control Panel\Desktop' /v Wallpaper /d 'C:\users\Public\Pictures\Café ☃.bmp' /f >/dev/null 2>&1
wine reg add 'HKCU\AppEvents\Schemes\Apps\.Default\SystemStart\.Current' /ve /d 'C:\sounds\my start ☃.wav' /f >/dev/null 2>&1
wine reg add 'HKCU\AppEvents\Schemes\Apps\.Default\SystemExit\.Current' /ve /d 'C:\sounds\exit é.wav' /f >/dev/null 2>&1
state before
grep -q 'Café ☃.bmp' "$work/before.reg" || fail "the user's own wallpaper could not be set up"
status=0
run_started=$(date +%s)
wine cmd /c "C:\\kit\\run-tests.cmd" /y >"$work/run.log" 2>&1 || status=$?
run_seconds=$(($(date +%s) - run_started))
state after
if [ ! -s "$kit/report.txt" ]; then
    fail "no report.txt (run-tests.cmd ended with $status)"
    exit 1
fi
report >"$work/report"
last=$(tail -n 1 "$work/report")
echo "$last" | grep -q -E '^[0-9]+ passed, 0 failed, [0-9]+ skipped$' || fail "the report ends \"$last\""
grep -q '^Run: ended, every test program ran' "$work/report" || fail "the report does not say the run ended"
grep -q '^Everything the tests touched was put back: yes$' "$work/report" || fail "the report says not everything was put back"
grep '^== ' "$work/report" | grep -v '(code page 932, ' >&2 && fail "a program did not run in code page 932 (above)"
grep -i '^skip.*code page' "$work/report" >&2 && fail "tests skipped for the code page (above)"
grep '^fail' "$work/report" >&2 || true
[ "$status" = 0 ] || fail "run-tests.cmd ended with exit status $status"
expect_state_as before after "the whole run"
summary="$last in $run_seconds s, everything back as it was"
grep '^skip' "$work/report" | sed 's/^/  /' >&2

if [ -n "$KIT_MISHAPS" ]; then
    # Ctrl+C (SIGINT, which Wine hands to the console's handlers) while the
    # editor's tests run: it ends them, puts back and writes the report.
    state before-stop
    GTEST_FILTER='EditorOnWine.*' wine cmd /c "C:\\kit\\run-tests.cmd" /y >"$work/stop.log" 2>&1 &
    cmd=$!
    if wait_for 300 process_of 'editor_wine_tests.exe' >/dev/null && sleep 3 &&
        kill -INT "$(process_of 'kit.run-tests.exe')"; then
        wait "$cmd" || true
        state after-stop
        keep_report stop
        expect_in_report '^Run: stopped by the user' "the stopped run"
        expect_in_report '^stop  EditorOnWine\..*: stopped by the user$' "the stopped run"
        expect_in_report '^Everything the tests touched was put back: yes$' "the stopped run"
        expect_in_report '^Stopped by the user in editor_wine_tests.exe' "the stopped run"
        expect_state_as before-stop after-stop "the stopped run"
    else
        wait "$cmd" || true
        fail "the stopped run: the editor's tests never ran, or the runner could not be stopped"
    fi

    # Killed for good while the Startup folder points elsewhere: the runner
    # and the test program end at once, as when the machine stops.
    state before-kill
    GTEST_FILTER='Names/UnrepresentableStartupFolder.*' wine cmd /c "C:\\kit\\run-tests.cmd" /y >"$work/kill.log" 2>&1 &
    cmd=$!
    moved() { wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders' /v Startup 2>/dev/null | grep -q 'utility-e2e'; }
    if wait_for 600 moved; then
        kill -KILL "$(process_of 'kit.run-tests.exe')" "$(process_of 'editor_wine_tests.exe')" 2>/dev/null || true
        wait "$cmd" 2>/dev/null || true
        for program in Utility.exe; do
            pid=$(process_of "$program") && kill -KILL "$pid" 2>/dev/null || true
        done
        sleep 1
        moved || fail "the killed run: the Startup folder was put back by the killed run itself: nothing to prove"
        keep_report killed
        expect_in_report '^Run: still going' "the killed run"
        # The next start, with a quick run after the journal.
        GTEST_FILTER='KitCaseResults.*' wine cmd /c "C:\\kit\\run-tests.cmd" /y >"$work/next.log" 2>&1 || true
        state after-kill
        keep_report next
        expect_in_report '^An earlier run of the kit did not end' "the next start"
        expect_in_report '^   put back HKCU.*User Shell Folders Startup$' "the next start"
        expect_in_report '^Run: ended' "the next start"
        expect_state_as before-kill after-kill "the next start after the killed run"
    else
        wait "$cmd" || true
        fail "the killed run: the Startup folder test never moved the Startup folder"
    fi
    summary="$summary; stopped with Ctrl+C, killed mid-test and ended at its time limit, each put back"

    # A program past the kit's time limit: ended with the editor it started,
    # its case reported as timed out, and the run goes on.
    state before-limit
    cp "$kit/kit/kit.ini" "$work/kit.ini"
    printf '[kit]\r\nTimeLimitSeconds=4\r\n' >"$kit/kit/kit.ini"
    GTEST_FILTER='EditorOnWine.*' wine cmd /c "C:\\kit\\run-tests.cmd" /y >"$work/limit.log" 2>&1 || true
    left=$(process_of 'Utility.exe' || true)
    cp "$work/kit.ini" "$kit/kit/kit.ini"
    state after-limit
    keep_report limit
    expect_in_report '^fail  EditorOnWine\..* (timed out: the kit ended the program after 4 s)$' "the run past the time limit"
    expect_in_report '^Run: ended, every test program ran' "the run past the time limit"
    expect_in_report '^Everything the tests touched was put back: yes$' "the run past the time limit"
    [ -z "$left" ] || fail "the run past the time limit: the editor the ended program had started still runs"
    expect_state_as before-limit after-limit "the run past the time limit"

    # Without the rights to write into the Windows folder, as a user who did
    # not start the kit as administrator.
    windows="$WINEPREFIX/drive_c/windows"
    trap 'chattr -i "$windows" 2>/dev/null || true' EXIT
    if chattr +i "$windows" 2>/dev/null; then
        state before-rights
        wine cmd /c "C:\\kit\\run-tests.cmd" /y >"$work/rights.log" 2>&1 || true
        chattr -i "$windows"
        state after-rights
        keep_report rights
        said=$(report | sed -n 's/^Rights: NO\. The tests cannot write into .*, so \([0-9]*\) tests will skip\..*/\1/p')
        skipped=$(report | grep -c '^skip .*: needs administrator rights' || true)
        if [ -z "$said" ]; then
            fail "the run without rights: the report does not say so at its top"
        elif [ "$said" != "$skipped" ]; then
            fail "the run without rights: the report said $said tests would skip, and $skipped skipped for it"
        fi
        grep -q 'cannot write into' "$work/rights.log" || fail "the run without rights: the console did not say so"
        report | grep '^fail' >&2 && fail "the run without rights: failures (above)"
        expect_state_as before-rights after-rights "the run without rights"
        summary="$summary; without rights $said tests said and skipped"
    else
        echo "kit-wine-test: the run without rights is not tried: this host cannot make a folder immutable (chattr +i)" >&2
    fi
fi
echo "$summary" >"$work/summary"
[ "$failures" -eq 0 ]
