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
