/*
 * Declares the INI file port's Win32 implementation; the file, section and key come with each
 * call, as the object keeps none of them.
 */
#pragma once

#include "platform/ProfileFile.h"

class Win32ProfileFile : public ProfileFile {
public:
    std::uint32_t GetString(const std::string& section, const std::string& key, const std::string& fallback,
                            char* buffer, std::uint32_t size, const std::string& file) override;
    bool WriteString(const std::string& section, const std::string& key, const std::string& value,
                     const std::string& file) override;
};
