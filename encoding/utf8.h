// SPDX-License-Identifier: MIT
#pragma once
// UTF-8 as RFC 3629 has it: no overlong forms, no surrogates, nothing above
// U+10FFFF. Texts are bytes in std::string, never converted behind the
// caller's back.

#include <cstddef>
#include <string>
#include <string_view>

namespace orv::encoding {

// The length of the well-formed sequence that starts at text[at]: 1 for an
// ASCII byte, 2 to 4 for a longer one, 0 when none starts there (a
// continuation byte, a forbidden lead byte, a sequence cut short or one that
// is overlong, a surrogate or above U+10FFFF).
std::size_t sequence_length(std::string_view text, std::size_t at);

// Every byte begins a well-formed sequence or continues one.
bool is_valid_utf8(std::string_view text);

// No byte above 0x7F: the same text in UTF-8, Windows-1252 and ISO-8859-1.
bool is_ascii(std::string_view text);

// The code point of the sequence at text[at], whose sequence_length is
// `length` (not 0).
char32_t code_point_at(std::string_view text, std::size_t at, std::size_t length);

// The UTF-8 form of one code point below U+110000 in `out`; returns its
// length, 1 to 4.
std::size_t encode_code_point(char32_t code, char (&out)[4]);

// Appends the UTF-8 form of one code point, or of each.
void append_code_point(char32_t code, std::string& out);
void append_code_points(std::u32string_view codes, std::string& out);

// Where a text of more than `most` bytes is cut: `most`, or up to three
// bytes less, so that the head does not end inside a sequence. Where no
// sequence could start within three bytes (the text is not UTF-8 there),
// `most` itself. A text of at most `most` bytes is not cut: its size.
std::size_t utf8_cut(std::string_view text, std::size_t most);

}  // namespace orv::encoding
