#pragma once
// Saving the settings file without ever losing the one there is: the new
// file is written beside it and put in its place only when it is whole.

#include <string>
#include <string_view>

#include "common/SettingsWriter.h"
#include "platform/FileSystem.h"

// Throws EInOutError at the failing step; the old file is then as it was,
// and no temporary file stays behind.
void SaveSettingsFile(FileSystem& files, const std::string& path, std::string_view soundFolder,
                      const CandidateLists& lists);
