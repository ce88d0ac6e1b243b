/*
 * Keeps a registry hive in one flat map from upper-cased path to key, so parent and child keys are
 * related only by their path text. Tests fill the map and forbid access directly; other code opens
 * a key and works through an OpenKey, which looks its path up in the same map on each call. A
 * value changed by either side is therefore seen by the other at once, while the deny flags count
 * only at the moment of opening.
 */
#include "platform/fake/FakeRegistry.h"

#include <cstring>

#include "platform/fake/FakeNames.h"


// Adds each prefix that ends before a backslash, then the whole path: A\B\C gives A, A\B and
// A\B\C. A key that already exists keeps its values and flags.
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

void FakeRegistry::DenyWriting(const std::string& path) {
    AddKey(path);
    keys_[UpperAscii(path)].WritingDenied = true;
}

void FakeRegistry::DenyOpening(const std::string& path) {
    AddKey(path);
    keys_[UpperAscii(path)].OpeningDenied = true;
}

class FakeRegistry::OpenKey : public RegistryKey {
public:
    OpenKey(FakeRegistry& hive, std::string path, RegAccess access)
        : hive_(hive), path_(std::move(path)), access_(access) {
        ++hive_.openKeys_;
    }
    // A copy would not be counted on creation, yet its destructor would still lower the count.
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;
    ~OpenKey() override { --hive_.openKeys_; }

    long QueryValue(const std::string& name, std::uint32_t* type, char* data, std::uint32_t* size) override {
        if (access_ != RegAccess::Query) return ErrorAccessDenied;
        const Key& opened = hive_.keys_[path_];
        auto value = opened.Values.find(UpperAscii(name));
        if (value == opened.Values.end()) return ErrorFileNotFound;

        // Tested after the name lookup, so a missing value does not use up the planned failure;
        // cleared so that it strikes once.
        if (data && hive_.failNextDataQuery_ != ErrorSuccess) {
            long code = hive_.failNextDataQuery_;
            hive_.failNextDataQuery_ = ErrorSuccess;
            return code;
        }
        const std::string& stored = value->second.Data;
        *type = value->second.Type;
        // The caller's room is saved before size is overwritten with the full length, which
        // happens even on ErrorMoreData: 4 bytes offered for a stored 6 gives size 6 and no copy.
        std::uint32_t room = *size;
        *size = static_cast<std::uint32_t>(stored.size());
        if (!data) return ErrorSuccess;
        if (room < stored.size()) return ErrorMoreData;
        std::memcpy(data, stored.data(), stored.size());
        return ErrorSuccess;
    }

    long SetStringValue(const std::string& name, const std::string& text) override {
        if (access_ != RegAccess::SetValue) return ErrorAccessDenied;
        hive_.keys_[path_].Values[UpperAscii(name)] = Value{RegSz, text + '\0'};
        return ErrorSuccess;
    }

private:
    FakeRegistry& hive_;
    std::string path_;  // upper-cased
    RegAccess access_;
};

OpenedKey FakeRegistry::OpenCurrentUserKey(const std::string& path, RegAccess access) {
    OpensAsked.push_back(access);
    OpenedKey opened;
    // Uses find, since indexing the map would add the missing key.
    auto found = keys_.find(UpperAscii(path));
    if (found == keys_.end()) opened.Result = ErrorFileNotFound;
    else if (found->second.OpeningDenied || (found->second.WritingDenied && access == RegAccess::SetValue))
        opened.Result = ErrorAccessDenied;
    else opened.Key = std::make_unique<OpenKey>(*this, found->first, access);
    return opened;
}
