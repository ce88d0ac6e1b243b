// What the kit takes and puts back, on the real registry: a user's key may
// hold values of any size and names of any length, and none of them may end
// the reading of the rest.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "kit/TouchedState.h"

namespace {

// Made in a key the kit keeps whole; gone after the test.
const char* const Key = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\ComDlg32\\ShuffloTest large values";

std::string Value(HKEY key, const std::string& name) {
    DWORD type = 0, size = 0;
    if (RegQueryValueExA(key, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return "<none>";
    std::string data(size, '\0');
    RegQueryValueExA(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&data[0]), &size);
    return data.substr(0, size);
}

bool Set(HKEY key, const std::string& name, const std::string& data) {
    return RegSetValueExA(key, name.c_str(), 0, REG_BINARY, reinterpret_cast<const BYTE*>(data.data()),
                          static_cast<DWORD>(data.size())) == ERROR_SUCCESS;
}

TEST(TouchedState, PutsBackEveryValueBesideLargeOnes) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, Key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr), ERROR_SUCCESS);
    // Made, and so enumerated, before the values a test then changes.
    const std::string large(20000, 'L'), longName = "a " + std::string(300, 'n');
    ASSERT_TRUE(Set(key, "a large", large));
    ASSERT_TRUE(Set(key, longName, "long"));
    ASSERT_TRUE(Set(key, "b changed", "before"));

    const TouchedState taken = TouchedState::Take();
    ASSERT_TRUE(Set(key, "b changed", "after"));
    ASSERT_TRUE(Set(key, "c added", "new"));
    ASSERT_EQ(RegDeleteValueA(key, "a large"), ERROR_SUCCESS);
    const std::vector<std::string> notes = taken.PutBack();

    EXPECT_TRUE(Value(key, "a large") == large) << "the large value, whole";
    EXPECT_EQ(Value(key, longName), "long");
    EXPECT_EQ(Value(key, "b changed"), "before");
    EXPECT_EQ(Value(key, "c added"), "<none>");
    for (const std::string& note : notes) EXPECT_EQ(note.find("COULD NOT"), std::string::npos) << note;
    EXPECT_EQ(notes.size(), 3u) << "the three values, and nothing else";
    RegCloseKey(key);
    RegDeleteKeyA(HKEY_CURRENT_USER, Key);
}

}  // namespace
