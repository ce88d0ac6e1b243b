#include "changer/DesktopStore.h"

#include <algorithm>
#include <vector>

#include "base/PathNames.h"
#include "base/NumberText.h"
#include "base/UserTexts.h"
#include "changer/ChangerTexts.h"
#include "platform/SystemPaths.h"

namespace {

const char StartKey[] = "AppEvents\\Schemes\\Apps\\.Default\\SystemStart\\.Current";
const char ExitKey[] = "AppEvents\\Schemes\\Apps\\.Default\\SystemExit\\.Current";
const char DesktopKey[] = "Control Panel\\desktop";
const char WallpaperValue[] = "Wallpaper";
const char ScreenSaverValue[] = "SCRNSAVE.EXE";
const char BootSection[] = "boot";
const char NoBootScreenSaver[] = "??";
constexpr std::uint32_t ProfileBufferSize = 1024;
constexpr std::uint32_t PathBufferSize = 260;

}  // namespace

// Each step opens its key once, with the one right it needs: a key whose
// rights let the user set a value, but not take full control of it, is
// read and written all the same.
std::string DesktopStore::ReadText(const std::string& keyPath, const std::string& valueName) {
    std::unique_ptr<RegistryKey> key = platform_.Reg.OpenCurrentUserKey(keyPath, RegAccess::Query).Key;
    if (!key) return "";
    std::uint32_t type = 0, size = 0;
    if (key->QueryValue(valueName, &type, nullptr, &size) != ErrorSuccess || size == 0) return "";
    std::vector<char> data(size);
    if (key->QueryValue(valueName, &type, data.data(), &size) != ErrorSuccess)
        throw ERegistryException(FormatText(UserText::RegistryReadFailed, valueName));
    if (type != RegSz && type != RegExpandSz) throw ERegistryException(FormatText(UserText::RegistryTypeInvalid, valueName));
    std::string text(data.data(), std::min<std::size_t>(size, data.size()));
    return text.substr(0, text.find('\0'));
}

void DesktopStore::WriteText(const std::string& keyPath, const std::string& valueName, const std::string& text) {
    OpenedKey opened = platform_.Reg.OpenCurrentUserKey(keyPath, RegAccess::SetValue);
    // A key the user may read but not write is a write that failed; one
    // missing, or closed even to reading, is left alone.
    if (!opened.Key &&
        (opened.Result != ErrorAccessDenied || !platform_.Reg.OpenCurrentUserKey(keyPath, RegAccess::Query).Key))
        return;
    if (!opened.Key || opened.Key->SetStringValue(valueName, text) != ErrorSuccess)
        throw ERegistryException(FormatText(UserText::RegistryWriteFailed, valueName));
}

std::string DesktopStore::GetSchemeSound(Category category) {
    return ReadText(category == Category::StartSound ? StartKey : ExitKey, "");
}

void DesktopStore::SetSchemeSound(Category category, const std::string& value) {
    WriteText(category == Category::StartSound ? StartKey : ExitKey, "", value);
}

std::string DesktopStore::GetWallpaper() { return ReadText(DesktopKey, WallpaperValue); }
void DesktopStore::SetWallpaper(const std::string& value) { WriteText(DesktopKey, WallpaperValue, value); }
std::string DesktopStore::GetScreenSaver() { return ReadText(DesktopKey, ScreenSaverValue); }
void DesktopStore::SetScreenSaver(const std::string& value) { WriteText(DesktopKey, ScreenSaverValue, value); }

std::string DesktopStore::GetBootScreenSaver(const std::string& systemIni) {
    char buffer[ProfileBufferSize] = {};
    std::uint32_t count =
        platform_.Profile.GetString(BootSection, ScreenSaverValue, NoBootScreenSaver, buffer, sizeof buffer, systemIni);
    return std::string(buffer, std::min(count, ProfileBufferSize - 1));
}

void DesktopStore::SetBootScreenSaver(const std::string& systemIni, const std::string& value) {
    if (!platform_.Profile.WriteString(BootSection, ScreenSaverValue, value, systemIni))
        throw EIniFileException(FormatText(UserText::IniWriteFailed, systemIni));
}

std::string DesktopStore::GetShortPath(const std::string& path) {
    // A short path may exceed MAX_PATH: retry with the size the call asks for.
    std::vector<char> buffer(PathBufferSize);
    for (int attempt = 0; attempt < 4; ++attempt) {
        std::uint32_t length =
            platform_.Files.GetShortPathNameA(path, buffer.data(), static_cast<std::uint32_t>(buffer.size()));
        if (length == 0) return "";
        if (length < buffer.size()) return std::string(buffer.data(), length);
        buffer.resize(length);
    }
    return "";
}

std::string DesktopStore::GetLongPath(const std::string& path) {
    // Climb towards the root; the part that does not exist keeps its spelling.
    std::vector<std::string> names;
    std::string rest = path;
    for (;;) {
        std::optional<FindData> found = platform_.Files.FindEntry(rest).Entry;
        if (!found) break;
        names.push_back(found->FileName);
        std::string folder = FolderPart(rest);
        bool shorter = folder.size() < rest.size();
        rest = std::move(folder);
        if (!shorter) break;  // "C:" or "\" found: nothing above it to look up
    }
    if (EndsWithSeparator(rest)) rest.pop_back();
    for (auto name = names.rbegin(); name != names.rend(); ++name) rest += "\\" + *name;
    return rest;
}

bool DesktopStore::IsSameName(const std::string& first, const std::string& second) {
    return first.size() == second.size() &&
           AnsiUpperCase(platform_.System, first) == AnsiUpperCase(platform_.System, second);
}
