// SPDX-License-Identifier: MIT
#pragma once
// UTF-16 as files that begin with a byte order mark hold it (a vCard file
// saved by Windows' Notepad or exported by Outlook).

#include <string>
#include <string_view>

namespace orv::encoding {

// The input begins with a UTF-16 byte order mark (FF FE or FE FF).
bool has_utf16_bom(std::string_view bytes);

// The text after the mark in UTF-8; empty without a mark. A surrogate
// without its partner becomes U+FFFD (it names no character, and UTF-8
// cannot hold it); an odd last byte is left out.
std::string utf16_to_utf8(std::string_view bytes);

// The UTF-8 text as UTF-16 in that byte order, after its byte order mark. A
// byte that begins no well-formed sequence becomes U+FFFD, so that text
// read by utf16_to_utf8 comes back as the bytes it was read from unless
// they held a surrogate alone.
std::string utf8_to_utf16(std::string_view text, bool little_endian);

}  // namespace orv::encoding
