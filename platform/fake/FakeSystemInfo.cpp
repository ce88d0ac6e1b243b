/*
 * Answers the system queries from the fake's public fields while keeping the buffer rules of the
 * Win32 calls: a directory that does not fit comes back empty, a module path that does not fit is
 * cut, and a version record of the wrong size is refused. Upper-casing works in place on code page
 * 932 text, whatever code page the test machine uses.
 */
#include "platform/fake/FakeSystemInfo.h"

#include <cstring>

#include "base/Cp932.h"

namespace {

// The size counts the NUL, so the 10 characters of C:\WINDOWS need a bufferSize of 11; with 10 the
// result is empty.
std::string FittingDirectory(const std::string& directory, std::uint32_t bufferSize) {
    return directory.size() < bufferSize ? directory : std::string();
}

// Double-byte lower-case ranges of code page 932 and the offset to upper case.
struct DoubleByteCase {
    // first and last bound the trail byte, both included.
    unsigned char lead, first, last;
    int offset;
};
const DoubleByteCase doubleByteCases[] = {
    {0x82, 0x81, 0x9A, -0x21},  // full-width Latin ａ..ｚ
    {0x83, 0xBF, 0xD6, -0x20},  // Greek α..ω
    {0x84, 0x70, 0x7E, -0x30},  // Cyrillic а..н
    {0x84, 0x80, 0x91, -0x31},  // Cyrillic о..я
};

}  // namespace

std::string FakeSystemInfo::GetWindowsDirectoryA(std::uint32_t bufferSize) {
    return FittingDirectory(WindowsDirectory, bufferSize);
}

std::string FakeSystemInfo::GetSystemDirectoryA(std::uint32_t bufferSize) {
    return FittingDirectory(SystemDirectory, bufferSize);
}

bool FakeSystemInfo::GetVersionExA(OsVersionInfo* info) {
    // The caller must fill in Size before the call.
    if (VersionFails || info->Size != sizeof(OsVersionInfo)) return false;
    bool nt = PlatformId == PlatformWin32Nt;
    info->MajorVersion = nt ? 5 : 4;
    info->MinorVersion = nt ? 1 : 10;
    info->BuildNumber = nt ? 2600 : 0x040A08AE;
    info->PlatformId = PlatformId;
    std::memset(info->CsdVersion, 0, sizeof info->CsdVersion);
    return true;
}

std::uint32_t FakeSystemInfo::GetModuleFileNameA(char* buffer, std::uint32_t size) {
    if (size == 0) return 0;
    std::uint32_t length = static_cast<std::uint32_t>(ModuleFileName.size());
    // An equal length is already too long, since the NUL needs a place. The cut copy has no NUL,
    // and a return equal to size is the caller's sign of the cut.
    if (length >= size) {
        std::memcpy(buffer, ModuleFileName.data(), size);  // cut, as the system cuts it
        return size;
    }
    std::memcpy(buffer, ModuleFileName.c_str(), length + 1);
    return length;
}

void FakeSystemInfo::CharUpperBuffA(char* text, std::uint32_t length) {
    for (std::uint32_t i = 0; i < length; ++i) {
        unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte >= 'a' && byte <= 'z') {
            text[i] = static_cast<char>(byte - 'a' + 'A');
        } else if (IsLeadByte(byte) && i + 1 < length) {
            // Stepping over the trail byte keeps the loop from taking one in a..z for a letter of
            // its own. For example 82 81 becomes 82 60.
            unsigned char trail = static_cast<unsigned char>(text[++i]);
            for (const DoubleByteCase& range : doubleByteCases)
                if (byte == range.lead && trail >= range.first && trail <= range.last)
                    text[i] = static_cast<char>(trail + range.offset);
        }
    }
}
