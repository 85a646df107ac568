// SPDX-License-Identifier: MIT
#pragma once
// Quoted-printable values of vCard 2.1 (ENCODING=QUOTED-PRINTABLE). Soft line
// breaks are joined while unfolding; what is left here is "=XX".

#include <string_view>

#include "serialization/types.h"

namespace orv::interchange {

// Appends the decoded bytes. "=" followed by anything but two hex digits
// stays as it is, and a lone "=" at the end (a soft break with nothing
// after it) is dropped.
void append_quoted_printable_decoded(std::string_view encoded, Bytes& out);

}  // namespace orv::interchange
