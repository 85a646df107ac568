// SPDX-License-Identifier: MIT
// What the contact card and the groups list read from a book: groups with
// their counts and the step that adds contacts to one, the next birthdays
// and anniversaries, and addresses laid out as their countries write them.

#include <QUndoStack>

#include "app/document/contact_groups.h"
#include "app/document/postal_lines.h"
#include "app/document/upcoming_events.h"
#include "interchange/dates.h"
#include "tests/document/support.h"

namespace orv::test {
namespace {

// Checks what is read out of a contact book or an address, and the one call here that changes a
// document, AddToGroup. The group, birthday and address tests hand plain values to functions and
// compare what comes back. The AddToGroup test works on the fixture's document, where the undo
// stack and the collected messages show whether a call made a step, did nothing or refused.
// InGroups builds its contacts and touches the card only when there are groups to store, so a
// contact without groups keeps the card its constructor gave it.
orv::Contact InGroups(const char* first, std::vector<orv::Bytes> groups) {
    orv::Contact contact(first, "", "");
    if (!groups.empty()) contact.change_card().m_categories = std::move(groups);
    return contact;
}

TEST(GroupsTest, EachGroupOnceWithItsCount) {
    orv::ContactBook book;
    book[1] = InGroups("Ann", {"Friends", "Work"});
    book[2] = InGroups("Bob", {"Work", "Work"});  // listed twice: in it once
    book[3] = InGroups("Cy", {"work", ""});       // another group; an empty name is none
    book[4] = InGroups("Di", {});
    // The counts are of contacts, not of entries: Ann and Bob make 2 for Work although Bob lists
    // it twice. Names differing only in case stay apart.
    const std::vector<GroupCount> expected = {{"Friends", 1}, {"Work", 2}, {"work", 1}};
    EXPECT_EQ(BookGroups(book), expected);
    EXPECT_EQ(GroupMembers(book, "Work"), (std::vector<quint32>{1, 2}));
    // Of the four ids only 3 stays: 2 is in Work but not in work, 4 has no groups, and 9 is not in
    // the book, which is no error here.
    EXPECT_EQ(KeepGroup(book, {2, 3, 4, 9}, "work"), (std::vector<quint32>{3}));
    EXPECT_TRUE(BookGroups(orv::ContactBook()).empty());
}

TEST_F(DocumentTest, AddToGroupIsOneStepForTheContactsNotInIt) {
    doc.m_contacts[1] = InGroups("Ann", {"Friends"});
    doc.m_contacts[2] = InGroups("Bob", {});
    doc.m_contacts[3] = InGroups("Cy", {"Work"});
    // A copy taken before the first step, so that undo can be held against the whole book and not
    // only the groups.
    const orv::ContactBook before = doc.m_contacts;
    QUndoStack& stack = doc.GetUndoStack();

    // Three ids go in but Ann is in Friends already, so the undo text counts the 2 contacts that
    // change.
    ASSERT_TRUE(AddToGroup(doc, {1, 2, 3}, "Friends"));
    EXPECT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.undoText(), QStringLiteral("Add 2 Contacts to Friends"));
    EXPECT_EQ(doc.m_contacts[1].card().m_categories, (std::vector<orv::Bytes>{"Friends"}));
    EXPECT_EQ(doc.m_contacts[2].card().m_categories, (std::vector<orv::Bytes>{"Friends"}));
    // The new group goes after those the contact has; their order is kept.
    EXPECT_EQ(doc.m_contacts[3].card().m_categories, (std::vector<orv::Bytes>{"Work", "Friends"}));
    stack.undo();
    EXPECT_EQ(doc.m_contacts, before);

    // Undo left Bob without groups, so this is a real change. A step for one contact names it
    // instead of giving a count.
    ASSERT_TRUE(AddToGroup(doc, {2}, "Work"));
    EXPECT_EQ(stack.undoText(), QStringLiteral("Add Bob to Work"));
    // Nothing to do is no step; a contact that is gone or no name refuses.
    const int steps = stack.count();
    EXPECT_TRUE(AddToGroup(doc, {3}, "Work"));
    // Contact 1 could be added, but the missing 8 refuses the whole call. The check of Ann further
    // down shows that nothing was done for her first.
    EXPECT_FALSE(AddToGroup(doc, {1, 8}, "Work"));
    EXPECT_FALSE(AddToGroup(doc, {1}, ""));
    EXPECT_EQ(stack.count(), steps);
    EXPECT_FALSE(InGroup(doc.m_contacts[1], "Work"));
    // One message for two refusals: an empty group name is turned down silently.
    EXPECT_EQ(messages, (std::vector<std::string>{"No contact has the id 8"}));
}

TEST(UpcomingTest, NextOccurrenceDaysAndYears) {
    struct Case {
        const char* what;
        int year, month, day;  // the event's; no_year for none
        QDate today;
        // No days means that NextOf returns nothing. years is the number reached on the next
        // occurrence, yearsNow the number completed by today: for 2 January 1990 seen from 1
        // January 2027 they are 37 and 36.
        std::optional<int> days, years, yearsNow;
    };
    const int none = interchange::no_year;
    const QDate jan1(2027, 1, 1);
    // In a common year 29 February falls on the 28th: 20 February 2027 plus 8 days. From 2 March
    // 2027 to 1 March 2028 is 365 days, not 364, because 29 February 2028 lies between.
    const Case cases[] = {
        {"today", 1990, 1, 1, jan1, 0, 37, 37},
        {"tomorrow", 1990, 1, 2, jan1, 1, 37, 36},
        {"passed this year: next year's (a leap year)", 1990, 3, 1, QDate(2027, 3, 2), 365, 38, 37},
        {"no year: days only", none, 1, 6, jan1, 5, std::nullopt, std::nullopt},
        {"29 February in a common year", 2000, 2, 29, QDate(2027, 2, 20), 8, 27, 26},
        {"29 February in a leap year", 2000, 2, 29, QDate(2028, 2, 20), 9, 28, 27},
        {"born after today", 2030, 5, 5, jan1, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        orv::Birthday birthday;
        birthday.set(at(test.year, test.month, test.day, 0, 0), "");
        const std::optional<NextOccurrence> next = NextOf(birthday, test.today);
        // Stops the test on a mismatch, since the lines below dereference both optionals.
        ASSERT_EQ(next.has_value(), test.days.has_value());
        if (!next) continue;
        EXPECT_EQ(next->days, *test.days);
        EXPECT_EQ(next->date, test.today.addDays(*test.days));
        EXPECT_EQ(next->years, test.years);
        EXPECT_EQ(next->yearsNow, test.yearsNow);
    }
    // Only birthdays and anniversaries fall every year.
    orv::Meeting meeting;
    // Same day and month as jan1, so a yearly event would be due on that very day.
    meeting.set(at(2020, 1, 1, 9, 0), "");
    EXPECT_FALSE(NextOf(meeting, jan1));
}

TEST_F(DocumentTest, UpcomingEventsSoonestFirstWithinTheDays) {
    orv::register_model_classes();
    orv::ContactBook book;
    book[1] = orv::Contact("Ann", "Lee", "");
    book[1].m_events.push_back(event<orv::Birthday>(at(1990, 1, 20, 0, 0), ""));
    book[1].m_events.push_back(event<orv::Meeting>(at(2027, 1, 2, 9, 0), "not yearly"));
    book[2] = orv::Contact("Bob", "Ray", "");
    book[2].m_events.push_back(event<orv::Anniversary>(at(2010, 1, 5, 0, 0), ""));
    book[2].m_events.push_back(event<orv::Birthday>(at(1980, 2, 1, 0, 0), ""));  // 31 days on
    book[3] = orv::Contact("Cy", "", "");
    book[3].m_events.push_back(event<orv::Birthday>(at(1970, 1, 20, 0, 0), ""));
    // Thirty days from 1 January reach 31 January. Both birthdays on the 20th are 19 days off, and
    // contact 1 is expected before contact 3.
    const std::vector<UpcomingEvent> found = UpcomingEvents(book, QDate(2027, 1, 1), 30);
    std::vector<std::tuple<quint32, std::size_t, bool, int>> seen;
    for (const UpcomingEvent& each : found) seen.emplace_back(each.key, each.index, each.birthday, each.next.days);
    const std::vector<std::tuple<quint32, std::size_t, bool, int>> expected = {
        {2, 0, false, 4}, {1, 0, true, 19}, {3, 0, true, 19}};
    EXPECT_EQ(seen, expected);
    // A span of 0 days still takes in today, here Bob's anniversary on 5 January.
    EXPECT_EQ(UpcomingEvents(book, QDate(2027, 1, 5), 0).size(), 1u);
}

TEST(PostalLinesTest, EachCountryItsOrder) {
    struct Case {
        orv::Address address;
        QStringList lines;
    };
    // Countries are recognised by code or by name, also in their own language, as with DE, us and
    // Sverige, but the last line repeats the text as it was stored.
    const Case cases[] = {
        {{"1600", "Pennsylvania Ave NW", "Washington", "DC", "20500", "USA"},
         {"1600 Pennsylvania Ave NW", "Washington, DC 20500", "USA"}},
        {{"10", "Downing Street", "London", "", "SW1A 2AA", "United Kingdom"},
         {"10 Downing Street", "London", "SW1A 2AA", "United Kingdom"}},
        {{"", "Unter den Linden 5", "Berlin", "", "10117", "DE"}, {"Unter den Linden 5", "10117 Berlin", "DE"}},
        {{"", "Storgatan 1", "Ume\xc3\xa5", "", "903 25", "Sverige"}, {"Storgatan 1", "903 25 Ume\u00e5", "Sverige"}},
        {{"", "1-1 Chiyoda", "Chiyoda-ku", "Tokyo", "100-0001", "Japan"},
         {"100-0001", "Tokyo Chiyoda-ku", "1-1 Chiyoda", "Japan"}},
        {{"", "Via Roma 12", "Milano", "MI", "20121", "Italia"}, {"Via Roma 12", "20121 Milano MI", "Italia"}},
        // No country: the code before the town; a part left empty leaves no gap.
        {{"", "", "Lyon", "", "69001", ""}, {"69001 Lyon"}},
        {{"", "", "Springfield", "", "", "us"}, {"Springfield", "us"}},
    };
    for (const Case& test : cases) EXPECT_EQ(PostalLines(test.address), test.lines) << test.address.country;

    orv::Address boxed{"", "Storgatan 1", "Ume\xc3\xa5", "", "903 25", "Sweden"};
    boxed.po_box = "Box 12";
    EXPECT_EQ(PostalLines(boxed).constFirst(), QStringLiteral("Box 12"));
    // The query is the same lines joined by commas, without the box.
    EXPECT_EQ(PostalQuery(boxed), QStringLiteral("Storgatan 1, 903 25 Ume\u00e5, Sweden"));
    EXPECT_EQ(PostalQuery({"", "1-1 Chiyoda", "Chiyoda-ku", "Tokyo", "100-0001", "Japan"}),
              QStringLiteral("100-0001, Tokyo Chiyoda-ku, 1-1 Chiyoda, Japan"));
}

}  // namespace
}  // namespace orv::test
