// SPDX-License-Identifier: MIT
#pragma once
// Base64 (RFC 4648, the standard alphabet with '=' padding): how a photo's
// bytes are written in a book file and in a vCard.

#include <optional>
#include <string>
#include <string_view>

namespace orv::encoding {

// The bytes as base64, padded, on one line.
std::string base64_encoded(std::string_view bytes);
void append_base64(std::string_view bytes, std::string& out);

// The bytes the text stands for. Blanks and line breaks anywhere are passed
// over (cards fold their values and 2.1 indents them); the padding may be
// missing. None when anything else is not base64: a character outside the
// alphabet, '=' before the end, a last group of one character.
std::optional<std::string> base64_decoded(std::string_view text);
// The same into `out` (appended); false, with `out` as it was, when the text
// is not base64.
bool append_base64_decoded(std::string_view text, std::string& out);

}  // namespace orv::encoding
