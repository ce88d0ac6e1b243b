#pragma once
// Bytes read from or written to an open file, whatever opened it. A failure
// comes back as the system's error code (GetLastError's), 0 for success.

#include <cstddef>
#include <string_view>

// What one read gives.
struct BytesRead {
    std::size_t Count = 0;  // bytes put in the buffer
    int Error = 0;          // the system's code when the read failed (Count is then 0)
};

// An open file being read from its start.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Fills up to capacity bytes; Count 0 with Error 0 only at the end of the file.
    virtual BytesRead Read(char* buffer, std::size_t capacity) = 0;
};

// A file being written; other programs may read it meanwhile, not write it.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    // Writes all the bytes: 0, else the failing write's code (ErrorDiskFull for one that wrote nothing).
    virtual int Write(std::string_view bytes) = 0;
    // FlushFileBuffers, so that what was written is on the disk, not only in the system's cache: 0 or the code.
    virtual int Flush() = 0;
    // Closes the file: 0 or the code; the destructor closes quietly.
    virtual int Close() = 0;
};
