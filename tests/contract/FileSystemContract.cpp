#include "FileSystemContract.h"

#include <string>

#include "common/IoError.h"
#include "common/SettingsReader.h"
#include "common/SettingsWriter.h"

namespace {

std::string ReadAll(ByteSource& source) {
    std::string content;
    char block[4096];
    while (std::size_t count = source.Read(block, sizeof block)) content.append(block, count);
    return content;
}

// The system's error code of what call() throws; 0 when it throws nothing.
template <typename Call> int ErrorOf(Call call) {
    try {
        call();
    } catch (const EInOutError& error) {
        return error.ErrorCode;
    }
    return 0;
}

struct ExistsCase {
    const char* path;  // below the case's folder
    bool exists;
    const char* why;
};

const ExistsCase existsCases[] = {
    {"present.dat", true, "a plain file"},
    {"PRESENT.DAT", true, "names compare without regard to case"},
    {"mixed case.dat", true, "a name with a blank, other case"},
    {"\x83\x5C.dat", true, "a name whose double-byte character ends in 5C (ソ)"},
    {"folder", false, "a folder"},
    {"folder\\", false, "a folder with its separator"},
    {"folder\\inner.dat", true, "a file in a folder"},
    {"present.dat\\", false, "a file name followed by a separator"},
    {"missing.dat", false, "nothing of that name"},
    {"nowhere\\present.dat", false, "a folder that does not exist"},
    {"pres*.dat", false, "a wildcard names no file, even where files match"},
    {"presen?.dat", false, "a single-character wildcard"},
    {"old.dat", false, "dated 1979, before MS-DOS dates begin"},
    {"first.dat", true, "dated on the first MS-DOS day"},
    {"last.dat", true, "dated on the last MS-DOS day"},
    {"late.dat", false, "dated 2108, after MS-DOS dates end"},
};

TEST_P(FileSystemContract, FileExists) {
    bench->MakeFile(At("present.dat"), "x");
    bench->MakeFile(At("Mixed Case.Dat"), "x");
    bench->MakeFile(At("\x83\x5C.dat"), "x");
    bench->MakeFolder(At("folder"));
    bench->MakeFile(At("folder\\inner.dat"), "x");
    bench->MakeFile(At("old.dat"), "x", {1979, 12, 31, 23, 59, 58});
    bench->MakeFile(At("first.dat"), "x", {1980, 1, 1, 0, 0, 0});
    bench->MakeFile(At("last.dat"), "x", {2107, 12, 31, 23, 59, 58});
    bench->MakeFile(At("late.dat"), "x", {2108, 1, 1, 0, 0, 0});

    for (std::size_t i = 0; i < std::size(existsCases); ++i) {
        const ExistsCase& row = existsCases[i];
        EXPECT_EQ(bench->Files().FileExists(At(row.path)), row.exists) << "row " << i << ": " << row.why;
    }
    EXPECT_FALSE(bench->Files().FileExists("")) << "an empty path";
}

TEST_P(FileSystemContract, ReadsAFileByteForByte) {
    std::string content("line\r\n\0\x1A\xFF\x83\x5C", 12);
    content += std::string(100000, 'z');
    bench->MakeFile(At("data.bin"), content);
    auto file = bench->Files().OpenForReading(At("DATA.BIN"));
    EXPECT_EQ(ReadAll(*file), content);
    EXPECT_EQ(ReadAll(*file), "") << "the end stays the end";
}

TEST_P(FileSystemContract, OpeningForReadingFailsWithTheSystemsCode) {
    bench->MakeFolder(At("folder"));
    FileSystem& files = bench->Files();
    EXPECT_EQ(ErrorOf([&] { files.OpenForReading(At("missing.dat")); }), 2) << "no such file";
    EXPECT_EQ(ErrorOf([&] { files.OpenForReading(At("nowhere\\a.dat")); }), 3) << "no such folder";
    EXPECT_EQ(ErrorOf([&] { files.OpenForReading(At("folder")); }), 5) << "a folder";
}

TEST_P(FileSystemContract, ReadersShareAndShutOutWriters) {
    bench->MakeFile(At("shared.dat"), "old");
    FileSystem& files = bench->Files();
    {
        auto first = files.OpenForReading(At("shared.dat"));
        auto second = files.OpenForReading(At("shared.dat"));
        EXPECT_EQ(ErrorOf([&] { files.CreateForWriting(At("shared.dat")); }), 32) << "a reader holds the file";
        EXPECT_EQ(ReadAll(*second), "old");
    }
    EXPECT_EQ(ErrorOf([&] { files.CreateForWriting(At("shared.dat")); }), 0) << "the readers closed it";
}

TEST_P(FileSystemContract, AWriterShutsOutReadersAndWriters) {
    FileSystem& files = bench->Files();
    auto writer = files.CreateForWriting(At("new.dat"));
    writer->Write("abc");
    EXPECT_EQ(ErrorOf([&] { files.OpenForReading(At("new.dat")); }), 32);
    EXPECT_EQ(ErrorOf([&] { files.CreateForWriting(At("new.dat")); }), 32);
    writer->Close();
    EXPECT_EQ(ReadAll(*files.OpenForReading(At("new.dat"))), "abc");
}

TEST_P(FileSystemContract, WritingReplacesTheWholeFile) {
    bench->MakeFile(At("settings.dat"), std::string(10000, 'o'));
    FileSystem& files = bench->Files();
    auto writer = files.CreateForWriting(At("SETTINGS.DAT"));
    writer->Write("new");
    writer->Write(std::string("\0\r\n", 3));
    writer->Close();
    EXPECT_EQ(ReadAll(*files.OpenForReading(At("settings.dat"))), std::string("new\0\r\n", 6));
}

TEST_P(FileSystemContract, CreatingFailsWithTheSystemsCode) {
    bench->MakeFolder(At("folder"));
    FileSystem& files = bench->Files();
    EXPECT_EQ(ErrorOf([&] { files.CreateForWriting(At("nowhere\\a.dat")); }), 3) << "no such folder";
    EXPECT_EQ(ErrorOf([&] { files.CreateForWriting(At("folder")); }), 5) << "a folder";
}

// The settings file end to end through the port: written, found, read back.
TEST_P(FileSystemContract, SettingsFileRoundTrip) {
    FileSystem& files = bench->Files();
    const std::string path = At("Shufflo.dat");
    CandidateLists lists = {{{"chime.wav"}, {"gong.wav", "\x83\x5C.wav"}, {}, {"\x97\x5b\x8f\xc4\x82\xaf.bmp"}}};
    WriteSettings(*files.CreateForWriting(path), "D:\\SOUNDS", lists);

    SettingsCollector collector;
    ASSERT_TRUE(LoadSettingsFile(files, At("SHUFFLO.DAT"), collector));
    EXPECT_EQ(collector.Content.FolderLine, "D:\\SOUNDS\\");
    EXPECT_EQ(collector.Content.Candidates, lists);

    auto writer = files.CreateForWriting(path);
    SettingsCollector blocked;
    EXPECT_EQ(ErrorOf([&] { LoadSettingsFile(files, path, blocked); }), 32) << "a save holds the file";
}

}  // namespace
