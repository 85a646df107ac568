// SPDX-License-Identifier: MIT
#include "app/document/contact_merge.h"

#include <QCoreApplication>
#include <QString>
#include <QUndoStack>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

#include "app/document/app_doc.h"
#include "app/document/duplicates.h"
#include "app/document/edit_commands.h"
#include "model/book_file.h"
#include "model/field_limits.h"

namespace orv::doc {

namespace {

using Contacts = std::vector<const orv::Contact*>;

// The name as one piece: parts and formatted name belong together, since
// a formatted name taken from another contact would rename this one.
struct Name {
    // prefixes, additional and suffixes have the same type, as do first, last and formatted, so
    // the order here must match the initializer in NameOf: a swap there would still compile and
    // mix up the parts.
    orv::Bytes first, last, formatted;
    std::vector<orv::Bytes> prefixes, additional, suffixes;
    // Only a contact with none of the six parts has no name. One with just a prefix has one, and
    // Chosen then takes it before a fuller name further back.
    bool empty() const {
        return first.empty() && last.empty() && formatted.empty() && prefixes.empty() && additional.empty() &&
               suffixes.empty();
    }
    friend bool operator==(const Name&, const Name&) = default;
};

Name NameOf(const orv::Contact& contact) {
    const orv::CardFields& card = contact.card();
    return {contact.m_first, contact.m_last,          card.m_formatted_name,
            card.m_prefixes, card.m_additional_names, card.m_suffixes};
}

struct Organisation {
    orv::Bytes org;
    std::vector<orv::Bytes> units;
    // Units without an organisation still count as a value, so Chosen does not pass over them.
    bool empty() const { return org.empty() && units.empty(); }
    friend bool operator==(const Organisation&, const Organisation&) = default;
};

Organisation OrganisationOf(const orv::Contact& contact) { return {contact.card().m_org, contact.card().m_org_units}; }
orv::Photo PhotoOf(const orv::Contact& contact) { return contact.card().m_photo; }

// The chosen contact's value, or the first one that is not empty.
template <typename Get>
auto Chosen(const Contacts& contacts, std::optional<std::size_t> choice, Get get) {
    // An explicit choice wins even when that contact's value is empty, so a merge can end without
    // a photo although others have one. at() throws on a position out of range, which
    // MergeContacts rules out beforehand.
    if (choice) return get(*contacts.at(*choice));
    for (const orv::Contact* contact : contacts)
        if (auto value = get(*contact); !value.empty()) return value;
    // Every value was empty, so the first contact's empty one is returned. front() needs at least
    // one contact.
    return get(*contacts.front());
}

// Empty values are passed over and each other value is compared with the one before it, which is
// enough because equality carries along the list: A, empty, A, B gives true at B.
template <typename Get>
bool Differ(const Contacts& contacts, Get get) {
    std::optional<decltype(get(*contacts.front()))> seen;
    for (const orv::Contact* contact : contacts) {
        auto value = get(*contact);
        if (value.empty()) continue;
        if (seen && !(*seen == value)) return true;
        seen = std::move(value);
    }
    return false;
}

// Appends to `into` what `from` adds, each value once by `same_as`.
template <typename T, typename Key>
void Unite(std::vector<T>& into, const std::vector<T>& from, Key key) {
    // Only values of `from` are filtered. Repeats already in `into` stay: [a, a] united with [b,
    // b, a] gives [a, a, b]. For equal keys the value that came first is kept, with its own
    // spelling and kind.
    std::set<decltype(key(std::declval<const T&>()))> seen;
    for (const T& value : into) seen.insert(key(value));
    for (const T& value : from)
        if (seen.insert(key(value)).second) into.push_back(value);
}

// For types compared whole by ==. The search covers what was just appended, so a value repeated
// within `from` is added once. `from` must not be `into` itself, since push_back may move the
// elements being walked.
template <typename T>
void Unite(std::vector<T>& into, const std::vector<T>& from) {
    for (const T& value : from)
        if (std::find(into.begin(), into.end(), value) == into.end()) into.push_back(value);
}

// Numbers written differently but with the same digits are one phone. Without the fallback, all
// numbers that yield no digits would share the empty key, and only the first of them would survive
// the merge.
std::string PhoneKey(const orv::Phone& phone) {
    const std::string digits = PhoneDigits(phone.m_number);
    return digits.empty() ? "text:" + phone.m_number : digits;
}

std::string EmailKey(const orv::EmailAddress& email) { return FoldedEmail(email.m_address).toUtf8().toStdString(); }

void FillEmpty(orv::Bytes& field, const orv::Bytes& other) {
    if (field.empty()) field = other;
}

}  // namespace

orv::Contact MergedContacts(const Contacts& contacts, const MergeChoices& choices) {
    // Starting from a copy of the first contact keeps its UID and puts its values first in every
    // list. The card fields are changed in a separate copy and put back at the end.
    orv::Contact merged(*contacts.front());
    orv::CardFields card = merged.card();

    const Name name = Chosen(contacts, choices.name, NameOf);
    merged.m_first = name.first;
    merged.m_last = name.last;
    card.m_formatted_name = name.formatted;
    card.m_prefixes = name.prefixes;
    card.m_additional_names = name.additional;
    card.m_suffixes = name.suffixes;
    const Organisation organisation = Chosen(contacts, choices.organisation, OrganisationOf);
    card.m_org = organisation.org;
    card.m_org_units = organisation.units;
    card.m_photo = Chosen(contacts, choices.photo, PhotoOf);

    // Every e-mail address in order, the first of them in m_email.
    std::vector<orv::EmailAddress> emails;
    // Starts at the first contact, unlike the loop below, so that its own addresses lead the list
    // and repeats among them go as well. Each contact's m_email comes before its m_emails.
    for (const orv::Contact* contact : contacts) {
        std::vector<orv::EmailAddress> own;
        if (!contact->m_email.empty()) own.push_back({contact->m_email_kind, contact->m_email});
        own.insert(own.end(), contact->m_emails.begin(), contact->m_emails.end());
        Unite(emails, own, EmailKey);
    }
    // When the first contact has an m_email, that is emails.front() and must not be repeated in
    // m_emails, hence the offset 1. With no address at all the offset is 0, since 1 would go past
    // the end.
    if (!merged.m_email.empty() || emails.empty()) {
        merged.m_emails.assign(emails.begin() + (merged.m_email.empty() ? 0 : 1), emails.end());
    } else {
        // The first contact has no m_email but an address was found, so the first one moves up
        // with its kind: for a and b, m_email becomes a and m_emails holds b.
        merged.m_email = emails.front().m_address;
        merged.m_email_kind = emails.front().m_kind;
        merged.m_emails.assign(emails.begin() + 1, emails.end());
    }

    // Contact 0 is already in `merged`. Going through the others in order lets the earlier contact
    // win wherever only one value can stay.
    for (std::size_t i = 1; i < contacts.size(); ++i) {
        const orv::Contact& other = *contacts[i];
        const orv::CardFields& more = other.card();
        Unite(merged.m_phones, other.m_phones, PhoneKey);
        Unite(merged.m_addresses, other.m_addresses);
        Unite(card.m_urls, more.m_urls);
        Unite(card.m_impps, more.m_impps);
        Unite(card.m_categories, more.m_categories);
        Unite(card.m_nicknames, more.m_nicknames);
        Unite(merged.m_kept, other.m_kept);
        // Events are held by pointer, so the objects are compared, not the pointers. A clone is
        // added because the other contact keeps its own event, which the undo step needs.
        for (const auto& event : other.m_events) {
            const bool known = std::any_of(merged.m_events.begin(), merged.m_events.end(),
                                           [&](const auto& mine) { return *mine == *event; });
            if (!known) merged.m_events.push_back(event->clone());
        }
        // Title and role are filled separately, so they may come from two different contacts.
        FillEmpty(card.m_title, more.m_title);
        FillEmpty(card.m_role, more.m_role);
        // Notes that differ, each once, a blank line between them.
        if (!other.m_note.empty()) {
            bool known = false;
            // Compared with the notes of the earlier contacts, not with merged.m_note, which may
            // already be several notes joined. Notes A, B, A give A, a blank line, then B.
            for (std::size_t j = 0; j < i && !known; ++j) known = contacts[j]->m_note == other.m_note;
            if (!known) merged.m_note += (merged.m_note.empty() ? "" : "\n\n") + other.m_note;
        }
    }

    // When nothing is left in the card, the fields are dropped, so that the contact does not carry
    // an empty set of them.
    if (card.empty())
        merged.m_card_fields.reset();
    else
        merged.change_card() = std::move(card);
    return merged;
}

// An empty value is no difference here: if just one contact has a name there is nothing to choose,
// as Chosen finds that name anyway. The same holds for the two below.
bool NamesDiffer(const Contacts& contacts) { return Differ(contacts, NameOf); }
bool OrganisationsDiffer(const Contacts& contacts) { return Differ(contacts, OrganisationOf); }
bool PhotosDiffer(const Contacts& contacts) { return Differ(contacts, PhotoOf); }

// All checks come before the push, so a false from any of them leaves the book as it was.
// `contacts` points into the book and is used only until the command is pushed; the edits hold
// copies.
bool MergeContacts(CAppDoc& doc, const std::vector<quint32>& keys, const MergeChoices& choices) {
    try {
        Contacts contacts;
        std::set<quint32> seen;
        for (const quint32 key : keys) {
            const orv::Contact* contact = doc.m_contacts.find(key);
            if (!contact) {
                doc.ShowMessage(QCoreApplication::translate("Document", "No contact has the id %1").arg(key));
                return false;
            }
            // With ids 5, 5 the same contact would be both replaced by the merge and deleted in
            // one step.
            if (!seen.insert(key).second) {
                doc.ShowMessage(QCoreApplication::translate("Document", "Contact %1 is named twice").arg(key));
                return false;
            }
            contacts.push_back(contact);
        }
        if (contacts.size() < 2) {
            doc.ShowMessage(QCoreApplication::translate("Document", "A merge needs at least two contacts"));
            return false;
        }
        // Positions count from 0 but the message counts from 1: choice 3 among three contacts
        // reports contact 4.
        for (const std::optional<std::size_t>& choice : {choices.name, choices.organisation, choices.photo}) {
            if (choice && *choice >= contacts.size()) {
                doc.ShowMessage(
                    QCoreApplication::translate("Document", "The merge has no contact %1").arg(*choice + 1));
                return false;
            }
        }
        orv::Contact merged = MergedContacts(contacts, choices);
        // Each contact may fit while the merge does not, since notes are joined end to end.
        if (const auto problem = orv::first_field_too_long(merged, orv::highest_layout)) {
            doc.ShowMessage(QString::fromStdString(orv::field_too_long_message(problem->field)));
            return false;
        }
        std::vector<ContactEdit> edits;
        // An edit holds the id, the contact before and the contact after. Without an "after" the
        // contact is deleted, which is how the others go.
        edits.push_back({keys.front(), *contacts.front(), std::move(merged)});
        for (std::size_t i = 1; i < keys.size(); ++i) edits.push_back({keys[i], *contacts[i], std::nullopt});
        auto command = std::make_unique<CContactsCommand>(
            doc, QCoreApplication::translate("Document", "Merge %1 Contacts").arg(keys.size()), std::move(edits));
        doc.GetUndoStack().push(command.get());  // carries out the step; throws before the stack owns it
        command.release();
        return true;
    } catch (...) {
        doc.ShowCaughtException();
    }
    return false;
}

}  // namespace orv::doc
