#include "RegistryContract.h"

#include <cstring>
#include <vector>

#include "platform/fake/FakeNames.h"
#include "support/RegistryTypes.h"

namespace {

// Opens path, failing the case if it cannot.
std::unique_ptr<RegistryKey> Open(Registry& reg, const std::string& path, RegAccess access) {
    OpenedKey opened = reg.OpenCurrentUserKey(path, access);
    EXPECT_EQ(opened.Result, ErrorSuccess) << path;
    EXPECT_TRUE(opened.Key) << path;
    return std::move(opened.Key);
}

TEST_P(RegistryContract, OpeningNeverCreates) {
    Registry& reg = fixture->Reg();
    for (RegAccess access : {RegAccess::Query, RegAccess::SetValue}) {
        OpenedKey opened = reg.OpenCurrentUserKey(At("Missing\\.Current"), access);
        EXPECT_EQ(opened.Result, 2);
        EXPECT_FALSE(opened.Key);
        EXPECT_FALSE(fixture->HasKey(At("Missing")));
    }
}

TEST_P(RegistryContract, OpensExistingKeysWithoutRegardToCase) {
    fixture->AddKey(At("Control Panel\\desktop"));
    Registry& reg = fixture->Reg();
    for (RegAccess access : {RegAccess::Query, RegAccess::SetValue}) {
        EXPECT_TRUE(Open(reg, At("CONTROL PANEL\\Desktop"), access));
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
    for (const QueryCase& row : queryCases) fixture->SetValue(At("Values"), row.name, row.type, row.data);
    Registry& reg = fixture->Reg();
    auto key = Open(reg, At("values"), RegAccess::Query);
    for (const QueryCase& row : queryCases) {
        std::uint32_t type = 99, size = 0;
        ASSERT_EQ(key->QueryValue(row.name, &type, nullptr, &size), ErrorSuccess) << row.why;
        EXPECT_EQ(type, row.type) << row.why;
        ASSERT_EQ(size, row.data.size()) << row.why;

        std::vector<char> data(size + 8, '#');
        type = 99;
        EXPECT_EQ(key->QueryValue(UpperAscii(row.name), &type, data.data(), &size), ErrorSuccess) << row.why;
        EXPECT_EQ(type, row.type) << row.why;
        EXPECT_EQ(std::string(data.data(), size), row.data) << row.why;
    }
}

TEST_P(RegistryContract, QueryOfAMissingValueOrWithTooSmallABuffer) {
    fixture->SetValue(At("Values"), "Text", RegSz, std::string("0123456789\0", 11));
    Registry& reg = fixture->Reg();
    auto key = Open(reg, At("Values"), RegAccess::Query);
    std::uint32_t type = 0, size = 0;
    EXPECT_EQ(key->QueryValue("Missing", &type, nullptr, &size), 2);
    EXPECT_EQ(key->QueryValue("", &type, nullptr, &size), 2) << "no default value";

    char small[4];
    size = sizeof small;
    EXPECT_EQ(key->QueryValue("Text", &type, small, &size), ErrorMoreData);
    EXPECT_EQ(size, 11u) << "the size the data needs";
    key.reset();
}

TEST_P(RegistryContract, SetStoresTextWithItsNul) {
    fixture->AddKey(At("Control Panel\\desktop"));
    Registry& reg = fixture->Reg();
    auto key = Open(reg, At("Control Panel\\desktop"), RegAccess::SetValue);
    EXPECT_EQ(key->SetStringValue("Wallpaper", "C:\\WINDOWS\\\x97\x5b\x8f\xc4\x82\xaf.bmp"), ErrorSuccess);
    EXPECT_EQ(key->SetStringValue("", ""), ErrorSuccess);
    key.reset();

    auto stored = fixture->GetValue(At("Control Panel\\desktop"), "wallpaper");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Type, RegSz);
    EXPECT_EQ(stored->Data, std::string("C:\\WINDOWS\\\x97\x5b\x8f\xc4\x82\xaf.bmp\0", 22));
    auto empty = fixture->GetValue(At("Control Panel\\desktop"), "");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Data, std::string("\0", 1));
}

TEST_P(RegistryContract, SetReplacesAValueOfAnyType) {
    fixture->SetValue(At("Values"), "Wallpaper", RegDword, std::string("\x01\x00\x00\x00", 4));
    Registry& reg = fixture->Reg();
    auto key = Open(reg, At("Values"), RegAccess::SetValue);
    EXPECT_EQ(key->SetStringValue("WALLPAPER", "a.bmp"), ErrorSuccess);
    key.reset();
    auto stored = fixture->GetValue(At("Values"), "Wallpaper");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Type, RegSz);
    EXPECT_EQ(stored->Data, std::string("a.bmp\0", 6));
}

// Each right alone: a key opened to query cannot be written, one opened to
// set values cannot be read.
TEST_P(RegistryContract, AKeyOpenedForOneRightRefusesTheOther) {
    fixture->SetValue(At("Values"), "Wallpaper", RegSz, std::string("old\0", 4));
    Registry& reg = fixture->Reg();
    auto key = Open(reg, At("Values"), RegAccess::Query);
    EXPECT_EQ(key->SetStringValue("Wallpaper", "new"), 5);
    key = Open(reg, At("Values"), RegAccess::SetValue);
    std::uint32_t type = 99, size = 0;
    EXPECT_EQ(key->QueryValue("Wallpaper", &type, nullptr, &size), 5);
    key.reset();
    EXPECT_EQ(fixture->GetValue(At("Values"), "Wallpaper")->Data, std::string("old\0", 4));
}

}  // namespace
