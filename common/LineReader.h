#pragma once
// LineRules::Settings: a line ends at CR (with an LF right after it); a lone LF
// is part of the line; Ctrl-Z ends the data; past the end, lines are empty.
// LineRules::TextEditor: a line ends at CR LF, CR or LF; Ctrl-Z is an ordinary
// byte except as the file's last byte, the end-of-file mark of older editors.
// A failed read throws EInOutError.

#include <cstddef>
#include <memory>
#include <string>

#include "base/ByteStreams.h"

enum class LineRules { Settings, TextEditor };

class LineReader {
public:
    explicit LineReader(ByteSource& source, LineRules rules = LineRules::Settings);

    bool AtEnd();

    // Without its line end.
    std::string ReadLine();

    void SkipLine();

    // TextEditor rules only, to tell why the two readings differ. A line ended
    // by a lone LF is one line with the next by the settings rules.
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
