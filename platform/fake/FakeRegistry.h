#pragma once
// An in-memory current-user hive that answers the four registry calls as
// Windows does: names without regard to case, opening never creates,
// writing needs a key opened for all access.

#include <map>
#include <optional>
#include <string>

#include "platform/Registry.h"

class FakeRegistry : public Registry {
public:
    struct Value {
        std::uint32_t Type = RegSz;
        std::string Data;  // the stored bytes, a NUL included where one was stored
    };

    // Setting up and inspecting, as a test sees the hive. Both add the keys above path.
    void AddKey(const std::string& path);
    void SetValue(const std::string& path, const std::string& name, std::uint32_t type, std::string data);
    void SetText(const std::string& path, const std::string& name, const std::string& text) {
        SetValue(path, name, RegSz, text + '\0');
    }
    bool HasKey(const std::string& path) const;
    std::optional<Value> GetValue(const std::string& path, const std::string& name) const;

    // The key opens for reading only, as one whose rights allow no more.
    void DenyAllAccess(const std::string& path);
    // The next query that fetches data (not the one that learns the size) fails with code.
    void FailNextDataQuery(long code) { failNextDataQuery_ = code; }

    // Keys opened and not yet closed.
    int OpenKeyCount() const { return openKeys_; }

    OpenedKey OpenCurrentUserKey(const std::string& path, RegAccess access) override;

private:
    class OpenKey;
    struct Key {
        std::map<std::string, Value> Values;  // by upper-cased name
        bool ReadOnly = false;
    };

    std::map<std::string, Key> keys_;  // by upper-cased path
    int openKeys_ = 0;
    long failNextDataQuery_ = ErrorSuccess;
};
