#pragma once
// Bytes read from or written to an open file, whatever opened it.

#include <cstddef>
#include <string_view>

// An open file being read from its start.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Fills up to capacity bytes; returns how many, 0 only at the end of the file.
    virtual std::size_t Read(char* buffer, std::size_t capacity) = 0;
};

// A file being written; other programs may read it meanwhile, not write it.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual void Write(std::string_view bytes) = 0;
    // FlushFileBuffers: what was written is on the disk, not only in the
    // system's cache, when this returns.
    virtual void Flush() = 0;
    // Closes the file, reporting a failure; the destructor closes quietly.
    virtual void Close() = 0;
};
