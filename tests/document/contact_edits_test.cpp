// Add Contact and Add Event as the view runs them, and the rows it shows.

#include <limits>

#include "tests/document/support.h"

namespace orv::test {
namespace {

using EditsTest = DocumentTest;

TEST_F(EditsTest, AddContactTakesTheNextId) {
    struct Case {
        std::vector<orv::UnsignedLong> ids;
        quint32 expected;
    };
    for (const Case& test : {Case{{}, 1}, Case{{3, 7}, 8}, Case{{1, 3}, 4}, Case{{0}, 1}}) {
        SCOPED_TRACE(testing::PrintToString(test.ids));
        doc.m_contacts.clear();
        for (const orv::UnsignedLong id : test.ids) doc.m_contacts[id] = orv::Contact("Old", "One", "");
        doc.SetModifiedFlag(false);
        view.hints.clear();

        EXPECT_EQ(AddContact(doc, "Eve", "Stone", "eve@example.org"), test.expected);
        EXPECT_EQ(doc.m_contacts.size(), test.ids.size() + 1);
        EXPECT_EQ(doc.m_contacts[test.expected], orv::Contact("Eve", "Stone", "eve@example.org"));
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(view.hints, std::vector<int>{CAppDoc::HINT_REBUILD});
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(EditsTest, AddContactRefusesWhenNoIdIsLeft) {
    // Wrapping round to 0 would overwrite the contact stored there.
    doc.m_contacts[0] = orv::Contact("Zero", "Id", "");
    doc.m_contacts[std::numeric_limits<orv::UnsignedLong>::max()] = orv::Contact("Last", "Id", "");
    const orv::ContactBook before = doc.m_contacts;

    EXPECT_EQ(AddContact(doc, "Eve", "Stone", ""), 0u);
    EXPECT_EQ(messages, std::vector<std::string>{"No contact id is left"});
    EXPECT_EQ(doc.m_contacts, before);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(view.hints.empty());
}

EventInput input(const char* type, const char* hour, const char* minute) {
    EventInput in;
    in.type = type;
    in.year = 2024;
    in.month = 2;
    in.day = 29;
    in.hour = hour;
    in.minute = minute;
    in.details = "first line\r\nsecond line";
    return in;
}

TEST_F(EditsTest, AddEventTakesHourAndMinuteFromTheEditorTexts) {
    struct Case {
        const char* hour;
        const char* minute;
        orv::DateTime expected;
    };
    const Case cases[] = {
        {"0800", "30", at(2024, 2, 29, 8, 30)},     {"1200", "00", at(2024, 2, 29, 12, 0)},
        {"1259", "15", at(2024, 2, 29, 12, 15)},  // integer division
        {"01", "45", at(2024, 2, 29, 0, 45)},       {"", "", at(2024, 2, 29, 0, 0)},
        {" 0900x", "7 min", at(2024, 2, 29, 9, 7)}, {"2400", "00", at(2024, 2, 29, 24, 0)},  // hour 24: an invalid date
    };
    ASSERT_FALSE(cases[6].expected.is_valid());
    doc.m_contacts[4] = orv::Contact("Ann", "Lee", "");
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.hour) + "|" + test.minute);
        doc.m_contacts[4].m_events.clear();
        doc.SetModifiedFlag(false);
        view.hints.clear();

        EXPECT_TRUE(AddEventAndUpdate(doc, 4, input("Meeting", test.hour, test.minute)));
        ASSERT_EQ(doc.m_contacts[4].m_events.size(), 1u);
        const auto* added = dynamic_cast<const orv::Meeting*>(doc.m_contacts[4].m_events[0].get());
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->m_date, test.expected);
        EXPECT_EQ(added->m_date.days(), test.expected.days());
        EXPECT_EQ(added->m_event, "Meeting");
        EXPECT_EQ(added->m_details, "first line\r\nsecond line");
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(view.hints, std::vector<int>{CAppDoc::HINT_REBUILD});
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(EditsTest, AddEventGoesToTheContactOfTheCaretRow) {
    ASSERT_TRUE(doc.DoOpen(data_path("book.xml")));
    const std::vector<ContactRow> rows = ContactRows(doc.m_contacts);
    std::optional<quint32> parent;  // item data of the caret's parent row
    std::size_t added = 0;
    for (const ContactRow& row : rows) {
        if (row.kind == ContactRow::Contact) parent.reset();
        const quint32 key = EventTargetKey(row.itemData, parent);
        if (row.kind == ContactRow::Contact) parent = row.itemData;
        EXPECT_EQ(key, row.key);

        const std::size_t before = doc.m_contacts[row.key].m_events.size();
        EXPECT_TRUE(AddEvent(doc, key, input("Gig", "2000", "00")));
        EXPECT_EQ(doc.m_contacts[row.key].m_events.size(), before + 1);
        ++added;
    }
    std::size_t events = 0;
    for (const auto& entry : doc.m_contacts) events += entry.second.m_events.size();
    EXPECT_EQ(events, 3 + added);
    EXPECT_EQ(EventTargetKey(std::nullopt, std::nullopt), 0u);  // no caret
    EXPECT_EQ(EventTargetKey(0u, std::nullopt), 0u);            // a root row whose key is 0
}

TEST_F(EditsTest, AddEventOfAnUnknownTypeShowsTheRegistryMessageAndChangesNothing) {
    ASSERT_TRUE(doc.DoOpen(data_path("book.xml")));
    view.hints.clear();
    for (const char* type : {"Party", "Pool", "None", "Address", "", "birthday"}) {
        SCOPED_TRACE(type);
        messages.clear();
        EXPECT_FALSE(AddEventAndUpdate(doc, 2, input(type, "0800", "30")));
        EXPECT_EQ(messages, std::vector<std::string>{"Cannot find " + std::string(type) + " in root registry IEvent"});
    }
    EXPECT_EQ(doc.m_contacts, sample_book());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(view.hints.empty());
}

TEST_F(EditsTest, AddEventWithoutSuchContactAddsNothingYetCountsAsAChange) {
    // With no rows at all the caret gives key 0.
    EXPECT_TRUE(AddEventAndUpdate(doc, 0, input("Birthday", "0800", "30")));
    EXPECT_TRUE(doc.m_contacts.empty());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(view.hints, std::vector<int>{CAppDoc::HINT_REBUILD});

    ASSERT_TRUE(doc.DoOpen(data_path("book.xml")));
    EXPECT_TRUE(AddEvent(doc, 3, input("Birthday", "0800", "30")));
    EXPECT_EQ(doc.m_contacts, sample_book());
    EXPECT_TRUE(messages.empty());
}

TEST_F(EditsTest, RowsFollowTheTreeOfTheView) {
    orv::ContactBook book = sample_book();
    book[9] = orv::Contact("", "", "");
    using Row = std::tuple<ContactRow::Kind, quint32, quint32, std::array<orv::Bytes, 4>>;
    std::vector<Row> rows;
    for (const ContactRow& row : ContactRows(book)) rows.emplace_back(row.kind, row.key, row.itemData, row.columns);

    const std::vector<Row> expected = {
        {ContactRow::Contact, 2, 2, {"Contact", "Ann.Lee", "", ""}},
        {ContactRow::Address, 2, 0, {"Address", "12", "High Road", "Oxford"}},
        {ContactRow::Address, 2, 0, {"Address", "Flat 3", "Mill Lane", "Cambridge"}},
        {ContactRow::Event, 2, 0, {"Birthday", "08:30 Thursday, April 12, 1990", "Cake & candles", ""}},
        {ContactRow::Contact, 5, 5, {"Contact", "Bob.O'Neil", "", ""}},
        {ContactRow::Address, 5, 0, {"Address", "7", "Rue Verte", "Lyon"}},
        {ContactRow::Event, 5, 0, {"Meeting", "14:15 Tuesday, March 05, 2024", "Budget review", ""}},
        {ContactRow::Event, 5, 0, {"Gig", "20:00 Thursday, November 30, 2023", "Jazz at the Blue Note", ""}},
        {ContactRow::Contact, 9, 9, {"Contact", ".", "", ""}},
    };
    EXPECT_EQ(rows, expected);
}

}  // namespace
}  // namespace orv::test
