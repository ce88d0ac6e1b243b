#include "base/Exception.h"

#include "base/NumberText.h"
#include "base/UserTexts.h"

// Kept out of line so that the return address is the code that raised the error.
__attribute__((noinline)) Exception::Exception(std::string message)
    : Message(std::move(message)), Address(__builtin_return_address(0)) {}

EOutOfMemory::EOutOfMemory() : Exception(UserText::OutOfMemory) {}

std::string IoErrorMessage(int code) {
    switch (code) {
    case 2: return UserText::FileNotFound;
    case 3: return UserText::InvalidFileName;
    case 4: return UserText::TooManyOpenFiles;
    case 5: return UserText::FileAccessDenied;
    case ErrorReadBeyondEnd: return UserText::ReadBeyondEnd;
    case ErrorDiskFull: return UserText::DiskFull;
    case 106: return UserText::InvalidNumber;
    }
    return FormatText(UserText::IoErrorCode, DecimalText(code));
}

std::string MissingDllMessage(const char* dll) { return FormatText(UserText::MissingDll, dll); }
