#pragma once
// Candidate file names per category, in settings file order.

#include <array>
#include <string>
#include <vector>

#include "base/Category.h"

using CandidateLists = std::array<std::vector<std::string>, CategoryCount>;  // by IndexOf(Category)
