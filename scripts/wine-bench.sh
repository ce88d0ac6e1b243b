#!/bin/sh
# Runs a command on a Wine test bench made for this run alone:
# - a throwaway prefix, created once, removed at the end;
# - code page 932 (LC_ALL=ja_JP.UTF-8), as on the target systems;
# - one persistent wineserver for the whole run, so each program starts fast;
# - the audio driver blanked (no ALSA noise, no second lost per start);
# - an Xvfb display with a window manager (openbox): without one, Wine waits
#   2 s for a confirmation each time a top-level window is hidden or closed;
# - the loaders this host can start (scripts/wine-host.sh): on a host without
#   32-bit support, the 64-bit loader alone and a 64-bit prefix.
# The command sees SHUFFLO_WINE_ARCHES, the architectures whose programs can
# run ("i686 x86_64" or "x86_64"), and SHUFFLO_WINE_WHY_64_ONLY.
# Usage: scripts/wine-bench.sh COMMAND [ARG...]
# Set SHUFFLO_KEEP_PREFIX=1 to keep the prefix for a look afterwards.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine-host.sh"

fail() {
    echo "wine-bench: $*" >&2
    exit 1
}

for tool in Xvfb openbox xprop; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh installs it)"
done
wine_host || fail "no Wine loader can start on this host"
export SHUFFLO_WINE_ARCHES="$wine_arches" SHUFFLO_WINE_WHY_64_ONLY="$wine_why_64_only"

bench=$(mktemp -d "${TMPDIR:-/tmp}/shufflo-bench.XXXXXX")
export WINEPREFIX="$bench/prefix"
xvfb_pid=
wm_pid=
finish() {
    status=$?
    wineserver -k 2>/dev/null || true
    [ -z "$wm_pid" ] || kill "$wm_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    if [ "${SHUFFLO_KEEP_PREFIX:-}" = 1 ]; then
        echo "wine-bench: prefix kept in $WINEPREFIX" >&2
    else
        rm -rf "$bench"
    fi
    exit "$status"
}
trap finish EXIT
trap 'exit 130' INT TERM

export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=ja_JP.UTF-8
export LANG=ja_JP.UTF-8

if [ -n "$wine_why_64_only" ]; then
    # `wine` would pick the 32-bit loader: every command goes to the 64-bit one.
    mkdir "$bench/bin"
    printf '#!/bin/sh\nexec %s "$@"\n' "$wine_loader64" >"$bench/bin/wine"
    chmod +x "$bench/bin/wine"
    export PATH="$bench/bin:$PATH" WINELOADER="$wine_loader64"
fi

# Polls until CHECK succeeds; fails with the log of WHAT when its process ended or 20 s passed.
await() {
    what=$1 pid=$2 log=$3
    shift 3
    tries=0
    until "$@" >/dev/null 2>&1; do
        if ! kill -0 "$pid" 2>/dev/null || [ $tries -ge 400 ]; then
            tail -n 20 "$log" >&2
            fail "$what could not start (its log is above)"
        fi
        sleep 0.05
        tries=$((tries + 1))
    done
}
display_answers() { [ -s "$bench/display" ]; }
wm_runs() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

# Xvfb picks a free display and writes its number once it takes connections.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$bench/display" >"$bench/xvfb.log" 2>&1 &
xvfb_pid=$!
await Xvfb "$xvfb_pid" "$bench/xvfb.log" display_answers
export DISPLAY=":$(cat "$bench/display")"
openbox --sm-disable >"$bench/openbox.log" 2>&1 &
wm_pid=$!
await "the window manager (openbox)" "$wm_pid" "$bench/openbox.log" wm_runs

mkdir -p "$WINEPREFIX"
wineserver -p
# Judged by the prefix it leaves: where the 32-bit half cannot be set up,
# wineboot may complain and still leave a sound 64-bit prefix.
wine wineboot -i >"$bench/wineboot.log" 2>&1 || true
if [ ! -f "$WINEPREFIX/drive_c/windows/system32/kernel32.dll" ]; then
    tail -n 20 "$bench/wineboot.log" >&2
    fail "wineboot could not make the prefix (its log is above)"
fi
wine reg add 'HKCU\Software\Wine\Drivers' /v Audio /d '' /f >/dev/null 2>&1

if [ -n "$wine_why_64_only" ]; then
    echo "wine-bench: x86_64 programs only; i686 runs are skipped because $wine_why_64_only" >&2
fi
"$@"
