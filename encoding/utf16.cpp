// SPDX-License-Identifier: MIT
#include "encoding/utf16.h"

#include "encoding/utf8.h"

namespace orv::encoding {

bool has_utf16_bom(std::string_view bytes) {
    return bytes.size() >= 2 &&
           ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF'));
}

std::string utf16_to_utf8(std::string_view bytes) {
    std::string out;
    if (!has_utf16_bom(bytes)) return out;
    const bool little = bytes[0] == '\xFF';
    out.reserve(bytes.size() / 2);
    // Callers make sure that i + 1 is inside the input. The casts to unsigned keep a byte such as
    // 0xD8 from being sign-extended when it is shifted and joined.
    const auto unit = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return little ? (b << 8 | a) : (a << 8 | b);
    };
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        char32_t code = unit(i);
        // A pair needs four bytes from i. A high surrogate in the last whole unit fails this test
        // and becomes U+FFFD in the branch below.
        if (code >= 0xD800 && code <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            } else {
                // Only the high surrogate is used up: i stays on it, so the unit after it is read
                // again as a character of its own.
                code = 0xFFFD;
            }
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = 0xFFFD;
        }
        append_code_point(code, out);
    }
    return out;
}

std::string utf8_to_utf16(std::string_view text, bool little_endian) {
    std::string out;
    // An upper bound: no UTF-8 byte yields more than one unit, and the mark takes two bytes.
    out.reserve(2 * text.size() + 2);
    const auto put = [&](char32_t unit) {
        const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
        out += little_endian ? low : high;
        out += little_endian ? high : low;
    };
    put(0xFEFF);
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = sequence_length(text, at);
        const char32_t code = length == 0 ? 0xFFFD : code_point_at(text, at, length);
        // A malformed byte is stepped over alone, so decoding resumes at the very next byte.
        at += length == 0 ? 1 : length;
        if (code < 0x10000) {
            put(code);
        } else {
            put(0xD800 + ((code - 0x10000) >> 10));
            put(0xDC00 + ((code - 0x10000) & 0x3FF));
        }
    }
    return out;
}

}  // namespace orv::encoding
