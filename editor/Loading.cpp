// Loading the settings into the window when it is first shown, and the
// file check that loading, playing and saving share.

#include <array>
#include <functional>

#include "base/FileNames.h"
#include "base/PathNames.h"
#include "common/SettingsReader.h"
#include "common/SystemText.h"
#include "editor/Main.h"
#include "ui/TApplication.h"

namespace {

constexpr std::uint32_t DirectoryBufferSize = 255;

std::string Directory(std::uint32_t (SystemInfo::*get)(char*, std::uint32_t), SystemInfo& system) {
    char buffer[DirectoryBufferSize + 1] = {};
    std::uint32_t length = (system.*get)(buffer, DirectoryBufferSize);
    return length < DirectoryBufferSize ? std::string(buffer, length) : "";  // too long: an empty caption
}

// What the editor does with each line the reading rules yield.
class WindowSink : public SettingsSink {
public:
    using Check = std::function<bool(const std::string& folder, const std::string& name)>;
    WindowSink(TLabel& soundFolder, std::array<TListBox*, CategoryCount> lists,
               std::array<TLabel*, CategoryCount> folders, Check check)
        : soundFolder_(soundFolder), lists_(lists), folders_(folders), check_(std::move(check)) {}

    // Shown without one final "\"; a double-byte character ending in 5C stays whole.
    void FolderLine(std::string line) override {
        if (EndsWithSeparator(line)) line.pop_back();
        soundFolder_.SetCaption(line);
    }

    void Candidate(Category category, std::string name) override {
        lists_[IndexOf(category)]->Add(name);
        check_(folders_[IndexOf(category)]->Caption(), name);
    }

private:
    TLabel& soundFolder_;
    std::array<TListBox*, CategoryCount> lists_;
    std::array<TLabel*, CategoryCount> folders_;
    Check check_;
};

// Whether anything but a folder stands at path, whatever its dates.
bool AnyFileAt(FileSystem& files, const std::string& path) {
    std::optional<FindData> found = FindEntry(files, path);
    return found && !(found->Attributes & FileAttributeDirectory);
}

}  // namespace

void TfmMain::FormShow(TControl&) {
    if (SettingsLoaded) return;
    FilePath1->SetCaption("");
    FilePath3->SetCaption(Directory(&SystemInfo::GetSystemDirectoryA, platform_.System));
    FilePath4->SetCaption(Directory(&SystemInfo::GetWindowsDirectoryA, platform_.System));
    ProgramFolder = ExtractFilePath(ProgramPath(platform_.System));
    LoadSettings();
}

void TfmMain::LoadSettings() {
    std::array<TListBox*, CategoryCount> lists = {ListBox1, ListBox2, ListBox3, ListBox4};
    std::array<TLabel*, CategoryCount> folders = {FilePath1, FilePath1, FilePath3, FilePath4};
    std::array<TButton*, CategoryCount> adds = {btAdd1, btAdd2, btAdd3, btAdd4};
    // A show after a failed load starts again from empty lists.
    for (TListBox* list : lists) list->Clear();
    WindowSink sink(*FilePath1, lists, folders,
                    [this](const std::string& folder, const std::string& name) { return CheckFile(folder, name); });

    // Also after a failure part way: the lists show what was read, each with its first item selected.
    auto settle = [&] {
        for (int i = 0; i < CategoryCount; ++i) {
            adds[i]->SetEnabled(lists[i]->Count() < MaxEntries);
            lists[i]->SetItemIndex(0);
        }
    };
    const std::string path = ProgramFolder + SettingsFileName;
    settingsUnread_ = true;
    try {
        settingsUnread_ = !LoadSettingsFile(platform_.Files, path, sink) && AnyFileAt(platform_.Files, path);
    } catch (...) {
        settle();
        throw;
    }
    settle();
    SettingsLoaded = true;
}

bool TfmMain::CheckFile(const std::string& folder, const std::string& name) {
    std::string path = folder + "\\" + name;
    // A name that leads out of its folder is no candidate, wherever it leads.
    if (IsBareFileName(name) && platform_.Files.FileExists(path)) return true;
    Application().Backend.MessageDlg("下記のファイルが見つかりません。\r【" + path + "】", DialogKind::Error,
                                     DialogButtons::Ok);
    return false;
}
