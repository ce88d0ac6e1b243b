#pragma once
// The reasons the editor gives, in a user's words, when a call of the
// system's fails without a message of its own.

#include <string>

#include "base/IoError.h"
#include "platform/Shell.h"

// Why playing a sound or opening a file failed, from what the call gave.
std::string PlayFailureReason(const ShellResult& result);
std::string OpenFailureReason(const ShellResult& result);
