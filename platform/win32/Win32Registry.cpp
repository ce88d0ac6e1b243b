/*
 * Opens keys under HKEY_CURRENT_USER and reads or writes their values, passing the system's result
 * codes straight back. An opened handle goes at once to the key object that is returned.
 */
#include "platform/win32/Win32Ports.h"

#include <windows.h>

#include "base/win32/Handles.h"

namespace {

class Win32RegistryKey : public RegistryKey {
public:
    explicit Win32RegistryKey(HKEY key) : key_(key) {}

    // Null data asks only for the type and size. A stored string may lack its closing NUL, so
    // callers must go by the size.
    long QueryValue(const std::string& name, std::uint32_t* type, char* data, std::uint32_t* size) override {
        DWORD valueType = 0, valueSize = *size;
        long result =
            RegQueryValueExA(key_.get(), name.c_str(), nullptr, &valueType, reinterpret_cast<BYTE*>(data), &valueSize);
        *type = valueType;
        *size = valueSize;
        return result;
    }

    long SetStringValue(const std::string& name, const std::string& text) override {
        // The count takes in the closing NUL: "abc" is stored as 4 bytes.
        return RegSetValueExA(key_.get(), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                              static_cast<DWORD>(text.size() + 1));
    }

private:
    OwnedKey key_;
};

}  // namespace

OpenedKey Win32Registry::OpenCurrentUserKey(const std::string& path, RegAccess access) {
    HKEY opened = nullptr;
    REGSAM sam = access == RegAccess::SetValue ? KEY_SET_VALUE : KEY_QUERY_VALUE;
    OpenedKey result;
    result.Result = RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, sam, &opened);
    if (result.Result == ErrorSuccess) result.Key = std::make_unique<Win32RegistryKey>(opened);
    return result;
}
