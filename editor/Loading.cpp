// Loading the settings into the window when it is first shown, and the
// file check that loading, playing and saving share.

#include <array>
#include <functional>

#include "base/FileNames.h"
#include "base/PathNames.h"
#include "base/UserTexts.h"
#include "common/SettingsReader.h"
#include "common/SystemText.h"
#include "common/UnreadCandidates.h"
#include "editor/Main.h"
#include "ui/TApplication.h"

namespace {

constexpr std::uint32_t DirectoryBufferSize = 255;

// What the editor does with each line the reading rules yield; it keeps
// what it was given, to compare with what the file holds.
class WindowSink : public SettingsCollector {
public:
    using Check = std::function<bool(const TfmMain::CategoryControls& category, const std::string& name)>;
    using Categories = std::array<TfmMain::CategoryControls, CategoryCount>;
    WindowSink(TLabel& soundFolder, const Categories& categories, Check check)
        : soundFolder_(soundFolder), categories_(categories), check_(std::move(check)) {}

    // Shown without one final "\"; a double-byte character ending in 5C stays whole.
    void FolderLine(std::string line) override {
        SettingsCollector::FolderLine(line);
        if (EndsWithSeparator(line)) line.pop_back();
        soundFolder_.SetCaption(line);
    }

    void Candidate(Category category, std::string name) override {
        SettingsCollector::Candidate(category, name);
        const TfmMain::CategoryControls& controls = categories_[IndexOf(category)];
        controls.List->Add(name);
        check_(controls, name);
    }

private:
    TLabel& soundFolder_;
    const Categories& categories_;
    Check check_;
};

}  // namespace

void TfmMain::FormShow(TControl&) {
    if (SettingsLoaded) return;
    // A directory too long for the buffer leaves an empty caption; the sound folder comes from the file.
    for (const CategoryControls& category : Categories) {
        switch (category.Row->Folder) {
        case PanelFolder::Sounds: category.Folder->SetCaption(""); break;
        case PanelFolder::SoundsAbove: break;
        case PanelFolder::System: {
            const std::string folder = platform_.System.GetSystemDirectoryA(DirectoryBufferSize);
            category.Folder->SetCaption(folder);
            if (!folder.empty())
                screenSaverFolderOnDisk_ = ScreenSaverFolderOnDisk(
                    platform_.System, folder, platform_.System.GetWindowsDirectoryA(DirectoryBufferSize));
            break;
        }
        case PanelFolder::Windows:
            category.Folder->SetCaption(platform_.System.GetWindowsDirectoryA(DirectoryBufferSize));
            break;
        }
    }
    ProgramFolder = ExtractFilePath(ProgramPath(platform_.System));
    AnsiName truePath = platform_.System.TrueProgramPath();
    if (!truePath.Exact) {
        // Its look-alike may hold another user's settings: nothing is read from it.
        untrustedProgramPath_ = truePath;
        RefuseUncarriedProgramFolder();
        SettingsLoaded = true;
        return;
    }
    LoadSettings();
}

void TfmMain::LoadSettings() {
    // A show after a failed load starts again from empty lists.
    for (const CategoryControls& category : Categories) category.List->Clear();
    WindowSink sink(SoundFolder(), Categories,
                    [this](const CategoryControls& category, const std::string& name) { return CheckFile(category, name); });

    // Also after a failure part way: the lists show what was read, each with its first item selected.
    auto settle = [&] {
        for (const CategoryControls& category : Categories) {
            category.Add->SetEnabled(category.List->Count() < MaxEntries);
            category.List->SetItemIndex(0);
        }
    };
    const std::string path = ProgramFolder + SettingsFileName;
    loaded_ = {};  // unread until the load has gone through
    bool undated = false;
    try {
        // Taken first: a write during the load then shows at the save.
        loaded_.Stamp = StampOf(platform_.Files, path);
        if (LoadSettingsFile(platform_.Files, path, sink) == SettingsFileRead::Missing) {
            // The file-exists test passes over a file of a date outside 1980 to 2107.
            if (loaded_.Stamp.Exists) undated = true;
            else loaded_.Is = LoadedSettings::State::NoFile;
        } else if (std::optional<UnreadCauses> causes = FindUnreadCandidates(platform_.Files, path, sink.Content)) {
            loaded_.Is = LoadedSettings::State::CandidatesUnread;
            loaded_.Causes = *causes;
        } else {
            loaded_.Is = LoadedSettings::State::Whole;
        }
    } catch (...) {
        settle();
        throw;
    }
    settle();
    SettingsLoaded = true;
    if (undated)
        Application().Backend.MessageDlg(std::string(UserText::SettingsUndated) + "\r【" + path + "】\r" +
                                             UserText::ResaveOrDeleteSettings,
                                         DialogKind::Error, DialogButtons::Ok);
}

bool TfmMain::CheckFile(const CategoryControls& category, const std::string& name) {
    // A name that leads out of its folder is no candidate, wherever it leads.
    if (IsBareFileName(name) && platform_.Files.FileExists(FolderOnDisk(category) + "\\" + name)) return true;
    Application().Backend.MessageDlg(std::string(UserText::FileBelowNotFound) + "\r【" + category.Folder->Caption() + "\\" +
                                         name + "】",
                                     DialogKind::Error, DialogButtons::Ok);
    return false;
}

std::string TfmMain::FolderOnDisk(const CategoryControls& category) const {
    if (category.Row->Folder == PanelFolder::System && !screenSaverFolderOnDisk_.empty()) return screenSaverFolderOnDisk_;
    return category.Folder->Caption();
}
