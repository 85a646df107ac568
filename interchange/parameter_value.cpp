// SPDX-License-Identifier: MIT
#include "interchange/parameter_value.h"

#include "serialization/work_count.h"

namespace orv::interchange {

// Both functions append to the caller's buffer and never clear it, scanning left to right and
// looking at most one character ahead. Decoding also accepts ^N, so text that went through both
// can come back spelled differently.
void append_parameter_decoded(std::string_view raw, Bytes& out) {
    detail::count_work(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c != '^' || i + 1 == raw.size()) {
            out += c;
            continue;
        }
        switch (raw[i + 1]) {
            case 'n':
            case 'N': out += '\n'; break;
            case '\'': out += '"'; break;
            case '^': out += '^'; break;
            // This `continue` belongs to the loop and skips the `++i` below, so the character
            // after the caret is read on its own: "^x" stays "^x".
            default: out += '^'; continue;
        }
        ++i;
    }
}

// The first loop only decides on quotes, since the opening one must precede the text: a,b becomes
// "a,b" in quotes.
void append_parameter_encoded(std::string_view value, Bytes& out) {
    detail::count_work(value.size());
    bool quote = false;
    for (const char c : value) {
        if (c == ',' || c == ';' || c == ':' || c == '"' || c == '^' || c == '\n' || c == '\r') {
            quote = true;
            break;
        }
    }
    if (quote) out += '"';
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        const auto b = static_cast<unsigned char>(c);
        if (c == '^') {
            out += "^^";
        } else if (c == '"') {
            out += "^'";
        } else if (c == '\n') {
            out += "^n";
        } else if (c == '\r') {
            out += "^n";
            // CR LF is one line break, so its LF is skipped rather than written as a second ^n.
            if (i + 1 < value.size() && value[i + 1] == '\n') ++i;
        } else if ((b < 0x20 && c != '\t') || b == 0x7F) {
            // No parameter value can hold it.
        } else {
            out += c;
        }
    }
    if (quote) out += '"';
}

}  // namespace orv::interchange
