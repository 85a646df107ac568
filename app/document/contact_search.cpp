#include "app/document/contact_search.h"

#include <QByteArray>

#include "app/document/text_codec.h"
#include "model/events.h"

namespace {

bool IsAscii(std::string_view bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Appends the text case-folded and a NUL. Most texts are ASCII, which folds
// without a detour through QString.
void AppendFolded(orv::Bytes& out, std::string_view bytes) {
    if (IsAscii(bytes)) {
        const std::size_t at = out.size();
        out.append(bytes);
        for (std::size_t i = at; i < out.size(); ++i)
            if (out[i] >= 'A' && out[i] <= 'Z') out[i] = static_cast<char>(out[i] - 'A' + 'a');
    } else {
        const QByteArray folded = BytesToDisplay(bytes).toCaseFolded().toUtf8();
        out.append(folded.constData(), static_cast<std::size_t>(folded.size()));
    }
    out += '\0';
}

// "+44 20 7946-0000" is also found as 02079460000 and 2079460000.
void AppendDigits(orv::Bytes& out, std::string_view number) {
    orv::Bytes digits;
    for (const char c : number)
        if (c >= '0' && c <= '9') digits += c;
    if (digits.size() == number.size()) return;  // the number itself is there already
    out += digits;
    out += '\0';
}

}  // namespace

SearchText MakeSearchText(const orv::Contact& contact) {
    SearchText search;
    orv::Bytes& out = search.text;
    AppendFolded(out, contact.m_first);
    AppendFolded(out, contact.m_last);
    if (!contact.m_first.empty() && !contact.m_last.empty()) AppendFolded(out, contact.m_first + ' ' + contact.m_last);
    AppendFolded(out, contact.m_email);
    for (const orv::EmailAddress& email : contact.m_emails) AppendFolded(out, email.m_address);
    for (const orv::Phone& phone : contact.m_phones) {
        AppendFolded(out, phone.m_number);
        AppendDigits(out, phone.m_number);
    }
    AppendFolded(out, contact.m_note);

    search.childrenFrom = out.size();
    for (const orv::Address& address : contact.m_addresses) {
        for (const orv::Bytes* field : {&address.name_or_number, &address.street, &address.town, &address.state,
                                        &address.code, &address.country, &address.po_box})
            if (!field->empty()) AppendFolded(out, *field);
    }
    for (const auto& event : contact.m_events)
        if (const auto* known = dynamic_cast<const orv::Event*>(event.get())) AppendFolded(out, known->m_details);
    return search;
}

ContactFinder::ContactFinder(const QString& text) {
    const QByteArray folded = text.toCaseFolded().toUtf8();
    m_needle.assign(folded.constData(), static_cast<std::size_t>(folded.size()));
}

SearchHit ContactFinder::Look(const SearchText& text) const {
    SearchHit hit;
    if (m_needle.empty()) {
        hit.any = true;
        return hit;
    }
    const std::string_view all = text.text;
    const std::size_t found = all.find(m_needle);
    if (found == std::string_view::npos) return hit;
    hit.any = true;
    hit.inChildRows = found >= text.childrenFrom || all.find(m_needle, text.childrenFrom) != std::string_view::npos;
    return hit;
}

const SearchText& ContactSearchIndex::Get(quint32 key, const orv::Contact& contact) {
    auto found = m_texts.find(key);
    if (found == m_texts.end()) found = m_texts.emplace(key, MakeSearchText(contact)).first;
    return found->second;
}
