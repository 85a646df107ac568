// SPDX-License-Identifier: MIT
#include "model/address.h"

#include "model/tag_names.h"
#include "serialization/adapters.h"

namespace orv {

// Passes the address's texts through the archive in a fixed order that files depend on; kind and
// po_box follow only above version 2, so reading an older layout leaves those two as they were.
void Address::serialize(IArchive& archive) {
    orv::serialize(archive, name_or_number, tags::address::name_or_number);
    orv::serialize(archive, street, tags::address::street);
    orv::serialize(archive, town, tags::address::town);
    orv::serialize(archive, state, tags::address::state);
    orv::serialize(archive, code, tags::address::code);
    orv::serialize(archive, country, tags::address::country);
    if (archive.version() > 2) {
        orv::serialize(archive, kind, tags::address::kind);
        orv::serialize(archive, po_box, tags::address::po_box);
    }
}

}  // namespace orv
