#pragma once
// The settings file is the changer's own path with the extension ".DAT".

#include <string>

#include "changer/Platform.h"
#include "common/CandidateLists.h"

struct SelectionLists {
    std::string SoundFolder;  // ends in "\"
    CandidateLists Names;     // at most MaxEntries each, in file order

    const std::vector<std::string>& operator[](Category category) const { return Names[IndexOf(category)]; }
};

// Empty lists when there is no settings file; throws EInOutError when it cannot be read.
SelectionLists LoadSettings(Platform& platform);
