// SPDX-License-Identifier: MIT
#pragma once
// Carrying string values that would break their element. A value holding a
// double quote, '<' or '>' is written with the references &#34; &#38; &#60;
// &#62; for " & < >, and the reader decodes exactly those four. A value that
// already holds one of those reference texts is escaped the same way, so no
// text is ambiguous; every other value is written byte for byte. An escaped
// text is always longer than the value, whose length the element stores, so
// the reader takes a text exactly as long as that length byte for byte (as a
// writer that never escapes stored it) and decodes every other.

#include <string_view>

#include "serialization/types.h"

namespace orv {

bool value_needs_escape(std::string_view value);
void append_attribute_value(Bytes& out, std::string_view value);

// Decodes the four references into `out` (replacing its contents).
void decode_attribute_value(std::string_view text, Bytes& out);

}  // namespace orv
