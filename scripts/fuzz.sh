#!/bin/sh
# Runs every libFuzzer target for a bounded time, all at once, from the seeds and
# what earlier runs found (build/fuzz/corpus/). A fault stops the run with
# the input kept in build/fuzz/.
# Usage: scripts/fuzz.sh [SECONDS]        (default 30; the test command
# runs them short, a long hunt is e.g. scripts/fuzz.sh 1200)
#        scripts/fuzz.sh --build-only      (builds the targets, runs none)
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-30}
targets="settings_reader_fuzz change_run_fuzz editor_round_trip_fuzz"

[ -f build/fuzz/build.ninja ] || cmake --preset fuzz >/dev/null
# shellcheck disable=SC2086
cmake --build --preset fuzz --target $targets
[ "$seconds" != --build-only ] || exit 0
# One target a core: each still runs its full time on a core of its own.
run_target() {
    target=$1
    corpus=build/fuzz/corpus/$target
    log=build/fuzz/$target.log
    mkdir -p "$corpus"
    # -timeout: an input that runs on for seconds is a fault too, not a stalled run.
    if ! "build/fuzz/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="build/fuzz/$target-" "$corpus" tests/fuzz/seeds >"$log" 2>&1; then
        tail -n 40 "$log"
        echo "fuzz.sh: $target found a fault; the input is kept in build/fuzz/" >&2
        return 1
    fi
    echo "fuzz.sh: $target: $(sed -n 's/^stat::number_of_executed_units: *//p' "$log") runs in $seconds s, no fault"
}

# Every target at once, for the same wall time: they share the cores, and
# the step costs the test command SECONDS, not SECONDS for each target.
status=0
pids=
for target in $targets; do
    run_target "$target" &
    pids="$pids $!"
done
for pid in $pids; do wait "$pid" || status=1; done
exit $status
