#pragma once
// Failures travel as exceptions carrying a message in the ANSI code page.
// Only the programs' entry points and the editor's event dispatch catch them.

#include <exception>
#include <string>

class Exception : public std::exception {
public:
    // Notes the code address that raised it, for the error box.
    explicit Exception(std::string message);

    const char* what() const noexcept override { return Message.c_str(); }
    // The kind of error, as the error box names it.
    virtual const char* ClassName() const { return "Exception"; }

    std::string Message;
    const void* Address;
};
