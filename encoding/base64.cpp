// SPDX-License-Identifier: MIT
#include "encoding/base64.h"

#include <array>
#include <cstdint>

namespace orv::encoding {

namespace {

// Encodes by packing three bytes into 24 bits and writing them as four characters, and decodes by
// looking each character up in a table built at compile time and gathering six bits from it. Both
// directions first grow the caller's string, then write through a raw pointer; the decoder
// afterwards cuts the string to what it wrote, or back to its old length on failure.
constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// All three markers lie above 63, the highest alphabet value, so one comparison with 64 tells them
// from data.
constexpr std::uint8_t invalid = 0xFF, skipped = 0xFE, padding = 0xFD;

// Each byte's value in the alphabet, or what else it is.
constexpr std::array<std::uint8_t, 256> make_values() {
    std::array<std::uint8_t, 256> values{};
    for (auto& value : values) value = invalid;
    for (std::uint8_t i = 0; i < 64; ++i) values[static_cast<unsigned char>(alphabet[i])] = i;
    for (const char blank : {' ', '\t', '\r', '\n'}) values[static_cast<unsigned char>(blank)] = skipped;
    values['='] = padding;
    return values;
}
constexpr std::array<std::uint8_t, 256> values = make_values();

}  // namespace

void append_base64(std::string_view bytes, std::string& out) {
    const std::size_t start = out.size();
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.resize(start + (bytes.size() + 2) / 3 * 4);
    char* p = out.data() + start;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = (std::uint32_t{in[i]} << 16) | (std::uint32_t{in[i + 1]} << 8) | in[i + 2];
        *p++ = alphabet[group >> 18];
        *p++ = alphabet[(group >> 12) & 63];
        *p++ = alphabet[(group >> 6) & 63];
        *p++ = alphabet[group & 63];
    }
    // One or two bytes remain, and the missing ones count as zero bits. The single byte 0x41
    // yields the values 16 and 16, hence "QQ==".
    if (i < bytes.size()) {
        const bool two = i + 1 < bytes.size();
        const std::uint32_t group = (std::uint32_t{in[i]} << 16) | (two ? std::uint32_t{in[i + 1]} << 8 : 0);
        *p++ = alphabet[group >> 18];
        *p++ = alphabet[(group >> 12) & 63];
        *p++ = two ? alphabet[(group >> 6) & 63] : '=';
        *p++ = '=';
    }
}

std::string base64_encoded(std::string_view bytes) {
    std::string out;
    append_base64(bytes, out);
    return out;
}

bool append_base64_decoded(std::string_view text, std::string& out) {
    const std::size_t start = out.size();
    // An upper bound, since blanks and padding yield nothing: 7 characters reserve 6 bytes and
    // decode to at most 5.
    out.resize(start + text.size() / 4 * 3 + 3);
    char* p = out.data() + start;
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    std::uint32_t group = 0;
    int have = 0;    // characters in `group`
    int padded = 0;  // '=' seen
    for (; i < size; ++i) {
        const std::uint8_t value = values[in[i]];
        if (value == skipped) continue;
        if (value == padding) {
            ++padded;
            continue;
        }
        // Once '=' has been seen, only blanks and further '=' may follow.
        if (value == invalid || padded > 0) {
            out.resize(start);
            return false;
        }
        group = (group << 6) | value;
        if (++have == 4) {
            *p++ = static_cast<char>(group >> 16);
            *p++ = static_cast<char>(group >> 8);
            *p++ = static_cast<char>(group);
            group = 0;
            have = 0;
            // Four at a time while the text holds nothing but the alphabet.
            while (i + 5 <= size) {
                // Here i is still on the last character consumed, so the next four are i + 1 to i
                // + 4. On a break they stay unread for the outer loop, which handles blanks,
                // padding and errors.
                const std::uint8_t a = values[in[i + 1]], b = values[in[i + 2]], c = values[in[i + 3]],
                                   d = values[in[i + 4]];
                if ((a | b | c | d) >= 64) break;
                const std::uint32_t four =
                    (std::uint32_t{a} << 18) | (std::uint32_t{b} << 12) | (std::uint32_t{c} << 6) | d;
                *p++ = static_cast<char>(four >> 16);
                *p++ = static_cast<char>(four >> 8);
                *p++ = static_cast<char>(four);
                i += 4;
            }
        }
    }
    // One character cannot stand for a byte, and padding pads a group.
    if (have == 1 || padded > 2 || (padded > 0 && have == 0)) {
        out.resize(start);
        return false;
    }
    // Two characters carry 12 bits, of which the low 4 are filler: "QQ" gives 0x410, and shifting
    // by 4 leaves 0x41. Three carry 18 bits and drop 2.
    if (have == 2) *p++ = static_cast<char>(group >> 4);
    if (have == 3) {
        *p++ = static_cast<char>(group >> 10);
        *p++ = static_cast<char>(group >> 2);
    }
    out.resize(static_cast<std::size_t>(p - out.data()));
    return true;
}

std::optional<std::string> base64_decoded(std::string_view text) {
    std::string out;
    if (!append_base64_decoded(text, out)) return std::nullopt;
    return out;
}

}  // namespace orv::encoding
