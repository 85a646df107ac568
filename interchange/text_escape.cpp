// SPDX-License-Identifier: MIT
#include "interchange/text_escape.h"

#include <array>
#include <cstring>

#include "serialization/work_count.h"

namespace orv::interchange {

namespace {

// Bytes that append_escaped must look at.
constexpr std::array<bool, 256> make_special() {
    std::array<bool, 256> special{};
    for (int c = 0; c < 0x20; ++c) special[c] = c != '\t';
    special[0x7F] = true;
    special['\\'] = special[','] = special[';'] = true;
    return special;
}
constexpr std::array<bool, 256> special = make_special();

// Bytes that append_unescaped must look at.
constexpr std::array<bool, 256> make_unescape_special() {
    std::array<bool, 256> table = make_special();
    // A bare comma or semicolon is ordinary text when unescaping, so the run need not stop there.
    table[','] = table[';'] = false;
    return table;
}
constexpr std::array<bool, 256> unescape_special = make_unescape_special();

// ASCII punctuation, which a backslash before it cannot mean to be kept;
// before a letter or a digit it most likely stands for itself ("C:\Users").
bool is_needless_escape(char c) {
    return (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') || (c >= '{' && c <= '~');
}

}  // namespace

void append_unescaped(std::string_view raw, Bytes& out) {
    detail::count_work(raw.size());
    out.reserve(out.size() + raw.size());
    std::size_t i = 0;
    while (i < raw.size()) {
        std::size_t run = i;
        while (run < raw.size() && !unescape_special[static_cast<unsigned char>(raw[run])]) ++run;
        out.append(raw.data() + i, run - i);
        if (run == raw.size()) break;
        const char c = raw[run];
        if (c != '\\') {
            i = run + 1;  // a control character no text can hold
        } else if (run + 1 == raw.size()) {
            out += '\\';
            i = run + 1;
        } else {
            const char next = raw[run + 1];
            i = run + 2;
            switch (next) {
                case '\\':
                case ',':
                case ';': out += next; break;
                case 'n':
                case 'N': out += '\n'; break;
                default:
                    if (is_needless_escape(next)) {
                        // "\"" (Gmail) or "\:": the character itself, as the
                        // common readers take it.
                        out += next;
                        break;
                    }
                    // Not an escape: the backslash stays, and what follows
                    // is read as usual.
                    out += '\\';
                    i = run + 1;
                    break;
            }
        }
    }
}

void split_components(std::string_view raw, char separator, std::vector<std::string_view>& parts) {
    detail::count_work(raw.size());
    // Earlier contents are discarded. The parts are views into raw, so its buffer must outlive
    // them.
    parts.clear();
    std::size_t start = 0;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\') {
            // Skips the escaped character, so "a\;b;c" splits into "a\;b" and "c". After a final
            // backslash i passes the end, which just ends the loop.
            ++i;
        } else if (raw[i] == separator) {
            parts.push_back(raw.substr(start, i - start));
            start = i + 1;
        }
    }
    parts.push_back(raw.substr(start));
}

void append_escaped(std::string_view text, Bytes& out) {
    detail::count_work(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t run = i;
        while (run < text.size() && !special[static_cast<unsigned char>(text[run])]) ++run;
        out.append(text.data() + i, run - i);
        if (run == text.size()) break;
        const char c = text[run];
        i = run + 1;
        switch (c) {
            case '\\': out += "\\\\"; break;
            case ',': out += "\\,"; break;
            case ';': out += "\\;"; break;
            case '\n': out += "\\n"; break;
            case '\r':
                out += "\\n";
                // i already stands behind the CR, so a following LF is swallowed and the pair
                // gives one "\n".
                if (i < text.size() && text[i] == '\n') ++i;
                break;
            default: break;  // a control character: left out
        }
    }
}

}  // namespace orv::interchange

namespace orv::interchange {

// Unlike append_escaped, this leaves backslashes, commas and semicolons alone, so existing escapes
// and component separators keep their meaning: "a;b" stays two components.
void append_line_breaks_escaped(std::string_view text, Bytes& out) {
    detail::count_work(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out += "\\n";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += c;
        }
    }
}

}  // namespace orv::interchange
