#include "ShellLinksContract.h"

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

struct DeleteCase {
    Before before;
    int code;         // DeleteLinkFile's answer
    bool entryAfter;  // something still stands at the path
    const char* why;
};

const DeleteCase deleteCases[] = {
    {Before::OldFile, 0, false, "a file is deleted"},
    {Before::Nothing, 2, false, "nothing to delete"},
    {Before::NoParentFolder, 3, false, "its folder is missing"},
    {Before::Folder, 5, true, "a folder is no file: access denied, the folder stays"},
    {Before::FileHeldOpen, 32, true, "a reader holds it: sharing violation"},
};

// Lays out the case's folder; the reader that holds the file, where one does.
std::unique_ptr<ByteSource> Prepare(FileSystemBench& disk, Before before, std::string* path) {
    *path = disk.Folder() + (before == Before::NoParentFolder ? "missing\\" : "") + LinkName;
    if (before == Before::Folder) disk.MakeFolder(*path);
    if (before == Before::OldFile || before == Before::FileHeldOpen) disk.MakeFile(*path, "old");
    if (before == Before::FileHeldOpen) return disk.Files().OpenForReading(*path);
    return nullptr;
}

TEST_P(ShellLinksContract, SaveReportsItsResult) {
    for (std::size_t row = 0; row < std::size(saveCases); ++row) {
        const SaveCase& c = saveCases[row];
        auto bench = GetParam()();  // a fresh folder for each row
        std::string path;
        auto reader = Prepare(bench->Files(), c.before, &path);
        ShellLinks& links = bench->Links();
        bool interfaceMissing = true;
        ASSERT_EQ(links.CreateLink(&interfaceMissing), 0) << "row " << row;
        EXPECT_FALSE(interfaceMissing);
        std::uint32_t result = static_cast<std::uint32_t>(links.SaveLink("C:\\App\\Shufflo.exe", "C:\\App\\", path));
        links.ReleaseLink();
        reader.reset();
        EXPECT_EQ(result, c.result) << "row " << row << ": " << c.why << std::hex << " got " << result;
        EXPECT_EQ(bench->Files().Files().FileExists(path), c.fileAfter) << "row " << row << ": " << c.why;
        EXPECT_EQ(FindEntry(bench->Files().Files(), path).has_value(), c.before == Before::Folder || c.fileAfter)
            << "row " << row << ": " << c.why;
    }
}

TEST_P(ShellLinksContract, DeleteReportsTheSystemsCode) {
    for (std::size_t row = 0; row < std::size(deleteCases); ++row) {
        const DeleteCase& c = deleteCases[row];
        auto bench = GetParam()();
        std::string path;
        auto reader = Prepare(bench->Files(), c.before, &path);
        int code = bench->Links().DeleteLinkFile(path);
        reader.reset();
        EXPECT_EQ(code, c.code) << "row " << row << ": " << c.why;
        EXPECT_EQ(FindEntry(bench->Files().Files(), path).has_value(), c.entryAfter) << "row " << row << ": " << c.why;
    }
}

}  // namespace
