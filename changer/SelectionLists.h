#pragma once
// What the changer reads from the settings file.

#include <array>
#include <string>
#include <vector>

#include "base/Category.h"

struct SelectionLists {
    std::string SoundFolder;  // ends in "\"
    std::array<std::vector<std::string>, CategoryCount> Names;  // at most MaxEntries each, in file order

    const std::vector<std::string>& operator[](Category category) const { return Names[IndexOf(category)]; }
};
