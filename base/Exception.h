#pragma once
// Failures, with a message in the ANSI code page. Caught only by the entry
// points and the editor's event dispatch.

#include <exception>
#include <string>

class Exception : public std::exception {
public:
    // Records the caller's address for the error box.
    explicit Exception(std::string message);

    const char* what() const noexcept override { return Message.c_str(); }
    virtual const char* ClassName() const { return "Exception"; }

    std::string Message;
    const void* Address;
};

// A failed allocation, said as the platform says it ("ﾒﾓﾘが足りません"); the
// two catch sites report a std::bad_alloc as this class too.
class EOutOfMemory : public Exception {
public:
    EOutOfMemory();
    const char* ClassName() const override { return "EOutOfMemory"; }
};

// The run-time library's own codes, beside the system's.
inline constexpr int ErrorReadBeyondEnd = 100;
inline constexpr int ErrorDiskFull = 101;

// "I/O ｴﾗｰ (CODE)" for a code without a message of its own.
std::string IoErrorMessage(int code);

std::string MissingDllMessage(const char* dll);

class EInOutError : public Exception {
public:
    explicit EInOutError(int code) : Exception(IoErrorMessage(code)), ErrorCode(code) {}
    // Where the code alone would not tell the user what to do.
    EInOutError(int code, std::string message) : Exception(std::move(message)), ErrorCode(code) {}
    const char* ClassName() const override { return "EInOutError"; }

    int ErrorCode;
};

// Ends the action with EInOutError when a port gave back a failure code.
inline void CheckIo(int code) {
    if (code != 0) throw EInOutError(code);
}
