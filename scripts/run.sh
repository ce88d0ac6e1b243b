#!/bin/sh
# Installs what is missing, builds the Windows programs and shows the
# system's main job under Wine: the changer run on a demo setup, with what
# it changed. Run as root on Debian 12.
set -eu
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh i686 x86_64
echo "== the programs: build/i686 (the target) and build/x86_64"
scripts/wine-bench.sh scripts/demo-changer.sh build/i686/changer/Shufflo.exe
