// SPDX-License-Identifier: MIT
#pragma once
// ASCII-only helpers: vCard and iCalendar names are case-insensitive ASCII,
// and nothing here may depend on the process locale.

#include <cstddef>
#include <string_view>

#include "serialization/types.h"

namespace orv::interchange {

constexpr char to_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char to_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Letters, digits and '-': the characters of property, parameter and group names.
constexpr bool is_name_char(char c) { return is_alpha(c) || is_digit(c) || c == '-'; }
constexpr bool is_blank(char c) { return c == ' ' || c == '\t'; }

constexpr bool iequals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (to_upper(a[i]) != to_upper(b[i])) return false;
    return true;
}

// Case-insensitive ordering, for sorted lookups of group names.
constexpr int icompare(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char x = to_upper(a[i]), y = to_upper(b[i]);
        if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

constexpr bool is_name(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (!is_name_char(c)) return false;
    return true;
}

constexpr std::string_view trim_blanks(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

inline void append_upper(std::string_view text, Bytes& out) {
    for (const char c : text) out += to_upper(c);
}

inline void append_lower(std::string_view text, Bytes& out) {
    for (const char c : text) out += to_lower(c);
}

// Decimal digits only; false for anything else or an empty text.
constexpr bool is_digits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (!is_digit(c)) return false;
    return true;
}

inline void append_decimal(unsigned long long value, Bytes& out) {
    char digits[24];
    std::size_t n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (n > 0) out += digits[--n];
}

// Zero-padded to `width` digits.
inline void append_padded(unsigned value, std::size_t width, Bytes& out) {
    char digits[16];
    for (std::size_t i = width; i > 0; --i) {
        digits[i - 1] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out.append(digits, width);
}

}  // namespace orv::interchange
