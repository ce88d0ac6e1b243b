#pragma once
// The settings file is the changer's own path with the extension ".DAT".

#include <string>

#include "changer/Platform.h"
#include "common/SettingsReader.h"

// The sound folder ends in "\". Empty lists when there is no settings file;
// throws EInOutError when it cannot be read.
SelectionLists LoadSettings(Platform& platform);
