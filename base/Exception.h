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
