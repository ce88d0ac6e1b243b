#pragma once
// The settings file's reading rules, shared by both programs.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Category.h"
#include "common/CandidateLists.h"
#include "common/LineReader.h"
#include "platform/Ports.h"

// The settings file as read: the candidates of each category and the sound folder.
struct SelectionLists {
    std::string SoundFolder;  // line 2 as is, with or without its final "\"
    CandidateLists Names;     // at most MaxEntries each, in file order

    const std::vector<std::string>& operator[](Category category) const { return Names[IndexOf(category)]; }
};

// The first seven bytes are "Not use".
bool IsEmptySlot(std::string_view line);

// Up to where the rules stop: the data ends before a slot line, or line 21
// is no wallpaper header.
SelectionLists ReadSettings(ByteSource& source);

// What stands at the settings file's path: a file that passes FileExists, a
// file that does not (dated outside 1980 to 2107), a folder, or nothing.
// Throws EInOutError for a path too long for the system.
enum class SettingsEntry { File, Undated, FolderInItsPlace, None };
SettingsEntry FindSettingsFile(FileReader& files, const std::string& path);

// A folder of the settings file's name: neither program reads, writes or
// removes it, and both say so.
std::string SettingsFolderText(const std::string& path);

// Reads the file as it comes, without a copy of it whole; nullopt when no
// file passes FileExists there. Throws EInOutError on a read failure and for
// a folder in the file's place.
std::optional<SelectionLists> LoadSettingsFile(FileReader& files, const std::string& path);
