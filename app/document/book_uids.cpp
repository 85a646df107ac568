// SPDX-License-Identifier: MIT
#include "app/document/book_uids.h"

#include "interchange/vcard_writer.h"
#include "model/book_file.h"

namespace orv::doc {

orv::Bytes EffectiveUid(const orv::Contact& contact, quint32 id) { return orv::interchange::contact_uid(contact, id); }

bool UidComesBack(quint32 id, const orv::Contact& contact) {
    if (contact.m_uid.empty()) return false;
    // EffectiveUid answers with a stored UID first, so the copy drops it to get the derived one to
    // compare with.
    orv::Contact without = contact;
    without.m_uid.clear();
    return orv::interchange::contact_uid(without, id) == contact.m_uid;
}

UidSettlement::UidSettlement(orv::ContactBook& book) : m_book(book) {
    // One answer holds for the whole book. Stored UIDs are ignored here, so only other data can
    // ask for a layout above 2; the loop below then looks for a single UID that would be lost.
    bool store = orv::needed_layout(book, orv::StoredUids::ignore) > 2;
    if (!store) {
        for (const auto& [id, contact] : book) {
            if (!contact.m_uid.empty() && !UidComesBack(id, contact)) {
                store = true;
                break;
            }
        }
    }
    try {
        for (auto& [id, contact] : book) {
            // Already as wanted: a UID where they are stored, none where they are not.
            if (store == !contact.m_uid.empty()) continue;
            orv::Bytes uid = store ? EffectiveUid(contact, id) : orv::Bytes();
            // The old UID is recorded before the new one goes in, so PutBack can undo a loop that
            // throws halfway.
            m_changed.emplace_back(id, std::move(contact.m_uid));
            contact.m_uid = std::move(uid);
        }
    } catch (...) {
        PutBack();  // the destructor of an object never made does not run
        throw;
    }
}

UidSettlement::~UidSettlement() { PutBack(); }

void UidSettlement::PutBack() noexcept {
    // Swapped back: nothing to allocate.
    for (auto& [id, uid] : m_changed)
        if (orv::Contact* contact = m_book.find(id)) contact->m_uid.swap(uid);
    m_changed.clear();
}

}  // namespace orv::doc
