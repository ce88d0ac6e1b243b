#pragma once
// An open file as the Windows ports and components hold it, and the
// input/output error the system's last failure makes.

#include <windows.h>

#include "base/IoError.h"

// Throws EInOutError with GetLastError's code.
[[noreturn]] inline void ThrowLastError() { throw EInOutError(static_cast<int>(GetLastError())); }

// Owns a file handle; closes it quietly unless Close() reported first.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }

    HANDLE Get() const { return handle_; }
    // CloseHandle: FALSE with the reason in GetLastError.
    bool Close() {
        HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return handle == INVALID_HANDLE_VALUE || CloseHandle(handle);
    }

private:
    HANDLE handle_;
};
