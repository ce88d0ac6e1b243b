#include "base/Exception.h"

#include "base/UserTexts.h"

// Kept out of line so that the return address is the code that raised the error.
__attribute__((noinline)) Exception::Exception(std::string message)
    : Message(std::move(message)), Address(__builtin_return_address(0)) {}

EOutOfMemory::EOutOfMemory() : Exception(UserText::OutOfMemory) {}
