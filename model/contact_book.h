// SPDX-License-Identifier: MIT
#pragma once
// Every contact of a document under its numeric id, in ascending id order.

#include <cstddef>
#include <map>
#include <string_view>

#include "model/contact.h"
#include "serialization/archive.h"
#include "serialization/types.h"

namespace orv {

class ContactBook {
public:
    using Entries = std::map<UnsignedLong, Contact>;
    using iterator = Entries::iterator;
    using const_iterator = Entries::const_iterator;

    void clear() { entries_.clear(); }

    // The contact with that id, or null.
    Contact* find(UnsignedLong id);
    const Contact* find(UnsignedLong id) const;

    // Inserts an empty contact under an absent id.
    Contact& operator[](UnsignedLong id) { return entries_[id]; }
    // Removes the contact with that id; false when there is none.
    bool erase(UnsignedLong id) { return entries_.erase(id) != 0; }

    // Id of the last entry; throws on an empty book.
    UnsignedLong largest_id() const;
    // The id for a new contact: 1 for an empty book, otherwise the largest
    // plus 1; throws when the largest id is already the highest there is.
    UnsignedLong next_id() const;

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    friend bool operator==(const ContactBook&, const ContactBook&) = default;

    // The load of serialize in steps, for a book read in pieces: the map's
    // count, then one entry (K<i>, V<i>) at a time, added as serialize adds
    // it.
    static UnsignedLong read_count(IArchive& archive);
    void read_entry(IArchive& archive, std::string_view name);
    // Moves every contact of `later` in, as if its entries had been read
    // after this book's own: on an id both hold, the contact of `later`
    // stays.
    void append(ContactBook&& later);

private:
    Entries entries_;
};

// A "map" of id (K<i>) and contact (V<i>) pairs. Loading clears the book
// first; a failed load keeps the contacts completed before the failure and
// drops the one being read.
void serialize(IArchive& archive, ContactBook& book, std::string_view name);

}  // namespace orv
