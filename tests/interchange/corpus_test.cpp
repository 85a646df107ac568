// SPDX-License-Identifier: MIT
// The corpus: cards as phones, webmail and desktop programs write them, each
// with the contacts and warnings it must give. Then each file's contacts go
// out again as 4.0 and 3.0 and come back unchanged, and a second export is
// byte for byte the first.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/interchange/support.h"

namespace orv::test {
using namespace orv::interchange;
namespace {

// The binary values of the corpus, which each version writes its own way.
const std::string android_photo =
    "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAgGBgcGBQgHBwcJCQgKDBQNDAsLDBkSEw8UHRofHh0aHBwgJC4nICIsIxwcKDcpLDAxNDQ0Hyc5PTgy"
    "PC4zNDL/wAALCAABAAEBAREA/8QAFAABAAAA";
// Only the base64 text stands here. Each version's own wrapping, such as ENCODING=b or a data:
// URI, is left out, so one constant serves every form the value is written in.
const std::string nextcloud_photo =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==";
// The reader must give exactly these characters back as the photo's base64, so folds or spaces in
// the corpus file must not show up in the expected value.
const std::string rfc2426_photo = "AAUKDxQZHiMoLTI3PEFGS1BVWl9kaW5zeH2Ch4yRlpugpaqvtLm+w8jN0tfc4ebr8PX6/w==";
// Used twice for the same card: after "KEY;ENCODING=b:" in the lines expected from the reading,
// and after "KEY:data:application/octet-stream;base64," in those expected after a 4.0 export.
// Sharing the constant makes sure that both speak of the same bytes.
const std::string rfc2426_key =
    "LS0tLS1CRUdJTiBDRVJUSUZJQ0FURS0tLS0tAAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJw==";
const std::string old_phone_photo = "R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7";

// One row of the table: the three tests below each read the file and hold the result against the
// same two lists, so a change to a row changes what all of them demand.
struct CorpusCase {
    // Names the file to read, labels the failures and, with its punctuation replaced, names the
    // test as well, so it must differ from row to row.
    const char* file;
    // In the order the reader gives them. Contacts are matched by position, and the round trip
    // also takes position i to be the contact with id i + 1.
    std::vector<Expected> contacts;
    // The full texts in the order they are reported, line numbers included. An empty list is a
    // demand too: the file must give no warning at all.
    std::vector<std::string> warnings;
};

// The table sits in a function so that it is built on the first call, when the strings above exist
// already; they are copied into it.
const std::vector<CorpusCase>& corpus() {
    // A kind holds the types joined by commas, then after a semicolon the parameters that are not
    // types. "cell;X-EVOLUTION-UI-SLOT=1" is the kind "cell" with one parameter, and ";PREF=1" has
    // a parameter but no kind. Types stand in lower case and in the file's order. Lines under kept
    // are whole property lines, which must match character for character and in order.
    static const std::vector<CorpusCase> cases = {
        {"android_2_1.vcf",
         {{.first = "Jürgen",
           .last = "Müller",
           .email = "juergen@example.de",
           .email_kind = "home",
           .phones = {{"cell", "+49 170 1234567"}, {"home", "+49 30 123456"}},
           .addresses = {adr("", "", "Hauptstraße 5", "Berlin", "", "10115", "Deutschland", "home")},
           .events = {{"Birthday", 1975, 3, 21}},
           .note = "Erste Zeile\nZweite Zeile mit einem sehr langen Text, der umbrochen wird",
           .uid = "urn:uuid:test-1",
           .photo = {.media_type = "image/jpeg", .base64 = android_photo},
           .kept = {"X-ANDROID-CUSTOM:vnd.android.cursor.item/nickname;Jogi;1;;;;;;;;;;;;;"}},
          {.first = "Mei",
           .last = "Ng",
           .email = "mei.ng@example.co.uk",
           .email_kind = "work",
           .phones = {{"work", "+44 20 7946 0018"}},
           .uid = "urn:uuid:test-2"}},
         {}},
        {"ios_3_0.vcf",
         {{.first = "Johnny",
           .last = "Appleseed",
           .email = "johnny@example.com",
           .email_kind = "_$!<Other>!$_;TYPE=internet,pref",
           .emails = {{"internet,work", "j.appleseed@work.example.com"}},
           .phones = {{"cell,voice,pref", "+1 (408) 555-0100"}, {"Summer house", "+1 408 555 0199"}},
           // item3.X-ABADR says which address it is about: the address keeps the group.
           .addresses = {adr("", "", "1 Infinite Loop", "Cupertino", "CA", "95014", "United States",
                             "home,pref;X-ORV-GROUP=item3")},
           .events = {{"Birthday", 1604, 4, 12}},
           .note = "Met at WWDC, 2019.\nLikes apples.",
           .org = "Apple Inc.",
           .org_units = {""},
           .kept = {"item3.X-ABADR:us", "item4.X-ABRELATEDNAMES;type=pref:Jane Appleseed",
                    "item4.X-ABLabel:_$!<Spouse>!$_", "X-SOCIALPROFILE;type=twitter:https://twitter.com/johnny"}},
          // A company: N is empty and FN is the organisation's name, and no
          // names are made up from it.
          {.first = "",
           .last = "",
           .phones = {{"main", "+1 510 555 0123"}},
           .formatted_name = "Blue Bottle Coffee",
           .org = "Blue Bottle Coffee",
           .org_units = {""},
           .kept = {"X-ABShowAs:COMPANY"}}},
         {}},
        {"google_3_0.vcf",
         {{.first = "Priya",
           .last = "Raman",
           .email = "priya.raman@gmail.example",
           .email_kind = "internet,home",
           .emails = {{"internet,work", "p.raman@corp.example"}},
           .phones = {{"cell", "+91 98765 43210"}, {"work", "+91 80 4000 1234"}},
           .addresses = {adr("", "", "42 MG Road", "Bengaluru", "Karnataka", "560001", "India", "home")},
           .events = {{"Birthday", 1988, 9, 3}},
           .note = "Prefers e-mail.",
           .org = "Corp Example",
           .title = "Engineer",
           // Gmail escapes the colon of a web address.
           .urls = {{"blog", "https://priya.example"}},
           .categories = {"myContacts", "Work"}},
          {.first = "Tomás",
           .last = "Ortega",
           .email = "tomas@club.example",
           .email_kind = "Football club;TYPE=internet",
           .phones = {{"cell", "+34 600 123 456"}},
           .categories = {"myContacts"}},
          // Gmail escapes quotes, which need no escape.
          {.first = "Kate \"Kit\"",
           .last = "Bell",
           .email = "kit@example.com",
           .email_kind = "internet",
           .note = "Says \"hi\" first.",
           .categories = {"myContacts"}}},
         {}},
        {"outlook_2_1.vcf",
         {{.first = "Anna",
           .last = "Größer",
           .email = "anna.groesser@mueller-soehne.example",
           .email_kind = "pref,internet",
           .phones = {{"work,voice", "+49 (89) 1234-0"}, {"cell,voice", "+49 171 9876543"}},
           // The LABEL of the same types is the address's label.
           .addresses = {adr("", "", "Leopoldstraße 10", "München", "Bayern", "80802", "Deutschland",
                             "work,pref;LABEL=\"Leopoldstraße 10^nMünchen, Bayern 80802^nDeutschland\"")},
           .events = {{"Anniversary", 2001, 9, 15}},
           .note = "Bitte nur vormittags anrufen – danke!",
           // N has a LANGUAGE, so FN and N travel along; CHARSET and the
           // quoted-printable are undone.
           .org = "Müller & Söhne GmbH",
           .title = "Einkauf",
           .kept = {"FN:Anna Größer", "N;LANGUAGE=de:Größer;Anna", "X-ORV-ANNIVERSARY-NAME:X-MS-ANNIVERSARY",
                    "REV:20240115T093000Z"},
           .kept_in_4_0 = {{"FN:Anna Größer", "N;LANGUAGE=de:Größer;Anna", "REV:20240115T093000Z"}}}},
         {}},
        {"thunderbird_4_0.vcf",
         {{.first = "Sam",
           .last = "Taylor",
           .email = "sam.taylor@example.net",
           .email_kind = ";PREF=1",
           .emails = {{"work", "sam@taylor-consulting.example"}},
           .phones = {{"cell;VALUE=TEXT", "+1 555 0134"}, {"work;VALUE=TEXT", "+1 555 0199"}},
           .addresses = {adr("", "", "500 Elm Street", "Springfield", "IL", "62704", "USA", "home")},
           .events = {{"Birthday", 1982, 6, 14}, {"Anniversary", 2010, 9, 4}},
           .note = "Call after 6pm.\nBring the contract.",
           .uid = "8c2a1e0f-1b5c-4f3d-9a0e-7d6b5c4a3f21",
           .nicknames = {"Sammy"},
           .urls = {{";VALUE=URL", "https://taylor-consulting.example"}}}},
         {}},
        {"evolution_3_0.vcf",
         {{.first = "Petra",
           .last = "Novak",
           .email = "petra.novak@example.cz",
           .email_kind = "home;X-EVOLUTION-UI-SLOT=1",
           .phones = {{"cell;X-EVOLUTION-UI-SLOT=1", "+420 601 234 567"}},
           .addresses = {adr("", "", "Vinohradská 12", "Praha", "", "120 00", "Česká republika",
                             "home;LABEL=\"Vinohradská 12^nPraha^n120 00^nČeská republika\"")},
           .events = {{"Birthday", 1990, 2, 28}, {"Anniversary", 2015, 6, 20}},
           .uid = "pas-id-5F3A2B1C00000001",
           // The anniversary's name, for the 3.0 export (4.0 has ANNIVERSARY).
           .kept = {"X-ORV-ANNIVERSARY-NAME:X-EVOLUTION-ANNIVERSARY", "X-EVOLUTION-FILE-AS:Novak\\, Petra",
                    "X-EVOLUTION-SPOUSE:Jan Novak", "REV:2024-02-01T10:00:00Z"},
           .kept_in_4_0 = {{"X-EVOLUTION-FILE-AS:Novak\\, Petra", "X-EVOLUTION-SPOUSE:Jan Novak",
                            "REV:2024-02-01T10:00:00Z"}}}},
         {}},
        {"nextcloud_3_0.vcf",
         {{.first = "Lena",
           .last = "Fischer",
           .email = "lena@fischer.example",
           .email_kind = "home",
           .phones = {{"home,voice", "+49 40 123456"}, {"cell", "+49 151 23456789"}},
           .addresses = {adr("", "", "Gartenweg 3", "Hamburg", "", "20095", "Germany", "home")},
           .uid = "3f6b8f2e-9c41-4d8e-a2b7-5e0c1d9f4a63",
           .photo = {.media_type = "image/png", .base64 = nextcloud_photo},
           .kept = {"REV;VALUE=DATE-AND-OR-TIME:20240301T120000Z"}}},
         {}},
        {"wrapped_lower_case.vcf",
         {{.first = "Kim",
           .last = "Park",
           .email = "kim@park.example",
           .email_kind = "home",
           .phones = {{"cell,text", "+82 10 1234 5678"}},
           .events = {{"Birthday", 1604, 12, 24}}},
          {.first = "", .last = "", .formatted_name = "Olu Adeyemi"}},
         {}},
        {"rfc6350_4_0.vcf",
         {{.first = "Simon",
           .last = "Perreault",
           .email = "simon.perreault@viagenie.ca",
           .email_kind = "work",
           .phones = {{"work,voice;VALUE=uri;PREF=1", "tel:+1-418-656-9254;ext=102"},
                      {"work,cell,voice,video,text;VALUE=uri", "tel:+1-418-262-6501"}},
           .addresses = {adr("", "Suite D2-630", "2875 Laurier", "Quebec", "QC", "G1V 2M2", "Canada", "work")},
           .events = {{"Birthday", 1604, 2, 3}, {"Anniversary", 2009, 8, 8, 14, 30}},
           .uid = "urn:uuid:test-1",
           // FN leaves out the suffixes; an organisation of a kind of its
           // own stays as it is.
           .formatted_name = "Simon Perreault",
           .suffixes = {"ing. jr", "M.Sc."},
           .urls = {{"home", "http://nomis80.org"}},
           .kept = {"X-ORV-ZONE:Anniversary;-0500", "GENDER:M", "LANG;PREF=1:fr", "LANG;PREF=2:en",
                    "ORG;TYPE=work:Viagenie", "GEO;TYPE=work:geo:46.772673,-71.282945",
                    "KEY;TYPE=work;VALUE=uri:http://www.viagenie.ca/simon.perreault/simon.asc", "TZ:-0500"}},
          {.first = "",
           .last = "",
           .formatted_name = "ABC Marketing",
           .org = "ABC, Inc.",
           .org_units = {"North American Division", "Marketing"},
           .kept = {"KIND:org"}}},
         {}},
        {"rfc2426_3_0.vcf",
         {{.first = "John",
           .last = "Public",
           .email = "jqpublic@xyz.dom1.com",
           .email_kind = "internet",
           .phones = {{"work,voice,pref,msg", "+1-213-555-1234"}},
           .addresses = {adr("", "", "123 Main Street", "Any Town", "CA", "91921-1234", "",
                             "dom,home,postal,parcel;LABEL=\"Mr.John Q. Public, Esq.^nMail Drop: TNE QB^n123 Main "
                             "Street^nAny Town, CA  91921-1234^nU.S.A.\"")},
           .events = {{"Birthday", 1996, 4, 15}},
           .note = "This fax number is operational 0800 to 1715 EST, Mon-Fri.",
           .formatted_name = "Mr. John Q. Public, Esq.",
           .prefixes = {"Mr."},
           .additional_names = {"Quinlan"},
           .suffixes = {"Esq."},
           .nicknames = {"Robbie"},
           .org = "ABC, Inc.",
           .org_units = {"North American Division", "Marketing"},
           .title = "Director, Research and Development",
           .photo = {.media_type = "image/jpeg", .base64 = rfc2426_photo},
           .kept = {"PROFILE:VCARD", "NAME:RFC 2426 examples",
                    "SOURCE:ldap://cn=bjorn%20Jensen,%20o=university%20of%20michigan,%20c=US", "MAILER:PigeonMail 2.1",
                    "TZ:-05:00", "GEO:37.386013;-122.082932", "CLASS:PUBLIC", "KEY;ENCODING=b:" + rfc2426_key},
           // 4.0 has no PROFILE, NAME, MAILER and CLASS, and data: URIs.
           .kept_in_4_0 = {{"SOURCE:ldap://cn=bjorn%20Jensen,%20o=university%20of%20michigan,%20c=US", "TZ:-05:00",
                            "GEO:37.386013;-122.082932", "KEY:data:application/octet-stream;base64," + rfc2426_key}}},
          {.first = "",
           .last = "",
           .email = "Frank_Dawson@Lotus.com",
           .email_kind = "internet,pref",
           .emails = {{"internet", "fdawson@earthlink.net"}},
           .phones = {{"voice,msg,work", "+1-919-676-9515"}, {"fax,work", "+1-919-676-9564"}},
           .addresses = {adr("", "", "6544 Battleford Drive", "Raleigh", "NC", "27613-3502", "U.S.A.",
                             "work,postal,parcel")},
           .formatted_name = "Frank Dawson",
           .org = "Lotus Development Corporation",
           .urls = {{"", "http://home.earthlink.net/~fdawson"}}}},
         {}},
        {"old_phone_2_1.vcf",
         {{.first = "Amélie",
           .last = "Lefèvre",
           .phones = {{"pref,cell", "+33 6 12 34 56 78"}},
           .photo = {.media_type = "image/gif", .base64 = old_phone_photo}}},
         {}},
        {"windows_utf16.vcf",
         {{.first = "Yuki",
           .last = "Sato",
           .email = "yuki.sato@example.jp",
           .email_kind = "internet",
           .note = "日本語のメモ",
           // "Sato Yuki" is not "first last": FN is the contact's own.
           .formatted_name = "Sato Yuki"}},
         {}},
        {"edge_cases.vcf",
         {{.first = "Seán",
           .last = "O'Brien",
           .email = "sean@example.ie",
           .email_kind = "internet",
           .phones = {{"cell", "+353 1 234 5678"}, {"home,work", "+353 1 876 5432"}, {"Boat", "+353 99 000"}},
           .events = {{"Birthday", 1970, 1, 1}},
           .note = "Escapes: comma, semicolon; backslash\\ line\nand\nmore.",
           // FN is the one the parts make.
           .prefixes = {"Dr."},
           .additional_names = {"Patrick"},
           .suffixes = {"PhD"},
           .kept = {"X-FOO;X-PARAM=\"^'quoted^' ^^caret^nnext\":value"}},
          // Folds with a space and with a tab; empty values are dropped; a
          // date with a time of day stays an Anniversary at that time, and
          // its zone is kept for the export.
          {.first = "Folded",
           .last = "Name",
           .events = {{"Anniversary", 1990, 4, 12, 15, 30}},
           .note = "a long note folded with a space and a tab",
           .kept = {"X-ORV-ZONE:Anniversary;Z", "BDAY;VALUE=text:circa 1800"}},
          {.first = "",
           .last = "",
           .note = "plain",
           .formatted_name = "Version Five",
           .kept = {"BDAY;VALUE=text:April 12", "X-ORV-EVENT:Party;x;y"}},
          // A soft line break right before END:VCARD does not swallow it.
          {.first = "Aino",
           .last = "Virtanen",
           .phones = {{"pref,cell", "+358 40 1234567"}},
           .note = "broken soft break"},
          // FN alone stays FN; the first preferred e-mail address leads.
          {.first = "",
           .last = "",
           .email = "only@example.org",
           .email_kind = "work,pref",
           .emails = {{";PREF=1", "first-pref@example.org"}},
           .formatted_name = "Grace Hopper"}},
         {"line 1: text outside a card was ignored", "line 30: unknown vCard version \"5.0\", read like 4.0",
          "line 32: unknown character set \"KOI8-R\", read as UTF-8 or Windows-1252",
          "line 33: BDAY \"April 12\" is not a date and was kept as text",
          "line 34: X-ORV-EVENT \"Party;x;y\" cannot be read and was kept as text",
          "line 35: \"this line is not a property\" is not a vCard property and was ignored",
          "line 43: the card is empty and was skipped", "line 46: the card has no END:VCARD and was skipped",
          "line 55: the card has no END:VCARD and was skipped"}},
    };
    // The reference stays valid until the program ends, as the table is static; callers must not
    // expect a fresh copy.
    return cases;
}

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// CorpusCase. Without it a failing test would print the parameter as raw bytes instead of the
// file's name.
void PrintTo(const CorpusCase& c, std::ostream* os) { *os << c.file; }

// Holds no state of its own: each TEST_P on it runs once for every row of corpus(), and each run
// reads its file anew.
class Corpus : public testing::TestWithParam<CorpusCase> {};

// The plain reading test. When a file fails here, look at this failure first, since the other two
// tests start from the same reading.
TEST_P(Corpus, GivesItsContactsAndWarnings) {
    const CorpusCase& c = GetParam();
    const ReadResult result = read(corpus_file(c.file));
    // Does not stop the test: a wrong warning and a wrong contact can then be seen in one run.
    EXPECT_EQ(warning_texts(result.warnings), c.warnings);
    // Stops the test, because the loop below indexes both lists with the same i and would run past
    // the end of a shorter one.
    ASSERT_EQ(result.contacts.size(), c.contacts.size());
    // The label counts contacts from 1, so "android_2_1.vcf card 2" is Mei Ng. It counts those the
    // reader gave, not the cards in the file: a skipped card takes no number.
    for (std::size_t i = 0; i < c.contacts.size(); ++i)
        expect_contact(result.contacts[i], c.contacts[i], std::string(c.file) + " card " + std::to_string(i + 1));
}

// Everything comes back, what a version writes its own way in that form
// (kept_in_4_0, kept_in_3_0).
TEST_P(Corpus, ComesBackUnchangedThroughBothVersions) {
    // Export and read back, with the first reading as the standard. What that reading got wrong is
    // not noticed here, only what the trip changes.
    const CorpusCase& c = GetParam();
    // The book numbers the contacts from 1 in reading order; the lookups by i + 1 below rest on
    // that.
    const ContactBook book = book_of(read(corpus_file(c.file)).contacts);
    // Both versions start from the same book rather than from each other's output, so a loss in
    // 4.0 cannot hide or cause one in 3.0.
    for (const VcardVersion version : {VcardVersion::v4_0, VcardVersion::v3_0}) {
        // Adds the version to every failure message inside this pass of the loop; otherwise the
        // two passes would look alike.
        SCOPED_TRACE(version == VcardVersion::v4_0 ? "4.0" : "3.0");
        // The trip carries both exports (first, second), the contacts read from the export and the
        // warnings of that reading. The kept "X-ORV-EVENT:Party;x;y" of edge_cases.vcf shows why
        // warnings cannot simply be forbidden: it is written out as it stands and is just as
        // unreadable the next time.
        const RoundTrip trip = round_trip(book, version);
        // Only a kept line that could not be read when the file was read
        // is reported again.
        for (const ReadWarning& warning : trip.warnings)
            EXPECT_EQ(warning.problem, ReadProblem::unreadable_event) << warning.text();
        // A copy for each pass, since the kept lines are replaced below for one version only and
        // the next pass needs the book as it was read.
        ContactBook expected = book;
        for (std::size_t i = 0; i < c.contacts.size(); ++i) {
            // Chosen for each contact and version. Anna Größer keeps four lines, but her
            // kept_in_4_0 lists three, without X-ORV-ANNIVERSARY-NAME, so 4.0 must give three and
            // 3.0 all four.
            const auto& kept = version == VcardVersion::v4_0 ? c.contacts[i].kept_in_4_0 : c.contacts[i].kept_in_3_0;
            // Asks whether a list was given, not whether it has lines: a contact without one must
            // bring back its kept lines as first read, while a list that is given replaces them
            // entirely.
            if (kept) expected[i + 1].m_kept = *kept;
        }
        // The loop below visits the expected contacts only, so a surplus contact would go
        // unnoticed without this check.
        ASSERT_EQ(trip.read_back.size(), expected.size());
        // Contacts are matched by id, so the export must keep their order: a swapped pair would
        // fail here even if both were otherwise intact.
        for (const auto& [id, contact] : expected) {
            const Contact* back = trip.read_back.find(id);
            // Must stop the test, because the pointer is dereferenced in the next lines.
            ASSERT_NE(back, nullptr);
            // Compared separately because this failure prints both lists of lines, whereas the
            // comparison of whole contacts only says that they differ.
            EXPECT_EQ(back->m_kept, contact.m_kept) << "card " << id;
            EXPECT_TRUE(*back == contact) << "card " << id;
        }
        // Compares the texts rather than the contacts, so it also catches differences that reading
        // evens out, such as another order of properties or another way of folding.
        EXPECT_EQ(trip.second, trip.first);
    }
}

// The file with every line end made a CR alone, as old Mac programs write:
// in UTF-16 files (byte order mark FF FE or FE FF) the code units are changed.
Bytes with_carriage_returns_alone(const Bytes& text) {
    // rfind with position 0 looks only at the start, so this is a test for a prefix and does not
    // search the file. Without a byte order mark a unit is one byte, which suits UTF-8 and the
    // single-byte character sets alike.
    const std::size_t unit = text.rfind("\xFF\xFE", 0) == 0 || text.rfind("\xFE\xFF", 0) == 0 ? 2 : 1;
    // A line feed is 0A 00 after FF FE and 00 0A after FE FF, so the byte to compare is at offset
    // 0 or 1. With one-byte units it is always 0.
    const std::size_t low = text.rfind("\xFE\xFF", 0) == 0 ? 1 : 0;  // where a unit's ASCII byte stands
    // Tells whether the unit at this offset is the ASCII character c, in any of the three layouts.
    const auto is = [&](std::size_t at, char c) {
        // The bound matters for the look ahead at at + unit: when a CR is the last unit of the
        // file, that offset is the end of the text and the answer is simply no.
        if (at + unit > text.size() || text[at + low] != c) return false;
        // at + 1 - low is the unit's other byte, which must be zero. Otherwise U+010A, stored as
        // 0A 01 after FF FE, would be taken for a line feed and destroyed.
        return unit == 1 || text[at + 1 - low] == '\0';
    };
    Bytes out;
    // Steps by whole units to stay aligned. After FE FF, the characters U+0100 and U+0A05 are 01
    // 00 0A 05, and a search byte by byte would find a line feed in the middle. The byte order
    // mark is the first unit and is copied like any other.
    for (std::size_t at = 0; at < text.size(); at += unit) {
        // Thus "a\\r\\nb" becomes "a\\rb". Keeping this CR as well would give two line ends for
        // one, and the line numbers in the warnings would no longer agree. A CR without an LF
        // after it is copied below.
        if (is(at, '\r') && is(at + unit, '\n')) continue;  // its LF becomes the CR
        if (is(at, '\n')) {
            // The two-byte forms need the explicit length 2: built from the bare literal, the
            // string would end at the zero byte, leaving one byte of the first and nothing of the
            // second.
            out.append(unit == 1 ? "\r" : low == 0 ? Bytes("\r\0", 2) : Bytes("\0\r", 2));
            continue;
        }
        // append takes at most what is left, so an odd byte at the end of a two-byte file is
        // copied and not read beyond.
        out.append(text, at, unit);
    }
    return out;
}

// Uses the same expectations as the first test, so a row needs no second set of values for this
// line ending.
TEST_P(Corpus, ReadsTheSameWithCarriageReturnsAlone) {
    const CorpusCase& c = GetParam();
    const Bytes text = with_carriage_returns_alone(corpus_file(c.file));
    // Guards the test itself: with a line feed left over, the reading below would prove less than
    // it claims. It searches bytes, not units, so a new UTF-16 file with a character that has 0A
    // as one of its bytes would fail here even though its line ends were converted correctly.
    ASSERT_EQ(text.find('\n'), Bytes::npos);
    const ReadResult result = read(text);
    EXPECT_EQ(warning_texts(result.warnings), c.warnings);
    // Guards the shared index of the loop below, as in the first test.
    ASSERT_EQ(result.contacts.size(), c.contacts.size());
    for (std::size_t i = 0; i < c.contacts.size(); ++i)
        expect_contact(result.contacts[i], c.contacts[i], std::string(c.file) + " card " + std::to_string(i + 1));
}

// Runs every TEST_P above on each row, under names such as
// Files/Corpus.GivesItsContactsAndWarnings/android_2_1_vcf. A new row in the table is therefore
// enough to put a new file through all three tests.
INSTANTIATE_TEST_SUITE_P(Files, Corpus, testing::ValuesIn(corpus()), [](const auto& each) {
    std::string name = each.param.file;
    // googletest allows only letters, digits and underscores in these names, and they must be
    // unique: files called a-b.vcf and a_b.vcf would both become a_b_vcf and clash. The cast to
    // unsigned char is needed because isalnum is undefined for negative values, which a plain char
    // outside ASCII can have.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

}  // namespace
}  // namespace orv::test
