/*
 * Checks that LoadSettings derives the settings path from the program's file name, reads the lists
 * and the sound folder from that file, and tells a missing file from one it cannot open. The fakes
 * hold both the module name and the files, so a test stages these before the call.
 */
#include <gtest/gtest.h>

#include "support/SettingsExample.h"
#include "FakePlatform.h"
#include "changer/LoadSettings.h"
#include "base/Exception.h"

namespace {

using namespace settings_example;

const std::string SettingsPath = "C:\\Shufflo\\Shufflo.dat";

TEST(LoadSettings, FindsTheFileByTheProgramsNameWithDat) {
    FakePlatform fake;
    // The folder differs in case from SettingsPath, so the lookup has to ignore case.
    fake.System.ModuleFileName = "C:\\SHUFFLO\\Shufflo.exe";
    fake.Files.AddFile(SettingsPath, Join(CompleteLines()));
    SelectionLists lists = LoadSettings(fake.Ports);
    EXPECT_EQ(lists.SoundFolder, "D:\\SOUNDS\\");
    EXPECT_EQ(lists.Names, CompleteContent().Names);

    fake.System.ModuleFileName = "C:\\Shufflo\\Other.exe";
    EXPECT_TRUE(LoadSettings(fake.Ports)[Category::Wallpaper].empty()) << "Other.DAT does not exist";
}

TEST(LoadSettings, NoSettingsFile) {
    FakePlatform fake;
    SelectionLists lists = LoadSettings(fake.Ports);
    // A missing file gives empty lists, not an exception.
    for (const auto& names : lists.Names) EXPECT_TRUE(names.empty());
}

struct FolderCase {
    std::string file;
    std::string folder;
    const char* why;
};

TEST(LoadSettings, FolderLineEndsInABackslash) {
    const FolderCase cases[] = {
        {Join(WithLine(2, "D:\\SOUNDS")), "D:\\SOUNDS\\", "one is added"},
        {Join(WithLine(2, "D:\\SOUNDS\\")), "D:\\SOUNDS\\", "one is kept"},
        {Join(WithLine(2, "D:\\\x83\x5C")), "D:\\\x83\x5C\\", "ソ ends in a trail byte 5C, which is no separator"},
        {Join(WithLine(2, "D:\\\x83\x5C\\")), "D:\\\x83\x5C\\", "a separator after ソ is kept"},
        {Join(WithLine(2, "")), "\\", "an empty line counts as \\"},
        {"", "\\", "an empty file"},
        {"header only\r\n", "\\", "a file of one line"},
    };
    for (const FolderCase& row : cases) {
        // A new platform for each row; its default module name already leads to SettingsPath.
        FakePlatform fake;
        fake.Files.AddFile(SettingsPath, row.file);
        EXPECT_EQ(LoadSettings(fake.Ports).SoundFolder, row.folder) << row.why;
    }
}

TEST(LoadSettings, AFileHeldByAWriterIsAnInputOutputError) {
    FakePlatform fake;
    fake.Files.AddFile(SettingsPath, Join(CompleteLines()));
    // Stays in scope during LoadSettings: the open writer shuts out readers, which is what raises
    // the error.
    OpenedSink writer = fake.Files.CreateForWriting(SettingsPath);
    ASSERT_EQ(writer.Error, 0);
    EXPECT_THROW(LoadSettings(fake.Ports), EInOutError);
}

}  // namespace
