// Replaces two pieces of libstdc++ to keep the programs small: the
// std::__throw_* helpers build std::logic_error, whose copy-on-write string
// links a second string implementation, and the verbose terminate handler
// links the demangler. Together they outweigh either program's own code.
// If a later libstdc++ needs more from those objects, the link fails with a
// duplicate symbol instead of growing silently.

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

// libstdc++'s out-of-range messages use only "%s" and "%zu".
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

// These hold no string, so the standard classes cost nothing extra.
void __throw_bad_exception() { throw bad_exception(); }
void __throw_bad_alloc() { throw bad_alloc(); }
void __throw_bad_array_new_length() { throw bad_array_new_length(); }
void __throw_bad_cast() { throw bad_cast(); }
void __throw_bad_typeid() { throw bad_typeid(); }

}  // namespace std

namespace __gnu_cxx {

// A GUI program has no console to print the type name to.
void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx
