#pragma once
// The current user's registry as the Wine tests set it up, read it, and put it back.

#include <windows.h>

#include <string>

// What a registry value holds as text up to its NUL; "<none>" when it is missing.
std::string RegText(const std::string& key, const std::string& name);
bool KeyExists(const std::string& key);
void SetValue(const std::string& key, const std::string& name, DWORD type, const std::string& data);
void SetText(const std::string& key, const std::string& name, const std::string& text);
void AddKey(const std::string& key);

// A registry value as it was, to be put back.
struct SavedValue {
    SavedValue(std::string keyPath, std::string valueName);
    void Restore() const;

    std::string key, name;
    bool present = false;
    DWORD type = 0;
    std::string data;
};

// Wine's Windows version for one program (value Version of
// HKCU\Software\Wine\AppDefaults\<program>), which the program reads when it
// starts; put back as it was when this object goes, the key removed when
// this object made it.
class ReportedVersion {
public:
    ReportedVersion(const std::string& program, const std::string& version);
    ~ReportedVersion();
    ReportedVersion(const ReportedVersion&) = delete;
    ReportedVersion& operator=(const ReportedVersion&) = delete;

private:
    std::string key_;
    bool keyWasThere_;
    SavedValue value_;
};

// Wine's load order for one DLL of one program (a value of
// HKCU\Software\Wine\AppDefaults\<program>\DllOverrides): "native,builtin" makes Wine search
// the program's folder first for that name, as Windows does for a DLL that
// is not one of its known DLLs. Put back as it was when this object goes.
class DllOverride {
public:
    DllOverride(const std::string& program, const std::string& dll, const std::string& order);
    ~DllOverride();
    DllOverride(const DllOverride&) = delete;
    DllOverride& operator=(const DllOverride&) = delete;

private:
    std::string key_;
    bool keyWasThere_;
    SavedValue value_;
};
