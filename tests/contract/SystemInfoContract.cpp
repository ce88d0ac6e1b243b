#include "SystemInfoContract.h"
#include "support/CodePage932.h"

#include <cstring>
#include <string>

namespace {

TEST_P(SystemInfoContract, Directories) {
    SystemInfo& system = *info;
    for (auto get : {&SystemInfo::GetWindowsDirectoryA, &SystemInfo::GetSystemDirectoryA}) {
        std::string directory = (system.*get)(260);
        ASSERT_GT(directory.size(), 3u);
        EXPECT_EQ(directory.find('\0'), std::string::npos) << "the text alone, not the buffer";
        EXPECT_EQ(directory.substr(1, 2), ":\\") << directory;
        EXPECT_NE(directory.back(), '\\') << "no separator at the end";

        const auto size = static_cast<std::uint32_t>(directory.size());
        EXPECT_EQ((system.*get)(size + 1), directory) << "just room for it and its NUL";
        EXPECT_EQ((system.*get)(size), "") << "no room for the NUL: nothing";
        EXPECT_EQ((system.*get)(2), "");
    }
}

TEST_P(SystemInfoContract, VersionNeedsTheRecordSize) {
    OsVersionInfo version;
    std::memset(&version, 0, sizeof version);
    version.Size = 148;
    ASSERT_TRUE(info->GetVersionExA(&version));
    EXPECT_TRUE(version.PlatformId == PlatformWin32Windows || version.PlatformId == PlatformWin32Nt)
        << version.PlatformId;

    OsVersionInfo unsized;
    std::memset(&unsized, 0, sizeof unsized);
    EXPECT_FALSE(info->GetVersionExA(&unsized));
    EXPECT_EQ(unsized.PlatformId, 0u) << "a refused call leaves the record zero";
}

TEST_P(SystemInfoContract, ModuleFileName) {
    char buffer[260];
    std::uint32_t length = info->GetModuleFileNameA(buffer, sizeof buffer);
    ASSERT_GT(length, 4u);
    std::string path(buffer, length);
    EXPECT_EQ(path[1], ':') << path;
    info->CharUpperBuffA(&path[0], length);
    EXPECT_EQ(path.substr(path.size() - 4), ".EXE") << path;

    char cut[6];
    EXPECT_EQ(info->GetModuleFileNameA(cut, sizeof cut), sizeof cut) << "a cut path gives the buffer's size";
}

TEST_P(SystemInfoContract, SystemTimeIsAPlausibleClock) {
    SystemTime now = info->GetSystemTime();
    EXPECT_GE(now.Year, 2000);
    EXPECT_TRUE(now.Month >= 1 && now.Month <= 12);
    EXPECT_TRUE(now.Day >= 1 && now.Day <= 31);
    EXPECT_LT(now.Hour, 24);
    EXPECT_LT(now.Minute, 60);
    EXPECT_LT(now.Second, 60);
    EXPECT_LT(now.Milliseconds, 1000);
}

struct UpperCase {
    std::string text, upper;
    const char* why;
};

const UpperCase upperCases[] = {
    {"c:\\windows\\a.scr", "C:\\WINDOWS\\A.SCR", "Latin letters"},
    {"ABC 123 !#~", "ABC 123 !#~", "nothing else of ASCII"},
    {"\x83\x5C\x95\x5C", "\x83\x5C\x95\x5C", "double-byte characters with trail byte 5C stay whole"},
    {"\x83\x61\x83\x81", "\x83\x61\x83\x81", "trail bytes that look like small letters stay (\x83\x61, \x83\x81)"},
    {"\xB1\xB2\xDF", "\xB1\xB2\xDF", "half-width katakana"},
    {"\x82\x81\x82\x9A", "\x82\x60\x82\x79", "full-width Latin small letters"},
    {"\x82\x60\x82\x79", "\x82\x60\x82\x79", "full-width Latin capitals"},
    {"\x83\xBF\x83\xD6", "\x83\x9F\x83\xB6", "Greek small letters"},
    {"\x84\x70\x84\x7E\x84\x80\x84\x91", "\x84\x40\x84\x4E\x84\x4F\x84\x60", "Cyrillic small letters"},
    {"a\x82", "A\x82", "a lead byte cut off at the end"},
    {"\x97\x5b\x8f\xc4\x82\xaf.bmp", "\x97\x5b\x8f\xc4\x82\xaf.BMP", "kanji and kana"},
};

TEST_P(SystemInfoContract, CharUpperBuff) {
    SKIP_WIN32_OUTSIDE_CODE_PAGE_932();
    for (std::size_t i = 0; i < std::size(upperCases); ++i) {
        const UpperCase& row = upperCases[i];
        std::string text = row.text + "z";  // beyond the length: must stay
        info->CharUpperBuffA(&text[0], static_cast<std::uint32_t>(row.text.size()));
        EXPECT_EQ(text, row.upper + "z") << "row " << i << ": " << row.why;
    }
}

}  // namespace
