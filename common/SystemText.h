#pragma once
// Texts that need the system to make them: the running program's path, the
// ANSI upper-casing that file names compare by, and where the system's
// screen savers are.

#include <string>

#include "platform/SystemInfo.h"

// The full path of the running program; asked again with more room when it was cut.
std::string ProgramPath(SystemInfo& system);

// A copy of text upper-cased with the system's ANSI upper-casing.
std::string AnsiUpperCase(SystemInfo& system, std::string text);

// The folder from which the system runs screen savers, as this program
// reaches it: the system folder systemDir, except for a 32-bit program on
// 64-bit Windows, whose view of that folder is redirected to SysWOW64 and
// which reaches the real one as windowsDir\Sysnative. (Windows XP x64 and
// Server 2003 know that alias only with an update; without it a screen
// saver is not found there, rather than found in the wrong folder.)
std::string ScreenSaverFolderOnDisk(SystemInfo& system, const std::string& systemDir, const std::string& windowsDir);
