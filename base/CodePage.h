#pragma once
// The code page the programs are written for. Their texts, and every name in
// the settings file, are code page 932 bytes: under another code page the
// system would read each as other characters, and the changer would look
// for candidates under names that do not exist.

#include <cstdint>
#include <string>

inline constexpr std::uint32_t TargetCodePage = 932;

// The box that ends a program run in codePage: what was found and what to
// do, in Japanese and in one English paragraph, in UTF-16.
std::u16string WrongCodePageText(std::uint32_t codePage);
