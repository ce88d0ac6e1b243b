#include "RegistryContract.h"

#include <cstring>
#include <vector>

#include "platform/fake/FakeNames.h"

namespace {

// Opens path, failing the case if it cannot.
RegKey Open(Registry& reg, const std::string& path, RegAccess access) {
    RegKey key = 0;
    EXPECT_EQ(reg.OpenCurrentUserKey(path, access, &key), ErrorSuccess) << path;
    return key;
}

TEST_P(RegistryContract, OpeningNeverCreates) {
    Registry& reg = bench->Reg();
    for (RegAccess access : {RegAccess::AllAccess, RegAccess::Read}) {
        RegKey key = 0;
        EXPECT_EQ(reg.OpenCurrentUserKey(At("Missing\\.Current"), access, &key), 2);
        EXPECT_FALSE(bench->HasKey(At("Missing")));
    }
}

TEST_P(RegistryContract, OpensExistingKeysWithoutRegardToCase) {
    bench->AddKey(At("Control Panel\\desktop"));
    Registry& reg = bench->Reg();
    for (RegAccess access : {RegAccess::AllAccess, RegAccess::Read}) {
        RegKey key = Open(reg, At("CONTROL PANEL\\Desktop"), access);
        EXPECT_EQ(reg.CloseKey(key), ErrorSuccess);
    }
}

struct QueryCase {
    const char* name;
    std::uint32_t type;
    std::string data;
    const char* why;
};

const QueryCase queryCases[] = {
    {"", RegSz, std::string("C:\\chime.wav\0", 13), "the default value"},
    {"Wallpaper", RegSz, std::string("\x97\x5b\x8f\xc4\x82\xaf.bmp\0", 11), "double-byte text"},
    {"Expand", RegExpandSz, std::string("%SystemRoot%\\a.bmp\0", 19), "an unexpanded text"},
    {"Inner", RegSz, std::string("a\0b\0", 4), "a NUL inside"},
    {"Empty", RegSz, "", "stored with no bytes at all"},
    {"Number", RegDword, std::string("\x01\x00\x00\x00", 4), "a DWORD"},
    {"Blob", RegBinary, std::string(3000, '\xAB'), "a long binary value"},
};

TEST_P(RegistryContract, QueryGivesTypeAndSizeThenTheData) {
    for (const QueryCase& row : queryCases) bench->SetValue(At("Values"), row.name, row.type, row.data);
    Registry& reg = bench->Reg();
    RegKey key = Open(reg, At("values"), RegAccess::Read);
    for (const QueryCase& row : queryCases) {
        std::uint32_t type = 99, size = 0;
        ASSERT_EQ(reg.QueryValue(key, row.name, &type, nullptr, &size), ErrorSuccess) << row.why;
        EXPECT_EQ(type, row.type) << row.why;
        ASSERT_EQ(size, row.data.size()) << row.why;

        std::vector<char> data(size + 8, '#');
        type = 99;
        EXPECT_EQ(reg.QueryValue(key, UpperAscii(row.name), &type, data.data(), &size), ErrorSuccess) << row.why;
        EXPECT_EQ(type, row.type) << row.why;
        EXPECT_EQ(std::string(data.data(), size), row.data) << row.why;
    }
    EXPECT_EQ(reg.CloseKey(key), ErrorSuccess);
}

TEST_P(RegistryContract, QueryOfAMissingValueOrWithTooSmallABuffer) {
    bench->SetValue(At("Values"), "Text", RegSz, std::string("0123456789\0", 11));
    Registry& reg = bench->Reg();
    RegKey key = Open(reg, At("Values"), RegAccess::AllAccess);
    std::uint32_t type = 0, size = 0;
    EXPECT_EQ(reg.QueryValue(key, "Missing", &type, nullptr, &size), 2);
    EXPECT_EQ(reg.QueryValue(key, "", &type, nullptr, &size), 2) << "no default value";

    char small[4];
    size = sizeof small;
    EXPECT_EQ(reg.QueryValue(key, "Text", &type, small, &size), ErrorMoreData);
    EXPECT_EQ(size, 11u) << "the size the data needs";
    reg.CloseKey(key);
}

TEST_P(RegistryContract, SetStoresTextWithItsNul) {
    bench->AddKey(At("Control Panel\\desktop"));
    Registry& reg = bench->Reg();
    RegKey key = Open(reg, At("Control Panel\\desktop"), RegAccess::AllAccess);
    EXPECT_EQ(reg.SetStringValue(key, "Wallpaper", "C:\\WINDOWS\\\x97\x5b\x8f\xc4\x82\xaf.bmp"), ErrorSuccess);
    EXPECT_EQ(reg.SetStringValue(key, "", ""), ErrorSuccess);
    reg.CloseKey(key);

    auto stored = bench->GetValue(At("Control Panel\\desktop"), "wallpaper");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Type, RegSz);
    EXPECT_EQ(stored->Data, std::string("C:\\WINDOWS\\\x97\x5b\x8f\xc4\x82\xaf.bmp\0", 22));
    auto empty = bench->GetValue(At("Control Panel\\desktop"), "");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Data, std::string("\0", 1));
}

TEST_P(RegistryContract, SetReplacesAValueOfAnyType) {
    bench->SetValue(At("Values"), "Wallpaper", RegDword, std::string("\x01\x00\x00\x00", 4));
    Registry& reg = bench->Reg();
    RegKey key = Open(reg, At("Values"), RegAccess::AllAccess);
    EXPECT_EQ(reg.SetStringValue(key, "WALLPAPER", "a.bmp"), ErrorSuccess);
    reg.CloseKey(key);
    auto stored = bench->GetValue(At("Values"), "Wallpaper");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Type, RegSz);
    EXPECT_EQ(stored->Data, std::string("a.bmp\0", 6));
}

TEST_P(RegistryContract, AKeyOpenedForReadingCannotBeWritten) {
    bench->SetValue(At("Values"), "Wallpaper", RegSz, std::string("old\0", 4));
    Registry& reg = bench->Reg();
    RegKey key = Open(reg, At("Values"), RegAccess::Read);
    EXPECT_EQ(reg.SetStringValue(key, "Wallpaper", "new"), 5);
    reg.CloseKey(key);
    EXPECT_EQ(bench->GetValue(At("Values"), "Wallpaper")->Data, std::string("old\0", 4));
}

}  // namespace
