#pragma once
// Input/output failures: the system's error code and the message the
// programs show for it.

#include <string>

#include "base/Exception.h"

// Codes the run-time library reports itself, beside the system's own.
inline constexpr int ErrorReadBeyondEnd = 100;
inline constexpr int ErrorDiskFull = 101;

// The message for an input/output error code, "I/O ｴﾗｰ (CODE)" for codes without one of their own.
std::string IoErrorMessage(int code);

// "Windows の部品 DLL を読み込めません": a system DLL a call needs could not be loaded.
std::string MissingDllMessage(const char* dll);

class EInOutError : public Exception {
public:
    explicit EInOutError(int code) : Exception(IoErrorMessage(code)), ErrorCode(code) {}
    const char* ClassName() const override { return "EInOutError"; }

    int ErrorCode;
};

// Ends the action with EInOutError when a port gave back a failure code.
inline void CheckIo(int code) {
    if (code != 0) throw EInOutError(code);
}
