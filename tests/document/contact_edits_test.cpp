// SPDX-License-Identifier: MIT
// The editing steps as the view and orv run them: what each one does to the
// book, what it tells the views, its undo text, undo and redo, what it
// refuses, and the rows the view shows.

#include <QUndoStack>

#include <functional>
#include <limits>

#include "app/document/book_uids.h"
#include "model/field_limits.h"
#include "tests/document/support.h"

using namespace orv::doc;

namespace orv::test {
namespace {

using EditsTest = DocumentTest;

// The day is always 29 February 2024, a date that exists only because 2024 is a leap year. The
// default details hold a CR LF pair, so a test can see that line ends are stored unchanged.
EventInput input(const char* type, int hour, int minute, const char* details = "first line\r\nsecond line") {
    EventInput in;
    in.type = type;
    in.year = 2024;
    in.month = 2;
    in.day = 29;
    in.hour = hour;
    in.minute = minute;
    in.details = details;
    return in;
}

// A contact made in a book file stores no UID (book_uids.h); in a vdir book
// every card has one of its own.
TEST_F(EditsTest, AddContactTakesTheNextIdAndNoUid) {
    struct Case {
        std::vector<orv::UnsignedLong> ids;
        quint32 expected;
    };
    // The next id is the highest one plus 1, and gaps are not filled: {1, 3} gives 4, not 2. An
    // empty book starts at 1, and so does one that holds only id 0.
    for (const Case& test : {Case{{}, 1}, Case{{3, 7}, 8}, Case{{1, 3}, 4}, Case{{0}, 1}}) {
        SCOPED_TRACE(testing::PrintToString(test.ids));
        // The contacts are replaced behind the back of the undo stack, so steps left from the
        // previous case would no longer fit the book.
        doc.GetUndoStack().clear();
        doc.m_contacts.clear();
        for (const orv::UnsignedLong id : test.ids) doc.m_contacts[id] = orv::Contact("Old", "One", "");
        notices.clear();

        EXPECT_EQ(AddContact(doc, "Eve", "Stone", "eve@example.org"), test.expected);
        EXPECT_EQ(doc.m_contacts.size(), test.ids.size() + 1);
        // The contact compared with has no UID, so this equality also shows that none was stored.
        EXPECT_EQ(doc.m_contacts[test.expected], orv::Contact("Eve", "Stone", "eve@example.org"));
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(notices, std::vector<std::string>{"added " + std::to_string(test.expected)});
        EXPECT_TRUE(view.hints.empty());
        EXPECT_EQ(doc.GetUndoStack().undoText(), QStringLiteral("Add Contact"));
    }
    // Outside the book each has a UID of its own; one it is given keeps its own.
    const quint32 second = AddContact(doc, "Eve", "Stone", "eve@example.org");
    // The two contacts are equal in every field and store no UID, so only the id passed along can
    // make the results differ.
    EXPECT_NE(EffectiveUid(doc.m_contacts[second], second), EffectiveUid(doc.m_contacts[second - 1], second - 1));
    orv::Contact withUid("Kim", "Ode", "");
    withUid.m_uid = "urn:uuid:kept";
    EXPECT_EQ(doc.m_contacts[AddContact(doc, withUid)].m_uid, "urn:uuid:kept");

    ASSERT_TRUE(doc.DoOpen(dir.path()));  // an empty folder: a vdir book
    const quint32 inVdir = AddContact(doc, "Eve", "Stone", "");
    const quint32 another = AddContact(doc, "Eve", "Stone", "");
    // rfind with position 0 looks only at the start of the text, so this is a test for the prefix.
    EXPECT_EQ(doc.m_contacts[inVdir].m_uid.rfind("urn:uuid:", 0), 0u) << doc.m_contacts[inVdir].m_uid;
    EXPECT_NE(doc.m_contacts[inVdir].m_uid, doc.m_contacts[another].m_uid);
    EXPECT_TRUE(messages.empty());
}

TEST_F(EditsTest, AddContactRefusesWhenNoIdIsLeft) {
    // Wrapping round to 0 would overwrite the contact stored there.
    doc.m_contacts[0] = orv::Contact("Zero", "Id", "");
    // The highest id plus 1 would wrap round to 0, and that place is taken too.
    doc.m_contacts[std::numeric_limits<orv::UnsignedLong>::max()] = orv::Contact("Last", "Id", "");
    const orv::ContactBook before = doc.m_contacts;

    // The return value 0 means that nothing was added; ids given to new contacts start at 1.
    EXPECT_EQ(AddContact(doc, "Eve", "Stone", ""), 0u);
    EXPECT_EQ(messages, std::vector<std::string>{"No contact id is left"});
    EXPECT_EQ(doc.m_contacts, before);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetUndoStack().count(), 0);
    EXPECT_TRUE(notices.empty());
}

// Each step on the sample book (Ann 2 with two addresses and a birthday,
// Bob 5 with an address, a meeting and a gig): the book after it, its undo
// text and what the views hear; then undo gives the book before and redo the
// one after, each telling the views again.
TEST_F(EditsTest, EveryStepUndoesAndRedoes) {
    struct Case {
        const char* name;
        std::function<bool(CAppDoc&)> step;
        // Works on a separate sample book and not on the document, so the expected result does not
        // depend on the step under test.
        std::function<void(orv::ContactBook&)> expected;  // applied to the sample book
        const char* undoText;
        std::vector<std::string> done;    // notices of the step and of redo
        std::vector<std::string> undone;  // notices of undo
    };
    // Undo tells the views in reverse order: deleting 5 and then 2 brings back 2 and then 5. A
    // step for one contact has its name in the undo text, one for several a count. Editing an
    // event names the kind it had before, so a Meeting turned into a Gig reads "Edit Meeting".
    const Case cases[] = {
        {"add contact",
         [](CAppDoc& d) { return AddContact(d, "Cy", "Dee", "") == 6; },
         [](orv::ContactBook& b) { b[6] = orv::Contact("Cy", "Dee", ""); },
         "Add Contact",
         {"added 6"},
         {"removed 6"}},
        {"edit contact",
         [](CAppDoc& d) {
             // A copy is edited, never the stored contact, because EditContact compares the two
             // and makes the step itself.
             orv::Contact edited = *d.m_contacts.find(2);
             edited.m_last = "Lee-Smith";
             edited.m_phones.push_back({"cell", "+44 7700 900123"});
             edited.m_note = "met at the\nconference";
             return EditContact(d, 2, edited);
         },
         [](orv::ContactBook& b) {
             b[2].m_last = "Lee-Smith";
             b[2].m_phones.push_back({"cell", "+44 7700 900123"});
             b[2].m_note = "met at the\nconference";
         },
         "Edit Ann Lee",
         {"changed 2"},
         {"changed 2"}},
        {"delete contact",
         [](CAppDoc& d) { return DeleteContact(d, 5); },
         [](orv::ContactBook& b) { b.erase(5); },
         "Delete Bob O'Neil",
         {"removed 5"},
         {"added 5"}},
        {"delete contacts",
         [](CAppDoc& d) {
             return DeleteContacts(d, {5, 2});
         },
         [](orv::ContactBook& b) { b.clear(); },
         "Delete 2 Contacts",
         {"removed 5", "removed 2"},
         {"added 2", "added 5"}},
        {"delete contacts, one of them",
         [](CAppDoc& d) { return DeleteContacts(d, {2}); },
         [](orv::ContactBook& b) { b.erase(2); },
         "Delete Ann Lee",
         {"removed 2"},
         {"added 2"}},
        {"add a contact and replace one",
         [](CAppDoc& d) {
             // The last argument pairs an id with the card that replaces its contact. Replaced ids
             // come first in the result, then the new ones: 5, then 6. Undo goes the other way,
             // removing 6 before it restores 5.
             orv::Contact card("Robert", "O'Neil", "bob@example.org");
             card.m_uid = "urn:uuid:card";  // the contact keeps the UID it stores: none
             return AddContacts(d, {orv::Contact("Cy", "Dee", "")}, QStringLiteral("Paste 2 Contacts"), {{5, card}}) ==
                    std::vector<quint32>({5, 6});
         },
         [](orv::ContactBook& b) {
             b[5] = orv::Contact("Robert", "O'Neil", "bob@example.org");
             b[6] = orv::Contact("Cy", "Dee", "");
         },
         "Paste 2 Contacts",
         {"changed 5", "added 6"},
         {"removed 6", "changed 5"}},
        {"delete address",
         [](CAppDoc& d) { return DeleteAddress(d, 2, 0); },
         [](orv::ContactBook& b) { b[2].m_addresses.erase(b[2].m_addresses.begin()); },
         "Delete Address",
         {"changed 2"},
         {"changed 2"}},
        {"delete event",
         [](CAppDoc& d) { return DeleteEvent(d, 5, 1); },
         [](orv::ContactBook& b) { b[5].m_events.pop_back(); },
         "Delete Gig",
         {"changed 5"},
         {"changed 5"}},
        {"add event",
         [](CAppDoc& d) { return AddEvent(d, 2, input("Anniversary", 18, 45, "ten years")); },
         [](orv::ContactBook& b) {
             // The day comes from input(), the hour and minute from the step, and the event goes
             // after those the contact has.
             b[2].m_events.push_back(event<orv::Anniversary>(at(2024, 2, 29, 18, 45), "ten years"));
         },
         "Add Event",
         {"changed 2"},
         {"changed 2"}},
        {"edit event",
         [](CAppDoc& d) { return EditEvent(d, 2, 0, input("Birthday", 9, 0, "no cake")); },
         [](orv::ContactBook& b) { b[2].m_events[0] = event<orv::Birthday>(at(2024, 2, 29, 9, 0), "no cake"); },
         "Edit Birthday",
         {"changed 2"},
         {"changed 2"}},
        {"edit event to another type",
         [](CAppDoc& d) { return EditEvent(d, 5, 0, input("Gig", 21, 0, "encore")); },
         [](orv::ContactBook& b) { b[5].m_events[0] = event<orv::Gig>(at(2024, 2, 29, 21, 0), "encore"); },
         "Edit Meeting",
         {"changed 5"},
         {"changed 5"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Opening the file again gives each case the same book, an empty undo stack and a clear
        // modified flag, all of which the checks below count on.
        ASSERT_TRUE(doc.DoOpen(data_path("book.xml")));
        const orv::ContactBook before = doc.m_contacts;
        orv::ContactBook after = sample_book();
        test.expected(after);
        // Cleared after the open, so that only what the step itself sends is compared.
        notices.clear();
        view.hints.clear();

        ASSERT_TRUE(test.step(doc));
        QUndoStack& stack = doc.GetUndoStack();
        EXPECT_EQ(stack.count(), 1);
        EXPECT_EQ(stack.undoText().toStdString(), test.undoText);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(doc.m_contacts, after);  // a new contact stores no UID
        EXPECT_EQ(notices, test.done);

        notices.clear();
        stack.undo();
        EXPECT_EQ(doc.m_contacts, before);
        EXPECT_EQ(notices, test.undone);
        // Undo is back at the state that was opened, so the book counts as unmodified without
        // having been saved.
        EXPECT_FALSE(doc.IsModified());

        notices.clear();
        stack.redo();
        EXPECT_EQ(notices, test.done);
        EXPECT_TRUE(doc.IsModified());
        // The views heard of single contacts only.
        EXPECT_TRUE(view.hints.empty());
    }
    // Checked once after the loop: a message from any of the steps would still be in the list.
    EXPECT_TRUE(messages.empty());
}

// What a step refuses it refuses before anything changes: no step on the
// stack, no notice, the book and the flag as they were.
TEST_F(EditsTest, RefusedStepsChangeNothingAndSayWhy) {
    // One character over the limit, the shortest text that must be refused.
    const orv::Bytes tooLong(orv::field_limit(orv::Field::first) + 1, 'x');
    const orv::Bytes longDetails(orv::field_limit(orv::Field::event_details) + 1, 'x');
    struct Case {
        std::function<bool(CAppDoc&)> step;
        std::string message;
    };
    // Indexes are passed from 0 but told to the user from 1: address 1 of contact 5 is reported as
    // "address 2". The limits hold for edits as well as for additions, and an unknown event type
    // is refused with the text of the registry.
    const Case cases[] = {
        {[](CAppDoc& d) { return EditContact(d, 3, orv::Contact()); }, "No contact has the id 3"},
        {[](CAppDoc& d) { return DeleteContact(d, 3); }, "No contact has the id 3"},
        {[](CAppDoc& d) {
             // Contact 2 exists and stands first, yet it must stay: the ids are all checked before
             // the first one is deleted.
             return DeleteContacts(d, {2, 3});
         },
         "No contact has the id 3"},
        {[](CAppDoc& d) {
             // AddContacts reports a refusal by an empty list of ids. The new contact is fine by
             // itself but is not added when the one to replace is missing.
             return !AddContacts(d, {orv::Contact("A", "B", "")}, "Paste", {{3, orv::Contact("C", "D", "")}}).empty();
         },
         "No contact has the id 3"},
        {[](CAppDoc& d) { return DeleteAddress(d, 3, 0); }, "No contact has the id 3"},
        {[](CAppDoc& d) { return DeleteAddress(d, 5, 1); }, "Contact 5 has no address 2"},
        {[](CAppDoc& d) { return DeleteEvent(d, 2, 1); }, "Contact 2 has no event 2"},
        {[](CAppDoc& d) { return EditEvent(d, 2, 1, input("Gig", 1, 0)); }, "Contact 2 has no event 2"},
        // An Add Event with no row selected: the event is not dropped silently.
        {[](CAppDoc& d) { return AddEvent(d, 0, input("Birthday", 8, 30)); }, "No contact has the id 0"},
        {[](CAppDoc& d) { return AddEvent(d, 2, input("Party", 8, 30)); }, "Cannot find Party in root registry IEvent"},
        {[](CAppDoc& d) { return EditEvent(d, 2, 0, input("None", 8, 30)); },
         "Cannot find None in root registry IEvent"},
        {[&](CAppDoc& d) { return AddContact(d, tooLong, "Lee", "") != 0; },
         orv::field_too_long_message(orv::Field::first)},
        {[&](CAppDoc& d) {
             orv::Contact edited = *d.m_contacts.find(2);
             // The limit covers the entries inside a contact too, here a number added to its
             // phones, and not only its own fields.
             edited.m_phones.push_back({"cell", orv::Bytes(20000, '1')});
             return EditContact(d, 2, edited);
         },
         orv::field_too_long_message(orv::Field::phone_number)},
        {[&](CAppDoc& d) { return AddEvent(d, 2, input("Gig", 8, 30, longDetails.c_str())); },
         orv::field_too_long_message(orv::Field::event_details)},
        {[&](CAppDoc& d) { return EditEvent(d, 2, 0, input("Birthday", 8, 30, longDetails.c_str())); },
         orv::field_too_long_message(orv::Field::event_details)},
        {[&](CAppDoc& d) {
             // In this message 2 is the position in the list, counted from 1, since a contact that
             // was never added has no id. Its name is cut to 40 characters so that the overlong
             // text does not fill the message.
             return AddContacts(d, {orv::Contact("A", "B", ""), orv::Contact(tooLong, "", "")}, "Import").size() != 0;
         },
         "Contact 2 (" + tooLong.substr(0, 40) + "\u2026): " + orv::field_too_long_message(orv::Field::first)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.message);
        ASSERT_TRUE(doc.DoOpen(data_path("book.xml")));
        // Cleared after the open, so the comparison below demands exactly one message, the one of
        // the refused step.
        messages.clear();
        notices.clear();
        EXPECT_FALSE(test.step(doc));
        EXPECT_EQ(messages, std::vector<std::string>{test.message});
        EXPECT_EQ(doc.m_contacts, sample_book());
        EXPECT_EQ(doc.GetUndoStack().count(), 0);
        EXPECT_FALSE(doc.IsModified());
        EXPECT_TRUE(notices.empty());
    }
}

TEST_F(EditsTest, AnEditThatChangesNothingIsNoStep) {
    ASSERT_TRUE(doc.DoOpen(data_path("book.xml")));
    // An edit equal to what is stored succeeds without a step; false is kept for refusals.
    EXPECT_TRUE(EditContact(doc, 2, *doc.m_contacts.find(2)));
    EXPECT_TRUE(EditEvent(doc, 5, 1, input("Gig", 20, 0, "Jazz at the Blue Note")));
    // 30 November 2023 in the book, 29 February 2024 in the input: a change.
    EXPECT_EQ(doc.GetUndoStack().count(), 1);
    doc.GetUndoStack().undo();
    EventInput same = input("Gig", 20, 0, "Jazz at the Blue Note");
    same.year = 2023;
    same.month = 11;
    same.day = 30;
    EXPECT_TRUE(EditEvent(doc, 5, 1, same));
    // The index is checked, not the count: the undone step stays on the stack for redo, so the
    // count is still 1. Index 0 shows that no new step was pushed.
    EXPECT_EQ(doc.GetUndoStack().index(), 0);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(messages.empty());
}

// A text too long for the file that came with the book (another program
// wrote it) does not block an edit of something else.
TEST_F(EditsTest, ATooLongTextFromTheFileDoesNotBlockOtherEdits) {
    // Put into the book directly, as a file would bring it, because AddContact would refuse a
    // first name of this length.
    doc.m_contacts[1] = orv::Contact(orv::Bytes(20000, 'x'), "Lee", "");
    orv::Contact edited = doc.m_contacts[1];
    edited.m_last = "Lee-Smith";
    // Only the last name differs from the stored contact, so the first name is not held against
    // the limit.
    EXPECT_TRUE(EditContact(doc, 1, edited));
    // One more character makes the first name a changed field, and now its length counts.
    edited.m_first += 'y';
    EXPECT_FALSE(EditContact(doc, 1, edited));
    EXPECT_EQ(messages, std::vector<std::string>{orv::field_too_long_message(orv::Field::first)});
    EXPECT_EQ(doc.m_contacts[1].m_last, "Lee-Smith");
}

TEST_F(EditsTest, EditEventKeepsTheKindTextOfItsClass) {
    // A Meeting whose kind text is Party, as a file may hold it.
    orv::Contact& contact = doc.m_contacts[1];
    contact.m_events.push_back(event<orv::Meeting>(at(2024, 1, 1, 8, 0), "old"));
    // The cast to a reference throws if the event is of another class, so the test cannot go on
    // with the wrong object.
    dynamic_cast<orv::Meeting&>(*contact.m_events[0]).m_event = "Party";

    // The input names the class of the event, Meeting, and not its text, Party. The class stays
    // the same, so the text is kept while date and details are replaced.
    ASSERT_TRUE(EditEvent(doc, 1, 0, input("Meeting", 9, 15, "new")));
    EXPECT_EQ(doc.GetUndoStack().undoText(), QStringLiteral("Edit Party"));
    // Looked up in the book again after the edit, since the step may have put another object in
    // place of the old one.
    const auto* kept = dynamic_cast<const orv::Meeting*>(doc.m_contacts[1].m_events[0].get());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->m_event, "Party");
    EXPECT_EQ(kept->m_date, at(2024, 2, 29, 9, 15));
    EXPECT_EQ(kept->m_details, "new");

    // Another class this time: the event becomes a Birthday, and the text Party does not carry
    // over to it.
    ASSERT_TRUE(EditEvent(doc, 1, 0, input("Birthday", 9, 15, "new")));
    const auto* changed = dynamic_cast<const orv::Birthday*>(doc.m_contacts[1].m_events[0].get());
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->m_event, "Birthday");
}

TEST_F(EditsTest, AddEventTakesTheDayHourAndMinute) {
    doc.m_contacts[4] = orv::Contact("Ann", "Lee", "");
    // Covers both ends of the day and one hour past it. With 24:00 the step still succeeds and
    // stores a date that is not valid, so AddEvent does not check the time.
    for (const auto& [hour, minute] : {std::pair{8, 30}, {0, 0}, {23, 45}, {24, 0}}) {
        SCOPED_TRACE(std::to_string(hour) + ":" + std::to_string(minute));
        ASSERT_TRUE(AddEvent(doc, 4, input("Meeting", hour, minute)));
        const auto* added = dynamic_cast<const orv::Meeting*>(doc.m_contacts[4].m_events.back().get());
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->m_date, at(2024, 2, 29, hour, minute));
        EXPECT_EQ(added->m_date.is_valid(), hour < 24);  // hour 24 leaves the date invalid
        EXPECT_EQ(added->m_event, "Meeting");
        EXPECT_EQ(added->m_details, "first line\r\nsecond line");
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(EditsTest, TheModifiedFlagFollowsTheUndoStack) {
    // this-> is needed: the new variable path already hides the fixture's function of that name
    // within its own initialiser.
    const QString path = this->path("book.xml");
    ASSERT_TRUE(doc.DoOpen(data_path("book.xml")));
    QUndoStack& stack = doc.GetUndoStack();
    ASSERT_TRUE(DeleteContact(doc, 5));
    ASSERT_TRUE(doc.DoSave(path));
    EXPECT_FALSE(doc.IsModified());
    // Saving marks the current place on the undo stack as clean, and the flag follows that mark.
    // It is one step in, not at the bottom, which is why the undo below makes the book modified.
    EXPECT_TRUE(stack.isClean());

    stack.undo();  // Bob is back, as he is not in the saved file
    EXPECT_TRUE(doc.IsModified());
    stack.redo();  // as saved
    EXPECT_FALSE(doc.IsModified());
    // A step made after the save moves past the clean mark again.
    ASSERT_TRUE(DeleteAddress(doc, 2, 1));
    EXPECT_TRUE(doc.IsModified());

    // New and Open start with nothing to undo.
    ASSERT_TRUE(doc.DoOpen(path));
    EXPECT_EQ(stack.count(), 0);
    EXPECT_FALSE(doc.IsModified());
    // Leaves a step on the stack and the flag set, so that DoNew has something to clear.
    ASSERT_TRUE(DeleteContact(doc, 2));
    ASSERT_TRUE(doc.DoNew());
    EXPECT_EQ(stack.count(), 0);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(messages.empty());
}

// After an open that failed part-way the contacts read are nowhere on disk:
// undoing a later edit must not make the book look saved.
TEST_F(EditsTest, WhatAFailedOpenReadStaysModifiedThroughUndo) {
    const QString broken = path("broken.xml");
    orv::Bytes text = read_bytes(data_path("book.xml"));
    // Cuts the file just before the last Meeting, which is in Bob's record. Ann's record ahead of
    // it is whole, so the open fails with one contact read.
    text.resize(text.rfind("<class derived_type=\"Meeting\""));
    write_bytes(broken, text);
    EXPECT_FALSE(doc.DoOpen(broken));
    // The failed open leaves what it read in the document, and the flag is set although no step
    // was made.
    ASSERT_EQ(doc.m_contacts.size(), 1u);
    EXPECT_TRUE(doc.IsModified());
    ASSERT_TRUE(DeleteContact(doc, 2));
    // The stack is back at index 0, where after a good open the book would count as saved. The
    // flag must not go by that here.
    doc.GetUndoStack().undo();
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(EditsTest, AddContactsIsOneStep) {
    ASSERT_TRUE(doc.DoOpen(data_path("book.xml")));
    const std::vector<quint32> keys = AddContacts(doc, {orv::Contact("A", "One", ""), orv::Contact("B", "Two", "")},
                                                  QStringLiteral("Import 2 Cards"));
    // The highest id in the sample book is 5, so the new ones follow on in the order of the list.
    EXPECT_EQ(keys, (std::vector<quint32>{6, 7}));
    EXPECT_EQ(doc.m_contacts.size(), 4u);
    EXPECT_TRUE(doc.m_contacts[6].m_uid.empty());  // an import brings its own UIDs or none
    EXPECT_EQ(doc.GetUndoStack().count(), 1);
    EXPECT_EQ(doc.GetUndoStack().undoText(), QStringLiteral("Import 2 Cards"));
    EXPECT_EQ(notices, (std::vector<std::string>{"added 6", "added 7"}));
    notices.clear();
    doc.GetUndoStack().undo();
    EXPECT_EQ(doc.m_contacts, sample_book());
    // The contact added last is removed first.
    EXPECT_EQ(notices, (std::vector<std::string>{"removed 7", "removed 6"}));

    // Many contacts at once: the views rebuild once instead of hearing of each.
    notices.clear();
    view.hints.clear();
    // One more than the most that are told singly, the smallest number that brings the single
    // rebuild.
    std::vector<orv::Contact> many(CContactsCommand::kMostSingleNotices + 1, orv::Contact("M", "Any", ""));
    EXPECT_EQ(AddContacts(doc, std::move(many), QStringLiteral("Import")).size(),
              CContactsCommand::kMostSingleNotices + 1);
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(view.hints, std::vector<int>{CAppDoc::HINT_REBUILD});
    EXPECT_TRUE(messages.empty());
}

TEST_F(EditsTest, NamesInUndoTexts) {
    struct Case {
        orv::Bytes first, last;
        std::string name;
    };
    // A name becomes one line of at most 40 characters, with an ellipsis when cut: 30 a's, a space
    // and 9 b's make 40. A line break turns into a space, and another control character is written
    // out as its code. With no name at all the id stands in.
    const Case cases[] = {
        {"Ann", "Lee", "Ann Lee"},
        {"Ann", "", "Ann"},
        {"", "", "contact 7"},
        {"Ann\nMarie", "Lee\x1b", "Ann Marie Lee\\x1b"},
        {"M\xfcller", "", "M\xc3\xbcller"},  // Windows-1252, shown as the view shows it
        {orv::Bytes(30, 'a'), orv::Bytes(30, 'b'), orv::Bytes(30, 'a') + " " + orv::Bytes(9, 'b') + "\u2026"},
        {orv::Bytes(100000, 'a'), "", orv::Bytes(40, 'a') + "\u2026"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(ContactName(7, orv::Contact(test.first, test.last, "")).toStdString(), test.name);
}

TEST_F(EditsTest, AddEventGoesToTheContactOfTheCaretRow) {
    ASSERT_TRUE(doc.DoOpen(data_path("book.xml")));
    // The rows are a list of their own, made before the first event is added, so the loop still
    // visits only the rows of the book as opened.
    const std::vector<ContactRow> rows = ContactRows(doc.m_contacts);
    std::optional<quint32> parent;  // item data of the caret's parent row
    std::size_t added = 0;
    for (const ContactRow& row : rows) {
        // A contact row is at the root and has no parent, so it is cleared before the lookup. The
        // row becomes the parent only afterwards, for the address and event rows that follow it.
        if (row.kind == ContactRow::Contact) parent.reset();
        const quint32 key = EventTargetKey(row.itemData, parent);
        if (row.kind == ContactRow::Contact) parent = row.itemData;
        // Address and event rows carry 0 as their item data, so the id can reach them only through
        // the parent.
        EXPECT_EQ(key, row.key);

        const std::size_t before = doc.m_contacts[row.key].m_events.size();
        EXPECT_TRUE(AddEvent(doc, key, input("Gig", 20, 0)));
        EXPECT_EQ(doc.m_contacts[row.key].m_events.size(), before + 1);
        ++added;
    }
    std::size_t events = 0;
    for (const auto& entry : doc.m_contacts) events += entry.second.m_events.size();
    // The sample book has 3 events and 8 rows, and each row adds one: 11 in the end.
    EXPECT_EQ(events, 3 + added);
    EXPECT_EQ(EventTargetKey(std::nullopt, std::nullopt), 0u);  // no caret
    // A root row with key 0 gives the same answer as no caret at all, so 0 cannot name a contact
    // here.
    EXPECT_EQ(EventTargetKey(0u, std::nullopt), 0u);            // a root row whose key is 0
}

TEST_F(EditsTest, RowsFollowTheTreeOfTheView) {
    orv::ContactBook book = sample_book();
    // A contact without names still gets a row; its name column is just the dot that joins first
    // and last name.
    book[9] = orv::Contact("", "", "");
    using Row = std::tuple<ContactRow::Kind, quint32, quint32, std::size_t, std::array<orv::Bytes, 4>>;
    std::vector<Row> rows;
    for (const ContactRow& row : ContactRows(book))
        rows.emplace_back(row.kind, row.key, row.itemData, row.index, row.columns);

    // Only contact rows carry the id as item data, while key names the contact on every row. The
    // index counts within one list and starts again at 0 for the events, so it needs the kind
    // beside it to say what is meant.
    const std::vector<Row> expected = {
        {ContactRow::Contact, 2, 2, 0, {"Contact", "Ann.Lee", "", ""}},
        {ContactRow::Address, 2, 0, 0, {"Address", "12", "High Road", "Oxford"}},
        {ContactRow::Address, 2, 0, 1, {"Address", "Flat 3", "Mill Lane", "Cambridge"}},
        {ContactRow::Event, 2, 0, 0, {"Birthday", "08:30 Thursday, April 12, 1990", "Cake & candles", ""}},
        {ContactRow::Contact, 5, 5, 0, {"Contact", "Bob.O'Neil", "", ""}},
        {ContactRow::Address, 5, 0, 0, {"Address", "7", "Rue Verte", "Lyon"}},
        {ContactRow::Event, 5, 0, 0, {"Meeting", "14:15 Tuesday, March 05, 2024", "Budget review", ""}},
        {ContactRow::Event, 5, 0, 1, {"Gig", "20:00 Thursday, November 30, 2023", "Jazz at the Blue Note", ""}},
        {ContactRow::Contact, 9, 9, 0, {"Contact", ".", "", ""}},
    };
    EXPECT_EQ(rows, expected);

    // The rows under a contact name its addresses, then its events.
    const orv::Contact& bob = book[5];
    // Turns "no such row" into kind -1, so that each case is one comparison. The casts give both
    // branches the same pair type.
    const auto child = [&](int row) {
        const std::optional<ChildRow> found = ChildOfRow(bob, row);
        return found ? std::pair{int(found->kind), found->index} : std::pair{-1, std::size_t(0)};
    };
    EXPECT_EQ(child(0), (std::pair{int(ContactRow::Address), std::size_t(0)}));
    // Bob has one address, so row 1 is past the addresses and becomes event 1 - 1 = 0. His two
    // events end at row 2.
    EXPECT_EQ(child(1), (std::pair{int(ContactRow::Event), std::size_t(0)}));
    EXPECT_EQ(child(2), (std::pair{int(ContactRow::Event), std::size_t(1)}));
    EXPECT_EQ(child(3).first, -1);
    // A negative row must give nothing as well, and not be taken for a very large index.
    EXPECT_EQ(child(-1).first, -1);
}

}  // namespace
}  // namespace orv::test
