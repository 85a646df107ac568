// SPDX-License-Identifier: MIT
#pragma once
// Finding contacts by a piece of text, for the view's filter and `orv find`:
// a contact matches when its names (name parts, the name its card shows,
// nicknames), organisation and units, title, role, e-mail addresses, phone
// numbers, addresses, web and IM addresses, categories, note or events'
// details contain the text. Case and accents do not count
// (encoding/loose_folding.h: "umea" finds "Umeå"). Texts are decoded as the
// view shows them (UTF-8, else Windows-1252).

#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/contact.h"
#include "model/contact_book.h"
#include "serialization/types.h"

namespace orv::doc {

// What a search looks at in one contact, loosely folded, in UTF-8, each text
// followed by a NUL byte, so that no match spans two of them.
orv::Bytes MakeSearchText(const orv::Contact& contact);

class ContactFinder {
public:
    explicit ContactFinder(const QString& text);

    const orv::Bytes& Needle() const { return m_needle; }

    // `text` is what MakeSearchText made. An empty text matches every contact.
    bool Matches(std::string_view text) const;
    bool Matches(const orv::Contact& contact) const { return Matches(MakeSearchText(contact)); }

private:
    orv::Bytes m_needle;  // folded, UTF-8
};

// The search texts of all of a book's contacts side by side, so that a
// search is one pass over one buffer: fast enough to narrow a view of
// 100,000 contacts at every key typed. Made at once (Build); a contact that
// changed or went is told with Forget, and its text is then made again when
// it is next searched.
class ContactSearchIndex {
public:
    void Build(const orv::ContactBook& book);
    bool IsBuilt() const { return m_built; }
    void Forget(quint32 key);
    void Clear();

    // The ids of the contacts that match, ascending; builds the index first
    // when it is not built, or made again once many contacts changed.
    std::vector<quint32> Find(const ContactFinder& finder, const orv::ContactBook& book);

private:
    bool m_built = false;
    std::vector<quint32> m_keys;        // ascending
    std::vector<std::size_t> m_starts;  // where each contact's text starts in m_text; one more at the end
    orv::Bytes m_text;
    // Contacts whose text in m_text is out of date, with their new text
    // once it was made (none: made when next searched).
    std::unordered_map<quint32, std::optional<orv::Bytes>> m_changed;
};

}  // namespace orv::doc
