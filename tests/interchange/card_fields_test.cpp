// SPDX-License-Identifier: MIT
// The fields people keep beyond names, addresses and phones: the whole name,
// nicknames, organisation, title, role, web and IM addresses, categories
// and the photo, on their way through both versions; what of a card they
// cannot hold stays kept; and books of the earlier layout, which kept them
// as the card's lines, give the same export as before.

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "encoding/base64.h"
#include "interchange/content_line.h"
#include "interchange/kept_fields.h"
#include "interchange/unfold.h"
#include "model/book_file.h"
#include "model/registrations.h"
#include "tests/interchange/support.h"

namespace orv::test {
using namespace orv::interchange;
namespace {

// The text with its folds undone.
Bytes unfolded(const Bytes& text) {
    Bytes result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A fold is CRLF followed by a space. The index moves on by two here and by one more in
        // the loop header, which skips all three bytes. A CRLF without a space after it ends a
        // property and stays in the result.
        if (text.compare(i, 3, "\r\n ") == 0) {
            i += 2;
            continue;
        }
        result += text[i];
    }
    return result;
}

Bytes crlf(const std::string& lines) {
    Bytes text;
    for (const char c : lines) text += c == '\n' ? Bytes("\r\n") : Bytes(1, c);
    return text;
}

// The length is given because the literal holds zero bytes, at which a plain C string would end.
// The 17 bytes are the 8 of the PNG signature, 4 of a chunk length, the 4 letters IHDR and 1 more:
// no whole picture, but enough for the media type to be told from the bytes.
const Bytes png("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\x01", 17);

// A contact with the card's fields filled in, several of them with a comma or semicolon inside, so
// that a missing or needless escape changes the text. Both whole-card tests export it and compare
// what is read back with it, so a value changed here has to change in both expected texts.
Contact everything() {
    Contact c = named_contact("John", "Public");
    c.m_uid = "urn:uuid:1";
    c.change_card().m_prefixes = {"Dr."};
    c.change_card().m_additional_names = {"Quinlan", "Q."};
    c.change_card().m_suffixes = {"III"};
    c.change_card().m_formatted_name = "Dr. John Q. Public, III";
    // The comma in the second nickname belongs to the name. The export has to write it as "J\, Q",
    // or the reader would split the list into three names.
    c.change_card().m_nicknames = {"Johnny", "J, Q"};
    c.change_card().m_org = "ABC, Inc.";
    c.change_card().m_org_units = {"Research", "Labs"};
    c.change_card().m_title = "Director; R&D";
    c.change_card().m_role = "Programmer";
    // The first member holds the type and, after a semicolon, further parameters:
    // "home;X-SERVICE-TYPE=Skype" is written as ;TYPE=home;X-SERVICE-TYPE=Skype. An empty one
    // writes no parameters at all.
    c.change_card().m_impps = {{"home;X-SERVICE-TYPE=Skype", "skype:john.q"}, {"", "xmpp:jq@example.org"}};
    // "My blog" has a space and cannot stand as a TYPE, so it is written as an X-ABLabel line tied
    // to its URL by the group item1; "work" becomes TYPE=work. The comma and semicolon in the
    // first address stay unescaped, since a URI is not a text value.
    c.change_card().m_urls = {{"My blog", "https://jq.example/a,b;c"}, {"work", "https://abc.example"}};
    c.change_card().m_categories = {"Work", "Friends, old"};
    // The members are the media type, the decoded bytes, the URI and the remaining parameters. A
    // photo has either bytes or a URI, so the third is empty here. The parameters keep their
    // leading semicolon, ready to follow the property name.
    c.change_card().m_photo = {"image/png", png, "", ";PREF=1"};
    return c;
}

TEST(CardFields, WholeCardOfVersion4) {
    ContactBook book;
    book[1] = everything();
    const WrittenText written = write_vcards(book);
    EXPECT_TRUE(written.warnings.empty());
    EXPECT_EQ(written.text, crlf("BEGIN:VCARD\n"
                                 "VERSION:4.0\n"
                                 "PRODID:-//orv//orv//EN\n"
                                 "UID:urn:uuid:1\n"
                                 "FN:Dr. John Q. Public\\, III\n"
                                 "N:Public;John;Quinlan,Q.;Dr.;III\n"
                                 "NICKNAME:Johnny,J\\, Q\n"
                                 "ORG:ABC\\, Inc.;Research;Labs\n"
                                 "TITLE:Director\\; R&D\n"
                                 "ROLE:Programmer\n"
                                 "IMPP;TYPE=home;X-SERVICE-TYPE=Skype:skype:john.q\n"
                                 "IMPP:xmpp:jq@example.org\n"
                                 "item1.URL:https://jq.example/a,b;c\n"
                                 "item1.X-ABLabel:My blog\n"
                                 "URL;TYPE=work:https://abc.example\n"
                                 "CATEGORIES:Work,Friends\\, old\n"
                                 "PHOTO;PREF=1:data:image/png;base64,iVBORw0KGgoAAAANSUhEUgE=\n"
                                 "END:VCARD\n"));
    const ReadResult back = read(written.text);
    ASSERT_EQ(back.contacts.size(), 1u);
    EXPECT_TRUE(back.warnings.empty());
    // Compares the whole contact, so an escape that is written but not undone on reading fails
    // here even when the text above is right.
    EXPECT_TRUE(back.contacts[0] == book[1]);
}

TEST(CardFields, WholeCardOfVersion3) {
    ContactBook book;
    book[1] = everything();
    // Apart from the VERSION line, the expected text differs from that of 4.0 in PHOTO alone: the
    // bytes stand as plain base64 with ENCODING=b and TYPE=PNG instead of inside a data URI.
    const WrittenText written = write_vcards(book, VcardVersion::v3_0);
    EXPECT_EQ(written.text, crlf("BEGIN:VCARD\n"
                                 "VERSION:3.0\n"
                                 "PRODID:-//orv//orv//EN\n"
                                 "UID:urn:uuid:1\n"
                                 "FN:Dr. John Q. Public\\, III\n"
                                 "N:Public;John;Quinlan,Q.;Dr.;III\n"
                                 "NICKNAME:Johnny,J\\, Q\n"
                                 "ORG:ABC\\, Inc.;Research;Labs\n"
                                 "TITLE:Director\\; R&D\n"
                                 "ROLE:Programmer\n"
                                 "IMPP;TYPE=home;X-SERVICE-TYPE=Skype:skype:john.q\n"
                                 "IMPP:xmpp:jq@example.org\n"
                                 "item1.URL:https://jq.example/a,b;c\n"
                                 "item1.X-ABLabel:My blog\n"
                                 "URL;TYPE=work:https://abc.example\n"
                                 "CATEGORIES:Work,Friends\\, old\n"
                                 "PHOTO;ENCODING=b;TYPE=PNG;PREF=1:iVBORw0KGgoAAAANSUhEUgE=\n"
                                 "END:VCARD\n"));
    const ReadResult back = read(written.text);
    ASSERT_EQ(back.contacts.size(), 1u);
    EXPECT_TRUE(back.contacts[0] == book[1]);
}

// Each form of PHOTO as it is read, and as each version writes it again.
struct PhotoCase {
    // Also becomes the last part of the test's name, so it must be unique within the table and
    // consist of letters, digits and underscores.
    const char* name;
    std::string line;  // of a 3.0 card
    // The data is given here as base64 text, not as the decoded bytes that the contact's own photo
    // holds.
    ExpectedPhoto photo;
    std::string in_4_0, in_3_0;  // the line written; empty: the card's line stays kept
};
// GoogleTest finds this overload by the type of its argument and uses it to print a parameter;
// without it a failure would show the struct's raw bytes.
void PrintTo(const PhotoCase& c, std::ostream* os) { *os << c.name; }

const std::string jpeg = encoding::base64_encoded("\xFF\xD8\xFF\xE0 a JPEG");
// Made from png, which must stay defined above it: constants of one file are initialised in the
// order they are written.
const std::string png64 = encoding::base64_encoded(png);

class PhotoForms : public testing::TestWithParam<PhotoCase> {};

TEST_P(PhotoForms, ReadAndWrittenInEachVersion) {
    const PhotoCase& c = GetParam();
    // The card says 3.0 in every case, also where the line has the form of 2.1 or 4.0, so the
    // reader has to go by the line itself and not by the card's version.
    const ReadResult result = read(crlf("BEGIN:VCARD\nVERSION:3.0\nN:Lee;Ann;;;\n" + c.line + "\nEND:VCARD\n"));
    ASSERT_EQ(result.contacts.size(), 1u);
    const Contact& contact = result.contacts[0];
    Expected expected{.first = "Ann", .last = "Lee", .photo = c.photo};
    // No line for 4.0 means that the photo field stays empty and the card's own line is expected,
    // unchanged, among the kept ones.
    if (c.in_4_0.empty()) expected.kept = {c.line};
    expect_contact(contact, expected, c.name);
    ContactBook book;
    book[1] = contact;
    for (const auto& [version, line] :
         {std::pair{VcardVersion::v4_0, c.in_4_0}, std::pair{VcardVersion::v3_0, c.in_3_0}}) {
        // A line that is kept has no written form to look for, and its case ends with the check of
        // the contact above.
        if (line.empty()) continue;
        const RoundTrip trip = round_trip(book, version);
        // The folds are undone first, as a data URI can be longer than one line may be. The CRLF
        // on both sides makes this match a whole line, so an extra parameter at either end is
        // noticed.
        EXPECT_NE(unfolded(trip.first).find("\r\n" + line + "\r\n"), Bytes::npos) << trip.first;
        EXPECT_TRUE(*trip.read_back.find(1) == contact);
        // Writing what was read back must give the same text again, so repeated exports and
        // imports do not drift.
        EXPECT_EQ(trip.second, trip.first);
    }
}

// A media type named by the card wins over the bytes: the GIF case holds JPEG data and stays
// image/gif. The bytes decide only when no type is named, and when they tell nothing, 4.0 writes
// application/octet-stream and 3.0 leaves TYPE out. A data URI that is not base64 is held as a
// URI, unchanged. The last four cases leave both output lines empty, as their lines are to be
// kept.
INSTANTIATE_TEST_SUITE_P(
    Forms, PhotoForms,
    testing::Values(PhotoCase{"binary_of_3_0",
                              "PHOTO;ENCODING=b;TYPE=JPEG:" + jpeg,
                              {"image/jpeg", jpeg},
                              "PHOTO:data:image/jpeg;base64," + jpeg,
                              "PHOTO;ENCODING=b;TYPE=JPEG:" + jpeg},
                    PhotoCase{"binary_of_2_1_with_a_bare_type",
                              "PHOTO;GIF;ENCODING=BASE64:" + jpeg,
                              {"image/gif", jpeg},
                              "PHOTO:data:image/gif;base64," + jpeg,
                              "PHOTO;ENCODING=b;TYPE=GIF:" + jpeg},
                    PhotoCase{"media_type_from_the_bytes",
                              "PHOTO;ENCODING=b:" + png64,
                              {"image/png", png64},
                              "PHOTO:data:image/png;base64," + png64,
                              "PHOTO;ENCODING=b;TYPE=PNG:" + png64},
                    PhotoCase{"media_type_as_the_card_says_it",
                              "PHOTO;ENCODING=b;TYPE=image/png:" + jpeg,
                              {"image/png", jpeg},
                              "PHOTO:data:image/png;base64," + jpeg,
                              "PHOTO;ENCODING=b;TYPE=PNG:" + jpeg},
                    PhotoCase{"bytes_of_no_known_kind",
                              "PHOTO;ENCODING=b:AAAA",
                              {"", "AAAA"},
                              "PHOTO:data:application/octet-stream;base64,AAAA",
                              "PHOTO;ENCODING=b:AAAA"},
                    PhotoCase{"data_uri_of_4_0",
                              "PHOTO:data:image/png;base64," + png64,
                              {"image/png", png64},
                              "PHOTO:data:image/png;base64," + png64,
                              "PHOTO;ENCODING=b;TYPE=PNG:" + png64},
                    PhotoCase{"data_uri_without_a_media_type",
                              "PHOTO:data:;base64," + jpeg,
                              {"image/jpeg", jpeg},
                              "PHOTO:data:image/jpeg;base64," + jpeg,
                              "PHOTO;ENCODING=b;TYPE=JPEG:" + jpeg},
                    PhotoCase{"uri_of_4_0",
                              "PHOTO;MEDIATYPE=image/jpeg:https://example.org/ann.jpg",
                              {.media_type = "image/jpeg", .uri = "https://example.org/ann.jpg"},
                              "PHOTO;MEDIATYPE=image/jpeg:https://example.org/ann.jpg",
                              "PHOTO;VALUE=uri;TYPE=JPEG:https://example.org/ann.jpg"},
                    PhotoCase{"uri_of_3_0",
                              "PHOTO;VALUE=uri:http://example.org/ann",
                              {.uri = "http://example.org/ann"},
                              "PHOTO:http://example.org/ann",
                              "PHOTO;VALUE=uri:http://example.org/ann"},
                    PhotoCase{"data_uri_that_is_not_base64",
                              "PHOTO:data:image/svg+xml,%3Csvg%3E",
                              {.uri = "data:image/svg+xml,%3Csvg%3E"},
                              "PHOTO:data:image/svg+xml,%3Csvg%3E",
                              "PHOTO;VALUE=uri:data:image/svg+xml,%3Csvg%3E"},
                    // Apple's crop of the picture and other parameters go along.
                    PhotoCase{"parameters_of_its_own",
                              "PHOTO;ENCODING=b;TYPE=JPEG;X-ABCROP-RECTANGLE=ABClipRect_1&0&0&9&9:" + jpeg,
                              {"image/jpeg", jpeg, "", ";X-ABCROP-RECTANGLE=ABClipRect_1&0&0&9&9"},
                              "PHOTO;X-ABCROP-RECTANGLE=ABClipRect_1&0&0&9&9:data:image/jpeg;base64," + jpeg,
                              "PHOTO;ENCODING=b;TYPE=JPEG;X-ABCROP-RECTANGLE=ABClipRect_1&0&0&9&9:" + jpeg},
                    // What is no picture stays as the card had it.
                    PhotoCase{"base64_that_is_not", "PHOTO;ENCODING=b;TYPE=JPEG:ab*cd", {}, "", ""},
                    PhotoCase{"neither_data_nor_a_uri", "PHOTO:just some text", {}, "", ""},
                    PhotoCase{"a_value_of_text", "PHOTO;VALUE=text:a picture of Ann", {}, "", ""},
                    PhotoCase{"data_uri_whose_base64_is_not", "PHOTO:data:image/png;base64,iVBO==RE", {}, "", ""}),
    [](const auto& each) { return std::string(each.param.name); });

// What the fields cannot hold stays a line of its own, in its place.
TEST(CardFields, WhatTheFieldsCannotHoldIsKept) {
    // A field of one value takes the first line that has no parameter it cannot hold: TITLE skips
    // the French line, takes Director and leaves Chair kept. Lists are joined over several lines,
    // and the second Friends is dropped as a duplicate. The empty ROLE and URL lines vanish
    // without being kept, so ROLE:Lead still finds its field free. "ORG:Acme;;" gives two empty
    // units, which must survive for the line to come back the same.
    const ReadResult result =
        read(crlf("BEGIN:VCARD\nVERSION:3.0\nN:Lee;Ann;;;\n"
                  "TITLE;LANGUAGE=fr:Directrice\n"
                  "TITLE:Director\n"
                  "TITLE:Chair\n"
                  "ROLE:\n"
                  "ROLE:Lead\n"
                  "NICKNAME;TYPE=work:Boss\n"
                  "NICKNAME:Annie,A\n"
                  "NICKNAME:Nan\n"
                  "ORG;SORT-AS=Acme:The Acme\n"
                  "ORG:Acme;;\n"
                  "CATEGORIES:Work,Friends\n"
                  "CATEGORIES:Friends,Club\n"
                  "CATEGORIES;X-A=b:Other\n"
                  "PHOTO;VALUE=uri:https://example.org/1\n"
                  "PHOTO;VALUE=uri:https://example.org/2\n"
                  "URL:\n"
                  "END:VCARD\n"));
    ASSERT_EQ(result.contacts.size(), 1u);
    expect_contact(
        result.contacts[0],
        {.first = "Ann",
         .last = "Lee",
         .nicknames = {"Annie", "A", "Nan"},
         .org = "Acme",
         .org_units = {"", ""},
         .title = "Director",
         .role = "Lead",
         .categories = {"Work", "Friends", "Club"},
         .photo = {.uri = "https://example.org/1"},
         .kept = {"TITLE;LANGUAGE=fr:Directrice", "TITLE:Chair", "NICKNAME;TYPE=work:Boss", "ORG;SORT-AS=Acme:The Acme",
                  "CATEGORIES;X-A=b:Other", "PHOTO;VALUE=uri:https://example.org/2"}},
        "card");
    // And it comes back as it was, the fields first.
    ContactBook book;
    book[1] = result.contacts[0];
    for (const VcardVersion version : {VcardVersion::v4_0, VcardVersion::v3_0}) {
        const RoundTrip trip = round_trip(book, version);
        // The kept lines take part in this comparison, so they must come back in their order and
        // must not be taken into a field on the second reading, for example TITLE:Chair in place
        // of Director.
        EXPECT_TRUE(*trip.read_back.find(1) == book[1]);
        EXPECT_EQ(trip.second, trip.first);
    }
}

// A book of the earlier layout keeps these values as the card's lines;
// they become the fields, and what they cannot hold stays where it was.
TEST(CardFields, KeptLinesBecomeTheFields) {
    // One contact as an old book gives it: the kept lines before the call, those that must remain
    // after it in the same order, and a check of the fields that were filled.
    struct Case {
        const char* name;
        Contact contact;  // without its kept lines
        std::vector<Bytes> kept;
        std::vector<Bytes> still_kept;
        std::function<void(const Contact&)> check;
    };
    // Has an address but no name, so the address is what an export would write as FN.
    Contact jo;
    jo.m_email = "jo@example.org";
    // Lines leave the kept list in two ways. Either a field takes their value, or, for FN and N,
    // they are dropped because they add nothing or contradict the contact's present name. In the
    // out-of-date case the contact is Jo Lee and the lines say Ann Lee, so even the prefix "Dr."
    // is not taken over.
    const std::vector<Case> cases = {
        {"every field",
         named_contact("John", "Public"),
         {"FN:Dr. John Q. Public\\, III", "N:Public;John;Quinlan,Q.;Dr.;III", "X-A:b", "NICKNAME:Johnny",
          "ORG:ABC;Labs", "TITLE:Boss", "ROLE:Lead", "item1.URL:https://x.example", "item1.X-ABLabel:blog",
          "CATEGORIES:Work", "PHOTO;ENCODING=b;TYPE=PNG:" + png64, "IMPP;X-SERVICE-TYPE=Skype:skype:jq"},
         {"X-A:b"},
         [](const Contact& c) {
             EXPECT_EQ(c.card().m_formatted_name, "Dr. John Q. Public, III");
             EXPECT_EQ(c.card().m_prefixes, std::vector<Bytes>{"Dr."});
             EXPECT_EQ(c.card().m_additional_names, (std::vector<Bytes>{"Quinlan", "Q."}));
             EXPECT_EQ(c.card().m_suffixes, std::vector<Bytes>{"III"});
             EXPECT_EQ(c.card().m_nicknames, std::vector<Bytes>{"Johnny"});
             EXPECT_EQ(c.card().m_org, "ABC");
             EXPECT_EQ(c.card().m_org_units, std::vector<Bytes>{"Labs"});
             EXPECT_EQ(c.card().m_title, "Boss");
             EXPECT_EQ(c.card().m_role, "Lead");
             // The address and its label come from two separate lines, joined by their common
             // group item1. The label is the first member.
             EXPECT_EQ(c.card().m_urls, (std::vector<WebAddress>{{"blog", "https://x.example"}}));
             EXPECT_EQ(c.card().m_categories, std::vector<Bytes>{"Work"});
             // The kept line holds base64, while the field holds the decoded bytes.
             EXPECT_EQ(c.card().m_photo.m_data, png);
             EXPECT_EQ(c.card().m_photo.m_media_type, "image/png");
             // The line names no TYPE, so the part before the semicolon is empty and the label
             // starts with the semicolon itself.
             EXPECT_EQ(c.card().m_impps, (std::vector<ImAddress>{{";X-SERVICE-TYPE=Skype", "skype:jq"}}));
         }},
        {"what the fields cannot hold keeps its place",
         named_contact("Ann", "Lee"),
         {"X-A:b", "TITLE;LANGUAGE=fr:Chef", "X-C:d", "TITLE:Boss", "NICKNAME;TYPE=work:B", "X-E:f"},
         {"X-A:b", "TITLE;LANGUAGE=fr:Chef", "X-C:d", "NICKNAME;TYPE=work:B", "X-E:f"},
         [](const Contact& c) { EXPECT_EQ(c.card().m_title, "Boss"); }},
        // A label the web address took goes with it; another group's stays.
        {"labels of their groups",
         named_contact("Ann", "Lee"),
         {"item1.URL:https://x.example", "item2.X-ABRELATEDNAMES:Jane", "item2.X-ABLabel:_$!<Spouse>!$_",
          "item1.X-ABLabel:blog"},
         {"item2.X-ABRELATEDNAMES:Jane", "item2.X-ABLabel:_$!<Spouse>!$_"},
         [](const Contact& c) {
             // The label line of item1 stands last, after both lines of item2, so it has to be
             // found by its group and not by its position.
             EXPECT_EQ(c.card().m_urls, (std::vector<WebAddress>{{"blog", "https://x.example"}}));
         }},
        // N with a parameter stays the card's own, with its FN.
        {"names the fields cannot hold",
         named_contact("Ann", "Lee"),
         {"FN:Ann Lee", "N;LANGUAGE=de:Lee;Ann;;;", "ORG:Acme"},
         {"FN:Ann Lee", "N;LANGUAGE=de:Lee;Ann;;;"},
         [](const Contact& c) {
             // FN and N are decided together: as N cannot be taken, FN stays kept too and its
             // field remains empty. Other lines of the same card, such as ORG, are still taken.
             EXPECT_EQ(c.card().m_formatted_name, "");
             EXPECT_EQ(c.card().m_org, "Acme");
         }},
        // FN and N of names since changed said nothing the export wrote.
        {"names out of date",
         named_contact("Jo", "Lee"),
         {"FN:Dr. Ann Lee", "N:Lee;Ann;;Dr.;", "X-A:b"},
         {"X-A:b"},
         [](const Contact& c) { EXPECT_FALSE(c.has_card_fields()); }},
        // FN beside the contact's e-mail address: what the export makes.
        {"FN that is the e-mail address",
         jo,
         {"FN:jo@example.org", "N:;;;;"},
         {},
         [](const Contact& c) { EXPECT_FALSE(c.has_card_fields()); }},
        {"nothing to take",
         named_contact("Ann", "Lee"),
         {"X-A:b", "NOTE;LANGUAGE=de:zweite"},
         {"X-A:b", "NOTE;LANGUAGE=de:zweite"},
         [](const Contact& c) { EXPECT_FALSE(c.has_card_fields()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, since the cases are const and take_kept_fields changes the contact in place.
        Contact contact = c.contact;
        contact.m_kept = c.kept;
        take_kept_fields(contact);
        EXPECT_EQ(contact.m_kept, c.still_kept);
        c.check(contact);
        // Taken once: a second time changes nothing, and the export reads
        // back as the contact.
        const Contact once = contact;
        // The second call sees just the lines that were left over. They must not be taken now,
        // though their field may look free or already be filled.
        take_kept_fields(contact);
        EXPECT_TRUE(contact == once);
        ContactBook book;
        book[1] = contact;
        // Set on the book's copy only, so the checks above have seen the contact without a UID.
        book[1].m_uid = "urn:uuid:1";
        const RoundTrip trip = round_trip(book, VcardVersion::v4_0);
        EXPECT_TRUE(*trip.read_back.find(1) == book[1]) << trip.first;
    }
}

// The lines of each card of a text, unfolded, in a form that does not
// depend on their order, the case of parameter names and values or the
// order of the parameters.
std::vector<std::multiset<std::string>> card_lines(const Bytes& text) {
    // One set for each card, in the order of the cards. Multisets keep repeated lines, so a
    // property written twice does not pass for one written once.
    std::vector<std::multiset<std::string>> cards;
    Unfolder unfolder(text);
    LogicalLine logical;
    while (unfolder.next(logical)) {
        const std::string line(logical.text);
        if (line == "BEGIN:VCARD") cards.emplace_back();
        // BEGIN and END are not compared, and anything ahead of the first BEGIN is passed over,
        // which also keeps cards.back() from being called on an empty vector.
        if (line == "BEGIN:VCARD" || line == "END:VCARD" || cards.empty()) continue;
        ContentLine parsed;
        ParameterStore store;
        if (!parse_content_line(line, parsed, store)) {
            // A line that does not parse is compared exactly as it stands, so it still counts as a
            // difference when one side lacks it.
            cards.back().insert(line);
            continue;
        }
        std::vector<std::string> parameters;
        for (std::uint32_t p = 0; p < parsed.parameter_count; ++p) {
            // The store holds the parameters and values in two flat arrays; a line points at its
            // parameters, and a parameter at its values, by a first index and a count.
            const Parameter& parameter = store.parameters[parsed.first_parameter + p];
            std::string name(parameter.name);
            for (std::uint32_t v = 0; v < parameter.value_count; ++v) {
                // Makes one entry for each value, so TYPE=home,work and TYPE=home;TYPE=work come
                // out alike.
                std::string each = name + "=" + std::string(store.values[parameter.first_value + v]);
                // The cast to unsigned char is needed because toupper is undefined for negative
                // values, which bytes of UTF-8 text become where char is signed.
                for (char& ch : each) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
                parameters.push_back(each);
            }
        }
        std::sort(parameters.begin(), parameters.end());
        std::string normal = std::string(parsed.group) + "." + std::string(parsed.name);
        for (const std::string& parameter : parameters) normal += ";" + parameter;
        cards.back().insert(normal + ":" + std::string(parsed.value));
    }
    return cards;
}

Bytes data_file(const std::string& name) {
    // Opened as binary so that the CRLF line ends of the card files arrive unchanged on every
    // platform.
    std::ifstream in(std::string(ORV_VCARD_DATA) + "/../" + name, std::ios::binary);
    // Does not stop the test: a file that cannot be opened is reported by name, and the caller
    // goes on with an empty text.
    EXPECT_TRUE(in) << name;
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A layout-3 book the earlier program made of a card with every field (and
// lines no field holds: a second TITLE, TITLE;LANGUAGE, NICKNAME;TYPE), and
// its exports by the earlier program: read as the document reads it, it
// gives the same properties as those exports, and reads back the same.
TEST(CardFields, ABookOfTheEarlierLayoutExportsWhatItDidBefore) {
    register_model_classes();
    ContactBook book;
    // The return value is the layout the file was written in. Loading leaves the old lines kept;
    // they move into the fields with the separate call that follows, which the checks below depend
    // on.
    ASSERT_EQ(load_book(data_file("layout3_fields.xml"), book), 3);
    take_kept_fields(book);
    ASSERT_EQ(book.size(), 3u);
    const Contact& john = *book.find(1);
    EXPECT_EQ(john.card().m_formatted_name, "Dr. John Q. Public, III");
    EXPECT_EQ(john.card().m_org_units, (std::vector<Bytes>{"North American Division", "Marketing"}));
    EXPECT_EQ(john.card().m_urls,
              (std::vector<WebAddress>{{"blog", "https://johnq.example/blog"}, {"work", "https://abc.example"}}));
    // Of John's lines only the one that no field knows is left; contact 2 keeps two lines whose
    // parameters do not fit the fields.
    EXPECT_EQ(john.m_kept, std::vector<Bytes>{"X-FOO:bar"});
    EXPECT_EQ(book.find(2)->m_kept, (std::vector<Bytes>{"TITLE;LANGUAGE=fr:Directrice", "NICKNAME;TYPE=work:Mimi"}));
    EXPECT_EQ(book.find(3)->card().m_formatted_name, "Blue Bottle Coffee");
    // The fields taken from the kept lines now need layout 4, though the book came from a file of
    // layout 3.
    EXPECT_EQ(needed_layout(book), 4);

    for (const auto& [version, file] : {std::pair{VcardVersion::v4_0, "layout3_fields_4_0.vcf"},
                                        std::pair{VcardVersion::v3_0, "layout3_fields_3_0.vcf"}}) {
        SCOPED_TRACE(file);
        const Bytes before = data_file(file);
        const Bytes now = write_vcards(book, version).text;
        // Starts as what the old export says and is then edited for the intended differences, so
        // that any other difference fails the comparison.
        std::vector<std::multiset<std::string>> wanted = card_lines(before);
        // 4.0 names a photo's media type in its own parameter, where the
        // earlier program wrote 3.0's.
        if (version == VcardVersion::v4_0) {
            ASSERT_EQ(wanted.size(), 3u);
            // Erasing by value returns how many lines were removed. Requiring exactly 1 proves
            // that the old form really was in the file before the new one takes its place, so a
            // changed data file cannot go unnoticed.
            ASSERT_EQ(wanted[1].erase(".PHOTO;TYPE=JPEG;VALUE=URI:https://photos.example/marie.jpg"), 1u);
            wanted[1].insert(".PHOTO;MEDIATYPE=IMAGE/JPEG:https://photos.example/marie.jpg");
        }
        // A label that is a word is a type, as for phones.
        ASSERT_EQ(wanted[0].erase("item1.URL:https://johnq.example/blog"), 1u);
        ASSERT_EQ(wanted[0].erase("item1.X-ABLabel:blog"), 1u);
        wanted[0].insert(".URL;TYPE=BLOG:https://johnq.example/blog");
        const std::vector<std::multiset<std::string>> got = card_lines(now);
        ASSERT_EQ(got.size(), wanted.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            std::vector<std::string> extra, missing;
            // set_difference needs sorted input, which multisets give. The first call collects
            // lines that only the new export has, the second those that only the old one has; a
            // changed line shows up in both and is printed as a pair.
            std::set_difference(got[i].begin(), got[i].end(), wanted[i].begin(), wanted[i].end(),
                                std::back_inserter(extra));
            std::set_difference(wanted[i].begin(), wanted[i].end(), got[i].begin(), got[i].end(),
                                std::back_inserter(missing));
            EXPECT_TRUE(extra.empty() && missing.empty()) << "card " << i + 1 << ": " << testing::PrintToString(extra)
                                                          << " instead of " << testing::PrintToString(missing);
        }
        // The texts are also compared by what they mean to the reader: the grouped label and
        // TYPE=blog, or the two ways of naming a photo's media type, must give equal contacts
        // although their lines differ.
        ContactBook old_read = book_of(read(before).contacts), new_read = book_of(read(now).contacts);
        EXPECT_EQ(new_read, old_read);
    }
}

}  // namespace
}  // namespace orv::test
