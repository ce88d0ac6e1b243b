#pragma once
// Reads a text file line by line by the settings file's rules:
// - a line ends at CR, and an LF right after that CR belongs to the line end;
//   a lone LF is an ordinary byte of the line;
// - a Ctrl-Z byte ends the data: nothing at or after it is read;
// - reading a line at the end of the data gives an empty line, no error;
// - lines may be of any length.
// The file is read in blocks as the lines are asked for.

#include <cstddef>
#include <memory>
#include <string>

#include "base/ByteStreams.h"

class LineReader {
public:
    explicit LineReader(ByteSource& source);

    // True when no byte is left before the end of the data.
    bool AtEnd();

    // The next line, without its line end.
    std::string ReadLine();

    // Passes over the next line without keeping its bytes.
    void SkipLine();

private:
    template <typename Take> void ConsumeLine(Take take);
    bool Fill();

    static constexpr std::size_t BlockSize = 64 * 1024;

    ByteSource& source_;
    std::unique_ptr<char[]> block_;
    std::size_t position_ = 0;
    std::size_t length_ = 0;
    bool ended_ = false;  // the source is exhausted or a Ctrl-Z was met
};
