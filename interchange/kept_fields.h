// SPDX-License-Identifier: MIT
#pragma once
// Books of layout 3 keep what a card said beyond the fields of that layout
// as the card's own lines (m_kept): FN and N with more than the first and
// last name, NICKNAME, ORG, TITLE, ROLE, URL with its X-ABLabel, CATEGORIES,
// PHOTO, IMPP. Layout 4 has fields for them; on reading such a book they
// become the fields, as reading the card would make them, and every line
// the fields cannot hold (TITLE;LANGUAGE=fr, a second PHOTO) stays kept in
// its place. Nothing is lost or held twice: the export gives the same
// properties as before.

#include "model/contact.h"
#include "model/contact_book.h"

namespace orv::interchange {

// A contact that has fields of layout 4 is left as it is: it kept only
// what they could not hold. FN and N that no longer name the contact (an
// export leaves them out) go.
void take_kept_fields(Contact& contact);

// Whether take_kept_fields would take anything: a contact without fields of
// layout 4 that keeps a line of a property that has one.
bool holds_kept_fields(const Contact& contact);

// Every contact of a book, as it is read.
void take_kept_fields(ContactBook& book);

}  // namespace orv::interchange
