#include "platform/fake/FakeRegistry.h"

#include <cstring>

#include "platform/fake/FakeNames.h"

namespace {
constexpr long ErrorFileNotFound = 2;
constexpr long ErrorAccessDenied = 5;
constexpr long ErrorInvalidHandle = 6;
}  // namespace

void FakeRegistry::AddKey(const std::string& path) {
    std::string key = UpperAscii(path);
    for (std::size_t separator = key.find('\\'); separator != std::string::npos;
         separator = key.find('\\', separator + 1))
        keys_[key.substr(0, separator)];
    keys_[key];
}

void FakeRegistry::SetValue(const std::string& path, const std::string& name, std::uint32_t type,
                            std::string data) {
    AddKey(path);
    keys_[UpperAscii(path)].Values[UpperAscii(name)] = Value{type, std::move(data)};
}

bool FakeRegistry::HasKey(const std::string& path) const { return keys_.count(UpperAscii(path)) > 0; }

std::optional<FakeRegistry::Value> FakeRegistry::GetValue(const std::string& path, const std::string& name) const {
    auto key = keys_.find(UpperAscii(path));
    if (key == keys_.end()) return std::nullopt;
    auto value = key->second.Values.find(UpperAscii(name));
    if (value == key->second.Values.end()) return std::nullopt;
    return value->second;
}

void FakeRegistry::DenyAllAccess(const std::string& path) {
    AddKey(path);
    keys_[UpperAscii(path)].ReadOnly = true;
}

long FakeRegistry::OpenCurrentUserKey(const std::string& path, RegAccess access, RegKey* key) {
    auto found = keys_.find(UpperAscii(path));
    if (found == keys_.end()) return ErrorFileNotFound;
    if (found->second.ReadOnly && access == RegAccess::AllAccess) return ErrorAccessDenied;
    *key = nextHandle_++;
    handles_[*key] = Handle{found->first, access};
    return ErrorSuccess;
}

long FakeRegistry::QueryValue(RegKey key, const std::string& name, std::uint32_t* type, char* data,
                              std::uint32_t* size) {
    auto handle = handles_.find(key);
    if (handle == handles_.end()) return ErrorInvalidHandle;
    const Key& opened = keys_[handle->second.Path];
    auto value = opened.Values.find(UpperAscii(name));
    if (value == opened.Values.end()) return ErrorFileNotFound;

    if (data && failNextDataQuery_ != ErrorSuccess) {
        long code = failNextDataQuery_;
        failNextDataQuery_ = ErrorSuccess;
        return code;
    }
    const std::string& stored = value->second.Data;
    *type = value->second.Type;
    std::uint32_t room = *size;
    *size = static_cast<std::uint32_t>(stored.size());
    if (!data) return ErrorSuccess;
    if (room < stored.size()) return ErrorMoreData;
    std::memcpy(data, stored.data(), stored.size());
    return ErrorSuccess;
}

long FakeRegistry::SetStringValue(RegKey key, const std::string& name, const std::string& text) {
    auto handle = handles_.find(key);
    if (handle == handles_.end()) return ErrorInvalidHandle;
    if (handle->second.Access != RegAccess::AllAccess) return ErrorAccessDenied;
    keys_[handle->second.Path].Values[UpperAscii(name)] = Value{RegSz, text + '\0'};
    return ErrorSuccess;
}

long FakeRegistry::CloseKey(RegKey key) { return handles_.erase(key) ? ErrorSuccess : ErrorInvalidHandle; }
