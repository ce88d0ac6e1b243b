#!/bin/sh
# Reads the import tables of Windows programs (objdump of mingw-w64's
# binutils, no Wine) and fails on any DLL or function outside the set that
# Windows 95 provides for the calls we make (tests/imports/windows95-imports.txt),
# and on any runtime DLL beside the system's own. The functions the programs
# look up at run time instead (base/win32/SystemFunctions.h, one row each)
# are held to the same list: each must be there, and one marked "run-time:"
# must not be imported.
# Usage: scripts/check-imports.sh [PROGRAM...]
#        (default: Shufflo.exe and Utility.exe of build/i686 and build/x86_64)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
allowed=${SHUFFLO_IMPORTS_LIST:-$root/tests/imports/windows95-imports.txt}
lookups=${SHUFFLO_LOOKUPS:-$root/base/win32/SystemFunctions.h}
objdump=x86_64-w64-mingw32-objdump  # reads PE files of both architectures

command -v "$objdump" >/dev/null || {
    echo "check-imports: $objdump is missing (scripts/install-deps.sh installs it)" >&2
    exit 1
}
if [ $# -eq 0 ]; then
    for arch in i686 x86_64; do
        set -- "$@" "$root/build/$arch/changer/Shufflo.exe" "$root/build/$arch/editor/Utility.exe"
    done
fi

status=0

# The looked-up functions: rows of the form  Name{"DLL.dll", "Name"}.
awk -v allowed="$allowed" -v lookups="$lookups" '
    BEGIN {
        while ((getline line < allowed) > 0) {
            sub(/#.*/, "", line)
            if (line ~ /^DLL /) { dll = toupper(line); sub(/^DLL +/, "", dll); sub(/:.*/, "", dll); continue }
            n = split(line, word)
            for (i = 1; i <= n; i++) if (word[i] !~ /:$/) listed[dll, word[i]] = 1
        }
        while ((getline line < lookups) > 0) {
            if (!match(line, /\{"[A-Za-z0-9_]+\.[Dd][Ll][Ll]", "[A-Za-z0-9_]+"\}/)) continue
            row = substr(line, RSTART + 2, RLENGTH - 4)
            split(row, part, /", "/)
            found++
            if (!((toupper(part[1]), part[2]) in listed)) {
                print "check-imports: " part[1] " " part[2] " is looked up at run time but is not in the list" > "/dev/stderr"
                bad++
            }
        }
        if (!found) { print "check-imports: no looked-up function found in " lookups > "/dev/stderr"; exit 1 }
        if (bad) exit 1
        printf "check-imports: %d functions looked up at run time, all in the list\n", found
    }' || status=1

for program; do
    if [ ! -f "$program" ]; then
        echo "check-imports: $program: no such file (build it first)" >&2
        status=1
        continue
    fi
    case $("$objdump" -f "$program" | sed -n 's/.*file format //p') in
        pei-i386) arch=i686 ;;
        pei-x86-64) arch=x86_64 ;;
        *) echo "check-imports: $program: not a Windows program" >&2; status=1; continue ;;
    esac
    "$objdump" -p "$program" | awk -v arch="$arch" -v program="$program" -v allowed="$allowed" '
        BEGIN {
            while ((getline line < allowed) > 0) {
                sub(/#.*/, "", line)
                if (line ~ /^DLL /) {
                    dll = toupper(line); sub(/^DLL +/, "", dll); sub(/:.*/, "", dll)
                    known[dll] = 1
                    continue
                }
                n = split(line, word)
                first = 1; only = "both"
                if (word[1] == "x86_64:") { first = 2; only = "x86_64" }
                if (word[1] == "run-time:") { first = 2; only = "run-time" }
                for (i = first; i <= n; i++) may[dll, word[i]] = only
            }
            if (!length(known)) { print "check-imports: no DLL listed in " allowed > "/dev/stderr"; exit 2 }
            dll = ""
        }
        function refuse(why) { print "check-imports: " program ": " why > "/dev/stderr"; bad++ }
        /^The Import Tables/ { inside = 1; next }
        inside && /^[A-Z]/ { inside = 0 }
        !inside { next }
        /DLL Name:/ {
            dll = toupper($3); dlls++
            if (dll ~ /^LIB.*\.DLL$|^MSVC[RP][0-9]|^UCRTBASE|^VCRUNTIME|^API-MS-WIN-CRT/)
                refuse("depends on the runtime DLL " $3 "; the runtime must be linked statically")
            else if (!(dll in known))
                refuse("imports from " $3 ", which is not in the list")
            next
        }
        dll != "" && /^\t[0-9a-f]+\t/ {
            functions++
            name = $3
            if (name == "" || name == "<none>") refuse("imports ordinal " $2 " of " dll " by number")
            else if (!(dll in known)) ;  # already refused with its DLL
            else if (!((dll, name) in may)) refuse(dll " " name " is not in the set Windows 95 provides")
            else if (may[dll, name] == "x86_64" && arch != "x86_64") refuse(dll " " name " is known to 64-bit Windows only")
            else if (may[dll, name] == "run-time") refuse(dll " " name " is imported, but Windows 95 lacks it: look it up at run time")
        }
        END {
            if (bad) exit 1
            if (!dlls) { print "check-imports: " program ": no import table found" > "/dev/stderr"; exit 1 }
            printf "check-imports: %s (%s): %d DLLs, %d functions, all in the list\n", program, arch, dlls, functions
        }' || status=1
done
exit $status
