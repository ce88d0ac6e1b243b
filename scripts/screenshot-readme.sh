#!/bin/sh
# Takes the README's picture of the editor in use: on a fresh bench, the demo
# desktop (scripts/demo-desktop.sh: five candidates in every list, their files
# present) with Utility.exe beside the changer in C:\Shufflo, shot at 96 dpi
# on a Wine virtual desktop, which draws the title bar.
# Usage: scripts/screenshot-readme.sh [ARCH] [OUT.png]
#        (default: i686 where the host runs it, docs/main-window.png)
set -eu
cd "$(dirname "$0")/.."
. scripts/wine-host.sh
wine_choose_arch "${1:-}"
out=${2:-docs/main-window.png}
scripts/build.sh "$arch" >/dev/null
exec scripts/wine-bench.sh sh -c '
    set -eu
    dir=build/'"$arch"'
    scripts/demo-desktop.sh "$dir/changer/Shufflo.exe"
    cp "$dir/editor/Utility.exe" "$WINEPREFIX/drive_c/Shufflo/Utility.exe"
    SHUFFLO_WINDOW_SHOT="$dir/tests/wine/window_shot.exe" \
        scripts/screenshot-editor.sh "$WINEPREFIX/drive_c/Shufflo/Utility.exe" 96 "$1"
' - "$out"
