#pragma once
// Failures travel as exceptions carrying a message in the ANSI code page.
// Only the programs' entry points and the editor's event dispatch catch them.

#include <exception>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : Message(std::move(message)) {}
    const char* what() const noexcept override { return Message.c_str(); }

    std::string Message;
};
