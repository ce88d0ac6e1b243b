#!/bin/sh
# Prints the programs' version ("1.10"), read from the one header that holds it.
set -eu
header="$(dirname "$0")/../base/Version.h"
major=$(sed -n 's/^#define SHUFFLO_VERSION_MAJOR \([0-9][0-9]*\)$/\1/p' "$header")
minor=$(sed -n 's/^#define SHUFFLO_VERSION_MINOR \([0-9][0-9]*\)$/\1/p' "$header")
[ -n "$major" ] && [ -n "$minor" ] || { echo "version: no version in $header" >&2; exit 1; }
echo "$major.$minor"
