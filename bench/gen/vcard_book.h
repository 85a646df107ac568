// SPDX-License-Identifier: MIT
#pragma once
// A deterministic contact book shaped like an exported address book: the
// generated book's names, addresses and events, and per contact a UID,
// 1 to 3 phones and 0 to 2 further e-mail addresses with the kinds phones
// and webmail use, an address kind, now and then a note and a kept property.

#include <cstddef>
#include <cstdint>

#include "model/contact_book.h"

namespace orv::bench {

ContactBook generate_vcard_book(std::size_t contacts, std::uint64_t seed = 1);

}  // namespace orv::bench
