#include "interchange/unfold.h"

#include <cstdint>
#include <cstring>

#include "interchange/ascii.h"
#include "interchange/content_line.h"
#include "interchange/kept_line.h"
#include "serialization/work_count.h"

namespace orv::interchange {

std::string_view Unfolder::take_physical() {
    const char* const start = input_.data() + pos_;
    const std::size_t left = input_.size() - pos_;
    const void* newline = std::memchr(start, '\n', left);
    std::size_t length = newline == nullptr ? left : static_cast<const char*>(newline) - start;
    pos_ += newline == nullptr ? left : length + 1;
    ++line_;
    detail::count_work(length + 1);
    if (length > 0 && start[length - 1] == '\r') --length;
    return {start, length};
}

bool Unfolder::next_is_end_of_card() const {
    std::string_view rest = input_.substr(pos_, 16);
    const std::size_t newline = rest.find('\n');
    if (newline != std::string_view::npos) rest = rest.substr(0, newline);
    while (!rest.empty() && (rest.back() == '\r' || is_blank(rest.back()))) rest.remove_suffix(1);
    return iequals(rest, "END:VCARD");
}

namespace {

bool is_control(char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b < 0x20 && c != '\t') || b == 0x7F;
}

// Eight bytes at a time: a word with no byte below 0x20 and none of 0x7F
// needs no closer look (TAB, allowed, is looked at byte by byte).
bool has_control(std::string_view text) {
    constexpr std::uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        const std::uint64_t low = (word - 0x20 * ones) & ~word & highs;
        const std::uint64_t del = word ^ (0x7F * ones);
        if ((low | ((del - ones) & ~del & highs)) == 0) continue;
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
    for (const char c : text)
        if (!is_control(c)) out += c;
}

}  // namespace

bool Unfolder::next(LogicalLine& out) {
    if (pos_ >= input_.size()) return false;
    out.line = line_ + 1;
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
                ParameterStore store;
                quoted_printable =
                    parse_content_line(current, line, store) && encoding_of(line, store).quoted_printable ? 1 : 0;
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
        if (!is_blank(input_[pos_])) break;
        const std::string_view continuation = take_physical();
        own();
        append_clean(continuation.substr(1), joined_);
        current = joined_;
    }
    out.text = current;
    out.in_input = !joined;
    return true;
}

}  // namespace orv::interchange
