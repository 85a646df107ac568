// SPDX-License-Identifier: MIT
#pragma once
// Contacts from LDIF (RFC 2849) as Thunderbird exports its address books:
// an entry a contact, separated by blank lines, lines folded by a leading
// space, values after "::" in base64, comments after '#'. Thunderbird's
// attributes go where its own fields do: givenName, sn and cn to the names,
// mail and mozillaSecondEmail to the e-mail addresses, telephoneNumber
// (work), homePhone, mobile, pager and facsimileTelephoneNumber to the
// phones, mozillaHome... and the work attributes (street, l, st,
// postalCode, c) to a home and a work address, o, ou and title to the
// organisation, department and job title, mozillaWorkUrl and
// mozillaHomeUrl to the web addresses, birthyear, birthmonth and birthday
// to a birthday, description to the note; other attributes are not read.
// An entry with a line that is not LDIF is left out with a warning that
// names the line, as the vCard reader does; so is a mailing list.

#include <string_view>

#include "interchange/vcard_reader.h"

namespace orv::interchange {

// The first line that is not blank or a comment is a "dn:" (after an
// optional "version:").
bool looks_like_ldif(std::string_view bytes);

void read_ldif(std::string_view bytes, IReadSink& sink, const ReadOptions& options = {});
ReadResult read_ldif(std::string_view bytes, const ReadOptions& options = {});

}  // namespace orv::interchange
