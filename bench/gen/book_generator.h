// SPDX-License-Identifier: MIT
#pragma once
// A deterministic contact book of a given size: the same count and seed give
// the same book on every machine. Contacts have 0 to 3 addresses and 0 to 4
// events with short, realistic texts; with `photo_every` N, every Nth
// contact has a JPEG photo of 10 to 30 KB.

#include <cstddef>
#include <cstdint>

#include "model/contact_book.h"

namespace orv::bench {

ContactBook generate_book(std::size_t contacts, std::uint64_t seed = 1, std::size_t photo_every = 0);

}  // namespace orv::bench
