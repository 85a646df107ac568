// SPDX-License-Identifier: MIT
#include "encoding/utf8.h"

#include <cstdint>
#include <cstring>

namespace orv::encoding {

namespace {

// The top bit of each of eight bytes. A word that has none of them set is all ASCII, whatever the
// machine's byte order.
constexpr std::uint64_t high_bits = 0x8080808080808080ULL;

bool is_continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

// Needs at < text.size(), since the lead byte is read before any length is compared.
std::size_t sequence_length(std::string_view text, std::size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data()) + at;
    const std::size_t left = text.size() - at;
    const unsigned char lead = p[0];
    if (lead < 0x80) return 1;
    // The range of the second byte rules out overlong forms (E0, F0),
    // surrogates (ED) and code points above U+10FFFF (F4).
    std::size_t length = 0;
    // The usual range of a continuation byte, narrowed below for four lead bytes. ED A0 80 would
    // decode to the surrogate U+D800; with high at 0x9F its second byte A0 is refused.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;  // a continuation byte, C0, C1 or F5 and above
    }
    // The length is compared first, so that p[1] and the bytes after it are read only when they
    // lie inside the text.
    if (left < length || p[1] < low || p[1] > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (!is_continuation(p[k])) return 0;
    return length;
}

bool is_valid_utf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        // Runs of ASCII eight bytes at a time.
        if (text.size() - i >= 8) {
            std::uint64_t word;
            // Copied rather than read through a cast pointer, because i may stand at any
            // alignment.
            std::memcpy(&word, text.data() + i, 8);
            if ((word & high_bits) == 0) {
                i += 8;
                continue;
            }
        }
        // Reached for a word with a byte above 0x7F or for the last few bytes. It moves on by one
        // sequence, so i stays on a sequence boundary and the next round can try eight bytes
        // again.
        const std::size_t length = sequence_length(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

bool is_ascii(std::string_view text) {
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        if (word & high_bits) return false;
    }
    for (; i < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
    return true;
}

char32_t code_point_at(std::string_view text, std::size_t at, std::size_t length) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data()) + at;
    if (length == 1) return p[0];
    // The mask keeps the payload bits of the lead byte: 0x1F for length 2, 0x0F for 3, 0x07 for 4.
    // C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t code = p[0] & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) code = code << 6 | (p[k] & 0x3F);
    return code;
}

std::size_t encode_code_point(char32_t code, char (&out)[4]) {
    if (code < 0x80) {
        out[0] = static_cast<char>(code);
        return 1;
    }
    if (code < 0x800) {
        out[0] = static_cast<char>(0xC0 | (code >> 6));
        out[1] = static_cast<char>(0x80 | (code & 0x3F));
        return 2;
    }
    if (code < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (code >> 12));
        out[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (code & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (code >> 18));
    out[1] = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (code & 0x3F));
    return 4;
}

void append_code_point(char32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
        return;
    }
    char bytes[4];
    out.append(bytes, encode_code_point(code, bytes));
}

void append_code_points(std::u32string_view codes, std::string& out) {
    // One byte per code point is the least needed; longer forms may still make the string grow.
    out.reserve(out.size() + codes.size());
    for (const char32_t code : codes) append_code_point(code, out);
}

// The byte at the cut is the first one left out, so a continuation byte there means that the cut
// would split a sequence. For "a€" (61 E2 82 AC) and most = 3, the cut steps back from AC over 82
// to E2 and returns 1, keeping only the "a".
std::size_t utf8_cut(std::string_view text, std::size_t most) {
    if (text.size() <= most) return text.size();
    // A sequence has at most three continuation bytes.
    std::size_t cut = most;
    while (cut > 0 && most - cut < 3 && is_continuation(static_cast<unsigned char>(text[cut]))) --cut;
    return is_continuation(static_cast<unsigned char>(text[cut])) ? most : cut;
}

}  // namespace orv::encoding
