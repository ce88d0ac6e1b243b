#pragma once
// The new file is written beside the old one and replaces it only when whole.

#include <string>
#include <string_view>

#include "common/SettingsWriter.h"
#include "platform/FileSystem.h"

// Writes Shufflo.tmp beside path and puts it in place (on the 95 family the
// old file waits as Shufflo.bak meanwhile). A file or folder of either name
// that this save did not make is never replaced or deleted: the save then
// changes nothing and gives back its path. Empty when saved. Throws
// EInOutError; the old file is then untouched and no file of the save's own remains.
[[nodiscard]] std::string SaveSettingsFile(FileSystem& files, const std::string& path, std::string_view soundFolder,
                                           const CandidateLists& lists);
