// SPDX-License-Identifier: MIT
#include "app/cli/terminal_text.h"

#include "encoding/utf8.h"

namespace orv::cli {

namespace {

// Escapes text byte by byte, looking ahead one byte only for the C1 controls, which take two in
// UTF-8. Quoted wraps the result of AppendEscaped in single quotes.
void AppendHex(std::string& line, unsigned char byte) {
    static const char digits[] = "0123456789abcdef";
    line += "\\x";
    line += digits[byte >> 4];
    line += digits[byte & 0xF];
}

// U+0080 to U+009F in UTF-8 at text[i].
bool IsC1Control(std::string_view text, std::size_t i) {
    // Two-byte sequences start at U+0080, so only the upper bound needs a test.
    return encoding::sequence_length(text, i) == 2 && encoding::code_point_at(text, i, 2) <= 0x9F;
}

}  // namespace

void AppendEscaped(std::string& line, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        switch (c) {
            // Doubled, so that a stored backslash followed by "t" can be told from a TAB.
            case '\\': line += "\\\\"; break;
            case '\t': line += "\\t"; break;
            case '\r': line += "\\r"; break;
            case '\n': line += "\\n"; break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    AppendHex(line, c);
                } else if (IsC1Control(text, i)) {
                    AppendHex(line, c);
                    // Both bytes are written and the second is stepped over, so that the loop does
                    // not meet it again: U+0085 gives \xc2\x85.
                    AppendHex(line, static_cast<unsigned char>(text[++i]));
                } else {
                    line += static_cast<char>(c);
                }
        }
    }
}

std::string Quoted(const std::string& argument) {
    std::string text = "'";
    AppendEscaped(text, argument);
    return text + "'";
}

}  // namespace orv::cli
