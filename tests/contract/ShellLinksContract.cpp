#include "ShellLinksContract.h"
#include "support/CodePage932.h"

#include <string>

namespace {

const char LinkName[] = "Windows動作変更.lnk";

// What stands at the shortcut's path before the call.
enum class Before { Nothing, OldFile, Folder, FileHeldOpen, NoParentFolder };

struct SaveCase {
    Before before;
    std::uint32_t result;  // the save's HRESULT
    bool fileAfter;        // FileExists afterwards
    const char* why;
};

const SaveCase saveCases[] = {
    {Before::Nothing, 0, true, "a new shortcut"},
    {Before::OldFile, 0, true, "an old file of that name is replaced"},
    {Before::Folder, 0x80070005u, false, "a folder of that name: E_ACCESSDENIED, the folder stays"},
    {Before::FileHeldOpen, 0x80070020u, true, "a reader holds the old file: sharing violation, the old file stays"},
    {Before::NoParentFolder, 0x80070003u, false, "the folder to hold it is missing"},
};

// Lays out the case's folder; the reader that holds the file, where one does.
std::unique_ptr<ByteSource> Prepare(FileSystemFixture& disk, Before before, std::string* path) {
    *path = disk.Folder() + (before == Before::NoParentFolder ? "missing\\" : "") + LinkName;
    if (before == Before::Folder) disk.MakeFolder(*path);
    if (before == Before::OldFile || before == Before::FileHeldOpen) disk.MakeFile(*path, "old");
    if (before != Before::FileHeldOpen) return nullptr;
    OpenedSource reader = disk.Files().OpenForReading(*path);
    EXPECT_EQ(reader.Error, 0) << *path;
    return std::move(reader.File);
}

TEST_P(ShellLinksContract, SaveReportsItsResult) {
    SKIP_WIN32_OUTSIDE_CODE_PAGE_932();
    for (std::size_t row = 0; row < std::size(saveCases); ++row) {
        const SaveCase& c = saveCases[row];
        auto fixture = GetParam()();  // a fresh folder for each row
        std::string path;
        auto reader = Prepare(fixture->Files(), c.before, &path);
        CreatedLink made = fixture->Links().CreateLink();
        ASSERT_TRUE(made.Link) << "row " << row << std::hex << " got " << made.Result;
        EXPECT_EQ(made.Result, 0);
        EXPECT_FALSE(made.InterfaceMissing);
        std::uint32_t result = static_cast<std::uint32_t>(made.Link->Save("C:\\App\\Shufflo.exe", "C:\\App\\", path));
        made.Link.reset();
        reader.reset();
        EXPECT_EQ(result, c.result) << "row " << row << ": " << c.why << std::hex << " got " << result;
        EXPECT_EQ(fixture->Files().Files().FileExists(path), c.fileAfter) << "row " << row << ": " << c.why;
        EXPECT_EQ(fixture->Files().Files().FindEntry(path).Entry.has_value(), c.before == Before::Folder || c.fileAfter)
            << "row " << row << ": " << c.why;
    }
}

}  // namespace
