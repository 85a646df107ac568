// SPDX-License-Identifier: MIT
#pragma once
// The UIDs of a book file's contacts. A contact made here stores none while
// the book's layout cannot hold one: outside the book (an export, the
// clipboard, a vdir) it has the UID derived from its id and names, as the
// Windows program's contacts have, and keeps it while they stay. A save in
// a layout that holds UIDs stores that UID, so every export before and
// after it gives the same one; a save in a layout that does not leaves out
// the stored UIDs that the ids and names give back.

#include <QtGlobal>

#include <utility>
#include <vector>

#include "model/contact_book.h"
#include "serialization/types.h"

namespace orv::doc {

// The contact's UID outside the book: the stored one, or the derived one.
orv::Bytes EffectiveUid(const orv::Contact& contact, quint32 id);
// Whether the contact stores the UID it would be given without one.
bool UidComesBack(quint32 id, const orv::Contact& contact);

// Makes the stored UIDs what the book's next save needs: the derived UID
// stored for every contact without one when the book needs a later layout
// anyway (or keeps a UID that does not come back), and none at all
// otherwise. A contact's effective UID stays the same either way. The
// destructor puts the old UIDs back unless Keep() was called, so a save
// that fails changes nothing.
class UidSettlement {
public:
    explicit UidSettlement(orv::ContactBook& book);
    ~UidSettlement();
    UidSettlement(const UidSettlement&) = delete;
    UidSettlement& operator=(const UidSettlement&) = delete;

    void Keep() { m_changed.clear(); }

private:
    void PutBack() noexcept;

    orv::ContactBook& m_book;
    std::vector<std::pair<quint32, orv::Bytes>> m_changed;  // id and the UID before
};

}  // namespace orv::doc
