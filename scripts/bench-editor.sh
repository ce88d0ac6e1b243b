#!/bin/sh
# The editor's start: time from process start to the main window being
# visible, against a program that opens one empty window, in turns in one
# warm Wine prefix. Between them, a program that opens a window of the
# editor's 31 controls made the plainest way (same classes, styles, font
# and manifest): the floor of any start of this window.
# Usage: scripts/bench-editor.sh [ARCH] [RUNS]
# With SHUFFLO_BENCH_OTHER_EDITOR=PATH, another build's Utility.exe (an
# earlier commit's, say) runs in the same turns, as Utility-other.exe.
set -eu
cd "$(dirname "$0")/.."
. scripts/wine-host.sh
wine_choose_arch "${1:-}"
runs=${2:-20}
scripts/build.sh "$arch" >/dev/null
exec scripts/wine-bench.sh sh -c '
    dir=build/'"$arch"'
    mkdir -p "$WINEPREFIX/drive_c/Bench"
    cp "$dir/editor/Utility.exe" "$dir/tests/bench/controls_window.exe" "$dir/tests/bench/minimal_window.exe" \
        "$WINEPREFIX/drive_c/Bench/"
    other=
    if [ -n "${SHUFFLO_BENCH_OTHER_EDITOR:-}" ]; then
        cp "$SHUFFLO_BENCH_OTHER_EDITOR" "$WINEPREFIX/drive_c/Bench/Utility-other.exe"
        other="C:\\Bench\\Utility-other.exe TfmMain"
    fi
    # $other is two words or none.
    wine "$dir/tests/bench/startup_timer.exe" '"$runs"' "C:\\Bench\\Utility.exe" TfmMain $other \
        "C:\\Bench\\controls_window.exe" ControlsWindow "C:\\Bench\\minimal_window.exe" MinimalWindow
'
