// SPDX-License-Identifier: MIT
#pragma once
// One postal address, held by value inside a contact.

#include <string_view>

#include "serialization/archive.h"
#include "serialization/types.h"

namespace orv {

// Never reached through a base pointer, so nothing here is virtual.
class Address {
public:
    static const char* static_class_name() { return "Address"; }
    const char* class_name() const { return static_class_name(); }

    // The six texts in file order; from layout 3 on the kind and post box.
    void serialize(IArchive& archive);

    friend bool operator==(const Address&, const Address&) = default;

    Bytes name_or_number;
    Bytes street;
    Bytes town;
    Bytes state;
    Bytes code;
    Bytes country;
    // Layout 3 on: the kind ("home", "work", ...) and a post office box.
    Bytes kind{};
    Bytes po_box{};
};

}  // namespace orv
