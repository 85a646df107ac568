#pragma once
// The single-byte code pages of older files: Windows-1252, which the Windows
// program and Outlook store, and ISO-8859-1, which vCards name. Each byte is
// one character, so each maps to one code point.

#include <string>
#include <string_view>

namespace orv::encoding {

// The character of one Windows-1252 byte. The five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) are the C1 controls of
// the same value.
char32_t windows_1252_code_point(unsigned char byte);

// Appends the bytes read as Windows-1252, or as ISO-8859-1, in UTF-8.
void append_windows_1252_as_utf8(std::string_view bytes, std::string& out);
void append_latin1_as_utf8(std::string_view bytes, std::string& out);

}  // namespace orv::encoding
