// SPDX-License-Identifier: MIT
#pragma once
// A book as the Windows program's layout holds it: the names, the six texts
// of each address and the Birthday, Meeting and Gig events. What a copy
// leaves out is counted by kind, for the message that names it before the
// copy is written.

#include <cstddef>
#include <functional>
#include <map>

#include "model/contact_book.h"
#include "serialization/types.h"

namespace orv {

struct LeftOut {
    std::size_t email_addresses = 0;  // each contact's first one too
    std::size_t email_kinds = 0;      // a kind of the first e-mail address that has no address
    std::size_t phone_numbers = 0;
    std::size_t notes = 0;
    std::size_t uids = 0;
    std::size_t vcard_properties = 0;  // kept as read
    std::size_t address_kinds = 0;
    std::size_t post_office_boxes = 0;
    std::size_t formatted_names = 0;  // an FN that the names do not make
    std::size_t name_parts = 0;       // each prefix, additional name and suffix
    std::size_t nicknames = 0;
    std::size_t organisations = 0;  // with their units
    std::size_t job_titles = 0;
    std::size_t roles = 0;
    std::size_t web_addresses = 0;
    std::size_t categories = 0;  // each group of each contact
    std::size_t photos = 0;
    std::size_t im_addresses = 0;
    std::map<Bytes, std::size_t> events;  // by class name

    bool empty() const;
};

// Whether a contact's stored UID comes back without being stored: the one a
// contact without a UID is given from its id and names.
using UidComesBack = std::function<bool(UnsignedLong id, const Contact& contact)>;

// What windows_copy leaves out of the book. A UID counts unless
// `comes_back` says it comes back.
LeftOut left_out_of_windows_copy(const ContactBook& book, const UidComesBack& comes_back);

// The book with only what layout 1 holds, under the same ids.
ContactBook windows_copy(const ContactBook& book);

// "Left out: 3 e-mail addresses, 2 phone numbers, 1 note (layout 1 cannot
// hold them)", "... 1 note (layout 1 cannot hold it)"; empty when nothing is.
Bytes left_out_text(const LeftOut& left_out);

}  // namespace orv
