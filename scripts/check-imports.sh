#!/bin/sh
# Proves that the programs can start on Windows 95, without Wine:
# - their import tables (objdump of mingw-w64's binutils) hold no DLL or
#   function outside the set that Windows 95 provides for the calls we make
#   (tests/imports/windows95-imports.txt), and no runtime DLL beside the
#   system's own;
# - their PE headers ask for no newer Windows (OS and subsystem version)
#   than their architecture's floor: 4.0 for i686 (Windows 95), 5.2 for
#   x86_64 (the first 64-bit Windows);
# - the functions they look up at run time instead are the rows of
#   base/win32/SystemFunctions.h, each SHUFFLO_SYSTEM_FUNCTION(DLL, Name),
#   held to the same list (each must be there, and one marked "run-time:"
#   must not be imported), and nothing in the program sources loads a DLL or
#   looks a function up anywhere else;
# - the loader itself (base/win32/SystemFunction.h and .cpp) looks up only a
#   row's own name, and loads a DLL only in the forms that take it from the
#   system folder (or the manifest's redirection), each written here.
# Usage: scripts/check-imports.sh [PROGRAM...]
#        (default: Shufflo.exe and Utility.exe of build/i686 and build/x86_64)
# SHUFFLO_SOURCES names another source tree to read (the check's own test).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
allowed=${SHUFFLO_IMPORTS_LIST:-$root/tests/imports/windows95-imports.txt}
sources=${SHUFFLO_SOURCES:-$root}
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

# The program sources: every line that loads a DLL, looks a function up or
# declares a looked-up function, as PATH:LINE:TEXT. Only the class and its
# loader may call the system (base/win32/SystemFunction.h and .cpp), in the
# forms known below, and only the table may name a function
# (base/win32/SystemFunctions.h, whose rows are read from here).
lookup_lines() {
    cd "$sources" || exit 2
    set --
    for dir in base common changer editor platform ui runtime; do
        [ -d "$dir" ] && set -- "$@" "$dir"
    done
    [ $# -gt 0 ] || { echo "check-imports: no program sources in $sources" >&2; exit 2; }
    grep -rnIE 'GetProcAddress|LoadLibrary|SystemFunction[[:space:]]*<|SHUFFLO_SYSTEM_FUNCTION' "$@" || [ $? -eq 1 ]
}
{ lookup_lines || echo "check-imports: the program sources could not be read" >&2; } | awk -v allowed="$allowed" '
    BEGIN {
        while ((getline line < allowed) > 0) {
            sub(/#.*/, "", line)
            if (line ~ /^DLL /) { dll = toupper(line); sub(/^DLL +/, "", dll); sub(/:.*/, "", dll); continue }
            n = split(line, word)
            for (i = 1; i <= n; i++) if (word[i] !~ /:$/) listed[dll, word[i]] = 1
        }
        loader = "base/win32/SystemFunction.h"
        loaderCode = "base/win32/SystemFunction.cpp"
        table = "base/win32/SystemFunctions.h"
        # The calls of the loader, as written there: the name looked up is
        # that of the row, and every DLL comes from the system folder: by the
        # search flag that keeps to it (after the redirection of the
        # manifest), by its name where the manifest redirects it, or by its
        # full path there.
        known[loader, squeeze("FARPROC found = module ? GetProcAddress(module, name_) : nullptr;")] = 1
        known[loaderCode, squeeze("if (system_function::AddDllDirectory.Get()) return LoadLibraryExA(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);")] = 1
        known[loaderCode, squeeze("if (RedirectedByManifest(dll)) return LoadLibraryA(dll);")] = 1
        known[loaderCode, squeeze("if (std::string path = InSystemFolder(dll); !path.empty()) return LoadLibraryA(path.c_str());")] = 1
        # What the rows expand to, as read below: the DLL gains ".dll", the
        # name is the type, the variable and the string looked up.
        definition = "#define SHUFFLO_SYSTEM_FUNCTION(dll, name) inline SystemFunction<decltype(::name)> name{#dll \".dll\", #name};"
    }
    function refuse(why) { print "check-imports: " where ": " why > "/dev/stderr"; bad++ }
    function squeeze(s) { gsub(/[ \t]+/, "", s); return s }
    {
        first = index($0, ":"); rest = substr($0, first + 1); second = index(rest, ":")
        path = substr($0, 1, first - 1); where = path ":" substr(rest, 1, second - 1)
        text = substr(rest, second + 1)
    }
    text ~ /^[ \t]*\/\// { next }  # a comment line calls nothing
    (path == loader || path == loaderCode) && match(text, /GetProcAddress|LoadLibrary[A-Za-z]*/) {
        code = text; sub(/[ \t]*\/\/.*$/, "", code)
        if (!((path, squeeze(code)) in known))
            refuse(substr(text, RSTART, RLENGTH) " in the loader, not in a form the check knows: only the name of a row looked up, only a DLL from the system folder")
        next
    }
    path == loader || path == loaderCode { next }
    match(text, /GetProcAddress|LoadLibrary[A-Za-z]*/) {
        refuse(substr(text, RSTART, RLENGTH) " outside " loader ": add a row to " table " instead")
        next
    }
    path != table { refuse("a function looked up outside " table ": add a row there instead"); next }
    text ~ /^[ \t]*#[ \t]*define[ \t]+SHUFFLO_SYSTEM_FUNCTION/ {
        defined++
        if (squeeze(text) != squeeze(definition))
            refuse("SHUFFLO_SYSTEM_FUNCTION no longer reads as the check reads it: " definition)
        next
    }
    text ~ /^[ \t]*#[ \t]*undef[ \t]+SHUFFLO_SYSTEM_FUNCTION[ \t]*$/ { next }
    match(text, /^[ \t]*SHUFFLO_SYSTEM_FUNCTION\([ \t]*[A-Za-z0-9_]+[ \t]*,[ \t]*[A-Za-z_][A-Za-z0-9_]*[ \t]*\)[ \t]*$/) {
        row = squeeze(text); sub(/^SHUFFLO_SYSTEM_FUNCTION\(/, "", row); sub(/\)$/, "", row)
        split(row, part, ",")
        found++
        if (!((toupper(part[1]) ".DLL", part[2]) in listed))
            refuse(part[1] ".dll " part[2] " is looked up at run time but is not in the list")
        next
    }
    { refuse("not a row of the form SHUFFLO_SYSTEM_FUNCTION(DLL, Name), whose type and looked-up name cannot differ") }
    END {
        where = table
        if (defined != 1) refuse("SHUFFLO_SYSTEM_FUNCTION must be defined there once, as " definition)
        if (!found) refuse("no looked-up function found")
        if (bad) exit 1
        printf "check-imports: %d functions looked up at run time, all in the list and all in %s\n", found, table
    }' || status=1

for program; do
    if [ ! -f "$program" ]; then
        echo "check-imports: $program: no such file (build it first)" >&2
        status=1
        continue
    fi
    case $("$objdump" -f "$program" | sed -n 's/.*file format //p') in
        pei-i386) arch=i686 floor=4.0 oldest="Windows 95" ;;
        pei-x86-64) arch=x86_64 floor=5.2 oldest="the first 64-bit Windows" ;;
        *) echo "check-imports: $program: not a Windows program" >&2; status=1; continue ;;
    esac
    "$objdump" -p "$program" | awk -v arch="$arch" -v floor="$floor" -v oldest="$oldest" -v program="$program" -v allowed="$allowed" '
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
            split(floor, most, ".")
        }
        function refuse(why) { print "check-imports: " program ": " why > "/dev/stderr"; bad++ }
        # The Windows version the header asks for: Windows refuses to start
        # a program that asks for a newer one than itself.
        /^Major(OSystem|Subsystem)Version\t/ { major[$1 ~ /OSystem/ ? "OS" : "subsystem"] = $2; next }
        /^Minor(OSystem|Subsystem)Version\t/ { minor[$1 ~ /OSystem/ ? "OS" : "subsystem"] = $2; next }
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
            split("OS subsystem", kinds, " ")
            for (k = 1; k <= 2; k++) {
                kind = kinds[k]
                if (!(kind in major) || !(kind in minor)) { refuse("no " kind " version in its header"); continue }
                asked[kind] = (major[kind] + 0) "." (minor[kind] + 0)
                if (major[kind] + 0 > most[1] + 0 || (major[kind] + 0 == most[1] + 0 && minor[kind] + 0 > most[2] + 0))
                    refuse("asks for " kind " version " asked[kind] ", above " floor ": " oldest " would refuse to start it")
            }
            if (bad) exit 1
            if (!dlls) { print "check-imports: " program ": no import table found" > "/dev/stderr"; exit 1 }
            printf "check-imports: %s (%s): OS %s, subsystem %s (at most %s); %d DLLs, %d functions, all in the list\n",
                program, arch, asked["OS"], asked["subsystem"], floor, dlls, functions
        }' || status=1
done
exit $status
