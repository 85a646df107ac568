// SPDX-License-Identifier: MIT
#include "app/document/contact_groups.h"

#include <QCoreApplication>
#include <QUndoStack>

#include <algorithm>
#include <map>
#include <memory>

#include "app/document/app_doc.h"
#include "app/document/contact_edits.h"
#include "app/document/edit_commands.h"
#include "app/files/text_codec.h"

namespace orv::doc {

// Reads group membership from the categories on the contacts' cards and adds to it in one undoable
// step. No separate list of groups is kept: BookGroups counts the names it meets, and the other
// lookups go through InGroup, an exact match, so a group exists as long as some contact lists it.
// AddToGroup collects the state before and after for the contacts that lack the group and pushes
// them as a single command.
std::vector<GroupCount> BookGroups(const orv::ContactBook& book) {
    // The views point into the book's own strings, which stay put because the book is not changed
    // here. The names are copied only for the result.
    std::map<std::string_view, std::size_t> counts;
    for (const auto& [key, contact] : book) {
        if (!contact.m_card_fields) continue;
        const std::vector<orv::Bytes>& categories = contact.m_card_fields->m_categories;
        // Categories "Work", "", "Work" add 1 to "Work": the empty name is passed over, and the
        // third entry is found among those before it.
        for (std::size_t i = 0; i < categories.size(); ++i) {
            const std::string_view name = categories[i];
            // A card that lists a group twice is in it once.
            if (name.empty() || std::find(categories.begin(), categories.begin() + std::ptrdiff_t(i), name) !=
                                    categories.begin() + std::ptrdiff_t(i))
                continue;
            ++counts[name];
        }
    }
    std::vector<GroupCount> groups;
    groups.reserve(counts.size());
    for (const auto& [name, count] : counts) groups.push_back({orv::Bytes(name), count});
    return groups;
}

bool InGroup(const orv::Contact& contact, std::string_view group) {
    if (!contact.m_card_fields) return false;
    const std::vector<orv::Bytes>& categories = contact.m_card_fields->m_categories;
    return std::find(categories.begin(), categories.end(), group) != categories.end();
}

std::vector<quint32> KeepGroup(const orv::ContactBook& book, const std::vector<quint32>& keys, std::string_view group) {
    std::vector<quint32> kept;
    for (const quint32 key : keys)
        if (const orv::Contact* contact = book.find(key); contact && InGroup(*contact, group)) kept.push_back(key);
    return kept;
}

std::vector<quint32> GroupMembers(const orv::ContactBook& book, std::string_view group) {
    std::vector<quint32> keys;
    for (const auto& [key, contact] : book)
        if (InGroup(contact, group)) keys.push_back(key);
    return keys;
}

bool AddToGroup(CAppDoc& doc, const std::vector<quint32>& keys, const orv::Bytes& group) {
    // Refused without a message. BookGroups leaves out empty names, so such a group would not be
    // listed.
    if (group.empty()) return false;
    try {
        std::vector<ContactEdit> edits;
        QString named;
        for (const quint32 key : keys) {
            // One missing contact ends the whole step. The edits collected so far are dropped, and
            // as nothing was pushed yet the book is unchanged.
            const orv::Contact* contact = doc.m_contacts.find(key);
            if (!contact) {
                doc.ShowMessage(QCoreApplication::translate("Document", "No contact has the id %1").arg(key));
                return false;
            }
            // The book still holds the old state during this loop, so InGroup alone would let an
            // id given twice through and make two edits of one contact.
            if (InGroup(*contact, group) ||
                std::any_of(edits.begin(), edits.end(), [key](const ContactEdit& e) { return e.key == key; }))
                continue;
            orv::Contact after = *contact;
            after.change_card().m_categories.push_back(group);
            // The first contact that really changes names the step: with keys 4 and 9, and 4
            // already in the group, the text names 9.
            if (named.isEmpty()) named = ContactName(key, *contact);
            edits.push_back({key, *contact, std::move(after)});
        }
        // Nothing to change counts as success, and no empty step lands on the undo stack.
        if (edits.empty()) return true;
        const QString text =
            edits.size() == 1
                ? QCoreApplication::translate("Document", "Add %1 to %2").arg(named, files::BytesToDisplay(group))
                : QCoreApplication::translate("Document", "Add %1 Contacts to %2")
                      .arg(edits.size())
                      .arg(files::BytesToDisplay(group));
        auto command = std::make_unique<CContactsCommand>(doc, text, std::move(edits));
        doc.GetUndoStack().push(command.get());  // carries out the step; throws before the stack owns it
        command.release();
        return true;
    } catch (...) {
        doc.ShowCaughtException();
    }
    return false;
}

}  // namespace orv::doc
