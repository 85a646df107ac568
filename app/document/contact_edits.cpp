// SPDX-License-Identifier: MIT
#include "app/document/contact_edits.h"

#include <QCoreApplication>
#include <QUndoStack>

#include <algorithm>
#include <utility>
#include <variant>

#include "app/document/app_doc.h"
#include "app/document/edit_commands.h"
#include "app/document/field_text.h"
#include "app/document/kind_text.h"
#include "app/document/row_texts.h"
#include "app/files/message_text.h"
#include "encoding/utf8.h"
#include "interchange/names.h"
#include "model/book_file.h"
#include "model/date_time.h"
#include "model/field_limits.h"
#include "model/uid.h"
#include "serialization/registry.h"

namespace orv::doc {

using namespace orv::files;

namespace {

// A text from the book as an undo text shows it: one line, controls
// escaped, at most `longest` characters.
QString ShortText(std::string_view bytes) {
    constexpr qsizetype longest = 40;
    // More bytes than `longest` characters take, cut where a UTF-8 sequence starts.
    constexpr std::size_t enough = 4 * longest + 4;
    // A UTF-8 character takes at most 4 bytes, so 4 * 40 + 4 = 164 bytes are enough to tell
    // whether a text runs past 40 characters, and a very long note is not converted whole for an
    // undo text.
    const std::string_view head = bytes.substr(0, encoding::utf8_cut(bytes, enough));
    const QString text = MessageText(head).simplified();
    // Both tests are needed: simplified() can shrink the head of a long text to fewer than 40
    // characters, and such a text still gets the ellipsis because bytes were left out.
    if (text.size() <= longest && head.size() == bytes.size()) return text;
    qsizetype cut = std::min(text.size(), longest);
    // A character outside the BMP is two QChars. When the cut at 40 would fall between them, it
    // moves to 39 so that no half of a pair is left before the ellipsis.
    if (cut > 0 && text.at(cut - 1).isHighSurrogate()) --cut;
    return text.left(cut) + QChar(0x2026);
}

QString EventKind(const orv::IEvent& event) {
    std::vector<orv::Bytes> texts;
    event.describe(texts);
    // The first text an event describes is its kind. An event that describes nothing, or whose
    // kind is blank, is called "Event".
    const QString kind = texts.empty() ? QString() : ShortText(texts[0]);
    return kind.isEmpty() ? QCoreApplication::translate("Document", "Event") : ShownRowKind(kind);
}

// Every edit in this file reaches the book through here, and one call is one undo step however
// many contacts `edits` holds. The book has already changed when it returns.
void Push(CAppDoc& doc, const QString& text, std::vector<ContactEdit> edits) {
    auto command = std::make_unique<CContactsCommand>(doc, text, std::move(edits));
    doc.GetUndoStack().push(command.get());  // carries out the step; throws before the stack owns it
    command.release();
}

// Shows why the contact cannot be stored when one of its texts is longer
// than the file can hold. A text that was too long already before the edit
// (a file made by another program) is not the user's doing and stays.
bool RefuseTooLong(CAppDoc& doc, const orv::Contact& contact, const orv::Contact* before = nullptr) {
    const auto problem = orv::first_field_too_long(contact, orv::highest_layout);
    if (!problem) return false;
    if (before) {
        // The old contact excuses the edit only when its first text that is too long is the same
        // one: same field, same position and same `written`. Any difference there counts as the
        // user's doing and is refused.
        const auto old = orv::first_field_too_long(*before, orv::highest_layout);
        if (old && old->field == problem->field && old->position == problem->position &&
            old->written == problem->written)
            return false;
    }
    doc.ShowMessage(FieldTooLongText(problem->field));
    return true;
}

// One undoable change of a contact: its undo text and what the contact
// becomes (none: it goes).
struct ContactStep {
    QString text;
    std::optional<orv::Contact> after;
};
// What an edit makes of the contact: a step, or the answer without one
// (false: refused, the reason shown; true: nothing to change).
using StepOrAnswer = std::variant<bool, ContactStep>;

// Finds the contact with that id, or says there is none, has `make` (a
// StepOrAnswer(const orv::Contact&)) decide what becomes of it, and pushes
// the step. What is thrown on the way is shown, and the book stays as it was.
template <typename MakeStep>
bool ChangeContact(CAppDoc& doc, quint32 key, MakeStep&& make) {
    try {
        // The pointer leads into the book itself, so `make` sees the contact as it is now and must
        // build its result on a copy. The book changes only in Push.
        const orv::Contact* contact = doc.m_contacts.find(key);
        if (!contact) {
            doc.ShowMessage(QCoreApplication::translate("Document", "No contact has the id %1").arg(key));
            return false;
        }
        StepOrAnswer outcome = make(*contact);
        // A plain answer ends the call without a step, so an edit that changes nothing returns
        // true and leaves the undo stack and the modified flag alone.
        if (const bool* answer = std::get_if<bool>(&outcome)) return *answer;
        ContactStep& step = std::get<ContactStep>(outcome);
        // An edit holds the id, the contact before and the contact after. Both present is a
        // change, no `after` is a removal, and no `before` is an addition. The copy of the contact
        // taken here is what undo brings back.
        Push(doc, step.text, {{key, *contact, std::move(step.after)}});
        return true;
    } catch (...) {
        doc.ShowCaughtException();
    }
    return false;
}

// "Contact 7 has no event 3" (`message`, with the contact's id and the
// number); `index` counts from 0.
bool SayNoSuch(CAppDoc& doc, quint32 key, const char* message, std::size_t index) {
    // The message arrives as a variable, which lupdate cannot collect, so the callers mark their
    // literals with QT_TRANSLATE_NOOP under the same context, "Document".
    doc.ShowMessage(QCoreApplication::translate("Document", message).arg(key).arg(index + 1));
    return false;
}

std::unique_ptr<orv::IEvent> MakeEvent(const EventInput& input) {
    // A new object of the named type, holding only what the input gives: the date with its seconds
    // at 0, and the details. Whatever else an existing event holds must be carried over by the
    // caller, as EditEvent does.
    std::unique_ptr<orv::IEvent> event = orv::root_registry<orv::IEvent>().create(input.type);
    orv::DateTime date;
    date.set_date_time(input.year, input.month, input.day, input.hour, input.minute, 0);
    event->set(date, input.details);
    return event;
}

bool RefuseLongDetails(CAppDoc& doc, const EventInput& input) {
    if (orv::check_field(orv::Field::event_details, input.details).fits) return false;
    doc.ShowMessage(FieldTooLongText(orv::Field::event_details));
    return true;
}

}  // namespace

QString ContactName(quint32 key, const orv::Contact& contact) {
    // The name is shortened as well, since it goes into undo texts and messages. A contact without
    // a name to show is called by its id, "contact 7".
    const QString shown = ShortText(interchange::shown_name(contact));
    return shown.isEmpty() ? QCoreApplication::translate("Document", "contact %1").arg(key) : shown;
}

quint32 AddContact(CAppDoc& doc, orv::Contact contact) {
    try {
        if (RefuseTooLong(doc, contact)) return 0;
        // The id is only worked out here, not reserved: it is taken once Push has added the
        // contact. The answer 0 stands for failure, with the reason already shown.
        const quint32 key = doc.NewContactId();
        // A book file gives it the UID derived from its id and names, which
        // a layout-1 book need not store; every card of a vdir has its own.
        if (contact.m_uid.empty() && doc.GetStore().EveryContactStoresUid()) contact.m_uid = orv::make_uid();
        std::vector<ContactEdit> edits(1);
        // `before` stays empty, which makes this an addition that undo takes out again.
        edits[0].key = key;
        edits[0].after = std::move(contact);
        Push(doc, QCoreApplication::translate("Document", "Add Contact"), std::move(edits));
        return key;
    } catch (...) {
        doc.ShowCaughtException();
    }
    return 0;
}

quint32 AddContact(CAppDoc& doc, const orv::Bytes& first, const orv::Bytes& last, const orv::Bytes& email) {
    return AddContact(doc, orv::Contact(first, last, email));
}

std::vector<quint32> AddContacts(CAppDoc& doc, std::vector<orv::Contact> contacts, const QString& text,
                                 std::vector<std::pair<quint32, orv::Contact>> replacements) {
    try {
        // `number` counts from 1 through the replacements and then the new contacts: with 2
        // replacements, the first new contact is reported as contact 3.
        const auto refuse = [&doc](std::size_t number, const orv::Contact& contact) {
            const auto problem = orv::first_field_too_long(contact, orv::highest_layout);
            if (!problem) return false;
            // The name and the reason go in with one arg() call, which fills both places at once.
            // In separate calls a name containing "%3" would have the reason put inside it.
            doc.ShowMessage(QCoreApplication::translate("Document", "Contact %1 (%2): %3")
                                .arg(number)
                                .arg(ContactName(0, contact), FieldTooLongText(problem->field)));
            return true;
        };
        // All or nothing: the edits are gathered and checked first, and a return or a throw before
        // Push leaves the book untouched. The ids come back in the order of the edits,
        // replacements before new contacts.
        std::vector<ContactEdit> edits;
        edits.reserve(contacts.size() + replacements.size());
        std::vector<quint32> keys;
        keys.reserve(contacts.size() + replacements.size());
        for (std::size_t i = 0; i < replacements.size(); ++i) {
            auto& [id, replacement] = replacements[i];
            const orv::Contact* existing = doc.m_contacts.find(id);
            if (!existing) {
                doc.ShowMessage(QCoreApplication::translate("Document", "No contact has the id %1").arg(id));
                return {};
            }
            if (refuse(i + 1, replacement)) return {};
            // A replaced contact stays the same contact outside the book, so it keeps the UID
            // stored in the book, or stays without one, whatever the replacement brought along.
            replacement.m_uid = existing->m_uid;
            keys.push_back(id);
            edits.push_back({id, *existing, std::move(replacement)});
        }
        // 0 asks for the first id after the largest. The book does not hold the gathered contacts
        // yet, so each further call must pass the id given last: in a book file, when the first is
        // 8, the next are 9 and 10. Passing 0 each time would give 8 again.
        quint32 key = 0;
        for (std::size_t i = 0; i < contacts.size(); ++i) {
            if (refuse(replacements.size() + i + 1, contacts[i])) return {};
            // Ids after the largest; NewContactId refuses past the last one.
            key = doc.NewContactId(key);
            keys.push_back(key);
            edits.push_back({key, std::nullopt, std::move(contacts[i])});
        }
        // Nothing to do makes no step, so no empty entry appears in the undo menu.
        if (edits.empty()) return {};
        Push(doc, text, std::move(edits));
        return keys;
    } catch (...) {
        doc.ShowCaughtException();
    }
    return {};
}

bool EditContact(CAppDoc& doc, quint32 key, const orv::Contact& edited) {
    return ChangeContact(doc, key, [&](const orv::Contact& contact) -> StepOrAnswer {
        // Compared before the lengths are checked, so a contact confirmed without a change
        // succeeds with no step.
        if (contact == edited) return true;
        if (RefuseTooLong(doc, edited, &contact)) return false;
        // The undo text names the contact as it was called before the edit.
        return ContactStep{QCoreApplication::translate("Document", "Edit %1").arg(ContactName(key, contact)), edited};
    });
}

namespace {

// "Delete Ann Lee", "Cut Ann Lee": whole sentences, so that a translation
// can order the words as it must.
QString RemovalText(const QString& verb, const QString& name) {
    // The verb is compared in English, untranslated, and each known one has a literal of its own
    // for the translators. Another verb still works, but its text stays as passed and in English
    // word order.
    if (verb == QLatin1String("Delete")) return QCoreApplication::translate("Document", "Delete %1").arg(name);
    if (verb == QLatin1String("Cut")) return QCoreApplication::translate("Document", "Cut %1").arg(name);
    return verb + QLatin1Char(' ') + name;
}

// "Delete 3 Contacts", "Cut 3 Contacts".
QString RemovalText(const QString& verb, std::size_t count) {
    if (verb == QLatin1String("Delete"))
        return QCoreApplication::translate("Document", "Delete %1 Contacts").arg(count);
    if (verb == QLatin1String("Cut")) return QCoreApplication::translate("Document", "Cut %1 Contacts").arg(count);
    return verb + QStringLiteral(" %1 Contacts").arg(count);
}

}  // namespace

bool DeleteContact(CAppDoc& doc, quint32 key, const QString& verb) {
    return ChangeContact(doc, key, [&](const orv::Contact& contact) -> StepOrAnswer {
        return ContactStep{RemovalText(verb, ContactName(key, contact)), std::nullopt};
    });
}

bool DeleteContacts(CAppDoc& doc, const std::vector<quint32>& keys, const QString& verb) {
    // A single contact goes through DeleteContact, whose undo text gives its name instead of a
    // count.
    if (keys.size() == 1) return DeleteContact(doc, keys.front(), verb);
    try {
        std::vector<ContactEdit> edits;
        edits.reserve(keys.size());
        for (const quint32 key : keys) {
            // One unknown id refuses the whole removal, since nothing is pushed until every
            // contact has been found and copied.
            const orv::Contact* contact = doc.m_contacts.find(key);
            if (!contact) {
                doc.ShowMessage(QCoreApplication::translate("Document", "No contact has the id %1").arg(key));
                return false;
            }
            edits.push_back({key, *contact, std::nullopt});
        }
        if (edits.empty()) return false;
        const QString text = RemovalText(verb, edits.size());
        Push(doc, text, std::move(edits));
        return true;
    } catch (...) {
        doc.ShowCaughtException();
    }
    return false;
}

bool DeleteAddress(CAppDoc& doc, quint32 key, std::size_t index) {
    return ChangeContact(doc, key, [&](const orv::Contact& contact) -> StepOrAnswer {
        if (index >= contact.m_addresses.size())
            return SayNoSuch(doc, key, QT_TRANSLATE_NOOP("Document", "Contact %1 has no address %2"), index);
        // The contact in the book is const here. The address is taken out of a copy, which becomes
        // the contact when the step is carried out.
        orv::Contact after = contact;
        after.m_addresses.erase(after.m_addresses.begin() + static_cast<std::ptrdiff_t>(index));
        return ContactStep{QCoreApplication::translate("Document", "Delete Address"), std::move(after)};
    });
}

bool DeleteEvent(CAppDoc& doc, quint32 key, std::size_t index) {
    return ChangeContact(doc, key, [&](const orv::Contact& contact) -> StepOrAnswer {
        if (index >= contact.m_events.size())
            return SayNoSuch(doc, key, QT_TRANSLATE_NOOP("Document", "Contact %1 has no event %2"), index);
        // `index` counts all of the contact's events, also those that no row shows; ChildOfRow
        // turns a row's position into such an index.
        const QString text =
            QCoreApplication::translate("Document", "Delete %1").arg(EventKind(*contact.m_events[index]));
        orv::Contact after = contact;
        after.m_events.erase(after.m_events.begin() + static_cast<std::ptrdiff_t>(index));
        return ContactStep{text, std::move(after)};
    });
}

bool AddEvent(CAppDoc& doc, quint32 key, const EventInput& input) {
    return ChangeContact(doc, key, [&](const orv::Contact& contact) -> StepOrAnswer {
        std::unique_ptr<orv::IEvent> event = MakeEvent(input);  // an unknown type throws the registry's message
        // Checked after the event is made, so an unknown type is reported before details that are
        // too long.
        if (RefuseLongDetails(doc, input)) return false;
        orv::Contact after = contact;
        after.m_events.push_back(std::move(event));
        return ContactStep{QCoreApplication::translate("Document", "Add Event"), std::move(after)};
    });
}

bool EditEvent(CAppDoc& doc, quint32 key, std::size_t index, const EventInput& input) {
    return ChangeContact(doc, key, [&](const orv::Contact& contact) -> StepOrAnswer {
        if (index >= contact.m_events.size())
            return SayNoSuch(doc, key, QT_TRANSLATE_NOOP("Document", "Contact %1 has no event %2"), index);
        const orv::IEvent& old = *contact.m_events[index];
        std::unique_ptr<orv::IEvent> event = MakeEvent(input);
        if (RefuseLongDetails(doc, input)) return false;
        const auto* oldEvent = dynamic_cast<const orv::Event*>(&old);
        // MakeEvent cannot know the old event's m_event, so it is copied over, but only while the
        // type stays the same. It must happen before the comparison below, or an unchanged event
        // could look edited and the value would be lost.
        if (auto* edited = dynamic_cast<orv::Event*>(event.get()); edited && oldEvent && input.type == old.class_name())
            edited->m_event = oldEvent->m_event;
        if (*event == old) return true;
        orv::Contact after = contact;
        after.m_events[index] = std::move(event);
        // The kind in the undo text is the old event's, even when the edit changes the type.
        return ContactStep{QCoreApplication::translate("Document", "Edit %1").arg(EventKind(old)), std::move(after)};
    });
}

quint32 EventTargetKey(std::optional<quint32> caretData, std::optional<quint32> parentData) {
    if (!caretData) return 0;
    // Rows of addresses and events carry 0 as their data (see make_row), so the contact is found
    // through the parent: on an event of contact 7 the caret gives 0 and the parent 7, and the
    // answer is 7. A result of 0 means there is no contact to add to.
    if (*caretData != 0) return *caretData;
    return parentData.value_or(0);
}

namespace {

ContactRow make_row(ContactRow::Kind kind, quint32 key, std::size_t index, const std::vector<orv::Bytes>& texts) {
    ContactRow row;
    row.kind = kind;
    row.key = key;
    // Only a contact's own row carries its id as item data; EventTargetKey depends on the 0 in the
    // others. `key` names the owning contact in every row.
    row.itemData = kind == ContactRow::Contact ? key : 0;
    row.index = index;
    // Texts beyond the last column are dropped, and columns without a text stay empty.
    for (std::size_t i = 0; i < texts.size() && i < row.columns.size(); ++i) row.columns[i] = texts[i];
    return row;
}

}  // namespace

void AppendContactRows(std::vector<ContactRow>& rows, quint32 key, const orv::Contact& contact) {
    std::vector<orv::Bytes> texts;
    ContactRowTexts(contact, texts);
    rows.push_back(make_row(ContactRow::Contact, key, 0, texts));
    // The order of the rows is fixed: the contact, its addresses, then its events. ChildOfRow
    // counts in the same order, so the two must change together.
    for (std::size_t i = 0; i < contact.m_addresses.size(); ++i) {
        const orv::Address& address = contact.m_addresses[i];
        rows.push_back(
            make_row(ContactRow::Address, key, i, {"Address", address.name_or_number, address.street, address.town}));
    }
    for (std::size_t i = 0; i < contact.m_events.size(); ++i) {
        texts.clear();
        // An event without texts gets no row but still uses up its index, so the indexes of the
        // event rows can have gaps.
        if (EventRowTexts(*contact.m_events[i], texts) > 0) rows.push_back(make_row(ContactRow::Event, key, i, texts));
    }
}

std::vector<ContactRow> ContactRows(const orv::ContactBook& book) {
    std::vector<ContactRow> rows;
    for (const auto& [key, contact] : book) AppendContactRows(rows, key, contact);
    return rows;
}

std::optional<ChildRow> ChildOfRow(const orv::Contact& contact, int child) {
    // A negative position means no child row.
    if (child < 0) return std::nullopt;
    auto row = static_cast<std::size_t>(child);
    if (row < contact.m_addresses.size()) return ChildRow{ContactRow::Address, row};
    // From here on `row` counts only the events that have a row. With 2 addresses and 3 events of
    // which the first has no texts, child 3 becomes 1: the first event is skipped, the second
    // brings it to 0, and the third, index 2, is the answer.
    row -= contact.m_addresses.size();
    std::vector<orv::Bytes> texts;
    for (std::size_t i = 0; i < contact.m_events.size(); ++i) {
        texts.clear();
        // This must skip the same events as AppendContactRows does, or each row after a skipped
        // one would lead to the wrong event.
        if (contact.m_events[i]->describe(texts) == 0) continue;  // shown by no row
        if (row == 0) return ChildRow{ContactRow::Event, i};
        --row;
    }
    // The position lies past the last row of this contact.
    return std::nullopt;
}

}  // namespace orv::doc
