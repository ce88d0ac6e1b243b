#pragma once
// Port: the private profile calls, for SYSTEM.INI.

#include <cstdint>
#include <string>

class ProfileFile {
public:
    virtual ~ProfileFile() = default;

    // GetPrivateProfileStringA: returns the length copied, at most size - 1.
    virtual std::uint32_t GetString(const std::string& section, const std::string& key,
                                    const std::string& fallback, char* buffer, std::uint32_t size,
                                    const std::string& file) = 0;

    virtual bool WriteString(const std::string& section, const std::string& key, const std::string& value,
                             const std::string& file) = 0;
};
