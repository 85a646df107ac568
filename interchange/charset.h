#pragma once
// Character sets met in vCards. Everything the reader hands to the model is
// UTF-8; everything the writers emit is UTF-8. Text that is not valid UTF-8
// is taken as Windows-1252, the code page the Windows program and Outlook
// store, which also covers ISO-8859-1 for every printable character.

#include <cstddef>
#include <string_view>

#include "serialization/types.h"

namespace orv::interchange {

enum class Charset {
    unspecified,  // no CHARSET parameter: UTF-8 when valid, Windows-1252 otherwise
    utf8,
    latin1,
    windows_1252,
    unknown,  // a name we do not know: treated like unspecified
};

// From a CHARSET parameter value, case-insensitive.
Charset charset_from_name(std::string_view name);

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool is_valid_utf8(std::string_view text);

// Appends `bytes` read in `charset` as UTF-8.
void append_as_utf8(std::string_view bytes, Charset charset, Bytes& out);

// The text as UTF-8: unchanged when it already is, read as Windows-1252
// otherwise.
void append_utf8_or_windows_1252(std::string_view bytes, Bytes& out);

// A whole input that starts with a UTF-16 byte order mark, as UTF-8;
// unpaired surrogates become U+FFFD.
Bytes utf16_to_utf8(std::string_view bytes);

// True when the input begins with a UTF-16 byte order mark.
bool has_utf16_bom(std::string_view bytes);

// The UTF-8 form of one code point in `out`; returns how many bytes (1 to 4).
std::size_t encode_code_point(char32_t code, char (&out)[4]);

// Appends the UTF-8 form of one code point.
void append_code_point(char32_t code, Bytes& out);

}  // namespace orv::interchange
