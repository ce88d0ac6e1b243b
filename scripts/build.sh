#!/bin/sh
# Configures and builds the given presets (default: every one the tests use).
# Usage: scripts/build.sh [PRESET...]   presets: native fuzz release i686 x86_64
set -eu
cd "$(dirname "$0")/.."

[ $# -gt 0 ] || set -- native i686 x86_64
for preset in "$@"; do
    echo "== build $preset"
    started=$(date +%s)
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    echo "== build $preset: $(($(date +%s) - started)) s"
done
