#pragma once
// What the version probe saw, packed into its exit code and read back.

#include <cstdint>
#include <ostream>

struct SeenVersion {
    std::uint32_t PlatformId = 0, Major = 0, Minor = 0;  // from GetVersionExA
    bool GetVersionAgrees = false;  // GetVersion tells the same family and version
    bool WideCallAnswers = false;   // GetModuleFileNameW is no stub
    bool MoveReplaces = false;      // MoveFileExA replaced a file

    // Bits 0-7 the minor version, 8-15 the major, 16-23 the platform id,
    // then one bit each for the three answers. 0: GetVersionExA failed.
    std::uint32_t ExitCode() const {
        return (Minor & 0xFF) | (Major & 0xFF) << 8 | (PlatformId & 0xFF) << 16 | GetVersionAgrees << 24 |
               WideCallAnswers << 25 | MoveReplaces << 26;
    }
    static SeenVersion FromExitCode(std::uint32_t code) {
        SeenVersion seen;
        seen.Minor = code & 0xFF;
        seen.Major = code >> 8 & 0xFF;
        seen.PlatformId = code >> 16 & 0xFF;
        seen.GetVersionAgrees = code >> 24 & 1;
        seen.WideCallAnswers = code >> 25 & 1;
        seen.MoveReplaces = code >> 26 & 1;
        return seen;
    }
    bool operator==(const SeenVersion& other) const { return ExitCode() == other.ExitCode(); }
};

inline std::ostream& operator<<(std::ostream& out, const SeenVersion& seen) {
    return out << "platform " << seen.PlatformId << ", " << seen.Major << "." << seen.Minor
               << (seen.GetVersionAgrees ? "" : ", GetVersion disagrees")
               << (seen.WideCallAnswers ? ", W calls answer" : ", W calls are stubs")
               << (seen.MoveReplaces ? ", MoveFileExA replaces" : ", MoveFileExA fails");
}
