#pragma once

#include <string>

#include "base/Exception.h"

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
