// SPDX-License-Identifier: MIT
#pragma once
// Value kinds carried by the archive. Widths are fixed on every platform: files
// written where `long` is 32 bits must read back where it is 64.

#include <cstdint>
#include <string>

namespace orv {

// The only string type of the library: 8-bit bytes with an explicit length,
// never converted between character sets.
using Bytes = std::string;

using UnsignedLong = std::uint32_t;
using SignedLong = std::int32_t;
using UnsignedInt = std::uint32_t;
using SignedInt = std::int32_t;
using UnsignedShort = std::uint16_t;
using SignedShort = std::int16_t;

// Windows layout: a 32-bit part, two 16-bit parts, eight bytes.
struct Guid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::uint8_t data4[8] = {};

    friend bool operator==(const Guid&, const Guid&) = default;
};

}  // namespace orv
