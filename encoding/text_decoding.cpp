// SPDX-License-Identifier: MIT
#include "encoding/text_decoding.h"

#include "encoding/single_byte.h"
#include "encoding/utf8.h"

namespace orv::encoding {

void append_utf8_or_windows_1252(std::string_view bytes, std::string& out) {
    // The choice holds for the whole text: one malformed byte anywhere makes even a well-formed Å
    // (C3 85) two characters, Ã and U+2026.
    if (is_valid_utf8(bytes))
        out.append(bytes);
    else
        append_windows_1252_as_utf8(bytes, out);
}

std::u32string code_points(std::string_view bytes) {
    std::u32string codes;
    codes.reserve(bytes.size());
    if (!is_valid_utf8(bytes)) {
        for (const char c : bytes) codes += windows_1252_code_point(static_cast<unsigned char>(c));
        return codes;
    }
    for (std::size_t i = 0; i < bytes.size();) {
        // The check above rules out a length of 0, with which this loop would never advance.
        const std::size_t length = sequence_length(bytes, i);
        codes += code_point_at(bytes, i, length);
        i += length;
    }
    return codes;
}

}  // namespace orv::encoding
