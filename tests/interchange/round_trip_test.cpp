// SPDX-License-Identifier: MIT
// Export, import, export: the second export is byte for byte the first, for
// generated books, for contacts made to be awkward, and for thousands of
// random contacts built from the pieces that break writers. What comes back
// is checked as well: the contact itself wherever the model allows it.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bench/gen/split_mix.h"
#include "bench/gen/vcard_book.h"
#include "encoding/utf8.h"
#include "interchange/vcard_writer.h"
#include "tests/interchange/support.h"

namespace orv::test {
using namespace orv::interchange;
namespace {

// Sends contacts through the vCard writer, the reader and the writer again, once for each version
// listed here, and compares the two texts. The contacts come from a generated book, from the
// hand-made table in awkward_cases, and from Pieces, which joins troublesome fragments drawn from
// a seeded generator. expect_well_formed looks at the first text before the comparison, since two
// equal exports could both be malformed. The awkward cases also name lines that the 4.0 text must
// contain, and these are searched for after unfolded has joined the folded lines.
const VcardVersion versions[] = {VcardVersion::v4_0, VcardVersion::v3_0};

// Answers 3.0 for whatever is not v4_0, so a further version in the array above needs a branch
// here too.
const char* version_name(VcardVersion version) { return version == VcardVersion::v4_0 ? "4.0" : "3.0"; }

// Physical lines of at most 75 octets, each ended by CR LF, valid UTF-8,
// no control characters but TAB.
void expect_well_formed(const Bytes& text) {
    // A fold placed inside a multi-byte character fails here, because CR LF would interrupt its
    // bytes. A failed ASSERT leaves only this function, so the calling test still goes on to its
    // own comparisons.
    ASSERT_TRUE(encoding::is_valid_utf8(text));
    std::size_t start = 0;
    // start stands at the beginning of a line on each pass. A text whose last line has no CR LF
    // fails at that line; an empty text passes.
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        ASSERT_NE(end, Bytes::npos) << "a line without CR LF at " << start;
        const std::string_view line(text.data() + start, end - start);
        // The limit counts bytes, not characters, and excludes the CR LF: 25 euro signs of three
        // bytes each fill a line.
        ASSERT_LE(line.size(), 75u) << line;
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would
        // count as control characters. A lone CR or LF within the line is caught here as well.
        for (const char c : line)
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t') FAIL() << "control character in " << line;
        start = end + 2;
    }
}

// The text with its folds undone.
Bytes unfolded(const Bytes& text) {
    Bytes result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skips CR, LF and the one space that marks a fold. In "ab\r\n cd" the match is at 2, i
        // becomes 4, and the loop's own step moves it to 5, the "c". A CR LF with no space after
        // it ends a real line and is copied. Near the end compare sees fewer than three characters
        // and does not match.
        if (text.compare(i, 3, "\r\n ") == 0) {
            i += 2;
            continue;
        }
        result += text[i];
    }
    return result;
}

TEST(RoundTrip, GeneratedBookComesBackEqual) {
    const ContactBook book = bench::generate_vcard_book(2000);
    for (const VcardVersion version : versions) {
        SCOPED_TRACE(version_name(version));
        const RoundTrip trip = round_trip(book, version);
        // These are the reader's warnings about the first text; round_trip drops those of the
        // writer.
        EXPECT_TRUE(trip.warnings.empty());
        expect_well_formed(trip.first);
        EXPECT_EQ(trip.second, trip.first);
        // Same contacts in the same order (ids are renumbered by reading).
        ASSERT_EQ(trip.read_back.size(), book.size());
        // The two books are walked in step, which the size check above makes possible: without it,
        // this iterator could run past the end of a shorter book.
        auto it = trip.read_back.begin();
        for (const auto& [id, contact] : book) {
            EXPECT_TRUE(it->second == contact) << "contact " << id;
            ++it;
        }
    }
}

// Contacts that a plain writer gets wrong; each must come back from its
// own export and export again to the same text.
struct AwkwardCase {
    // Becomes part of the test's name, so it must be unique and consist of letters, digits and
    // underscores.
    const char* name;
    Contact contact;
    // Each is given unfolded and without its CR LF. An empty list leaves just the round trip and
    // the form of the text to be checked.
    std::vector<std::string> in_text;  // lines the 4.0 export must hold
};

// Builds the table for the Awkward tests. Contacts with more than names are put together in
// lambdas called on the spot, so that each case stays one expression.
std::vector<AwkwardCase> awkward_cases() {
    std::vector<AwkwardCase> cases;
    const auto add = [&](const char* name, Contact contact, std::vector<std::string> lines) {
        cases.push_back({name, std::move(contact), std::move(lines)});
    };
    // Semicolon, comma, backslash and line feed each get a backslash escape. FN joins first and
    // last name with a space, while N puts the last name first and keeps its five components, so
    // an unescaped semicolon in "Ann; Marie" would shift the ones after it.
    add("separators_in_names", named_contact("Ann; Marie, \\x", "Lee\nSmith"),
        {"FN:Ann\\; Marie\\, \\\\x Lee\\nSmith", "N:Lee\\nSmith;Ann\\; Marie\\, \\\\x;;;"});
    // 0xFC and 0x80 are not valid UTF-8 here and are taken as Windows-1252, where they mean ü and
    // €. In Latin-1, 0x80 would be a control character instead.
    add("windows_1252_names", named_contact("J\xFCrgen", "M\xFCller \x80"),
        {"FN:Jürgen Müller €", "N:Müller €;Jürgen;;;"});
    // 0x01 and 0x7F vanish, so the first name is written as "Ann"; TAB is the control character
    // that stays.
    add("control_characters_are_left_out", named_contact("A\x01n\x7Fn", "L\tee"), {"FN:Ann L\tee"});
    // vCard requires FN, so a contact without a name needs a substitute: here the e-mail address,
    // in the next case the phone number, and in the one after that an empty value.
    add("no_name_but_an_email",
        [] {
            Contact c;
            c.m_email = "info@example.org";
            return c;
        }(),
        {"FN:info@example.org", "EMAIL:info@example.org"});
    add("no_name_but_a_phone",
        [] {
            Contact c;
            c.m_phones.push_back({"", "+1 555 0100"});
            return c;
        }(),
        {"FN:+1 555 0100"});
    add("nothing_at_all", Contact(), {"FN:"});
    add("empty_items_are_left_out",
        [] {
            Contact c = named_contact("A", "B");
            c.m_phones.push_back({"cell", ""});
            c.m_emails.push_back({"home", ""});
            c.m_addresses.push_back(adr("", "", "", "", "", "", "", "home"));
            return c;
        }(),
        {});
    // Nine kinds, told apart by their numbers 1 to 9. Those written as TYPE words need no group;
    // the others get an itemN group with an X-ABLabel line. N counts the labelled phones alone, so
    // phone 5 has item4 and phone 9 has item5.
    add("kinds_a_user_typed",
        [] {
            Contact c = named_contact("A", "B");
            c.m_phones.push_back({"Work phone", "1"});
            c.m_phones.push_back({"a;b", "2"});
            c.m_phones.push_back({"HOME", "3"});
            // The two ways of giving a type are merged and lower-cased, which makes
            // TYPE=home,work.
            c.m_phones.push_back({"home;TYPE=Work", "4"});
            // The quote makes this a label as a whole, so PREF=1 becomes part of the label's text,
            // with its semicolon escaped, and is not a parameter.
            c.m_phones.push_back({"x\"y;PREF=1", "5"});
            c.m_phones.push_back({"cell;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE", "6"});
            c.m_phones.push_back({";TYPE=Büro", "7"});
            c.m_phones.push_back({"home,work", "8"});
            // The quotes turn the list into one label, home\,work, unlike phone 8, where the same
            // words are two types.
            c.m_phones.push_back({"\"home,work\"", "9"});
            return c;
        }(),
        // A word in capitals is a label, as the user wrote it; parameters the
        // reader would undo (CHARSET, quoted-printable) are not written.
        {"item1.TEL:1", "item1.X-ABLabel:Work phone", "item2.X-ABLabel:a\\;b", "item3.X-ABLabel:HOME",
         "TEL;TYPE=home,work:4", "item4.X-ABLabel:x\"y\\;PREF=1", "TEL;TYPE=cell:6", "TEL;TYPE=Büro:7",
         "TEL;TYPE=home,work:8", "item5.TEL:9", "item5.X-ABLabel:home\\,work"});
    // The second address claims PREF=1, the highest preference in vCard 4.0. The first is
    // therefore written with PREF=1 as well, though its kind is empty; otherwise the second would
    // outrank the contact's main address.
    add("later_preferred_address",
        [] {
            Contact c = named_contact("A", "B");
            c.m_email = "first@example.org";
            c.m_emails.push_back({"work;PREF=1", "second@example.org"});
            return c;
        }(),
        {"EMAIL;PREF=1:first@example.org", "EMAIL;TYPE=work;PREF=1:second@example.org"});
    // With m_email empty, the first further address gets the PREF=1 that its kind lacks, as the
    // second one has it.
    add("further_addresses_only",
        [] {
            Contact c = named_contact("A", "B");
            c.m_emails.push_back({"home", "one@example.org"});
            c.m_emails.push_back({";PREF=1", "two@example.org"});
            return c;
        }(),
        {"EMAIL;TYPE=home;PREF=1:one@example.org"});
    // The kept lines already use item1, so the new label moves on to item2. Sharing item1 would
    // put two labels into one group.
    add("labels_avoid_kept_groups",
        [] {
            Contact c = named_contact("A", "B");
            c.m_kept = {"item1.X-ABRELATEDNAMES:Jane", "item1.X-ABLabel:_$!<Spouse>!$_"};
            c.m_phones.push_back({"Boat", "1"});
            return c;
        }(),
        {"item2.TEL:1", "item2.X-ABLabel:Boat", "item1.X-ABRELATEDNAMES:Jane"});
    add("every_event_form",
        [] {
            Contact c = named_contact("A", "B");
            // X-ORV-EVENT holds class, kind, time and details in that order; the separators inside
            // the details are escaped.
            c.m_events.push_back(make_event("Meeting", 2024, 3, 1, 8, 30, "Meeting", "bring the slides; and, \\ more"));
            // The first birthday takes BDAY. The three after it go to X-ORV-EVENT, since a card
            // has room for one BDAY.
            c.m_events.push_back(make_event("Birthday", 1990, 4, 12, 0, 0, "Birthday", ""));
            c.m_events.push_back(make_event("Birthday", 1985, 1, 2, 0, 0, "Birthday", ""));
            c.m_events.push_back(make_event("Birthday", 1604, 2, 29, 0, 0, "Birthday", ""));
            c.m_events.push_back(make_event("Birthday", 1991, 5, 6, 7, 0, "Birthday", ""));
            c.m_events.push_back(make_event("Gig", 2023, 12, 31, 23, 45, "Party", ""));
            // The year 1604 is written as a date without a year, --0601. In X-ORV-EVENT the same
            // year stays in digits, as the birthday of 29 February shows.
            c.m_events.push_back(make_event("Anniversary", 1604, 6, 1, 0, 0, "Anniversary", ""));
            c.m_events.push_back(make_event("Anniversary", 2001, 6, 1, 0, 0, "Wedding", "10 years"));
            // 2009 has no 29 February. The time field is left empty, and kind and details are
            // still written.
            auto invalid = make_event("Meeting", 2009, 2, 29, 0, 0, "Meeting", "never");
            c.m_events.push_back(std::move(invalid));
            return c;
        }(),
        {"X-ORV-EVENT:Meeting;Meeting;20240301T083000;bring the slides\\; and\\, \\\\ more", "BDAY:19900412",
         "X-ORV-EVENT:Birthday;Birthday;19850102T000000;", "X-ORV-EVENT:Birthday;Birthday;16040229T000000;",
         "X-ORV-EVENT:Birthday;Birthday;19910506T070000;", "X-ORV-EVENT:Gig;Party;20231231T234500;",
         "ANNIVERSARY:--0601", "X-ORV-EVENT:Anniversary;Wedding;20010601T000000;10 years",
         "X-ORV-EVENT:Meeting;Meeting;;never"});
    add("first_birthday_and_anniversary_say_time_in_the_value_kind_and_details_in_parameters",
        [] {
            // As the event editor makes them: always an hour.
            Contact c = named_contact("A", "B");
            // A parameter value cannot hold a quote or a line break, so they become ^' and ^n, the
            // caret escapes of RFC 6868. The quotes around the value are needed for the other
            // marks.
            c.m_events.push_back(make_event("Birthday", 1990, 4, 12, 8, 30, "Birthday", "Cake \"&\" candles\nat 5"));
            c.m_events.push_back(make_event("Birthday", 1991, 5, 6, 7, 0, "Birthday", ""));
            // The empty kind differs from the class name and needs X-ORV-KIND="" to say so;
            // without it the kind would be lost. In the details the caret itself is doubled, while
            // comma, semicolon and colon stand as they are within the quotes.
            c.m_events.push_back(make_event("Anniversary", 1604, 6, 1, 23, 59, "", "a,b;c:d^e"));
            return c;
        }(),
        {"BDAY;X-ORV-DETAILS=\"Cake ^'&^' candles^nat 5\":19900412T083000",
         "X-ORV-EVENT:Birthday;Birthday;19910506T070000;",
         "ANNIVERSARY;X-ORV-KIND=\"\";X-ORV-DETAILS=\"a,b;c:d^^e\":--0601T235900"});
    add("a_birthday_with_seconds_and_a_kind_of_its_own",
        [] {
            Contact c = named_contact("A", "B");
            // The kind is not the class name, so it is written as X-ORV-KIND; midnight leaves just
            // the date in the value.
            c.m_events.push_back(make_event("Birthday", 2000, 2, 29, 0, 0, "Geburtstag", ""));
            auto late = make_event("Anniversary", 2010, 7, 8, 12, 0, "Anniversary", "");
            // make_event sets the seconds to 0, so the time is set again here. The cast holds
            // because make_event creates nothing but classes derived from Event.
            static_cast<Event&>(*late).m_date.set_date_time(2010, 7, 8, 12, 0, 5);
            c.m_events.push_back(std::move(late));
            return c;
        }(),
        {"BDAY;X-ORV-KIND=Geburtstag:20000229", "ANNIVERSARY:20100708T120005"});
    // The break inside X-A is removed and not written, since what follows it would otherwise start
    // a line of its own.
    add("kept_lines_that_are_not_properties_are_left_out",
        [] {
            Contact c = named_contact("A", "B");
            c.m_kept = {"no colon here", "BEGIN:VCARD",       "VERSION:2.1", "TEL:12",
                        "BDAY:19900101", "X-A:line\r\nbreak", "X-GOOD:yes"};
            return c;
        }(),
        {"X-A:linebreak", "X-GOOD:yes"});
    // The kept N says Ann where the contact now says Anna, so FN and N are made anew from the
    // contact's names and the prefix "Dr." goes with the old lines.
    add("stale_names_are_not_written",
        [] {
            // Read as "Dr. Ann Lee" with N Lee;Ann;;Dr.;, then renamed.
            Contact c = named_contact("Anna", "Lee");
            c.m_kept = {"FN:Dr. Ann Lee", "N:Lee;Ann;;Dr.;", "FN;LANGUAGE=fr:Docteur Ann Lee", "X-KEEP:me"};
            return c;
        }(),
        {"FN:Anna Lee", "N:Lee;Anna;;;", "X-KEEP:me"});
    // Here the kept N agrees with the contact's names, so the kept FN and N are used and the
    // prefix survives.
    add("current_names_are_written_from_the_kept_lines",
        [] {
            Contact c = named_contact("Ann", "Lee");
            c.m_kept = {"X-KEEP:me", "FN:Dr. Ann Lee", "N:Lee;Ann;;Dr.;", "FN;LANGUAGE=fr:Docteur Ann Lee"};
            return c;
        }(),
        {"FN:Dr. Ann Lee", "N:Lee;Ann;;Dr.;", "X-KEEP:me", "FN;LANGUAGE=fr:Docteur Ann Lee"});
    add("long_utf8_text_is_folded_between_characters",
        [] {
            // "FN:" and 60 letters make 63 octets, the first ü€😀 brings them to 72 and the next ü
            // to 74. The following € needs three more, so a cut at exactly 75 octets would split
            // it.
            Contact c = named_contact(std::string(60, 'a') + "ü€😀ü€😀ü€😀ü€😀", "B");
            c.m_note.assign(300, 'x');
            for (int i = 0; i < 40; ++i) c.m_note += "€";
            return c;
        }(),
        {});
    return cases;
}

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const AwkwardCase& c, std::ostream* os) { *os << c.name; }

class Awkward : public testing::TestWithParam<AwkwardCase> {};

TEST_P(Awkward, SecondExportIsTheFirst) {
    ContactBook book;
    // Reading gives the contact id 1, so equal texts also show that the id 7 does not reach the
    // export.
    book[7] = GetParam().contact;
    for (const VcardVersion version : versions) {
        SCOPED_TRACE(version_name(version));
        const RoundTrip trip = round_trip(book, version);
        EXPECT_TRUE(trip.warnings.empty());
        expect_well_formed(trip.first);
        EXPECT_EQ(trip.second, trip.first);
        // The expected lines are in 4.0 form, for example PREF=1 and --0601; 3.0 is held to the
        // round trip alone.
        if (version != VcardVersion::v4_0) continue;
        // Some expected lines are longer than a physical line: the Meeting with "bring the slides"
        // has 76 octets.
        const Bytes text = unfolded(trip.first);
        // The CR LF on both sides makes this a match of a whole line. Otherwise "FN:" of the empty
        // contact would be found in front of a name too.
        for (const std::string& line : GetParam().in_text)
            EXPECT_NE(text.find("\r\n" + line + "\r\n"), Bytes::npos) << line << " in\n" << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Contacts, Awkward, testing::ValuesIn(awkward_cases()),
                         [](const auto& each) { return std::string(each.param.name); });

// Random contacts from pieces that trouble writers and readers.
class Pieces {
public:
    explicit Pieces(std::uint64_t seed) : random_(seed) {}

    // The results are used as array indexes, so they have to lie between 0 and n - 1.
    std::uint32_t below(std::uint32_t n) { return random_.below(n); }

    // Joins 0 to 4 pieces. Neighbours can form sequences that no single piece holds, such as a
    // backslash before "\n" or a caret before "^n", and the long row of ü forces folds among
    // two-byte characters.
    Bytes text() {
        static const char* const pieces[] = {"",
                                             "a",
                                             "Ann",
                                             " ",
                                             ";",
                                             ",",
                                             "\\",
                                             "\\n",
                                             "\n",
                                             "\r\n",
                                             "\r",
                                             "\t",
                                             "\"",
                                             "^",
                                             "^n",
                                             ":",
                                             "=",
                                             "=0A",
                                             "é",
                                             "\xE9",
                                             "\x01",
                                             "€",
                                             "😀",
                                             "item1.",
                                             "pref",
                                             "PREF=1",
                                             "TYPE=x",
                                             "home",
                                             "HOME",
                                             "Work phone",
                                             "--",
                                             "1604",
                                             "T",
                                             "FN:x",
                                             "N:a;b",
                                             "BEGIN:VCARD",
                                             "END:VCARD",
                                             "_$!<Other>!$_",
                                             "üüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüüü"};
        Bytes result;
        for (std::uint32_t n = below(5); n > 0; --n) result += pieces[below(sizeof pieces / sizeof pieces[0])];
        return result;
    }

    // One time in three an arbitrary text, otherwise one of the six listed; the 6 has to follow
    // the length of the array.
    Bytes kind() {
        static const char* const kinds[] = {"", "cell", "home,voice", "Work phone", "home;PREF=1", "_$!<Other>!$_"};
        return below(3) == 0 ? text() : Bytes(kinds[below(6)]);
    }

    // One time in three an X- line whose name and value are arbitrary, so it may contain breaks or
    // further colons. Some of the fixed lines compete with fields that the writer fills itself,
    // such as FN, N and TEL.
    Bytes kept() {
        static const char* const lines[] = {"X-A:b", "item1.X-ABLabel:x", "ORG:A;B", "FN:Someone", "N:B;A;;;",
                                            "N:X;Y;;Dr.;", "BDAY:April 1", "TEL:12", "X-ORV-EVENT:x", "NOTE:second",
                                            "x", "X-Q;A=\"b\":c",
                                            // Dates with our parameters in forms that stay kept lines.
                                            "BDAY;X-ORV-TIME=2460:19900101", "BDAY;X-ORV-KIND=a;X-ORV-KIND=b:19900101"};
        return below(3) == 0 ? "X-" + text() + ":" + text() : Bytes(lines[below(sizeof lines / sizeof lines[0])]);
    }

    Contact contact() {
        Contact c;
        c.m_first = text();
        c.m_last = text();
        if (below(2)) c.m_email = text();
        c.m_email_kind = kind();
        // The count is drawn once, before the loop, and gives 0 to 2 items.
        for (std::uint32_t n = below(3); n > 0; --n) c.m_emails.push_back({kind(), text()});
        for (std::uint32_t n = below(3); n > 0; --n) c.m_phones.push_back({kind(), text()});
        for (std::uint32_t n = below(2); n > 0; --n)
            c.m_addresses.push_back(adr(text(), text(), text(), text(), text(), text(), text(), kind()));
        static const char* const classes[] = {"Birthday", "Meeting", "Gig", "Anniversary"};
        for (std::uint32_t n = below(3); n > 0; --n) {
            const std::string class_name = classes[below(4)];
            // One event in four has the year 1604; the others lie between 1900 and 2099.
            const int year = below(4) == 0 ? 1604 : 1900 + static_cast<int>(below(200));
            // The day is drawn without regard to the month, so dates that do not exist, such as 31
            // February, occur as well.
            const int day = 1 + static_cast<int>(below(31));
            c.m_events.push_back(make_event(class_name, year, 1 + static_cast<int>(below(12)), day,
                                            below(2) ? 0 : static_cast<int>(below(25)), 0,
                                            below(2) ? class_name : text(), below(2) ? "" : text()));
        }
        if (below(2)) c.m_note = text();
        if (below(2)) c.m_uid = text();
        for (std::uint32_t n = below(3); n > 0; --n) c.m_kept.push_back(kept());
        return c;
    }

private:
    // Each draw advances this state, so adding or moving a draw changes the contacts that come
    // after it.
    bench::SplitMix64 random_;
};

TEST(RoundTrip, RandomContactsExportTheSameTextTwice) {
    Pieces pieces(42);
    ContactBook book;
    // The seed is fixed, so a failure comes back in the next run of the same build, under the same
    // id.
    for (UnsignedLong id = 1; id <= 3000; ++id) book[id] = pieces.contact();
    for (const VcardVersion version : versions) {
        SCOPED_TRACE(version_name(version));
        // Calls the writer directly and not through round_trip, because the writer's warnings are
        // needed below.
        const WrittenText first = write_vcards(book, version);
        expect_well_formed(first.text);
        // Only kept lines that cannot stand in a card are left out.
        for (const WriteWarning& warning : first.warnings)
            EXPECT_NE(warning.text.find("cannot be written into a card and was left out"), Bytes::npos) << warning.text;
        const ReadResult again = read(first.text);
        ASSERT_EQ(again.contacts.size(), book.size());
        const WrittenText second = write_vcards(book_of(again.contacts), version);
        // Lines that could not be written are missing from the first text, so the contacts read
        // from it give no cause for a warning.
        EXPECT_TRUE(second.warnings.empty());
        // Card by card, so that a failure shows the contact.
        auto it = book.begin();
        // 11 is the length of "END:VCARD" with its CR LF. The two positions are kept apart so that
        // pieces of different length can still be shown side by side.
        for (std::size_t at = 0, other = 0; at < first.text.size(); ++it) {
            const std::size_t end = first.text.find("END:VCARD\r\n", at) + 11;
            const std::size_t other_end = second.text.find("END:VCARD\r\n", other) + 11;
            ASSERT_EQ(second.text.substr(other, other_end - other), first.text.substr(at, end - at))
                << "contact " << it->first;
            at = end;
            other = other_end;
        }
        // The loop ends with the first text; this also catches anything the second has beyond it.
        EXPECT_EQ(second.text, first.text);
    }
}

}  // namespace
}  // namespace orv::test
