// SPDX-License-Identifier: MIT
// The header of a mail message: its sections (of one message or an mbox
// file), its fields unfolded, encoded words, address lists and the names in
// them taken apart.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interchange/base64.h"
#include "interchange/mail_address.h"
#include "interchange/mail_header.h"
#include "interchange/person_name.h"

namespace orv::interchange {
// Checks how raw mail text becomes names and addresses. The tests follow the order the data would
// take: header sections are cut from a message or an mbox, folded fields are joined, encoded words
// and Base64 are decoded, address lists are split, and a display name is divided into its parts.
// Each test walks a table of literal inputs and compares whole results, so one row fixes one rule.
// This printer stands in the namespace of MailAddress because gtest finds PrintTo by
// argument-dependent lookup when it reports a failed comparison.
void PrintTo(const MailAddress& address, std::ostream* out) {
    *out << '{' << address.name << "|" << address.address << '}';
}
}  // namespace orv::interchange

namespace orv::test {
using namespace orv::interchange;
namespace {

// Gives the input to one MailHeaders in pieces of the given size, then returns the sections it
// collected. The piece size must be above zero, or the loop would never advance on input that is
// not empty.
std::vector<Bytes> headers_of(const std::string& input, std::size_t piece) {
    MailHeaders headers;
    // substr shortens the last piece by itself: 7 bytes in pieces of 3 are added as 3, 3 and 1.
    for (std::size_t at = 0; at < input.size(); at += piece) headers.add(std::string_view(input).substr(at, piece));
    headers.finish();
    return headers.headers();
}

// A section keeps its line ends as they came and leaves out the empty line that closes it. In an
// mbox the separator lines starting with "From " are left out too, and such a line separates only
// after an empty line: "From there" straight after body text stays body.
TEST(MailHeaders, SectionsOfAMessageOrAnMbox) {
    struct Case {
        const char* what;
        std::string input;
        std::vector<Bytes> headers;
    };
    const std::vector<Case> cases = {
        {"one message", "From: a@x.org\nSubject: hi\n\nFrom: not@a.header\n", {"From: a@x.org\nSubject: hi\n"}},
        {"CR LF", "From: a@x.org\r\nTo: b@x.org\r\n\r\nbody\r\n", {"From: a@x.org\r\nTo: b@x.org\r\n"}},
        {"no body, no empty line", "From: a@x.org", {"From: a@x.org"}},
        {"empty input", "", {}},
        // A message that does not begin with "From " has one header,
        // whatever its body holds.
        {"a body line like a separator",
         "From: a@x.org\n\nhi\n\nFrom b@x.org Mon\nFrom: b@x.org\n\n",
         {"From: a@x.org\n"}},
        {"an mbox of two",
         "From a@x.org Mon Jan  1 00:00:00 2024\nFrom: a@x.org\n\nbody\n>From here\nFrom there, not after an "
         "empty line\n\nFrom b@x.org Tue Jan  2 00:00:00 2024\r\nFrom: b@x.org\r\n\r\nbody\r\n",
         {"From: a@x.org\n", "From: b@x.org\r\n"}},
        {"an mbox whose last message has no body",
         "From a@x.org Mon\nFrom: a@x.org\n\n\nFrom b@x Tue\nFrom: b@x",
         {"From: a@x.org\n", "From: b@x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One more than the size puts the whole input into a single add. For the empty input no
        // add is made, and finish alone must give no sections.
        EXPECT_EQ(headers_of(c.input, c.input.size() + 1), c.headers);
        // Pieces of any size give the same.
        EXPECT_EQ(headers_of(c.input, 1), c.headers);
        // Three bytes put the cuts inside line starts: "From a" arrives as "Fro" and "m a", so the
        // separator must be recognised across two adds.
        EXPECT_EQ(headers_of(c.input, 3), c.headers);
    }
}

// Names match without regard to case and with space allowed before the colon, but only as a whole:
// "From-Address" is no "From". The values come back raw, with the space after the colon still
// there.
TEST(MailHeaders, FieldValuesUnfolded) {
    const std::string header =
        "Received: from x\n\tby y\n"
        "From: Ann Lee\r\n <ann@example.org>\r\n"
        "from : second@example.org\n"
        "From-Address: not@this.one\n"
        "a line without a colon\n"
        "To: b@example.org,\n"
        "\tc@example.org\n";
    // Unfolding removes only the line break and keeps the blank that begins the next line, so
    // "Lee\r\n <ann" reads "Lee <ann". A repeated field gives one value for each occurrence, in
    // header order.
    EXPECT_EQ(header_field_values(header, "From"),
              (std::vector<Bytes>{" Ann Lee <ann@example.org>", " second@example.org"}));
    // The tab that began the folded line is kept as a tab and not turned into a space.
    EXPECT_EQ(header_field_values(header, "to"), (std::vector<Bytes>{" b@example.org,\tc@example.org"}));
    // An absent field gives an empty list, which differs from a field present with an empty value.
    EXPECT_EQ(header_field_values(header, "Cc"), std::vector<Bytes>{});
}

TEST(MailHeaders, EncodedWords) {
    struct Case {
        const char* text;
        const char* decoded;
    };
    // Neighbouring words of one character set must have their bytes joined before conversion. In
    // the cut "Zoë", the first word decodes to 5A 6F C3 and the second to AB; only C3 AB together
    // make the ë. Words of different sets are converted apart, as E9 and C3 A9 both give é.
    const std::vector<Case> cases = {
        {"plain text", "plain text"},
        {"=?UTF-8?Q?Zo=C3=AB_Lee?=", "Zoë Lee"},
        {"=?utf-8?b?Wm/DqyDDhW5nc3Ryw7Zt?=", "Zoë Ångström"},
        {"=?ISO-8859-1?Q?Andr=E9?= Roe", "André Roe"},
        {"=?ISO-8859-15?B?UHJpeCA1pA==?=", "Prix 5€"},
        {"=?windows-1252?Q?=93Quoted=94?=", "“Quoted”"},
        {"=?us-ascii?q?plain?=", "plain"},
        {"=?UTF-8*en?Q?with_a_language?=", "with a language"},
        // Space between encoded words goes; beside plain text it stays.
        {"=?UTF-8?Q?Ann?= =?UTF-8?Q?_Lee?=", "Ann Lee"},
        {"=?UTF-8?Q?Ann?=\r\n =?UTF-8?Q?Lee?=", "AnnLee"},
        {"Dear =?UTF-8?Q?Zo=C3=AB?= and you", "Dear Zoë and you"},
        // A character cut between two words arrives whole.
        {"=?UTF-8?B?Wm/D?= =?UTF-8?B?qw==?=", "Zoë"},
        {"=?ISO-8859-1?Q?=E9?= =?UTF-8?Q?=C3=A9?=", "éé"},
        // A character set not known: UTF-8 when valid, else Windows-1252.
        {"=?x-unknown?Q?=C3=A9?= =?x-other?Q?=E9?=", "éé"},
        // What only looks like an encoded word stays.
        {"=?UTF-8?B?not base64?=", "=?UTF-8?B?not base64?="},
        {"=?UTF-8?X?Ann?=", "=?UTF-8?X?Ann?="},
        {"=?UTF-8?Q?unclosed", "=?UTF-8?Q?unclosed"},
        {"=?UTF-8?Q?=ZZ?=", "=ZZ"},
        // Bytes beyond ASCII outside encoded words: UTF-8, else Windows-1252.
        {"Zo\xC3\xAB", "Zoë"},
        {"Andr\xE9", "André"},
    };
    for (const Case& c : cases) EXPECT_EQ(decode_header_text(c.text), c.decoded) << c.text;
}

// Missing padding is accepted, but blanks, padding in the middle and text after it are refused.
// "TWE" carries 18 bits, enough for two bytes, while a lone "T" carries 6 and makes none. Empty
// text is a success with no bytes, not a failure.
TEST(MailHeaders, Base64) {
    const std::vector<std::pair<const char*, std::optional<Bytes>>> cases = {
        {"TWE=", Bytes("Ma")}, {"TQ==", Bytes("M")},   {"TWFu", Bytes("Man")}, {"TWE", Bytes("Ma")},    {"", Bytes()},
        {"T", std::nullopt},   {"TW=E", std::nullopt}, {"TW E", std::nullopt}, {"TWE=x", std::nullopt},
    };
    for (const auto& [text, bytes] : cases) EXPECT_EQ(base64_decoded(text), bytes) << text;
}

TEST(MailAddresses, AddressLists) {
    struct Case {
        const char* value;
        std::vector<MailAddress> addresses;
    };
    // The list is split before encoded words are decoded, so the colon from "=3A" stays in the
    // name "Lee: Ann" and starts no group. A comment serves as the name only where no other name
    // stands, and a name that merely repeats the address is dropped. Members of a group join the
    // flat list without the group's name.
    const std::vector<Case> cases = {
        {"ann@example.org", {{"", "ann@example.org"}}},
        {"Ann Lee <ann@example.org>", {{"Ann Lee", "ann@example.org"}}},
        {"  Ann   Lee\t<ann@example.org>  ", {{"Ann Lee", "ann@example.org"}}},
        {"\"Lee, Ann\" <ann@example.org>", {{"Lee, Ann", "ann@example.org"}}},
        {"\"Ann \\\"the\\\" Lee\" <ann@example.org>", {{"Ann \"the\" Lee", "ann@example.org"}}},
        {"ann@example.org (Ann Lee)", {{"Ann Lee", "ann@example.org"}}},
        {"Ann Lee (work) <ann@example.org>", {{"Ann Lee", "ann@example.org"}}},
        {"(comment (nested)) Ann <ann@example.org>", {{"Ann", "ann@example.org"}}},
        {"<ann@example.org>", {{"", "ann@example.org"}}},
        {"\"ann@example.org\" <ann@example.org>", {{"", "ann@example.org"}}},
        {"'Ann Lee' <ann@example.org>", {{"Ann Lee", "ann@example.org"}}},
        {"=?UTF-8?Q?Zo=C3=AB_=C3=85ngstr=C3=B6m?= <zoe@example.se>", {{"Zoë Ångström", "zoe@example.se"}}},
        {"\"=?UTF-8?Q?Zo=C3=AB?=\" <zoe@example.se>", {{"Zoë", "zoe@example.se"}}},
        {"=?UTF-8?Q?Lee=3A_Ann?= <ann@example.org>", {{"Lee: Ann", "ann@example.org"}}},
        {"Ann <ann@example.org>, Bob Ray <bob@example.org>,carl@example.org",
         {{"Ann", "ann@example.org"}, {"Bob Ray", "bob@example.org"}, {"", "carl@example.org"}}},
        {"undisclosed-recipients:;", {}},
        {"friends: Ann <ann@example.org>, bob@example.org; carl@example.org",
         {{"Ann", "ann@example.org"}, {"", "bob@example.org"}, {"", "carl@example.org"}}},
        {"\"Lee\" Ann <ann@example.org>", {{"Lee Ann", "ann@example.org"}}},
        {"\"ann lee\"@example.org", {{"", "\"ann lee\"@example.org"}}},
        {"<@relay.example:ann@example.org>", {{"", "ann@example.org"}}},
        {"Ann Lee <ann @ example.org>", {{"Ann Lee", "ann@example.org"}}},
        {"Andr\xE9 <andre@example.fr>", {{"André", "andre@example.fr"}}},
        // Nothing that is an address.
        {"Ann Lee", {}},
        {"MAILER-DAEMON", {}},
        {"<>", {}},
        {"@example.org, ann@", {}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(parse_address_list(c.value), c.addresses) << c.value;
}

TEST(PersonNames, TakenApart) {
    struct Case {
        const char* name;
        NameParts parts;  // prefixes, given, additional, family, suffixes, formatted
    };
    // What follows a comma is a suffix if it reads as one ("Ann Lee, PhD"), otherwise the given
    // names ("Lee, Ann"). Words such as "van" or "de la" go with the family name, and several
    // middle names are joined by a comma and a space. A single name is the given name, but after a
    // prefix it is the family name.
    const std::vector<Case> cases = {
        {"Ann Lee", {"", "Ann", "", "Lee", "", "Ann Lee"}},
        {"Lee, Ann", {"", "Ann", "", "Lee", "", "Ann Lee"}},
        {"  Lee ,  Ann  ", {"", "Ann", "", "Lee", "", "Ann Lee"}},
        {"Cher", {"", "Cher", "", "", "", "Cher"}},
        {"Ann Marie Lee", {"", "Ann", "Marie", "Lee", "", "Ann Marie Lee"}},
        {"John Paul George Lee", {"", "John", "Paul, George", "Lee", "", "John Paul George Lee"}},
        {"Lee, Ann Marie", {"", "Ann", "Marie", "Lee", "", "Ann Marie Lee"}},
        {"Dr. Ann Lee", {"Dr.", "Ann", "", "Lee", "", "Dr. Ann Lee"}},
        {"Dr. Lee", {"Dr.", "", "", "Lee", "", "Dr. Lee"}},
        {"Ann Lee Jr.", {"", "Ann", "", "Lee", "Jr.", "Ann Lee Jr."}},
        {"Ann Lee, PhD", {"", "Ann", "", "Lee", "PhD", "Ann Lee, PhD"}},
        {"Lee, Ann, Jr.", {"", "Ann", "", "Lee", "Jr.", "Ann Lee, Jr."}},
        {"Ludwig van Beethoven", {"", "Ludwig", "", "van Beethoven", "", "Ludwig van Beethoven"}},
        {"Ana de la Cruz", {"", "Ana", "", "de la Cruz", "", "Ana de la Cruz"}},
        {"van Beethoven, Ludwig", {"", "Ludwig", "", "van Beethoven", "", "Ludwig van Beethoven"}},
        {"ann lee", {"", "ann", "", "lee", "", "ann lee"}},
        {"Zoë Ångström", {"", "Zoë", "", "Ångström", "", "Zoë Ångström"}},
        // Nothing made up where the text cannot be read as a name.
        {"Sales, Support, Berlin", {"", "", "", "", "", "Sales, Support, Berlin"}},
        {", Jr.", {"", "", "", "", "", ", Jr."}},
        {",", {"", "", "", "", "", ","}},
        {"", {"", "", "", "", "", ""}},
    };
    // The formatted text is compared with the parts, so a name that cannot be read must come back
    // unchanged there with the other five empty.
    for (const Case& c : cases) EXPECT_EQ(split_person_name(c.name), c.parts) << c.name;
}

}  // namespace
}  // namespace orv::test
