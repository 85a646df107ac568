// SPDX-License-Identifier: MIT
#pragma once
// Backslash escapes of vCard and iCalendar values (RFC 6350 3.4, RFC 5545
// 3.3.11) and the splitting of structured values into components.

#include <string_view>
#include <vector>

#include "serialization/types.h"

namespace orv::interchange {

// Appends the text of an escaped value: "\\", "\,", "\;", "\n" and "\N" are
// undone, a backslash before other ASCII punctuation ("\"", "\:") is dropped,
// any other backslash stays with the character after it, and the control
// characters, which no value may hold and the writers leave out, are
// dropped (all but TAB; a line break is only ever "\n").
void append_unescaped(std::string_view raw, Bytes& out);

// Splits a structured value at each `separator` that no backslash escapes;
// the parts keep their escapes. An empty value gives one empty part.
void split_components(std::string_view raw, char separator, std::vector<std::string_view>& parts);

// Appends text as an escaped value: backslash, comma and semicolon get a
// backslash, every line break becomes "\n", and the other control
// characters (which no value may hold) are left out; TAB stays.
void append_escaped(std::string_view text, Bytes& out);

// Appends the text with each line break (CR LF, CR, LF) as "\n": what
// quoted-printable decodes to, made a value again.
void append_line_breaks_escaped(std::string_view text, Bytes& out);

}  // namespace orv::interchange
