#include "interchange/unfold.h"

#include <cstring>

#include "interchange/ascii.h"
#include "interchange/content_line.h"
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

bool Unfolder::next(LogicalLine& out) {
    if (pos_ >= input_.size()) return false;
    out.line = line_ + 1;
    std::string_view current = take_physical();
    bool joined = false;
    const auto own = [&] {
        if (!joined) {
            joined_.assign(current);
            joined = true;
        }
    };
    int quoted_printable = -1;       // not known yet
    std::size_t colon_searched = 0;  // the header is looked for in new text only
    while (pos_ < input_.size()) {
        // A soft line break of quoted-printable: the next line goes on as it
        // stands, even when it begins with a space.
        if (!current.empty() && current.back() == '=') {
            if (quoted_printable < 0 && current.find(':', colon_searched) != std::string_view::npos)
                quoted_printable = header_says_quoted_printable(current) ? 1 : 0;
            colon_searched = current.size();
            if (quoted_printable == 1 && !next_is_end_of_card()) {
                own();
                joined_.pop_back();
                joined_.append(take_physical());
                current = joined_;
                continue;
            }
        }
        if (!is_blank(input_[pos_])) break;
        const std::string_view continuation = take_physical();
        own();
        joined_.append(continuation.substr(1));
        current = joined_;
    }
    out.text = current;
    return true;
}

}  // namespace orv::interchange
