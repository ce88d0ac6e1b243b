#pragma once
// Reads a text file line by line, by one of two sets of rules.
//
// The settings file's rules (LineRules::Settings):
// - a line ends at CR, and an LF right after that CR belongs to the line end;
//   a lone LF is an ordinary byte of the line;
// - a Ctrl-Z byte ends the data: nothing at or after it is read;
// - reading a line at the end of the data gives an empty line, no error;
// - lines may be of any length.
// A text editor's view (LineRules::TextEditor): a line ends at CR LF, CR or
// LF, and a Ctrl-Z is a byte like any other, except as the file's very last
// byte: the end-of-file mark many older editors write, no line of its own.
// The reader notes both, so a caller can tell why the two readings of one
// file differ.
// The file is read in blocks as the lines are asked for; a read that fails
// throws EInOutError with its code.

#include <cstddef>
#include <memory>
#include <string>

#include "base/ByteStreams.h"

enum class LineRules { Settings, TextEditor };

class LineReader {
public:
    explicit LineReader(ByteSource& source, LineRules rules = LineRules::Settings);

    // True when no byte is left before the end of the data.
    bool AtEnd();

    // The next line, without its line end.
    std::string ReadLine();

    // Passes over the next line without keeping its bytes.
    void SkipLine();

    // TextEditor rules only: whether a line read so far ended in a lone LF,
    // or held a Ctrl-Z; and whether the last line read ended in a lone LF,
    // so that it and the next are one line by the settings file's rules.
    bool MetLoneLineFeed() const { return metLoneLineFeed_; }
    bool MetCtrlZ() const { return metCtrlZ_; }
    bool LastEndedInLoneLineFeed() const { return lastEndedInLoneLineFeed_; }

private:
    template <typename Take> void ConsumeLine(Take take);
    bool Fill();

    static constexpr std::size_t BlockSize = 64 * 1024;

    ByteSource& source_;
    const LineRules rules_;
    std::unique_ptr<char[]> block_;
    std::size_t position_ = 0;
    std::size_t length_ = 0;
    bool ended_ = false;  // the source is exhausted or a Ctrl-Z was met
    bool heldCtrlZ_ = false;  // TextEditor: a block's last byte, a Ctrl-Z, kept until the next read tells whether it ends the file
    bool metLoneLineFeed_ = false;
    bool metCtrlZ_ = false;
    bool lastEndedInLoneLineFeed_ = false;
};
