// SPDX-License-Identifier: MIT
// The writers' text: a whole card of each version, UIDs for contacts
// without one, selections, what is left out and said so, and folding.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interchange/line_folding.h"
#include "interchange/vcard_writer.h"
#include "tests/interchange/support.h"

namespace orv::test {
using namespace orv::interchange;
namespace {

// A contact whose fields each take a different path through the writer. "cell" becomes a TYPE
// while "Boat" needs an itemN group with an X-ABLabel. The year 1604 stands for no year, so 1 June
// 1604 is written as --0601. The note holds a line break and a comma that must be escaped. Both
// whole-card tests spell out the result, so a change here must be made in both.
Contact ann_lee() {
    Contact c;
    c.m_first = "Ann";
    c.m_last = "Lee";
    c.m_uid = "urn:uuid:0e9c2a54-7d8e-4f0b-9a3c-5b1d2e3f4a5b";
    c.m_email = "ann@example.org";
    c.m_email_kind = "home";
    c.m_emails = {{"work", "a.lee@work.example"}};
    c.m_phones = {{"cell", "+44 7700 900123"}, {"Boat", "+44 1632 960000"}};
    c.m_addresses = {adr("PO Box 7", "Flat 2", "12 High Road", "Oxford", "", "OX1 2AB", "UK", "home")};
    c.m_events.push_back(make_event("Birthday", 1990, 4, 12, 0, 0, "Birthday", ""));
    c.m_events.push_back(make_event("Meeting", 2024, 3, 1, 8, 30, "Meeting", "bring the slides"));
    c.m_events.push_back(make_event("Anniversary", 1604, 6, 1, 0, 0, "Anniversary", ""));
    c.m_note = "Line one\nLine two, with comma";
    c.m_kept = {"X-MANAGER:Bob"};
    return c;
}

// Lets the expected cards be typed with plain \n by turning each into the CRLF that ends a vCard
// line. The input must not hold CRLF already, or it would come out as \r\r\n. The note's "\\n" is
// a backslash and an n, not a line feed, so it passes through unchanged.
Bytes crlf(const std::string& lines) {
    Bytes text;
    for (const char c : lines) text += c == '\n' ? Bytes("\r\n") : Bytes(1, c);
    return text;
}

TEST(VcardWriter, WholeCardOfVersion4) {
    ContactBook book;
    // The contact has a UID of its own, so the id 3 leaves no trace in the expected text.
    book[3] = ann_lee();
    const WrittenText written = write_vcards(book);
    // Everything in this contact can be written, the kept X-MANAGER line included, so nothing is
    // reported.
    EXPECT_TRUE(written.warnings.empty());
    EXPECT_EQ(written.text, crlf("BEGIN:VCARD\n"
                                 "VERSION:4.0\n"
                                 "PRODID:-//orv//orv//EN\n"
                                 "UID:urn:uuid:0e9c2a54-7d8e-4f0b-9a3c-5b1d2e3f4a5b\n"
                                 "FN:Ann Lee\n"
                                 "N:Lee;Ann;;;\n"
                                 "EMAIL;TYPE=home:ann@example.org\n"
                                 "EMAIL;TYPE=work:a.lee@work.example\n"
                                 "TEL;TYPE=cell:+44 7700 900123\n"
                                 "item1.TEL:+44 1632 960000\n"
                                 "item1.X-ABLabel:Boat\n"
                                 "ADR;TYPE=home:PO Box 7;Flat 2;12 High Road;Oxford;;OX1 2AB;UK\n"
                                 "BDAY:19900412\n"
                                 "X-ORV-EVENT:Meeting;Meeting;20240301T083000;bring the slides\n"
                                 "ANNIVERSARY:--0601\n"
                                 "NOTE:Line one\\nLine two\\, with comma\n"
                                 "X-MANAGER:Bob\n"
                                 "END:VCARD\n"));
}

// The same contact as in the 4.0 test. Apart from VERSION, only the two date properties differ:
// 3.0 writes dates with dashes, and the anniversary goes under X-ANNIVERSARY. The date inside
// X-ORV-EVENT keeps its compact form in both versions.
TEST(VcardWriter, WholeCardOfVersion3) {
    ContactBook book;
    book[3] = ann_lee();
    EXPECT_EQ(write_vcards(book, VcardVersion::v3_0).text,
              crlf("BEGIN:VCARD\n"
                   "VERSION:3.0\n"
                   "PRODID:-//orv//orv//EN\n"
                   "UID:urn:uuid:0e9c2a54-7d8e-4f0b-9a3c-5b1d2e3f4a5b\n"
                   "FN:Ann Lee\n"
                   "N:Lee;Ann;;;\n"
                   "EMAIL;TYPE=home:ann@example.org\n"
                   "EMAIL;TYPE=work:a.lee@work.example\n"
                   "TEL;TYPE=cell:+44 7700 900123\n"
                   "item1.TEL:+44 1632 960000\n"
                   "item1.X-ABLabel:Boat\n"
                   "ADR;TYPE=home:PO Box 7;Flat 2;12 High Road;Oxford;;OX1 2AB;UK\n"
                   "BDAY:1990-04-12\n"
                   "X-ORV-EVENT:Meeting;Meeting;20240301T083000;bring the slides\n"
                   "X-ANNIVERSARY:--06-01\n"
                   "NOTE:Line one\\nLine two\\, with comma\n"
                   "X-MANAGER:Bob\n"
                   "END:VCARD\n"));
}

TEST(VcardWriter, OneContactForTheClipboardIsItsCardInTheBook) {
    ContactBook book;
    book[3] = ann_lee();
    EXPECT_EQ(write_vcard(book[3], 3).text, write_vcards(book).text);
}

TEST(VcardWriter, DerivedUidIsStableAndNameBased) {
    const Contact ann = named_contact("Ann", "Lee");
    const Bytes uid = contact_uid(ann, 3);
    // 9 octets of "urn:uuid:" and 36 of the UUID: 32 hex digits and 4 hyphens.
    ASSERT_EQ(uid.size(), 45u);
    EXPECT_EQ(uid.substr(0, 9), "urn:uuid:");
    // A UUID is grouped 8-4-4-4-12, so offset 14 (8 + 1 + 4 + 1) is the first digit of the third
    // group, which holds the version.
    EXPECT_EQ(uid[9 + 14], '5');                                   // version 5
    // Offset 19 starts the fourth group. The variant sets its top two bits to 10, which leaves 8,
    // 9, a or b as the digit; the UID is expected in lower case.
    EXPECT_NE(Bytes("89ab").find(uid[9 + 19]), Bytes::npos);       // RFC 4122 variant
    EXPECT_EQ(contact_uid(ann, 3), uid);                           // the same every time
    EXPECT_NE(contact_uid(ann, 4), uid);                           // another id
    EXPECT_NE(contact_uid(named_contact("Anna", "Lee"), 3), uid);  // another name
    // Two exports of the unchanged book agree, and the UID goes into the card.
    ContactBook book;
    book[3] = ann;
    EXPECT_EQ(write_vcards(book).text, write_vcards(book).text);
    // The CRLF on both sides proves that the UID is the whole value. The line is 49 octets long,
    // so folding cannot split it.
    EXPECT_NE(write_vcards(book).text.find("\r\nUID:" + uid + "\r\n"), Bytes::npos);
    // A UID of its own wins.
    Contact with_uid = ann;
    with_uid.m_uid = "abc";
    EXPECT_EQ(contact_uid(with_uid, 3), "abc");
}

// What other programs show as the birthday is the first one with a date,
// whatever its hour; the rest of it rides along in parameters.
TEST(VcardWriter, FirstDatedBirthdayAndAnniversaryAreBdayAndAnniversaryInBothVersions) {
    Contact c = named_contact("Ann", "Lee");
    // 2009 is not a leap year. The event is passed over for BDAY and still written as an
    // X-ORV-EVENT, with its date field left empty.
    c.m_events.push_back(make_event("Birthday", 2009, 2, 29, 0, 0, "Birthday", "never"));  // invalid date
    // This one becomes BDAY, as the first birthday with a real date, although it has no year and
    // the later one has. Its comma forces quotes around the X-ORV-DETAILS value.
    c.m_events.push_back(make_event("Birthday", 1604, 4, 12, 8, 30, "Birthday", "Cake, candles"));
    // The two names given here differ, and "Wedding" has to survive as X-ORV-KIND. Where both are
    // the same, as in the birthday above, no such parameter is written.
    c.m_events.push_back(make_event("Anniversary", 2001, 6, 1, 18, 0, "Wedding", ""));
    c.m_events.push_back(make_event("Birthday", 1990, 1, 2, 0, 0, "Birthday", ""));
    // Collects the event lines in the order they stand in the card. It takes the text by value
    // because it unfolds it in place first.
    const auto events_of = [](Bytes text) {
        // A fold is CRLF and one space, three octets. Each pass removes one, so the loop ends when
        // none is left.
        for (std::size_t fold; (fold = text.find("\r\n ")) != Bytes::npos;) text.erase(fold, 3);
        std::vector<std::string> lines;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find("\r\n", at);
            const std::string line = text.substr(at, end - at);
            if (line.find("BDAY") != std::string::npos || line.find("ANNIVERSARY") != std::string::npos ||
                line.rfind("X-ORV-EVENT", 0) == 0)
                lines.push_back(line);
            // Steps over the CRLF. The text must end with one, as cards do, for the walk to stop
            // at its end.
            at = end + 2;
        }
        return lines;
    };
    // The lines keep the order of m_events; BDAY and ANNIVERSARY are not moved to the front.
    EXPECT_EQ(events_of(write_vcard(c, 1).text),
              (std::vector<std::string>{
                  "X-ORV-EVENT:Birthday;Birthday;;never", "BDAY;X-ORV-DETAILS=\"Cake, candles\":--0412T083000",
                  "ANNIVERSARY;X-ORV-KIND=Wedding:20010601T180000", "X-ORV-EVENT:Birthday;Birthday;19900102T000000;"}));
    // In 3.0 a value with a time also carries VALUE=date-time, and its date and time take dashes
    // and colons.
    EXPECT_EQ(events_of(write_vcard(c, 1, VcardVersion::v3_0).text),
              (std::vector<std::string>{"X-ORV-EVENT:Birthday;Birthday;;never",
                                        "BDAY;VALUE=date-time;X-ORV-DETAILS=\"Cake, candles\":--04-12T08:30:00",
                                        "X-ANNIVERSARY;VALUE=date-time;X-ORV-KIND=Wedding:2001-06-01T18:00:00",
                                        "X-ORV-EVENT:Birthday;Birthday;19900102T000000;"}));
}

// The zone and the anniversary's name that the reader kept go into the
// values again; the kept lines that hold them are never written, and ones
// that say nothing usable change nothing.
TEST(VcardWriter, ZoneAndAnniversaryNameTheCardCameWith) {
    Contact c = named_contact("Ann", "Lee");
    c.m_events.push_back(make_event("Birthday", 1990, 4, 12, 0, 0, "Birthday", ""));
    c.m_events.push_back(make_event("Anniversary", 2009, 8, 8, 14, 30, "Anniversary", ""));
    // Each zone line names the event it belongs to, then the offset. The last line holds the
    // property name that the anniversary is to have in 3.0.
    c.m_kept = {"X-ORV-ZONE:Birthday;Z", "X-ORV-ZONE:Anniversary;-0500", "X-ORV-ANNIVERSARY-NAME:X-MS-ANNIVERSARY"};
    const Bytes v4 = write_vcard(c, 1).text, v3 = write_vcard(c, 1, VcardVersion::v3_0).text;
    // The birthday is at midnight, which alone would give just 19900412; the zone makes the writer
    // add T000000 so that Z has a time to follow. END:VCARD comes straight after the anniversary,
    // which shows that no kept line was written.
    EXPECT_NE(v4.find("\r\nBDAY:19900412T000000Z\r\nANNIVERSARY:20090808T143000-0500\r\nEND:VCARD"), Bytes::npos) << v4;
    // The offset -0500 takes a colon in 3.0, and the kept name replaces X-ANNIVERSARY.
    EXPECT_NE(v3.find("\r\nBDAY;VALUE=date-time:1990-04-12T00:00:00Z\r\n"
                      "X-MS-ANNIVERSARY;VALUE=date-time:2009-08-08T14:30:00-05:00\r\nEND:VCARD"),
              Bytes::npos)
        << v3;
    // EST is not a numeric offset or Z, the contact has no Meeting, and X-FOO is not accepted as
    // an anniversary name. The output falls back to the plain forms.
    c.m_kept = {"X-ORV-ZONE:Birthday;EST", "X-ORV-ZONE:Meeting;Z", "X-ORV-ANNIVERSARY-NAME:X-FOO"};
    const Bytes plain = write_vcard(c, 1, VcardVersion::v3_0).text;
    EXPECT_NE(plain.find("\r\nBDAY:1990-04-12\r\nX-ANNIVERSARY;VALUE=date-time:2009-08-08T14:30:00\r\nEND:VCARD"),
              Bytes::npos)
        << plain;
    // Zone and name lines that are not used are dropped without a warning, unlike the kept lines
    // in KeptLinesThatCannotBeWrittenAreReported.
    EXPECT_TRUE(write_vcard(c, 1).warnings.empty());
}

// An address's label is its LABEL parameter in 4.0 and a LABEL of the same
// types and group after it in 3.0; a LABEL of no address is, in 4.0, an
// address that is its label alone. Each comes back as it went.
TEST(VcardWriter, AddressLabelsAreParametersIn4AndPropertiesIn3) {
    Contact c = named_contact("Ann", "Lee");
    // The last argument holds the address's kind and, after a semicolon, further parameters as
    // they stand in a card. There ^n is a line break, which the 3.0 LABEL property writes as \n.
    c.m_addresses = {adr("", "", "1 Main St", "Town", "", "", "", "home;LABEL=\"1 Main St^nTown\""),
                     adr("", "", "", "", "", "", "", "Summer house;LABEL=Hut")};
    c.m_kept = {"LABEL;TYPE=work:5 Side St"};
    // Picks out the address, label and group lines. It does not unfold, so the lines in this test
    // must stay within 75 octets.
    const auto lines_of = [](const Bytes& text) {
        std::vector<std::string> lines;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find("\r\n", at);
            const std::string line = text.substr(at, end - at);
            if (line.find("ADR") != std::string::npos || line.find("LABEL") != std::string::npos ||
                line.find("X-ABLabel") != std::string::npos)
                lines.push_back(line);
            at = end + 2;
        }
        return lines;
    };
    const Bytes v4 = write_vcard(c, 1).text, v3 = write_vcard(c, 1, VcardVersion::v3_0).text;
    EXPECT_EQ(lines_of(v4), (std::vector<std::string>{"ADR;TYPE=home;LABEL=\"1 Main St^nTown\":;;1 Main St;Town;;;",
                                                      "item1.ADR;LABEL=Hut:;;;;;;", "item1.X-ABLabel:Summer house",
                                                      "ADR;TYPE=work;LABEL=5 Side St:;;;;;;"}));
    // Each LABEL follows its own address and shares its TYPE or its item1 group, which is how the
    // reader can pair them again. The kept one comes last.
    EXPECT_EQ(lines_of(v3),
              (std::vector<std::string>{"ADR;TYPE=home:;;1 Main St;Town;;;", "LABEL;TYPE=home:1 Main St\\nTown",
                                        "item1.ADR:;;;;;;", "item1.X-ABLabel:Summer house", "item1.LABEL:Hut",
                                        "LABEL;TYPE=work:5 Side St"}));
    const std::vector<Contact> from_3 = read(v3).contacts;
    ASSERT_EQ(from_3.size(), 1u);
    // Going through 3.0 gives back the same addresses and the same kept line.
    EXPECT_EQ(from_3[0].m_addresses, c.m_addresses);
    EXPECT_EQ(from_3[0].m_kept, c.m_kept);
    const std::vector<Contact> from_4 = read(v4).contacts;
    ASSERT_EQ(from_4.size(), 1u);
    // Going through 4.0 moves the kept LABEL into the addresses, as a third one with nothing but
    // its label, so m_kept ends up empty.
    std::vector<Address> with_the_third = c.m_addresses;
    with_the_third.push_back(adr("", "", "", "", "", "", "", "work;LABEL=5 Side St"));
    EXPECT_EQ(from_4[0].m_addresses, with_the_third);
    EXPECT_TRUE(from_4[0].m_kept.empty());
}

// An empty LABEL of no address has nothing to carry into 4.0: an address of
// nothing would not be read back, and the next export would differ.
TEST(VcardWriter, AnEmptyLabelOfNoAddressIsLeftOutOf4) {
    const std::vector<Contact> read_once = read("BEGIN:VCARD\nLABEL:\nEND:VCARD\n").contacts;
    ASSERT_EQ(read_once.size(), 1u);
    const Bytes first = write_vcard(read_once[0], 1).text;
    EXPECT_EQ(first.find("ADR"), Bytes::npos) << first;
    const std::vector<Contact> read_again = read(first).contacts;
    ASSERT_EQ(read_again.size(), 1u);
    EXPECT_EQ(write_vcard(read_again[0], 1).text, first);
}

TEST(VcardWriter, SelectionInTheOrderGivenAndMissingIdsReported) {
    ContactBook book;
    book[1] = named_contact("One", "A");
    book[2] = named_contact("Two", "B");
    // Id 9 is not in the book. It adds a warning and no text, and the contacts on either side of
    // it are still written.
    const WrittenText written = write_vcards(book, {2, 9, 1});
    ASSERT_EQ(written.warnings.size(), 1u);
    EXPECT_EQ(written.warnings[0].contact_id, 9u);
    EXPECT_EQ(written.warnings[0].text, "there is no contact 9");
    EXPECT_LT(written.text.find("FN:Two B"), written.text.find("FN:One A"));
    EXPECT_EQ(written.text, write_vcard(book[2], 2).text + write_vcard(book[1], 1).text);
}

TEST(VcardWriter, KeptLinesThatCannotBeWrittenAreReported) {
    Contact c = named_contact("Ann", "Lee");
    // The first has no colon and so is no property. The next four name properties that the writer
    // produces itself, so a kept copy would compete with them. Only X-GOOD may pass, and the
    // warnings follow the order of this list.
    c.m_kept = {"no colon",   "VERSION:2.1", "TEL:+1 555", "BDAY:19900412", "X-ORV-EVENT:Gig;Gig;20240101T000000;",
                "X-GOOD:kept"};
    const WrittenText written = write_vcard(c, 3);
    std::vector<std::string> texts;
    for (const WriteWarning& w : written.warnings) texts.push_back(w.text);
    const std::string prefix = "contact 3 (Ann Lee): the kept line ";
    const std::string suffix = " cannot be written into a card and was left out";
    EXPECT_EQ(texts,
              (std::vector<std::string>{prefix + "\"no colon\"" + suffix, prefix + "\"VERSION:2.1\"" + suffix,
                                        prefix + "\"TEL:+1 555\"" + suffix, prefix + "\"BDAY:19900412\"" + suffix,
                                        prefix + "\"X-ORV-EVENT:Gig;Gig;20240101T000000;\"" + suffix}));
    EXPECT_NE(written.text.find("\r\nX-GOOD:kept\r\n"), Bytes::npos);
}

TEST(VcardWriter, NameIsConvertedFromWindows1252WhenItIsNotUtf8) {
    // 0xFC is ü in Windows-1252 and can never occur in UTF-8. A \x escape takes in every hex digit
    // after it; it ends here because r and l are not hex digits, which matters if the names are
    // changed.
    const WrittenText written = write_vcard(named_contact("J\xFCrgen", "M\xFCller"), 1);
    EXPECT_NE(written.text.find("\r\nFN:Jürgen Müller\r\nN:Müller;Jürgen;;;\r\n"), Bytes::npos);
    // Valid UTF-8 stays as it is.
    EXPECT_NE(write_vcard(named_contact("Jürgen", "Müller"), 1).text.find("\r\nFN:Jürgen Müller\r\n"), Bytes::npos);
}

// FN must be present, so the writer looks for a substitute: the names, then m_email, then
// m_emails, then m_phones, and at last an empty value. The test fills these from the weakest up
// and leaves the earlier ones set, so each step shows that the new one wins.
TEST(VcardWriter, FullNameOfAContactWithoutNames) {
    Contact c;
    // 3.0 requires N, empty for a contact without names; 4.0 has none.
    EXPECT_NE(write_vcard(c, 1, VcardVersion::v3_0).text.find("\r\nFN:\r\nN:;;;;\r\n"), Bytes::npos);
    // END:VCARD straight after FN shows that N is absent.
    EXPECT_NE(write_vcard(c, 1).text.find("\r\nFN:\r\nEND:VCARD\r\n"), Bytes::npos);
    c.m_phones = {{"cell", "+1 555 0100"}};
    EXPECT_NE(write_vcard(c, 1).text.find("\r\nFN:+1 555 0100\r\n"), Bytes::npos);
    c.m_emails = {{"", "second@example.org"}};
    EXPECT_NE(write_vcard(c, 1).text.find("\r\nFN:second@example.org\r\n"), Bytes::npos);
    c.m_email = "first@example.org";
    EXPECT_NE(write_vcard(c, 1).text.find("\r\nFN:first@example.org\r\n"), Bytes::npos);
    c.m_last = "Lee";
    EXPECT_NE(write_vcard(c, 1).text.find("\r\nFN:Lee\r\n"), Bytes::npos);
}

struct FoldCase {
    // Becomes part of the test's name, so it must be unique within the suite and hold only
    // letters, digits and underscores.
    const char* name;
    Bytes line;
    Bytes folded;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter, so it must
// stay in the same namespace as FoldCase.
void PrintTo(const FoldCase& c, std::ostream* os) { *os << c.name; }

class Folding : public testing::TestWithParam<FoldCase> {};

TEST_P(Folding, At75OctetsBetweenCharacters) {
    Bytes out;
    // Appends the line with its closing CRLF, so even a line that needs no fold gains two octets.
    append_folded(GetParam().line, out);
    EXPECT_EQ(out, GetParam().folded);
}

// One octet short of the limit, so that a single added character reaches or crosses it.
const Bytes a74(74, 'a');
// The edge cases count octets: 74 + 2 for é and 72 + 4 for the emoji both make 76, so the
// character moves down whole, while 73 + 2 makes exactly 75 and stays.
INSTANTIATE_TEST_SUITE_P(
    Writer, Folding,
    testing::Values(FoldCase{"75_octets_stay_on_one_line", a74 + "b", a74 + "b\r\n"},
                    FoldCase{"76_octets_fold_once", a74 + "bc", a74 + "b\r\n c\r\n"},
                    // The continuation's space counts: 74 octets follow it.
                    FoldCase{"continuations_hold_74", a74 + "b" + a74 + "cd", a74 + "b\r\n " + a74 + "\r\n cd\r\n"},
                    FoldCase{"two_octet_character_at_the_edge_moves_down", a74 + "é", a74 + "\r\n é\r\n"},
                    FoldCase{"four_octet_character_at_the_edge_moves_down", Bytes(72, 'a') + "😀",
                             Bytes(72, 'a') + "\r\n 😀\r\n"},
                    FoldCase{"character_that_ends_at_75_stays", Bytes(73, 'a') + "éx", Bytes(73, 'a') + "é\r\n x\r\n"}),
    [](const auto& each) { return std::string(each.param.name); });

}  // namespace
}  // namespace orv::test
