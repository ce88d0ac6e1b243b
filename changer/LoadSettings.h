#pragma once
// Reads the settings file that lies beside the changer under its name
// with the extension ".DAT".

#include "changer/Platform.h"
#include "changer/SelectionLists.h"

// Empty lists when there is no settings file; throws EInOutError when it cannot be read.
SelectionLists LoadSettings(Platform& platform);
