// Prints the fixed texts the programs show the user, one a line, each once,
// in UTF-8 as the sources hold them (built with the host's c++, which keeps
// the texts as they are):
//   - every row of the user-texts table, in table order, cut at its line
//     breaks and at its "%s" placeholder, each piece trimmed of blanks and
//     kept when it has two characters or more;
//   - then the settings file's folder header and its four section headers.
// Exits 1 when it has printed nothing.

#include <cstdio>
#include <set>
#include <string>
#include <string_view>

#include "common/SettingsTexts.h"
#include "tests/support/AllUserTexts.h"

namespace {

// Characters, not bytes: a UTF-8 continuation byte starts none.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (char byte : text) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

std::string_view Trimmed(std::string_view text) {
    const char* blanks = " \t";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

class Printer {
public:
    void Line(std::string_view text) {
        if (printed_.insert(std::string(text)).second) std::printf("%.*s\n", static_cast<int>(text.size()), text.data());
    }

    // The row's pieces between line breaks and placeholders.
    void Pieces(std::string_view text) {
        std::size_t start = 0;
        for (std::size_t at = 0; at <= text.size();) {
            std::size_t cut = at == text.size() || text[at] == '\r' || text[at] == '\n' ? 1
                              : text.compare(at, 2, "%s") == 0                           ? 2
                                                                                         : 0;
            if (cut == 0) {
                ++at;
                continue;
            }
            std::string_view piece = Trimmed(text.substr(start, at - start));
            if (CharacterCount(piece) >= 2) Line(piece);
            at += cut;
            start = at;
        }
    }

    bool Empty() const { return printed_.empty(); }

private:
    std::set<std::string> printed_;
};

}  // namespace

int main() {
    Printer print;
    ForEachUserText([&](const UserText::Row& row) { print.Pieces(row.Text); });
    print.Line(SettingsText::FolderHeader);
    for (Category category : AllCategories) print.Line(SettingsText::SectionHeader(category));
    return print.Empty() ? 1 : 0;
}
