#pragma once
// The registry port over the Win32 "A" calls.

#include "platform/Registry.h"

class Win32Registry : public Registry {
public:
    long OpenCurrentUserKey(const std::string& path, RegAccess access, RegKey* key) override;
    long QueryValue(RegKey key, const std::string& name, std::uint32_t* type, char* data,
                    std::uint32_t* size) override;
    long SetStringValue(RegKey key, const std::string& name, const std::string& text) override;
    long CloseKey(RegKey key) override;
};
