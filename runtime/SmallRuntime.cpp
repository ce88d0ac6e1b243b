// Two pieces of the static C++ runtime, replaced to keep the programs small.
//
// libstdc++ reports a misuse of a standard container (a string longer than
// it can hold, a position past its end) through std::__throw_length_error
// and its kin, which build a std::logic_error; that class keeps its text in
// the old copy-on-write string, so the one file holding these functions
// links a second whole string implementation. Its default terminate handler
// prints the demangled name of the exception's type, which links the
// demangler. Together they weigh more than either program's own code.
//
// Defined here, the library's versions are never linked. Should a later
// library need anything else from those files, the link fails with a
// duplicate symbol rather than growing in silence.

#include <bits/functexcept.h>

#include <cstdarg>
#include <cstddef>
#include <cstdlib>
#include <exception>
#include <new>
#include <typeinfo>

#include "base/Exception.h"
#include "base/NumberText.h"

namespace {

// The library's position messages: "%s" and "%zu" are all they use.
std::string Formatted(const char* format, va_list values) {
    std::string text;
    for (const char* at = format; *at != '\0'; ++at) {
        if (at[0] == '%' && at[1] == 's') {
            text += va_arg(values, const char*);
            at += 1;
        } else if (at[0] == '%' && at[1] == 'z' && at[2] == 'u') {
            text += DecimalText(static_cast<long long>(va_arg(values, std::size_t)));
            at += 2;
        } else {
            text += *at;
        }
    }
    return text;
}

}  // namespace

namespace std {

// A fault of the program itself: reported like any other failure, with the
// library's own words.
void __throw_logic_error(const char* text) { throw Exception(text); }
void __throw_domain_error(const char* text) { throw Exception(text); }
void __throw_invalid_argument(const char* text) { throw Exception(text); }
void __throw_length_error(const char* text) { throw Exception(text); }
void __throw_out_of_range(const char* text) { throw Exception(text); }
void __throw_out_of_range_fmt(const char* format, ...) {
    va_list values;
    va_start(values, format);
    std::string text = Formatted(format, values);
    va_end(values);
    throw Exception(text);
}
void __throw_runtime_error(const char* text) { throw Exception(text); }
void __throw_range_error(const char* text) { throw Exception(text); }
void __throw_overflow_error(const char* text) { throw Exception(text); }
void __throw_underflow_error(const char* text) { throw Exception(text); }

// These classes hold no string: they stay the standard's own.
void __throw_bad_exception() { throw bad_exception(); }
void __throw_bad_alloc() { throw bad_alloc(); }
void __throw_bad_array_new_length() { throw bad_array_new_length(); }
void __throw_bad_cast() { throw bad_cast(); }
void __throw_bad_typeid() { throw bad_typeid(); }

}  // namespace std

namespace __gnu_cxx {

// A GUI program has nowhere to print; ending at once is all the default did.
void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx
