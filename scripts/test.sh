#!/bin/sh
# Installs what is missing, builds, and runs every test:
# native unit and contract tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# the release zips, the import tables of the programs against what Windows 95 provides,
# the settings reader, the changer's whole run and the editor's round trip fuzzed
# for a bounded time, and the same tests
# cross-compiled for i686 and x86_64 run under Wine on a fresh bench
# (x86_64 alone where the host cannot run 32-bit programs), and the x86_64
# test kit as a tester runs it, in code pages 932 and 1252, stopped with
# Ctrl+C, killed in the middle and run without administrator rights.
# Run as root on Debian 12.
set -eu
cd "$(dirname "$0")/.."

FUZZ_SECONDS=${FUZZ_SECONDS:-30}
started=$(date +%s)
step() { echo "== $* ($(( $(date +%s) - started )) s)"; }

scripts/install-deps.sh
# Where the kernel cannot run 32-bit programs, they run under emulation for
# this run (scripts/i686-emulation.sh); the registration goes at the end.
cleanup() { scripts/i686-emulation.sh off; }
trap cleanup EXIT
trap 'exit 130' INT TERM
if [ "${SHUFFLO_WINE64_ONLY:-}" != 1 ] && ! scripts/i686-emulation.sh on; then
    echo "== i686 emulation could not be set up: the i686 Wine tests cannot run (reason above)"
fi
. scripts/wine-host.sh
wine_host || exit 1

# The i686 programs are built, checked and zipped everywhere; its test
# programs only where they can run.
case " $wine_arches " in
    *" i686 "*)
        echo "== i686 Wine tests will run $(wine_i686_how)"
        scripts/build.sh native x86_64 i686
        ;;
    *)
        scripts/build.sh native x86_64
        echo "== build i686: the programs alone (its tests cannot run here: $wine_why_64_only)"
        cmake --preset i686 >/dev/null
        cmake --build --preset i686 --target Shufflo Utility
        ;;
esac
echo "== build fuzz"
fuzz_started=$(date +%s)
scripts/fuzz.sh --build-only
echo "== build fuzz: $(($(date +%s) - fuzz_started)) s"

step "native tests"
ctest --preset native

step "release zips"
scripts/release.sh --no-install

# A fresh Wine bench for this run, made while the fuzzers run: it takes its
# time whatever else runs, and making a prefix is half waiting. The test
# kits make a fresh one each, as a tester's Windows is.
export SHUFFLO_BENCH_DIR="$PWD/build/test-bench"
remove_benches() { scripts/wine-bench.sh --remove; }
remove_benches
# From here the exit removes the benches as well.
cleanup() { remove_benches; scripts/i686-emulation.sh off; }
step "fuzz the settings reader, the changer's whole run and the editor's round trip, $FUZZ_SECONDS s at once; meanwhile, the Wine benches"
scripts/fuzz.sh "$FUZZ_SECONDS" &
fuzz=$!
bench_made=yes
scripts/wine-bench.sh true || bench_made=
wait "$fuzz"
[ -n "$bench_made" ] || { echo "test.sh: the Wine benches could not be made" >&2; exit 1; }

release_and_import_checks() {
    checks_started=$(date +%s)
    echo "== release zips: their files, sizes and guide"
    tests/release/release-test.sh
    tests/release/readme-check-test.sh
    echo "== imports of the programs: only what Windows 95 provides"
    scripts/check-imports.sh
    tests/imports/check-imports-test.sh
    echo "== the Windows workflow, as GitHub reads it"
    tests/scripts/workflow-check.sh
    echo "== release and import checks: $(($(date +%s) - checks_started)) s"
}

tests/scripts/wine-host-test.sh
first_arch=${wine_arches%% *}
if [ "$first_arch" = "$wine_arches" ]; then
    step "release and import checks"
    release_and_import_checks
    step "Wine tests"
    scripts/wine-bench.sh scripts/wine-tests.sh
    step "the test kit in code page 1252, as on the hosted Windows images, stopped, killed and without rights"
    tests/kit/kit-wine-test.sh "$first_arch" en_US.UTF-8 --mishaps
else
    # Two lanes: the first architecture's Wine tests (i686, which keeps a
    # core busy, the more so under emulation), the release zip and the
    # screenshots here; beside it, the other architecture's test kit (in
    # code page 932, stopped, killed and without rights, then in 1252), then
    # the checks of the zips, the guide and the import tables,
    # which so take the other core in turn rather than a third share.
    second_arch=${wine_arches##* }
    lane_log=build/second-lane.log
    (
        lane_started=$(date +%s)
        echo "== Wine tests, $second_arch: the test kit, stopped, killed and without rights too"
        tests/kit/kit-wine-test.sh "$second_arch" --mishaps
        echo "== the test kit in code page 1252, as on the hosted Windows images"
        tests/kit/kit-wine-test.sh "$second_arch" en_US.UTF-8
        echo "== Wine tests, $second_arch: $(($(date +%s) - lane_started)) s"
        release_and_import_checks
    ) >"$lane_log" 2>&1 &
    lane=$!
    step "Wine tests, $first_arch; meanwhile $second_arch, then the release and import checks"
    scripts/wine-bench.sh scripts/wine-tests.sh "$first_arch"
    lane_status=0
    wait "$lane" || lane_status=$?
    step "the second lane: $second_arch, then the release and import checks"
    cat "$lane_log"
    [ "$lane_status" -eq 0 ] || { echo "test.sh: the second lane failed (above)" >&2; exit 1; }
fi

step "all tests passed"
