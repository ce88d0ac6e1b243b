// The editor's bitmap loader in a process of its own (bitmap_load_probe),
// which a file may stall or end, or whose memory a test may fill: runs that
// end on a page boundary, the largest pictures the check lets through, and
// an allocation that fails.

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "LoaderFiles.h"
#include "support/Bitmaps.h"
#include "support/TempFolder.h"
#include "support/WholeBitmap.h"
#include "ui/BitmapCheck.h"

namespace {

// Run-length files of exactly one page whose codes end with a run that
// reaches the file's last byte, with a stated data size beyond the file: a
// decoder that trusts the size reads on past the page. What comes before
// the last run decides whether the check passes the file to the decoder.
struct Lead {
    const char* name;
    std::string codes;  // just before the last run
};

const Lead Leads[] = {
    {"codes up to the run", ""},
    {"every row closed by a line end", std::string(2 * 4, '\0')},
    {"an end-of-bitmap code", std::string("\0\x01", 2)},
    {"a jump out of the picture", std::string("\0\x02\0\x04", 4)},
    {"a jump to the last row and its line end", std::string("\0\x02\0\x03\0\0", 6)},
};

const std::size_t PageSize = 4096;
const int PageWidth = 256, PageRows = 4;  // 4 rows: a lead's line ends close them all

// A run of length pixels, as they are (literal) or of one colour, the last
// of its bytes the file's; at 4 bits a literal run of 255 pixels is a
// 255-pixel literal of 128 bytes.
std::string LastRun(bool literal, int length, int bits) {
    if (!literal) return {static_cast<char>(length), '\x35'};
    std::string run = {'\0', static_cast<char>(length)};
    return run + std::string(static_cast<std::size_t>((length * bits + 7) / 8), '\x23');
}

// The file: no-op jumps fill the codes up to the lead, and the pixel data
// starts at the offset that makes the last run end the page with every code
// on a 16-bit word.
std::string PageFile(const Lead& lead, bool literal, int length, int bits) {
    const std::string run = LastRun(literal, length, bits), empty = RleBitmapFile(PageWidth, PageRows, bits, "");
    const std::size_t room = PageSize - empty.size() - lead.codes.size() - run.size(), gap = room % 4;
    std::string fill;
    while (fill.size() < room - gap) fill += std::string("\0\x02\0\0", 4);  // jump none right, none up
    std::string file = RleBitmapFile(PageWidth, PageRows, bits, fill + lead.codes + run);
    file.insert(empty.size(), gap, '\x77');
    SetField(file, 10, static_cast<std::uint32_t>(empty.size() + gap), 4);
    SetField(file, 34, static_cast<std::uint32_t>(2 * PageSize), 4);
    return file;
}

// The folder of the test program, where the probe is built beside it.
std::string ProgramFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    return folder.substr(0, folder.rfind('\\') + 1);
}

// Runs the probe with arguments; returns what it printed. With stallLimit,
// a probe that prints nothing for that many milliseconds is ended.
std::string RunProbe(const std::string& arguments, DWORD& exitCode, DWORD stallLimit = 0) {
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    // A file of each run's own, gone with the last handle: an ended probe's handle
    // may outlive its process for a moment (seen after a load of 800 MB).
    static int serial = 0;
    const std::string outPath =
        TempPath("loader-probe-") + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++serial) + ".txt";
    HANDLE out = CreateFileA(outPath.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, &inherit,
                             CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    exitCode = STILL_ACTIVE;
    if (out == INVALID_HANDLE_VALUE) {
        ADD_FAILURE() << "no file for the probe's output: error " << GetLastError();
        return "";
    }
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = out;
    PROCESS_INFORMATION process = {};
    std::string command = "\"" + ProgramFolder() + "bitmap_load_probe.exe\" " + arguments;
    if (CreateProcessA(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
        // A stall shows as no line for a while; a slow pace (an emulated 32-bit Wine) still makes lines.
        std::size_t lastSize = 0;
        DWORD idle = 0;
        while (WaitForSingleObject(process.hProcess, 500) == WAIT_TIMEOUT) {
            std::size_t size = GetFileSize(out, nullptr);
            idle = size == lastSize ? idle + 500 : 0;
            lastSize = size;
            if (stallLimit && idle >= stallLimit) TerminateProcess(process.hProcess, STILL_ACTIVE);
        }
        GetExitCodeProcess(process.hProcess, &exitCode);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    } else {
        ADD_FAILURE() << "the probe did not start: error " << GetLastError();
    }
    std::string text;
    SetFilePointer(out, 0, nullptr, FILE_BEGIN);
    char block[4096];
    for (DWORD got = 0; ReadFile(out, block, sizeof block, &got, nullptr) && got != 0;) text.append(block, got);
    CloseHandle(out);
    return text;
}

// The lines of the probe's list it got through, from line first on.
std::vector<long> LinesLoaded(const std::string& list, long first, DWORD& exitCode) {
    std::istringstream printed(RunProbe("\"" + list + "\" " + std::to_string(first), exitCode, 15000));
    std::vector<long> done;
    for (long line; printed >> line;) done.push_back(line);
    return done;
}

TEST(BitmapLoadProbe, RunsEndingOnAPageBoundaryNeverStallOrEndTheEditorsLoader) {
    struct Case {
        std::string name, path;
    };
    std::vector<Case> cases;
    const std::string folder = NewTempFolder("page-runs");
    ASSERT_FALSE(folder.empty());
    int checked = 0;
    for (int bits : {8, 4})
        for (const Lead& lead : Leads)
            for (bool literal : {true, false})
                for (int length = 1; length <= 255; ++length) {
                    std::string file = PageFile(lead, literal, length, bits);
                    ASSERT_EQ(file.size(), PageSize);
                    Case page = {"RLE" + std::to_string(bits) + ", " + lead.name + ", " + (literal ? "literal" : "encoded") +
                                     " run of " + std::to_string(length),
                                 folder + "\\" + std::to_string(cases.size()) + ".bmp"};
                    Write(page.path, file);
                    checked += HoldsWholeBitmap(file, file.size());
                    cases.push_back(page);
                }
    std::string list;
    for (const Case& page : cases) list += page.path + "\n";
    const std::string listPath = folder + "\\list.txt";
    Write(listPath, list);

    // The probe goes on after a file that ends it, for the next one; a few such files make the point.
    int failures = 0;
    for (long next = 0; next < static_cast<long>(cases.size()) && failures < 8;) {
        DWORD exitCode = 0;
        std::vector<long> done = LinesLoaded(listPath, next, exitCode);
        long reached = done.empty() ? next : done.back() + 1;
        if (reached < static_cast<long>(cases.size())) {
            ++failures;
            ADD_FAILURE() << cases[reached].name << ": the loader " << (exitCode == STILL_ACTIVE ? "stalled" : "ended the process")
                          << std::hex << " (exit code 0x" << exitCode << ")";
            next = reached + 1;
        } else {
            EXPECT_EQ(exitCode, 0u);
            next = reached;
        }
    }
    // Not vacuous: the check hands the decoder some of these files.
    EXPECT_GT(checked, 0);
    std::printf("%d of %zu files passed by the check\n", checked, cases.size());
    for (const Case& page : cases) DeleteFileA(page.path.c_str());
    DeleteFileA(listPath.c_str());
    RemoveDirectoryA(folder.c_str());
}

// Files of a test's own in a folder of its own, removed with it at the end.
class TempFiles {
public:
    explicit TempFiles(const std::string& prefix) : folder_(NewTempFolder(prefix)) {}
    TempFiles(const TempFiles&) = delete;
    TempFiles& operator=(const TempFiles&) = delete;
    ~TempFiles() {
        for (const std::string& path : paths_) DeleteFileA(path.c_str());
        RemoveDirectoryA(folder_.c_str());
    }
    bool Made() const { return !folder_.empty(); }
    std::string Path(const std::string& name) {
        paths_.push_back(folder_ + "\\" + name);
        return paths_.back();
    }

private:
    std::string folder_;
    std::vector<std::string> paths_;
};

using RowMaker = std::function<void(std::uint32_t row, char* bytes)>;

// head, then rows of rowSize bytes each, in pieces of a few mebibytes: no
// file-sized buffer. Rows that repeat every period rows (0: none do) are made
// once, which spares an emulated 32-bit test most of its time.
void WriteRows(const std::string& path, const std::string& head, std::size_t rowSize, std::uint32_t rows,
               const RowMaker& makeRow, std::uint32_t period = 0) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
    const std::size_t piece = 4 * 1024 * 1024;
    bool written = true;
    auto write = [&](const std::string& bytes) {
        DWORD count = 0;
        written = written && WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &count, nullptr) && count == bytes.size();
    };
    write(head);
    // Whole periods in a piece: each piece then starts a period, and is the same piece.
    const std::uint32_t pieceRows =
        period && period * rowSize <= piece ? static_cast<std::uint32_t>(piece / rowSize / period) * period : 0;
    std::string buffer, repeated;
    for (std::uint32_t row = 0; row < rows;) {
        if (pieceRows && !repeated.empty() && rows - row >= pieceRows) {
            write(repeated);
            row += pieceRows;
            continue;
        }
        const std::size_t at = buffer.size();
        buffer.resize(at + rowSize);
        makeRow(row, &buffer[at]);
        ++row;
        if (buffer.size() >= piece || (pieceRows && row % pieceRows == 0)) {
            write(buffer);
            if (pieceRows && row == pieceRows) repeated = buffer;
            buffer.clear();
        }
    }
    write(buffer);
    CloseHandle(file);
    EXPECT_TRUE(written) << path;
}

// The probe's lines, each a word and the rest of the line.
std::map<std::string, std::string> Fields(const std::string& printed) {
    std::map<std::string, std::string> fields;
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t space = line.find(' ');
        if (space != std::string::npos) fields[line.substr(0, space)] = line.substr(space + 1);
    }
    return fields;
}

std::uint64_t NumberOf(const std::string& text) { return std::strtoull(text.c_str(), nullptr, 10); }

// The headers and table of a small file of the form wanted, made to state a
// width x height picture of dataSize bytes of pixels or codes after them.
std::string HeadOf(std::string head, std::int32_t width, std::int32_t height, std::uint32_t dataSize) {
    head.resize(GetField(head, 10, 4));  // the headers and table alone
    SetField(head, 2, static_cast<std::uint32_t>(head.size() + dataSize), 4);
    SetField(head, 18, static_cast<std::uint32_t>(width), 4);
    SetField(head, 22, static_cast<std::uint32_t>(height), 4);
    SetField(head, 34, dataSize, 4);
    return head;
}

// A true-colour pixel that tells the corners of an 8192 x 8192 picture apart: blue, green, red.
std::uint32_t TrueColourAt(std::uint32_t x, std::uint32_t row) {
    const std::uint32_t blue = (x & 0xFF) ^ 0x5A, green = (row & 0xFF) ^ 0xA5, red = ((x >> 8) << 3 | row >> 10) ^ 0x3C;
    return blue | green << 8 | red << 16;
}

COLORREF AsColorRef(std::uint32_t blueGreenRed) {
    return RGB(blueGreenRed >> 16 & 0xFF, blueGreenRed >> 8 & 0xFF, blueGreenRed & 0xFF);
}

// Large pictures, 2^26 pixels in a file of 256 MiB each: in the 2 GiB of an
// i686 editor's address space there is room for one copy of the file beside
// the picture, not for three. The probe loads
// them in a process of its own, as the editor's is, and reads its peak working set.
TEST(BitmapLoadProbe, TheLargestPicturesAreDrawnWithOneCopyOfTheirFile) {
    struct Largest {
        std::string name;
        std::string head;
        std::size_t rowSize;
        std::uint32_t width, rows;
        RowMaker makeRow;
        std::uint32_t period;  // of the rows, 0 for none
        std::vector<std::pair<std::uint32_t, std::uint32_t>> points;  // x right, y down
        std::function<COLORREF(std::uint32_t x, std::uint32_t row)> colourAt;
        std::uint64_t pictureSize;  // the decoded picture's bytes, rows padded to 32 bits
        // The pictures the system holds at once beside the loader's copy of the file:
        // Wine decodes run-length codes into one of its own first (as measured).
        int pictures;
    };
    const std::uint32_t side = 8192, tall = std::uint32_t{1} << 26;
    const std::string rleHead = HeadOf(RleBitmapFile(1, 1, 8, ""), 1, static_cast<std::int32_t>(tall), 4 * tall);
    const Largest cases[] = {
        {"8192 x 8192 at 32 bits", HeadOf(BitmapFile(1, 1, 32), side, side, side * side * 4), side * 4, side, side,
         [&](std::uint32_t row, char* bytes) {
             for (std::uint32_t x = 0; x < side; ++x) {
                 const std::uint32_t colour = TrueColourAt(x, row);
                 std::memcpy(bytes + 4 * x, &colour, 4);
             }
         },
         0,
         {{0, 0}, {side - 1, 0}, {0, side - 1}, {side - 1, side - 1}, {4100, 3000}},
         [](std::uint32_t x, std::uint32_t row) { return AsColorRef(TrueColourAt(x, row)); }, std::uint64_t{side} * side * 4, 1},
        // A run of one pixel and a line end a row, in a colour of the row's own.
        {"1 x 2^26 RLE8", rleHead, 4, 1, tall,
         [](std::uint32_t row, char* bytes) {
             const char codes[4] = {1, static_cast<char>(row & 0xFF), 0, 0};
             std::memcpy(bytes, codes, 4);
         },
         256,
         {{0, 0}, {0, tall - 1}, {0, 12345678}},
         [&](std::uint32_t, std::uint32_t row) {
             const std::size_t entry = 54 + 4 * (row & 0xFF);
             return RGB(GetField(rleHead, entry + 2, 1), GetField(rleHead, entry + 1, 1), GetField(rleHead, entry, 1));
         },
         std::uint64_t{4} * tall, 2},
    };
    TempFiles files("largest-bitmaps");
    ASSERT_TRUE(files.Made());
    for (const Largest& picture : cases) {
        const std::string path = files.Path(std::to_string(&picture - cases) + ".bmp");
        WriteRows(path, picture.head, picture.rowSize, picture.rows, picture.makeRow, picture.period);
        std::string arguments = "show \"" + path + "\"";
        for (auto [x, y] : picture.points) arguments += " " + std::to_string(x) + " " + std::to_string(y);
        DWORD exitCode = 0;
        std::map<std::string, std::string> seen = Fields(RunProbe(arguments, exitCode));
        DeleteFileA(path.c_str());  // each 256 MiB: one at a time on the disk
        EXPECT_EQ(exitCode, 0u) << picture.name;
        EXPECT_EQ(seen["error"], "0") << picture.name;
        EXPECT_EQ(seen["size"], std::to_string(picture.width) + " " + std::to_string(picture.rows)) << picture.name;
        for (auto [x, y] : picture.points) {
            char expected[16];
            std::snprintf(expected, sizeof expected, "%06lx", static_cast<unsigned long>(picture.colourAt(x, picture.rows - 1 - y)));
            EXPECT_EQ(seen["pixel@" + std::to_string(x) + "," + std::to_string(y)], expected) << picture.name << " at " << x << ", " << y;
        }
        const std::uint64_t fileSize = picture.head.size() + std::uint64_t{picture.rowSize} * picture.rows;
        const std::uint64_t grown = NumberOf(seen["peak-after"]) - NumberOf(seen["peak-before"]);
        const std::uint64_t slack = 16 * 1024 * 1024;
        EXPECT_LT(grown, fileSize + picture.pictures * picture.pictureSize + slack) << picture.name << ": a second copy of the file";
        std::printf("%s: peak working set %s bytes, %llu more than before the load\n", picture.name.c_str(),
                    seen["peak-after"].c_str(), static_cast<unsigned long long>(grown));
    }
}

// Out of memory is said only where an allocation fails: the probe reserves its
// address space but for a hole. Uncompressed pixels go straight into the
// picture: with no room for it the picture is too large to preview here; with
// room for it alone, it is drawn, no copy of the file beside it. Run-length
// codes are copied first: with no room for the copy, memory ran out.
TEST(BitmapLoadProbe, WhenMemoryRunsOutTheLoaderSaysSo) {
#ifdef _WIN64
    GTEST_SKIP() << "no allocation can be made to fail in a 64-bit process here: filling its address space ends it under "
                    "this Wine (seen already with reservations of 1 TiB and more), and a job's memory limit is not enforced";
#endif
    const std::uint32_t width = 4096, height = 3072;  // 48 MiB of pixels
    const std::uint64_t pictureSize = std::uint64_t{width} * height * 4;
    TempFiles files("starved-bitmap");
    ASSERT_TRUE(files.Made());
    const std::string plain = files.Path("picture.bmp"), codes = files.Path("codes.bmp");
    const std::string head = HeadOf(BitmapFile(1, 1, 32), width, height, static_cast<std::uint32_t>(pictureSize));
    WriteRows(plain, head, width * 4, height, [](std::uint32_t row, char* bytes) { std::memset(bytes, static_cast<int>(row & 0xFF), width * 4); });
    // Each row in literal runs of 255 pixels and one of 16 (each padded to a
    // 16-bit word), then a line end: 4148 bytes a row, 12 MiB of codes.
    const std::size_t codesRow = 16 * (2 + 256) + 2 + 16 + 2;
    const std::string codesHead = HeadOf(RleBitmapFile(1, 1, 8, ""), width, height, static_cast<std::uint32_t>(codesRow * height));
    WriteRows(codes, codesHead, codesRow, height, [](std::uint32_t row, char* bytes) {
        std::memset(bytes, static_cast<int>(row & 0xFF), codesRow);
        for (std::size_t run = 0; run < 16; ++run) bytes[run * 258] = 0, bytes[run * 258 + 1] = static_cast<char>(255);
        bytes[16 * 258] = 0, bytes[16 * 258 + 1] = 16;
        bytes[codesRow - 2] = 0, bytes[codesRow - 1] = 0;
    }, 256);
    const std::uint64_t codesSize = codesHead.size() + std::uint64_t{codesRow} * height;
    for (const std::string& path : {plain, codes}) {
        DWORD exitCode = 0;
        std::map<std::string, std::string> whole = Fields(RunProbe("show \"" + path + "\"", exitCode));
        ASSERT_EQ(whole["error"], "0") << path << ": with all its memory the probe draws the file";
        ASSERT_EQ(whole["size"], std::to_string(width) + " " + std::to_string(height)) << path;
    }

    struct Starving {
        const char* name;
        std::string path;
        std::size_t hole;
        std::uint64_t leastFree, mostFree;  // the largest free block, which the case needs
        const char *error, *bitmap, *thrown, *message;
    };
    const std::size_t mebibyte = 1024 * 1024;
    const Starving cases[] = {
        {"no room for the picture", plain, 0, 0, pictureSize, "8", "0", "EPictureTooLarge",
         "この画像（4096×3072）は大きすぎるため、ここでは表示できません。\r壁紙には、そのまま使われます"},
        {"room for the picture, none for a copy of the file beside it", plain, 64 * mebibyte, pictureSize + mebibyte,
         pictureSize + pictureSize, "0", "1", "none", ""},
        {"no room for the copy of the codes", codes, 0, 0, codesSize, "8", "0", "EOutOfMemory", "ﾒﾓﾘが足りません"},
    };
    for (const Starving& starving : cases) {
        DWORD exitCode = 0;
        std::map<std::string, std::string> seen =
            Fields(RunProbe("starved " + std::to_string(starving.hole) + " \"" + starving.path + "\"", exitCode));
        EXPECT_EQ(exitCode, 0u) << starving.name;
        const std::uint64_t largest = NumberOf(seen["largest"]);
        EXPECT_GE(largest, starving.leastFree) << starving.name << ": the probe left too little room";
        EXPECT_LT(largest, starving.mostFree) << starving.name << ": the probe left too much room";
        EXPECT_EQ(seen["error"], starving.error) << starving.name << ": from ReadBitmapFile";
        EXPECT_EQ(seen["bitmap"], starving.bitmap) << starving.name;
        EXPECT_EQ(seen["thrown"], starving.thrown) << starving.name << ": from LoadBitmapFile";
        EXPECT_EQ(seen["message"], starving.message) << starving.name;
    }
}

}  // namespace
