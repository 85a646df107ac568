// SPDX-License-Identifier: MIT
#include "model/contact_book.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/registrations.h"
#include "serialization/error.h"
#include "tests/model/xml_helpers.h"
#include "tests/support/print_fields.h"

namespace orv::test {
namespace {

// Saves and loads contact books as XML text and checks the exact bytes written, the contacts read
// back, and what is left in a book when a load fails. Expected documents are literals or are built
// from values, go through tabs() and replaced(), and then meet save_at and load_at. The fixture
// registers the model classes before a test body runs, because a load finds an event's class by
// the name in derived_type. Other tests cover the book in memory: lookup, erasing, appending and
// the next id.
DateTime at(SignedInt year, SignedInt month, SignedInt day, SignedInt hour, SignedInt minute) {
    DateTime value;
    value.set_date_time(year, month, day, hour, minute, 0);
    return value;
}

template <class Kind>
std::unique_ptr<IEvent> event(DateTime date, Bytes details) {
    auto made = std::make_unique<Kind>();
    made->set(date, details);
    return made;
}

// ann_lee_head spells out these values with their lengths and counts, such as length 9 for High
// Road, so a change here needs the same change there.
Contact ann_lee() {
    Contact contact("Ann", "Lee", "ann@example.org");
    contact.m_addresses.push_back(Address{"12", "High Road", "Oxford", "", "OX1 2AB", "UK"});
    contact.m_events.push_back(event<Birthday>(at(2009, 3, 14, 8, 30), "cake"));
    return contact;
}

std::vector<UnsignedLong> ids_of(const ContactBook& book) {
    std::vector<UnsignedLong> ids;
    for (const auto& entry : book) ids.push_back(entry.first);
    return ids;
}

class ContactBookTest : public testing::Test {
protected:
    // Google Test runs this before every test of the fixture, so one run of the program calls
    // register_model_classes repeatedly and the call has to bear that.
    void SetUp() override { register_model_classes(); }
};

// Ann Lee inside a book, as the document writes her with version 1, and as
// a later layout writes her with the e-mail last.
const char* const ann_lee_head = R"(
<?xml version="1.0" encoding="UTF-8" standalone="yes" ?>
<root version="%VERSION%">
<map name="contacts" count="1" >
  <unsigned_long name="K0" value="1"/>
  <class derived_type="Contact" name="V0" >
    <string name="m_first" length="3" value="Ann"/>
    <string name="m_last" length="3" value="Lee"/>
    <vector name="m_addresses" count="1" >
      <class derived_type="Address" name="V0" >
        <string name="name_or_number" length="2" value="12"/>
        <string name="street" length="9" value="High Road"/>
        <string name="town" length="6" value="Oxford"/>
        <string name="state" length="0" value=""/>
        <string name="code" length="7" value="OX1 2AB"/>
        <string name="country" length="2" value="UK"/>
        </class>
      </vector>
    <vector name="m_events" count="1" >
      <class derived_type="Birthday" name="V0" >
        <vector name="m_date" count="6" >
          <signed_int name="V0" value="2009"/>
          <signed_int name="V1" value="3"/>
          <signed_int name="V2" value="14"/>
          <signed_int name="V3" value="8"/>
          <signed_int name="V4" value="30"/>
          <signed_int name="V5" value="0"/>
          </vector>
        <string name="m_event" length="8" value="Birthday"/>
        <string name="m_details" length="4" value="cake"/>
        </class>
      </vector>
)";

// Separate from the head so that a layout's e-mail line can go in between, as the contact's last
// member before its closing class tag.
const char* const ann_lee_tail = R"(
    </class>
  </map>
</root>
)";

struct VersionCase {
    std::int32_t version;
    const char* email_line;
    const char* email_read_back;
};

void PrintTo(const VersionCase& c, std::ostream* os) {
    test::print_fields(os, "version", c.version, "email_line", c.email_line, "email_read_back", c.email_read_back);
}

// Takes the registration from ContactBookTest and the parameter from WithParamInterface.
// TestWithParam would bring in testing::Test a second time and make its members ambiguous.
class ContactBookVersionTest : public ContactBookTest, public testing::WithParamInterface<VersionCase> {};

// The writer must produce the expected text and the reader is given that text, not the writer's
// output, so an error made alike in both directions still shows.
TEST_P(ContactBookVersionTest, WorkedExampleIsByteExactAndReadsBack) {
    const VersionCase& c = GetParam();
    ContactBook book;
    book[1] = ann_lee();

    const Bytes expected =
        replaced(tabs(ann_lee_head), "%VERSION%", std::to_string(c.version)) + tabs(c.email_line) + tabs(ann_lee_tail);
    EXPECT_EQ(save_at(book, c.version), expected);

    ContactBook loaded;
    load_at(expected, loaded, c.version);
    Contact want = ann_lee();
    // ann_lee() has an e-mail in either case, but version 1 has no line for it and must give back
    // an empty one.
    want.m_email = c.email_read_back;
    ASSERT_EQ(ids_of(loaded), (std::vector<UnsignedLong>{1}));
    EXPECT_EQ(*loaded.find(1), want);
    EXPECT_STREQ(loaded.find(1)->m_events.at(0)->class_name(), "Birthday");
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ContactBookVersionTest,
    testing::Values(VersionCase{1, "", ""},
                    VersionCase{2, "    <string name=\"m_email\" length=\"15\" value=\"ann@example.org\"/>\n",
                                "ann@example.org"}),
    [](const testing::TestParamInfo<VersionCase>& p) { return "version_" + std::to_string(p.param.version); });

// An empty map still gets both its tags, with count 0. Loading it into a filled book must empty
// that book: a load replaces the contents and does not add to them.
TEST_F(ContactBookTest, EmptyBookWritesAnEmptyMapAndLoadingClears) {
    ContactBook book;
    const Bytes expected = tabs(R"(
<?xml version="1.0" encoding="UTF-8" standalone="yes" ?>
<root version="1">
<map name="contacts" count="0" >
  </map>
</root>
)");
    EXPECT_EQ(save_at(book, 1), expected);

    book[7] = ann_lee();
    load_at(expected, book, 1);
    EXPECT_TRUE(book.empty());
}

// Three contacts without addresses or events, listed in the file as 5, 2, 9.
const char* const three_contacts = R"(
<?xml version="1.0" encoding="UTF-8" standalone="yes" ?>
<root version="1">
<map name="contacts" count="3" >
  <unsigned_long name="K0" value="%A%"/>
  <class derived_type="Contact" name="V0" >
    <string name="m_first" length="4" value="%FA%"/>
    <string name="m_last" length="0" value=""/>
    <vector name="m_addresses" count="0" >
      </vector>
    <vector name="m_events" count="0" >
      </vector>
    </class>
  <unsigned_long name="K1" value="%B%"/>
  <class derived_type="Contact" name="V1" >
    <string name="m_first" length="4" value="%FB%"/>
    <string name="m_last" length="0" value=""/>
    <vector name="m_addresses" count="0" >
      </vector>
    <vector name="m_events" count="0" >
      </vector>
    </class>
  <unsigned_long name="K2" value="%C%"/>
  <class derived_type="Contact" name="V2" >
    <string name="m_first" length="4" value="%FC%"/>
    <string name="m_last" length="0" value=""/>
    <vector name="m_addresses" count="0" >
      </vector>
    <vector name="m_events" count="0" >
      </vector>
    </class>
  </map>
</root>
)";

// Fills in the ids and first names made from them, so that a test can tell whether a contact
// stayed with its id.
Bytes three_contacts_with(const char* a, const char* b, const char* c) {
    Bytes text = tabs(three_contacts);
    // %FA% does not contain %A%, so replacing the id first leaves the name's placeholder whole.
    for (const auto& [key, id] : {std::pair{"%A%", a}, {"%B%", b}, {"%C%", c}}) {
        text = replaced(text, key, id);
        // key[1] is the letter, so %A% leads to %FA%. The template states length 4 for the name: 5
        // becomes id5_, since id[1] is then the terminating zero, and 12 would become id12. Ids
        // must therefore have one or two digits.
        text = replaced(text, Bytes("%F") + key[1] + "%", Bytes("id") + id + (id[1] ? "" : "_"));
    }
    return text;
}

// The file lists 5, 2, 9, but the book iterates by ascending id and a save numbers the K and V
// names in that order. Id 2 moves from K1 to K0, so the expected text is the same template filled
// with 2, 5, 9.
TEST_F(ContactBookTest, IdsLoadInAscendingOrderAndSaveRenumbered) {
    ContactBook book;
    load_at(three_contacts_with("5", "2", "9"), book, 1);
    ASSERT_EQ(ids_of(book), (std::vector<UnsignedLong>{2, 5, 9}));
    EXPECT_EQ(book.find(2)->m_first, "id2_");
    EXPECT_EQ(book.find(5)->m_first, "id5_");
    EXPECT_EQ(book.find(9)->m_first, "id9_");
    EXPECT_EQ(save_at(book, 1), three_contacts_with("2", "5", "9"));
}

TEST_F(ContactBookTest, RepeatedIdKeepsTheLaterContactEntirely) {
    ContactBook earlier;
    earlier[4] = ann_lee();
    ContactBook later;
    later[4] = Contact("Bob", "Ray", "");
    // Splice the later entry's lines after the earlier one's.
    const Bytes first = save_at(earlier, 1);
    const Bytes second = save_at(later, 1);
    const std::size_t entry_begin = second.find("\t<unsigned_long");
    const std::size_t entry_end = second.rfind("\t</map>");
    // The load goes by the count, so without the change to 2 it would not read the added entry.
    // The key line in the pattern tells the map's count from those of Ann's vectors, which are
    // also 1.
    Bytes text = replaced(first, "count=\"1\" >\n\t<unsigned_long", "count=\"2\" >\n\t<unsigned_long");
    // Goes in after Ann's entry, before the map's closing tag. Both entries come from saves of one
    // contact, so both are named K0 and V0, and the load must accept that.
    text.insert(text.rfind("\t</map>"), second.substr(entry_begin, entry_end - entry_begin));

    ContactBook book;
    load_at(text, book, 1);
    ASSERT_EQ(ids_of(book), (std::vector<UnsignedLong>{4}));
    EXPECT_EQ(*book.find(4), Contact("Bob", "Ray", ""));
    EXPECT_TRUE(book.find(4)->m_events.empty()) << "the earlier contact's events must not survive";
}

// A book read in pieces is joined so: the later piece's entries come after.
TEST_F(ContactBookTest, AppendMovesEveryContactInAndKeepsTheLaterOnASharedId) {
    ContactBook book;
    book[2] = Contact("Ann", "Lee", "");
    // Ann has an address and an event while the Bob who replaces her has neither, so anything of
    // hers that survives the append breaks the comparison with him.
    book[7] = ann_lee();
    ContactBook later;
    // The later ids lie before, on and after those in the book: 1 goes ahead of 2, 7 collides and
    // 9 goes to the end.
    later[1] = Contact("Cy", "Poe", "");
    later[7] = Contact("Bob", "Ray", "");
    later[9] = Contact("Dee", "Ash", "");
    book.append(std::move(later));
    // Append takes the contacts out of its argument, so the moved-from book must be empty and not
    // merely valid.
    EXPECT_TRUE(later.empty());
    ASSERT_EQ(ids_of(book), (std::vector<UnsignedLong>{1, 2, 7, 9}));
    EXPECT_EQ(*book.find(7), Contact("Bob", "Ray", ""));
    EXPECT_EQ(*book.find(1), Contact("Cy", "Poe", ""));
    EXPECT_EQ(*book.find(2), Contact("Ann", "Lee", ""));
}

// next_id is one above the largest id present, or 1 in an empty book. largest_id has nothing to
// return for an empty book and throws.
TEST_F(ContactBookTest, LookupSubscriptAndNextId) {
    ContactBook book;
    EXPECT_EQ(book.next_id(), 1u);
    EXPECT_THROW(book.largest_id(), Error);
    EXPECT_EQ(book.find(1), nullptr);

    // Subscripting an absent id inserts a default contact. The reference is kept to check below
    // that inserting another id does not move this one.
    Contact& inserted = book[3];
    EXPECT_EQ(inserted, Contact{});
    inserted.m_first = "Ann";
    book[1].m_first = "Bob";
    EXPECT_EQ(book.size(), 2u);
    EXPECT_EQ(book.find(3), &inserted);
    EXPECT_EQ(&book[3], &inserted);
    EXPECT_EQ(book.largest_id(), 3u);
    EXPECT_EQ(book.next_id(), 4u);

    // The largest 32-bit unsigned value is a valid id. One more would not fit, so next_id throws
    // while this contact is present.
    book[4294967295u];
    EXPECT_EQ(book.largest_id(), 4294967295u);
    EXPECT_THROW(book.next_id(), Error);

    EXPECT_TRUE(book.erase(4294967295u));
    EXPECT_FALSE(book.erase(4294967295u));
    EXPECT_FALSE(book.erase(2));
    EXPECT_EQ(book.size(), 2u);
    // With 1 and 3 left the answer is 3 + 1 again: it comes from the ids present, not from the
    // highest id ever used.
    EXPECT_EQ(book.next_id(), 4u);

    book.clear();
    EXPECT_TRUE(book.empty());
    EXPECT_EQ(book.next_id(), 1u);
}

// The gap between 1 and 3 tells the possible rules apart: 4 is one above the largest id, while the
// first free id would be 2 and size plus one would be 3.
TEST_F(ContactBookTest, NextIdFollowsALoadedBook) {
    ContactBook book;
    book[1] = Contact("A", "", "");
    book[3] = Contact("B", "", "");
    const Bytes text = save_at(book, 1);
    ContactBook loaded;
    load_at(text, loaded, 1);
    EXPECT_EQ(loaded.next_id(), 4u);
}

// One contact with one event, written out by hand so that the date array
// can hold any number of values.
Bytes event_document(const char* derived_type, const std::vector<int>& date, const Bytes& kind, const Bytes& details) {
    Bytes text = tabs(R"(
<?xml version="1.0" encoding="UTF-8" standalone="yes" ?>
<root version="1">
<map name="contacts" count="1" >
  <unsigned_long name="K0" value="1"/>
  <class derived_type="Contact" name="V0" >
    <string name="m_first" length="3" value="Ann"/>
    <string name="m_last" length="3" value="Lee"/>
    <vector name="m_addresses" count="0" >
      </vector>
    <vector name="m_events" count="1" >
)");
    // Class name and kind text are separate arguments, so that a document can hold a Meeting whose
    // stored kind is Party.
    text += "\t\t\t<class derived_type=\"" + Bytes(derived_type) + "\" name=\"V0\" >\n";
    text += "\t\t\t\t<vector name=\"m_date\" count=\"" + std::to_string(date.size()) + "\" >\n";
    for (std::size_t i = 0; i < date.size(); ++i)
        text +=
            "\t\t\t\t\t<signed_int name=\"V" + std::to_string(i) + "\" value=\"" + std::to_string(date[i]) + "\"/>\n";
    // In this layout a closing tag stands one level deeper than its opening tag: five tabs here
    // against four above.
    text += "\t\t\t\t\t</vector>\n";
    text +=
        "\t\t\t\t<string name=\"m_event\" length=\"" + std::to_string(kind.size()) + "\" value=\"" + kind + "\"/>\n";
    text += "\t\t\t\t<string name=\"m_details\" length=\"" + std::to_string(details.size()) + "\" value=\"" + details +
            "\"/>\n";
    text += tabs(R"(
        </class>
      </vector>
    </class>
  </map>
</root>
)");
    return text;
}

// Returns a reference into the book, which holds as long as the book keeps that event. The cast to
// a reference throws std::bad_cast if the object is not an Event.
const Event& only_event(const ContactBook& book) {
    const Contact* contact = book.find(1);
    EXPECT_NE(contact, nullptr);
    EXPECT_EQ(contact->m_events.size(), 1u);
    return dynamic_cast<const Event&>(*contact->m_events.at(0));
}

// The load makes a Meeting from derived_type and leaves the kind text Party as stored. describe
// shows that text and a save writes it back unchanged.
TEST_F(ContactBookTest, MeetingNamedPartyKeepsItsKindText) {
    const Bytes text = event_document("Meeting", {2009, 3, 14, 8, 30, 0}, "Party", "pool");
    ContactBook book;
    load_at(text, book, 1);
    const Event& loaded = only_event(book);
    EXPECT_STREQ(loaded.class_name(), "Meeting");
    EXPECT_EQ(loaded.m_event, "Party");
    std::vector<Bytes> row;
    loaded.describe(row);
    EXPECT_EQ(row, (std::vector<Bytes>{"Party", "08:30 Saturday, March 14, 2009", "pool"}));
    EXPECT_EQ(save_at(book, 1), text);

    // set overwrites the kind text with the class name, so Party lasts only until this call.
    book.find(1)->m_events.at(0)->set(at(2009, 3, 14, 8, 30), "pool");
    EXPECT_EQ(only_event(book).m_event, "Meeting");
}

struct DateArrayCase {
    const char* what;
    std::vector<int> stored;
    std::vector<int> saved_back;
    bool valid;
};

void PrintTo(const DateArrayCase& c, std::ostream* os) {
    test::print_fields(os, "what", c.what, "stored", c.stored, "saved_back", c.saved_back, "valid", c.valid);
}

class DateArrayTest : public ContactBookTest, public testing::WithParamInterface<DateArrayCase> {};

// Whatever the array holds, the strings after it must still be read from
// their own elements.
TEST_P(DateArrayTest, LoadsFromTheFirstSixValues) {
    const DateArrayCase& c = GetParam();
    ContactBook book;
    // With seven values the last one, 99, must be read past. If it were left over, the load would
    // meet a signed_int where it wants the kind string.
    load_at(event_document("Birthday", c.stored, "Birthday", "cake"), book, 1);
    const Event& loaded = only_event(book);
    EXPECT_EQ(loaded.m_date.is_valid(), c.valid);
    EXPECT_EQ(loaded.m_event, "Birthday");
    EXPECT_EQ(loaded.m_details, "cake");
    EXPECT_EQ(save_at(book, 1), event_document("Birthday", c.saved_back, "Birthday", "cake"));
}

// A save writes this for an invalid date, and reading it gives an invalid date again, so the state
// survives both ways.
const std::vector<int> invalid_date{-1, -1, -1, -1, -1, -1};

// Fewer than six values give an invalid date, even three that name a full day. More than six are
// cut to six. Hour 24 is out of range and spoils the whole date, so its valid year and month are
// not kept either.
INSTANTIATE_TEST_SUITE_P(Lengths, DateArrayTest,
                         testing::Values(DateArrayCase{"six", {2009, 3, 14, 8, 30, 0}, {2009, 3, 14, 8, 30, 0}, true},
                                         DateArrayCase{
                                             "seven", {2009, 3, 14, 8, 30, 0, 99}, {2009, 3, 14, 8, 30, 0}, true},
                                         DateArrayCase{"three", {2009, 3, 14}, invalid_date, false},
                                         DateArrayCase{"none", {}, invalid_date, false},
                                         DateArrayCase{"minus_ones", invalid_date, invalid_date, false},
                                         DateArrayCase{"hour_24", {2009, 3, 14, 24, 0, 0}, invalid_date, false}),
                         [](const testing::TestParamInfo<DateArrayCase>& p) { return std::string(p.param.what); });

TEST_F(ContactBookTest, InvalidDateIsWrittenAsMinusOnes) {
    ContactBook book;
    DateTime late;
    late.set_date_time(2009, 3, 14, 24, 0, 0);
    // The assignment yields the contact stored in the book, so the event added through this
    // reference lands there.
    Contact& contact = book[1] = Contact("Ann", "Lee", "");
    contact.m_events.push_back(event<Gig>(late, "band"));
    EXPECT_EQ(save_at(book, 1), event_document("Gig", invalid_date, "Gig", "band"));
}

// Two contacts: Ann (one address, one Birthday) under 1 and Bob (no address,
// a Meeting and a Gig) under 2.
ContactBook two_contacts() {
    // The broken-file cases search the saved text for values from here, such as Ray, Meeting and
    // 1999, and need them to mark one place.
    ContactBook book;
    book[1] = ann_lee();
    book[1].m_email.clear();  // version 1 does not keep it
    Contact& bob = book[2] = Contact("Bob", "Ray", "");
    bob.m_events.push_back(event<Meeting>(at(1999, 5, 6, 10, 0), "budget"));
    bob.m_events.push_back(event<Gig>(at(2001, 7, 8, 21, 0), "jazz"));
    return book;
}

// Both functions are plain pointers, so the lambdas below cannot capture and get the text they
// need as their argument.
struct FailedLoadCase {
    const char* what;
    // Makes the broken file from the good one.
    Bytes (*corrupt)(const Bytes& good);
    // The exact message, given the broken file (for line numbers).
    Bytes (*message)(const Bytes& broken);
    std::vector<UnsignedLong> kept;
};

// The two functions have no useful text.
void PrintTo(const FailedLoadCase& c, std::ostream* os) { test::print_fields(os, "what", c.what, "kept", c.kept); }

class FailedLoadTest : public ContactBookTest, public testing::WithParamInterface<FailedLoadCase> {};

// A failed load is not rolled back: contacts finished before the error stay, the one being read is
// dropped, and the old contents are gone.
TEST_P(FailedLoadTest, KeepsExactlyTheContactsCompletedBefore) {
    const FailedLoadCase& c = GetParam();
    ContactBook original = two_contacts();
    const Bytes broken = c.corrupt(save_at(original, 1));

    ContactBook book;
    // No case lists 42 in kept, so this contact shows that the load clears the book even when it
    // fails later.
    book[42] = Contact("Stale", "", "");
    try {
        load_at(broken, book, 1);
        ADD_FAILURE() << "the load did not fail";
    } catch (const Error& error) {
        EXPECT_EQ(Bytes(error.what()), c.message(broken));
    }
    ASSERT_EQ(ids_of(book), c.kept);
    for (const UnsignedLong id : c.kept) EXPECT_EQ(*book.find(id), *original.find(id)) << id;
}

// The place of the damage decides kept. Ann comes first, so breaking her Birthday or her address
// count keeps nothing, while breaking Bob, as with Party in place of his Meeting, keeps 1. With a
// wrong book count both are complete before the error. Class names are matched with their case, so
// birthday is not found.
INSTANTIATE_TEST_SUITE_P(
    Broken, FailedLoadTest,
    testing::Values(
        FailedLoadCase{"wrong_tag_in_second_contact",
                       [](const Bytes& good) {
                           // The new element is well formed and keeps its name, so it is the tag
                           // alone that stops the load, inside Bob's contact.
                           return replaced(good, "<string name=\"m_last\" length=\"3\" value=\"Ray\"/>",
                                           "<unsigned_long name=\"m_last\" value=\"3\"/>");
                       },
                       [](const Bytes& broken) {
                           return "tag check fails... wanted: string: value got: unsigned_long at line: " +
                                  line_of(broken, "<unsigned_long name=\"m_last\"");
                       },
                       {1}},
        FailedLoadCase{"file_ends_inside_second_contact",
                       [](const Bytes& good) {
                           return good.substr(0, good.find("\t\t<string name=\"m_last\" length=\"3\" value=\"Ray\""));
                       },
                       [](const Bytes&) { return Bytes("unexpected end of file looking for tag: string"); },
                       {1}},
        FailedLoadCase{
            "unregistered_event_class",
            [](const Bytes& good) { return replaced(good, "derived_type=\"Meeting\"", "derived_type=\"Party\""); },
            [](const Bytes&) { return Bytes("Cannot find Party in root registry IEvent"); },
            {1}},
        FailedLoadCase{
            "lowercase_event_class",
            [](const Bytes& good) { return replaced(good, "derived_type=\"Birthday\"", "derived_type=\"birthday\""); },
            [](const Bytes&) { return Bytes("Cannot find birthday in root registry IEvent"); },
            {}},
        // Counts that claim about four billion elements: nothing may be
        // reserved from them, and the load stops at the first missing one.
        FailedLoadCase{"book_count",
                       [](const Bytes& good) {
                           // The key line is part of the pattern because Bob's m_events has count
                           // 2 as well. After both entries the load looks for a third key and
                           // reaches the end of the file.
                           return replaced(good, "count=\"2\" >\n\t<unsigned_long",
                                           "count=\"4294967295\" >\n\t<unsigned_long");
                       },
                       [](const Bytes&) { return Bytes("unexpected end of file looking for tag: unsigned_long"); },
                       {1, 2}},
        FailedLoadCase{"book_count_as_minus_one",
                       [](const Bytes& good) {
                           // A negative count must not act as zero: both contacts are read and the
                           // load goes on to look for a third.
                           return replaced(good, "count=\"2\" >\n\t<unsigned_long", "count=\"-1\" >\n\t<unsigned_long");
                       },
                       [](const Bytes&) { return Bytes("unexpected end of file looking for tag: unsigned_long"); },
                       {1, 2}},
        FailedLoadCase{"event_count",
                       [](const Bytes& good) {
                           // Only closing tags follow Bob's two events. The search for a third
                           // event passes them and reaches the end of the file, so Bob is dropped
                           // and Ann stays.
                           return replaced(good, "name=\"m_events\" count=\"2\"",
                                           "name=\"m_events\" count=\"4294967295\"");
                       },
                       [](const Bytes&) { return Bytes("unexpected end of file looking for tag: class"); },
                       {1}},
        FailedLoadCase{"address_count",
                       [](const Bytes& good) {
                           // After Ann's one address the search for a second passes the closing
                           // tags and meets the opening tag of her m_events, whose line the
                           // message gives.
                           return replaced(good, "name=\"m_addresses\" count=\"1\"",
                                           "name=\"m_addresses\" count=\"4294967295\"");
                       },
                       [](const Bytes& broken) {
                           return "tag check fails... wanted: class: derived_type got: vector at line: " +
                                  line_of(broken, "name=\"m_events\" count=\"1\"");
                       },
                       {}},
        FailedLoadCase{"date_count",
                       [](const Bytes& good) {
                           // The year 1999 picks the date of Bob's Meeting. After its six numbers
                           // the load wants a seventh and meets the m_event string, whose line the
                           // message gives.
                           return replaced(
                               good, "\"m_date\" count=\"6\" >\n\t\t\t\t\t<signed_int name=\"V0\" value=\"1999\"/>",
                               "\"m_date\" count=\"4294967295\" >\n\t\t\t\t\t<signed_int name=\"V0\" value=\"1999\"/>");
                       },
                       [](const Bytes& broken) {
                           return "tag check fails... wanted: signed_int: value got: string at line: " +
                                  line_of(broken, "value=\"Meeting\"");
                       },
                       {1}}),
    [](const testing::TestParamInfo<FailedLoadCase>& p) { return std::string(p.param.what); });

}  // namespace
}  // namespace orv::test
