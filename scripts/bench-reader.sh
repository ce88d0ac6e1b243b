#!/bin/sh
# Reader throughput on a settings file whose first slot line is one 64 MiB
# line, read by the shared reader (natively, and under Wine the i686 build,
# or the x86_64 one on a host without 32-bit support, when it is built)
# beside `cat` of the same file. For comparison, the same
# line as the folder header, which the reader passes over without keeping.
# Not a test: it prints figures and judges nothing.
set -eu
cd "$(dirname "$0")/.."

work=$(mktemp -d "${TMPDIR:-/tmp}/shufflo-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT

long_line() { head -c 67108864 /dev/zero | tr '\0' 'w'; }
{
    printf 'header\r\nD:\\SOUNDS\\\r\nheader\r\n'
    long_line
    printf '\r\nNot use\r\nNot use\r\nNot use\r\nNot use\r\n'
} >"$work/slot.dat"
{
    long_line
    printf '\r\nD:\\SOUNDS\\\r\nheader\r\na.wav\r\n'
} >"$work/header.dat"

. scripts/wine-host.sh
wine_host
arch=$(wine_preferred_arch)

cmake --preset release >/dev/null
cmake --build --preset release --target settings_read_bench >/dev/null

cat_speed() {
    best=
    for _ in 1 2 3 4 5; do
        start=$(date +%s%N)
        cat "$1" >/dev/null
        took=$(( $(date +%s%N) - start ))
        if [ -z "$best" ] || [ "$took" -lt "$best" ]; then best=$took; fi
    done
    echo "cat:       best $(( $(stat -c %s "$1") * 1000 / best )) MB/s"
}

for case in slot header; do
    file="$work/$case.dat"
    echo "== $case.dat: $(stat -c %s "$file") bytes, the 64 MiB line $( [ $case = slot ] && echo 'kept as a name' || echo 'passed over')"
    printf 'native    '
    build/release/tests/bench/settings_read_bench "$file" 5
    cat_speed "$file"
    if [ -x "build/$arch/tests/bench/settings_read_bench.exe" ]; then
        # The label printed inside the bench, after the bench's own notes.
        scripts/wine-bench.sh sh -c 'printf "wine %s " "$1"; shift; exec wine "$@"' - "$arch" \
            "build/$arch/tests/bench/settings_read_bench.exe" "Z:$(echo "$file" | tr / '\\\\')" 5
    fi
done
