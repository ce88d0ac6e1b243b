#include "base/win32/TrueNames.h"

#include <algorithm>
#include <string>

#include "base/win32/SystemFunctions.h"

namespace {

std::string ToAnsi(std::wstring_view wide) {
    if (wide.empty()) return "";
    const int length = static_cast<int>(wide.size());
    int size = WideCharToMultiByte(CP_ACP, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    if (size > 0) WideCharToMultiByte(CP_ACP, 0, wide.data(), length, &ansi[0], size, nullptr, nullptr);
    return ansi;
}

}  // namespace

std::wstring ToUtf16(std::string_view ansi) {
    if (ansi.empty()) return std::wstring();
    const int length = static_cast<int>(ansi.size());
    int size = MultiByteToWideChar(CP_ACP, 0, ansi.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size > 0 ? size : 0), L'\0');
    if (size > 0) MultiByteToWideChar(CP_ACP, 0, ansi.data(), length, &wide[0], size);
    return wide;
}

namespace {

// A round trip catches best-fit substitutes whichever WideCharToMultiByte
// flags this Windows supports.
bool RoundTrips(std::wstring_view wide, std::string* ansi) {
    *ansi = ToAnsi(wide);
    return ToUtf16(*ansi) == wide;
}

bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }

}  // namespace

AnsiName ToAnsiName(std::wstring_view wide) {
    AnsiName name;
    if (wide.empty()) return UnknownName("", 0);
    // ASCII is the same in every code page; most names need no conversion.
    if (std::all_of(wide.begin(), wide.end(), [](wchar_t c) { return c < 0x80; })) {
        name.Text.assign(wide.begin(), wide.end());
        return name;
    }
    if (RoundTrips(wide, &name.Text)) return name;
    name.Representable = false;
    name.Text.clear();
    for (std::size_t at = 0; at < wide.size();) {
        std::size_t length = IsHighSurrogate(wide[at]) && at + 1 < wide.size() ? 2 : 1;
        std::string character;
        name.Text += RoundTrips(wide.substr(at, length), &character) ? character : "?";
        at += length;
    }
    return name;
}
