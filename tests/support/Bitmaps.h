#pragma once
// Bitmap files of every form Windows reads, written byte by byte, and the
// fields of their headers.

#include <cstddef>
#include <cstdint>
#include <string>

enum class BitmapCoding { Plain, Rle };

// A width × height picture of bitsPerPixel (1, 4, 8, 16, 24 or 32); RLE
// for 4 and 8 bits; top-down rows when topDown.
std::string BitmapFile(int width, int height, int bitsPerPixel, BitmapCoding coding = BitmapCoding::Plain,
                       bool topDown = false);

// A width × height picture of 4 or 8 bits per pixel run-length coded as
// codes, with a full colour table and codes.size() as its data size.
std::string RleBitmapFile(int width, int height, int bitsPerPixel, const std::string& codes);

// The fields of a bitmap file's headers, little-endian, of bytes bytes:
// appended to out, written over the bytes at offset at, read from there.
void PutField(std::string& out, std::uint32_t value, int bytes);
void SetField(std::string& file, std::size_t at, std::uint32_t value, int bytes);
std::uint32_t GetField(const std::string& file, std::size_t at, int bytes);
