#include "common/SettingsReader.h"

#include "base/Exception.h"
#include "base/PathNames.h"
#include "base/UserTexts.h"
#include "common/SettingsTexts.h"

namespace {

// False when the data ended before a slot line, which ends the whole reading.
bool ReadSlots(LineReader& reader, std::vector<std::string>& names) {
    for (int slot = 0; slot < MaxEntries; ++slot) {
        if (reader.AtEnd()) return false;
        std::string line = reader.ReadLine();
        if (!IsEmptySlot(line)) names.push_back(std::move(line));
    }
    return true;
}

// False where the rules stop.
bool ReadInto(LineReader& reader, SelectionLists& content) {
    reader.SkipLine();  // folder header, never compared
    content.SoundFolder = reader.ReadLine();

    for (Category category : {Category::StartSound, Category::ExitSound, Category::ScreenSaver}) {
        reader.SkipLine();  // section header, never compared
        if (!ReadSlots(reader, content.Names[IndexOf(category)])) return false;
    }

    // Only this header is checked: a file of another layout or encoding must
    // not fill the wallpaper list.
    if (reader.ReadLine() != SettingsText::SectionHeader(Category::Wallpaper)) return false;
    return ReadSlots(reader, content.Names[IndexOf(Category::Wallpaper)]);
}

}  // namespace

bool IsEmptySlot(std::string_view line) {
    return line.substr(0, SettingsText::NotUse.size()) == SettingsText::NotUse;
}

SelectionLists ReadSettings(ByteSource& source) {
    LineReader reader(source);
    SelectionLists content;
    ReadInto(reader, content);
    return content;
}

SettingsEntry FindSettingsFile(FileReader& files, const std::string& path) {
    if (files.FileExists(path)) return SettingsEntry::File;
    const FoundEntry found = files.FindEntry(path);
    // Not "no settings": the system refuses the path, whatever is there.
    if (found.Error == ErrorPathTooLong)
        throw EInOutError(ErrorPathTooLong, AboutPath(UserText::SettingsPathTooLong, path, UserText::MoveToShortFolder));
    if (!found.Entry) return SettingsEntry::None;
    return found.Entry->Attributes & FileAttributeDirectory ? SettingsEntry::FolderInItsPlace : SettingsEntry::Undated;
}

std::string SettingsFolderText(const std::string& path) {
    return AboutPath(UserText::SettingsIsAFolder, path, UserText::MoveTheFolderAway);
}

std::optional<SelectionLists> LoadSettingsFile(FileReader& files, const std::string& path) {
    switch (FindSettingsFile(files, path)) {
    case SettingsEntry::File: break;
    // Access denied is what opening a folder as a file gives.
    case SettingsEntry::FolderInItsPlace: throw EInOutError(ErrorFileAccessDenied, SettingsFolderText(path));
    case SettingsEntry::Undated:
    case SettingsEntry::None: return std::nullopt;
    }
    OpenedSource opened = files.OpenForReading(path);
    CheckIo(opened.Error);
    return ReadSettings(*opened.File);
}
