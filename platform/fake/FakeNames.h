#pragma once
// How Windows compares file, registry and INI names: ASCII letters case-
// insensitively, a double-byte character's trail byte never upper-cased.

#include <string>
#include <string_view>

#include "base/Cp932.h"

inline std::string UpperAscii(std::string_view name) {
    std::string upper(name);
    for (std::size_t i = 0; i < upper.size(); ++i) {
        unsigned char byte = static_cast<unsigned char>(upper[i]);
        if (IsLeadByte(byte)) ++i;
        else if (byte >= 'a' && byte <= 'z') upper[i] = static_cast<char>(byte - 'a' + 'A');
    }
    return upper;
}
