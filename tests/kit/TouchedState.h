#pragma once
// What the tests may change of the user's own: the sound scheme's keys of
// Windows' own events, the screen saver and wallpaper values, the file
// dialogs' lists of recent folders, the place of the Startup folder, the
// tests' own keys, the SYSTEM.INI file, the Startup folder's files, and what
// the tests lay in the Windows and system folders. Taken before each test
// program and put back after it, also when it failed or was stopped; kept in
// a journal while the program runs, so that a run that never ended is put
// back at the next start.
//
// Everything is read and written with the wide calls and compared as the
// bytes they give: a value or a name the ANSI code page cannot carry comes
// back as it was.

#include <map>
#include <set>
#include <string>
#include <vector>

struct RegistryValue {
    unsigned long type = 0;
    std::string data;  // the value's bytes, as RegQueryValueExW gives them
    bool operator==(const RegistryValue& other) const { return type == other.type && data == other.data; }
};
// The keys of a part of HKEY_CURRENT_USER by path, each with its values by name.
using RegistryPart = std::map<std::wstring, std::map<std::wstring, RegistryValue>>;

class TouchedState {
public:
    static TouchedState Take();
    // Puts back what differs, and removes what the tests named in the file
    // laid (one UTF-8 path a line: LaidFilesVariable) and was not there
    // before; anything else new in those folders is said and left alone.
    // Returns what was done, then what could not be ("COULD NOT ..."), in
    // the ANSI code page: empty when all was as taken.
    std::vector<std::string> PutBack(const std::wstring& laid) const;
    // The places, for the notice before the run.
    static std::vector<std::string> Places();

    // The journal: this state as a file, whole or not at all.
    bool Save(const std::wstring& path) const;
    static bool Load(const std::wstring& path, TouchedState& state);

private:
    struct Folder {
        std::wstring path;
        std::set<std::wstring> names;  // of files and folders, as they are spelt
    };

    RegistryPart registry_;
    bool systemIniPresent_ = false;
    std::wstring systemIniName_;                   // the name with its case as it stood
    std::string systemIni_;
    std::map<std::wstring, std::string> startup_;  // file name → bytes
    std::vector<Folder> folders_;                  // the Windows and system folders
};

// The environment variable that names, to the test programs, the file where
// they note each path they lay in the Windows and system folders before they
// lay it (tests/wine/WineFiles.cpp).
inline constexpr const wchar_t* LaidFilesVariable = L"SHUFFLO_KIT_LAID";
