#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "base/NumberText.h"

namespace {

TEST(NumberText, Decimal) {
    const struct {
        long long value;
        const char* text;
    } cases[] = {
        {0, "0"}, {7, "7"}, {32, "32"}, {-5, "-5"}, {1000000, "1000000"},
        {LLONG_MAX, "9223372036854775807"}, {LLONG_MIN, "-9223372036854775808"},
    };
    for (const auto& row : cases) EXPECT_EQ(DecimalText(row.value), row.text) << row.text;
}

TEST(NumberText, HexadecimalPadsToItsWidthAndNeverCuts) {
    const struct {
        std::uint64_t value;
        int digits;
        HexCase letters;
        const char* text;
    } cases[] = {
        {0, 8, HexCase::Upper, "00000000"},
        {0, 0, HexCase::Upper, "0"},
        {0x4012AB, 8, HexCase::Upper, "004012AB"},
        {0x4012AB, 16, HexCase::Upper, "00000000004012AB"},
        {0x80004005, 8, HexCase::Lower, "80004005"},
        {0xDEADBEEF, 8, HexCase::Lower, "deadbeef"},
        {0x123456789, 8, HexCase::Upper, "123456789"},
        {UINT64_MAX, 16, HexCase::Upper, "FFFFFFFFFFFFFFFF"},
    };
    for (const auto& row : cases) EXPECT_EQ(HexText(row.value, row.digits, row.letters), row.text) << row.text;
}

TEST(NumberText, FormatFillsTheOneArgumentOnce) {
    const struct {
        const char* format;
        const char* argument;
        const char* text;
    } cases[] = {
        {"'%s' の取得に失敗しました", "Wallpaper", "'Wallpaper' の取得に失敗しました"},
        {"%s に書き込めません", "C:\\WINDOWS\\SYSTEM.INI", "C:\\WINDOWS\\SYSTEM.INI に書き込めません"},
        {"'%s'", "", "''"},
        {"'%s'", "%s%d", "'%s%d'"},  // the argument is never read as a format
        {"no place", "x", "no place"},
    };
    for (const auto& row : cases) EXPECT_EQ(FormatText(row.format, row.argument), row.text) << row.format;
}

}  // namespace
