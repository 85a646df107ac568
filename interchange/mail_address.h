// SPDX-License-Identifier: MIT
#pragma once
// The mailboxes of an address field of a mail message (From, To, Cc,
// Reply-To: RFC 5322's address-list), as mail programs write them:
//
//   Ann Lee <ann@example.org>, "Lee, Ann" <ann@example.org>
//   =?UTF-8?Q?Zo=C3=AB?= <zoe@example.org>     (RFC 2047)
//   ann@example.org (Ann Lee)                  (the old form: the name in a comment)
//   friends: ann@example.org, bob@example.org;  (a group)
//   undisclosed-recipients:;                    (an empty group)
//
// Comments, quoted strings with their backslash escapes, a route before an
// address (<@relay:ann@example.org>) and encoded words inside quotes (which
// RFC 2047 does not allow and many programs write) are read as mail programs
// read them.

#include <string_view>
#include <vector>

#include "serialization/types.h"

namespace orv::interchange {

struct MailAddress {
    Bytes name;     // the display name in UTF-8, white space made single; empty when none
    Bytes address;  // the address as written ("ann@example.org")
    friend bool operator==(const MailAddress&, const MailAddress&) = default;
};

// The mailboxes of an unfolded field value, in order. What holds no address
// with an '@' between a local part and a domain (a group's name, a name
// alone) gives none. A name that is the address itself, or quotes around a
// name ("'Ann Lee'"), are no part of it.
std::vector<MailAddress> parse_address_list(std::string_view value);

}  // namespace orv::interchange
