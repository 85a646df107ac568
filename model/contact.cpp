// SPDX-License-Identifier: MIT
#include "model/contact.h"

#include <algorithm>
#include <utility>

#include "model/pieces.h"
#include "model/tag_names.h"
#include "serialization/adapters.h"

namespace orv {

// One function serves both directions: the archive decides whether each call reads or writes the
// member. Writing follows the order of the calls, so swapping two of them changes the file's
// layout.
void Phone::serialize(IArchive& archive) {
    orv::serialize(archive, m_kind, tags::phone::kind);
    orv::serialize(archive, m_number, tags::phone::number);
}

void EmailAddress::serialize(IArchive& archive) {
    orv::serialize(archive, m_kind, tags::email::kind);
    orv::serialize(archive, m_address, tags::email::address);
}

void WebAddress::serialize(IArchive& archive) {
    orv::serialize(archive, m_kind, tags::url::kind);
    orv::serialize(archive, m_url, tags::url::url);
}

void ImAddress::serialize(IArchive& archive) {
    orv::serialize(archive, m_kind, tags::impp::kind);
    orv::serialize(archive, m_uri, tags::impp::uri);
}

// The arguments are taken by value and moved in. Everything else starts empty, with no card fields
// allocated.
Contact::Contact(Bytes first, Bytes last, Bytes email)
    : m_first(std::move(first)), m_last(std::move(last)), m_email(std::move(email)) {}

// Written by hand because m_events and m_card_fields hold unique_ptrs, which cannot be copied. The
// members start out empty and assign() fills them.
Contact::Contact(const Contact& other) { assign(other); }

Contact& Contact::operator=(const Contact& other) {
    assign(other);
    return *this;
}

void Contact::assign(const Contact& other) {
    // Clearing our events first would destroy the source's as well.
    if (&other == this) return;
    // Copy everything first and then only move, so that an allocation
    // failure leaves this contact untouched.
    Bytes first = other.m_first;
    Bytes last = other.m_last;
    Bytes email = other.m_email;
    std::vector<Address> addresses = other.m_addresses;
    std::vector<Phone> phones = other.m_phones;
    std::vector<EmailAddress> emails = other.m_emails;
    Bytes note = other.m_note;
    Bytes uid = other.m_uid;
    std::vector<Bytes> kept = other.m_kept;
    Bytes email_kind = other.m_email_kind;
    // Tests the content, not the pointer: a source whose card fields are allocated but all empty
    // gives a copy with a null pointer. The two still compare equal, since operator== goes through
    // card().
    std::unique_ptr<CardFields> card_fields =
        other.has_card_fields() ? std::make_unique<CardFields>(*other.m_card_fields) : nullptr;
    std::vector<std::unique_ptr<IEvent>> events;
    events.reserve(other.m_events.size());
    // Each event is dereferenced here and in operator==, so m_events must never hold a null
    // pointer.
    for (const auto& event : other.m_events) events.push_back(event->clone());

    m_events = std::move(events);  // destroys the old events
    m_first = std::move(first);
    m_last = std::move(last);
    m_email = std::move(email);
    m_addresses = std::move(addresses);
    m_phones = std::move(phones);
    m_emails = std::move(emails);
    m_note = std::move(note);
    m_uid = std::move(uid);
    m_kept = std::move(kept);
    m_email_kind = std::move(email_kind);
    m_card_fields = std::move(card_fields);
}

// A member whose version test fails is neither read nor written. Reading a version 2 file
// therefore fills names, addresses, events and m_email but leaves phones, note and the rest as
// they were, and storing at version 2 drops them. A new member needs a new version test, or older
// files would be read with a layout they don't have.
void Contact::serialize(IArchive& archive) {
    orv::serialize(archive, m_first, tags::contact::first);
    orv::serialize(archive, m_last, tags::contact::last);
    orv::serialize(archive, m_addresses, tags::contact::addresses);
    orv::serialize(archive, m_events, tags::contact::events);
    if (archive.version() > 1) orv::serialize(archive, m_email, tags::contact::email);
    if (archive.version() > 2) {
        orv::serialize(archive, m_phones, tags::contact::phones);
        orv::serialize(archive, m_emails, tags::contact::emails);
        // A note or an inline photo may be far longer than a line can hold.
        serialize_in_pieces(archive, m_note, tags::contact::note);
        orv::serialize(archive, m_uid, tags::contact::uid);
        serialize_in_pieces(archive, m_kept, tags::contact::kept);
        orv::serialize(archive, m_email_kind, tags::contact::email_kind);
    }
    if (archive.version() > 3) serialize_card_fields(archive);
}

// Must name every field of the class. Copying and storing both rely on it through
// has_card_fields(), so a field left out would be lost whenever it is the only one set. A list
// holding one empty text counts as not empty.
bool CardFields::empty() const {
    return m_formatted_name.empty() && m_prefixes.empty() && m_additional_names.empty() && m_suffixes.empty() &&
           m_nicknames.empty() && m_org.empty() && m_org_units.empty() && m_title.empty() && m_role.empty() &&
           m_urls.empty() && m_categories.empty() && m_photo.empty() && m_impps.empty();
}

void CardFields::serialize(IArchive& archive) {
    orv::serialize(archive, m_formatted_name, tags::contact::formatted_name);
    orv::serialize(archive, m_prefixes, tags::contact::prefixes);
    orv::serialize(archive, m_additional_names, tags::contact::additional_names);
    orv::serialize(archive, m_suffixes, tags::contact::suffixes);
    orv::serialize(archive, m_nicknames, tags::contact::nicknames);
    orv::serialize(archive, m_org, tags::contact::org);
    orv::serialize(archive, m_org_units, tags::contact::org_units);
    orv::serialize(archive, m_title, tags::contact::title);
    orv::serialize(archive, m_role, tags::contact::role);
    orv::serialize(archive, m_urls, tags::contact::urls);
    orv::serialize(archive, m_categories, tags::contact::categories);
    orv::serialize(archive, m_photo, tags::contact::photo);
    orv::serialize(archive, m_impps, tags::contact::impps);
}

bool Contact::has_card_fields() const { return m_card_fields && !m_card_fields->empty(); }

// Contacts without card fields all share one constant object, so reading allocates nothing. A
// reference to a contact's own fields ends when assign() or a read replaces them.
const CardFields& Contact::card() const {
    static const CardFields none;
    return m_card_fields ? *m_card_fields : none;
}

// Allocates even if the caller then sets nothing, which is harmless because has_card_fields()
// looks at the content.
CardFields& Contact::change_card() {
    if (!m_card_fields) m_card_fields = std::make_unique<CardFields>();
    return *m_card_fields;
}

// The fields of layout 4 are one "vector" of no class or one, so that a
// contact without any of them takes two lines of the file, not forty.
void Contact::serialize_card_fields(IArchive& archive) {
    if (archive.is_storing()) {
        const bool present = has_card_fields();
        archive.begin_container("vector", tags::contact::card_fields, present ? 1 : 0);
        if (present) orv::serialize(archive, *m_card_fields, container_element_name('V', 0));
        archive.end_container("vector");
        return;
    }
    // Dropped first, so that a count of 0 leaves the contact with none instead of its earlier
    // fields.
    m_card_fields.reset();
    UnsignedInt count = 0;
    archive.read_unsigned_int("vector", "count", count);
    // Any count is accepted: with 3, all three elements are read and the last one stays. Each is
    // read into a fresh object and moved in only once complete.
    for (UnsignedInt i = 0; i < count; ++i) {
        auto fields = std::make_unique<CardFields>();
        orv::serialize(archive, *fields, tags::contact::card_fields);
        m_card_fields = std::move(fields);
    }
}

// The size returned includes texts already in the array: with 2 there before, it is 5. The dot is
// added even when a name is empty.
std::size_t Contact::describe(std::vector<Bytes>& texts) const {
    texts.emplace_back("Contact");
    texts.push_back(m_first + '.' + m_last);
    texts.push_back(m_email);
    return texts.size();
}

// Order matters in the lists, events included. The four-iterator std::equal gives false when the
// numbers of events differ.
bool operator==(const Contact& a, const Contact& b) {
    return a.m_first == b.m_first && a.m_last == b.m_last && a.m_email == b.m_email && a.m_addresses == b.m_addresses &&
           a.m_phones == b.m_phones && a.m_emails == b.m_emails && a.m_note == b.m_note && a.m_uid == b.m_uid &&
           a.m_kept == b.m_kept && a.m_email_kind == b.m_email_kind && a.card() == b.card() &&
           std::equal(a.m_events.begin(), a.m_events.end(), b.m_events.begin(), b.m_events.end(),
                      [](const auto& x, const auto& y) { return *x == *y; });
}

}  // namespace orv
