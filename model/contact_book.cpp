// SPDX-License-Identifier: MIT
#include "model/contact_book.h"

#include <limits>
#include <utility>

#include "serialization/adapters.h"
#include "serialization/error.h"

namespace orv {

Contact* ContactBook::find(UnsignedLong id) {
    const auto found = entries_.find(id);
    return found == entries_.end() ? nullptr : &found->second;
}

const Contact* ContactBook::find(UnsignedLong id) const {
    const auto found = entries_.find(id);
    return found == entries_.end() ? nullptr : &found->second;
}

UnsignedLong ContactBook::largest_id() const {
    if (entries_.empty()) throw_error("The contact book is empty");
    return entries_.rbegin()->first;
}

UnsignedLong ContactBook::next_id() const {
    if (entries_.empty()) return 1;
    const UnsignedLong largest = largest_id();
    if (largest == std::numeric_limits<UnsignedLong>::max()) throw_error("No contact id is left");
    return largest + 1;
}

UnsignedLong ContactBook::read_count(IArchive& archive) {
    UnsignedLong count = 0;
    archive.read_unsigned_int("map", "count", count);
    return count;
}

void ContactBook::read_entry(IArchive& archive, std::string_view name) {
    UnsignedLong id = 0;
    serialize(archive, id, name);
    Entries pending;  // the contact being read, in a node of its own until it is complete
    serialize(archive, pending.try_emplace(id).first->second, name);
    // Files list their ids in ascending order, so the end is the place to
    // look first; the node moves into the book as it is.
    auto node = pending.extract(pending.begin());
    const auto entry = entries_.insert(entries_.end(), std::move(node));
    // An id the book holds already leaves the node with us: the value read
    // last is kept.
    if (node) entry->second = std::move(node.mapped());
}

void ContactBook::append(ContactBook&& later) {
    while (!later.entries_.empty()) {
        auto node = later.entries_.extract(later.entries_.begin());
        const auto entry = entries_.insert(entries_.end(), std::move(node));
        if (node) entry->second = std::move(node.mapped());
    }
}

void serialize(IArchive& archive, ContactBook& book, std::string_view name) {
    if (archive.is_storing()) {
        store_map(archive, book, book.size(), name);
        return;
    }

    book.clear();
    // The count is only a loop bound: nothing is reserved from it, so a
    // file that lies about it fails at the first missing entry.
    const UnsignedLong count = ContactBook::read_count(archive);
    for (UnsignedLong i = 0; i < count; ++i) book.read_entry(archive, name);
}

}  // namespace orv
