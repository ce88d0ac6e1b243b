#pragma once
// Numbers as text for messages. Written by hand rather than with printf:
// the C++ runtime of the Windows programs brings its own printf, which
// would be the largest piece of a program that only prints a few numbers.

#include <cstdint>
#include <string>

// The value in decimal, with a "-" when negative.
std::string DecimalText(long long value);

// The value in hexadecimal, at least digits wide with leading zeros.
enum class HexCase { Upper, Lower };
std::string HexText(std::uint64_t value, int digits, HexCase letters);

// The format with its one "%s" replaced by the argument.
std::string FormatText(const std::string& format, const std::string& argument);
