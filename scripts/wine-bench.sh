#!/bin/sh
# Runs a command on a Wine test bench made for this run alone:
# - a throwaway prefix, created once, removed at the end;
# - code page 932 (LC_ALL=ja_JP.UTF-8), as on the target systems;
# - one persistent wineserver for the whole run, so each program starts fast;
# - the audio driver blanked (no ALSA noise, no second lost per start);
# - an Xvfb display for the programs that open windows.
# Usage: scripts/wine-bench.sh COMMAND [ARG...]
# Set SHUFFLO_KEEP_PREFIX=1 to keep the prefix for a look afterwards.
set -eu

bench=$(mktemp -d "${TMPDIR:-/tmp}/shufflo-bench.XXXXXX")
export WINEPREFIX="$bench/prefix"
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=ja_JP.UTF-8
export LANG=ja_JP.UTF-8

display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
export DISPLAY=":$display"

xvfb_pid=
finish() {
    status=$?
    wineserver -k 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    if [ "${SHUFFLO_KEEP_PREFIX:-}" = 1 ]; then
        echo "wine-bench: prefix kept in $WINEPREFIX" >&2
    else
        rm -rf "$bench"
    fi
    exit "$status"
}
trap finish EXIT INT TERM

Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >"$bench/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done

mkdir -p "$WINEPREFIX"
wineserver -p
wineboot -i >"$bench/wineboot.log" 2>&1
wine reg add 'HKCU\Software\Wine\Drivers' /v Audio /d '' /f >/dev/null 2>&1

"$@"
