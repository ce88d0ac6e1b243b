#include "platform/win32/Win32Registry.h"

#include <windows.h>

namespace {
HKEY Handle(RegKey key) { return reinterpret_cast<HKEY>(key); }
}  // namespace

long Win32Registry::OpenCurrentUserKey(const std::string& path, RegAccess access, RegKey* key) {
    HKEY opened = nullptr;
    REGSAM sam = access == RegAccess::AllAccess ? KEY_ALL_ACCESS : KEY_READ;
    long result = RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, sam, &opened);
    *key = reinterpret_cast<RegKey>(opened);
    return result;
}

long Win32Registry::QueryValue(RegKey key, const std::string& name, std::uint32_t* type, char* data,
                               std::uint32_t* size) {
    DWORD valueType = 0, valueSize = *size;
    long result = RegQueryValueExA(Handle(key), name.c_str(), nullptr, &valueType,
                                   reinterpret_cast<BYTE*>(data), &valueSize);
    *type = valueType;
    *size = valueSize;
    return result;
}

long Win32Registry::SetStringValue(RegKey key, const std::string& name, const std::string& text) {
    return RegSetValueExA(Handle(key), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>(text.size() + 1));
}

long Win32Registry::CloseKey(RegKey key) { return RegCloseKey(Handle(key)); }
