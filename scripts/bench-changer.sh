#!/bin/sh
# Shufflo.exe against an empty Win32 program of the same toolchain, run in
# turns in one warm Wine prefix with a full settings file: wall time and
# peak memory of each, their ratios, and both file sizes.
# Usage: scripts/bench-changer.sh [ARCH] [RUNS]   (ARCH i686 or x86_64; default i686, 40 runs)
set -eu
cd "$(dirname "$0")/.."
arch=${1:-i686}
runs=${2:-40}
scripts/build.sh "$arch" >/dev/null
exec scripts/wine-bench.sh sh -c '
    set -eu
    changer=build/'"$arch"'/changer/Shufflo.exe
    empty=build/'"$arch"'/tests/bench/empty_program.exe
    scripts/demo-desktop.sh "$changer"
    cp "$empty" "$WINEPREFIX/drive_c/Shufflo/Empty.exe"
    cd "$WINEPREFIX/drive_c/Shufflo"

    # One run: wall time in microseconds and peak resident memory in KiB.
    measure() {
        start=$(date +%s%N)
        rss=$(/usr/bin/time -f %M wine "$1" 2>&1 >/dev/null | tail -n 1)
        echo "$(( ($(date +%s%N) - start) / 1000 )) $rss"
    }
    for _ in 1 2 3 4 5; do measure Shufflo.exe >/dev/null; measure Empty.exe >/dev/null; done  # warm up

    : >changer.txt; : >empty.txt
    i=0
    while [ $i -lt '"$runs"' ]; do
        measure Shufflo.exe >>changer.txt
        measure Empty.exe >>empty.txt
        i=$((i + 1))
    done

    median() { sort -n | awk "{ v[NR] = \$1 } END { print v[int((NR + 1) / 2)] }"; }
    changer_us=$(cut -d" " -f1 changer.txt | median); empty_us=$(cut -d" " -f1 empty.txt | median)
    changer_kb=$(cut -d" " -f2 changer.txt | median); empty_kb=$(cut -d" " -f2 empty.txt | median)
    echo "'"$arch"', '"$runs"' runs each, in turns, medians:"
    echo "  Shufflo.exe: $(stat -c %s Shufflo.exe) bytes, ${changer_us} us, ${changer_kb} KiB peak"
    echo "  empty:       $(stat -c %s Empty.exe) bytes, ${empty_us} us, ${empty_kb} KiB peak"
    awk -v a="$changer_us" -v b="$empty_us" -v c="$changer_kb" -v d="$empty_kb" \
        "BEGIN { printf \"  wall-time ratio %.3f, peak-memory ratio %.3f\\n\", a / b, c / d }"
'
