#include <gtest/gtest.h>

#include "base/PathNames.h"

namespace {

struct PartCase {
    const char* path;
    const char* expected;
};

// ソ is 83 5C: its trail byte is no separator.
const PartCase folderCases[] = {
    {"D:\\WINDOWS\\SYSTEM\\A.SCR", "D:\\WINDOWS\\SYSTEM"},
    {"D:\\A.SCR", "D:\\"},
    {"D:A.SCR", "D:"},
    {"A.SCR", ""},
    {"", ""},
    {"\\A.SCR", "\\"},
    {"\\\\server\\share", "\\\\server"},
    {"\\\\server", "\\\\"},
    {"C:\\dir\\\\x", "C:\\dir\\\\"},
    {"C:\\\x83\x5C\\A.SCR", "C:\\\x83\x5C"},
    {"C:\\\x83\x5C", "C:\\"},
    {"C:\\\x83\x5C\\", "C:\\\x83\x5C"},
};

TEST(PathNames, FolderPart) {
    for (const PartCase& row : folderCases) EXPECT_EQ(FolderPart(row.path), row.expected) << row.path;
}

const PartCase extensionCases[] = {
    {"C:\\Shufflo\\Shufflo.exe", "C:\\Shufflo\\Shufflo.DAT"},
    {"C:\\Shufflo\\Shufflo", "C:\\Shufflo\\Shufflo.DAT"},
    {"C:\\my.dir\\Shufflo", "C:\\my.dir\\Shufflo.DAT"},
    {"C:\\a.b.exe", "C:\\a.b.DAT"},
    {"C:\\\x83\x5C.exe", "C:\\\x83\x5C.DAT"},
    {"Shufflo.", "Shufflo.DAT"},
    {"", ".DAT"},
};

TEST(PathNames, ChangeFileExt) {
    for (const PartCase& row : extensionCases) EXPECT_EQ(ChangeFileExt(row.path, ".DAT"), row.expected) << row.path;
}

}  // namespace
