// SPDX-License-Identifier: MIT
#pragma once
// Text helpers shared by the archives and adapters: bounded printf-style
// formatting, the GUID text form, the bool words, and the number texts of the
// file format. None of them depends on the process locale.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "serialization/types.h"

namespace orv {

// Longest text that format_string (and so any element line) may produce.
inline constexpr std::size_t format_limit = 16192;

// printf conventions in the "C" locale. Throws std::length_error
// "string too long" when the text would exceed format_limit bytes.
Bytes format_string(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Throws the same length error; for composers that build a line themselves.
[[noreturn]] void throw_string_too_long();

// 8-4-4-4-12 lower-case hexadecimal groups, no braces, 36 characters.
Bytes guid_to_text(const Guid& guid);
// Fills the fields in order and stops at the first character that does not
// fit; fields it cannot reach stay zero.
Guid guid_from_text(std::string_view text);

inline constexpr std::string_view true_word = "true";
inline constexpr std::string_view false_word = "false";
inline std::string_view bool_to_text(bool value) { return value ? true_word : false_word; }
// True exactly for the four bytes "true".
inline bool bool_from_text(std::string_view text) { return text == true_word; }

// Number texts of the file: "%d", "%f" and "%g" with a three-digit exponent.
void append_decimal(Bytes& out, std::int32_t value);
void append_fixed6(Bytes& out, double value);
void append_general6(Bytes& out, double value);

// Leading white space, optional sign, decimal digits up to the first
// non-digit, accumulated with 32-bit wrap-around; no digits give 0.
std::int32_t int_from_text(std::string_view text);
// Leading white space, then the longest decimal number prefix (inf and nan
// included); no number gives 0.0.
double double_from_text(std::string_view text);

}  // namespace orv
