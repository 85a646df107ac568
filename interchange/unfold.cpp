// SPDX-License-Identifier: MIT
#include "interchange/unfold.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "interchange/ascii.h"
#include "interchange/kept_line.h"
#include "serialization/work_count.h"

namespace orv::interchange {

namespace {

constexpr std::uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;

// The high bit of each byte of `word` that is zero.
constexpr std::uint64_t zero_bytes(std::uint64_t word) { return (word - ones) & ~word & highs; }

// The first LF or CR at or after `from`, else the end; eight bytes at a time.
std::size_t find_line_break(std::string_view text, std::size_t from) {
    std::size_t i = from;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        if ((zero_bytes(word ^ ('\n' * ones)) | zero_bytes(word ^ ('\r' * ones))) != 0) break;
    }
    for (; i < text.size(); ++i)
        if (text[i] == '\n' || text[i] == '\r') return i;
    return text.size();
}

bool is_control(char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b < 0x20 && c != '\t') || b == 0x7F;
}

// Eight bytes at a time: a word with no byte below 0x20 and none of 0x7F
// needs no closer look (TAB, allowed, is looked at byte by byte).
bool has_control(std::string_view text) {
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        const std::uint64_t low = (word - 0x20 * ones) & ~word & highs;
        if ((low | zero_bytes(word ^ (0x7F * ones))) == 0) continue;
        for (std::size_t j = i; j < i + 8; ++j)
            if (is_control(text[j])) return true;
    }
    for (; i < text.size(); ++i)
        if (is_control(text[i])) return true;
    return false;
}

// Control characters (but TAB) cannot stand in a content line: they are
// dropped before anything reads the line, so that no step sees them.
void append_clean(std::string_view text, Bytes& out) {
    detail::count_work(text.size());
    for (const char c : text)
        if (!is_control(c)) out += c;
}

bool is_base64_char(char c) { return is_alpha(c) || is_digit(c) || c == '+' || c == '/' || c == '='; }

bool is_base64_encoding(std::string_view value) { return iequals(value, "BASE64") || iequals(value, "B"); }

}  // namespace

std::string_view Unfolder::take_physical() {
    const std::size_t start = pos_;
    const std::size_t line_break = find_line_break(input_, start);
    pos_ = line_break;
    if (line_break < input_.size()) {
        ++pos_;
        if (input_[line_break] == '\r' && pos_ < input_.size() && input_[pos_] == '\n') ++pos_;
    }
    ++line_;
    detail::count_work(line_break - start + 1);
    return input_.substr(start, line_break - start);
}

bool Unfolder::next_is_end_of_card() const {
    std::string_view rest = input_.substr(pos_, 16);
    rest = rest.substr(0, std::min(rest.find('\n'), rest.find('\r')));
    while (!rest.empty() && is_blank(rest.back())) rest.remove_suffix(1);
    return iequals(rest, "END:VCARD");
}

bool Unfolder::next_is_base64_text() const {
    // The whole logical line that begins there, its folds included: a line
    // that merely begins like base64 and goes on in a fold is a property.
    bool any = false;
    for (std::size_t start = pos_, from = pos_;;) {
        std::size_t i = from;
        for (; i < input_.size() && input_[i] != '\n' && input_[i] != '\r'; ++i) {
            if (is_base64_char(input_[i]))
                any = true;
            else if (!is_control(input_[i]))
                break;
        }
        detail::count_work(i - start + 1);
        if (i < input_.size() && input_[i] != '\n' && input_[i] != '\r') return false;
        if (i == input_.size()) return any;
        i += input_[i] == '\r' && i + 1 < input_.size() && input_[i + 1] == '\n' ? 2 : 1;
        if (i == input_.size() || !is_blank(input_[i])) return any;
        start = i;
        from = i + 1;  // past the fold's white space
    }
}

bool Unfolder::is_base64_property(std::string_view current) {
    store_.clear();
    ContentLine line;
    if (!parse_content_line(current, line, store_)) return false;
    for (std::uint32_t p = 0; p < line.parameter_count; ++p) {
        const Parameter& parameter = store_.parameters[line.first_parameter + p];
        if (!parameter.name.empty() && !iequals(parameter.name, "ENCODING")) continue;
        for (std::uint32_t v = 0; v < parameter.value_count; ++v)
            if (is_base64_encoding(store_.values[parameter.first_value + v])) return true;
    }
    return false;
}

bool Unfolder::next(LogicalLine& out) {
    if (pos_ >= input_.size()) return false;
    out.line = line_ + 1;
    out.offset = pos_;
    std::string_view current = take_physical();
    bool joined = false;
    const auto own = [&] {
        if (!joined) {
            joined_.clear();
            append_clean(current, joined_);
            joined = true;
        }
    };
    if (has_control(current)) {
        own();
        current = joined_;
    }
    int quoted_printable = -1;       // not known yet
    int base64 = -1;                 // not known yet
    std::size_t colon_searched = 0;  // the header is looked for in new text only
    while (pos_ < input_.size()) {
        // A soft line break of quoted-printable: the next line goes on as it
        // stands, even when it begins with a space.
        if (!current.empty() && current.back() == '=') {
            // Read the parameters once the header is complete, exactly as the
            // reader will: a parameter that merely looks alike must not join
            // lines.
            if (quoted_printable < 0 && current.find(':', colon_searched) != std::string_view::npos) {
                ContentLine line;
                store_.clear();
                quoted_printable =
                    parse_content_line(current, line, store_) && encoding_of(line, store_).quoted_printable ? 1 : 0;
            }
            colon_searched = current.size();
            if (quoted_printable == 1 && !next_is_end_of_card()) {
                own();
                joined_.pop_back();
                append_clean(take_physical(), joined_);
                current = joined_;
                continue;
            }
        }
        if (is_blank(input_[pos_])) {
            const std::string_view continuation = take_physical();
            own();
            append_clean(continuation.substr(1), joined_);
            current = joined_;
            continue;
        }
        // Base64 text adds no colon, so the header stays as it is: its
        // parameters are read once, for all the lines that follow.
        if (!next_is_base64_text()) break;
        if (base64 < 0) base64 = is_base64_property(current) ? 1 : 0;
        if (base64 == 0) break;
        own();
        append_clean(take_physical(), joined_);
        current = joined_;
    }
    out.text = current;
    out.end = pos_;
    out.in_input = !joined;
    return true;
}

}  // namespace orv::interchange
