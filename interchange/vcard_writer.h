// SPDX-License-Identifier: MIT
#pragma once
// Writing contacts as vCard 4.0 (RFC 6350) or 3.0 (RFC 2426): UTF-8, CR LF,
// folded at 75 octets, VERSION right after BEGIN, then PRODID, UID, FN, N
// (which 4.0 leaves out when it has no part), the e-mail addresses (the
// contact's first one first), phones, postal addresses (a house number in
// the street line, a label as 4.0's parameter or 3.0's LABEL), events, the
// note and the kept properties in the version's own syntax
// (version_forms.h). Whatever the reader makes of this text, the writer
// writes again byte for byte.

#include <vector>

#include "model/contact.h"
#include "model/contact_book.h"
#include "serialization/types.h"

namespace orv::interchange {

enum class VcardVersion { v3_0, v4_0 };

// Something left out of the text, with the contact it belongs to.
struct WriteWarning {
    UnsignedLong contact_id = 0;
    Bytes text;  // "contact 3 (Ann Lee): ..."
};

struct WrittenText {
    Bytes text;
    std::vector<WriteWarning> warnings;
};

// Every contact of the book, in id order.
WrittenText write_vcards(const ContactBook& book, VcardVersion version = VcardVersion::v4_0);
// The contacts with these ids, in the order given.
WrittenText write_vcards(const ContactBook& book, const std::vector<UnsignedLong>& ids,
                         VcardVersion version = VcardVersion::v4_0);
// One contact, for the clipboard.
WrittenText write_vcard(const Contact& contact, UnsignedLong id, VcardVersion version = VcardVersion::v4_0);

// The contact's UID, or for a contact without one an id derived from its
// contact id and names: "urn:uuid:" and a name-based UUID.
Bytes contact_uid(const Contact& contact, UnsignedLong id);

// The contact as it is written: every text that is not valid UTF-8 read as
// Windows-1252 (how the Windows program stored it and how the desktop
// program shows it), the control characters no value may hold left out
// (line breaks stay in texts, which write them as "\n", but not in kept
// lines), and kept lines that have a field of layout 4 taken into it
// (take_kept_fields). Returns `contact` itself when nothing changes, else
// `storage`.
const Contact& prepared_for_writing(const Contact& contact, Contact& storage);

}  // namespace orv::interchange
