#pragma once
// The candidates of each category by name, in the settings file's order:
// what the reading yields, what the changer picks from, what the editor saves.

#include <array>
#include <string>
#include <vector>

#include "base/Category.h"

using CandidateLists = std::array<std::vector<std::string>, CategoryCount>;  // by IndexOf(Category)
