// SPDX-License-Identifier: MIT
#pragma once
// Texts whose encoding nothing states: the names in a book (this program
// writes UTF-8, the Windows program wrote Windows-1252), a vCard line
// without CHARSET, a file name. Such a text is read as UTF-8 when all of
// it is valid UTF-8, otherwise every byte as Windows-1252 (single_byte.h),
// which also covers every printable character of ISO-8859-1. Nothing is
// dropped or replaced: each byte of a text that is not UTF-8 is one
// character.

#include <string>
#include <string_view>

namespace orv::encoding {

// Appends the text in UTF-8: unchanged when it is valid UTF-8.
void append_utf8_or_windows_1252(std::string_view bytes, std::string& out);

// The text's code points, read the same way.
std::u32string code_points(std::string_view bytes);

}  // namespace orv::encoding
