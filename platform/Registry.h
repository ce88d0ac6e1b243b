#pragma once
// Port: HKEY_CURRENT_USER through the four calls the changer makes. Results
// are Win32 error codes.

#include <cstdint>
#include <memory>
#include <string>

// The one right a step needs: KEY_QUERY_VALUE to read, KEY_SET_VALUE to write.
enum class RegAccess { Query, SetValue };

inline constexpr std::uint32_t RegSz = 1;
inline constexpr std::uint32_t RegExpandSz = 2;

inline constexpr long ErrorSuccess = 0;
inline constexpr long ErrorAccessDenied = 5;

// Closed with RegCloseKey on destruction.
class RegistryKey {
public:
    virtual ~RegistryKey() = default;

    // RegQueryValueExA: with data null, only the type and size; 5 on a key opened to set values.
    virtual long QueryValue(const std::string& name, std::uint32_t* type, char* data, std::uint32_t* size) = 0;

    // RegSetValueExA as REG_SZ, the NUL included; 5 on a key opened to query.
    virtual long SetStringValue(const std::string& name, const std::string& text) = 0;
};

struct OpenedKey {
    std::unique_ptr<RegistryKey> Key;
    long Result = ErrorSuccess;
};

class Registry {
public:
    virtual ~Registry() = default;

    // RegOpenKeyExA: never creates the key.
    virtual OpenedKey OpenCurrentUserKey(const std::string& path, RegAccess access) = 0;
};
