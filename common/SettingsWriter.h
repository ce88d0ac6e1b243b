#pragma once
// The settings file: 33 lines, each ending in CR LF.

#include <string>
#include <string_view>

#include "base/Category.h"
#include "common/CandidateLists.h"

// soundFolder without its final "\" (the file adds it). Up to five names
// per list; "Not use" fills the remaining slots.
std::string FormatSettings(std::string_view soundFolder, const CandidateLists& lists);
