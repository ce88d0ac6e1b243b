# Sourced by the scripts that run Wine: which Windows programs this host can run.
#
# Some hosts run with the kernel's 32-bit emulation off. There the 32-bit
# Wine loader (which `wine` and `wineboot` pick whenever wine32 is installed)
# cannot start, and no i686 program can run by any means Debian 12's Wine
# has; the 64-bit loader, called directly, still runs the x86_64 programs.
# SHUFFLO_WINE64_ONLY=1 takes that path on any host.
#
# wine_host sets
#   wine_arches        "i686 x86_64", or "x86_64" alone;
#   wine_why_64_only   why i686 is left out (empty when both run);
# and fails, naming what is missing, when not even the 64-bit loader starts.

wine_loader32=/usr/lib/wine/wine
wine_loader64=/usr/lib/wine/wine64
# Where the kernel cannot run 32-bit programs, scripts/i686-emulation.sh
# registers this emulator for them under this binfmt_misc entry.
wine_emulator=/usr/bin/qemu-i386
emulation_entry=/proc/sys/fs/binfmt_misc/shufflo-i386

# True when the loader starts and names itself. Judged by what it prints:
# a shell that cannot exec a binary may try it as a script instead.
wine_loader_starts() {
    case "$(timeout 30 "$1" --version 2>/dev/null)" in
        wine-*) return 0 ;;
        *) return 1 ;;
    esac
}

wine_host() {
    if ! wine_loader_starts "$wine_loader64"; then
        echo "Wine: the 64-bit loader $wine_loader64 cannot start on this host; install wine64 (scripts/install-deps.sh)" >&2
        return 1
    fi
    if [ "${SHUFFLO_WINE64_ONLY:-}" = 1 ]; then
        wine_arches=x86_64
        wine_why_64_only="SHUFFLO_WINE64_ONLY=1 is set"
    elif ! wine_loader_starts "$wine_loader32"; then
        wine_arches=x86_64
        wine_why_64_only="this host cannot run 32-bit programs: $wine_loader32 does not start (kernel without IA-32 emulation, or wine32 missing)"
    else
        wine_arches="i686 x86_64"
        wine_why_64_only=
    fi
}

# True when 32-bit programs need the emulator here: the kernel cannot start
# the 32-bit loader itself, or the emulator is already registered for them.
wine_needs_emulation() {
    [ -f "$emulation_entry" ] || ! wine_loader_starts "$wine_loader32"
}

# How i686 programs run here, once wine_host has found that they do.
wine_i686_how() {
    if [ -f "$emulation_entry" ] && head -n 1 "$emulation_entry" | grep -qx enabled; then
        echo "under emulation: $("$wine_emulator" --version | head -n 1), registered with binfmt_misc for this run"
    else
        echo natively
    fi
}

# True when the emulator is qemu 9 or later: older ones start a 32-bit Wine program in minutes, not a second.
emulator_is_fast_enough() {
    major=$("$wine_emulator" --version 2>/dev/null | sed -n '1s/^qemu-i386 version \([0-9]*\)\..*/\1/p')
    [ -n "$major" ] && [ "$major" -ge 9 ]
}

# The architecture a demo or benchmark runs when none is asked for: the target where it can run.
wine_preferred_arch() {
    echo "${wine_arches%% *}"
}

# Fails with the reason when the host cannot run programs of that architecture.
wine_require_arch() {
    case " $wine_arches " in
        *" $1 "*) return 0 ;;
    esac
    echo "Wine: $1 programs cannot run here ($wine_why_64_only)" >&2
    return 1
}

# Sets arch for a script that runs programs: the one asked for (or the
# preferred one when "" is asked for), when the host can run it; else fails.
wine_choose_arch() {
    wine_host || return 1
    arch=${1:-$(wine_preferred_arch)}
    wine_require_arch "$arch"
}
