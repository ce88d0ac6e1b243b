#pragma once
// True names on the Windows NT family, where the system holds names in
// UTF-16 and the "A" calls hand out a look-alike when the ANSI code page
// lacks a character.

#include <windows.h>

#include <string>
#include <string_view>

#include "base/AnsiName.h"

// True on the Windows NT family, whose names are UTF-16; false on the
// Windows 95 family, whose ANSI names are the true ones. Decided once, by
// the system's answer to a "W" call (missing, or "not implemented", on the
// Windows 95 family), not by the version it reports: a compatibility mode
// for Windows 95 or 98 reports that family on the NT family too, whose
// names stay UTF-16.
bool NamesAreUtf16();

// An ANSI text in UTF-16, for the "W" calls.
std::wstring ToUtf16(std::string_view ansi);

// The ANSI form of a UTF-16 name: exact when the code page carries every
// character so that it converts back to the same name, else with "?" for
// each character it lacks (never a look-alike). An empty name, which names
// nothing, is Unknown.
AnsiName ToAnsiName(std::wstring_view wide);
