// SPDX-License-Identifier: MIT
#pragma once
// Several contacts made one without losing anything: the first keeps its
// id, takes every e-mail address, phone, address, web and IM address,
// group, nickname, event and kept property of the others (each once), the
// single fields they have where its own are empty, and their notes where
// they differ; the others go. One undoable step.

#include <QtGlobal>

#include <cstddef>
#include <optional>
#include <vector>

#include "model/contact.h"

namespace orv::doc {

class CAppDoc;

// Whose value a single field takes, by position in the merged contacts (0
// is the one kept); none: the first contact's, or, when it has none, the
// first of the others that has one. The name is the name's parts and
// formatted name together; the organisation its units too.
struct MergeChoices {
    std::optional<std::size_t> name;
    std::optional<std::size_t> organisation;
    std::optional<std::size_t> photo;
};

// The contact the merge makes of `contacts` (at least one; the first is the
// one kept, whose UID stays).
orv::Contact MergedContacts(const std::vector<const orv::Contact*>& contacts, const MergeChoices& choices = {});

// Whether the contacts differ in that single field, so that the user may choose.
bool NamesDiffer(const std::vector<const orv::Contact*>& contacts);
bool OrganisationsDiffer(const std::vector<const orv::Contact*>& contacts);
bool PhotosDiffer(const std::vector<const orv::Contact*>& contacts);

// Replaces the contact with the first id by the merge of the contacts with
// these ids and deletes the others, as one step: "Merge 3 Contacts". False,
// with the reason shown and nothing changed, when fewer than two distinct
// ids are given, one of them names no contact, a choice is out of range or
// the merged contact is too large for the file.
bool MergeContacts(CAppDoc& doc, const std::vector<quint32>& keys, const MergeChoices& choices = {});

}  // namespace orv::doc
