#pragma once
// Finding contacts by a piece of text, for the view's filter and `orv find`:
// a contact matches when its names, e-mail addresses, phone numbers,
// addresses, note or events' details contain the text. Case does not count
// (Unicode case folding); accents count as typed. Texts are decoded as the
// view shows them (UTF-8, else Windows-1252).

#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <string_view>
#include <unordered_map>

#include "model/contact.h"
#include "serialization/types.h"

// What a search looks at in one contact, case-folded, in UTF-8: first the
// texts of the contact's own row and those shown nowhere (phones, further
// e-mail addresses, note), then from `childrenFrom` on those of its address
// and event rows. Texts are kept apart by NUL bytes, so that no match spans
// two of them.
struct SearchText {
    orv::Bytes text;
    std::size_t childrenFrom = 0;
};
SearchText MakeSearchText(const orv::Contact& contact);

// Where a contact matched.
struct SearchHit {
    bool any = false;
    bool inChildRows = false;  // in an address or event row: the contact row must be expanded to show it
};

class ContactFinder {
public:
    explicit ContactFinder(const QString& text);

    // An empty text matches every contact.
    bool IsEmpty() const { return m_needle.empty(); }
    const orv::Bytes& Needle() const { return m_needle; }

    SearchHit Look(const SearchText& text) const;
    SearchHit Look(const orv::Contact& contact) const { return Look(MakeSearchText(contact)); }

private:
    orv::Bytes m_needle;  // folded, UTF-8
};

// The search texts of a book's contacts, made when first needed and kept
// until the contact changes (Forget) or the book is replaced (Clear).
class ContactSearchIndex {
public:
    const SearchText& Get(quint32 key, const orv::Contact& contact);
    void Forget(quint32 key) { m_texts.erase(key); }
    void Clear() { m_texts.clear(); }
    std::size_t size() const { return m_texts.size(); }

private:
    std::unordered_map<quint32, SearchText> m_texts;
};
