// SPDX-License-Identifier: MIT
#pragma once
// Base64 (RFC 4648) read back into bytes: the B encoding of a mail header's
// encoded words.

#include <optional>
#include <string_view>

#include "serialization/types.h"

namespace orv::interchange {

// The bytes the text stands for. Padding may be left out; none when a
// character is not of the alphabet, padding stands inside the text, or the
// length leaves a single character over, which stands for no byte.
std::optional<Bytes> base64_decoded(std::string_view text);

}  // namespace orv::interchange
