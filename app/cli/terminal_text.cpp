#include "app/cli/terminal_text.h"

#include "encoding/utf8.h"

namespace orv::cli {

namespace {

void append_hex(std::string& line, unsigned char byte) {
    static const char digits[] = "0123456789abcdef";
    line += "\\x";
    line += digits[byte >> 4];
    line += digits[byte & 0xF];
}

// U+0080 to U+009F in UTF-8 at text[i].
bool is_c1_control(std::string_view text, std::size_t i) {
    return encoding::sequence_length(text, i) == 2 && encoding::code_point_at(text, i, 2) <= 0x9F;
}

}  // namespace

void append_escaped(std::string& line, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '\\': line += "\\\\"; break;
            case '\t': line += "\\t"; break;
            case '\r': line += "\\r"; break;
            case '\n': line += "\\n"; break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    append_hex(line, c);
                } else if (is_c1_control(text, i)) {
                    append_hex(line, c);
                    append_hex(line, static_cast<unsigned char>(text[++i]));
                } else {
                    line += static_cast<char>(c);
                }
        }
    }
}

std::string quoted(const std::string& argument) {
    std::string text = "'";
    append_escaped(text, argument);
    return text + "'";
}

}  // namespace orv::cli
