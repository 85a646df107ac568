#pragma once
// A deterministic contact book of a given size: the same count and seed give
// the same book on every machine. Contacts have 0 to 3 addresses and 0 to 4
// events with short, realistic texts.

#include <cstddef>
#include <cstdint>

#include "model/contact_book.h"

namespace orv::bench {

ContactBook generate_book(std::size_t contacts, std::uint64_t seed = 1);

}  // namespace orv::bench
