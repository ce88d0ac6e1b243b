#pragma once
// Numbers as text for messages, without printf, which would be the largest
// piece of programs that print only a few numbers.

#include <cstdint>
#include <string>

std::string DecimalText(long long value);

// At least digits wide, zero-padded.
enum class HexCase { Upper, Lower };
std::string HexText(std::uint64_t value, int digits, HexCase letters);

// Replaces the first "%s".
std::string FormatText(const std::string& format, const std::string& argument);
