#include "common/LineReader.h"

#include <cstring>

namespace {
constexpr char CarriageReturn = '\r';
constexpr char LineFeed = '\n';
constexpr char CtrlZ = '\x1A';
// The first CR or Ctrl-Z in [from, to), or to. Two memchr passes beat one
// byte loop by far on long lines.
const char* FindLineStop(const char* from, const char* to) {
    const void* cr = std::memchr(from, CarriageReturn, static_cast<std::size_t>(to - from));
    const char* end = cr ? static_cast<const char*>(cr) : to;
    const void* ctrlZ = std::memchr(from, CtrlZ, static_cast<std::size_t>(end - from));
    return ctrlZ ? static_cast<const char*>(ctrlZ) : end;
}

}  // namespace

LineReader::LineReader(ByteSource& source) : source_(source), block_(new char[BlockSize]) {}

bool LineReader::Fill() {
    if (position_ < length_) return true;
    if (ended_) return false;
    position_ = 0;
    length_ = source_.Read(block_.get(), BlockSize);
    if (length_ == 0) ended_ = true;
    return length_ > 0;
}

bool LineReader::AtEnd() {
    if (!Fill()) return true;
    if (block_[position_] != CtrlZ) return false;
    ended_ = true;
    length_ = position_;  // forget the Ctrl-Z and all after it
    return true;
}

template <typename Take> void LineReader::ConsumeLine(Take take) {
    while (!AtEnd()) {
        const char* start = block_.get() + position_;
        const char* stop = block_.get() + length_;
        const char* p = FindLineStop(start, stop);
        take(start, p);
        position_ += static_cast<std::size_t>(p - start);
        if (p == stop || *p == CtrlZ) continue;  // AtEnd refills or ends the data

        ++position_;  // the CR
        if (Fill() && block_[position_] == LineFeed) ++position_;
        return;
    }
}

std::string LineReader::ReadLine() {
    std::string line;
    ConsumeLine([&line](const char* from, const char* to) { line.append(from, to); });
    return line;
}

void LineReader::SkipLine() {
    ConsumeLine([](const char*, const char*) {});
}
