#pragma once
// The file-name wildcards of FindFirstFileA: "*" any run of characters,
// "?" one character; letters without regard to case, double-byte characters whole.

#include <string_view>

bool MatchesWildcard(std::string_view pattern, std::string_view name);
