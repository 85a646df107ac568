// SPDX-License-Identifier: MIT
#include "interchange/quoted_printable.h"

#include <cstring>

#include "serialization/work_count.h"

namespace orv::interchange {

namespace {

// Decodes quoted-printable by letting memchr jump from one '=' to the next and copying the stretch
// between in one piece, with hex_value answering -1 for a character that is no hex digit.
int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

void append_quoted_printable_decoded(std::string_view encoded, Bytes& out) {
    detail::count_work(encoded.size());
    out.reserve(out.size() + encoded.size());
    std::size_t i = 0;
    while (i < encoded.size()) {
        const void* found = std::memchr(encoded.data() + i, '=', encoded.size() - i);
        const std::size_t at = found == nullptr ? encoded.size() : static_cast<const char*>(found) - encoded.data();
        out.append(encoded.data() + i, at - i);
        if (at == encoded.size()) break;
        if (at + 1 == encoded.size()) break;  // a soft break before the end of the value
        // In "=4" at the end there is no room for two digits, so both count as -1 and nothing past
        // the end is read.
        const bool room = at + 2 < encoded.size();
        const int high = room ? hex_value(encoded[at + 1]) : -1;
        const int low = room ? hex_value(encoded[at + 2]) : -1;
        if (high >= 0 && low >= 0) {
            out += static_cast<char>(high << 4 | low);
            i = at + 3;
        } else {
            // Only the '=' is consumed and the search goes on right behind it, so "==41" gives
            // "=A".
            out += '=';
            i = at + 1;
        }
    }
}

}  // namespace orv::interchange
