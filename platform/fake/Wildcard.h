#pragma once
// FindFirstFileA's "*" and "?"; case-insensitive, double-byte characters whole.

#include <string_view>

bool MatchesWildcard(std::string_view pattern, std::string_view name);
