#!/bin/sh
# Inside a bench (scripts/wine-bench.sh): the cross-compiled tests of every
# architecture the host can run, the release zip of the first one unpacked
# and run (scripts/release.sh made it), then screenshots of the editor at
# two densities, kept in build/artifacts/.
set -eu
cd "$(dirname "$0")/.."

. scripts/wine-host.sh
i686_how=$(wine_i686_how)

# With a second bench (SHUFFLO_SECOND_BENCH_DIR, which the test command
# makes), the last architecture's tests run there meanwhile, on a prefix,
# wineserver and display of their own: the i686 tests keep one core busy
# (all the more under emulation), the x86_64 ones mostly wait for windows.
arches=$SHUFFLO_WINE_ARCHES
second=
if [ -n "${SHUFFLO_SECOND_BENCH_DIR:-}" ] && [ "$arches" != "${arches% *}" ]; then
    second=${arches##* }
    arches=${arches% *}
    second_log=build/wine-tests-$second.log
    echo "== Wine tests, $second, on a second bench meanwhile (its log follows the first ones)"
    (
        started=$(date +%s)
        status=0
        SHUFFLO_BENCH_DIR=$SHUFFLO_SECOND_BENCH_DIR scripts/wine-bench.sh ctest --preset "$second" || status=$?
        echo "== Wine tests, $second: $(($(date +%s) - started)) s"
        exit "$status"
    ) >"$second_log" 2>&1 &
    second_pid=$!
    trap 'kill "$second_pid" 2>/dev/null || true' EXIT
fi

for arch in $arches; do
    started=$(date +%s)
    case $arch in
        i686) echo "== Wine tests, i686, run $i686_how" ;;
        *) echo "== Wine tests, $arch" ;;
    esac
    ctest --preset "$arch"
    echo "== Wine tests, $arch: $(($(date +%s) - started)) s"
done

arch=${SHUFFLO_WINE_ARCHES%% *}
case $arch in i686) zip_name=win32 ;; *) zip_name=win64 ;; esac
echo "== the $zip_name release zip, unpacked and run"
unpacked=build/package/unpacked-$zip_name
rm -rf "$unpacked"
unzip -q "build/Shufflo-$(scripts/version.sh)-$zip_name.zip" -d "$unpacked"
# On a virtual desktop of its own, which draws title bars (and so the icon).
wine reg add 'HKCU\Software\Wine\AppDefaults\release_wine_tests.exe\Explorer' /v Desktop /d release /f >/dev/null
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v release /d 1024x768 /f >/dev/null
wine "build/$arch/tests/release/release_wine_tests.exe" "$PWD/$unpacked" --gtest_brief=1

echo "== screenshots of the editor ($arch, build/artifacts)"
for dpi in 96 144; do
    scripts/screenshot-editor.sh "build/$arch/editor/Utility.exe" $dpi "build/artifacts/main-window-${dpi}dpi.png"
done

if [ -n "$second" ]; then
    second_status=0
    wait "$second_pid" || second_status=$?
    trap - EXIT
    echo "== Wine tests, $second, from the second bench:"
    cat "$second_log"
    [ "$second_status" -eq 0 ] || { echo "wine-tests: the $second tests failed" >&2; exit 1; }
fi

echo "== Wine tests ran for: $SHUFFLO_WINE_ARCHES"
case " $SHUFFLO_WINE_ARCHES " in *" i686 "*) echo "== i686 programs ran $i686_how" ;; esac
if [ -n "$SHUFFLO_WINE_WHY_64_ONLY" ]; then
    echo "== i686 Wine tests skipped: $SHUFFLO_WINE_WHY_64_ONLY"
fi
