#pragma once
// Paths, and the file-name comparison, as the system gives them.

#include <string>

#include "platform/Ports.h"

// Retries with a larger buffer when GetModuleFileNameA cuts the path.
std::string ProgramPath(SystemInfo& system);

// CharUpperBuffA on a copy: how Windows compares file names.
std::string AnsiUpperCase(SystemInfo& system, std::string text);

// The real system folder, where screen savers run from: systemDir, or under
// WOW64 (which redirects it to SysWOW64) windowsDir\Sysnative. XP x64 and
// Server 2003 know that alias only with an update; without it a screen saver
// is not found, rather than found in the wrong folder. WOW64 is listed in
// the README, "Windows families and WOW64".
std::string ScreenSaverFolderOnDisk(SystemInfo& system, const std::string& systemDir, const std::string& windowsDir);
