#pragma once
// The operating system as the changer reaches it: one reference per port.

#include "platform/ErrorBox.h"
#include "platform/FileSystem.h"
#include "platform/ProfileFile.h"
#include "platform/Registry.h"
#include "platform/SystemInfo.h"

struct Platform {
    FileSystem& Files;
    Registry& Reg;
    ProfileFile& Profile;
    SystemInfo& System;
    ErrorBox& Box;
};
