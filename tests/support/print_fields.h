// SPDX-License-Identifier: MIT
#pragma once
// Prints a test case as "{name: value, ...}", each value the way GoogleTest
// prints it, so that a failing parameterised case shows every member by name.
// A test's PrintTo for its case struct is one call:
//     void PrintTo(const Case& c, std::ostream* os) { test::print_fields(os, "what", c.what, "input", c.input); }

#include <ostream>
#include <string_view>
#include <type_traits>

#include <gtest/gtest.h>

namespace orv::test {

namespace print_fields_detail {

template <class T>
void print_value(std::ostream* os, const T& value) {
    if constexpr (std::is_convertible_v<const T&, const char*>) {
        // GoogleTest would print the pointer's address as well.
        const char* text = value;
        if (text == nullptr)
            *os << "nullptr";
        else
            *os << testing::PrintToString(std::string_view(text));
    } else {
        *os << testing::PrintToString(value);
    }
}

inline void print_rest(std::ostream*) {}

template <class T, class... Rest>
void print_rest(std::ostream* os, const char* name, const T& value, const Rest&... rest) {
    *os << ", " << name << ": ";
    print_value(os, value);
    print_rest(os, rest...);
}

}  // namespace print_fields_detail

template <class T, class... Rest>
void print_fields(std::ostream* os, const char* name, const T& value, const Rest&... rest) {
    static_assert(sizeof...(Rest) % 2 == 0, "print_fields takes pairs of a name and a value");
    *os << "{" << name << ": ";
    print_fields_detail::print_value(os, value);
    print_fields_detail::print_rest(os, rest...);
    *os << "}";
}

}  // namespace orv::test
