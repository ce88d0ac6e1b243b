// The file system contract against the in-memory fake.

#include <gtest/gtest.h>

#include "Fixtures.h"
#include "FileSystemContract.h"
#include "platform/fake/Wildcard.h"

namespace {

class FakeFileSystemFixture : public FileSystemFixture {
public:
    FakeFileSystemFixture() { files_.AddFolder("C:\\case"); }

    FileSystem& Files() override { return files_; }
    std::string Folder() override { return "C:\\case\\"; }
    void MakeFolder(const std::string& path) override { files_.AddFolder(path); }
    void MakeFile(const std::string& path, std::string_view content, LocalStamp stamp) override {
        files_.AddFile(path, std::string(content), stamp);
    }
    void MakeReadOnly(const std::string& path) override { files_.SetReadOnly(path); }

private:
    FakeFileSystem files_;
};

}  // namespace

std::unique_ptr<FileSystemFixture> MakeFakeFileSystemFixture() { return std::make_unique<FakeFileSystemFixture>(); }

INSTANTIATE_TEST_SUITE_P(Fake, FileSystemContract, testing::Values(&MakeFakeFileSystemFixture));

// Windows refuses writers a file with the read-only attribute. Wine run as
// root (as the test fixture is) ignores the attribute, so this stays with the fake.
TEST(FakeFileSystem, AReadOnlyFileRefusesWriters) {
    FakeFileSystem files;
    files.AddFile("C:\\locked.dat", "old");
    files.SetReadOnly("C:\\locked.dat");
    files.AddFile("C:\\new.tmp", "new");
    EXPECT_EQ(files.TestWritable("C:\\locked.dat"), 5);
    EXPECT_EQ(files.CreateForWriting("C:\\locked.dat").Error, 5);
    EXPECT_EQ(files.MoveReplacing("C:\\new.tmp", "C:\\locked.dat"), 5);
    EXPECT_EQ(files.Content("C:\\locked.dat"), "old");
}

TEST(FakeWildcards, MatchAsFindFirstFileDoes) {
    struct {
        const char* pattern;
        const char* name;
        bool matches;
    } cases[] = {
        {"*", "", true},
        {"*.bmp", "forest.BMP", true},
        {"f*t.bmp", "forest.bmp", true},
        {"f*t.bmp", "forest.bmpx", false},
        {"?orest.bmp", "forest.bmp", true},
        {"?", "\x83\x5C", true},  // one double-byte character
        {"??", "\x83\x5C", false},
        {"a*b*c", "axxbyyc", true},
        {"a*b*c", "axxbyyd", false},
        {"**a", "a", true},
    };
    for (const auto& row : cases)
        EXPECT_EQ(MatchesWildcard(row.pattern, row.name), row.matches) << row.pattern << " / " << row.name;
}

// Many stars against a long name that almost matches: a matcher that tries
// every split would take longer than the universe has.
TEST(FakeWildcards, ManyStarsTakeNoLongerThanTheirLengths) {
    std::string pattern, name(200, 'a');
    for (int star = 0; star < 40; ++star) pattern += "*a";
    EXPECT_FALSE(MatchesWildcard(pattern + "b", name));
    EXPECT_TRUE(MatchesWildcard(pattern, name));
}
