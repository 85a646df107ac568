// SPDX-License-Identifier: MIT
#include "interchange/base64.h"

namespace orv::interchange {

namespace {

int sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::optional<Bytes> base64_decoded(std::string_view text) {
    std::size_t end = text.size();
    // At most two pads are taken off; a third stays in the text and fails as a character outside
    // the alphabet.
    for (int pads = 0; pads < 2 && end > 0 && text[end - 1] == '='; ++pads) --end;
    // One character left over carries 6 bits, too few for a byte.
    if (end % 4 == 1) return std::nullopt;
    // With padding, the padded length is whole groups of four.
    if (end != text.size() && text.size() % 4 != 0) return std::nullopt;
    Bytes out;
    out.reserve(end / 4 * 3 + 2);
    unsigned bits = 0;
    int count = 0;
    for (std::size_t i = 0; i < end; ++i) {
        const int value = sextet(text[i]);
        if (value < 0) return std::nullopt;
        // Fewer than 8 bits wait between characters; older ones shift out at the top. "TWE" gives
        // 18 bits: the two bytes "Ma", and 2 bits that are dropped.
        bits = (bits << 6) | static_cast<unsigned>(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    return out;
}

}  // namespace orv::interchange
