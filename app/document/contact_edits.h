// SPDX-License-Identifier: MIT
#pragma once
// The editing steps of the book, written once for the GUI and the
// command-line tool, and the rows the view shows. Each step checks what it
// is given, shows the reason when it refuses (and changes nothing then), and
// otherwise pushes one undoable command (edit_commands.h) on the document's
// undo stack, which changes the book, marks the document modified and tells
// the views which contact changed.

#include <QString>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "model/contact_book.h"
#include "model/events.h"
#include "serialization/types.h"

namespace orv::doc {

class CAppDoc;

// How a contact is named in undo texts: "Ann Lee" (what its card calls it,
// "Dr. Ann Lee" or "Acme Ltd", when it says so), or "contact 7" when it has
// no name; a long name is cut short.
QString ContactName(quint32 key, const orv::Contact& contact);

// Stores a new contact under the next id (1 in an empty book, otherwise the
// largest id plus 1) ("Add Contact"). One without a UID gets none in a book
// file (book_uids.h) and a new one in a vdir book.
// Returns the id, or 0 when the contact is refused: no id is left, or a
// text is longer than the file can hold.
quint32 AddContact(CAppDoc& doc, orv::Contact contact);
quint32 AddContact(CAppDoc& doc, const orv::Bytes& first, const orv::Bytes& last, const orv::Bytes& email);

// Stores the contacts under consecutive new ids as one step with the given
// undo text (an import); they keep their UIDs, and none is made. The
// replacements, in the same step, each take the place of the contact with
// their id, which keeps the UID it stores. Returns the ids (the replaced
// ones first), or none when any contact is refused or a replaced one is
// gone.
std::vector<quint32> AddContacts(CAppDoc& doc, std::vector<orv::Contact> contacts, const QString& text,
                                 std::vector<std::pair<quint32, orv::Contact>> replacements = {});

// Replaces the contact with that id ("Edit Ann Lee"). An edit that changes
// nothing is no step. False when there is no such contact or a text typed
// into it is longer than the file can hold.
bool EditContact(CAppDoc& doc, quint32 key, const orv::Contact& edited);

// "Delete Ann Lee", or with another verb "Cut Ann Lee"; false when there is
// no such contact.
bool DeleteContact(CAppDoc& doc, quint32 key, const QString& verb = QStringLiteral("Delete"));
// The contacts with these ids as one step: "Delete 3 Contacts" (one alone
// as DeleteContact names it), or "Cut 3 Contacts". False, and nothing
// deleted, when one of them does not exist or none is given.
bool DeleteContacts(CAppDoc& doc, const std::vector<quint32>& keys, const QString& verb = QStringLiteral("Delete"));
// Removes the contact's address or event at `index` (0 is the first):
// "Delete Address", "Delete Birthday" (the event's kind text). False when
// the contact or that address or event does not exist.
bool DeleteAddress(CAppDoc& doc, quint32 key, std::size_t index);
bool DeleteEvent(CAppDoc& doc, quint32 key, std::size_t index);

// What the event editor hands over, as the user chose it.
struct EventInput {
    orv::Bytes type;  // class name of the event, "Birthday" for example
    int year = 0;     // the day chosen in the calendar
    int month = 0;
    int day = 0;
    int hour = 0;  // 24 or more leaves the date invalid
    int minute = 0;
    orv::Bytes details;
};

// Appends an event made from the input to the contact ("Add Event"). False,
// with the reason shown, when there is no such contact, the type names no
// event class or the details are too long for the file.
bool AddEvent(CAppDoc& doc, quint32 key, const EventInput& input);
// Replaces the contact's event at `index` ("Edit Birthday"). An event that
// keeps its class keeps its kind text too (a Meeting loaded as "Party"
// stays "Party"); another type makes an event of that class.
bool EditEvent(CAppDoc& doc, quint32 key, std::size_t index, const EventInput& input);

// The contact an Add Event goes to, from the item data of the caret row and
// of its parent: a contact row carries its key, address and event rows 0,
// so for them the parent's key counts. No caret, or a caret without parent
// whose data is 0, gives 0.
quint32 EventTargetKey(std::optional<quint32> caretData, std::optional<quint32> parentData);

// One row of the contact tree.
struct ContactRow {
    enum Kind { Contact, Address, Event };
    Kind kind = Contact;
    quint32 key = 0;                    // id of the contact the row belongs to
    quint32 itemData = 0;               // the tree item's data: key for contact rows, else 0
    std::size_t index = 0;              // which address or event of the contact
    std::array<orv::Bytes, 4> columns;  // texts of columns 0 to 3
};

// The rows in the order the view shows them: for each contact in id order
// its row, then a row per address, then a row per event that describes
// itself with at least one text.
std::vector<ContactRow> ContactRows(const orv::ContactBook& book);
// The rows of one contact, in that order, appended to `rows`.
void AppendContactRows(std::vector<ContactRow>& rows, quint32 key, const orv::Contact& contact);

// What the row at `child` (0 is the first) under a contact's row shows: an
// address or an event, by its index in the contact. None when there is no
// such row.
struct ChildRow {
    ContactRow::Kind kind = ContactRow::Address;
    std::size_t index = 0;
};
std::optional<ChildRow> ChildOfRow(const orv::Contact& contact, int child);

}  // namespace orv::doc
