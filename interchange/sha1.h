// SPDX-License-Identifier: MIT
#pragma once
// SHA-1 (FIPS 180-4), only for name-based UUIDs (RFC 4122 version 5): an
// identifier derived from names, not a security measure.

#include <array>
#include <cstdint>
#include <string_view>

namespace orv::interchange {

std::array<std::uint8_t, 20> sha1(std::string_view data);

}  // namespace orv::interchange
