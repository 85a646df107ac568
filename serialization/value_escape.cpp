// SPDX-License-Identifier: MIT
#include "serialization/value_escape.h"

#include <cstring>

namespace orv {

namespace {

// The byte a reference text stands for, or 0 when `text` starts with none.
char reference_at(std::string_view text) {
    // All four references are five bytes long, so the size test makes the fixed indexes valid.
    // None stands for NUL, which leaves 0 free to mean no match.
    if (text.size() < 5 || text[0] != '&' || text[1] != '#' || text[4] != ';') return 0;
    const char a = text[2], b = text[3];
    if (a == '3' && b == '4') return '"';
    if (a == '3' && b == '8') return '&';
    if (a == '6' && b == '0') return '<';
    if (a == '6' && b == '2') return '>';
    return 0;
}

}  // namespace

bool value_needs_escape(std::string_view value) {
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '"' || c == '<' || c == '>') return true;
        // A lone ampersand, as in "a & b", needs no escape because the decoder leaves it alone.
        if (c == '&' && reference_at(value.substr(i)) != 0) return true;
    }
    return false;
}

// Once anything needs escaping, every ampersand is escaped too: the value &#34; is written as
// &#38;#34; and decodes back to itself.
void append_attribute_value(Bytes& out, std::string_view value) {
    if (!value_needs_escape(value)) {
        out += value;
        return;
    }
    for (const char c : value) {
        switch (c) {
            case '"': out += "&#34;"; break;
            case '&': out += "&#38;"; break;
            case '<': out += "&#60;"; break;
            case '>': out += "&#62;"; break;
            default: out += c;
        }
    }
}

void decode_attribute_value(std::string_view text, Bytes& out) {
    // The text must not be a view of out, whose contents are lost here before the text is read.
    out.clear();
    const char* amp = static_cast<const char*>(std::memchr(text.data(), '&', text.size()));
    if (amp == nullptr) {
        out.assign(text);
        return;
    }
    std::size_t i = 0;
    while (i < text.size()) {
        const char decoded = text[i] == '&' ? reference_at(text.substr(i)) : 0;
        if (decoded != 0) {
            out += decoded;
            // Skips the whole reference, so a decoded ampersand is never read again as the start
            // of another one.
            i += 5;
        } else {
            out += text[i++];
        }
    }
}

}  // namespace orv
