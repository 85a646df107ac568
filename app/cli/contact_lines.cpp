// SPDX-License-Identifier: MIT
#include "app/cli/contact_lines.h"

#include <string_view>
#include <vector>

#include "app/cli/terminal_text.h"
#include "interchange/address_label.h"
#include "interchange/kind.h"
#include "interchange/names.h"

namespace orv::cli {

// Builds the text of one contact from top to bottom, each line going through the `line` lambda,
// which puts a TAB before each field and escapes the field itself, so the TABs and line feeds it
// adds stay the separators. Id, first and last name are printed even when empty, while most other
// fields are left out when there is nothing in them. Repeated fields carry a number counted from 1
// in their label. The fields are passed as views, so the strings behind them, some of them
// temporaries, need to last just until the lambda returns.
std::string ContactLines(quint32 id, const Contact& contact) {
    std::string text;
    const auto line = [&text](const std::string& label, const std::vector<std::string_view>& fields) {
        text += label;
        for (const std::string_view field : fields) {
            text += '\t';
            AppendEscaped(text, field);
        }
        text += '\n';
    };
    line("id", {std::to_string(id)});
    line("first", {contact.m_first});
    line("last", {contact.m_last});
    // The parts of the card's N beyond them, and its FN when that is not
    // "first last".
    const interchange::NameParts name = interchange::name_parts(contact);
    if (!name.prefixes.empty()) line("prefix", {name.prefixes});
    if (!name.additional.empty()) line("middle", {name.additional});
    if (!name.suffixes.empty()) line("suffix", {name.suffixes});
    // The name made from first and last alone, to compare with the card's: a formatted name that
    // says no more than those two lines is not printed.
    interchange::NameParts plain;
    plain.given = contact.m_first;
    plain.family = contact.m_last;
    if (name.formatted != interchange::formatted_name(plain)) line("formatted name", {name.formatted});
    const CardFields& card = contact.card();
    if (!card.m_nicknames.empty()) line("nickname", {interchange::joined_names(card.m_nicknames)});
    if (!card.m_org.empty() || !card.m_org_units.empty()) {
        // The organisation comes first even when it is empty and only units are set, so the units
        // start at the second field in either case.
        std::vector<std::string_view> org = {card.m_org};
        org.insert(org.end(), card.m_org_units.begin(), card.m_org_units.end());
        line("org", org);
    }
    if (!card.m_title.empty()) line("title", {card.m_title});
    if (!card.m_role.empty()) line("role", {card.m_role});
    // Kinds as a person reads them ("other" for Apple's "_$!<Other>!$_").
    const auto kind = [](const Bytes& stored) { return interchange::kind_caption(stored); };
    std::size_t email = 0;
    // Number 1 belongs to the contact's own e-mail fields. When these are empty, the count moves
    // on without a line, and the first of the further ones is printed as "email 2".
    if (!contact.m_email.empty() || !contact.m_email_kind.empty())
        line("email " + std::to_string(++email), {kind(contact.m_email_kind), contact.m_email});
    else if (!contact.m_emails.empty())
        ++email;  // the further ones still count from 2
    for (const EmailAddress& further : contact.m_emails)
        line("email " + std::to_string(++email), {kind(further.m_kind), further.m_address});
    for (std::size_t i = 0; i < contact.m_phones.size(); ++i)
        line("phone " + std::to_string(i + 1), {kind(contact.m_phones[i].m_kind), contact.m_phones[i].m_number});
    for (std::size_t i = 0; i < contact.m_addresses.size(); ++i) {
        const Address& a = contact.m_addresses[i];
        // Empty parts are passed too and leave nothing between two TABs, so each part keeps its
        // position in the line.
        line("address " + std::to_string(i + 1),
             {a.name_or_number, a.street, a.town, a.state, a.code, a.country, kind(a.kind), a.po_box});
        const Bytes label = interchange::kind_label(a.kind);
        // Bears the number of its address, not a count of labels: if just the second address has
        // one, it is "label 2".
        if (!label.empty()) line("label " + std::to_string(i + 1), {label});
    }
    for (std::size_t i = 0; i < card.m_urls.size(); ++i)
        line("url " + std::to_string(i + 1), {kind(card.m_urls[i].m_kind), card.m_urls[i].m_url});
    for (std::size_t i = 0; i < card.m_impps.size(); ++i)
        line("impp " + std::to_string(i + 1), {kind(card.m_impps[i].m_kind), card.m_impps[i].m_uri});
    std::vector<Bytes> texts;
    for (std::size_t i = 0; i < contact.m_events.size(); ++i) {
        texts.clear();
        contact.m_events[i]->describe(texts);
        // The three indexes below need three texts, whatever describe has put in: missing ones
        // become empty, a fourth would be dropped.
        texts.resize(3);
        line("event " + std::to_string(i + 1), {texts[0], texts[1], texts[2]});
    }
    // The two iterators make one field of each category.
    if (!card.m_categories.empty()) line("categories", {card.m_categories.begin(), card.m_categories.end()});
    const Photo& photo = card.m_photo;
    // For a photo held in the contact, its size stands in for the data, as in "2048 bytes"; a
    // photo that is just a URI shows the URI.
    if (!photo.m_data.empty())
        line("photo", {photo.m_media_type, std::to_string(photo.m_data.size()) + " bytes"});
    else if (!photo.m_uri.empty())
        line("photo", {photo.m_media_type, photo.m_uri});
    if (!contact.m_note.empty()) line("note", {contact.m_note});
    if (!contact.m_uid.empty()) line("uid", {contact.m_uid});
    return text;
}

}  // namespace orv::cli
