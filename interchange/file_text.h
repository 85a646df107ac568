// SPDX-License-Identifier: MIT
#pragma once
// The text of a whole file that names no encoding of its own, as the
// address-book exports of other programs come: UTF-16 after its byte order
// mark (Outlook's "Unicode" export), UTF-8 with or without its mark, and
// Windows-1252 otherwise (Outlook's usual export).

#include <string_view>

#include "serialization/types.h"

namespace orv::interchange {

// The text in UTF-8, without a byte order mark.
Bytes file_text_as_utf8(std::string_view bytes);

}  // namespace orv::interchange
