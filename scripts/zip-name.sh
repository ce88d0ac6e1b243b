#!/bin/sh
# Prints the name the zips of an architecture carry: win32 (i686) or win64 (x86_64).
# Usage: scripts/zip-name.sh ARCH
case ${1:-} in
    i686) echo win32 ;;
    x86_64) echo win64 ;;
    *) echo "zip-name: no architecture ${1:-}" >&2; exit 1 ;;
esac
