#include "WineRegistry.h"

#include "WineDifference.h"

#include <gtest/gtest.h>

// What a registry value holds as text up to its NUL; "<none>" when it is missing.
std::string RegText(const std::string& key, const std::string& name) {
    HKEY opened;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return "<none>";
    char data[4096] = {};
    DWORD size = sizeof data - 1, type = 0;
    LONG result = RegQueryValueExA(opened, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data), &size);
    RegCloseKey(opened);
    return result == ERROR_SUCCESS ? std::string(data) : "<none>";
}

bool KeyExists(const std::string& key) {
    HKEY opened;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
    RegCloseKey(opened);
    return true;
}

void SetValue(const std::string& key, const std::string& name, DWORD type, const std::string& data) {
    HKEY opened;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &opened, nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(opened, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(data.data()),
                   static_cast<DWORD>(data.size()));
    RegCloseKey(opened);
}

void SetText(const std::string& key, const std::string& name, const std::string& text) {
    SetValue(key, name, REG_SZ, text + '\0');
}

void AddKey(const std::string& key) {
    HKEY opened;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &opened, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(opened);
}

namespace {

// The ANSI name as the wide calls take it: a value saved and put back
// through those keeps any character, where the ANSI calls would turn one
// the code page cannot carry into a look-alike.
std::wstring RegistryName(const std::string& text) {
    std::wstring wide(text.size(), L'\0');
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), &wide[0],
                                           static_cast<int>(wide.size()));
    wide.resize(static_cast<std::size_t>(length > 0 ? length : 0));
    return wide;
}

}  // namespace

SavedValue::SavedValue(std::string keyPath, std::string valueName) : key(std::move(keyPath)), name(std::move(valueName)) {
    HKEY opened;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, RegistryName(key).c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return;
    DWORD size = 0;
    if (RegQueryValueExW(opened, RegistryName(name).c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
        data.resize(size);
        present = RegQueryValueExW(opened, RegistryName(name).c_str(), nullptr, &type,
                                   reinterpret_cast<BYTE*>(data.empty() ? nullptr : &data[0]), &size) == ERROR_SUCCESS;
        data.resize(size);
    }
    RegCloseKey(opened);
}

void SavedValue::Restore() const {
    HKEY opened;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, RegistryName(key).c_str(), 0, KEY_ALL_ACCESS, &opened) != ERROR_SUCCESS) return;
    if (present)
        RegSetValueExW(opened, RegistryName(name).c_str(), 0, type, reinterpret_cast<const BYTE*>(data.data()),
                       static_cast<DWORD>(data.size()));
    else
        RegDeleteValueW(opened, RegistryName(name).c_str());
    RegCloseKey(opened);
}

AppDefault::AppDefault(const std::string& program, const std::string& subkey, const std::string& name,
                       const std::string& value)
    : programKey_("Software\\Wine\\AppDefaults\\" + program), keyWasThere_(KeyExists(programKey_)),
      value_(subkey.empty() ? programKey_ : programKey_ + "\\" + subkey, name) {
    // Windows has no such key: what Wine is told here, Windows does by itself
    // (a DLL beside the program first), or the case is skipped there.
    if (RunningOnWine()) SetText(value_.key, name, value);
}

AppDefault::~AppDefault() {
    if (!RunningOnWine()) return;
    if (keyWasThere_) {
        value_.Restore();
        return;
    }
    if (value_.key != programKey_) RegDeleteKeyA(HKEY_CURRENT_USER, value_.key.c_str());
    RegDeleteKeyA(HKEY_CURRENT_USER, programKey_.c_str());
}

NoSchemeKeys::NoSchemeKeys(std::vector<std::string> keys) {
    for (const std::string& key : keys) {
        if (!KeyExists(key)) continue;
        setAside_.emplace_back(key, "");
        RegDeleteKeyA(HKEY_CURRENT_USER, key.c_str());
    }
}

NoSchemeKeys::~NoSchemeKeys() {
    for (const SavedValue& value : setAside_) {
        AddKey(value.key);
        value.Restore();
    }
}
