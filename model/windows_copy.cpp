// SPDX-License-Identifier: MIT
#include "model/windows_copy.h"

#include <string>
#include <utility>
#include <vector>

#include "model/book_file.h"

namespace orv {

// Reduces a book to what layout 1 holds and reports what that drops. One pass over the contacts
// counts the losses, another builds the reduced book, and the counts are then put into a sentence.
// Counting and copying are separate code that must agree: both ask layout_1_holds about events,
// but the other members are matched by hand. A member added to a contact needs its own count here,
// in the test for emptiness and in the text.
bool LeftOut::empty() const {
    return email_addresses == 0 && email_kinds == 0 && phone_numbers == 0 && notes == 0 && uids == 0 &&
           vcard_properties == 0 && address_kinds == 0 && post_office_boxes == 0 && formatted_names == 0 &&
           name_parts == 0 && nicknames == 0 && organisations == 0 && job_titles == 0 && roles == 0 &&
           web_addresses == 0 && categories == 0 && photos == 0 && im_addresses == 0 && events.empty();
}

LeftOut left_out_of_windows_copy(const ContactBook& book, const UidComesBack& comes_back) {
    LeftOut left;
    for (const auto& [id, contact] : book) {
        // A contact with a first address and two more adds 3; with the first one empty it adds 2.
        left.email_addresses += (contact.m_email.empty() ? 0 : 1) + contact.m_emails.size();
        // Any other kind goes with its address.
        if (contact.m_email.empty() && !contact.m_email_kind.empty()) ++left.email_kinds;
        left.phone_numbers += contact.m_phones.size();
        if (!contact.m_note.empty()) ++left.notes;
        // An empty function is tested for before the call, since calling it would throw; without
        // one, every stored UID counts.
        if (!contact.m_uid.empty() && !(comes_back && comes_back(id, contact))) ++left.uids;
        left.vcard_properties += contact.m_kept.size();
        for (const Address& address : contact.m_addresses) {
            if (!address.kind.empty()) ++left.address_kinds;
            if (!address.po_box.empty()) ++left.post_office_boxes;
        }
        // A class gets an entry only when one of its events is dropped, so an empty map means that
        // no event was.
        for (const auto& event : contact.m_events)
            if (!layout_1_holds(*event)) ++left.events[event->class_name()];
        if (!contact.card().m_formatted_name.empty()) ++left.formatted_names;
        left.name_parts += contact.card().m_prefixes.size() + contact.card().m_additional_names.size() +
                           contact.card().m_suffixes.size();
        left.nicknames += contact.card().m_nicknames.size();
        // One per contact, however many units there are.
        if (!contact.card().m_org.empty() || !contact.card().m_org_units.empty()) ++left.organisations;
        if (!contact.card().m_title.empty()) ++left.job_titles;
        if (!contact.card().m_role.empty()) ++left.roles;
        left.web_addresses += contact.card().m_urls.size();
        left.categories += contact.card().m_categories.size();
        if (!contact.card().m_photo.empty()) ++left.photos;
        left.im_addresses += contact.card().m_impps.size();
    }
    return left;
}

// Contacts are built up from nothing, so a new member of Contact stays out unless it is copied
// here. Addresses work the other way round: they are copied whole and then cleared, so a new
// member of Address goes along unless it is cleared here.
ContactBook windows_copy(const ContactBook& book) {
    ContactBook copy;
    for (const auto& [id, contact] : book) {
        // Creates the entry under the same id, so a contact with nothing to keep still appears in
        // the copy.
        Contact& kept = copy[id];
        kept.m_first = contact.m_first;
        kept.m_last = contact.m_last;
        kept.m_addresses.reserve(contact.m_addresses.size());
        for (const Address& address : contact.m_addresses) {
            Address& a = kept.m_addresses.emplace_back(address);
            a.kind.clear();
            a.po_box.clear();
        }
        // Each kept event is cloned, so the copy has event objects of its own; their order stays.
        for (const auto& event : contact.m_events)
            if (layout_1_holds(*event)) kept.m_events.push_back(event->clone());
    }
    return copy;
}

Bytes left_out_text(const LeftOut& left) {
    std::vector<Bytes> items;
    std::size_t things = 0;
    // Adds up the things as well as listing the kinds, because the ending depends on the total:
    // one kind with a count of 3 is still plural.
    const auto add = [&](std::size_t count, std::string_view one, std::string_view many) {
        if (count == 0) return;
        things += count;
        items.push_back(std::to_string(count) + ' ' + Bytes(count == 1 ? one : many));
    };
    add(left.email_addresses, "e-mail address", "e-mail addresses");
    add(left.email_kinds, "e-mail kind", "e-mail kinds");
    add(left.phone_numbers, "phone number", "phone numbers");
    add(left.notes, "note", "notes");
    add(left.uids, "UID", "UIDs");
    add(left.vcard_properties, "other vCard property", "other vCard properties");
    add(left.address_kinds, "address kind", "address kinds");
    add(left.post_office_boxes, "post office box", "post office boxes");
    add(left.formatted_names, "formatted name", "formatted names");
    add(left.name_parts, "name part", "name parts");
    add(left.nicknames, "nickname", "nicknames");
    add(left.organisations, "organisation", "organisations");
    add(left.job_titles, "job title", "job titles");
    add(left.roles, "role", "roles");
    add(left.web_addresses, "web address", "web addresses");
    add(left.categories, "category", "categories");
    add(left.photos, "photo", "photos");
    add(left.im_addresses, "IM address", "IM addresses");
    for (const auto& [name, count] : left.events) add(count, name + " event", name + " events");
    // Every zero count was skipped, so no items means nothing was left out.
    if (items.empty()) return {};
    Bytes text = "Left out: ";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += ", ";
        text += items[i];
    }
    // One note gives "it"; one note and one UID are two things and give "them".
    text += things == 1 ? " (layout 1 cannot hold it)" : " (layout 1 cannot hold them)";
    return text;
}

}  // namespace orv
