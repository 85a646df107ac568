// SPDX-License-Identifier: MIT
#include "model/book_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "model/registrations.h"
#include "serialization/error.h"
#include "tests/model/xml_helpers.h"

namespace orv::test {
namespace {

using test::load_at;
using test::replaced;
using test::save_at;
using test::saved_text;
using test::tabs;

// Checks how a contact book is written to its XML file in layouts 1 to 4 and read back, down to
// the exact bytes and the exact error messages. The sample books build on one another, so a field
// added to layout_1_book also reaches the books of layouts 2 to 4 and the tests that use them. A
// typical test saves a book to text, sometimes edits that text to imitate another program or
// damage, loads it into a ContactBook and compares the result with the start. Table-driven suites
// cover the layout a book needs, the root tags a reader accepts and the fields too long to save.
// Fixtures derived from BookFileTest register the model classes before each test.
DateTime at(SignedInt year, SignedInt month, SignedInt day, SignedInt hour, SignedInt minute) {
    DateTime value;
    // The final 0 is the seconds, the sixth number (V5) of a stored m_date, so every sample event
    // falls on a whole minute.
    value.set_date_time(year, month, day, hour, minute, 0);
    return value;
}

// Kind needs a default constructor, a set(date, details) method and a pointer that converts to
// IEvent. The result is handed over as an IEvent, so the concrete type survives a save only
// through the class name in the file.
template <class Kind>
std::unique_ptr<IEvent> event(DateTime date, Bytes details) {
    auto made = std::make_unique<Kind>();
    made->set(date, details);
    return made;
}

// Two contacts with nothing the Windows program's layout lacks.
ContactBook layout_1_book() {
    // The ids 2 and 5 leave gaps on purpose of the checks: an id is a key stored in the file and
    // not a position, and tests look contacts up as find(2) and find(5).
    ContactBook book;
    // The third argument is the e-mail address. It has to stay empty here, because any address in
    // m_email would lift the book to layout 2.
    Contact& ann = book[2] = Contact("Ann", "Lee", "");
    // The six strings fill name_or_number, street, town, state, code and country in that order.
    // The kind and po_box members are left empty, since either one needs layout 3.
    ann.m_addresses.push_back({"12", "High Road", "Oxford", "", "OX1 2AB", "UK"});
    ann.m_events.push_back(event<Birthday>(at(1990, 4, 12, 8, 30), "Cake & candles"));
    Contact& bob = book[5] = Contact("Bob", "O'Neil", "");
    // The quotes and angle brackets here, like the ampersand in Ann's event, have a meaning in
    // XML, so a round trip succeeds only if the writer escapes them and the reader restores them.
    bob.m_events.push_back(event<Meeting>(at(2024, 3, 5, 14, 15), "Budget \"review\" <b>"));
    bob.m_events.push_back(event<Gig>(at(2023, 11, 30, 20, 0), "Jazz"));
    return book;
}

// Bob's m_email is the one addition, and it is enough to move the book from layout 1 to 2. Ann's
// stays empty, so one file holds both a filled and an empty address.
ContactBook layout_2_book() {
    ContactBook book = layout_1_book();
    book[5].m_email = "bob@example.org";
    return book;
}

// Everything new goes to Ann, while Bob keeps only his layout-2 e-mail address. The file therefore
// has to write the layout-3 members for a contact that uses none of them.
ContactBook layout_3_book() {
    ContactBook book = layout_2_book();
    Contact& ann = book[2];
    ann.m_addresses[0].kind = "home";
    ann.m_addresses[0].po_box = "PO Box 7";
    // The second phone has no kind. An empty kind must come back as empty and the entry must not
    // be dropped.
    ann.m_phones = {{"cell", "+44 7700 900123"}, {"", "01865 000000"}};
    ann.m_emails = {{"work", "ann@work.example"}};
    ann.m_note = "Met at\nthe fair, \"lovely\" <3";
    ann.m_uid = "urn:uuid:0e8a4b2c-5d1f-4e3a-9b7c-2f6d8e1a3c5b";
    // The last kept property is an empty string. It still counts as an entry, so the list has to
    // load with three items and not two.
    ann.m_kept = {"X-ORV-TEST;TYPE=a:b", "NICKNAME:Annie", ""};
    ann.m_email_kind = "home";
    ann.m_events.push_back(event<Anniversary>(at(2015, 6, 20, 15, 0), "wedding"));
    return book;
}

// Bytes of every value, as an image's are.
Bytes image_bytes(std::size_t size) {
    // The literal holds no zero byte, so all four bytes arrive through the conversion from a C
    // string. They are also the minimum: a size below 4 still returns four bytes.
    Bytes bytes = "\xFF\xD8\xFF\xE0";
    // Since 7 and 256 share no factor, any 256 consecutive indexes give each byte value once. With
    // size 300 the loop makes 296 bytes and so covers them all, zero included; with size 10 it
    // adds only six.
    for (std::size_t i = bytes.size(); i < size; ++i) bytes += static_cast<char>(i * 7 % 256);
    return bytes;
}

ContactBook layout_4_book() {
    ContactBook book = layout_3_book();
    Contact& ann = book[2];
    // Each change_card call has to return the same card of this contact, because every line below
    // adds a field to what the earlier lines set.
    ann.change_card().m_formatted_name = "Dr. Ann M. Lee, PhD";
    ann.change_card().m_prefixes = {"Dr."};
    ann.change_card().m_additional_names = {"Marie", "Q."};
    ann.change_card().m_suffixes = {"PhD"};
    ann.change_card().m_nicknames = {"Annie"};
    ann.change_card().m_org = "ABC, Inc.";
    ann.change_card().m_org_units = {"Research", ""};
    ann.change_card().m_title = "Director \"R&D\"";
    ann.change_card().m_role = "Programmer";
    ann.change_card().m_urls = {{"blog", "https://ann.example/blog"}, {"", "https://lee.example"}};
    ann.change_card().m_categories = {"Work", "Friends"};
    // The four values are the media type, the image bytes, the URI and the kind. The kind holds
    // parameter text with a semicolon and an equals sign, which must be stored as it stands.
    ann.change_card().m_photo = {"image/jpeg", image_bytes(300), "", ";PREF=1"};
    ann.change_card().m_impps = {{"home;X-SERVICE-TYPE=Skype", "skype:ann.lee"}};
    // Bob's photo is a URI alone, without bytes or media type, so the two ways of holding a photo
    // are both in the layout-4 book.
    book[5].change_card().m_photo.m_uri = "https://photos.example/bob.jpg";
    return book;
}

class BookFileTest : public testing::Test {
protected:
    // GoogleTest calls this before each test of the fixture and of the suites derived from it, so
    // the registration has to bear being repeated within one process.
    void SetUp() override { register_model_classes(); }
};

struct LayoutCase {
    // Doubles as the name of the generated test, so it must be non-null, unique within the suite
    // and made of letters, digits and underscores only.
    const char* what;
    std::function<void(ContactBook&)> change;  // applied to layout_1_book()
    std::int32_t layout;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in a
// failure; without it the struct would appear as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.what; }

class NeededLayoutTest : public BookFileTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(NeededLayoutTest, TheLowestLayoutThatHoldsTheBookIsWritten) {
    const LayoutCase& c = GetParam();
    ContactBook book = layout_1_book();
    c.change(book);
    // The same number is checked in four places: the prediction of needed_layout, the return value
    // of save_book, the version in the root tag and the return value of load_book.
    EXPECT_EQ(needed_layout(book), c.layout);
    StringOutput output;
    EXPECT_EQ(save_book(book, output), c.layout);
    const Bytes text(output.view());
    EXPECT_NE(text.find("<root version=\"" + std::to_string(c.layout) + "\">\n"), Bytes::npos) << text;
    ContactBook loaded;
    EXPECT_EQ(load_book(text, loaded), c.layout);
    // Equality after loading shows that the chosen layout is not too low: a layout without room
    // for the added field would lose it here.
    EXPECT_EQ(loaded, book);
}

// Nearly every row adds one thing to a layout-1 book, so a wrong number points at a single field.
// An entry counts by being there, not by its contents: an empty phone needs layout 3 and an empty
// organisation unit needs layout 4. A book with no contacts needs only layout 1.
INSTANTIATE_TEST_SUITE_P(
    Contents, NeededLayoutTest,
    testing::Values(
        LayoutCase{"nothing_new", [](ContactBook&) {}, 1},
        LayoutCase{"empty_book", [](ContactBook& b) { b.clear(); }, 1},
        LayoutCase{"an_email", [](ContactBook& b) { b[5].m_email = "bob@example.org"; }, 2},
        LayoutCase{"a_phone",
                   [](ContactBook& b) {
                       b[5].m_phones.push_back({"work", "1"});
                   },
                   3},
        LayoutCase{"an_empty_phone", [](ContactBook& b) { b[5].m_phones.push_back({}); }, 3},
        LayoutCase{"a_further_email",
                   [](ContactBook& b) {
                       // Bob's m_email is empty in this row. An address in m_emails needs layout 3
                       // even so, although the same address in m_email would need only 2.
                       b[5].m_emails.push_back({"", "b@example.org"});
                   },
                   3},
        LayoutCase{"a_note", [](ContactBook& b) { b[2].m_note = "x"; }, 3},
        LayoutCase{"a_uid", [](ContactBook& b) { b[2].m_uid = "urn:uuid:1"; }, 3},
        LayoutCase{"a_kept_property", [](ContactBook& b) { b[2].m_kept.push_back("X-A:b"); }, 3},
        LayoutCase{"an_email_kind", [](ContactBook& b) { b[2].m_email_kind = "work"; }, 3},
        LayoutCase{"an_address_kind", [](ContactBook& b) { b[2].m_addresses[0].kind = "work"; }, 3},
        LayoutCase{"a_post_box", [](ContactBook& b) { b[2].m_addresses[0].po_box = "7"; }, 3},
        LayoutCase{"an_anniversary",
                   [](ContactBook& b) { b[5].m_events.push_back(event<Anniversary>(at(2015, 6, 20, 15, 0), "")); }, 3},
        LayoutCase{"an_email_and_a_note",
                   [](ContactBook& b) {
                       // Contact 2 alone would need layout 2 and contact 5 alone layout 3. The
                       // book takes the higher of the two, as there is one layout for the whole
                       // file.
                       b[2].m_email = "ann@example.org";
                       b[5].m_note = "n";
                   },
                   3},
        LayoutCase{"a_formatted_name", [](ContactBook& b) { b[2].change_card().m_formatted_name = "Annie Lee"; }, 4},
        LayoutCase{"a_prefix", [](ContactBook& b) { b[2].change_card().m_prefixes = {"Dr."}; }, 4},
        LayoutCase{"an_additional_name", [](ContactBook& b) { b[2].change_card().m_additional_names = {"Marie"}; }, 4},
        LayoutCase{"a_suffix", [](ContactBook& b) { b[2].change_card().m_suffixes = {"III"}; }, 4},
        LayoutCase{"a_nickname", [](ContactBook& b) { b[2].change_card().m_nicknames = {"Annie"}; }, 4},
        LayoutCase{"an_organisation", [](ContactBook& b) { b[2].change_card().m_org = "Acme"; }, 4},
        LayoutCase{"an_empty_organisation_unit", [](ContactBook& b) { b[2].change_card().m_org_units = {""}; }, 4},
        LayoutCase{"a_title", [](ContactBook& b) { b[2].change_card().m_title = "Boss"; }, 4},
        LayoutCase{"a_role", [](ContactBook& b) { b[2].change_card().m_role = "Lead"; }, 4},
        LayoutCase{"a_web_address",
                   [](ContactBook& b) {
                       b[2].change_card().m_urls = {{"", "https://x.example"}};
                   },
                   4},
        LayoutCase{"a_category", [](ContactBook& b) { b[2].change_card().m_categories = {"Work"}; }, 4},
        LayoutCase{"a_photo", [](ContactBook& b) { b[5].change_card().m_photo.m_data = image_bytes(10); }, 4},
        LayoutCase{"a_photo_uri", [](ContactBook& b) { b[5].change_card().m_photo.m_uri = "https://x.example/p.png"; },
                   4},
        LayoutCase{"an_im_address",
                   [](ContactBook& b) {
                       b[5].change_card().m_impps = {{"", "xmpp:bob@example.org"}};
                   },
                   4},
        LayoutCase{"a_nickname_with_a_note_before",
                   [](ContactBook& b) {
                       // The note on contact 2 needs layout 3, and the nickname on the later
                       // contact 5 needs 4. Stopping at the first contact that goes beyond layout
                       // 2 would give 3 and lose the nickname.
                       b[2].m_note = "n";
                       b[5].change_card().m_nicknames = {"Bobby"};
                   },
                   4}),
    [](const testing::TestParamInfo<LayoutCase>& p) { return std::string(p.param.what); });

TEST_F(BookFileTest, LayoutOneIsTheDescriptionAtVersionOneByteForByte) {
    ContactBook book = layout_1_book();
    // save_at writes the bare model description at the given version, so equality means that
    // save_book adds no layout element to a layout-1 file.
    EXPECT_EQ(saved_text(book), save_at(book, 1));
}

// Layouts 2 to 4 are the book's description at their version, after the
// element that stops a layout-1 reader.
TEST_F(BookFileTest, LaterLayoutsAreTheDescriptionAfterTheLayoutElement) {
    // The elements of an initializer list are const, so the loop copies each book; this needs
    // ContactBook to be copyable together with the events in it.
    for (ContactBook book : {layout_2_book(), layout_3_book(), layout_4_book()}) {
        const std::int32_t layout = needed_layout(book);
        SCOPED_TRACE(layout);
        const Bytes root = "<root version=\"" + std::to_string(layout) + "\">\n";
        // For layout 2 the expected text is the bare description with one line put in after the
        // root, which is an unsigned_long element named layout with the value 2. Nothing else in
        // the file may differ.
        EXPECT_EQ(saved_text(book),
                  replaced(save_at(book, layout), root,
                           root + "<unsigned_long name=\"layout\" value=\"" + std::to_string(layout) + "\"/>\n"));
    }
}

// A file written straight from the model's description at its layout has
// the map right after the root; it opens with all it holds, the e-mail
// addresses included, and is saved again in the marked form.
TEST_F(BookFileTest, LaterLayoutsOpenWithoutTheLayoutElementToo) {
    for (ContactBook book : {layout_2_book(), layout_3_book(), layout_4_book()}) {
        const std::int32_t layout = needed_layout(book);
        SCOPED_TRACE(layout);
        const Bytes unmarked = save_at(book, layout);
        // Makes sure that the map follows the root directly. If save_at wrote the layout element
        // itself, the load below would prove nothing about files that lack it.
        ASSERT_NE(unmarked.find("<root version=\"" + std::to_string(layout) + "\">\n<map "), Bytes::npos);
        ContactBook loaded;
        EXPECT_EQ(load_book(unmarked, loaded), layout);
        EXPECT_EQ(loaded, book);
        // The books of layouts 3 and 4 are built on layout 2, so Bob has this address in all
        // three. It is checked by itself because a layout-1 reading would leave it out.
        EXPECT_EQ(loaded.find(5)->m_email, "bob@example.org");
        EXPECT_EQ(saved_text(loaded), saved_text(book));
    }
    // Anything else after a later layout's root is still refused where the
    // layout element was wanted.
    const Bytes marked = saved_text(layout_2_book());
    const Bytes other = replaced(marked, "<unsigned_long name=\"layout\" value=\"2\"/>",
                                 "<string name=\"layout\" length=\"1\" value=\"2\"/>");
    ContactBook loaded;
    try {
        load_book(other, loaded);
        // Reached only if load_book returns normally. ADD_FAILURE records the failure without
        // throwing, so the catch block below does not swallow it.
        ADD_FAILURE() << "the file was read";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "tag check fails... wanted: unsigned_long: value got: string at line: 3");
    }
}

TEST_F(BookFileTest, StoredUidsCountUnlessAskedNotTo) {
    ContactBook book = layout_1_book();
    book[2].m_uid = "urn:uuid:1";
    EXPECT_EQ(needed_layout(book), 3);
    // With the UID left out of account nothing in this book goes beyond layout 1, so the answer
    // drops from 3 to 1.
    EXPECT_EQ(needed_layout(book, StoredUids::ignore), 1);
    book[5].m_email = "bob@example.org";
    EXPECT_EQ(needed_layout(book, StoredUids::ignore), 2);
    book[5].m_note = "n";
    // The note needs layout 3 by itself. Ignoring the stored UIDs takes away their effect alone
    // and puts no ceiling on the result.
    EXPECT_EQ(needed_layout(book, StoredUids::ignore), 3);
}

TEST_F(BookFileTest, EachLayoutOpensToTheSameContactsAndSavesToTheSameBytes) {
    for (const ContactBook& book : {layout_1_book(), layout_2_book(), layout_3_book(), layout_4_book()}) {
        const Bytes first = saved_text(book);
        // The XML declaration and the root tag take 75 characters with the line break between
        // them, so 80 are enough to show in a failure which layout was being tested.
        SCOPED_TRACE(first.substr(0, 80));
        ContactBook opened;
        // Contact 99 is in none of the books. The comparison below fails if load_book merges into
        // the book it is given instead of replacing what was there.
        opened[99] = Contact("Stale", "", "");
        load_book(first, opened);
        EXPECT_EQ(opened, book);
        EXPECT_EQ(saved_text(opened), first);
    }
}

// The names, order and form of layout 3, which other programs' files are
// converted to and from.
TEST_F(BookFileTest, LayoutThreeWorkedExample) {
    ContactBook book;
    Contact& ann = book[1] = Contact("Ann", "Lee", "ann@example.org");
    ann.m_addresses.push_back({"12", "High Road", "Oxford", "", "OX1 2AB", "UK"});
    ann.m_addresses[0].kind = "home";
    ann.m_addresses[0].po_box = "PO Box 7";
    ann.m_events.push_back(event<Anniversary>(at(2015, 6, 20, 15, 0), "wedding"));
    ann.m_phones = {{"cell", "+44 7700 900123"}};
    ann.m_emails = {{"work", "ann@work.example"}};
    ann.m_note = "Met at\nthe fair";
    ann.m_uid = "urn:uuid:0e8a4b2c-5d1f-4e3a-9b7c-2f6d8e1a3c5b";
    ann.m_kept = {"X-ORV-TEST;TYPE=a:b"};
    ann.m_email_kind = "home";
    // Newer members stand after older ones: kind and po_box follow country, and m_phones and the
    // rest follow m_email. The note is a vector of pieces, and its length of 15 is 6 characters,
    // one line break and 8 characters. A kept property is a vector of pieces inside the vector of
    // properties.
    const Bytes expected = tabs(R"(
<?xml version="1.0" encoding="UTF-8" standalone="yes" ?>
<root version="3">
<unsigned_long name="layout" value="3"/>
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
        <string name="kind" length="4" value="home"/>
        <string name="po_box" length="8" value="PO Box 7"/>
        </class>
      </vector>
    <vector name="m_events" count="1" >
      <class derived_type="Anniversary" name="V0" >
        <vector name="m_date" count="6" >
          <signed_int name="V0" value="2015"/>
          <signed_int name="V1" value="6"/>
          <signed_int name="V2" value="20"/>
          <signed_int name="V3" value="15"/>
          <signed_int name="V4" value="0"/>
          <signed_int name="V5" value="0"/>
          </vector>
        <string name="m_event" length="11" value="Anniversary"/>
        <string name="m_details" length="7" value="wedding"/>
        </class>
      </vector>
    <string name="m_email" length="15" value="ann@example.org"/>
    <vector name="m_phones" count="1" >
      <class derived_type="Phone" name="V0" >
        <string name="m_kind" length="4" value="cell"/>
        <string name="m_number" length="15" value="+44 7700 900123"/>
        </class>
      </vector>
    <vector name="m_emails" count="1" >
      <class derived_type="Email" name="V0" >
        <string name="m_kind" length="4" value="work"/>
        <string name="m_address" length="16" value="ann@work.example"/>
        </class>
      </vector>
    <vector name="m_note" count="1" >
      <string name="V0" length="15" value="Met at
the fair"/>
      </vector>
    <string name="m_uid" length="45" value="urn:uuid:0e8a4b2c-5d1f-4e3a-9b7c-2f6d8e1a3c5b"/>
    <vector name="m_kept" count="1" >
      <vector name="V0" count="1" >
        <string name="V0" length="19" value="X-ORV-TEST;TYPE=a:b"/>
        </vector>
      </vector>
    <string name="m_email_kind" length="4" value="home"/>
    </class>
  </map>
</root>
)");
    // The whole text is compared, so a change of member order, indentation or spacing fails here
    // even if the program could still read its own files.
    EXPECT_EQ(saved_text(book), expected);
    ContactBook loaded;
    // The text loaded is the literal and not the writer's output, so a matching mistake in writer
    // and reader cannot hide.
    EXPECT_EQ(load_book(expected, loaded), 3);
    EXPECT_EQ(loaded, book);
    // Checks that the reader built the type named in derived_type, since the list itself holds
    // only IEvent pointers.
    EXPECT_STREQ(loaded.find(1)->m_events.at(0)->class_name(), "Anniversary");
}

// The fields of layout 4 are one element after the members of layout 3; a
// contact without any of them has that element empty.
TEST_F(BookFileTest, LayoutFourWorkedExample) {
    ContactBook book;
    Contact& ann = book[1] = Contact("Ann", "Lee", "");
    ann.change_card().m_prefixes = {"Dr."};
    ann.change_card().m_nicknames = {"Annie", "A"};
    ann.change_card().m_org = "Acme";
    ann.change_card().m_urls = {{"work", "https://acme.example"}};
    // The \x89 escape ends before the P because P is not a hexadecimal digit. The data is 8 bytes
    // without a zero byte, so none are lost in the conversion from a C string.
    ann.change_card().m_photo = {"image/png", "\x89PNG\r\n\x1A\n", "", ""};
    ann.change_card().m_impps = {{"", "xmpp:ann@acme.example"}};
    book[2] = Contact("Bob", "", "");
    // The UID alone would need layout 3. Ann's card fields raise the whole file to 4, so Bob is
    // written with an m_card_fields vector of count 0.
    book[2].m_uid = "urn:uuid:2";
    // The photo's 8 bytes are stored as base64: three groups of up to 3 bytes give 12 characters,
    // and the length attribute counts those 12. Bytes and URI are vectors of pieces, so the
    // missing URI has count 0, while a plain string such as m_title is written with length 0.
    const Bytes expected = tabs(R"(
<?xml version="1.0" encoding="UTF-8" standalone="yes" ?>
<root version="4">
<unsigned_long name="layout" value="4"/>
<map name="contacts" count="2" >
  <unsigned_long name="K0" value="1"/>
  <class derived_type="Contact" name="V0" >
    <string name="m_first" length="3" value="Ann"/>
    <string name="m_last" length="3" value="Lee"/>
    <vector name="m_addresses" count="0" >
      </vector>
    <vector name="m_events" count="0" >
      </vector>
    <string name="m_email" length="0" value=""/>
    <vector name="m_phones" count="0" >
      </vector>
    <vector name="m_emails" count="0" >
      </vector>
    <vector name="m_note" count="0" >
      </vector>
    <string name="m_uid" length="0" value=""/>
    <vector name="m_kept" count="0" >
      </vector>
    <string name="m_email_kind" length="0" value=""/>
    <vector name="m_card_fields" count="1" >
      <class derived_type="CardFields" name="V0" >
        <string name="m_formatted_name" length="0" value=""/>
        <vector name="m_prefixes" count="1" >
          <string name="V0" length="3" value="Dr."/>
          </vector>
        <vector name="m_additional_names" count="0" >
          </vector>
        <vector name="m_suffixes" count="0" >
          </vector>
        <vector name="m_nicknames" count="2" >
          <string name="V0" length="5" value="Annie"/>
          <string name="V1" length="1" value="A"/>
          </vector>
        <string name="m_org" length="4" value="Acme"/>
        <vector name="m_org_units" count="0" >
          </vector>
        <string name="m_title" length="0" value=""/>
        <string name="m_role" length="0" value=""/>
        <vector name="m_urls" count="1" >
          <class derived_type="WebAddress" name="V0" >
            <string name="m_kind" length="4" value="work"/>
            <string name="m_url" length="20" value="https://acme.example"/>
            </class>
          </vector>
        <vector name="m_categories" count="0" >
          </vector>
        <class derived_type="Photo" name="m_photo" >
          <string name="m_media_type" length="9" value="image/png"/>
          <vector name="m_data" count="1" >
            <string name="V0" length="12" value="iVBORw0KGgo="/>
            </vector>
          <vector name="m_uri" count="0" >
            </vector>
          <string name="m_kind" length="0" value=""/>
          </class>
        <vector name="m_impps" count="1" >
          <class derived_type="ImAddress" name="V0" >
            <string name="m_kind" length="0" value=""/>
            <string name="m_uri" length="21" value="xmpp:ann@acme.example"/>
            </class>
          </vector>
        </class>
      </vector>
    </class>
  <unsigned_long name="K1" value="2"/>
  <class derived_type="Contact" name="V1" >
    <string name="m_first" length="3" value="Bob"/>
    <string name="m_last" length="0" value=""/>
    <vector name="m_addresses" count="0" >
      </vector>
    <vector name="m_events" count="0" >
      </vector>
    <string name="m_email" length="0" value=""/>
    <vector name="m_phones" count="0" >
      </vector>
    <vector name="m_emails" count="0" >
      </vector>
    <vector name="m_note" count="0" >
      </vector>
    <string name="m_uid" length="10" value="urn:uuid:2"/>
    <vector name="m_kept" count="0" >
      </vector>
    <string name="m_email_kind" length="0" value=""/>
    <vector name="m_card_fields" count="0" >
      </vector>
    </class>
  </map>
</root>
)");
    EXPECT_EQ(saved_text(book), expected);
    ContactBook loaded;
    EXPECT_EQ(load_book(expected, loaded), 4);
    EXPECT_EQ(loaded, book);
    // A photo whose stored text is not base64 is damage, named as such.
    const Bytes damaged = replaced(expected, "iVBORw0KGgo=", "iVBORw0K*go=");
    try {
        // The asterisk is not in the base64 alphabet. It replaces one character, so the text still
        // has its stated length of 12 and the error can only come from the decoding.
        load_book(damaged, loaded);
        ADD_FAILURE() << "the damaged photo was read";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "m_data holds text that is not base64");
    }
}

// What the root's version attribute selects. Each text is the root start
// tag of a file whose body is of the given layout.
struct VersionCase {
    const char* what;
    // The complete start tag, put in place of the saved one; the body after it, layout element
    // included, stays as it was written.
    const char* root;
    std::int32_t body;
    // Rows that expect an error hold 0 here, and the test does not look at it.
    std::int32_t read;    // the layout read, when it succeeds
    // A null pointer marks a row whose load should succeed. The test uses this to tell the two
    // outcomes apart, so a row that should fail must give its message.
    const char* message;  // otherwise
};
void PrintTo(const VersionCase& c, std::ostream* out) { *out << c.what; }

class RootVersionTest : public BookFileTest, public testing::WithParamInterface<VersionCase> {};

TEST_P(RootVersionTest, ChoosesTheLayout) {
    const VersionCase& c = GetParam();
    // A body number other than 1, 2 or 3 falls through to the layout-4 book.
    const ContactBook book = c.body == 1   ? layout_1_book()
                             : c.body == 2 ? layout_2_book()
                             : c.body == 3 ? layout_3_book()
                                           : layout_4_book();
    const Bytes root = "<root version=\"" + std::to_string(c.body) + "\">";
    const Bytes text = replaced(saved_text(book), root, c.root);
    ContactBook loaded;
    try {
        const std::int32_t read = load_book(text, loaded);
        EXPECT_EQ(c.message, nullptr) << "read as layout " << read;
        EXPECT_EQ(read, c.read);
        EXPECT_EQ(loaded, book);
    } catch (const Error& error) {
        ASSERT_NE(c.message, nullptr) << error.what();
        EXPECT_EQ(Bytes(error.what()), c.message);
        // A refusal happens before any contact is read, so the book passed in stays empty.
        EXPECT_TRUE(loaded.empty());
    }
}

// A layout-2 or -3 body under a root that does not name its layout exactly
// reads as layout 1, and meets the layout element as the Windows program does.
const char* const refused_as_layout_1 = "tag check fails... wanted: map: count got: unsigned_long at line: 3";

// Only the exact texts 1 to 4 name a layout. Digits whose value is above 4 are refused with that
// value: 007 is reported as 7, and the thirty-digit number is cut to its first 20 digits.
// Everything else, such as 0, 02, abc or a missing version, is read as layout 1. That works for a
// layout-1 body but stops at the layout element of a later one.
INSTANTIATE_TEST_SUITE_P(
    Attributes, RootVersionTest,
    testing::Values(VersionCase{"missing", "<root>", 1, 1, nullptr},
                    VersionCase{"one", "<root version=\"1\">", 1, 1, nullptr},
                    VersionCase{"two", "<root version=\"2\">", 2, 2, nullptr},
                    VersionCase{"three", "<root version=\"3\">", 3, 3, nullptr},
                    VersionCase{"four", "<root version=\"4\">", 4, 4, nullptr},
                    VersionCase{"five", "<root version=\"5\">", 4, 0,
                                "This book uses file layout 5; this program reads layouts 1 to 4"},
                    VersionCase{"ninety_nine", "<root version=\"99\">", 1, 0,
                                "This book uses file layout 99; this program reads layouts 1 to 4"},
                    VersionCase{"leading_zeros", "<root version=\"007\">", 1, 0,
                                "This book uses file layout 7; this program reads layouts 1 to 4"},
                    VersionCase{"thirty_digits", "<root version=\"123456789012345678901234567890\">", 1, 0,
                                "This book uses file layout 12345678901234567890...; this program reads layouts 1 "
                                "to 4"},
                    VersionCase{"zero", "<root version=\"0\">", 1, 1, nullptr},
                    VersionCase{"two_with_leading_zero", "<root version=\"02\">", 2, 0, refused_as_layout_1},
                    VersionCase{"space_two", "<root version=\" 2\">", 1, 1, nullptr},
                    VersionCase{"space_two_over_layout_2", "<root version=\" 2\">", 2, 0, refused_as_layout_1},
                    VersionCase{"two_point_zero", "<root version=\"2.0\">", 1, 1, nullptr},
                    VersionCase{"two_point_zero_over_layout_2", "<root version=\"2.0\">", 2, 0, refused_as_layout_1},
                    VersionCase{"minus_three_over_layout_3", "<root version=\"-3\">", 3, 0, refused_as_layout_1},
                    VersionCase{"abc", "<root version=\"abc\">", 1, 1, nullptr},
                    VersionCase{"empty", "<root version=\"\">", 1, 1, nullptr},
                    VersionCase{"other_attribute_only", "<root layout=\"3\">", 1, 1, nullptr}),
    [](const testing::TestParamInfo<VersionCase>& p) { return std::string(p.param.what); });

// The earlier program read the layouts 1 to 3: a layout-4 book stops it at
// the root with its own message, before it reads a contact.
TEST_F(BookFileTest, TheEarlierProgramRefusesLayoutFour) {
    const Bytes text = saved_text(layout_4_book());
    ASSERT_NE(text.find("<root version=\"4\">"), Bytes::npos);
    const std::string_view four = "4";
    try {
        // The second argument is the highest layout the reader knows. With 3 it imitates the
        // earlier program, and the same number appears in the message as the end of the range.
        layout_from_root(&four, 3);
        ADD_FAILURE() << "the earlier program took layout 4";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "This book uses file layout 4; this program reads layouts 1 to 3");
    }
    // Each text is one digit, so subtracting '0' gives the layout expected: '3' - '0' is 3.
    for (const std::string_view known : {"1", "2", "3"}) EXPECT_EQ(layout_from_root(&known, 3), known[0] - '0');
    // What it reads of a layout-3 book is all there is: nothing of layout 4.
    ContactBook book = layout_3_book();
    EXPECT_EQ(needed_layout(book), 3);
    EXPECT_EQ(saved_text(book).find(tags::contact::card_fields), Bytes::npos);
}

// The Windows program reads every file with the layout-1 description and
// matches elements by tag. One contact is the case that needs the layout
// element: the e-mail after the last contact is never reached.
TEST_F(BookFileTest, TheWindowsReaderRefusesLayoutsTwoAndThree) {
    ContactBook one_contact;
    one_contact[1] = Contact("Ann", "Lee", "ann@example.org");

    ContactBook misread;
    // The text comes from save_at and so has no layout element. The layout-1 description ends a
    // contact after its events, and with no second contact to look for, the reader finishes
    // without noticing the e-mail address.
    load_at(save_at(one_contact, 2), misread, 1);
    EXPECT_EQ(misread.find(1)->m_email, "") << "without the layout element the e-mail is dropped silently";

    for (const ContactBook& book : {one_contact, layout_2_book(), layout_3_book(), layout_4_book()}) {
        const Bytes text = saved_text(book);
        SCOPED_TRACE(text.substr(0, 80));
        ASSERT_GT(needed_layout(book), 1);
        ContactBook windows;
        try {
            // This text comes from saved_text and has the layout element. The reader wants the map
            // there, finds an unsigned_long and stops.
            load_at(text, windows, 1);
            ADD_FAILURE() << "a layout-1 reader took the file";
        } catch (const Error& error) {
            EXPECT_STREQ(error.what(), refused_as_layout_1);
        }
        // The error comes before the map's count is read, so not even the first contact is taken
        // over.
        EXPECT_TRUE(windows.empty());
    }
}

TEST_F(BookFileTest, AFailedLoadKeepsTheContactsCompletedBefore) {
    const Bytes good = saved_text(layout_3_book());
    // The cut falls just after the start tag of Bob's class element. Ann is complete by then,
    // while Bob's id has been read but none of his members. Had the search found nothing, substr
    // would return the whole text and the load would succeed, which the test reports.
    const Bytes broken = good.substr(0, good.find("<string name=\"m_first\" length=\"3\" value=\"Bob\""));
    ContactBook loaded;
    try {
        load_book(broken, loaded);
        ADD_FAILURE() << "the load did not fail";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "unexpected end of file looking for tag: string");
    }
    // Bob must not appear half-filled. Loading is not all or nothing, so a caller that has to keep
    // its old contacts after an error should load into a separate book.
    ASSERT_EQ(loaded.size(), 1u);
    // The temporary book lives until the comparison is finished, so the pointer that find returns
    // into it is still valid when it is used.
    EXPECT_EQ(*loaded.find(2), *layout_3_book().find(2));
}

struct TooLongCase {
    const char* what;
    std::function<void(ContactBook&)> change;  // applied to layout_1_book()
    // Compared in full, so it fixes the contact's id, the name as quoted, the field, the byte
    // count and the limit.
    Bytes message;
};
void PrintTo(const TooLongCase& c, std::ostream* out) { *out << c.what; }

class TooLongTest : public BookFileTest, public testing::WithParamInterface<TooLongCase> {};

// One failing field is enough to stop the save, and the message has to let a user find it: the id
// and name give the contact, the rest the field and, inside a list, its number.
TEST_P(TooLongTest, NamesTheContactAndTheField) {
    const TooLongCase& c = GetParam();
    ContactBook book = layout_1_book();
    c.change(book);
    StringOutput output;
    try {
        save_book(book, output);
        ADD_FAILURE() << "the save went through";
    } catch (const Error& error) {
        EXPECT_EQ(Bytes(error.what()), c.message);
    }
}

// The limit shrinks as the element's name grows, and the two add up to 16151 in every row: m_first
// has 7 characters and 16144 bytes, town has 4 and 16147. The bytes are counted as they stand in
// the file, so 4000 quotes at five bytes each make 20000. A quoted name is cut to at most 40
// bytes.
INSTANTIATE_TEST_SUITE_P(
    Fields, TooLongTest,
    testing::Values(
        TooLongCase{"first_name_quoted_in_short", [](ContactBook& b) { b[5].m_first = Bytes(16145, 'x'); },
                    "Cannot save contact 5 (" + Bytes(40, 'x') +
                        "...): the first name takes 16145 bytes in the file; at most 16144 fit"},
        TooLongCase{"street_of_the_second_address",
                    [](ContactBook& b) {
                        b[2].m_addresses.push_back({});
                        // Index 1 is reported as address 2, since messages count list entries from
                        // 1.
                        b[2].m_addresses[1].street = Bytes(16146, 's');
                    },
                    "Cannot save contact 2 (Ann Lee): the street in address 2 takes 16146 bytes in the file; at most "
                    "16145 fit"},
        TooLongCase{"escaped_details",
                    [](ContactBook& b) { dynamic_cast<Event&>(*b[5].m_events[1]).m_details = Bytes(4000, '"'); },
                    "Cannot save contact 5 (Bob O'Neil): the event details in event 2 takes 20000 bytes in the "
                    "file; at most 16142 fit"},
        TooLongCase{"email", [](ContactBook& b) { b[5].m_email = Bytes(16150, 'e'); },
                    "Cannot save contact 5 (Bob O'Neil): the e-mail address takes 16150 bytes in the file; at most "
                    "16144 fit"},
        TooLongCase{"phone_number",
                    [](ContactBook& b) {
                        b[2].m_phones = {{"home", "1"}, {"work", Bytes(20000, '9')}};
                    },
                    "Cannot save contact 2 (Ann Lee): the phone number in phone 2 takes 20000 bytes in the file; at "
                    "most 16143 fit"},
        TooLongCase{"further_email",
                    [](ContactBook& b) {
                        // This is entry 0 of m_emails, yet it is reported as e-mail address 2. The
                        // number 1 belongs to m_email, even when that is empty as it is here.
                        b[2].m_emails = {{"work", Bytes(16143, 'a')}};
                    },
                    "Cannot save contact 2 (Ann Lee): the e-mail address in e-mail address 2 takes 16143 bytes in "
                    "the file; at most 16142 fit"},
        TooLongCase{"post_box", [](ContactBook& b) { b[2].m_addresses[0].po_box = Bytes(16146, 'p'); },
                    "Cannot save contact 2 (Ann Lee): the post office box in address 1 takes 16146 bytes in the "
                    "file; at most 16145 fit"},
        TooLongCase{"uid", [](ContactBook& b) { b[2].m_uid = Bytes(16147, 'u'); },
                    "Cannot save contact 2 (Ann Lee): the UID takes 16147 bytes in the file; at most 16146 fit"},
        TooLongCase{"no_name",
                    [](ContactBook& b) {
                        // With both names empty the message says "no name" in the brackets, and
                        // the id is what identifies the contact.
                        b[5].m_first.clear();
                        b[5].m_last.clear();
                        b[5].m_addresses.push_back({});
                        b[5].m_addresses[0].town = Bytes(17000, 't');
                    },
                    "Cannot save contact 5 (no name): the town in address 1 takes 17000 bytes in the file; at most "
                    "16147 fit"},
        // The name is cut where a UTF-8 sequence starts.
        TooLongCase{"name_cut_before_a_two_byte_letter",
                    [](ContactBook& b) {
                        // The 39 letters and the two-byte letter make 41 bytes, so a cut at 40
                        // would split it and the quoted name ends after 39. The "b" is a literal
                        // of its own because it is a hexadecimal digit and would otherwise become
                        // part of the \xa9 escape.
                        b[5].m_first = Bytes(39, 'a') + "\xc3\xa9" + "b";
                        b[5].m_last = Bytes(16146, 'l');
                    },
                    "Cannot save contact 5 (" + Bytes(39, 'a') +
                        "...): the last name takes 16146 bytes in the file; at most 16145 fit"},
        TooLongCase{"first_contact_in_id_order",
                    [](ContactBook& b) {
                        // Both contacts have a field that is too long, and contact 5 is changed
                        // first. The message still names contact 2, so the order is that of the
                        // ids. Its quoted name is "Ann " and 36 letters, 40 bytes together.
                        b[5].m_first = Bytes(16145, 'b');
                        b[2].m_last = Bytes(16146, 'a');
                    },
                    "Cannot save contact 2 (Ann " + Bytes(36, 'a') +
                        "...): the last name takes 16146 bytes in the file; at most 16145 fit"}),
    [](const testing::TestParamInfo<TooLongCase>& p) { return std::string(p.param.what); });

TEST_F(BookFileTest, ALongNoteAndKeptPropertySaveInPieces) {
    ContactBook book = layout_1_book();
    // Far above the 16 KB or so at which a plain string field is refused. The note and the kept
    // properties are stored as vectors of pieces, so their length does not stop the save.
    book[2].m_note = Bytes(50000, 'n');
    book[2].m_kept = {"PHOTO;ENCODING=b;TYPE=JPEG:" + Bytes(100000, 'Q')};
    const Bytes text = saved_text(book);
    ContactBook loaded;
    load_book(text, loaded);
    EXPECT_EQ(loaded, book);
}

// A photo of 100 KB is 136 KB of base64: nine pieces, no line of the file
// longer than the writer's limit.
TEST_F(BookFileTest, ALargePhotoSavesInPieces) {
    ContactBook book = layout_1_book();
    // The URI is 30018 bytes long, so it has to be split as well as the image data.
    book[2].change_card().m_photo = {"image/jpeg", image_bytes(100000), "https://x.example/" + Bytes(30000, 'u'), ""};
    const Bytes text = saved_text(book);
    std::size_t longest = 0;
    for (std::size_t at = 0; at < text.size();) {
        // A last line without a line break makes find return npos, which min turns into the end of
        // the text. Since the next start is always end + 1, the loop moves forward on empty lines
        // too and comes to an end.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        longest = std::max(longest, end - at);
        at = end + 1;
    }
    EXPECT_LT(longest, 16192u);
    // Base64 makes 133336 characters of the 100000 bytes. Eight pieces would need 16667 characters
    // each, more than a line may hold, so nine is the lowest count that fits.
    EXPECT_NE(text.find("<vector name=\"m_data\" count=\"9\" >"), Bytes::npos);
    ContactBook loaded;
    EXPECT_EQ(load_book(text, loaded), 4);
    EXPECT_EQ(loaded, book);
}

// Whether a file is a book as far as its root, as load_book finds it: what
// comes before the root may be a declaration, comments or other elements.
TEST(BookRoot, IsFoundWhereLoadBookFindsIt) {
    struct Case {
        const char* what;
        Bytes text;
        bool book;
    };
    // The vCard row contains an address in angle brackets, which looks like a tag but is no root
    // element. A root inside a comment does not count either, while a real one is found behind a
    // comment or another element.
    const Case cases[] = {
        {"a saved book", saved_text(layout_1_book()), true},
        {"declaration and comment first", "<?xml version=\"1.0\"?>\n<!-- kept -->\n<root version=\"1\">\n</root>\n",
         true},
        {"another element first", "<other/><root version=\"3\"></root>", true},
        {"empty", "", false},
        {"white space", " \n\t\n", false},
        {"a vCard", "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann <ann@example.org>\r\nEND:VCARD\r\n", false},
        {"text", "hello world\nthis is text\n", false},
        {"XML of another kind", "<?xml version=\"1.0\"?><contacts><contact/></contacts>", false},
        {"root only in a comment", "<!-- <root version=\"1\"> -->", false},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every failing row by its
    // name.
    for (const Case& c : cases) EXPECT_EQ(has_book_root(c.text), c.book) << c.what;
}

}  // namespace
}  // namespace orv::test
