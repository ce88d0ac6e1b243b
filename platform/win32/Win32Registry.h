#pragma once
// The registry port over the Win32 "A" calls.

#include "platform/Registry.h"

class Win32Registry : public Registry {
public:
    OpenedKey OpenCurrentUserKey(const std::string& path, RegAccess access) override;
};
