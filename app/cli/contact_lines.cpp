#include "app/cli/contact_lines.h"

#include <initializer_list>
#include <string_view>
#include <vector>

#include "app/cli/terminal_text.h"
#include "interchange/address_label.h"
#include "interchange/kind.h"
#include "interchange/names.h"

namespace orv::cli {

std::string ContactLines(quint32 id, const Contact& contact) {
    std::string text;
    const auto line = [&text](const std::string& label, std::initializer_list<std::string_view> fields) {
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
    interchange::NameParts plain;
    plain.given = contact.m_first;
    plain.family = contact.m_last;
    if (name.formatted != interchange::formatted_name(plain)) line("formatted name", {name.formatted});
    // Kinds as a person reads them ("other" for Apple's "_$!<Other>!$_").
    const auto kind = [](const Bytes& stored) { return interchange::kind_caption(stored); };
    std::size_t email = 0;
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
        line("address " + std::to_string(i + 1),
             {a.name_or_number, a.street, a.town, a.state, a.code, a.country, kind(a.kind), a.po_box});
        const Bytes label = interchange::kind_label(a.kind);
        if (!label.empty()) line("label " + std::to_string(i + 1), {label});
    }
    std::vector<Bytes> texts;
    for (std::size_t i = 0; i < contact.m_events.size(); ++i) {
        texts.clear();
        contact.m_events[i]->describe(texts);
        texts.resize(3);
        line("event " + std::to_string(i + 1), {texts[0], texts[1], texts[2]});
    }
    if (!contact.m_note.empty()) line("note", {contact.m_note});
    if (!contact.m_uid.empty()) line("uid", {contact.m_uid});
    return text;
}

}  // namespace orv::cli
