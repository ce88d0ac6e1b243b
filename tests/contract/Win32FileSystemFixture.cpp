// The file system contract against the real Win32 calls, in a folder of
// the system's temporary folder that each case makes and removes.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "Fixtures.h"
#include "FileSystemContract.h"
#include "platform/win32/Win32Ports.h"
#include "support/RunningOnWine.h"
#include "support/TempFolder.h"

namespace {

void RemoveTree(const std::string& folder) {
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::string name = entry.cFileName;
            if (name == "." || name == "..") continue;
            std::string path = folder + "\\" + name;
            SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) RemoveTree(path);
            else DeleteFileA(path.c_str());
        } while (FindNextFileA(search, &entry));
        FindClose(search);
    }
    RemoveDirectoryA(folder.c_str());
}

class Win32FileSystemFixture : public FileSystemFixture {
public:
    Win32FileSystemFixture() {
        folder_ = NewTempFolder("fs-contract");
        EXPECT_FALSE(folder_.empty()) << "no folder of the case's own";
    }
    ~Win32FileSystemFixture() override { RemoveTree(folder_); }

    FileSystem& Files() override { return files_; }
    std::string Folder() override { return folder_ + "\\"; }

    void MakeFolder(const std::string& path) override {
        EXPECT_TRUE(CreateDirectoryA(path.c_str(), nullptr)) << path << " error " << GetLastError();
    }

    void MakeFile(const std::string& path, std::string_view content, LocalStamp stamp) override {
        HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                  nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE) << path << " error " << GetLastError();
        DWORD written = 0;
        EXPECT_TRUE(WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr));
        SYSTEMTIME local = {};
        local.wYear = static_cast<WORD>(stamp.Year);
        local.wMonth = static_cast<WORD>(stamp.Month);
        local.wDay = static_cast<WORD>(stamp.Day);
        local.wHour = static_cast<WORD>(stamp.Hour);
        local.wMinute = static_cast<WORD>(stamp.Minute);
        local.wSecond = static_cast<WORD>(stamp.Second);
        FILETIME localTime, utc;
        EXPECT_TRUE(SystemTimeToFileTime(&local, &localTime));
        EXPECT_TRUE(LocalFileTimeToFileTime(&localTime, &utc));
        EXPECT_TRUE(SetFileTime(file, nullptr, nullptr, &utc));
        CloseHandle(file);
    }

    void MakeReadOnly(const std::string& path) override {
        EXPECT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY)) << path;
    }

private:
    Win32FileSystem files_;
    std::string folder_;
};

}  // namespace

std::unique_ptr<FileSystemFixture> MakeWin32FileSystemFixture() { return std::make_unique<Win32FileSystemFixture>(); }

INSTANTIATE_TEST_SUITE_P(Win32, FileSystemContract, testing::Values(&MakeWin32FileSystemFixture));

// The Win32 cases of Shift-JIS run in the target's ANSI code page: the
// manifest asks for it, and Wine, like Windows from build 20348, gives it
// whatever the system's; an older Windows of another language may not
// (those cases then skip, SKIP_WIN32_OUTSIDE_CODE_PAGE_932).
TEST(Win32Fixture, AnsiCodePageIs932) {
    if (!RunningOnWine() && GetACP() != 932)
        GTEST_SKIP() << "this Windows runs the tests in code page " << GetACP() << ", not the one their manifest asks for";
    EXPECT_EQ(GetACP(), 932u);
}
