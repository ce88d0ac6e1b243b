#!/bin/sh
# A screenshot of the editor's main window on a Wine virtual desktop (which
# draws the title bar), at the given density. Inside a bench:
#   scripts/wine-bench.sh scripts/screenshot-editor.sh Utility.exe DPI OUT.png
set -eu
editor=$1
dpi=$2
out=$3

wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
wine explorer /desktop=shot,1024x768 "$editor" >/dev/null 2>&1 &
desktop=$!
sleep "${SCREENSHOT_WAIT:-5}"
mkdir -p "$(dirname "$out")"
import -window root "$out"
kill "$desktop" 2>/dev/null || true
wineserver -k
echo "screenshot: $out ($dpi dpi)"
