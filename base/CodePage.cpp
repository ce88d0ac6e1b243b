#include "base/CodePage.h"

#include "base/NumberText.h"
#include "base/UserTexts.h"

namespace {

// "%s" filled with an ASCII argument.
std::u16string Filled(const char16_t* format, const std::string& argument) {
    std::u16string text(format);
    std::size_t at = text.find(u"%s");
    if (at != std::u16string::npos) text.replace(at, 2, std::u16string(argument.begin(), argument.end()));
    return text;
}

}  // namespace

std::u16string WrongCodePageText(std::uint32_t codePage) {
    const std::string found = DecimalText(static_cast<long long>(codePage));
    return Filled(UserText::CodePageNot932Utf16, found) + u"\r\n\r\n" + UserText::CodePageHowToUtf16 + u"\r\n\r\n" +
           Filled(UserText::CodePageInEnglishUtf16, found);
}
