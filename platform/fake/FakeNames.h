#pragma once
// How Windows compares the names of files, registry keys and INI entries:
// Latin letters without regard to case, double-byte characters whole.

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
