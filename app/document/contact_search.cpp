// SPDX-License-Identifier: MIT
#include "app/document/contact_search.h"

#include <QByteArray>

#include <string.h>

#include <algorithm>

#include "app/files/text_codec.h"
#include "encoding/loose_folding.h"
#include "encoding/utf8.h"
#include "interchange/names.h"
#include "model/events.h"

namespace orv::doc {

using namespace orv::files;

namespace {

// Appends the text loosely folded and a NUL. Most texts are ASCII, which
// folds in place.
void AppendFolded(orv::Bytes& out, std::string_view bytes) {
    if (encoding::is_ascii(bytes)) {
        // Folding starts where this text begins, since what `out` held before is folded already.
        const std::size_t at = out.size();
        out.append(bytes);
        for (std::size_t i = at; i < out.size(); ++i)
            if (out[i] >= 'A' && out[i] <= 'Z') out[i] = static_cast<char>(out[i] - 'A' + 'a');
    } else {
        out += encoding::loosely_folded_utf8(bytes);
    }
    out += '\0';
}

// "+44 20 7946-0000" is also found as 02079460000 and 2079460000.
void AppendDigits(orv::Bytes& out, std::string_view number) {
    orv::Bytes digits;
    for (const char c : number)
        if (c >= '0' && c <= '9') digits += c;
    // Equal lengths mean that every byte was a digit, so 5550100 is not stored twice.
    if (digits.size() == number.size()) return;  // the number itself is there already
    out += digits;
    out += '\0';
}

}  // namespace

orv::Bytes MakeSearchText(const orv::Contact& contact) {
    orv::Bytes out;
    AppendFolded(out, contact.m_first);
    AppendFolded(out, contact.m_last);
    // The two names are also stored joined, because the NUL between the separate entries would
    // keep "ann lee" from matching Ann and Lee.
    if (!contact.m_first.empty() && !contact.m_last.empty()) AppendFolded(out, contact.m_first + ' ' + contact.m_last);
    // What the card calls the contact, when that says more: its FN ("Dr.
    // Ann Lee") and, for an organisation without names, the organisation.
    if (!contact.m_kept.empty() || contact.has_card_fields()) {
        const orv::Bytes formatted = interchange::name_parts(contact).formatted;
        const orv::Bytes shown = interchange::shown_name(contact);
        // Leaves out names already stored: "first last", or the two joined without a space, which
        // is the plain name when one of them is empty. The shown name is also left out when it
        // equals the formatted one.
        for (const orv::Bytes* name : {&formatted, &shown})
            if (*name != contact.m_first + ' ' + contact.m_last && *name != contact.m_first + contact.m_last &&
                (name == &formatted || shown != formatted))
                AppendFolded(out, *name);
    }
    const orv::CardFields& card = contact.card();
    for (const orv::Bytes& nickname : card.m_nicknames) AppendFolded(out, nickname);
    for (const orv::Bytes* text : {&card.m_org, &card.m_title, &card.m_role})
        if (!text->empty()) AppendFolded(out, *text);
    for (const orv::Bytes& unit : card.m_org_units) AppendFolded(out, unit);
    AppendFolded(out, contact.m_email);
    for (const orv::EmailAddress& email : contact.m_emails) AppendFolded(out, email.m_address);
    for (const orv::Phone& phone : contact.m_phones) {
        AppendFolded(out, phone.m_number);
        AppendDigits(out, phone.m_number);
    }
    for (const orv::WebAddress& url : card.m_urls) AppendFolded(out, url.m_url);
    for (const orv::ImAddress& impp : card.m_impps) AppendFolded(out, impp.m_uri);
    for (const orv::Bytes& category : card.m_categories) AppendFolded(out, category);
    AppendFolded(out, contact.m_note);
    for (const orv::Address& address : contact.m_addresses) {
        for (const orv::Bytes* field : {&address.name_or_number, &address.street, &address.town, &address.state,
                                        &address.code, &address.country, &address.po_box})
            if (!field->empty()) AppendFolded(out, *field);
    }
    // Only events that are an orv::Event have details to search; other kinds are passed over.
    for (const auto& event : contact.m_events)
        if (const auto* known = dynamic_cast<const orv::Event*>(event.get())) AppendFolded(out, known->m_details);
    return out;
}

ContactFinder::ContactFinder(const QString& text) {
    const QByteArray typed = text.toUtf8();
    // The needle is folded as the search texts are; otherwise a typed capital or accent would
    // never match.
    m_needle =
        encoding::loosely_folded_utf8(std::string_view(typed.constData(), static_cast<std::size_t>(typed.size())));
}

bool ContactFinder::Matches(std::string_view text) const {
    // The text has NUL bytes between its parts, so the search goes by length; a C string search
    // would stop after the first part.
    return m_needle.empty() || memmem(text.data(), text.size(), m_needle.data(), m_needle.size()) != nullptr;
}

void ContactSearchIndex::Build(const orv::ContactBook& book) {
    // Clear also resets m_built, which is set again only at the end. If memory runs out halfway,
    // the index counts as not built and the next Find starts over.
    Clear();
    m_keys.reserve(book.size());
    m_starts.reserve(book.size() + 1);
    for (const auto& [key, contact] : book) {
        m_keys.push_back(key);
        m_starts.push_back(m_text.size());
        m_text += MakeSearchText(contact);
    }
    // The extra entry marks the end of the last text, so Find can read the start after any
    // contact. Texts of 10 and 7 bytes give starts 0, 10, 17.
    m_starts.push_back(m_text.size());
    m_built = true;
}

void ContactSearchIndex::Forget(quint32 key) {
    // Before the index is built there is nothing out of date. An id that m_keys lacks may be given
    // too: Find looks up every changed id in the book, so a new contact is found this way.
    if (m_built) m_changed[key].reset();
}

void ContactSearchIndex::Clear() {
    m_built = false;
    m_keys.clear();
    m_starts.clear();
    m_text.clear();
    m_changed.clear();
}

// Changed contacts are searched one by one, which is slower than the single buffer. With 1,000
// indexed contacts up to 314 changes are kept aside (1000 / 4 + 64); the next one causes a
// rebuild, which also empties m_changed.
std::vector<quint32> ContactSearchIndex::Find(const ContactFinder& finder, const orv::ContactBook& book) {
    // Made again once many contacts changed since it was made.
    if (!m_built || m_changed.size() > m_keys.size() / 4 + 64) Build(book);
    std::vector<quint32> found;
    const orv::Bytes& needle = finder.Needle();
    // An empty needle matches everything, so the unchanged ids are taken straight from m_keys and
    // `end` becomes 0, which skips the scan.
    if (needle.empty()) {
        found.reserve(m_keys.size());
        for (const quint32 key : m_keys)
            if (!m_changed.count(key)) found.push_back(key);
    }
    const std::size_t end = needle.empty() ? 0 : m_text.size();
    std::size_t at = 0;
    while (at < end) {
        const void* hit = memmem(m_text.data() + at, end - at, needle.data(), needle.size());
        if (!hit) break;
        const auto offset = static_cast<std::size_t>(static_cast<const char*>(hit) - m_text.data());
        // The contact whose text holds the match; the search goes on after it.
        const auto next = std::upper_bound(m_starts.begin(), m_starts.end(), offset);
        // With starts 0, 10, 17 and a match at 12, `next` points to 17 and the index is 1. A match
        // exactly at 10 also gives 1, as upper_bound passes equal entries.
        const auto index = static_cast<std::size_t>(next - m_starts.begin()) - 1;
        // The buffer still holds the old text of a changed contact, so a match there says nothing;
        // the loop below decides with the new text.
        if (m_changed.empty() || !m_changed.count(m_keys[index])) found.push_back(m_keys[index]);
        // Jumping to the next contact's start adds each id at most once and keeps the ids
        // ascending.
        at = *next;
    }

    const std::size_t unchanged = found.size();
    for (auto& [key, text] : m_changed) {
        const orv::Contact* contact = book.find(key);
        // A deleted contact keeps its entry, which is what hides its old text in the scan above.
        if (!contact) continue;
        // The new text is kept for later searches until Forget drops it again.
        if (!text) text = MakeSearchText(*contact);
        if (finder.Matches(*text)) found.push_back(key);
    }
    // The changed contacts come in hash order after the ascending ones, so sorting is needed only
    // when one of them was added.
    if (found.size() != unchanged) std::sort(found.begin(), found.end());
    return found;
}

}  // namespace orv::doc
