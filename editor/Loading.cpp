// Loading at the first show, and the file check shared with playing and saving.

#include <array>

#include "base/FileNames.h"
#include "base/PathNames.h"
#include "base/UserTexts.h"
#include "common/SystemPaths.h"
#include "editor/Main.h"
#include "editor/LoadedSettings.h"
#include "ui/TApplication.h"

constexpr std::uint32_t DirectoryBufferSize = 255;

void TfmMain::FormShow(TControl&) {
    if (SettingsLoaded) return;
    // Empty if the directory is too long for the buffer; the sound folder comes from the file.
    FilePath1->SetCaption("");
    const std::string systemFolder = platform_.System.GetSystemDirectoryA(DirectoryBufferSize);
    FilePath3->SetCaption(systemFolder);
    const std::string windowsFolder = platform_.System.GetWindowsDirectoryA(DirectoryBufferSize);
    if (!systemFolder.empty())
        screenSaverFolderOnDisk_ = ScreenSaverFolderOnDisk(platform_.System, systemFolder, windowsFolder);
    FilePath4->SetCaption(windowsFolder);
    ProgramFolder = ExtractFilePath(ProgramPath(platform_.System));
    AnsiName truePath = platform_.System.TrueProgramPath();
    if (!truePath.Representable) {
        // Its ANSI name may open another user's folder: read nothing.
        unrepresentableProgramPath_ = truePath;
        RefuseUnrepresentableProgramFolder();
        SettingsLoaded = true;
        return;
    }
    LoadSettings();
}

void TfmMain::LoadSettings() {
    for (Category category : AllCategories) View(category).List.Clear();
    // Also after a failed load: select each list's first item.
    auto settle = [&] {
        for (Category category : AllCategories) {
            CategoryView view = View(category);
            view.Add.SetEnabled(view.List.Count() < MaxEntries);
            view.List.SetItemIndex(0);
        }
    };
    const std::string path = ProgramFolder + SettingsFileName;
    loaded_ = {};  // unread until the load has gone through
    SettingsFileLoad load;
    try {
        load = ReadSettingsForTheWindow(platform_.Files, path);
    } catch (...) {
        settle();
        throw;
    }
    if (load.Content) ShowLoaded(std::move(*load.Content));
    loaded_ = load.Loaded;
    settle();
    SettingsLoaded = true;
    if (load.Undated) ShowError(AboutPath(UserText::SettingsUndated, path, UserText::ResaveOrDeleteSettings));
    if (load.Folder) ShowError(SettingsFolderText(path));
    // Said once now, as the save would say it: the file is to be saved again as Shift-JIS.
    if (load.Utf16) ShowError(SaveRefusal(loaded_, path));
}

void TfmMain::ShowLoaded(SettingsContent content) {
    // Drops one final "\", never a trail byte 5C.
    if (EndsWithSeparator(content.FolderLine)) content.FolderLine.pop_back();
    FilePath1->SetCaption(content.FolderLine);
    for (Category category : AllCategories) {
        for (std::string& kept : content.Candidates[IndexOf(category)]) {
            // Moved out: a long name is held by the list and here, not a third time.
            const std::string name = std::move(kept);
            View(category).List.Add(name);
            CheckFile(category, name);
        }
    }
}

bool TfmMain::CheckFile(Category category, const std::string& name) {
    bool tooLong = false;
    // A name that leads out of its folder is no candidate.
    if (IsBareFileName(name)) {
        const std::string onDisk = FolderOnDisk(category) + "\\" + name;
        if (platform_.Files.FileExists(onDisk)) return true;
        tooLong = IsPathTooLong(platform_.Files, onDisk);
    }
    const std::string shown = View(category).Folder.Caption() + "\\" + name;
    ShowError(tooLong ? AboutPath(UserText::FileBelowPathTooLong, shown, UserText::MoveToShorterPath)
                      : std::string(UserText::FileBelowNotFound) + "\r【" + shown + "】");
    return false;
}

std::string TfmMain::FolderOnDisk(Category category) const {
    if (category == Category::ScreenSaver && !screenSaverFolderOnDisk_.empty()) return screenSaverFolderOnDisk_;
    return View(category).Folder.Caption();
}
