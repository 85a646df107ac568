/*
 * Moves one postal address to or from an archive; the order of the calls is the order of the
 * elements in the file.
 */
#include "model/address.h"

#include "serialization/adapters.h"

namespace orv {

void Address::serialize(IArchive& archive) {
    orv::serialize(archive, name_or_number, "name_or_number");
    orv::serialize(archive, street, "street");
    orv::serialize(archive, town, "town");
    orv::serialize(archive, state, "state");
    orv::serialize(archive, code, "code");
    orv::serialize(archive, country, "country");
    // Loading an older layout leaves both members as they were.
    if (archive.version() > 2) {
        orv::serialize(archive, kind, "kind");
        orv::serialize(archive, po_box, "po_box");
    }
}

}  // namespace orv
