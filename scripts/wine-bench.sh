#!/bin/sh
# Runs a command on a Wine test bench made for this run alone:
# - a throwaway prefix, created once, removed at the end;
# - code page 932 (LC_ALL=ja_JP.UTF-8), as on the target systems, or the
#   locale SHUFFLO_BENCH_LOCALE names (en_US.UTF-8: 1252, as on the hosted
#   Windows images);
# - one persistent wineserver for the whole run, so each program starts fast;
# - the audio driver blanked (no ALSA noise, no second lost per start);
# - an Xvfb display with a window manager (openbox): without one, Wine waits
#   2 s for a confirmation each time a top-level window is hidden or closed;
# - the loaders this host can start (scripts/wine-host.sh): on a host without
#   32-bit support, the 64-bit loader alone and a 64-bit prefix, unless the
#   i686 programs run under emulation (scripts/i686-emulation.sh).
# The command sees SHUFFLO_WINE_ARCHES, the architectures whose programs can
# run ("i686 x86_64" or "x86_64"), and SHUFFLO_WINE_WHY_64_ONLY.
# Usage: scripts/wine-bench.sh COMMAND [ARG...]
#        SHUFFLO_BENCH_DIR=DIR scripts/wine-bench.sh --stop | --remove
# Set SHUFFLO_KEEP_PREFIX=1 to keep the prefix for a look afterwards.
# With SHUFFLO_BENCH_DIR=DIR the bench stays instead (scripts/wine-dev.sh):
# its prefix, wineserver, Xvfb and openbox live on in DIR after the command
# and are taken up again by the next run, which so starts in well under a
# second; a process of it that has ended is started again, and a prefix
# made for other architectures is made anew. --stop ends such a bench's
# processes, --remove ends them and removes the bench.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine-host.sh"

fail() {
    echo "wine-bench: $*" >&2
    exit 1
}

# Ends a kept bench's processes, each by the pid it recorded, when it is still that program.
stop_kept() {
    [ -d "$1" ] || return 0
    WINEPREFIX=$1/prefix wineserver -k 2>/dev/null || true
    for program in openbox Xvfb; do
        pid_file=$1/$(echo "$program" | tr 'A-Z' 'a-z').pid
        [ -s "$pid_file" ] || continue
        if [ "$(ps -o comm= -p "$(cat "$pid_file")" 2>/dev/null)" = "$program" ]; then
            kill "$(cat "$pid_file")" 2>/dev/null || true
        fi
        rm -f "$pid_file"
    done
}
case ${1:-} in
    "") echo "usage: scripts/wine-bench.sh COMMAND [ARG...] | --stop | --remove" >&2; exit 2 ;;
    --stop | --remove)
        [ -n "${SHUFFLO_BENCH_DIR:-}" ] || fail "$1 is for a kept bench: set SHUFFLO_BENCH_DIR"
        stop_kept "$SHUFFLO_BENCH_DIR"
        [ "$1" = --stop ] || rm -rf "$SHUFFLO_BENCH_DIR"
        exit 0
        ;;
esac

for tool in Xvfb openbox xprop; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh installs it)"
done
wine_host || fail "no Wine loader can start on this host"
export SHUFFLO_WINE_ARCHES="$wine_arches" SHUFFLO_WINE_WHY_64_ONLY="$wine_why_64_only"

kept=${SHUFFLO_BENCH_DIR:-}
if [ -n "$kept" ]; then
    mkdir -p "$kept"
    bench=$(cd "$kept" && pwd)
else
    bench=$(mktemp -d "${TMPDIR:-/tmp}/shufflo-bench.XXXXXX")
fi
export WINEPREFIX="$bench/prefix"
xvfb_pid=
wm_pid=
finish() {
    status=$?
    if [ -n "$kept" ]; then exit "$status"; fi  # all of it stays for the next run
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
export LC_ALL=${SHUFFLO_BENCH_LOCALE:-ja_JP.UTF-8}
export LANG=$LC_ALL

if [ -n "$wine_why_64_only" ] || [ "$(wine_i686_how)" != natively ]; then
    # `wine` would pick the 32-bit loader: every command goes to the 64-bit
    # one, which starts the 32-bit loader itself for a 32-bit program; under
    # emulation that spares each 64-bit program half a second.
    mkdir -p "$bench/bin"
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

# True when the pid in FILE (a kept bench's earlier one) is still PROGRAM.
alive() { [ -s "$1" ] && [ "$(ps -o comm= -p "$(cat "$1")" 2>/dev/null)" = "$2" ]; }

# Xvfb picks a free display and writes its number once it takes connections.
if [ -n "$kept" ] && alive "$bench/xvfb.pid" Xvfb && display_answers; then
    export DISPLAY=":$(cat "$bench/display")"
else
    rm -f "$bench/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$bench/display" </dev/null >"$bench/xvfb.log" 2>&1 &
    xvfb_pid=$!
    echo "$xvfb_pid" >"$bench/xvfb.pid"
    await Xvfb "$xvfb_pid" "$bench/xvfb.log" display_answers
    export DISPLAY=":$(cat "$bench/display")"
    # A new display: the kept window manager served the old one.
    ! alive "$bench/openbox.pid" openbox || kill "$(cat "$bench/openbox.pid")" 2>/dev/null || true
    rm -f "$bench/openbox.pid"
fi
if [ -z "$kept" ] || ! alive "$bench/openbox.pid" openbox; then
    openbox --sm-disable </dev/null >"$bench/openbox.log" 2>&1 &
    wm_pid=$!
    echo "$wm_pid" >"$bench/openbox.pid"
    await "the window manager (openbox)" "$wm_pid" "$bench/openbox.log" wm_runs
fi

# A kept prefix is taken up again when it was made for the same architectures.
if [ -n "$kept" ] && [ -f "$WINEPREFIX/drive_c/windows/system32/kernel32.dll" ] &&
    [ "$(cat "$bench/arches" 2>/dev/null)" = "$wine_arches" ]; then
    # Starts it again if it ended; a running one answers and stays. Its
    # output goes to a file: a kept process must hold no pipe of the caller.
    wineserver -p </dev/null >>"$bench/wineserver.log" 2>&1 || true
else
    if [ -n "$kept" ]; then
        wineserver -k 2>/dev/null || true
        rm -rf "$WINEPREFIX" "$bench/arches"
    fi
    mkdir -p "$WINEPREFIX"
    wineserver -p </dev/null >>"$bench/wineserver.log" 2>&1
    # Judged by the prefix it leaves: where the 32-bit half cannot be set up,
    # wineboot may complain and still leave a sound 64-bit prefix.
    wine wineboot -i </dev/null >"$bench/wineboot.log" 2>&1 || true
    if [ ! -f "$WINEPREFIX/drive_c/windows/system32/kernel32.dll" ]; then
        tail -n 20 "$bench/wineboot.log" >&2
        fail "wineboot could not make the prefix (its log is above)"
    fi
    wine reg add 'HKCU\Software\Wine\Drivers' /v Audio /d '' /f >/dev/null 2>&1
    # Wine draws the buttons of a title bar with Marlett. This Wine does not
    # read the fonts of fonts-wine where that package puts them
    # (/usr/share/wine/fonts), but it reads the prefix's own Fonts folder.
    cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    echo "$wine_arches" >"$bench/arches"
    # The set-up's own processes end, and the server starts afresh: a set-up
    # slowed by other work on the host (the test command makes its bench
    # while the fuzzers run) leaves some behind that make each later window
    # wait seconds. The system's processes start again here, holding only
    # the log: one that a test program started would hold the caller's pipe.
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    wineserver -p </dev/null >>"$bench/wineserver.log" 2>&1
    wine wineboot </dev/null >>"$bench/wineboot.log" 2>&1
fi

if [ -n "$wine_why_64_only" ]; then
    echo "wine-bench: x86_64 programs only; i686 runs are skipped because $wine_why_64_only" >&2
fi
"$@"
