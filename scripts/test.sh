#!/bin/sh
# Installs what is missing, builds, and runs every test:
# native unit and contract tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# the settings reader fuzzed for a bounded time, and the same tests
# cross-compiled for i686 and x86_64 run under Wine on a fresh bench.
# Run as root on Debian 12.
set -eu
cd "$(dirname "$0")/.."

FUZZ_SECONDS=${FUZZ_SECONDS:-60}

scripts/install-deps.sh
scripts/build.sh native i686 x86_64

echo "== native tests"
ctest --test-dir build/native --output-on-failure

echo "== fuzz the settings reader for $FUZZ_SECONDS s"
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

echo "== Wine tests (i686, x86_64)"
scripts/wine-bench.sh sh -c '
    ctest --test-dir build/i686 --output-on-failure &&
    ctest --test-dir build/x86_64 --output-on-failure'

echo "== screenshots of the editor (build/artifacts)"
scripts/wine-bench.sh sh -c '
    for dpi in 96 144; do
        scripts/screenshot-editor.sh build/i686/editor/Utility.exe $dpi build/artifacts/main-window-${dpi}dpi.png
    done'

echo "== all tests passed"
