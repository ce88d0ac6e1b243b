#pragma once
// In-memory HKEY_CURRENT_USER: names case-insensitive, opening never creates,
// a key opened to query cannot be written, nor one opened to set values read.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Ports.h"

// ERROR_MORE_DATA: a data buffer smaller than the value. The changer never
// names it (any failed read is one error to it); the fake gives it as Windows does.
inline constexpr long ErrorMoreData = 234;

class FakeRegistry : public Registry {
public:
    struct Value {
        std::uint32_t Type = RegSz;
        std::string Data;  // the stored bytes, a NUL included where one was stored
    };

    // For tests. AddKey and SetValue also add the parent keys.
    void AddKey(const std::string& path);
    void SetValue(const std::string& path, const std::string& name, std::uint32_t type, std::string data);
    void SetText(const std::string& path, const std::string& name, const std::string& text) {
        SetValue(path, name, RegSz, text + '\0');
    }
    bool HasKey(const std::string& path) const;
    std::optional<Value> GetValue(const std::string& path, const std::string& name) const;

    // Opening to set values fails with ERROR_ACCESS_DENIED: a key the user may only read.
    void DenyWriting(const std::string& path);
    // Opening fails with ERROR_ACCESS_DENIED whatever is asked.
    void DenyOpening(const std::string& path);
    // The next query with a data buffer (not a size query) fails with code.
    void FailNextDataQuery(long code) { failNextDataQuery_ = code; }

    int OpenKeyCount() const { return openKeys_; }
    // Every open asked for, granted or not, in order.
    std::vector<RegAccess> OpensAsked;

    OpenedKey OpenCurrentUserKey(const std::string& path, RegAccess access) override;

private:
    class OpenKey;
    struct Key {
        std::map<std::string, Value> Values;  // by upper-cased name
        bool WritingDenied = false, OpeningDenied = false;
    };

    std::map<std::string, Key> keys_;  // by upper-cased path
    int openKeys_ = 0;
    long failNextDataQuery_ = ErrorSuccess;
};
