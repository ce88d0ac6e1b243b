#pragma once
// Port: the current user's registry hive, through the four calls the
// changer makes. Results are the system's codes: 0 for success.

#include <cstdint>
#include <memory>
#include <string>

enum class RegAccess { AllAccess, Read };

// Value types as the registry stores them.
inline constexpr std::uint32_t RegSz = 1;
inline constexpr std::uint32_t RegExpandSz = 2;
inline constexpr std::uint32_t RegBinary = 3;
inline constexpr std::uint32_t RegDword = 4;

inline constexpr long ErrorSuccess = 0;
inline constexpr long ErrorMoreData = 234;

// An open key; RegCloseKey when it goes.
class RegistryKey {
public:
    virtual ~RegistryKey() = default;

    // RegQueryValueExA: with data null, gives the value's type and size in
    // bytes; else fills data, which holds *size bytes, and sets both again.
    virtual long QueryValue(const std::string& name, std::uint32_t* type, char* data, std::uint32_t* size) = 0;

    // RegSetValueExA(key, name, 0, REG_SZ, text, length + 1): the text with its NUL.
    virtual long SetStringValue(const std::string& name, const std::string& text) = 0;
};

// What opening gives: the key, or none and the system's code.
struct OpenedKey {
    std::unique_ptr<RegistryKey> Key;
    long Result = ErrorSuccess;
};

class Registry {
public:
    virtual ~Registry() = default;

    // RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, access): opens an existing key, never creates one.
    virtual OpenedKey OpenCurrentUserKey(const std::string& path, RegAccess access) = 0;
};
