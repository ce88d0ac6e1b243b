#!/bin/sh
# The host decision of scripts/wine-host.sh over stand-in loaders: one that
# names itself, one that cannot start (as a 32-bit loader on a kernel
# without IA-32 emulation), one that is missing. Each row: 32-bit loader,
# 64-bit loader, SHUFFLO_WINE64_ONLY, expected architectures ("fails" when
# the decision must fail).
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/shufflo-wine-host.XXXXXX")
trap 'rm -rf "$work"' EXIT
. "$root/scripts/wine-host.sh"

printf '#!/bin/sh\necho wine-8.0\n' >"$work/starts"
printf '\177ELF\001\001\001' >"$work/cannot-start"
head -c 120 /dev/zero >>"$work/cannot-start"
chmod +x "$work/starts" "$work/cannot-start"

failed=0
row=0
while read -r loader32 loader64 only64 expected; do
    row=$((row + 1))
    wine_loader32="$work/$loader32" wine_loader64="$work/$loader64"
    if SHUFFLO_WINE64_ONLY=$only64 wine_host 2>"$work/stderr"; then actual=$wine_arches; else actual=fails; fi
    actual=$(echo "$actual" | tr ' ' +)
    if [ "$actual" != "$expected" ]; then
        echo "wine-host-test: row $row ($loader32 $loader64 SHUFFLO_WINE64_ONLY=$only64): expected $expected, got $actual" >&2
        failed=1
    fi
    if [ "$actual" = x86_64 ] && [ -z "$wine_why_64_only" ]; then
        echo "wine-host-test: row $row: 64-bit only without a reason" >&2
        failed=1
    fi
    if [ "$actual" = fails ] && ! grep -q "$wine_loader64" "$work/stderr"; then
        echo "wine-host-test: row $row: the failure does not name the 64-bit loader" >&2
        failed=1
    fi
done <<'ROWS'
starts       starts       0 i686+x86_64
cannot-start starts       0 x86_64
missing      starts       0 x86_64
starts       starts       1 x86_64
starts       cannot-start 0 fails
starts       missing      0 fails
cannot-start cannot-start 1 fails
ROWS

# The emulator is taken only from qemu 9 on: 7.2 starts a 32-bit Wine program in minutes.
while read -r version expected; do
    printf '#!/bin/sh\necho "qemu-i386 version %s (Debian)"\necho "Copyright"\n' "$version" >"$work/qemu"
    chmod +x "$work/qemu"
    wine_emulator="$work/qemu"
    if emulator_is_fast_enough; then actual=fast; else actual=slow; fi
    if [ "$actual" != "$expected" ]; then
        echo "wine-host-test: qemu $version judged $actual, expected $expected" >&2
        failed=1
    fi
done <<'ROWS'
7.2.19 slow
8.2.0 slow
9.0.0 fast
10.0.2 fast
ROWS
wine_emulator="$work/missing"
if emulator_is_fast_enough; then echo "wine-host-test: a missing emulator judged fast" >&2; failed=1; fi

wine_arches="i686 x86_64"
[ "$(wine_preferred_arch)" = i686 ] || { echo "wine-host-test: i686 is not preferred where it runs" >&2; failed=1; }
wine_arches=x86_64 wine_why_64_only="a reason"
if wine_require_arch i686 2>/dev/null; then echo "wine-host-test: i686 required on a 64-bit-only host passed" >&2; failed=1; fi
[ $failed -eq 0 ] && echo "wine-host-test: every row decided as expected"
exit $failed
