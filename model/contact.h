// SPDX-License-Identifier: MIT
#pragma once
// One person of the contact book. A contact owns its events: copies get
// fresh clones, never shared pointers.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "model/address.h"
#include "model/events.h"
#include "model/photo.h"
#include "serialization/archive.h"
#include "serialization/types.h"

namespace orv {

// A phone number as the user typed it, with its kind ("home", "work",
// "cell", ... or empty).
class Phone {
public:
    static const char* static_class_name() { return "Phone"; }
    const char* class_name() const { return static_class_name(); }
    void serialize(IArchive& archive);
    friend bool operator==(const Phone&, const Phone&) = default;

    Bytes m_kind;
    Bytes m_number;
};

// An e-mail address beyond the contact's first one, with its kind.
class EmailAddress {
public:
    static const char* static_class_name() { return "Email"; }
    const char* class_name() const { return static_class_name(); }
    void serialize(IArchive& archive);
    friend bool operator==(const EmailAddress&, const EmailAddress&) = default;

    Bytes m_kind;
    Bytes m_address;
};

// A web address (vCard's URL) with its kind, as a phone has one.
class WebAddress {
public:
    static const char* static_class_name() { return "WebAddress"; }
    const char* class_name() const { return static_class_name(); }
    void serialize(IArchive& archive);
    friend bool operator==(const WebAddress&, const WebAddress&) = default;

    Bytes m_kind;
    Bytes m_url;
};

// An instant-messaging address (vCard's IMPP, "xmpp:ann@example.org") with
// its kind, which holds the service too (X-SERVICE-TYPE=Skype).
class ImAddress {
public:
    static const char* static_class_name() { return "ImAddress"; }
    const char* class_name() const { return static_class_name(); }
    void serialize(IArchive& archive);
    friend bool operator==(const ImAddress&, const ImAddress&) = default;

    Bytes m_kind;
    Bytes m_uri;
};

// What a card says of a person besides the names, addresses, phones,
// e-mail addresses, events and note: the rest of the name, nicknames,
// organisation, title, role, web and IM addresses, groups and a photo.
// A contact's, from layout 4 on.
class CardFields {
public:
    static const char* static_class_name() { return "CardFields"; }
    const char* class_name() const { return static_class_name(); }
    void serialize(IArchive& archive);
    // No field holds anything.
    bool empty() const;
    friend bool operator==(const CardFields&, const CardFields&) = default;

    // The name beyond the contact's m_first (given) and m_last (family).
    Bytes m_formatted_name;                 // FN, when it is not the one the parts make
    std::vector<Bytes> m_prefixes;          // "Dr."
    std::vector<Bytes> m_additional_names;  // middle names
    std::vector<Bytes> m_suffixes;          // "III", "Esq."
    std::vector<Bytes> m_nicknames;
    Bytes m_org;  // the organisation
    std::vector<Bytes> m_org_units;
    Bytes m_title;  // job title
    Bytes m_role;
    std::vector<WebAddress> m_urls;
    std::vector<Bytes> m_categories;  // the contact's groups
    Photo m_photo;
    std::vector<ImAddress> m_impps;
};

// Held by value only, so nothing here is virtual.
class Contact {
public:
    Contact() = default;
    Contact(Bytes first, Bytes last, Bytes email);
    Contact(const Contact& other);
    Contact& operator=(const Contact& other);
    Contact(Contact&&) noexcept = default;
    Contact& operator=(Contact&&) noexcept = default;
    ~Contact() = default;

    static const char* static_class_name() { return "Contact"; }
    const char* class_name() const { return static_class_name(); }

    // Deep copy: the old events are destroyed and the other's are cloned.
    // If cloning fails this contact is left as it was.
    void assign(const Contact& other);

    // m_email takes part only from layout version 2 on, the phones, further
    // e-mail addresses, note, UID and kept properties from layout 3 on, the
    // rest of the name and the other fields of a card from layout 4 on.
    void serialize(IArchive& archive);

    // Whether any field of layout 4 is set.
    bool has_card_fields() const;

    // Appends "Contact", "first.last" and the e-mail; returns the array's size.
    std::size_t describe(std::vector<Bytes>& texts) const;

    // Events compare by class and members, not by address.
    friend bool operator==(const Contact& a, const Contact& b);

    Bytes m_first;
    Bytes m_last;
    std::vector<Address> m_addresses;
    std::vector<std::unique_ptr<IEvent>> m_events;
    Bytes m_email;
    // Layout 3 on.
    std::vector<Phone> m_phones;
    std::vector<EmailAddress> m_emails;  // further addresses after m_email
    Bytes m_note;                        // multi-line text
    Bytes m_uid;                         // stable unique id, as vCard's UID
    // vCard properties the program does not understand, one unfolded
    // content line each, exactly as read ("X-FOO;TYPE=a:value").
    std::vector<Bytes> m_kept;
    Bytes m_email_kind;  // the kind of m_email
    // Layout 4 on: the rest of what a card says (CardFields), held apart so
    // that a contact without any of it costs one pointer. Read it with
    // card(), change it with change_card().
    std::unique_ptr<CardFields> m_card_fields;

    // The contact's card fields; empty ones when it has none.
    const CardFields& card() const;
    // The same to change, made when the contact has none.
    CardFields& change_card();

private:
    void serialize_card_fields(IArchive& archive);
};

}  // namespace orv
