#include "TouchedState.h"

#include <windows.h>
#include <shlobj.h>

#include <cstdint>
#include <sstream>

namespace {

// Below HKEY_CURRENT_USER: whole keys a test may write, then single values
// of a key that holds many more ("key|value").
const wchar_t* const Keys[] = {
    L"AppEvents\\Schemes\\Apps\\.Default",
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\ComDlg32",
    // The tests' own keys, which a stopped test may leave.
    L"Software\\ShuffloTest",
    L"Software\\ShuffloContract",
};
struct SingleValue {
    const wchar_t* key;
    const wchar_t* name;
};
const SingleValue Values[] = {
    {L"Control Panel\\Desktop", L"SCRNSAVE.EXE"},
    {L"Control Panel\\Desktop", L"Wallpaper"},
    // Where the Startup folder is: a test points it elsewhere for a while.
    {L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders", L"Startup"},
    {L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", L"Startup"},
};

// For the report: a name the code page cannot carry shows as a look-alike
// there, and only there.
std::string Shown(const std::wstring& text) {
    if (text.empty()) return "";
    const int size = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string shown(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    if (size > 0)
        WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), &shown[0], size, nullptr, nullptr);
    return shown;
}

std::wstring FromUtf8(const std::string& text) {
    if (text.empty()) return L"";
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size > 0 ? size : 0), L'\0');
    if (size > 0) MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &wide[0], size);
    return wide;
}

std::wstring Lower(std::wstring text) {
    if (!text.empty()) CharLowerBuffW(&text[0], static_cast<DWORD>(text.size()));
    return text;
}

// Of these keys only the values listed are ours: the keys themselves stay.
bool HoldsSingleValues(const std::wstring& path) {
    for (const SingleValue& value : Values)
        if (path == value.key) return true;
    return false;
}

// Buffers of the key's own largest name and value: a user's key may hold
// any size, and a value cut short would end the reading of the rest.
void ReadValues(HKEY key, const std::wstring& path, RegistryPart& part) {
    auto& values = part[path];
    DWORD count = 0, longestName = 0, largestData = 0;
    if (RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, &longestName, &largestData,
                         nullptr, nullptr) != ERROR_SUCCESS)
        return;
    std::wstring name(longestName + 1, L'\0');
    std::string data(largestData + 1, '\0');
    for (DWORD index = 0; index < count; ++index) {
        DWORD nameSize = longestName + 1, dataSize = largestData + 1, type = 0;
        if (RegEnumValueW(key, index, &name[0], &nameSize, nullptr, &type, reinterpret_cast<BYTE*>(&data[0]),
                          &dataSize) == ERROR_SUCCESS)
            values[name.substr(0, nameSize)] = {type, data.substr(0, dataSize)};
    }
}

// One value of a key that holds many more; absent, the key is still known.
void ReadValue(HKEY key, const std::wstring& path, const wchar_t* name, RegistryPart& part) {
    auto& values = part[path];
    DWORD type = 0, size = 0;
    if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return;
    std::string data(size + 1, '\0');
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&data[0]), &size) == ERROR_SUCCESS)
        values[name] = {type, data.substr(0, size)};
}

void ReadKey(const std::wstring& path, RegistryPart& part) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return;
    ReadValues(key, path, part);
    std::vector<std::wstring> subkeys;
    wchar_t name[256];
    for (DWORD index = 0;; ++index) {
        DWORD size = 256;
        if (RegEnumKeyExW(key, index, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        subkeys.push_back(std::wstring(name, size));
    }
    RegCloseKey(key);
    for (const std::wstring& subkey : subkeys) ReadKey(path + L"\\" + subkey, part);
}

RegistryPart ReadRegistry() {
    RegistryPart part;
    for (const wchar_t* path : Keys) ReadKey(path, part);
    for (const SingleValue& value : Values) {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, value.key, 0, KEY_READ, &key) != ERROR_SUCCESS) continue;
        ReadValue(key, value.key, value.name, part);
        RegCloseKey(key);
    }
    return part;
}

std::string Note(bool done, const std::wstring& what) { return (done ? "put back " : "COULD NOT put back ") + Shown(what); }

// Keys that were not there go, deepest first; keys that went come back;
// values as they were.
void PutBackRegistry(const RegistryPart& was, const RegistryPart& is, std::vector<std::string>& notes) {
    for (auto key = is.rbegin(); key != is.rend(); ++key)
        if (!was.count(key->first) && !HoldsSingleValues(key->first)) {
            const bool removed = RegDeleteKeyW(HKEY_CURRENT_USER, key->first.c_str()) == ERROR_SUCCESS;
            notes.push_back((removed ? "removed HKCU\\" : "COULD NOT remove HKCU\\") + Shown(key->first));
        }
    static const std::map<std::wstring, RegistryValue> none;
    for (const auto& [path, values] : was) {
        auto now = is.find(path);
        const auto& current = now == is.end() ? none : now->second;
        HKEY opened = nullptr;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened, nullptr) !=
            ERROR_SUCCESS) {
            notes.push_back("COULD NOT put back HKCU\\" + Shown(path));
            continue;
        }
        if (now == is.end()) notes.push_back("put back HKCU\\" + Shown(path));
        for (const auto& [name, value] : current)
            if (!values.count(name))
                notes.push_back(Note(RegDeleteValueW(opened, name.c_str()) == ERROR_SUCCESS, L"HKCU\\" + path + L" " + name));
        for (const auto& [name, value] : values) {
            auto same = current.find(name);
            if (same != current.end() && same->second == value) continue;
            notes.push_back(Note(RegSetValueExW(opened, name.c_str(), 0, value.type,
                                                reinterpret_cast<const BYTE*>(value.data.data()),
                                                static_cast<DWORD>(value.data.size())) == ERROR_SUCCESS,
                                 L"HKCU\\" + path + L" " + name));
        }
        RegCloseKey(opened);
    }
}

std::wstring Directory(UINT(WINAPI* get)(LPWSTR, UINT)) {
    wchar_t path[MAX_PATH] = {};
    UINT length = get(path, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::wstring(path, length) : L"";
}

std::wstring StartupFolder() {
    wchar_t path[MAX_PATH] = {};
    return SHGetSpecialFolderPathW(nullptr, path, CSIDL_STARTUP, FALSE) ? path : L"";
}

// The screen savers run from the real system folder; a 32-bit kit on 64-bit
// Windows sees it as Sysnative.
std::vector<std::wstring> WindowsFolders() {
    std::vector<std::wstring> folders = {Directory(GetWindowsDirectoryW), Directory(GetSystemDirectoryW)};
    std::wstring sysnative = folders[0] + L"\\Sysnative";
    if (GetFileAttributesW(sysnative.c_str()) != INVALID_FILE_ATTRIBUTES) folders.push_back(sysnative);
    return folders;
}

bool ReadFileBytes(const std::wstring& path, std::string& bytes) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    bytes.clear();
    char block[16384];
    DWORD count = 0;
    BOOL read = FALSE;
    while ((read = ReadFile(file, block, sizeof block, &count, nullptr)) && count > 0) bytes.append(block, count);
    CloseHandle(file);
    return read != FALSE;
}

// Flushed before it counts as written: the journal must outlive a machine that stops.
bool WriteFileBytes(const std::wstring& path, const std::string& bytes) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool wrote = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                       written == bytes.size() && FlushFileBuffers(file);
    return CloseHandle(file) && wrote;
}

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The entries of a folder, files and folders, by their own spelling.
std::set<std::wstring> Names(const std::wstring& folder, bool filesOnly) {
    std::set<std::wstring> names;
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        const std::wstring name = entry.cFileName;
        if (name == L"." || name == L"..") continue;
        if (!filesOnly || !(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.insert(name);
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    return names;
}

// The entry's own spelling: a file written again may have come back in another case.
std::wstring EntryName(const std::wstring& path) {
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileW(path.c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return L"";
    FindClose(search);
    return entry.cFileName;
}

// A folder a test laid, with what it put in it.
bool RemoveWhole(const std::wstring& path) {
    if (!IsFolder(path)) return DeleteFileW(path.c_str()) != FALSE;
    for (const std::wstring& name : Names(path, false)) RemoveWhole(path + L"\\" + name);
    return RemoveDirectoryW(path.c_str()) != FALSE;
}

std::vector<std::wstring> LaidPaths(const std::wstring& laid) {
    std::vector<std::wstring> paths;
    std::string bytes;
    if (laid.empty() || !ReadFileBytes(laid, bytes)) return paths;
    std::istringstream lines(bytes);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) paths.push_back(FromUtf8(line));
    }
    return paths;
}

// The journal's fields: each a length of four bytes, then its bytes.
struct Writer {
    std::string out;
    void Number(std::uint32_t number) {
        for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((number >> shift) & 0xFF);
    }
    void Bytes(const std::string& bytes) {
        Number(static_cast<std::uint32_t>(bytes.size()));
        out += bytes;
    }
    void Wide(const std::wstring& text) {
        Bytes(std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t)));
    }
};

struct Reader {
    const std::string& in;
    std::size_t at = 0;
    bool good = true;
    std::uint32_t Number() {
        if (in.size() - at < 4) return good = false, 0;
        std::uint32_t number = 0;
        for (int shift = 0; shift < 32; shift += 8) number |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at++])) << shift;
        return number;
    }
    std::string Bytes() {
        const std::uint32_t size = Number();
        if (!good || in.size() - at < size) return good = false, "";
        std::string bytes = in.substr(at, size);
        at += size;
        return bytes;
    }
    std::wstring Wide() {
        const std::string bytes = Bytes();
        if (bytes.size() % sizeof(wchar_t)) good = false;
        return std::wstring(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
    }
};

const char JournalMark[] = "Shufflo test kit journal 1\n";

}  // namespace

std::vector<std::string> TouchedState::Places() {
    std::vector<std::string> places;
    for (const wchar_t* key : Keys) places.push_back("HKCU\\" + Shown(key));
    for (const SingleValue& value : Values) places.push_back("HKCU\\" + Shown(value.key) + " " + Shown(value.name));
    places.push_back(Shown(Directory(GetWindowsDirectoryW)) + "\\SYSTEM.INI");
    places.push_back(Shown(StartupFolder()));
    for (const std::wstring& folder : WindowsFolders()) places.push_back(Shown(folder) + " (what the tests lay there)");
    return places;
}

TouchedState TouchedState::Take() {
    TouchedState state;
    state.registry_ = ReadRegistry();
    const std::wstring systemIni = Directory(GetWindowsDirectoryW) + L"\\SYSTEM.INI";
    state.systemIniPresent_ = !IsFolder(systemIni) && ReadFileBytes(systemIni, state.systemIni_);
    state.systemIniName_ = EntryName(systemIni);
    if (std::wstring startup = StartupFolder(); !startup.empty())
        for (const std::wstring& name : Names(startup, true)) ReadFileBytes(startup + L"\\" + name, state.startup_[name]);
    for (const std::wstring& folder : WindowsFolders()) state.folders_.push_back({folder, Names(folder, false)});
    return state;
}

std::vector<std::string> TouchedState::PutBack(const std::wstring& laid) const {
    std::vector<std::string> notes;
    // The registry first: it says where the Startup folder is.
    PutBackRegistry(registry_, ReadRegistry(), notes);
    TouchedState now = Take();

    const std::wstring windows = Directory(GetWindowsDirectoryW), systemIni = windows + L"\\SYSTEM.INI";
    if (IsFolder(systemIni)) notes.push_back((RemoveWhole(systemIni) ? "removed the folder " : "COULD NOT remove the folder ") + Shown(systemIni));
    if (systemIniPresent_ != now.systemIniPresent_ || systemIni_ != now.systemIni_)
        notes.push_back(Note(systemIniPresent_ ? WriteFileBytes(systemIni, systemIni_) : DeleteFileW(systemIni.c_str()) != FALSE,
                             systemIni));
    // Written again, the file may have come back in another case; renamed
    // through another name, as Wine takes a rename in case alone for none.
    if (systemIniPresent_ && EntryName(systemIni) != systemIniName_) {
        const std::wstring aside = systemIni + L".case";
        notes.push_back(Note(MoveFileW(systemIni.c_str(), aside.c_str()) &&
                                 MoveFileW(aside.c_str(), (windows + L"\\" + systemIniName_).c_str()),
                             systemIni + L" as " + systemIniName_));
    }

    const std::wstring startup = StartupFolder();
    for (const auto& [name, bytes] : now.startup_) {
        auto was = startup_.find(name);
        if (was != startup_.end() && was->second == bytes) continue;
        const std::wstring path = startup + L"\\" + name;
        notes.push_back(Note(was == startup_.end() ? DeleteFileW(path.c_str()) != FALSE : WriteFileBytes(path, was->second),
                             path));
    }
    for (const auto& [name, bytes] : startup_)
        if (!now.startup_.count(name)) notes.push_back(Note(WriteFileBytes(startup + L"\\" + name, bytes), startup + L"\\" + name));

    // What the tests named as theirs, where it was not before; a name that
    // was there stays whatever it holds now, as it is the user's.
    for (const std::wstring& path : LaidPaths(laid)) {
        const std::size_t slash = path.find_last_of(L'\\');
        if (slash == std::wstring::npos) continue;
        const std::wstring folder = Lower(path.substr(0, slash)), name = path.substr(slash + 1);
        for (const Folder& watched : folders_) {
            if (Lower(watched.path) != folder || GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) continue;
            bool there = false;
            for (const std::wstring& before : watched.names) there = there || Lower(before) == Lower(name);
            if (!there) notes.push_back((RemoveWhole(path) ? "removed " : "COULD NOT remove ") + Shown(path));
        }
    }
    // What else is new there is said, and left as it is.
    for (const Folder& watched : folders_)
        for (const std::wstring& name : Names(watched.path, false))
            if (!watched.names.count(name))
                notes.push_back("left alone, as no test named it: " + Shown(watched.path + L"\\" + name));
    return notes;
}

bool TouchedState::Save(const std::wstring& path) const {
    Writer writer;
    writer.out = JournalMark;
    writer.Number(static_cast<std::uint32_t>(registry_.size()));
    for (const auto& [key, values] : registry_) {
        writer.Wide(key);
        writer.Number(static_cast<std::uint32_t>(values.size()));
        for (const auto& [name, value] : values) {
            writer.Wide(name);
            writer.Number(value.type);
            writer.Bytes(value.data);
        }
    }
    writer.Number(systemIniPresent_);
    writer.Wide(systemIniName_);
    writer.Bytes(systemIni_);
    writer.Number(static_cast<std::uint32_t>(startup_.size()));
    for (const auto& [name, bytes] : startup_) {
        writer.Wide(name);
        writer.Bytes(bytes);
    }
    writer.Number(static_cast<std::uint32_t>(folders_.size()));
    for (const Folder& folder : folders_) {
        writer.Wide(folder.path);
        writer.Number(static_cast<std::uint32_t>(folder.names.size()));
        for (const std::wstring& name : folder.names) writer.Wide(name);
    }
    writer.Bytes("end");
    return WriteFileBytes(path, writer.out);
}

bool TouchedState::Load(const std::wstring& path, TouchedState& state) {
    std::string bytes;
    if (!ReadFileBytes(path, bytes) || bytes.compare(0, sizeof JournalMark - 1, JournalMark) != 0) return false;
    Reader reader{bytes, sizeof JournalMark - 1};
    TouchedState read;
    for (std::uint32_t keys = reader.Number(); reader.good && keys > 0; --keys) {
        auto& values = read.registry_[reader.Wide()];
        for (std::uint32_t count = reader.Number(); reader.good && count > 0; --count) {
            const std::wstring name = reader.Wide();
            const std::uint32_t type = reader.Number();
            values[name] = {type, reader.Bytes()};
        }
    }
    read.systemIniPresent_ = reader.Number() != 0;
    read.systemIniName_ = reader.Wide();
    read.systemIni_ = reader.Bytes();
    for (std::uint32_t files = reader.Number(); reader.good && files > 0; --files) {
        const std::wstring name = reader.Wide();
        read.startup_[name] = reader.Bytes();
    }
    for (std::uint32_t folders = reader.Number(); reader.good && folders > 0; --folders) {
        Folder folder{reader.Wide(), {}};
        for (std::uint32_t names = reader.Number(); reader.good && names > 0; --names) folder.names.insert(reader.Wide());
        read.folders_.push_back(folder);
    }
    // A journal cut short by a stop while it was written is no journal.
    if (!reader.good || reader.Bytes() != "end" || reader.at != bytes.size()) return false;
    state = read;
    return true;
}
