#pragma once
// Port: the profile functions on an INI file (SYSTEM.INI).

#include <cstdint>
#include <string>

class ProfileFile {
public:
    virtual ~ProfileFile() = default;

    // GetPrivateProfileStringA: the bytes placed in buffer (at most size - 1,
    // NUL-terminated); the default when the file, section or key is missing.
    virtual std::uint32_t GetString(const std::string& section, const std::string& key,
                                    const std::string& fallback, char* buffer, std::uint32_t size,
                                    const std::string& file) = 0;

    // WritePrivateProfileStringA: true on success.
    virtual bool WriteString(const std::string& section, const std::string& key, const std::string& value,
                             const std::string& file) = 0;
};
