#pragma once
// Port: the current user's registry hive, through the four calls the
// changer makes. Results are the system's codes: 0 for success.

#include <cstdint>
#include <string>

using RegKey = std::uintptr_t;

enum class RegAccess { AllAccess, Read };

// Value types as the registry stores them.
inline constexpr std::uint32_t RegSz = 1;
inline constexpr std::uint32_t RegExpandSz = 2;
inline constexpr std::uint32_t RegBinary = 3;
inline constexpr std::uint32_t RegDword = 4;

inline constexpr long ErrorSuccess = 0;
inline constexpr long ErrorMoreData = 234;

class Registry {
public:
    virtual ~Registry() = default;

    // RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, access): opens an existing key, never creates one.
    virtual long OpenCurrentUserKey(const std::string& path, RegAccess access, RegKey* key) = 0;

    // RegQueryValueExA: with data null, gives the value's type and size in
    // bytes; else fills data, which holds *size bytes, and sets both again.
    virtual long QueryValue(RegKey key, const std::string& name, std::uint32_t* type, char* data,
                            std::uint32_t* size) = 0;

    // RegSetValueExA(key, name, 0, REG_SZ, text, length + 1): the text with its NUL.
    virtual long SetStringValue(RegKey key, const std::string& name, const std::string& text) = 0;

    // RegCloseKey.
    virtual long CloseKey(RegKey key) = 0;
};
