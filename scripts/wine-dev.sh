#!/bin/sh
# A Wine bench that stays up between runs, for development: the bench of
# scripts/wine-bench.sh kept in build/wine-dev/ (prefix, wineserver, Xvfb,
# openbox), so that only the first run makes the prefix and later ones
# start at once. The test command never uses it: it makes a fresh bench
# every time.
# Usage: scripts/wine-dev.sh COMMAND [ARG...]   run a command on the kept bench
#        scripts/wine-dev.sh --stop              end its processes (the prefix stays)
#        scripts/wine-dev.sh --remove            end them and remove the bench
# For example, one case of a cross-compiled test program (GoogleTest reads
# its filter from the environment, which Wine passes on):
#   GTEST_FILTER='IsSameName.*' scripts/wine-dev.sh ctest --preset x86_64 -R common_tests
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$root/build/wine-dev

case ${1:-} in
    "") echo "usage: scripts/wine-dev.sh COMMAND [ARG...] | --stop | --remove" >&2; exit 2 ;;
esac
cd "$root"
SHUFFLO_BENCH_DIR=$dir exec scripts/wine-bench.sh "$@"
