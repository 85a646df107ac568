#pragma once
// The editing steps of the contact view, written once for the GUI and the
// command-line tool, and the rows the view shows.

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "model/contact_book.h"
#include "serialization/types.h"

class CAppDoc;

// Stores a new contact under the next id (1 in an empty book, otherwise the
// largest id plus 1), marks the document modified and sends HINT_REBUILD.
// Returns the id, or 0 when no id is left (the reason has been shown).
quint32 AddContact(CAppDoc& doc, const orv::Bytes& first, const orv::Bytes& last, const orv::Bytes& email);

// What the event editor hands over, as the user chose it.
struct EventInput {
    orv::Bytes type;  // class name of the event, "Birthday" for example
    int year = 0;     // the day chosen in the calendar
    int month = 0;
    int day = 0;
    orv::Bytes hour;    // "0800": its integer value divided by 100
    orv::Bytes minute;  // "30": its integer value
    orv::Bytes details;
};

// Appends an event made from the input to the contact with that key.
// Returns whether the document may have changed: true also when there is no
// such contact (nothing is added then); false, with the reason shown, when
// the type names no event class. Neither marks nor updates the document.
bool AddEvent(CAppDoc& doc, quint32 key, const EventInput& input);

// The view's whole Add Event: AddEvent, and when it returns true the
// document is marked modified and HINT_REBUILD is sent. Returns AddEvent's
// result.
bool AddEventAndUpdate(CAppDoc& doc, quint32 key, const EventInput& input);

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
    std::array<orv::Bytes, 4> columns;  // texts of columns 0 to 3
};

// The rows in the order the view shows them: for each contact in id order
// its row, then a row per address, then a row per event that describes
// itself with at least one text.
std::vector<ContactRow> ContactRows(const orv::ContactBook& book);
