// SPDX-License-Identifier: MIT
#pragma once
// Contacts as CSV with the headings of Google Contacts' export (the newer
// "First Name", "E-mail 1 - Label", "E-mail 1 - Value", ...): UTF-8 without
// a byte order mark, CR LF, a heading row and a row for each contact, as
// many "E-mail N", "Phone N", "Address N", "Website N", "IM N" and
// "Event N" columns as the contact with the most needs. Several values in
// a field (nicknames, groups, e-mail addresses of one kind in a row) are
// joined with " ::: ", as Google joins them; the contact's groups end with
// Google's own "* myContacts"; the first birthday is "Birthday" (1984-06-02,
// --11-23 without a year), other events are "Event N"; a formatted name
// that the parts do not make is "File As". What the columns cannot hold
// (kept vCard lines, a photo's bytes, kinds' parameters) is not written.
// csv_reader.h reads all of it back.

#include <vector>

#include "interchange/vcard_writer.h"
#include "model/contact_book.h"

namespace orv::interchange {

// Every contact of the book, in id order.
WrittenText write_csv(const ContactBook& book);
// The contacts with these ids, in the order given.
WrittenText write_csv(const ContactBook& book, const std::vector<UnsignedLong>& ids);

}  // namespace orv::interchange
