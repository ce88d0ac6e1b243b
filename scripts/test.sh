#!/bin/sh
# Installs what is missing, builds, and runs every test:
# native unit and contract tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# the import tables of the programs against what Windows 95 provides,
# the settings reader fuzzed for a bounded time, and the same tests
# cross-compiled for i686 and x86_64 run under Wine on a fresh bench
# (x86_64 alone where the host cannot run 32-bit programs).
# Run as root on Debian 12.
set -eu
cd "$(dirname "$0")/.."

FUZZ_SECONDS=${FUZZ_SECONDS:-60}
started=$(date +%s)
step() { echo "== $* ($(( $(date +%s) - started )) s)"; }

scripts/install-deps.sh
scripts/build.sh native i686 x86_64

step "native tests"
ctest --test-dir build/native --output-on-failure

step "imports of the programs: only what Windows 95 provides"
scripts/check-imports.sh
tests/imports/check-imports-test.sh

step "fuzz the settings reader for $FUZZ_SECONDS s"
cmake --preset fuzz >/dev/null
cmake --build build/fuzz --target settings_reader_fuzz
corpus=$(mktemp -d "${TMPDIR:-/tmp}/shufflo-corpus.XXXXXX")
trap 'rm -rf "$corpus"' EXIT
if ! build/fuzz/tests/fuzz/settings_reader_fuzz -max_total_time="$FUZZ_SECONDS" -print_final_stats=1 \
    -artifact_prefix=build/fuzz/ "$corpus" tests/fuzz/seeds >build/fuzz/fuzz.log 2>&1; then
    tail -n 40 build/fuzz/fuzz.log
    echo "fuzzing found a fault; the input is kept in build/fuzz/" >&2
    exit 1
fi
tail -n 5 build/fuzz/fuzz.log

step "Wine tests"
tests/scripts/wine-host-test.sh
scripts/wine-bench.sh scripts/wine-tests.sh

step "all tests passed"
