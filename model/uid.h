// SPDX-License-Identifier: MIT
#pragma once
// Stable unique ids for contacts, as vCard's UID and sync tools expect.

#include <array>
#include <cstdint>

#include "serialization/types.h"

namespace orv {

// A new random UUID: "urn:uuid:" and the RFC 4122 version-4 form in lower
// case, "urn:uuid:xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" with y one of 8, 9, a, b.
Bytes make_uid();

namespace detail {
// The text of those sixteen bytes once the version and variant bits are set.
Bytes uid_from_bytes(std::array<std::uint8_t, 16> bytes);
// Sixteen bytes from the clock, an address and a counter, for a machine
// without an entropy source: different on every call and in every run.
std::array<std::uint8_t, 16> fallback_uid_bytes();
}  // namespace detail

}  // namespace orv
