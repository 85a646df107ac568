#pragma once
// Physical lines to logical content lines. A line that begins with a space
// or a tab continues the one before it (RFC 6350 3.2; the one white-space
// character is removed). A quoted-printable line of vCard 2.1 that ends in
// '=' continues on the next line as it stands (a soft line break), except
// that END:VCARD is never swallowed. Lines end in LF or CR LF. Control
// characters other than TAB are dropped: no content line can hold them.

#include <cstddef>
#include <string_view>

#include "serialization/types.h"

namespace orv::interchange {

struct LogicalLine {
    std::string_view text;  // valid until the next call of next(), or as long as the input when in_input
    std::size_t line = 0;   // 1-based number of its first physical line
    bool in_input = false;  // text is a part of the input itself
};

class Unfolder {
public:
    explicit Unfolder(std::string_view input) : input_(input) {}

    // The next logical line; false at the end of the input.
    bool next(LogicalLine& out);

    // Physical lines read so far.
    std::size_t lines_read() const { return line_; }

private:
    // The physical line at pos_ without its line break; moves past it.
    std::string_view take_physical();
    bool next_is_end_of_card() const;

    std::string_view input_;
    std::size_t pos_ = 0;
    std::size_t line_ = 0;
    Bytes joined_;
};

}  // namespace orv::interchange
