// What the kit takes and puts back, on the real registry and files: a
// user's key may hold values of any size, names of any length and
// characters no ANSI code page carries; the tests' files go, the user's stay;
// the journal brings back what a run that never ended left.

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kit/TouchedState.h"
#include "wine/WineFiles.h"

namespace {

// Made in a key the kit keeps whole; gone after the test.
const wchar_t* const Key = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\ComDlg32\\ShuffloTest large values";

std::wstring Value(HKEY key, const std::wstring& name) {
    DWORD type = 0, size = 0;
    if (RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return L"<none>";
    std::wstring data(size / sizeof(wchar_t) + 1, L'\0');
    RegQueryValueExW(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&data[0]), &size);
    return data.substr(0, size / sizeof(wchar_t));
}

bool Set(HKEY key, const std::wstring& name, const std::wstring& data, DWORD type = REG_BINARY) {
    return RegSetValueExW(key, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(data.data()),
                          static_cast<DWORD>(data.size() * sizeof(wchar_t))) == ERROR_SUCCESS;
}

std::string AsReported(const std::wstring& path) {
    std::string shown(path.size() * 2 + 1, '\0');
    shown.resize(static_cast<std::size_t>(WideCharToMultiByte(CP_ACP, 0, path.data(), static_cast<int>(path.size()),
                                                              &shown[0], static_cast<int>(shown.size()), nullptr, nullptr)));
    return shown;
}

void ExpectAllPutBack(const std::vector<std::string>& notes) {
    for (const std::string& note : notes) EXPECT_EQ(note.find("COULD NOT"), std::string::npos) << note;
}

class TouchedStateTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, Key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_, nullptr),
                  ERROR_SUCCESS);
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        laid_ = std::wstring(temp) + L"ShuffloTest laid.txt";
        // The tests' own way to name what they lay (NoteLaid), into this case's file;
        // the runner's own name for it comes back after.
        wchar_t runners[MAX_PATH] = {};
        hadRunners_ = GetEnvironmentVariableW(LaidFilesVariable, runners, MAX_PATH) > 0;
        runnersLaid_ = runners;
        SetEnvironmentVariableW(LaidFilesVariable, laid_.c_str());
        wchar_t windows[MAX_PATH] = {};
        GetWindowsDirectoryW(windows, MAX_PATH);
        windows_ = windows;
    }
    void TearDown() override {
        RegCloseKey(key_);
        RegDeleteKeyW(HKEY_CURRENT_USER, Key);
        DeleteFileW(laid_.c_str());
        SetEnvironmentVariableW(LaidFilesVariable, hadRunners_ ? runnersLaid_.c_str() : nullptr);
    }
    static bool Make(const std::wstring& path) {
        HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        return file != INVALID_HANDLE_VALUE && CloseHandle(file);
    }
    static bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

    HKEY key_ = nullptr;
    std::wstring laid_, windows_;
    bool hadRunners_ = false;
    std::wstring runnersLaid_;
};

TEST_F(TouchedStateTest, PutsBackEveryValueBesideLargeOnes) {
    // Made, and so enumerated, before the values a test then changes.
    const std::wstring large(10000, L'L'), longName = L"a " + std::wstring(300, L'n');
    ASSERT_TRUE(Set(key_, L"a large", large));
    ASSERT_TRUE(Set(key_, longName, L"long"));
    ASSERT_TRUE(Set(key_, L"b changed", L"before"));

    const TouchedState taken = TouchedState::Take();
    ASSERT_TRUE(Set(key_, L"b changed", L"after"));
    ASSERT_TRUE(Set(key_, L"c added", L"new"));
    ASSERT_EQ(RegDeleteValueW(key_, L"a large"), ERROR_SUCCESS);
    const std::vector<std::string> notes = taken.PutBack(laid_);

    EXPECT_TRUE(Value(key_, L"a large") == large) << "the large value, whole";
    EXPECT_EQ(Value(key_, longName), L"long");
    EXPECT_EQ(Value(key_, L"b changed"), L"before");
    EXPECT_EQ(Value(key_, L"c added"), L"<none>");
    ExpectAllPutBack(notes);
    EXPECT_EQ(notes.size(), 3u) << "the three values, and nothing else";
}

// A user's own wallpaper, and a value's name, that code page 932 cannot
// carry: the ANSI calls would bring back "Cafe ?.bmp".
TEST_F(TouchedStateTest, PutsBackCharactersNoCodePageCarries) {
    HKEY desktop = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, KEY_ALL_ACCESS, &desktop), ERROR_SUCCESS);
    DWORD type = 0, size = 0;
    const bool had = RegQueryValueExW(desktop, L"Wallpaper", nullptr, &type, nullptr, &size) == ERROR_SUCCESS;
    std::string users(size, '\0');
    if (had) RegQueryValueExW(desktop, L"Wallpaper", nullptr, &type, reinterpret_cast<BYTE*>(&users[0]), &size);

    const std::wstring wallpaper = L"C:\\users\\me\\Pictures\\Caf\u00e9 \u2603.bmp", name = L"exit \u00e9 \u2603";
    ASSERT_TRUE(Set(desktop, L"Wallpaper", wallpaper + L'\0', REG_SZ));
    const std::wstring sound = std::wstring(L"C:\\sounds\\exit \u00e9.wav") + L'\0';
    ASSERT_TRUE(Set(key_, name, sound, REG_SZ));
    const TouchedState taken = TouchedState::Take();
    ASSERT_TRUE(Set(desktop, L"Wallpaper", L"C:\\Windows\\ShuffloTest a.bmp\0", REG_SZ));
    ASSERT_TRUE(Set(key_, name, std::wstring(L"changed") + L'\0', REG_SZ));
    const std::vector<std::string> notes = taken.PutBack(laid_);
    EXPECT_EQ(Value(desktop, L"Wallpaper"), wallpaper + L'\0');
    EXPECT_EQ(Value(key_, name), sound);
    ExpectAllPutBack(notes);
    EXPECT_EQ(notes.size(), 2u);
    EXPECT_TRUE(TouchedState::Take().PutBack(laid_).empty()) << "compared byte for byte: nothing differs now";

    if (had)
        RegSetValueExW(desktop, L"Wallpaper", 0, type, reinterpret_cast<const BYTE*>(users.data()), static_cast<DWORD>(users.size()));
    else
        RegDeleteValueW(desktop, L"Wallpaper");
    RegCloseKey(desktop);
}

// Files of its own in the Windows folder, which takes administrator rights
// from Vista on.
class TouchedStateInWindowsFolder : public TouchedStateTest {
protected:
    void SetUp() override {
        TouchedStateTest::SetUp();
        const std::wstring probe = windows_ + L"\\ShuffloTest rights.tmp";
        HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (file == INVALID_HANDLE_VALUE) GTEST_SKIP() << "needs administrator rights: the test lays files in the Windows folder";
        CloseHandle(file);
    }
};

// In the Windows folder the kit removes what the tests named, and only
// where it was not there before; another program's new file stays.
TEST_F(TouchedStateInWindowsFolder, RemovesWhatTheTestsNamedAndNothingElse) {
    const std::wstring ours = windows_ + L"\\ShuffloTest caf\u00e9 \uD55C.bmp", folder = windows_ + L"\\ShuffloTest folder",
                       theirs = windows_ + L"\\ShuffloTest someone else's.bmp", before = windows_ + L"\\ShuffloTest before.bmp";
    ASSERT_TRUE(Make(before));
    const TouchedState taken = TouchedState::Take();
    for (const std::wstring& path : {ours, folder, before}) NoteLaid(path);
    ASSERT_TRUE(Make(ours));
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    ASSERT_TRUE(Make(folder + L"\\inside.bmp"));
    ASSERT_TRUE(Make(theirs));
    const std::vector<std::string> notes = taken.PutBack(laid_);
    ExpectAllPutBack(notes);
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "left alone, as no test named it: " + AsReported(theirs)), 1)
        << "said, so that a test that forgot to name its file shows";
    EXPECT_FALSE(Exists(ours)) << "named by a test";
    EXPECT_FALSE(Exists(folder)) << "a folder, with what it holds";
    EXPECT_TRUE(Exists(theirs)) << "not named by a test";
    EXPECT_TRUE(Exists(before)) << "there before: the user's";
    DeleteFileW(theirs.c_str());
    DeleteFileW(before.c_str());
}

// A run stopped for good while a test had changed things: the journal it
// left, read by the next start, puts them back; one cut short is refused.
TEST_F(TouchedStateInWindowsFolder, TheJournalPutsBackWhatAStoppedRunLeft) {
    const std::wstring journal = laid_ + L".journal", laidFile = windows_ + L"\\ShuffloTest journal.bmp";
    ASSERT_TRUE(Set(key_, L"kept", L"Caf\u00e9 \u2603"));
    ASSERT_TRUE(TouchedState::Take().Save(journal));
    NoteLaid(laidFile);
    ASSERT_TRUE(Make(laidFile));
    ASSERT_TRUE(Set(key_, L"kept", L"changed"));

    TouchedState read;
    ASSERT_TRUE(TouchedState::Load(journal, read));
    ExpectAllPutBack(read.PutBack(laid_));
    EXPECT_EQ(Value(key_, L"kept"), L"Caf\u00e9 \u2603");
    EXPECT_FALSE(Exists(laidFile));

    HANDLE file = CreateFileW(journal.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    SetFilePointer(file, -5, nullptr, FILE_END);
    SetEndOfFile(file);
    CloseHandle(file);
    EXPECT_FALSE(TouchedState::Load(journal, read)) << "cut short";
    DeleteFileW(journal.c_str());
}

}  // namespace
