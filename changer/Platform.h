#pragma once
// The ports the changer uses.

#include "platform/ErrorBox.h"
#include "platform/FileSystem.h"
#include "platform/ProfileFile.h"
#include "platform/Registry.h"
#include "platform/SystemInfo.h"

struct Platform {
    FileReader& Files;
    Registry& Reg;
    ProfileFile& Profile;
    SystemInfo& System;
    ErrorBox& Box;
};
