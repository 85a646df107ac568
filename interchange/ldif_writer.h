// SPDX-License-Identifier: MIT
#pragma once
// Contacts as LDIF (RFC 2849) with the attributes Thunderbird exports and
// imports (ldif_reader.h reads them back): an entry a contact, its dn made
// of its cn and first e-mail address, a value in base64 after "::" when it
// is not plain ASCII or begins or ends in a way LDIF cannot say. A
// Thunderbird card has two e-mail addresses, one phone of each kind (work,
// home, fax, pager, mobile), a home and a work address and two web
// addresses: what is beyond that is left out with a warning that names the
// contact.

#include <vector>

#include "interchange/vcard_writer.h"
#include "model/contact_book.h"

namespace orv::interchange {

WrittenText write_ldif(const ContactBook& book);
WrittenText write_ldif(const ContactBook& book, const std::vector<UnsignedLong>& ids);

}  // namespace orv::interchange
