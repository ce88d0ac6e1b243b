#include "common/SettingsReader.h"

#include "base/IoError.h"
#include "base/UserTexts.h"
#include "common/SettingsTexts.h"

namespace {

// False when the data ended before a slot line, which ends the whole reading.
bool ReadSlots(LineReader& reader, Category category, SettingsSink& sink) {
    for (int slot = 0; slot < MaxEntries; ++slot) {
        if (reader.AtEnd()) return false;
        std::string line = reader.ReadLine();
        if (!IsEmptySlot(line)) sink.Candidate(category, std::move(line));
    }
    return true;
}

}  // namespace

bool IsEmptySlot(std::string_view line) {
    return line.substr(0, SettingsText::NotUse.size()) == SettingsText::NotUse;
}

bool ReadSettings(LineReader& reader, SettingsSink& sink) {
    reader.SkipLine();  // folder header, never compared
    sink.FolderLine(reader.ReadLine());

    for (Category category : {Category::StartSound, Category::ExitSound, Category::ScreenSaver}) {
        reader.SkipLine();  // section header, never compared
        if (!ReadSlots(reader, category, sink)) return false;
    }

    // Only this header is checked: a file of another layout or encoding must
    // not fill the wallpaper list.
    if (reader.ReadLine() != SettingsText::SectionHeader(Category::Wallpaper)) return false;
    return ReadSlots(reader, Category::Wallpaper, sink);
}

SettingsFileRead LoadSettingsFile(FileSystem& files, const std::string& path, SettingsSink& sink) {
    if (!files.FileExists(path)) {
        // Not "no settings": the system refuses the path, whatever is there.
        if (IsPathTooLong(files, path))
            throw EInOutError(ErrorPathTooLong, std::string(UserText::SettingsPathTooLong) + "\r【" + path + "】\r" +
                                                    UserText::MoveToShortFolder);
        return SettingsFileRead::Missing;
    }
    OpenedSource opened = files.OpenForReading(path);
    CheckIo(opened.Error);
    LineReader reader(*opened.File);
    return ReadSettings(reader, sink) ? SettingsFileRead::Whole : SettingsFileRead::Stopped;
}
