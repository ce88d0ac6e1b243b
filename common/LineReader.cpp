#include "common/LineReader.h"

#include <cstring>

#include "base/Exception.h"

namespace {
constexpr char CarriageReturn = '\r';
constexpr char LineFeed = '\n';
constexpr char CtrlZ = '\x1A';

// The first CR or otherStop in [from, to), else to. Two memchr passes beat a
// byte loop by far on long lines.
const char* FindLineStop(const char* from, const char* to, char otherStop) {
    const void* cr = std::memchr(from, CarriageReturn, static_cast<std::size_t>(to - from));
    const char* end = cr ? static_cast<const char*>(cr) : to;
    const void* other = std::memchr(from, otherStop, static_cast<std::size_t>(end - from));
    return other ? static_cast<const char*>(other) : end;
}

}  // namespace

LineReader::LineReader(ByteSource& source, LineRules rules)
    : source_(source), rules_(rules), block_(new char[BlockSize]) {}

bool LineReader::Fill() {
    if (position_ < length_) return true;
    if (ended_) return false;
    position_ = 0;
    length_ = 0;
    if (heldCtrlZ_) block_[length_++] = CtrlZ;
    BytesRead read = source_.Read(block_.get() + length_, BlockSize - length_);
    CheckIo(read.Error);
    std::size_t got = read.Count;
    heldCtrlZ_ = false;
    if (got == 0) {
        // A Ctrl-Z held back was the file's last byte: the end-of-file mark.
        length_ = 0;
        ended_ = true;
        return false;
    }
    length_ += got;
    if (rules_ == LineRules::TextEditor && block_[length_ - 1] == CtrlZ) {
        --length_;
        heldCtrlZ_ = true;
        if (length_ == 0) return Fill();  // nothing but the Ctrl-Z: the next read tells
    }
    return true;
}

bool LineReader::AtEnd() {
    if (!Fill()) return true;
    if (rules_ != LineRules::Settings || block_[position_] != CtrlZ) return false;
    ended_ = true;
    length_ = position_;  // forget the Ctrl-Z and all after it
    return true;
}

template <typename Take> void LineReader::ConsumeLine(Take take) {
    const bool settings = rules_ == LineRules::Settings;
    lastEndedInLoneLineFeed_ = false;
    while (!AtEnd()) {
        const char* start = block_.get() + position_;
        const char* stop = block_.get() + length_;
        const char* p = FindLineStop(start, stop, settings ? CtrlZ : LineFeed);
        if (!settings && std::memchr(start, CtrlZ, static_cast<std::size_t>(p - start))) metCtrlZ_ = true;
        take(start, p);
        position_ += static_cast<std::size_t>(p - start);
        if (p == stop || *p == CtrlZ) continue;  // AtEnd refills or ends the data

        ++position_;
        if (*p == LineFeed) {
            metLoneLineFeed_ = lastEndedInLoneLineFeed_ = true;
            return;
        }
        if (Fill() && block_[position_] == LineFeed) ++position_;  // the LF of a CR LF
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
