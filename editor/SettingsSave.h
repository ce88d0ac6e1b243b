#pragma once
// The new file is written beside the old one and replaces it only when whole.

#include <string>
#include <string_view>

#include "common/SettingsWriter.h"
#include "platform/FileSystem.h"

// Throws EInOutError; the old file is then untouched and no temporary file remains.
void SaveSettingsFile(FileSystem& files, const std::string& path, std::string_view soundFolder,
                      const CandidateLists& lists);
