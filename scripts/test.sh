#!/bin/sh
# Installs what is missing, builds, and runs every test:
# native unit and contract tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# the release zips, the import tables of the programs against what Windows 95 provides,
# the settings reader, the changer's whole run and the editor's round trip fuzzed
# for a bounded time, and the same tests
# cross-compiled for i686 and x86_64 run under Wine on a fresh bench
# (x86_64 alone where the host cannot run 32-bit programs).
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

# Fresh Wine benches for this run, made while the fuzzers run: they take
# their time whatever else runs, and making a prefix is half waiting. With
# two architectures, a second bench runs the second one's tests beside the
# first's (scripts/wine-tests.sh).
export SHUFFLO_BENCH_DIR="$PWD/build/test-bench"
second_bench="$PWD/build/test-bench-2"
remove_benches() {
    scripts/wine-bench.sh --remove
    SHUFFLO_BENCH_DIR="$second_bench" scripts/wine-bench.sh --remove
}
remove_benches
# From here the exit removes the benches as well.
cleanup() { remove_benches; scripts/i686-emulation.sh off; }
step "fuzz the settings reader, the changer's whole run and the editor's round trip, $FUZZ_SECONDS s at once; meanwhile, the Wine benches"
scripts/fuzz.sh "$FUZZ_SECONDS" &
fuzz=$!
benches=
if [ "$wine_arches" != "${wine_arches% *}" ]; then
    SHUFFLO_BENCH_DIR="$second_bench" scripts/wine-bench.sh true &
    benches=$!
fi
bench_made=yes
scripts/wine-bench.sh true || bench_made=
if [ -n "$benches" ]; then
    wait "$benches" || bench_made=
    export SHUFFLO_SECOND_BENCH_DIR="$second_bench"
fi
wait "$fuzz"
[ -n "$bench_made" ] || { echo "test.sh: the Wine benches could not be made" >&2; exit 1; }

# The checks of the zips, the guide and the import tables take a core for
# half a minute: they run beside the Wine tests, which leave one mostly idle.
checks_log=build/release-and-import-checks.log
(
    started=$(date +%s)
    echo "== release zips: their files, sizes and guide"
    tests/release/release-test.sh
    tests/release/readme-check-test.sh
    echo "== imports of the programs: only what Windows 95 provides"
    scripts/check-imports.sh
    tests/imports/check-imports-test.sh
    echo "== release and import checks: $(($(date +%s) - started)) s"
) >"$checks_log" 2>&1 &
checks=$!

step "Wine tests; meanwhile, the checks of the release zips and the import tables"
tests/scripts/wine-host-test.sh
scripts/wine-bench.sh scripts/wine-tests.sh
checks_status=0
wait "$checks" || checks_status=$?
cat "$checks_log"
[ "$checks_status" -eq 0 ] || { echo "test.sh: the release or import checks failed" >&2; exit 1; }

step "all tests passed"
