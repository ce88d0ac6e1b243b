#include "ProfileContract.h"

#include <cstring>
#include <string>

namespace {

struct ReadCase {
    const char* why;
    std::string content;  // null-like "<none>" for no file
    std::string expected;
};

const std::string NoFile = "<no file>";

const ReadCase readCases[] = {
    {"no file", NoFile, "??"},
    {"an empty file", "", "??"},
    {"the key", "[boot]\r\nSCRNSAVE.EXE=C:\\WINDOWS\\SYSTEM\\A.SCR\r\n", "C:\\WINDOWS\\SYSTEM\\A.SCR"},
    {"names without regard to case", "[Boot]\r\nscrnsave.exe=x.scr\r\n", "x.scr"},
    {"among other keys and sections",
     "[386Enh]\r\nSCRNSAVE.EXE=wrong\r\n[boot]\r\nshell=Explorer.exe\r\nSCRNSAVE.EXE=right\r\nother=1\r\n", "right"},
    {"no such key", "[boot]\r\nshell=Explorer.exe\r\n", "??"},
    {"no such section", "[other]\r\nSCRNSAVE.EXE=x\r\n", "??"},
    {"an empty value", "[boot]\r\nSCRNSAVE.EXE=\r\n", ""},
    {"blanks around the key and the value", "[boot]\r\n  SCRNSAVE.EXE =  a b.scr  \r\n", "a b.scr"},
    {"a value in quotes", "[boot]\r\nSCRNSAVE.EXE=\"C:\\a b.scr\"\r\n", "C:\\a b.scr"},
    {"lines ending in LF alone", "[boot]\nSCRNSAVE.EXE=lf.scr\n", "lf.scr"},
    {"no line end after the last line", "[boot]\r\nSCRNSAVE.EXE=last.scr", "last.scr"},
    {"double-byte text", "[boot]\r\nSCRNSAVE.EXE=C:\\\x83\x5C.scr\r\n", "C:\\\x83\x5C.scr"},
    {"the first of two equal keys", "[boot]\r\nSCRNSAVE.EXE=first\r\nSCRNSAVE.EXE=second\r\n", "first"},
    {"a comment is no key", "[boot]\r\n;SCRNSAVE.EXE=x\r\n", "??"},
    {"a value longer than the buffer", "[boot]\r\nSCRNSAVE.EXE=" + std::string(1500, 'v') + "\r\n",
     std::string(1023, 'v')},
};

std::string Read(ProfileFile& profile, const std::string& file) {
    char buffer[1024];
    std::memset(buffer, '#', sizeof buffer);
    std::uint32_t count = profile.GetString("boot", "SCRNSAVE.EXE", "??", buffer, sizeof buffer, file);
    EXPECT_LT(count, sizeof buffer);
    EXPECT_EQ(buffer[count], '\0') << "NUL-terminated";
    return std::string(buffer, count);
}

TEST_P(ProfileContract, GetString) {
    FileSystemFixture& files = fixture->Files();
    for (std::size_t i = 0; i < std::size(readCases); ++i) {
        const ReadCase& row = readCases[i];
        // A file of its own per case: the system may cache what it read of a file.
        std::string file = files.Folder() + "read" + std::to_string(i) + ".ini";
        if (row.content != NoFile) files.MakeFile(file, row.content);
        EXPECT_EQ(Read(fixture->Profile(), file), row.expected) << "row " << i << ": " << row.why;
    }
}

TEST_P(ProfileContract, WriteStringCreatesAddsAndReplaces) {
    ProfileFile& profile = fixture->Profile();
    FileSystemFixture& files = fixture->Files();

    std::string created = files.Folder() + "created.ini";
    EXPECT_TRUE(profile.WriteString("boot", "SCRNSAVE.EXE", "C:\\\x83\x5C~1.SCR", created));
    EXPECT_EQ(Read(profile, created), "C:\\\x83\x5C~1.SCR");

    std::string existing = files.Folder() + "existing.ini";
    files.MakeFile(existing, "[boot]\r\nshell=Explorer.exe\r\nSCRNSAVE.EXE=old.scr\r\n[other]\r\nkey=1\r\n");
    EXPECT_TRUE(profile.WriteString("boot", "SCRNSAVE.EXE", "new.scr", existing));
    EXPECT_EQ(Read(profile, existing), "new.scr");
    char shell[64];
    profile.GetString("boot", "shell", "??", shell, sizeof shell, existing);
    EXPECT_STREQ(shell, "Explorer.exe") << "other keys stay";
    profile.GetString("other", "key", "??", shell, sizeof shell, existing);
    EXPECT_STREQ(shell, "1") << "other sections stay";

    std::string withoutKey = files.Folder() + "without.ini";
    files.MakeFile(withoutKey, "[boot]\r\nshell=Explorer.exe\r\n");
    EXPECT_TRUE(profile.WriteString("boot", "SCRNSAVE.EXE", "added.scr", withoutKey));
    EXPECT_EQ(Read(profile, withoutKey), "added.scr");
}

TEST_P(ProfileContract, WriteStringFailsWhereNoFileCanBe) {
    std::string nowhere = fixture->Files().Folder() + "missing folder\\system.ini";
    EXPECT_FALSE(fixture->Profile().WriteString("boot", "SCRNSAVE.EXE", "a.scr", nowhere));
}

}  // namespace
