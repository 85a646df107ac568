// SPDX-License-Identifier: MIT
#pragma once
// Texts compared as people type them: case aside and accents aside ("umea"
// finds "Umeå", "muller" finds "Müller"). The one rule for every search of
// the program: the compatibility decomposition of each character with its
// combining marks dropped, then case folded; ø, ł, đ, æ, œ, ß, þ and the
// dotless ı, which no decomposition takes apart, become o, l, d, ae, oe,
// ss, th and i. Hangul syllables stay whole, as an input method types them.
// A table made from Qt 6.4's normalization, so that the layers without Qt
// and the quick orv fold alike (a test compares every code point with Qt).

#include <string>
#include <string_view>

namespace orv::encoding {

// Appends what one code point becomes (nothing for a combining mark).
void append_loosely_folded(char32_t c, std::u32string& out);

// The text of the bytes (UTF-8, else Windows-1252, as the program shows
// them) loosely folded.
std::u32string loosely_folded(std::string_view bytes);
// The same in UTF-8.
std::string loosely_folded_utf8(std::string_view bytes);

}  // namespace orv::encoding
