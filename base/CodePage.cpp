#include "base/CodePage.h"

#include <cstddef>
#include <initializer_list>
#include <string>

#include "base/NumberText.h"
#include "base/UserTexts.h"

namespace {

constexpr std::size_t LengthOf(const char16_t* text) {
    std::size_t length = 0;
    while (text[length]) ++length;
    return length;
}

constexpr const char16_t* Paragraph = u"\r\n\r\n";

// Both placeholders filled with ten digits, the paragraphs, the NUL.
static_assert(LengthOf(UserText::CodePageNot932Utf16) + LengthOf(UserText::CodePageHowToUtf16) +
                      LengthOf(UserText::CodePageInEnglishUtf16) + 2 * 10 + 2 * 4 + 1 <=
                  512,
              "the box's text fits its buffer");

}  // namespace

WrongCodePageText::WrongCodePageText(std::uint32_t codePage) {
    const std::string digits = DecimalText(codePage);
    std::size_t length = 0;
    for (const char16_t* part : {UserText::CodePageNot932Utf16, Paragraph, UserText::CodePageHowToUtf16, Paragraph,
                                 UserText::CodePageInEnglishUtf16}) {
        for (; *part; ++part) {
            if (part[0] == u'%' && part[1] == u's') {  // the code page's digits
                for (char digit : digits) text_[length++] = static_cast<char16_t>(digit);
                ++part;
            } else {
                text_[length++] = *part;
            }
        }
    }
}
