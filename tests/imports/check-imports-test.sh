#!/bin/sh
# The import check's own test: a planted program with a function Windows 95
# lacks, one only 64-bit Windows has, one to be looked up at run time, a DLL
# not in the list and the shared C++ runtime must fail with each named; the
# same program kept clean, with the static runtime the real programs use,
# must pass. A looked-up function missing from the list fails too.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
work="$root/build/imports-test"
mkdir -p "$work"
cxx=i686-w64-mingw32-g++-win32

"$cxx" -o "$work/planted.exe" "$root/tests/imports/Planted.cpp" -lversion
"$cxx" -DCLEAN -static -static-libgcc -static-libstdc++ -o "$work/clean.exe" "$root/tests/imports/Planted.cpp"

failed=0
if "$root/scripts/check-imports.sh" "$work/planted.exe" >"$work/planted.log" 2>&1; then
    echo "check-imports-test: the planted program passed the check" >&2
    failed=1
fi
for expected in \
    'USER32.DLL GetAncestor is not in the set Windows 95 provides' \
    'KERNEL32.DLL RtlCaptureContext is known to 64-bit Windows only' \
    'imports from VERSION.dll, which is not in the list' \
    'USER32.DLL SendMessageW is imported, but Windows 95 lacks it: look it up at run time' \
    'depends on the runtime DLL libstdc++-6.dll'; do
    if ! grep -qF "$expected" "$work/planted.log"; then
        echo "check-imports-test: not reported: $expected" >&2
        failed=1
    fi
done
if ! "$root/scripts/check-imports.sh" "$work/clean.exe" >"$work/clean.log" 2>&1; then
    cat "$work/clean.log" >&2
    echo "check-imports-test: the clean program failed the check" >&2
    failed=1
fi
# A looked-up function the list does not name.
printf '%s\n' 'inline SystemFunction<decltype(::GetAncestor)> GetAncestor{"USER32.dll", "GetAncestor"};' >"$work/lookups.h"
if SHUFFLO_LOOKUPS="$work/lookups.h" "$root/scripts/check-imports.sh" "$work/clean.exe" >"$work/lookups.log" 2>&1 ||
    ! grep -qF 'USER32.dll GetAncestor is looked up at run time but is not in the list' "$work/lookups.log"; then
    cat "$work/lookups.log" >&2
    echo "check-imports-test: an unlisted looked-up function was not reported" >&2
    failed=1
fi
[ $failed -eq 0 ] && echo "check-imports-test: planted faults found, clean program passed"
exit $failed
