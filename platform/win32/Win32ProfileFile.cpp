/*
 * Reads and writes INI file entries through the private profile calls, with no state kept between
 * them.
 */
#include "platform/win32/Win32Ports.h"

#include <windows.h>

std::uint32_t Win32ProfileFile::GetString(const std::string& section, const std::string& key,
                                          const std::string& fallback, char* buffer, std::uint32_t size,
                                          const std::string& file) {
    // A missing entry yields the fallback. A value too long for the buffer is cut and returns size
    // - 1, the same as one that just fits.
    return GetPrivateProfileStringA(section.c_str(), key.c_str(), fallback.c_str(), buffer, size, file.c_str());
}

// Judged by the result only: a success may leave a stale GetLastError.
bool Win32ProfileFile::WriteString(const std::string& section, const std::string& key, const std::string& value,
                                   const std::string& file) {
    // An empty value is stored as empty; only a null pointer would delete the entry, and c_str()
    // never gives one.
    return WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), file.c_str()) != FALSE;
}
