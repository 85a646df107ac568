// SPDX-License-Identifier: MIT
#pragma once
// The contact ids of a vdir book, kept in a small index file in the folder
// (".orv-ids": no ".vcf" at its end, so vdirsyncer and khard pass it by).
//
// A vCard has no place for our numeric ids, and ids derived from the cards
// alone (say, by sorting the UIDs) would shift whenever a card arrives from
// the server whose UID sorts before others: yesterday's `orv edit 7` would
// change another contact today. The index maps each UID to the id it was
// given once; a UID never seen gets the next id, and an id once given is not
// given to another UID while the index remembers it. Past the highest id,
// new ids are the free ones from 1 on.
//
// The text: a first line "orv contact ids 1", a line "next N" (where the
// search for a new id begins), then "ID<TAB>UID" lines, UIDs with \\ \t \n
// \r escaped. A UID on several cards (which vdirsyncer would refuse, but a
// folder can hold) has the file of each card as a third field, so that the
// cards keep their ids apart.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "serialization/types.h"

namespace orv::storage {

class VdirIds {
public:
    static constexpr std::string_view file_name = ".orv-ids";

    // Reads an index text. False, with the line and what is wrong, when it is
    // not one; the index is then empty.
    bool Parse(std::string_view text, QString& problem);

    // Ids for the cards read, by UID: each UID takes the ids the index gives
    // it (for a UID on several cards, the entry of the card's file first,
    // then the others in order); a card beyond those takes its `hint` when
    // the index has not given that id and it is not above the next id (a
    // card cannot push the next id to the top), and otherwise the next free
    // id; 0 when every id is given. `files` and `hints` (0 for none) run
    // beside `uids`.
    std::vector<orv::UnsignedLong> Assign(const std::vector<orv::Bytes>& uids, const std::vector<orv::Bytes>& files,
                                          const std::vector<orv::UnsignedLong>& hints);
    // Whether the last Assign gave an id that the index did not hold.
    bool GaveNewIds() const { return m_gaveNew; }

    // The index once the folder holds `contacts` (id, UID): theirs, and,
    // while the folder holds card files that were not read (`unread`: cut
    // off, or added by another program meanwhile), the entries of UIDs that
    // were not read (`read`), so that those cards keep their ids. Entries of
    // UIDs that were read and are no longer among the contacts were deleted
    // here, and without unread files the other entries are of cards that are
    // gone: both go.
    struct Card {
        orv::UnsignedLong id = 0;
        orv::Bytes uid;
        orv::Bytes file;
    };
    void Update(const std::vector<Card>& contacts, const std::set<orv::Bytes>& read, bool unread);

    // Whether the index has given the id.
    bool Holds(orv::UnsignedLong id) const { return m_ids.count(id) != 0; }
    const std::unordered_set<orv::UnsignedLong>& Ids() const { return m_ids; }

    std::string Text() const;
    orv::UnsignedLong Next() const { return m_next; }

    // The highest id: a test gives a lower one, to reach it.
    explicit VdirIds(orv::UnsignedLong highest = std::numeric_limits<orv::UnsignedLong>::max()) : m_highest(highest) {}

private:
    using Entry = Card;  // the file only where the UID is on several cards

    void Add(Entry entry);
    void Index();

    std::vector<Entry> m_entries;
    std::unordered_map<orv::Bytes, std::vector<std::size_t>> m_byUid;  // entry numbers in file order
    std::unordered_set<orv::UnsignedLong> m_ids;
    orv::UnsignedLong m_highest;
    orv::UnsignedLong m_next = 1;
    bool m_gaveNew = false;
};

}  // namespace orv::storage
