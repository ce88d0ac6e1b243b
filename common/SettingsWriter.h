#pragma once
// Writes the settings file: all 33 lines, each ending in CR LF.

#include <string>
#include <string_view>

#include "base/Category.h"
#include "base/ByteStreams.h"
#include "common/CandidateLists.h"

// The file's bytes. soundFolder comes without its final "\", which the
// file always carries; each list gives at most its first five names, and
// "Not use" fills the slots left over.
std::string FormatSettings(std::string_view soundFolder, const CandidateLists& lists);

void WriteSettings(ByteSink& file, std::string_view soundFolder, const CandidateLists& lists);
