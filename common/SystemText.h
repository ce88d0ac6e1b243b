#pragma once
// Texts that need the system to make them: the running program's path and
// the ANSI upper-casing that file names compare by.

#include <string>

#include "platform/SystemInfo.h"

// The full path of the running program; asked again with more room when it was cut.
std::string ProgramPath(SystemInfo& system);

// A copy of text upper-cased with the system's ANSI upper-casing.
std::string AnsiUpperCase(SystemInfo& system, std::string text);
