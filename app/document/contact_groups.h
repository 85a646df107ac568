// SPDX-License-Identifier: MIT
#pragma once
// A book's groups: the names its contacts list as their categories, how
// many contacts each holds, who is in one, and the step that puts contacts
// into one (a drop on the groups list).

#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <string_view>
#include <vector>

#include "model/contact_book.h"
#include "serialization/types.h"

namespace orv::doc {

class CAppDoc;

struct GroupCount {
    orv::Bytes name;
    std::size_t count = 0;
    friend bool operator==(const GroupCount&, const GroupCount&) = default;
};

// Every group a contact of the book is in, each once, in byte order of the
// names, with the number of its contacts. A name counts as written: "Work"
// and "work" are two groups, as other programs keep them.
std::vector<GroupCount> BookGroups(const orv::ContactBook& book);

bool InGroup(const orv::Contact& contact, std::string_view group);

// Of `keys` (ascending), those whose contact is in the group.
std::vector<quint32> KeepGroup(const orv::ContactBook& book, const std::vector<quint32>& keys, std::string_view group);
// The ids of the group's contacts, ascending.
std::vector<quint32> GroupMembers(const orv::ContactBook& book, std::string_view group);

// Adds the group to each of the contacts not in it yet, as one step ("Add 3
// Contacts to Friends", "Add Ann Lee to Friends"). True when the step was
// made or every contact was in the group already; false, with nothing
// changed, when a contact is gone or the name is empty.
bool AddToGroup(CAppDoc& doc, const std::vector<quint32>& keys, const orv::Bytes& group);

}  // namespace orv::doc
