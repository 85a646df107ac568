// SPDX-License-Identifier: MIT
#include "interchange/uid.h"

#include <array>
#include <cstdint>

#include "interchange/sha1.h"
#include "model/uid.h"

namespace orv::interchange {

namespace {

// The namespace of the program's name-based ids; a fixed random value.
constexpr std::array<std::uint8_t, 16> orv_namespace = {0x6f, 0x0a, 0xc2, 0xd5, 0x3b, 0x8e, 0x4b, 0x6e,
                                                        0x9a, 0x57, 0x1c, 0x0f, 0x8e, 0x2d, 0x4a, 0x91};

Bytes format_uuid(std::array<std::uint8_t, 16> bytes, int version) {
    // The version replaces the high half of byte 6: for version 5, 0x3B becomes 0x5B.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | (version << 4));
    // The top two bits become 10, the RFC 4122 variant, so this byte's first digit is 8, 9, a or
    // b.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    static constexpr char hex[] = "0123456789abcdef";
    Bytes text;
    text.reserve(36);
    for (std::size_t i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += hex[bytes[i] >> 4];
        text += hex[bytes[i] & 0x0F];
    }
    return text;
}

}  // namespace

Bytes random_uid() { return make_uid(); }

// Hashes the namespace's 16 bytes followed by the name and keeps the first 16 of the digest's 20
// bytes. The ids depend on both the namespace and this order, so a change to either gives every
// name a different id.
Bytes name_based_uuid(std::string_view name) {
    std::string data(reinterpret_cast<const char*>(orv_namespace.data()), orv_namespace.size());
    data.append(name);
    const auto digest = sha1(data);
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < 16; ++i) bytes[i] = digest[i];
    return format_uuid(bytes, 5);
}

}  // namespace orv::interchange
