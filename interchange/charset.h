// SPDX-License-Identifier: MIT
#pragma once
// Character sets met in vCards and mail headers. Everything the reader hands to the model is
// UTF-8; everything the writers emit is UTF-8. A card that names no
// character set, or one we do not know, is read by the rule for texts of no
// stated encoding (encoding/text_decoding.h): UTF-8 when valid, otherwise
// Windows-1252, the code page the Windows program and Outlook store.

#include <string_view>

#include "serialization/types.h"

namespace orv::interchange {

enum class Charset {
    unspecified,  // no CHARSET parameter: UTF-8 when valid, Windows-1252 otherwise
    utf8,
    latin1,
    latin9,  // ISO-8859-15
    windows_1252,
    unknown,  // a name we do not know: treated like unspecified
};

// From a CHARSET parameter value, case-insensitive.
Charset charset_from_name(std::string_view name);

// Appends `bytes` read in `charset` as UTF-8.
void append_as_utf8(std::string_view bytes, Charset charset, Bytes& out);

// Whether the bytes are valid UTF-8 (encoding::is_valid_utf8), with the
// bytes it reads counted for the bounds on the work of reading a hostile
// card (serialization/work_count.h).
bool is_utf8(std::string_view bytes);

}  // namespace orv::interchange
