#!/bin/sh
# The import check's own test. Each planted fault must fail the check with
# its own message, and nothing else may be refused beside it; the same
# programs kept clean, and the real sources, must pass.
# - Programs: one with a function Windows 95 lacks, one only 64-bit Windows
#   has, one to be looked up at run time, a DLL not in the list, the shared
#   C++ runtime, and a header asking for Windows 98 (OS version 4.10) and XP
#   (subsystem 5.1); a 64-bit one asking for Vista (subsystem 6.0) beside
#   the 5.2 OS version 64-bit Windows starts.
# - Source trees: a DLL loaded and a function looked up outside the class,
#   a looked-up function declared outside the table, rows of the two-name
#   form, a row whose name or DLL the list does not hold, a row macro
#   that no longer expands as the check reads it, and in the loader itself
#   (one table, one fault a row) a name of its own looked up and DLLs loaded
#   other than from the system folder.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
work="$root/build/imports-test"
check="$root/scripts/check-imports.sh"
rm -rf "$work"
mkdir -p "$work"
cd "$work"
planted=$root/tests/imports/Planted.cpp

# The x86_64 programs name KERNEL32 before the runtime's libraries, as the
# real ones do through their own, so that __C_specific_handler is imported
# from KERNEL32.dll rather than msvcrt.dll.
i686-w64-mingw32-g++-win32 -o planted.exe "$planted" -lversion \
    -Wl,--major-os-version,4,--minor-os-version,10,--major-subsystem-version,5,--minor-subsystem-version,1
i686-w64-mingw32-g++-win32 -DCLEAN -static -static-libgcc -static-libstdc++ -o clean.exe "$planted"
x86_64-w64-mingw32-g++-win32 -DCLEAN -static -static-libgcc -static-libstdc++ -lkernel32 -o planted64.exe "$planted" \
    -Wl,--major-os-version,5,--minor-os-version,2,--major-subsystem-version,6,--minor-subsystem-version,0
x86_64-w64-mingw32-g++-win32 -DCLEAN -static -static-libgcc -static-libstdc++ -lkernel32 -o clean64.exe "$planted"

# A copy of the look-up class and table, to plant faults in: tree NAME.
tree() {
    mkdir -p "$1/base/win32"
    cp "$root/base/win32/SystemFunction.h" "$root/base/win32/SystemFunction.cpp" "$root/base/win32/SystemFunctions.h" \
        "$1/base/win32/"
}
# The line of the table's rows, where a planted row goes.
first_row=$(($(grep -n '^// clang-format off$' "$root/base/win32/SystemFunctions.h" | cut -d: -f1) + 1))

tree elsewhere
mkdir -p elsewhere/platform/win32 elsewhere/ui/win32 elsewhere/tests/contract
cat >elsewhere/platform/win32/Planted.cpp <<'EOF'
// A comment that names GetProcAddress calls nothing.
#include <windows.h>
HMODULE Load() { return LoadLibraryA("USER32.dll"); }
FARPROC Find(HMODULE module) { return GetProcAddress(module, "GetAncestor"); }
EOF
printf '%s\n' '#include "base/win32/SystemFunction.h"' \
    'inline SystemFunction<decltype(::GetAncestor)> GetAncestor{"USER32.dll", "GetAncestor"};' \
    >elsewhere/ui/win32/Planted.h
# The tests may look up what they like: they are not in the programs.
printf '%s\n' 'FARPROC found = GetProcAddress(LoadLibraryA("USER32.dll"), "GetAncestor");' \
    >elsewhere/tests/contract/Planted.cpp

tree two-names
sed -i "${first_row}i\\
inline SystemFunction<decltype(::GetModuleFileNameW)> GetModuleFileNameW{\"KERNEL32.dll\", \"GetModuleFileNameA\"};\\
inline SystemFunction<decltype(::SendMessageW)> SendMessageW{\"USER32.dll\", \"SendMessageW\"};" two-names/base/win32/SystemFunctions.h

tree unlisted
# GetModuleFileName is a macro of windows.h: the row declares
# GetModuleFileNameA but looks up "GetModuleFileName", which no DLL exports.
sed -i -e "${first_row}i\\
SHUFFLO_SYSTEM_FUNCTION(USER32, GetAncestor)\\
SHUFFLO_SYSTEM_FUNCTION(KERNEL32, GetModuleFileName)" \
    -e 's/^SHUFFLO_SYSTEM_FUNCTION(KERNEL32, IsWow64Process)$/SHUFFLO_SYSTEM_FUNCTION(USER32, IsWow64Process)/' \
    unlisted/base/win32/SystemFunctions.h

tree definition
sed -i 's/#name};$/#name "W"};/' definition/base/win32/SystemFunctions.h
printf '%s\n' 'FARPROC found = GetProcAddress(GetModuleHandleA("USER32.dll"), "SendMessageW");' \
    >>definition/base/win32/SystemFunctions.h

failed=0
fail() { echo "check-imports-test: $*" >&2; failed=1; }
# passes NAME SOURCES PROGRAM: the check reads them and refuses nothing.
passes() {
    if ! SHUFFLO_SOURCES=$2 "$check" "$3" >"$1.log" 2>"$1.err" || [ -s "$1.err" ]; then
        cat "$1.err" >&2
        fail "$1: the clean case failed the check"
    fi
}
# fails NAME SOURCES PROGRAM COUNT MESSAGE...: the check fails with COUNT
# refusals, each MESSAGE among them.
fails() {
    name=$1 sources=$2 program=$3 count=$4
    shift 4
    SHUFFLO_SOURCES=$sources "$check" "$program" >"$name.log" 2>"$name.err" && fail "$name: the check passed"
    for expected; do
        grep -qF -- "$expected" "$name.err" || fail "$name: not reported: $expected"
    done
    [ "$(wc -l <"$name.err")" -eq "$count" ] || { cat "$name.err" >&2; fail "$name: $count refusals expected"; }
}

passes clean "$root" clean.exe
passes clean64 "$root" clean64.exe
fails planted "$root" planted.exe 8 \
    'USER32.DLL GetAncestor is not in the set Windows 95 provides' \
    'KERNEL32.DLL RtlCaptureContext is known to 64-bit Windows only' \
    'imports from VERSION.dll, which is not in the list' \
    'USER32.DLL SendMessageW is imported, but Windows 95 lacks it: look it up at run time' \
    'depends on the runtime DLL libstdc++-6.dll' \
    'depends on the runtime DLL libgcc_s_dw2-1.dll' \
    'planted.exe: asks for OS version 4.10, above 4.0: Windows 95 would refuse to start it' \
    'planted.exe: asks for subsystem version 5.1, above 4.0: Windows 95 would refuse to start it'
fails planted64 "$root" planted64.exe 1 \
    'planted64.exe: asks for subsystem version 6.0, above 5.2: the first 64-bit Windows would refuse to start it'
fails elsewhere "$work/elsewhere" clean.exe 3 \
    'platform/win32/Planted.cpp:3: LoadLibraryA outside base/win32/SystemFunction.h' \
    'platform/win32/Planted.cpp:4: GetProcAddress outside base/win32/SystemFunction.h' \
    'ui/win32/Planted.h:2: a function looked up outside base/win32/SystemFunctions.h'
fails two-names "$work/two-names" clean.exe 2 \
    "base/win32/SystemFunctions.h:$first_row: not a row of the form SHUFFLO_SYSTEM_FUNCTION(DLL, Name)" \
    "base/win32/SystemFunctions.h:$((first_row + 1)): not a row of the form SHUFFLO_SYSTEM_FUNCTION(DLL, Name)"
fails unlisted "$work/unlisted" clean.exe 3 \
    "base/win32/SystemFunctions.h:$first_row: USER32.dll GetAncestor is looked up at run time but is not in the list" \
    "base/win32/SystemFunctions.h:$((first_row + 1)): KERNEL32.dll GetModuleFileName is looked up at run time but is not in the list" \
    'USER32.dll IsWow64Process is looked up at run time but is not in the list'
fails definition "$work/definition" clean.exe 2 \
    'SHUFFLO_SYSTEM_FUNCTION no longer reads as the check reads it' \
    'GetProcAddress outside base/win32/SystemFunction.h'

# The loader's plants, one a tree, so that each refusal is the only one:
# NAME|FILE (under base/win32)|sed script (GNU one-line forms)|the refusal.
while IFS='|' read -r name file script message; do
    [ -n "$name" ] || continue
    tree "loader-$name"
    sed -i "$script" "loader-$name/base/win32/$file"
    if cmp -s "$root/base/win32/$file" "loader-$name/base/win32/$file"; then
        fail "loader-$name: nothing planted (the loader changed: update this row)"
        continue
    fi
    fails "loader-$name" "$work/loader-$name" clean.exe 1 "base/win32/$file:" "$message" </dev/null
done <<'EOF_PLANTS'
extra-lookup|SystemFunction.h|/^template /i inline FARPROC Foo(HMODULE module) { return GetProcAddress(module, "Foo"); }|GetProcAddress in the loader, not in a form the check knows
bare-name|SystemFunction.cpp|/^HMODULE LoadSystemDll(const char\* dll) {$/a if (!*dll) return LoadLibraryA("x.dll");|LoadLibraryA in the loader, not in a form the check knows
unredirected|SystemFunction.cpp|s/if (RedirectedByManifest(dll)) return LoadLibraryA(dll);/return LoadLibraryA(dll);/|LoadLibraryA in the loader, not in a form the check knows
not-the-full-path|SystemFunction.cpp|s/LoadLibraryA(path.c_str())/LoadLibraryA(dll)/|LoadLibraryA in the loader, not in a form the check knows
standard-search|SystemFunction.cpp|s/nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)/nullptr, 0)/|LoadLibraryExA in the loader, not in a form the check knows
EOF_PLANTS

[ $failed -eq 0 ] && echo "check-imports-test: every planted fault found, the clean programs and sources passed"
exit $failed
