#!/bin/sh
# Inside a bench (scripts/wine-bench.sh): the cross-compiled tests of the
# architectures named (by default every one the host can run), as their test
# kits run on Windows, each on a fresh bench of its own; the release
# zip of the host's first architecture unpacked and run (scripts/release.sh
# made it), then screenshots of the editor at two densities, kept in
# build/artifacts/.
# Usage: scripts/wine-tests.sh [ARCH...]
set -eu
cd "$(dirname "$0")/.."

. scripts/wine-host.sh
i686_how=$(wine_i686_how)

# The architectures named, or every one the host can run.
arches=${*:-$SHUFFLO_WINE_ARCHES}
for arch in $arches; do
    started=$(date +%s)
    case $arch in
        i686) echo "== Wine tests, i686, run $i686_how" ;;
        *) echo "== Wine tests, $arch" ;;
    esac
    # The test kit a tester runs on Windows, here under Wine's own cmd: the
    # same test programs ctest runs, once.
    tests/kit/kit-wine-test.sh "$arch"
    echo "== Wine tests, $arch: $(($(date +%s) - started)) s"
done

arch=${SHUFFLO_WINE_ARCHES%% *}
zip_name=$(scripts/zip-name.sh "$arch")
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

echo "== Wine tests ran here for: $arches"
case " $SHUFFLO_WINE_ARCHES " in *" i686 "*) echo "== i686 programs ran $i686_how" ;; esac
if [ -n "$SHUFFLO_WINE_WHY_64_ONLY" ]; then
    echo "== i686 Wine tests skipped: $SHUFFLO_WINE_WHY_64_ONLY"
fi
