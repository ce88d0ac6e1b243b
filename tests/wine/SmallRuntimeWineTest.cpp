// The runtime hooks the programs replace to stay small: a misuse of a
// standard container still fails as an exception the programs report, and
// the classes without a string stay the standard's own.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "base/Exception.h"

namespace {

// The message of the Exception the call throws; "<none>" when it throws none.
template <typename Call> std::string MessageThrownBy(Call call) {
    try {
        call();
    } catch (const Exception& error) {
        return error.Message;
    }
    return "<none>";
}

TEST(SmallRuntime, ContainerMisuseFailsAsAnExceptionWithTheLibrarysWords) {
    std::string text = "abc";
    std::vector<int> empty;
    EXPECT_EQ(MessageThrownBy([&] { text.reserve(text.max_size() + 1); }), "basic_string::_M_create");
    EXPECT_EQ(MessageThrownBy([&] { (void)text.substr(4); }),
              "basic_string::substr: __pos (which is 4) > this->size() (which is 3)");
    EXPECT_EQ(MessageThrownBy([&] { (void)empty.at(1); }),
              "vector::_M_range_check: __n (which is 1) >= this->size() (which is 0)");
    EXPECT_EQ(MessageThrownBy([&] { (void)text.substr(3); }), "<none>");
}

TEST(SmallRuntime, StringlessClassesStayTheStandards) {
    std::function<void()> nothing;
    EXPECT_THROW(nothing(), std::bad_function_call);
    std::allocator<int> ints;
    EXPECT_THROW((void)ints.allocate(static_cast<std::size_t>(PTRDIFF_MAX) / sizeof(int) + 1), std::bad_alloc);
    EXPECT_THROW((void)ints.allocate(static_cast<std::size_t>(-1) / sizeof(int) + 1), std::bad_array_new_length);
}

}  // namespace
