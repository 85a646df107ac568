// SPDX-License-Identifier: MIT
#pragma once
// Physical lines to logical content lines. A line that begins with a space
// or a tab continues the one before it (RFC 6350 3.2; the one white-space
// character is removed). A quoted-printable line of vCard 2.1 that ends in
// '=' continues on the next line as it stands (a soft line break), except
// that END:VCARD is never swallowed. The base64 value of a vCard 2.1
// property may run on over lines that are not indented (old phones write
// them): a line of nothing but base64 characters after such a property
// continues it as it stands. Lines end in LF, CR LF or a CR alone (old Mac
// programs). Control characters other than TAB are dropped: no content
// line can hold them. Every physical line is copied at most once.

#include <cstddef>
#include <string_view>

#include "interchange/content_line.h"
#include "serialization/types.h"

namespace orv::interchange {

struct LogicalLine {
    std::string_view text;   // valid until the next call of next(), or as long as the input when in_input
    std::size_t line = 0;    // 1-based number of its first physical line
    std::size_t offset = 0;  // where its first physical line begins in the input
    std::size_t end = 0;     // just past its last line break in the input
    bool in_input = false;   // text is a part of the input itself
};

class Unfolder {
public:
    explicit Unfolder(std::string_view input) : input_(input) {}

    // The next logical line; false at the end of the input.
    bool next(LogicalLine& out);

private:
    // The physical line at pos_ without its line break; moves past it.
    std::string_view take_physical();
    // The logical line at pos_ holds base64 characters and nothing else
    // (but the control characters that are dropped).
    bool next_is_base64_text() const;
    bool next_is_end_of_card() const;
    // Whether `current` is a property whose value is base64.
    bool is_base64_property(std::string_view current);

    std::string_view input_;
    std::size_t pos_ = 0;
    std::size_t line_ = 0;
    Bytes joined_;
    ParameterStore store_;
};

}  // namespace orv::interchange
