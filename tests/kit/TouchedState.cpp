#include "TouchedState.h"

#include <windows.h>
#include <shlobj.h>

#include <fstream>
#include <sstream>

namespace {

// Below HKEY_CURRENT_USER: whole keys a test may write, then single values
// of a key that holds many more ("key|value").
const char* const Keys[] = {
    "AppEvents\\Schemes\\Apps\\.Default",
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\ComDlg32",
};
struct SingleValue {
    const char* key;
    const char* name;
};
const SingleValue Values[] = {
    {"Control Panel\\Desktop", "SCRNSAVE.EXE"},
    {"Control Panel\\Desktop", "Wallpaper"},
    // Where the Startup folder is: a test points it elsewhere for a while.
    {"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders", "Startup"},
    {"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", "Startup"},
};

// Of these keys only the values listed are ours: the keys themselves stay.
bool HoldsSingleValues(const std::string& path) {
    for (const SingleValue& value : Values)
        if (path == value.key) return true;
    return false;
}

// Buffers of the key's own largest name and value: a user's key may hold
// any size, and a value cut short would end the reading of the rest.
void ReadValues(HKEY key, const std::string& path, RegistryPart& part) {
    auto& values = part[path];
    DWORD count = 0, longestName = 0, largestData = 0;
    if (RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, &longestName, &largestData,
                         nullptr, nullptr) != ERROR_SUCCESS)
        return;
    std::string name(longestName + 1, '\0'), data(largestData, '\0');
    for (DWORD index = 0; index < count; ++index) {
        DWORD nameSize = longestName + 1, dataSize = largestData, type = 0;
        if (RegEnumValueA(key, index, &name[0], &nameSize, nullptr, &type, reinterpret_cast<BYTE*>(&data[0]),
                          &dataSize) == ERROR_SUCCESS)
            values[name.substr(0, nameSize)] = {type, data.substr(0, dataSize)};
    }
}

// One value of a key that holds many more; absent, the key is still known.
void ReadValue(HKEY key, const std::string& path, const char* name, RegistryPart& part) {
    auto& values = part[path];
    DWORD type = 0, size = 0;
    if (RegQueryValueExA(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return;
    std::string data(size, '\0');
    if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&data[0]), &size) == ERROR_SUCCESS)
        values[name] = {type, data.substr(0, size)};
}

void ReadKey(const std::string& path, RegistryPart& part) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return;
    ReadValues(key, path, part);
    std::vector<std::string> subkeys;
    char name[256];
    for (DWORD index = 0; RegEnumKeyA(key, index, name, sizeof name) == ERROR_SUCCESS; ++index) subkeys.push_back(name);
    RegCloseKey(key);
    for (const std::string& subkey : subkeys) ReadKey(path + "\\" + subkey, part);
}

RegistryPart ReadRegistry() {
    RegistryPart part;
    for (const char* path : Keys) ReadKey(path, part);
    for (const SingleValue& value : Values) {
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, value.key, 0, KEY_READ, &key) != ERROR_SUCCESS) continue;
        ReadValue(key, value.key, value.name, part);
        RegCloseKey(key);
    }
    return part;
}

std::string Note(bool done, const std::string& what) { return (done ? "put back " : "COULD NOT put back ") + what; }

// Keys that were not there go, deepest first; keys that went come back;
// values as they were.
void PutBackRegistry(const RegistryPart& was, const RegistryPart& is, std::vector<std::string>& notes) {
    for (auto key = is.rbegin(); key != is.rend(); ++key)
        if (!was.count(key->first) && !HoldsSingleValues(key->first)) {
            const bool removed = RegDeleteKeyA(HKEY_CURRENT_USER, key->first.c_str()) == ERROR_SUCCESS;
            notes.push_back((removed ? "removed HKCU\\" : "COULD NOT remove HKCU\\") + key->first);
        }
    static const std::map<std::string, RegistryValue> none;
    for (const auto& [path, values] : was) {
        auto now = is.find(path);
        const auto& current = now == is.end() ? none : now->second;
        HKEY opened = nullptr;
        if (RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened, nullptr) !=
            ERROR_SUCCESS) {
            notes.push_back("COULD NOT put back HKCU\\" + path);
            continue;
        }
        if (now == is.end()) notes.push_back("put back HKCU\\" + path);
        for (const auto& [name, value] : current)
            if (!values.count(name))
                notes.push_back(Note(RegDeleteValueA(opened, name.c_str()) == ERROR_SUCCESS, "HKCU\\" + path + " " + name));
        for (const auto& [name, value] : values) {
            auto same = current.find(name);
            if (same != current.end() && same->second == value) continue;
            notes.push_back(Note(RegSetValueExA(opened, name.c_str(), 0, value.type,
                                                reinterpret_cast<const BYTE*>(value.data.data()),
                                                static_cast<DWORD>(value.data.size())) == ERROR_SUCCESS,
                                 "HKCU\\" + path + " " + name));
        }
        RegCloseKey(opened);
    }
}

std::string Directory(UINT(WINAPI* get)(LPSTR, UINT)) {
    char path[MAX_PATH] = {};
    UINT length = get(path, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::string(path, length) : "";
}

std::string StartupFolder() {
    char path[MAX_PATH] = {};
    return SHGetSpecialFolderPathA(nullptr, path, CSIDL_STARTUP, FALSE) ? path : "";
}

// The screen savers run from the real system folder; a 32-bit kit on 64-bit
// Windows sees it as Sysnative.
std::vector<std::string> WindowsFolders() {
    std::vector<std::string> folders = {Directory(GetWindowsDirectoryA), Directory(GetSystemDirectoryA)};
    std::string sysnative = folders[0] + "\\Sysnative";
    if (GetFileAttributesA(sysnative.c_str()) != INVALID_FILE_ATTRIBUTES) folders.push_back(sysnative);
    return folders;
}

bool ReadFileBytes(const std::string& path, std::string& bytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream read;
    read << file.rdbuf();
    bytes = read.str();
    return true;
}

bool WriteFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
    return static_cast<bool>(file.flush());
}

// The entry's own spelling: a file written again may have come back in another case.
std::string EntryName(const std::string& path) {
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA(path.c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return "";
    FindClose(search);
    return entry.cFileName;
}

std::set<std::string> FileNames(const std::string& folder) {
    std::set<std::string> names;
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.insert(entry.cFileName);
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    return names;
}

}  // namespace

std::vector<std::string> TouchedState::Places() {
    std::vector<std::string> places;
    for (const char* key : Keys) places.push_back(std::string("HKCU\\") + key);
    for (const SingleValue& value : Values) places.push_back(std::string("HKCU\\") + value.key + " " + value.name);
    places.push_back(Directory(GetWindowsDirectoryA) + "\\SYSTEM.INI");
    places.push_back(StartupFolder());
    for (const std::string& folder : WindowsFolders()) places.push_back(folder + " (the files the tests add)");
    return places;
}

TouchedState TouchedState::Take() {
    TouchedState state;
    state.registry_ = ReadRegistry();
    const std::string systemIni = Directory(GetWindowsDirectoryA) + "\\SYSTEM.INI";
    state.systemIniPresent_ = ReadFileBytes(systemIni, state.systemIni_);
    state.systemIniName_ = EntryName(systemIni);
    if (std::string startup = StartupFolder(); !startup.empty())
        for (const std::string& name : FileNames(startup)) ReadFileBytes(startup + "\\" + name, state.startup_[name]);
    for (const std::string& folder : WindowsFolders()) state.folders_.push_back({folder, FileNames(folder)});
    return state;
}

std::vector<std::string> TouchedState::PutBack() const {
    std::vector<std::string> notes;
    TouchedState now = Take();
    PutBackRegistry(registry_, now.registry_, notes);
    const std::string windows = Directory(GetWindowsDirectoryA), systemIni = windows + "\\SYSTEM.INI";
    if (systemIniPresent_ != now.systemIniPresent_ || systemIni_ != now.systemIni_)
        notes.push_back(Note(systemIniPresent_ ? WriteFileBytes(systemIni, systemIni_) : DeleteFileA(systemIni.c_str()) != FALSE,
                             systemIni));
    // Written again, the file may have come back in another case; renamed
    // through another name, as Wine takes a rename in case alone for none.
    if (systemIniPresent_ && now.systemIniPresent_ && EntryName(systemIni) != systemIniName_) {
        const std::string aside = systemIni + ".case";
        notes.push_back(Note(MoveFileA(systemIni.c_str(), aside.c_str()) &&
                                 MoveFileA(aside.c_str(), (windows + "\\" + systemIniName_).c_str()),
                             systemIni + " as " + systemIniName_));
    }
    const std::string startup = StartupFolder();
    for (const auto& [name, bytes] : now.startup_) {
        auto was = startup_.find(name);
        if (was != startup_.end() && was->second == bytes) continue;
        const std::string path = startup + "\\" + name;
        notes.push_back(Note(was == startup_.end() ? DeleteFileA(path.c_str()) != FALSE : WriteFileBytes(path, was->second),
                             path));
    }
    for (const auto& [name, bytes] : startup_)
        if (!now.startup_.count(name)) notes.push_back(Note(WriteFileBytes(startup + "\\" + name, bytes), startup + "\\" + name));
    for (std::size_t i = 0; i < folders_.size() && i < now.folders_.size(); ++i)
        for (const std::string& name : now.folders_[i].names)
            // The tests name every file they lay there "...Test ...": nothing
            // else another program makes meanwhile is taken for theirs.
            if (!folders_[i].names.count(name) && name.find("Test") != std::string::npos) {
                const std::string path = folders_[i].path + "\\" + name;
                notes.push_back((DeleteFileA(path.c_str()) ? "removed " : "COULD NOT remove ") + path);
            }
    return notes;
}
