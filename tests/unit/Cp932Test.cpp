#include <gtest/gtest.h>

#include <string>

#include "base/Cp932.h"
#include "base/PathNames.h"

namespace {

TEST(Cp932, LeadBytesAreExactlyTheTwoRanges) {
    for (int byte = 0; byte < 256; ++byte) {
        bool expected = (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
        EXPECT_EQ(IsLeadByte(static_cast<unsigned char>(byte)), expected) << "byte " << byte;
    }
}

struct PathCase {
    const char* path;
    const char* folder;  // ExtractFilePath
    const char* name;    // ExtractFileName
};

// ソ is 83 5C and 表 is 95 5C: their trail bytes look like "\".
const PathCase pathCases[] = {
    {"C:\\WINDOWS\\Utility.exe", "C:\\WINDOWS\\", "Utility.exe"},
    {"D:\\ding.wav", "D:\\", "ding.wav"},
    {"D:ding.wav", "D:", "ding.wav"},
    {"ding.wav", "", "ding.wav"},
    {"", "", ""},
    {"C:\\WINDOWS\\", "C:\\WINDOWS\\", ""},
    {"C:\\ソ", "C:\\", "ソ"},
    {"C:\\ソフト\\表.wav", "C:\\ソフト\\", "表.wav"},
    {"C:\\表", "C:\\", "表"},
    {"\\\\server\\share\\a.wav", "\\\\server\\share\\", "a.wav"},
    {"C:\\dir\\\x83", "C:\\dir\\", "\x83"},  // a lead byte cut off at the end
};

TEST(Cp932, ExtractFilePathAndNameNeverSplitADoubleByteCharacter) {
    for (std::size_t i = 0; i < std::size(pathCases); ++i) {
        const PathCase& row = pathCases[i];
        EXPECT_EQ(ExtractFilePath(row.path), row.folder) << "row " << i;
        EXPECT_EQ(ExtractFileName(row.path), row.name) << "row " << i;
    }
}

TEST(Cp932, LastDelimiterTakesAnySetOfSingleByteDelimiters) {
    EXPECT_EQ(LastDelimiter("C:\\a.b\\c", ".\\:"), 6u);
    EXPECT_EQ(LastDelimiter("C:\\a.b\\c.d", ".\\:"), 8u);
    EXPECT_EQ(LastDelimiter("abc", "\\:"), std::string::npos);
    EXPECT_EQ(LastDelimiter("ソ", "\\"), std::string::npos);
    EXPECT_EQ(LastDelimiter("\x5Cソ", "\\"), 0u);
}

}  // namespace

namespace {

TEST(Cp932, EndsWithSeparatorSkipsTrailBytes) {
    EXPECT_TRUE(EndsWithSeparator("C:\\"));
    EXPECT_TRUE(EndsWithSeparator("C:\\\x83\x5C\\"));
    EXPECT_FALSE(EndsWithSeparator("C:\\\x83\x5C"));
    EXPECT_FALSE(EndsWithSeparator(""));
}

TEST(Cp932, BareFileNamesHoldNoSeparator) {
    struct {
        const char* name;
        bool bare;
    } cases[] = {
        {"chime.wav", true},
        {"\x83\x5C.wav", true},  // ソ: its trail byte is 5C, no separator
        {"Flying Windows.scr", true},
        {"..\\..\\somewhere\\x.scr", false},
        {"sub/x.wav", false},
        {"D:x.wav", false},
        {"C:\\x.bmp", false},
        {"\\\\server\\share\\x.bmp", false},
        {"\x83\x5C\\x.wav", false},  // a real "\" after the ソ
    };
    for (const auto& row : cases) EXPECT_EQ(IsBareFileName(row.name), row.bare) << row.name;
}

TEST(Cp932, TrailBytesAreFoundByScanningFromTheStart) {
    const std::string text = "a\x83\x5C\x83\x83\\b";  // a ソ ャ \ b
    const bool trail[] = {false, false, true, false, true, false, false};
    for (std::size_t i = 0; i < text.size(); ++i) EXPECT_EQ(IsTrailByteAt(text, i), trail[i]) << "index " << i;
}

}  // namespace
