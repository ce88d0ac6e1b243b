#!/bin/sh
# Inside a bench (scripts/wine-bench.sh): the cross-compiled tests of every
# architecture the host can run, then screenshots of the editor at two
# densities, kept in build/artifacts/.
set -eu
cd "$(dirname "$0")/.."

for arch in $SHUFFLO_WINE_ARCHES; do
    echo "== Wine tests, $arch"
    ctest --test-dir "build/$arch" --output-on-failure
done

arch=${SHUFFLO_WINE_ARCHES%% *}
echo "== screenshots of the editor ($arch, build/artifacts)"
for dpi in 96 144; do
    scripts/screenshot-editor.sh "build/$arch/editor/Utility.exe" $dpi "build/artifacts/main-window-${dpi}dpi.png"
done

echo "== Wine tests ran for: $SHUFFLO_WINE_ARCHES"
if [ -n "$SHUFFLO_WINE_WHY_64_ONLY" ]; then
    echo "== i686 Wine tests skipped: $SHUFFLO_WINE_WHY_64_ONLY"
fi
