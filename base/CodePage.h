#pragma once
// The code page the programs are written for. Their texts, and every name in
// the settings file, are code page 932 bytes: under another code page the
// system would read each as other characters, and the changer would look
// for candidates under names that do not exist.

#include <cstdint>

inline constexpr std::uint32_t TargetCodePage = 932;

// The box that ends a program run in another code page: what was found and
// what to do, in Japanese and in one English line, in UTF-16. Built in place,
// without a string class, which would cost the changer more than the text.
class WrongCodePageText {
public:
    explicit WrongCodePageText(std::uint32_t codePage);
    const char16_t* Text() const { return text_; }

private:
    char16_t text_[512] = {};
};
