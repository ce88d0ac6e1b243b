#pragma once
// The current user's registry as the Wine tests set it up, read it, and put it back.

#include <windows.h>

#include <string>
#include <vector>

// What a registry value holds as text up to its NUL; "<none>" when it is missing.
std::string RegText(const std::string& key, const std::string& name);
bool KeyExists(const std::string& key);
void SetValue(const std::string& key, const std::string& name, DWORD type, const std::string& data);
void SetText(const std::string& key, const std::string& name, const std::string& text);
void AddKey(const std::string& key);

// A registry value as it was, to be put back byte for byte (read and
// written with the wide calls: data holds the value's bytes as they give them).
struct SavedValue {
    SavedValue(std::string keyPath, std::string valueName);
    void Restore() const;

    std::string key, name;
    bool present = false;
    DWORD type = 0;
    std::string data;
};

// The sound scheme's keys as a fresh Wine prefix has them: none. Where they
// exist (on Windows, in the user's own scheme), they are set aside for the
// case, their default values kept, and come back as they were at its end,
// after the case's own clean-up.
class NoSchemeKeys {
public:
    explicit NoSchemeKeys(std::vector<std::string> keys);
    ~NoSchemeKeys();
    NoSchemeKeys(const NoSchemeKeys&) = delete;
    NoSchemeKeys& operator=(const NoSchemeKeys&) = delete;

private:
    std::vector<SavedValue> setAside_;  // the keys that were there
};

// One of Wine's settings for one program: the value name of
// HKCU\Software\Wine\AppDefaults\<program>, or of its subkey, which the
// program reads when it starts. Put back as it was when this object goes,
// the keys removed when this object made them.
class AppDefault {
public:
    AppDefault(const std::string& program, const std::string& subkey, const std::string& name, const std::string& value);
    ~AppDefault();
    AppDefault(const AppDefault&) = delete;
    AppDefault& operator=(const AppDefault&) = delete;

private:
    std::string programKey_;
    bool keyWasThere_;
    SavedValue value_;
};

// Wine's Windows version for one program (value Version).
struct ReportedVersion : AppDefault {
    ReportedVersion(const std::string& program, const std::string& version) : AppDefault(program, "", "Version", version) {}
};

// Wine's load order for one DLL of one program (a value of DllOverrides):
// "native,builtin" makes Wine search the program's folder first for that
// name, as Windows does for a DLL that is not one of its known DLLs.
struct DllOverride : AppDefault {
    DllOverride(const std::string& program, const std::string& dll, const std::string& order)
        : AppDefault(program, "DllOverrides", dll, order) {}
};
