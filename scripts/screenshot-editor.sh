#!/bin/sh
# A screenshot of the editor's main window on a Wine virtual desktop (which
# draws the title bar), at the given density. Inside a bench:
#   scripts/wine-bench.sh scripts/screenshot-editor.sh Utility.exe DPI OUT.png
# The shot is taken once the window has painted (window_shot.exe of the same
# build), and the editor is closed again; the bench's wineserver goes on.
set -eu
editor=$1
dpi=$2
out=$3
# The shooter of the editor's build, or SHUFFLO_WINDOW_SHOT for an editor copied elsewhere.
shooter=${SHUFFLO_WINDOW_SHOT:-"$(dirname "$(dirname "$editor")")/tests/wine/window_shot.exe"}
bmp="$out.bmp"

mkdir -p "$(dirname "$out")"
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
# The shooter, and the editor it starts, on a virtual desktop of their own.
# (Run through `explorer /desktop`, the call would return only when the
# desktop closes, seconds after its last program.)
wine reg add 'HKCU\Software\Wine\AppDefaults\window_shot.exe\Explorer' /v Desktop /d shot /f >/dev/null
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v shot /d 1024x768 /f >/dev/null
wine "$shooter" "$editor" TfmMain "$bmp"
[ -s "$bmp" ] || { echo "screenshot-editor: no picture taken of $editor" >&2; exit 1; }
# Only the window: the empty desktop around it is cut away.
convert "$bmp" -trim +repage "$out"
rm -f "$bmp"
echo "screenshot: $out ($dpi dpi)"
