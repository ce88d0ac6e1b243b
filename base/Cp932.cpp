#include "base/Cp932.h"

bool IsTrailByteAt(std::string_view text, std::size_t index) {
    for (std::size_t i = 0; i < index; ++i) {
        if (IsLeadByte(static_cast<unsigned char>(text[i])) && ++i == index) return true;
    }
    return false;
}

std::size_t LastDelimiter(std::string_view text, std::string_view delimiters) {
    // Only a forward scan knows which bytes are trail bytes.
    std::size_t found = std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsLeadByte(static_cast<unsigned char>(text[i]))) {
            ++i;  // its trail byte, if the text does not end first
        } else if (delimiters.find(text[i]) != std::string_view::npos) {
            found = i;
        }
    }
    return found;
}
