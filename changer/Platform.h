#pragma once
// The ports the changer uses.

#include "platform/Ports.h"

struct Platform {
    FileReader& Files;
    Registry& Reg;
    ProfileFile& Profile;
    SystemInfo& System;
    ErrorBox& Box;
};
