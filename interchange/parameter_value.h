// SPDX-License-Identifier: MIT
#pragma once
// Parameter values with the RFC 6868 caret escapes: ^n is a line break, ^'
// a double quote and ^^ a caret. The writer quotes a value whenever it holds
// a character that would end it.

#include <string_view>

#include "serialization/types.h"

namespace orv::interchange {

// Appends the decoded value; a caret before any other character stays.
void append_parameter_decoded(std::string_view raw, Bytes& out);

// Appends the value as it is written after "NAME=": in double quotes when it
// holds a comma, semicolon, colon or a character that needs a caret escape,
// with carets, double quotes and line breaks escaped. Other control
// characters are left out.
void append_parameter_encoded(std::string_view value, Bytes& out);

}  // namespace orv::interchange
