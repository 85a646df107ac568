// SPDX-License-Identifier: MIT
#pragma once
// The single-byte code pages of older files: Windows-1252, which the Windows
// program and Outlook store, ISO-8859-1, which vCards name, and ISO-8859-15,
// the Latin-1 with the euro sign that mail in Western Europe is often
// written in. Each byte is one character, so each maps to one code point.

#include <string>
#include <string_view>

namespace orv::encoding {

// The character of one Windows-1252 byte. The five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) are the C1 controls of
// the same value.
char32_t windows_1252_code_point(unsigned char byte);

// The character of one ISO-8859-15 byte: ISO-8859-1's but for eight.
char32_t latin9_code_point(unsigned char byte);

// Appends the bytes read as Windows-1252, as ISO-8859-1 or as ISO-8859-15,
// in UTF-8.
void append_windows_1252_as_utf8(std::string_view bytes, std::string& out);
void append_latin1_as_utf8(std::string_view bytes, std::string& out);
void append_latin9_as_utf8(std::string_view bytes, std::string& out);

}  // namespace orv::encoding
