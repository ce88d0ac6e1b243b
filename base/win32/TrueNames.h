#pragma once
// Names as the system stores them (UTF-16) on the Windows NT family, where the
// A calls give a best-fit substitute for a character the code page lacks.

#include <windows.h>

#include <string>
#include <string_view>

#include "base/AnsiName.h"

std::wstring ToUtf16(std::string_view ansi);

// Representable when the name converts back unchanged; otherwise "?" for each
// character the code page cannot represent (never a best-fit substitute).
// An empty name is Unknown.
AnsiName ToAnsiName(std::wstring_view wide);
