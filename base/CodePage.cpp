#include "base/CodePage.h"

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

WrongCodePageText::WrongCodePageText(std::uint32_t codePage) : digits_(DecimalText(codePage)) {
    Append(UserText::CodePageNot932Utf16);
    Append(Paragraph);
    Append(UserText::CodePageHowToUtf16);
    Append(Paragraph);
    Append(UserText::CodePageInEnglishUtf16);
}

void WrongCodePageText::Append(const char16_t* part) {
    for (; *part; ++part) {
        if (part[0] == u'%' && part[1] == u's') {
            for (char digit : digits_) text_[length_++] = static_cast<char16_t>(digit);
            ++part;
        } else {
            text_[length_++] = *part;
        }
    }
    text_[length_] = 0;
}
