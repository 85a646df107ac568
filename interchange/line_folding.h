// SPDX-License-Identifier: MIT
#pragma once
// Writing content lines: folded so that no physical line is longer than 75
// octets without its line break (RFC 6350 3.2, RFC 5545 3.1), never inside a
// UTF-8 sequence, each line ended by CR LF.

#include <string_view>

#include "serialization/types.h"

namespace orv::interchange {

inline constexpr std::size_t fold_width = 75;

void append_folded(std::string_view line, Bytes& out);

}  // namespace orv::interchange
