// SPDX-License-Identifier: MIT
#pragma once
// What a kept line becomes in the version a card is written in. A kept line
// is written as it was read, from a card of any version; where that is not
// the syntax of the version being written, it is written that version's way:
//   - binary values: 3.0 writes PHOTO;ENCODING=b;TYPE=JPEG:<base64> (2.1's
//     ENCODING=BASE64 and bare JPEG become that), 4.0 a data: URI with the
//     media type, PHOTO:data:image/jpeg;base64,<base64> (for PHOTO, LOGO,
//     SOUND and KEY); a 4.0 data: URI goes into 3.0 as binary.
//   - a 2.1 parameter without a name (;WORK) is TYPE=WORK.
//   - the properties 4.0 dropped (PROFILE, NAME, MAILER, CLASS, AGENT,
//     SORT-STRING) are left out of 4.0, and a LABEL that belongs to no
//     address becomes, as 4.0 has it, the LABEL parameter of an ADR without
//     components.

#include <string_view>

#include "serialization/types.h"

namespace orv::interchange {

// The line to write; empty when it is left out. A line in the version's
// form comes back unchanged.
Bytes kept_line_for_version(std::string_view line, bool version_4);

}  // namespace orv::interchange
