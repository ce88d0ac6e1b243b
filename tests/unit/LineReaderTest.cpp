#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Exception.h"
#include "common/LineReader.h"
#include "support/ChunkedSource.h"

namespace {

using Lines = std::vector<std::string>;

// Reads lines while the data lasts.
Lines ReadAll(ByteSource& source, LineRules rules = LineRules::Settings) {
    LineReader reader(source, rules);
    Lines lines;
    while (!reader.AtEnd()) lines.push_back(reader.ReadLine());
    EXPECT_EQ(reader.ReadLine(), "") << "a line read at the end is empty";
    EXPECT_TRUE(reader.AtEnd()) << "the end stays the end";
    return lines;
}

struct LineCase {
    const char* why;
    std::string data;
    Lines lines;
};

const LineCase lineCases[] = {
    {"empty data", "", {}},
    {"CR LF ends a line", "a\r\nb\r\n", {"a", "b"}},
    {"a CR alone ends a line", "a\rb\r", {"a", "b"}},
    {"only one LF after a CR belongs to the line end", "a\r\n\nb", {"a", "\nb"}},
    {"a lone LF is data", "a\nb\nc", {"a\nb\nc"}},
    {"LF CR: the LF is data, the CR ends", "a\n\rb", {"a\n", "b"}},
    {"the last line needs no line end", "a\r\nb", {"a", "b"}},
    {"empty lines", "\r\n\r\n\r", {"", "", ""}},
    {"CR CR gives an empty line between", "a\r\rb", {"a", "", "b"}},
    {"Ctrl-Z ends the data mid-line", "ab\x1A" "cd\r\nef\r\n", {"ab"}},
    {"Ctrl-Z at a line start", "a\r\n\x1A" "b\r\n", {"a"}},
    {"Ctrl-Z right after a CR, before its LF", "a\r\x1A\nb", {"a"}},
    {"Ctrl-Z first", "\x1A" "a", {}},
    {"NUL and high bytes are data", std::string("a\0\xFF\x83\x5C", 5) + "\r\n", {std::string("a\0\xFF\x83\x5C", 5)}},
    {"blanks stay", " a \r\n", {" a "}},
};

class LineReaderByChunk : public testing::TestWithParam<std::size_t> {};

// Every case read in pieces of every size, so a CR, its LF or a Ctrl-Z
// falls at the edge of a read.
TEST_P(LineReaderByChunk, ReadsEveryCaseByTheLineRules) {
    for (const LineCase& row : lineCases) {
        ChunkedSource source(row.data, GetParam());
        EXPECT_EQ(ReadAll(source), row.lines) << row.why;
    }
}

INSTANTIATE_TEST_SUITE_P(Chunks, LineReaderByChunk, testing::Values(1, 2, 3, 5, 64 * 1024));

// How a text editor shows the same bytes: what the settings rules would
// read otherwise, and what the reader notes of it.
struct TextEditorCase {
    const char* why;
    std::string data;
    Lines lines;
    bool loneLineFeed, ctrlZ;
};

const TextEditorCase textEditorCases[] = {
    {"CR LF, CR and LF each end one line", "a\r\nb\rc\nd", {"a", "b", "c", "d"}, true, false},
    {"LF CR is two line ends", "a\n\rb", {"a", "", "b"}, true, false},
    {"CR LF alone notes nothing", "a\r\nb\r\n", {"a", "b"}, false, false},
    {"a Ctrl-Z is a byte of its line", "ab\x1A" "cd\r\nef", {"ab\x1A" "cd", "ef"}, false, true},
    {"a Ctrl-Z first", "\x1A" "a", {"\x1A" "a"}, false, true},
    {"a Ctrl-Z that ends the file is its end-of-file mark", "a\r\nb\r\n\x1A", {"a", "b"}, false, false},
    {"the mark right after the last line's text", "ab\x1A", {"ab"}, false, false},
    {"the mark alone", "\x1A", {}, false, false},
    {"of two at the end, the first is a byte of its line", "a\x1A\x1A", {"a\x1A"}, false, true},
    {"a Ctrl-Z with a line end after it is a byte", "a\x1A\r\n", {"a\x1A"}, false, true},
    {"empty data", "", {}, false, false},
};

class TextEditorLinesByChunk : public testing::TestWithParam<std::size_t> {};

TEST_P(TextEditorLinesByChunk, SplitsAtEveryLineEndAndKeepsCtrlZ) {
    for (const TextEditorCase& row : textEditorCases) {
        ChunkedSource source(row.data, GetParam());
        LineReader reader(source, LineRules::TextEditor);
        Lines lines;
        while (!reader.AtEnd()) lines.push_back(reader.ReadLine());
        EXPECT_EQ(lines, row.lines) << row.why;
        EXPECT_EQ(reader.MetLoneLineFeed(), row.loneLineFeed) << row.why;
        EXPECT_EQ(reader.MetCtrlZ(), row.ctrlZ) << row.why;
    }
}

INSTANTIATE_TEST_SUITE_P(Chunks, TextEditorLinesByChunk, testing::Values(1, 2, 3, 64 * 1024));

TEST(LineReader, AtEndDoesNotConsume) {
    MemorySource source("x\r\ny");
    LineReader reader(source);
    EXPECT_FALSE(reader.AtEnd());
    EXPECT_FALSE(reader.AtEnd());
    EXPECT_EQ(reader.ReadLine(), "x");
    reader.SkipLine();
    EXPECT_TRUE(reader.AtEnd());
}

// A line far longer than the reader's block.
TEST(LineReader, LinesHaveNoLengthLimit) {
    std::string longLine(3 * 64 * 1024 + 17, 'w');
    std::string data = longLine + "\r\n" + longLine + "\r\nz";
    ChunkedSource source(data, 1000);
    LineReader reader(source);
    reader.SkipLine();
    EXPECT_EQ(reader.ReadLine(), longLine);
    EXPECT_EQ(reader.ReadLine(), "z");
}

// Bytes after a Ctrl-Z are never asked of the file.
class CountingSource : public ByteSource {
public:
    explicit CountingSource(std::string data) : data_(std::move(data)), inner_(data_, 4) {}
    BytesRead Read(char* buffer, std::size_t capacity) override {
        BytesRead read = inner_.Read(buffer, capacity);
        bytesRead += read.Count;
        return read;
    }
    std::string data_;
    ChunkedSource inner_;
    std::size_t bytesRead = 0;
};

TEST(LineReader, StopsReadingTheFileAtCtrlZ) {
    CountingSource source("ab\x1A" + std::string(1000, 'x'));
    EXPECT_EQ(ReadAll(source), Lines{"ab"});
    EXPECT_LE(source.bytesRead, 4u);
}

class FailingSource : public ByteSource {
public:
    BytesRead Read(char*, std::size_t) override { return {0, 5}; }
};

TEST(LineReader, ReadFailuresReachTheCaller) {
    FailingSource source;
    LineReader reader(source);
    try {
        reader.ReadLine();
        FAIL() << "no error";
    } catch (const EInOutError& error) {
        EXPECT_EQ(error.ErrorCode, 5);
    }
}

}  // namespace
