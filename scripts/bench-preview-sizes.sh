#!/bin/sh
# The largest square picture the editor's preview loader shows, at 1, 8, 24
# and 32 bits a pixel, on one architecture, with the loader's peak working
# set for it. The loader runs alone in a process of its own
# (bitmap_load_probe, as the editor's is), on files that hold only their
# headers and are sparse: their pixels read as zeros, at disk speed,
# without taking the disk. Each side is doubled from 8192 until a picture is
# not shown (too large for memory, or refused by GDI), then halved towards
# the largest shown, to within 1/16. Not a test: it prints figures and
# judges nothing.
# Usage: scripts/bench-preview-sizes.sh [ARCH] [BITS...]
set -eu
cd "$(dirname "$0")/.."
. scripts/wine-host.sh
wine_choose_arch "${1:-}"
[ "$#" -gt 0 ] && shift
bits=${*:-1 8 24 32}
scripts/build.sh "$arch" >/dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/shufflo-sizes-XXXXXX")
trap 'rm -rf "$work"' EXIT

# A bottom-up BI_RGB bitmap of SIDE x SIDE at DEPTH, with a grey palette
# below 16 bits, as a sparse file of its whole size.
cat >"$work/make-picture.py" <<'PYTHON'
import struct, sys
path, side, depth = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
colours = 1 << depth if depth <= 8 else 0
table = b"".join(bytes((i * 255 // max(colours - 1, 1),) * 3 + (0,)) for i in range(colours))
offset = 14 + 40 + len(table)
pixels = (side * depth + 31) // 32 * 4 * side
info = struct.pack("<IiiHHIIiiII", 40, side, side, 1, depth, 0, 0, 2835, 2835, 0, 0)
with open(path, "wb") as f:
    f.write(b"BM" + struct.pack("<IHHI", min(offset + pixels, 0xFFFFFFFF), 0, 0, offset) + info + table)
    f.truncate(offset + pixels)
PYTHON

cat >"$work/search.sh" <<'SEARCH'
probe=build/$SHUFFLO_SIZES_ARCH/tests/wine/bitmap_load_probe.exe
picture=$SHUFFLO_SIZES_WORK/picture.bmp
# Shown: prints the peak working set in MB and succeeds.
shows() {
    python3 "$SHUFFLO_SIZES_WORK/make-picture.py" "$picture" "$1" "$2"
    out=$(wine "$probe" show "$(winepath -w "$picture")" 2>/dev/null | tr -d '\r') || true
    rm -f "$picture"
    case $out in *"size $1 $1"*) ;; *) return 1 ;; esac
    echo "$out" | awk '/^peak-after/ { printf "%.0f", $2 / 1048576 }'
}
echo "$SHUFFLO_SIZES_ARCH: the largest square picture the preview shows, and the loader's peak working set"
for depth in $SHUFFLO_SIZES_BITS; do
    shown=0 shown_peak=0 refused=8192
    while peak=$(shows "$refused" "$depth"); do
        shown=$refused shown_peak=$peak refused=$((refused * 2))
    done
    while [ "$shown" -gt 0 ] && [ $((refused - shown)) -gt $((shown / 16)) ]; do
        middle=$(((shown + refused) / 2))
        if peak=$(shows "$middle" "$depth"); then shown=$middle shown_peak=$peak; else refused=$middle; fi
    done
    bytes=$(((shown * depth + 31) / 32 * 4 * shown))
    printf "  %2s bits: %6d x %-6d (%d MB of pixels), peak %s MB; %d x %d not shown\n" \
        "$depth" "$shown" "$shown" $((bytes / 1048576)) "$shown_peak" "$refused" "$refused"
done
SEARCH

SHUFFLO_SIZES_WORK=$work SHUFFLO_SIZES_BITS=$bits SHUFFLO_SIZES_ARCH=$arch \
    scripts/wine-bench.sh sh "$work/search.sh"
