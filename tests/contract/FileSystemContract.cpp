/*
 * Holds an implementation of the file system port to the behaviour and error codes of Windows. The
 * tests are parameterised by a fixture factory, so one body runs against whichever file system a
 * suite is instantiated with. A test stages files and folders through the fixture, then works
 * through the FileSystem interface and compares codes, contents and entry names. Open files are
 * part of the state: a reader or writer that is still open changes what the next call answers, so
 * the point at which it closes matters.
 */
#include "FileSystemContract.h"
#include "support/CodePage932.h"

#include <cstring>
#include <string>

#include "base/Exception.h"
#include "common/SettingsReader.h"
#include "common/SettingsWriter.h"

namespace {

std::string ReadAll(ByteSource& source) {
    std::string content;
    char block[4096];
    for (;;) {
        BytesRead read = source.Read(block, sizeof block);
        // The error is tested before the count: a failed read that delivered no bytes would
        // otherwise pass for the end of the file. What was read so far stays in front of the error
        // text, which shows how far it got.
        if (read.Error) return content + "<read failed: " + std::to_string(read.Error) + ">";
        if (read.Count == 0) return content;
        content.append(block, read.Count);
    }
}

std::string ReadAll(const OpenedSource& opened) {
    // A failed open has no File to read from, so its code becomes the result. A temporary passed
    // in closes as soon as the comparison is made, which is why the tests can move or replace a
    // file right after reading it.
    if (opened.Error) return "<not opened: " + std::to_string(opened.Error) + ">";
    return ReadAll(*opened.File);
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

// A true answer needs an exact name, a file rather than a folder, and a date that MS-DOS can
// express. Wildcards count as no match here, while FindEntry further down does follow them.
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
    SKIP_WIN32_OUTSIDE_CODE_PAGE_932();
    fixture->MakeFile(At("present.dat"), "x");
    fixture->MakeFile(At("Mixed Case.Dat"), "x");
    fixture->MakeFile(At("\x83\x5C.dat"), "x");
    fixture->MakeFolder(At("folder"));
    fixture->MakeFile(At("folder\\inner.dat"), "x");
    // An MS-DOS date keeps the year as an offset from 1980 in 7 bits, so 1980 + 127 = 2107 is the
    // last year and 2108 would need 128. The time counts in steps of two seconds, hence 58 as the
    // last second.
    fixture->MakeFile(At("old.dat"), "x", {1979, 12, 31, 23, 59, 58});
    fixture->MakeFile(At("first.dat"), "x", {1980, 1, 1, 0, 0, 0});
    fixture->MakeFile(At("last.dat"), "x", {2107, 12, 31, 23, 59, 58});
    fixture->MakeFile(At("late.dat"), "x", {2108, 1, 1, 0, 0, 0});

    for (std::size_t i = 0; i < std::size(existsCases); ++i) {
        const ExistsCase& row = existsCases[i];
        EXPECT_EQ(fixture->Files().FileExists(At(row.path)), row.exists) << "row " << i << ": " << row.why;
    }
    // Outside the table, where At would put the folder in front of it.
    EXPECT_FALSE(fixture->Files().FileExists("")) << "an empty path";
}

TEST_P(FileSystemContract, ReadsAFileByteForByte) {
    // Contains what a text-mode read would alter or stop at, such as CR LF and 1A. The length of
    // 12 takes in the literal's closing NUL, and the z's bring the file to 100012 bytes, so with
    // 4096-byte blocks ReadAll has to join at least 25 reads.
    std::string content("line\r\n\0\x1A\xFF\x83\x5C", 12);
    content += std::string(100000, 'z');
    fixture->MakeFile(At("data.bin"), content);
    OpenedSource file = fixture->Files().OpenForReading(At("DATA.BIN"));
    EXPECT_EQ(ReadAll(file), content);
    EXPECT_EQ(ReadAll(file), "") << "the end stays the end";
}

TEST_P(FileSystemContract, OpeningForReadingFailsWithTheSystemsCode) {
    fixture->MakeFolder(At("folder"));
    FileSystem& files = fixture->Files();
    EXPECT_EQ(files.OpenForReading(At("missing.dat")).Error, 2) << "no such file";
    EXPECT_EQ(files.OpenForReading(At("nowhere\\a.dat")).Error, 3) << "no such folder";
    EXPECT_EQ(files.OpenForReading(At("folder")).Error, 5) << "a folder";
    EXPECT_FALSE(files.OpenForReading(At("missing.dat")).File) << "no file object with a failure";
}

TEST_P(FileSystemContract, ReadersShareAndShutOutWriters) {
    fixture->MakeFile(At("shared.dat"), "old");
    FileSystem& files = fixture->Files();
    {
        // Both readers live until the block ends, and their destruction closes them; the last
        // check depends on that.
        OpenedSource first = files.OpenForReading(At("shared.dat"));
        OpenedSource second = files.OpenForReading(At("shared.dat"));
        EXPECT_EQ(first.Error, 0);
        EXPECT_EQ(files.TestWritable(At("shared.dat")), 32) << "a reader holds the file";
        EXPECT_EQ(ReadAll(second), "old");
    }
    EXPECT_EQ(files.TestWritable(At("shared.dat")), 0) << "the readers closed it";
}

TEST_P(FileSystemContract, AWriterShutsOutReadersAndWriters) {
    FileSystem& files = fixture->Files();
    OpenedSink writer = files.CreateNew(At("new.dat"));
    ASSERT_EQ(writer.Error, 0);
    EXPECT_EQ(writer.File->Write("abc"), 0);
    EXPECT_EQ(files.OpenForReading(At("new.dat")).Error, 32);
    EXPECT_EQ(files.TestWritable(At("new.dat")), 32);
    // Close releases the file itself: writer is still in scope when the file is opened again for
    // reading.
    EXPECT_EQ(writer.File->Close(), 0);
    EXPECT_EQ(ReadAll(files.OpenForReading(At("new.dat"))), "abc");
}

TEST_P(FileSystemContract, CreatingFailsWithTheSystemsCode) {
    fixture->MakeFolder(At("folder"));
    FileSystem& files = fixture->Files();
    EXPECT_EQ(files.CreateNew(At("nowhere\\a.dat")).Error, 3) << "no such folder";
    EXPECT_FALSE(files.CreateNew(At("nowhere\\a.dat")).File) << "no file object with a failure";
}

// The save's own working file: never made over anything already there.
TEST_P(FileSystemContract, CreateNewNeverReplaces) {
    fixture->MakeFile(At("theirs.tmp"), "theirs");
    fixture->MakeFolder(At("folder"));
    FileSystem& files = fixture->Files();
    // The same code answers for a file and for a folder in the way. MoveFileA below reports
    // ErrorAlreadyExists for a name that is taken, so the two must not be mixed up.
    EXPECT_EQ(files.CreateNew(At("theirs.tmp")).Error, ErrorFileExists) << "a file";
    EXPECT_EQ(ReadAll(files.OpenForReading(At("theirs.tmp"))), "theirs") << "left as it was";
    EXPECT_EQ(files.CreateNew(At("FOLDER")).Error, ErrorFileExists) << "a folder, in another case";
    EXPECT_EQ(files.CreateNew(At("nowhere\\a.tmp")).Error, 3) << "no such folder";
    OpenedSink created = files.CreateNew(At("ours.tmp"));
    ASSERT_EQ(created.Error, 0);
    EXPECT_EQ(created.File->Write("ours"), 0);
    EXPECT_EQ(created.File->Close(), 0);
    EXPECT_EQ(ReadAll(files.OpenForReading(At("ours.tmp"))), "ours");
}

// Past MAX_PATH characters the "A" calls refuse a path for its length,
// whether or not anything is there: a lookup then knows why it found nothing.
TEST_P(FileSystemContract, APathTooLongForTheSystemIsRefusedAsSuch) {
    fixture->MakeFile(At("present.dat"), "x");
    FileSystem& files = fixture->Files();
    // The name alone has 304 characters, past the limit of 260, while its folder exists. The file
    // is missing as well, yet the codes have to name the length, not the absence.
    const std::string tooLong = At(std::string(300, 'a') + ".dat");
    EXPECT_EQ(files.FindEntry(tooLong).Error, ErrorPathTooLong);
    EXPECT_FALSE(files.FindEntry(tooLong).Entry);
    EXPECT_FALSE(files.FileExists(tooLong));
    EXPECT_EQ(files.OpenForReading(tooLong).Error, ErrorPathTooLong);
    EXPECT_EQ(files.CreateNew(tooLong).Error, ErrorPathTooLong);
    EXPECT_EQ(files.TestWritable(tooLong), ErrorPathTooLong);
    EXPECT_EQ(files.DeleteFileA(tooLong), ErrorPathTooLong);
    // Nothing there is no such refusal.
    EXPECT_EQ(files.FindEntry(At("missing.dat")).Error, ErrorFileNotFound);
    EXPECT_EQ(files.FindEntry(At("nowhere\\missing.dat")).Error, 3);
    EXPECT_EQ(files.FindEntry(At("present.dat")).Error, 0);
}

TEST_P(FileSystemContract, TestWritableChangesNothing) {
    fixture->MakeFile(At("settings.dat"), "old");
    fixture->MakeFolder(At("folder"));
    FileSystem& files = fixture->Files();
    EXPECT_EQ(files.TestWritable(At("settings.dat")), 0);
    EXPECT_EQ(files.TestWritable(At("missing.dat")), 0) << "no file is no error";
    EXPECT_FALSE(files.FileExists(At("missing.dat"))) << "and makes none";
    EXPECT_EQ(files.TestWritable(At("folder")), 5);
    {
        OpenedSource reader = files.OpenForReading(At("settings.dat"));
        EXPECT_EQ(reader.Error, 0);
        EXPECT_EQ(files.TestWritable(At("settings.dat")), 32) << "a reader holds it";
    }
    // A probe that opened the file by creating or truncating it would lose the old text.
    EXPECT_EQ(ReadAll(files.OpenForReading(At("settings.dat"))), "old");
}

TEST_P(FileSystemContract, MoveReplacingPutsOneFileInTheOthersPlace) {
    fixture->MakeFile(At("new.tmp"), "new");
    // Longer than the new content, so bytes left over from an overwrite in place would show.
    fixture->MakeFile(At("settings.dat"), "old and longer");
    FileSystem& files = fixture->Files();
    EXPECT_EQ(files.MoveReplacing(At("new.tmp"), At("settings.dat")), 0);
    EXPECT_EQ(ReadAll(files.OpenForReading(At("settings.dat"))), "new");
    EXPECT_FALSE(files.FileExists(At("new.tmp")));

    fixture->MakeFile(At("first.tmp"), "first");
    EXPECT_EQ(files.MoveReplacing(At("first.tmp"), At("fresh.dat")), 0);
    EXPECT_EQ(ReadAll(files.OpenForReading(At("fresh.dat"))), "first") << "no file to replace";
    EXPECT_NE(files.MoveReplacing(At("gone.tmp"), At("fresh.dat")), 0);
    EXPECT_EQ(ReadAll(files.OpenForReading(At("fresh.dat"))), "first");
}

TEST_P(FileSystemContract, MoveFileRenamesButNeverReplaces) {
    fixture->MakeFile(At("old.dat"), "old");
    fixture->MakeFile(At("new.tmp"), "new");
    FileSystem& files = fixture->Files();
    EXPECT_EQ(files.MoveFileA(At("old.dat"), At("old.bak")), 0);
    EXPECT_EQ(ReadAll(files.OpenForReading(At("old.bak"))), "old");
    EXPECT_FALSE(files.FileExists(At("old.dat")));
    EXPECT_EQ(files.MoveFileA(At("new.tmp"), At("old.bak")), ErrorAlreadyExists);
    EXPECT_EQ(ReadAll(files.OpenForReading(At("old.bak"))), "old") << "the file in the way is kept";
    EXPECT_EQ(files.MoveFileA(At("gone.dat"), At("elsewhere.dat")), ErrorFileNotFound)
        << "what the save tells from any other failure";
}

TEST_P(FileSystemContract, AFlushedFileReadsBackWhole) {
    FileSystem& files = fixture->Files();
    OpenedSink file = files.CreateNew(At("flushed.dat"));
    ASSERT_EQ(file.Error, 0);
    EXPECT_EQ(file.File->Write("written "), 0);
    EXPECT_EQ(file.File->Flush(), 0);
    // Writing goes on where it stopped: a flush neither closes the file nor moves the position.
    EXPECT_EQ(file.File->Write("and more"), 0);
    EXPECT_EQ(file.File->Flush(), 0);
    EXPECT_EQ(file.File->Close(), 0);
    EXPECT_EQ(ReadAll(files.OpenForReading(At("flushed.dat"))), "written and more");
}

// What stands at the path before a delete.
enum class Before { Nothing, File, Folder, FileHeldOpen, NoParentFolder };

struct DeleteCase {
    Before before;
    int code;         // DeleteFileA's answer
    bool entryAfter;  // something still stands at the path
    const char* why;
};

const DeleteCase deleteCases[] = {
    {Before::File, 0, false, "a file is deleted"},
    {Before::Nothing, 2, false, "nothing to delete"},
    {Before::NoParentFolder, 3, false, "its folder is missing"},
    {Before::Folder, 5, true, "a folder is no file: access denied, the folder stays"},
    {Before::FileHeldOpen, 32, true, "a reader holds it: sharing violation"},
};

TEST_P(FileSystemContract, DeleteReportsTheSystemsCode) {
    for (std::size_t row = 0; row < std::size(deleteCases); ++row) {
        const DeleteCase& c = deleteCases[row];
        // GetParam() yields the factory and the second pair of parentheses calls it. The rows
        // share the name doomed.lnk, so an entry left by one would be in the way of the next.
        auto disk = GetParam()();  // a fresh folder for each row
        std::string path = disk->Folder() + (c.before == Before::NoParentFolder ? "missing\\" : "") + "doomed.lnk";
        if (c.before == Before::Folder) disk->MakeFolder(path);
        if (c.before == Before::File || c.before == Before::FileHeldOpen) disk->MakeFile(path, "old");
        // Declared outside the condition so that the file stays open across the delete. In the
        // other rows it stays default-built, with Error 0.
        OpenedSource reader;
        if (c.before == Before::FileHeldOpen) reader = disk->Files().OpenForReading(path);
        EXPECT_EQ(reader.Error, 0) << "row " << row << ": " << c.why;
        int code = disk->Files().DeleteFileA(path);
        reader.File.reset();
        EXPECT_EQ(code, c.code) << "row " << row << ": " << c.why;
        // Looks for an entry, not with FileExists, which answers false for a folder and so could
        // not show that the folder stays.
        EXPECT_EQ(disk->Files().FindEntry(path).Entry.has_value(), c.entryAfter) << "row " << row << ": " << c.why;
    }
}

// The settings file end to end through the port: written, found, read back.
TEST_P(FileSystemContract, SettingsFileRoundTrip) {
    FileSystem& files = fixture->Files();
    const std::string path = At("Shufflo.dat");
    // Has an empty list between filled ones, a list of two names, and double-byte names, one with
    // a character ending in 5C, to show that neither list boundaries nor names shift on the way.
    CandidateLists lists = {{{"chime.wav"}, {"gong.wav", "\x83\x5C.wav"}, {}, {"\x97\x5b\x8f\xc4\x82\xaf.bmp"}}};
    OpenedSink created = files.CreateNew(path);
    ASSERT_EQ(created.Error, 0);
    // The folder goes in without a final separator and has one when it is read back: D:\SOUNDS
    // becomes D:\SOUNDS\.
    ASSERT_EQ(created.File->Write(FormatSettings("D:\\SOUNDS", lists)), 0);
    EXPECT_EQ(ErrorOf([&] { LoadSettingsFile(files, path); }), 32) << "a save holds the file";
    ASSERT_EQ(created.File->Close(), 0);
    created.File.reset();

    std::optional<SelectionLists> read = LoadSettingsFile(files, At("SHUFFLO.DAT"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->SoundFolder, "D:\\SOUNDS\\");
    EXPECT_EQ(read->Names, lists);
}

}  // namespace

namespace {

struct FindCase {
    const char* path;      // below the case's folder
    const char* found;     // the entry's own spelling; null when nothing is found
    bool folder;
    const char* why;
};

// A wildcard works in the last component and not before it. A final separator leaves that
// component empty, so nothing is found even where the file or folder exists. On a match the name
// is the entry's own, without the folders before it.
const FindCase findCases[] = {
    {"present.dat", "present.dat", false, "a file by its name"},
    {"PRESENT.DAT", "present.dat", false, "the entry's own spelling comes back"},
    {"Long Folder Name", "Long Folder Name", true, "a folder"},
    {"long folder name\\Inner File.scr", "Inner File.scr", false, "a file in a folder"},
    {"pres*.dat", "present.dat", false, "a wildcard acts as a wildcard"},
    {"presen?.DAT", "present.dat", false, "a single-character wildcard"},
    {"long*\\inner*", nullptr, false, "wildcards name no folder on the way"},
    {"*.none", nullptr, false, "a wildcard that matches nothing"},
    {"missing.dat", nullptr, false, "nothing of that name"},
    {"present.dat\\", nullptr, false, "a file name followed by a separator"},
    {"Long Folder Name\\", nullptr, false, "a folder name followed by a separator"},
};

std::string Found(FileSystem& files, const std::string& path, bool* folder) {
    std::optional<FindData> data = files.FindEntry(path).Entry;
    // folder is left untouched when nothing is found, so the caller compares it just for rows that
    // expect an entry.
    if (!data) return "<none>";
    *folder = (data->Attributes & FileAttributeDirectory) != 0;
    return data->FileName;
}

TEST_P(FileSystemContract, FindFirstFile) {
    fixture->MakeFile(At("present.dat"), "x");
    fixture->MakeFolder(At("Long Folder Name"));
    fixture->MakeFile(At("Long Folder Name\\Inner File.scr"), "x");
    FileSystem& files = fixture->Files();
    for (std::size_t i = 0; i < std::size(findCases); ++i) {
        const FindCase& row = findCases[i];
        bool folder = false;
        EXPECT_EQ(Found(files, At(row.path), &folder), row.found ? row.found : "<none>") << "row " << i << ": " << row.why;
        if (row.found) {
            EXPECT_EQ(folder, row.folder) << "row " << i << ": " << row.why;
        }
    }
    bool folder = false;
    EXPECT_EQ(Found(files, "C:\\", &folder), "<none>") << "a drive root is no entry";
}

// The size the load sizes its copy of the settings file by.
TEST_P(FileSystemContract, FindFirstFileTellsTheSize) {
    fixture->MakeFile(At("three.dat"), "three");
    fixture->MakeFile(At("empty.dat"), "");
    FileSystem& files = fixture->Files();
    std::optional<FindData> three = files.FindEntry(At("three.dat")).Entry, empty = files.FindEntry(At("empty.dat")).Entry;
    ASSERT_TRUE(three && empty);
    EXPECT_EQ(three->Size, 5u);
    EXPECT_EQ(empty->Size, 0u);
}

std::string ShortPathOf(FileSystem& files, const std::string& path) {
    char buffer[260];
    // Filled with # so that a missing NUL shows: the byte after the text would still be # and not
    // 0.
    std::memset(buffer, '#', sizeof buffer);
    std::uint32_t length = files.GetShortPathNameA(path, buffer, sizeof buffer);
    // Zero means failure. A length of 260 or more is the size needed, not the size written,
    // because on success the length leaves out the NUL and so stays below the buffer's size.
    if (length == 0 || length >= sizeof buffer) return "<failed " + std::to_string(length) + ">";
    EXPECT_EQ(buffer[length], '\0');
    return std::string(buffer, length);
}

// Short names differ from system to system; what holds everywhere is their
// form and that they lead back to the same entries.
TEST_P(FileSystemContract, GetShortPathName) {
    fixture->MakeFolder(At("Long Folder Name"));
    fixture->MakeFile(At("Long Folder Name\\Flying Windows.scr"), "x");
    fixture->MakeFile(At("SHORT.SCR"), "x");
    FileSystem& files = fixture->Files();

    // The case's own folder may have a short form too, so the results below are compared with its
    // short path, not with Folder().
    std::string folder = ShortPathOf(files, fixture->Folder());
    EXPECT_EQ(ShortPathOf(files, At("SHORT.SCR")), folder + "SHORT.SCR") << "an 8.3 name stays";

    std::string shortPath = ShortPathOf(files, At("Long Folder Name\\Flying Windows.scr"));
    ASSERT_EQ(shortPath.substr(0, folder.size()), folder);
    // Where both names are shortened the tail may look like LONGFO~1\FLYING~1.SCR: separator is 8,
    // and the parts have 8 and 12 characters. An 8.3 name has at most 8 + 1 + 3 = 12 characters
    // and no blank.
    std::string tail = shortPath.substr(folder.size());
    std::size_t separator = tail.find('\\');
    ASSERT_NE(separator, std::string::npos) << tail;
    for (const std::string& part : {tail.substr(0, separator), tail.substr(separator + 1)}) {
        EXPECT_LE(part.size(), 12u) << part;
        EXPECT_EQ(part.find(' '), std::string::npos) << part;
    }
    // Starts as true so that the false below proves Found has set it.
    bool isFolder = true;
    EXPECT_EQ(Found(files, shortPath, &isFolder), "Flying Windows.scr") << "the short path finds the long name";
    EXPECT_FALSE(isFolder);
    EXPECT_EQ(Found(files, folder + tail.substr(0, separator), &isFolder), "Long Folder Name");

    EXPECT_EQ(ShortPathOf(files, At("missing.scr")), "<failed 0>");

    char tiny[4] = "##";
    std::uint32_t needed = files.GetShortPathNameA(At("SHORT.SCR"), tiny, sizeof tiny);
    EXPECT_EQ(needed, folder.size() + 9 + 1) << "a buffer too small: the size it needs, NUL included";
}

}  // namespace
