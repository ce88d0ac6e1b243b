#!/bin/sh
# Lets a host whose kernel cannot run 32-bit programs (IA-32 emulation off)
# run the i686 programs for one test run: qemu's user-mode i386 emulator is
# registered with the kernel's binfmt_misc as the interpreter of 32-bit x86
# programs, and removed again after the run. Where the kernel runs them
# itself, nothing is registered.
#
# The emulator must be qemu 9 or later (scripts/install-deps.sh takes it
# from bookworm-backports): Debian 12's qemu 7.2 keeps its guest page flags
# in a table it walks page by page over the 4 GiB it reserves, and takes
# about 90 s to start one 32-bit Wine program, against half a second.
#
# Usage: scripts/i686-emulation.sh on | off
#   on   prints how i686 programs run here; fails when they cannot
#   off  removes the registration (nothing when there is none)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine-host.sh"

case ${1:-} in
    off)
        [ ! -f "$emulation_entry" ] || echo -1 >"$emulation_entry"
        exit 0
        ;;
    on) ;;
    *) echo "usage: scripts/i686-emulation.sh on | off" >&2; exit 2 ;;
esac

if ! wine_needs_emulation; then
    echo "i686 programs run natively"
    exit 0
fi
if [ -f "$emulation_entry" ]; then
    echo 1 >"$emulation_entry"
    echo "i686 programs run $(wine_i686_how)"
    exit 0
fi
if ! emulator_is_fast_enough; then
    echo "i686-emulation: $wine_emulator is missing or older than qemu 9 (scripts/install-deps.sh installs it)" >&2
    exit 1
fi
binfmt=${emulation_entry%/*}
[ -f "$binfmt/register" ] || mount -t binfmt_misc binfmt_misc "$binfmt" || {
    echo "i686-emulation: binfmt_misc cannot be mounted at $binfmt" >&2
    exit 1
}
# 32-bit little-endian ELF executables and shared objects for i386 (as
# qemu's own binfmt rules give them); F: the kernel opens the emulator now.
printf '%s' ':shufflo-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:'"$wine_emulator"':F' \
    >"$binfmt/register"
if ! wine_loader_starts "$wine_loader32"; then
    echo -1 >"$emulation_entry"
    echo "i686-emulation: $wine_loader32 does not start even under $wine_emulator" >&2
    exit 1
fi
echo "i686 programs run $(wine_i686_how)"
