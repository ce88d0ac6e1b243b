#!/bin/sh
# Installs what is missing, builds the Windows programs and shows the
# system's main job under Wine: the changer run on a demo setup, with what
# it changed. Run as root on Debian 12.
set -eu
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh i686 x86_64
echo "== the programs: build/i686 (the target) and build/x86_64"
# The target's changer where the host runs 32-bit programs, else the 64-bit one.
scripts/wine-bench.sh sh -c '
    arch=${SHUFFLO_WINE_ARCHES%% *}
    echo "== the $arch changer under Wine"
    exec scripts/demo-changer.sh "build/$arch/changer/Shufflo.exe"'

