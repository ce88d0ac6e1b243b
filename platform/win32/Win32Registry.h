/*
 * Declares the Win32 registry port, which opens the current user's keys.
 */
#pragma once

#include "platform/Registry.h"

class Win32Registry : public Registry {
public:
    OpenedKey OpenCurrentUserKey(const std::string& path, RegAccess access) override;
};
