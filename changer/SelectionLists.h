#pragma once

#include <string>

#include "common/CandidateLists.h"

struct SelectionLists {
    std::string SoundFolder;  // ends in "\"
    CandidateLists Names;     // at most MaxEntries each, in file order

    const std::vector<std::string>& operator[](Category category) const { return Names[IndexOf(category)]; }
};
