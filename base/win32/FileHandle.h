#pragma once

#include <windows.h>

inline int LastErrorCode() { return static_cast<int>(GetLastError()); }

// Owns a file handle; closes it quietly unless Close() reported first.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }

    HANDLE Get() const { return handle_; }
    // For an owner made before the handle was opened.
    void Attach(HANDLE handle) { handle_ = handle; }
    // CloseHandle: FALSE with the reason in GetLastError.
    bool Close() {
        HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return handle == INVALID_HANDLE_VALUE || CloseHandle(handle);
    }

private:
    HANDLE handle_;
};
