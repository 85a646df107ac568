// SPDX-License-Identifier: MIT
// The forms the reader takes, one small card each, and the exact text of
// every warning it gives.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "encoding/base64.h"
#include "tests/interchange/support.h"

namespace orv::test {
using namespace orv::interchange;
namespace {

// A 3.0 card around the given lines, with CR LF.
Bytes card(const std::string& lines, const std::string& version = "3.0") {
    // The rows separate their lines with a plain LF, which becomes CR LF here. A line that starts
    // with a blank is thus a fold, while \\n in a row is a backslash and an n that reach the
    // reader as an escape.
    Bytes text = "BEGIN:VCARD\r\nVERSION:" + version + "\r\n";
    for (std::size_t start = 0; start < lines.size();) {
        std::size_t end = lines.find('\n', start);
        // The last line needs no LF of its own. An empty line between two others is kept, which
        // the base64 rows rely on.
        if (end == std::string::npos) end = lines.size();
        text += lines.substr(start, end - start) + "\r\n";
        start = end + 1;
    }
    return text + "END:VCARD\r\n";
}

// The name becomes part of the test's name, so it has to be unique and made of letters, digits and
// underscores. The input is a whole text, line ends included, and check sees the one contact that
// comes of it.
struct FormCase {
    const char* name;
    Bytes input;
    std::function<void(const Contact&)> check;
};

// GoogleTest finds this by the namespace of the type, so it has to stay beside FormCase. Without
// it a failure would show the raw bytes of the struct.
void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

// Null both when there are no events and when the first is of another class, so the rows assert on
// it before they read through it. The contact still owns the birthday.
const Birthday* first_birthday(const Contact& c) {
    return c.m_events.empty() ? nullptr : dynamic_cast<const Birthday*>(c.m_events[0].get());
}

// at() throws where the card gave fewer events than the row asks for, and the test then fails
// instead of reading past the end.
std::vector<int> date_of(const Contact& c, std::size_t i = 0) {
    const auto* event = dynamic_cast<const Event*>(c.m_events.at(i).get());
    const DateTime& d = event->m_date;
    return {d.year(), d.month(), d.day(), d.hour(), d.minute(), d.second()};
}

// The table is built on the first call and then stays, so it does not depend on the order in which
// static objects are set up, and the reference remains good.
const std::vector<FormCase>& form_cases() {
    static const std::vector<FormCase> cases = {
        // Line ends and folds.
        {"lf_line_ends", "BEGIN:VCARD\nVERSION:3.0\nN:Lee;Ann\nEND:VCARD\n",
         [](const Contact& c) { EXPECT_EQ(c.m_first, "Ann"); }},
        {"no_line_end_at_the_end", "BEGIN:VCARD\r\nN:Lee;Ann\r\nEND:VCARD",
         [](const Contact& c) { EXPECT_EQ(c.m_last, "Lee"); }},
        {"fold_inside_a_utf8_sequence", card("NOTE:caf\xC3\n \xA9 au lait"),
         [](const Contact& c) { EXPECT_EQ(c.m_note, "café au lait"); }},
        {"fold_with_tab_keeps_the_space_after_it", card("NOTE:one\n\t two"),
         [](const Contact& c) { EXPECT_EQ(c.m_note, "one two"); }},
        {"fold_inside_the_parameters", card("TEL;TY\n PE=ce\n ll:1"),
         [](const Contact& c) { EXPECT_EQ(c.m_phones.at(0).m_kind, "cell"); }},
        // Old Mac programs end lines in CR alone.
        {"cr_line_ends", "BEGIN:VCARD\rVERSION:3.0\rN:Lee;Ann\rNOTE:one\r two\rEND:VCARD\r",
         [](const Contact& c) {
             EXPECT_EQ(c.m_first, "Ann");
             // A CR followed by a space is a fold as well, and the space goes with it: "one" and
             // "two" join without a gap.
             EXPECT_EQ(c.m_note, "onetwo");
         }},
        {"cr_line_ends_in_quoted_printable",
         "BEGIN:VCARD\rVERSION:2.1\rN:Lee;Ann\rNOTE;ENCODING=QUOTED-PRINTABLE:tw=\ro=0D=0Athree=\rEND:VCARD\r",
         [](const Contact& c) { EXPECT_EQ(c.m_note, "two\nthree"); }},
        {"every_line_end_in_one_card", "BEGIN:VCARD\r\nN:Lee;Ann\rNOTE:a\n b\r c\r\nEND:VCARD\n",
         [](const Contact& c) { EXPECT_EQ(c.m_note, "abc"); }},
        // Parameters in every form.
        {"bare_types_of_2_1", card("TEL;WORK;VOICE:1", "2.1"),
         [](const Contact& c) { EXPECT_EQ(c.m_phones.at(0).m_kind, "work,voice"); }},
        {"repeated_type_parameters_and_duplicates", card("TEL;TYPE=HOME;type=Voice;TYPE=home:1"),
         [](const Contact& c) { EXPECT_EQ(c.m_phones.at(0).m_kind, "home,voice"); }},
        {"quoted_type_list", card("TEL;TYPE=\"cell,text\":1"),
         [](const Contact& c) { EXPECT_EQ(c.m_phones.at(0).m_kind, "cell,text"); }},
        {"type_that_is_not_a_word", card("TEL;TYPE=\"Summer house\":1"),
         [](const Contact& c) { EXPECT_EQ(c.m_phones.at(0).m_kind, ";TYPE=Summer house"); }},
        {"lower_case_names", card("tel;type=cell:1\nemail:a@b\nnote:n"),
         [](const Contact& c) {
             EXPECT_EQ(c.m_phones.at(0).m_kind, "cell");
             EXPECT_EQ(c.m_email, "a@b");
             EXPECT_EQ(c.m_note, "n");
         }},
        // A LABEL of 2.1 and 3.0 is the LABEL parameter of its address, as 4.0
        // has it: the one of its group, else the first of its types without one.
        {"label_goes_to_the_address_of_its_types",
         card("ADR;TYPE=work:;;1 Main St;Town;;;\nADR;TYPE=HOME:;;2 Elm;Town;;;\nLABEL;TYPE=home:2 Elm\\nTown\n"
              "LABEL;TYPE=home:no second one"),
         [](const Contact& c) {
             // The home label passes by the first address, whose type is work, and goes to the
             // second. HOME and home match, since types are put in lower case.
             EXPECT_EQ(c.m_addresses.at(0).kind, "work");
             EXPECT_EQ(c.m_addresses.at(1).kind, "home;LABEL=\"2 Elm^nTown\"");
             // The home address already has its label by now, so the second one finds no address
             // to go to and stays a line.
             EXPECT_EQ(c.m_kept, (std::vector<Bytes>{"LABEL;TYPE=home:no second one"}));
         }},
        {"label_goes_to_the_address_of_its_group", card("item2.ADR;TYPE=work:;;3 Oak;;;;\nitem2.LABEL:3 Oak"),
         [](const Contact& c) {
             // The group alone joins these two, as the label has no types and the address has one.
             // The value needs no quotes, since a space is allowed without them. The group is not
             // kept, because nothing else refers to it.
             EXPECT_EQ(c.m_addresses.at(0).kind, "work;LABEL=3 Oak");
             EXPECT_TRUE(c.m_kept.empty());
         }},
        {"label_that_is_no_address_s_stays",
         card("ADR;TYPE=home:;;a;;;;\nLABEL;TYPE=work:b\nLABEL;LANGUAGE=de;TYPE=home:c\nLABEL;TYPE=home:"),
         [](const Contact& c) {
             EXPECT_EQ(c.m_addresses.at(0).kind, "home");
             // Three reasons to stay: no address has the type work, a LANGUAGE would be lost in
             // the address's parameter, and an empty label has nothing to give.
             EXPECT_EQ(c.m_kept,
                       (std::vector<Bytes>{"LABEL;TYPE=work:b", "LABEL;LANGUAGE=de;TYPE=home:c", "LABEL;TYPE=home:"}));
         }},
        {"address_with_a_label_of_its_own_takes_no_other", card("ADR;LABEL=x:;;a;;;;\nLABEL:y", "4.0"),
         [](const Contact& c) {
             // Without types on either side the two would match, but taking y would overwrite the
             // label that the address brought with it.
             EXPECT_EQ(c.m_addresses.at(0).kind, ";LABEL=x");
             EXPECT_EQ(c.m_kept, (std::vector<Bytes>{"LABEL:y"}));
         }},
        {"address_that_is_its_label_alone", card("ADR;TYPE=home;LABEL=\"PO 1^nTown\":;;;;;;\nADR:;;;;;;", "4.0"),
         [](const Contact& c) {
             // Both addresses have seven empty fields. The first stays for its label, the second
             // has nothing to say and is dropped.
             ASSERT_EQ(c.m_addresses.size(), 1u);
             EXPECT_EQ(c.m_addresses[0].kind, "home;LABEL=\"PO 1^nTown\"");
             EXPECT_EQ(c.m_addresses[0].street, "");
         }},
        // A group stays with a mapped property where a kept line of the same
        // group refers to it; a group that only held a label goes.
        {"group_stays_where_a_kept_line_refers_to_it",
         card("item3.ADR;TYPE=home:;;1 Loop;;;;\nitem3.X-ABADR:us\nitem1.EMAIL:a@b\nitem1.X-ABLabel:Club\n"
              "ITEM5.TEL:1\nitem5.X-ABLabel:_$!<Other>!$_\nitem5.X-FOO:bar"),
         [](const Contact& c) {
             // X-ABADR stays a line and names item3, so the address must remember that group. The
             // label of item1 went into the e-mail's kind, which leaves nothing to refer to it.
             EXPECT_EQ(c.m_addresses.at(0).kind, "home;X-ORV-GROUP=item3");
             EXPECT_EQ(c.m_email_kind, "Club");
             // The group matches in any case but is kept as the property spelled it, here ITEM5.
             // It stays for X-FOO, not for the label, which has been taken in.
             EXPECT_EQ(c.m_phones.at(0).m_kind, "_$!<Other>!$_;X-ORV-GROUP=ITEM5");
             EXPECT_EQ(c.m_kept, (std::vector<Bytes>{"item3.X-ABADR:us", "item5.X-FOO:bar"}));
         }},
        // The house number our writer put into the street comes out again,
        // unless another program changed the street.
        {"house_number_in_the_street",
         card("ADR;TYPE=home;X-ORV-NUMBER=5:;;5 High St;Oxford;;;UK\n"
              "ADR;X-ORV-NUMBER=5:;;7 High St;Oxford;;;UK\n"
              "ADR;X-ORV-NUMBER=12a:;;Hauptstraße 12a;;;;Deutschland"),
         [](const Contact& c) {
             // The rows below index all three addresses, so the test must stop here if one is
             // missing.
             ASSERT_EQ(c.m_addresses.size(), 3u);
             EXPECT_EQ(c.m_addresses[0].name_or_number, "5");
             EXPECT_EQ(c.m_addresses[0].street, "High St");
             EXPECT_EQ(c.m_addresses[0].kind, "home");
             // The street starts with 7 where the parameter says 5, so the street stays as it is
             // and no number is set. The parameter goes in either case, as the empty kind below
             // shows.
             EXPECT_EQ(c.m_addresses[1].name_or_number, "");
             EXPECT_EQ(c.m_addresses[1].street, "7 High St");
             EXPECT_EQ(c.m_addresses[1].kind, "");
             // In Germany the number stands after the street, so here it is taken off the end.
             EXPECT_EQ(c.m_addresses[2].name_or_number, "12a");
             EXPECT_EQ(c.m_addresses[2].street, "Hauptstraße");
         }},
        {"rfc_6868_in_a_label_parameter",
         card("ADR;TYPE=work;LABEL=\"Acme ^'Labs^'^n1 Main St ^^ Rear\":;;1 Main St;Springfield;;;"),
         [](const Contact& c) {
             // The label is decoded on reading and encoded again in the kind: ^' is a quote, ^n a
             // line break and ^^ a caret. The quotes around it are needed as soon as any of these
             // occurs.
             EXPECT_EQ(c.m_addresses.at(0).kind, "work;LABEL=\"Acme ^'Labs^'^n1 Main St ^^ Rear\"");
             EXPECT_EQ(c.m_addresses.at(0).street, "1 Main St");
         }},
        {"other_parameters_stay_in_the_kind", card("EMAIL;PID=1.1,2.1;ALTID=3;TYPE=work:a@b", "4.0"),
         [](const Contact& c) { EXPECT_EQ(c.m_email_kind, "work;PID=1.1,2.1;ALTID=3"); }},
        // Groups and labels.
        {"label_of_a_group_in_any_case", card("ITEM7.TEL:1\nitem7.X-ABLABEL:Boat"),
         [](const Contact& c) {
             EXPECT_EQ(c.m_phones.at(0).m_kind, "Boat");
             // A label taken into a kind must not stay a line too, or a written card would carry
             // it twice.
             EXPECT_TRUE(c.m_kept.empty());
         }},
        {"label_before_its_property", card("item1.X-ABLabel:Boat\nitem1.TEL;TYPE=cell:1"),
         [](const Contact& c) { EXPECT_EQ(c.m_phones.at(0).m_kind, "Boat;TYPE=cell"); }},
        {"label_that_is_a_type_word_joins_the_types", card("item1.TEL;TYPE=cell:1\nitem1.X-ABLabel:other"),
         [](const Contact& c) { EXPECT_EQ(c.m_phones.at(0).m_kind, "cell,other"); }},
        {"label_with_a_semicolon_is_quoted", card("item1.TEL:1\nitem1.X-ABLabel:a\\;b"),
         [](const Contact& c) { EXPECT_EQ(c.m_phones.at(0).m_kind, "\"a;b\""); }},
        // Two labels in one group say no more whose each is: all stay lines of
        // their own, and the properties keep the group, or the next read
        // would pair them otherwise.
        {"group_with_two_labels_keeps_both",
         card("item1.URL:https\\://p.example\nitem1.X-ABLabel:blog\nitem1.EMAIL:t@club\nitem1.X-ABLabel:Club"),
         [](const Contact& c) {
             EXPECT_EQ(c.m_email_kind, ";X-ORV-GROUP=item1");
             ASSERT_EQ(c.card().m_urls.size(), 1u);
             EXPECT_EQ(c.card().m_urls[0].m_kind, ";X-ORV-GROUP=item1");
             // The backslash before the colon goes, as punctuation that needs no escape loses it.
             EXPECT_EQ(c.card().m_urls[0].m_url, "https://p.example");
             EXPECT_EQ(c.m_kept, (std::vector<Bytes>{"item1.X-ABLabel:blog", "item1.X-ABLabel:Club"}));
         }},
        {"group_without_label_is_dropped", card("item2.EMAIL;TYPE=home:a@b"),
         [](const Contact& c) { EXPECT_EQ(c.m_email_kind, "home"); }},
        // Quoted-printable and character sets.
        {"quoted_printable_latin1", card("NOTE;ENCODING=QUOTED-PRINTABLE;CHARSET=ISO-8859-1:caf=E9", "2.1"),
         [](const Contact& c) { EXPECT_EQ(c.m_note, "café"); }},
        {"quoted_printable_windows_1252_euro", card("NOTE;QUOTED-PRINTABLE;CHARSET=windows-1252:=80 5", "2.1"),
         [](const Contact& c) { EXPECT_EQ(c.m_note, "€ 5"); }},
        {"quoted_printable_soft_breaks_and_line_breaks",
         card("NOTE;ENCODING=QUOTED-PRINTABLE:one=0D=0Atw=\no=\n three", "2.1"),
         [](const Contact& c) { EXPECT_EQ(c.m_note, "one\ntwo three"); }},
        {"quoted_printable_components", card("N;ENCODING=QUOTED-PRINTABLE:M=C3=BCller;J=C3=BCrgen", "2.1"),
         [](const Contact& c) {
             // C3 BC is ü in UTF-8, which is how decoded bytes are read when no CHARSET is given.
             EXPECT_EQ(c.m_last, "Müller");
             EXPECT_EQ(c.m_first, "Jürgen");
         }},
        {"quoted_printable_that_is_not", card("NOTE;ENCODING=QUOTED-PRINTABLE:a=G1 b=", "2.1"),
         [](const Contact& c) { EXPECT_EQ(c.m_note, "a=G1 b"); }},
        {"invalid_utf8_is_windows_1252", card("N:M\xFCller;J\xFCrgen"),
         [](const Contact& c) { EXPECT_EQ(c.m_last, "Müller"); }},
        {"kept_line_loses_its_transfer_encoding",
         card("X-NICK;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:J=C3=B6rg=0D=0Ai", "2.1"),
         [](const Contact& c) { EXPECT_EQ(c.m_kept, std::vector<Bytes>{"X-NICK:Jörg\\ni"}); }},
        {"kept_line_with_a_charset", card("X-EVOLUTION-FILE-AS;CHARSET=ISO-8859-1:Soci\xE9t\xE9"),
         [](const Contact& c) { EXPECT_EQ(c.m_kept, std::vector<Bytes>{"X-EVOLUTION-FILE-AS:Société"}); }},
        {"field_with_a_charset", card("ORG;CHARSET=ISO-8859-1:Soci\xE9t\xE9"),
         [](const Contact& c) {
             EXPECT_EQ(c.card().m_org, "Société");
             // CHARSET has done its work once the text is UTF-8, so it is no reason to keep the
             // line.
             EXPECT_TRUE(c.m_kept.empty());
         }},
        {"list_of_encodings_is_no_encoding", card("X-A;ENCODING=QUOTED-PRINTABLE,B:a=3Db"),
         [](const Contact& c) { EXPECT_EQ(c.m_kept, std::vector<Bytes>{"X-A;ENCODING=QUOTED-PRINTABLE,B:a=3Db"}); }},
        {"base64_folded", card("PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQ\n SkZJ"),
         [](const Contact& c) {
             // The fold is taken out before decoding: the twelve characters together make nine
             // bytes.
             EXPECT_EQ(c.card().m_photo.m_data, *encoding::base64_decoded("/9j/4AAQSkZJ"));
             EXPECT_EQ(c.card().m_photo.m_media_type, "image/jpeg");
             EXPECT_TRUE(c.m_kept.empty());
         }},
        // Old phones let base64 run on over lines that are not indented,
        // folded ones among them; an empty line ends it. Base64 that is none
        // (padding in the middle) stays as it is.
        {"base64_running_on_over_lines_not_indented",
         card("PHOTO;ENCODING=BASE64;TYPE=JPEG:/9j/\n4AAQ\n SkZJ\nRgAB==\n\nNOTE:n", "2.1"),
         [](const Contact& c) {
             // The pieces /9j/, 4AAQ, SkZJ and RgAB== are joined whether indented or not. The kept
             // line holds the joined text, without a trace of the line breaks.
             EXPECT_EQ(c.m_kept, std::vector<Bytes>{"PHOTO;ENCODING=BASE64;TYPE=JPEG:/9j/4AAQSkZJRgAB=="});
             EXPECT_EQ(c.m_note, "n");
         }},
        {"bare_base64_runs_on_as_well", card("PHOTO;JPEG;BASE64:AAAA\nBBBB\n CCCC\nNOTE:n", "2.1"),
         [](const Contact& c) {
             EXPECT_EQ(c.card().m_photo.m_data, *encoding::base64_decoded("AAAABBBBCCCC"));
             // Two bare words with two uses: JPEG gives the media type and BASE64 the encoding. No
             // empty line is needed before the note, as its colon already shows that it is no
             // base64.
             EXPECT_EQ(c.card().m_photo.m_media_type, "image/jpeg");
             EXPECT_EQ(c.m_note, "n");
         }},
        // A property whose first line only looks like base64, folded as
        // the writer folds a long name.
        {"property_folded_after_base64_is_a_property", card("PHOTO;ENCODING=b:AAAA\nXABCDEF\n GHI;X=1:y"),
         [](const Contact& c) {
             // AAAA is 24 zero bits and so three zero bytes. Had the next line been taken for
             // base64, the photo would be longer and the property lost; its colon appears only
             // after the fold is undone.
             EXPECT_EQ(c.card().m_photo.m_data, Bytes(3, '\0'));
             // Without a TYPE the media type stays empty.
             EXPECT_EQ(c.card().m_photo.m_media_type, "");
             EXPECT_EQ(c.m_kept, (std::vector<Bytes>{"XABCDEFGHI;X=1:y"}));
         }},
        {"utf8_byte_order_mark", "\xEF\xBB\xBF" + card("N:Lee;Ann"),
         [](const Contact& c) { EXPECT_EQ(c.m_first, "Ann"); }},
        {"utf16_big_endian",
         [] {
             const Bytes text = card("N:Lee;Ann\nNOTE:\xE2\x82\xAC");
             // FE FF is the byte order mark with the high byte first, and every unit after it has
             // to follow that order.
             Bytes utf16 = "\xFE\xFF";
             for (std::size_t i = 0; i < text.size(); ++i) {
                 // The euro sign is three bytes in UTF-8 but the single unit 20 AC in UTF-16. The
                 // index moves on by two here, and the loop adds the third step.
                 if (text.compare(i, 3, "\xE2\x82\xAC") == 0) {
                     utf16 += "\x20\xAC";
                     i += 2;
                 } else {
                     // An ASCII character is a zero byte and then itself. The zero is appended as
                     // a char, since a string literal would end at it and add nothing.
                     utf16 += '\0';
                     utf16 += text[i];
                 }
             }
             return utf16;
         }(),
         [](const Contact& c) {
             EXPECT_EQ(c.m_first, "Ann");
             // The note proves more than the name does: a reader that only dropped the zero bytes
             // would get Ann right and the euro sign wrong.
             EXPECT_EQ(c.m_note, "€");
         }},
        // Escapes and empty values.
        {"escapes", card("NOTE:a\\,b\\;c\\\\d\\ne\\Nf\\xg"),
         [](const Contact& c) { EXPECT_EQ(c.m_note, "a,b;c\\d\ne\nf\\xg"); }},
        // Gmail's \" and the like: a backslash before punctuation that needs
        // no escape goes; before a letter or digit it stays.
        {"needless_escapes", card("NOTE:say \\\"hi\\\" at 8\\:30\\/9 in C:\\Users\\2 \\"),
         [](const Contact& c) { EXPECT_EQ(c.m_note, "say \"hi\" at 8:30/9 in C:\\Users\\2 \\"); }},
        {"escaped_separators_in_components", card("ADR:;;1\\; Main\\, Rear;Town;;;"),
         [](const Contact& c) { EXPECT_EQ(c.m_addresses.at(0).street, "1; Main, Rear"); }},
        {"more_than_seven_address_components", card("ADR:a;b;c;d;e;f;g;h"),
         [](const Contact& c) {
             EXPECT_EQ(c.m_addresses.at(0).po_box, "a");
             // The eighth part has no field of its own. It joins the last one with its semicolon,
             // so no text is lost.
             EXPECT_EQ(c.m_addresses.at(0).country, "g;h");
         }},
        {"empty_values_are_dropped", card("N:Lee;Ann\nEMAIL:\nTEL;TYPE=cell:\nADR:;;;;;;\nBDAY:\nANNIVERSARY:"),
         [](const Contact& c) {
             // Each of these lines is well formed but has no value, so it gives neither a field,
             // nor a kept line, nor a warning.
             EXPECT_TRUE(c.m_email.empty());
             EXPECT_TRUE(c.m_phones.empty());
             EXPECT_TRUE(c.m_addresses.empty());
             EXPECT_TRUE(c.m_events.empty());
             EXPECT_TRUE(c.m_kept.empty());
         }},
        // Dates.
        {"bday_basic", card("BDAY:19900412"),
         [](const Contact& c) {
             // The check two lines down reads through the pointer, so the test has to stop here if
             // there is no birthday.
             ASSERT_NE(first_birthday(c), nullptr);
             EXPECT_EQ(date_of(c), (std::vector<int>{1990, 4, 12, 0, 0, 0}));
             // With no X-ORV-KIND the event gets this name by default.
             EXPECT_EQ(first_birthday(c)->m_event, "Birthday");
         }},
        {"bday_extended_with_value_date", card("BDAY;VALUE=date:1990-04-12"),
         [](const Contact& c) {
             EXPECT_EQ(date_of(c), (std::vector<int>{1990, 4, 12, 0, 0, 0}));
         }},
        {"bday_without_year", card("BDAY:--0412", "4.0"),
         [](const Contact& c) {
             // 1604 stands for a missing year, as in the table of dates in pieces_test.cpp.
             EXPECT_EQ(date_of(c), (std::vector<int>{1604, 4, 12, 0, 0, 0}));
         }},
        {"bday_without_year_extended", card("BDAY:--04-12"),
         [](const Contact& c) {
             EXPECT_EQ(date_of(c), (std::vector<int>{1604, 4, 12, 0, 0, 0}));
         }},
        {"bday_apple_omitted_year", card("BDAY;X-APPLE-OMIT-YEAR=1900:1900-02-29"),
         [](const Contact& c) {
             // The year in the parameter is the year of the value, so it counts as left out and
             // becomes 1604. This must happen before the day is checked: 1900 was no leap year, so
             // 1900-02-29 alone would be refused.
             EXPECT_EQ(date_of(c), (std::vector<int>{1604, 2, 29, 0, 0, 0}));
         }},
        {"bday_with_time_and_zone", card("BDAY:1990-04-12T08:30:15+02:00"),
         [](const Contact& c) {
             // The zone is not applied: the clock time stays 8:30:15 and is not moved to UTC.
             EXPECT_EQ(date_of(c), (std::vector<int>{1990, 4, 12, 8, 30, 15}));
         }},
        {"bday_basic_date_time", card("BDAY:19900412T0830Z", "4.0"),
         [](const Contact& c) {
             EXPECT_EQ(date_of(c), (std::vector<int>{1990, 4, 12, 8, 30, 0}));
         }},
        {"bday_as_text_is_kept", card("BDAY;VALUE=text:circa 1800", "4.0"),
         [](const Contact& c) {
             // VALUE=text says openly that this is no date, so the line is kept without a warning.
             // The same kind of text without that parameter gets one, as the "dates_that_are_not"
             // row shows.
             EXPECT_TRUE(c.m_events.empty());
             EXPECT_EQ(c.m_kept, std::vector<Bytes>{"BDAY;VALUE=text:circa 1800"});
         }},
        {"bday_with_other_parameters_is_kept", card("BDAY;ALTID=1;CALSCALE=gregorian:19900412", "4.0"),
         [](const Contact& c) {
             // The date itself could be read, but an event has no place for ALTID and CALSCALE, so
             // the whole line is kept and no event is made beside it.
             EXPECT_TRUE(c.m_events.empty());
             EXPECT_EQ(c.m_kept, std::vector<Bytes>{"BDAY;ALTID=1;CALSCALE=gregorian:19900412"});
         }},
        {"bday_with_our_parameters",
         card("BDAY;x-orv-time=0830;X-ORV-KIND=Party,late;X-ORV-DETAILS=\"Cake ^n ^'x^' ^^\":19900412"),
         [](const Contact& c) {
             ASSERT_NE(first_birthday(c), nullptr);
             // The date has no time of its own, so 0830 supplies it, with the seconds at zero. The
             // parameter's name counts in any case.
             EXPECT_EQ(date_of(c), (std::vector<int>{1990, 4, 12, 8, 30, 0}));
             // The comma is unquoted and so splits the value in two; the parts are joined again
             // with the comma.
             EXPECT_EQ(first_birthday(c)->m_event, "Party,late");
             EXPECT_EQ(first_birthday(c)->m_details, "Cake \n \"x\" ^");
             EXPECT_TRUE(c.m_kept.empty());
         }},
        {"our_time_replaces_the_value_s_own_and_an_empty_kind_stays_empty",
         card("ANNIVERSARY;X-ORV-TIME=235905;X-ORV-KIND=\"\":--0601T1000", "4.0"),
         [](const Contact& c) {
             ASSERT_EQ(c.m_events.size(), 1u);
             // 235905 wins over the T1000 in the value, while the day and the missing year still
             // come from the value.
             EXPECT_EQ(date_of(c), (std::vector<int>{1604, 6, 1, 23, 59, 5}));
             // A kind given as empty is not the same as none given, which would bring in a default
             // name.
             EXPECT_EQ(dynamic_cast<const Event&>(*c.m_events[0]).m_event, "");
         }},
        {"bday_whose_parameters_of_ours_cannot_be_read_is_kept",
         card("BDAY;X-ORV-TIME=2400:19900412\nBDAY;X-ORV-TIME=830:19900412\n"
              "BDAY;X-ORV-DETAILS=a;X-ORV-DETAILS=b:19900412\nBDAY;X-ORV-TIME=0800,0900:19900412"),
         [](const Contact& c) {
             // Each line fails in its own way: there is no hour 24, 830 has three digits, the
             // details come twice, and a time has two values. Such a line is kept whole, since an
             // event made from half of it would lose the rest.
             EXPECT_TRUE(c.m_events.empty());
             EXPECT_EQ(c.m_kept, (std::vector<Bytes>{"BDAY;X-ORV-TIME=2400:19900412", "BDAY;X-ORV-TIME=830:19900412",
                                                     "BDAY;X-ORV-DETAILS=a;X-ORV-DETAILS=b:19900412",
                                                     "BDAY;X-ORV-TIME=0800,0900:19900412"}));
         }},
        {"two_birthdays", card("BDAY:19900412\nBDAY:19910101"),
         [](const Contact& c) {
             // A second birthday is an event like the first, unlike a second UID, which stays a
             // line. They keep the order of the card.
             ASSERT_EQ(c.m_events.size(), 2u);
             EXPECT_EQ(date_of(c, 1), (std::vector<int>{1991, 1, 1, 0, 0, 0}));
         }},
        {"anniversary_forms", card("ANNIVERSARY:20100904\nX-ANNIVERSARY:2011-05-06\nX-EVOLUTION-ANNIVERSARY:--0708"),
         [](const Contact& c) {
             ASSERT_EQ(c.m_events.size(), 3u);
             // All three property names lead to the same class. The text is compared and not the
             // pointers, as EXPECT_EQ would do with C strings.
             for (const auto& event : c.m_events) EXPECT_STREQ(event->class_name(), "Anniversary");
             EXPECT_EQ(date_of(c, 2), (std::vector<int>{1604, 7, 8, 0, 0, 0}));
         }},
        {"orv_event", card("X-ORV-EVENT:Gig;Party\\; at 8;20231231T234500;front row\\, left"),
         [](const Contact& c) {
             ASSERT_EQ(c.m_events.size(), 1u);
             // The first part of the value picks the class; the event's text, its date and its
             // details follow. A cast to a reference throws if the class is another, so a wrong
             // pick fails the test. The escaped semicolon in the text does not split.
             const auto& gig = dynamic_cast<const Gig&>(*c.m_events[0]);
             EXPECT_EQ(gig.m_event, "Party; at 8");
             EXPECT_EQ(gig.m_details, "front row, left");
             EXPECT_EQ(date_of(c), (std::vector<int>{2023, 12, 31, 23, 45, 0}));
         }},
        // As Radicale stores it: kept as text, every semicolon escaped.
        {"orv_event_escaped_by_a_server",
         card("X-ORV-EVENT:Gig\\;Party\\; at 8\\;20231231T234500\\;front row\\, left\\; row 2\n"
              "X-ORV-EVENT:Meeting\\;Meeting\\;\\;"),
         [](const Contact& c) {
             ASSERT_EQ(c.m_events.size(), 2u);
             const auto& gig = dynamic_cast<const Gig&>(*c.m_events[0]);
             // With every semicolon escaped, the one inside "Party; at 8" looks just like a
             // separator. It still has to end up in the event's text and must not push the date
             // and the details one place along.
             EXPECT_EQ(gig.m_event, "Party; at 8");
             EXPECT_EQ(gig.m_details, "front row, left; row 2");
             EXPECT_EQ(date_of(c), (std::vector<int>{2023, 12, 31, 23, 45, 0}));
             // The date part is empty here. That gives an event without a valid date, not a line
             // that cannot be read.
             EXPECT_FALSE(dynamic_cast<const Event&>(*c.m_events[1]).m_date.is_valid());
             EXPECT_TRUE(c.m_kept.empty());
         }},
        {"orv_event_with_an_invalid_date", card("X-ORV-EVENT:Meeting;Meeting;;"),
         [](const Contact& c) {
             ASSERT_EQ(c.m_events.size(), 1u);
             // An empty date passes without a warning, whereas the 2024 in "unreadable_orv_events"
             // is refused: it is there but is no full date.
             EXPECT_FALSE(dynamic_cast<const Event&>(*c.m_events[0]).m_date.is_valid());
         }},
        // Names.
        // FN alone gives no names: none are guessed from it. It is the
        // contact's formatted name.
        {"fn_alone_gives_empty_names_and_its_fn", card("FN:Mary Ann van Dyke", "4.0"),
         [](const Contact& c) {
             EXPECT_EQ(c.m_first, "");
             EXPECT_EQ(c.m_last, "");
             EXPECT_EQ(c.card().m_formatted_name, "Mary Ann van Dyke");
             // The FN has moved into its field, so no line of it is kept.
             EXPECT_TRUE(c.m_kept.empty());
         }},
        {"fn_of_one_word_likewise", card("FN:Mum", "4.0"),
         [](const Contact& c) {
             EXPECT_EQ(c.m_first, "");
             EXPECT_EQ(c.card().m_formatted_name, "Mum");
         }},
        {"fn_that_is_the_email_address_gives_no_names", card("FN:ann@example.org\nEMAIL:ann@example.org", "4.0"),
         [](const Contact& c) {
             EXPECT_EQ(c.m_first, "");
             EXPECT_EQ(c.m_last, "");
             EXPECT_TRUE(c.m_kept.empty());
             // An address standing in for a name says nothing new, so it is stored neither as a
             // name nor as a line.
             EXPECT_EQ(c.card().m_formatted_name, "");
         }},
        {"organisation_keeps_its_fn", card("KIND:org\nFN:Acme Widgets", "4.0"),
         [](const Contact& c) {
             EXPECT_EQ(c.m_first, "");
             EXPECT_EQ(c.card().m_formatted_name, "Acme Widgets");
             // KIND has no field and stays a line, while the FN goes into its field as it does for
             // a person.
             EXPECT_EQ(c.m_kept, (std::vector<Bytes>{"KIND:org"}));
         }},
        {"fn_with_an_empty_n", card("FN:Lee\\, Ann\nN:;;;;"),
         [](const Contact& c) {
             EXPECT_EQ(c.m_first, "");
             EXPECT_EQ(c.m_last, "");
             // An N of empty parts counts like no N at all, and the comma in the FN is not taken
             // as a hint of which name is which.
             EXPECT_EQ(c.card().m_formatted_name, "Lee, Ann");
             EXPECT_TRUE(c.m_kept.empty());
         }},
        {"fn_that_differs_from_the_names", card("FN:Ann  Lee\nN:Lee;Ann"),
         [](const Contact& c) {
             EXPECT_EQ(c.m_first, "Ann");
             EXPECT_EQ(c.m_last, "Lee");
             // The parts make "Ann Lee" with one space. The comparison is exact, so the second
             // space is enough for the FN to be stored.
             EXPECT_EQ(c.card().m_formatted_name, "Ann  Lee");
             EXPECT_TRUE(c.m_kept.empty());
         }},
        {"every_part_of_n", card("N:Public;John;Quinlan,Q.;Dr.,Prof.;III,Esq.\nFN:Dr. John Q. Public\\, III\nX-A:b"),
         [](const Contact& c) {
             EXPECT_EQ(c.m_first, "John");
             EXPECT_EQ(c.m_last, "Public");
             // The third, fourth and fifth parts of N are lists split at commas; their order is
             // other names, prefixes, suffixes, after the last and the first name.
             EXPECT_EQ(c.card().m_additional_names, (std::vector<Bytes>{"Quinlan", "Q."}));
             EXPECT_EQ(c.card().m_prefixes, (std::vector<Bytes>{"Dr.", "Prof."}));
             EXPECT_EQ(c.card().m_suffixes, (std::vector<Bytes>{"III", "Esq."}));
             // The parts would not give this text, with its shortened middle name and its comma,
             // so it has to be stored.
             EXPECT_EQ(c.card().m_formatted_name, "Dr. John Q. Public, III");
             EXPECT_EQ(c.m_kept, (std::vector<Bytes>{"X-A:b"}));
         }},
        {"fn_that_the_parts_make_is_not_stored", card("N:Lee;Ann;Marie;;Jr.\nFN:Ann Marie Lee Jr."),
         [](const Contact& c) {
             EXPECT_EQ(c.card().m_suffixes, std::vector<Bytes>{"Jr."});
             // First, other and last name and the suffix joined by spaces give exactly this FN, so
             // there is nothing to store. A filled field would go stale when a name is edited.
             EXPECT_EQ(c.card().m_formatted_name, "");
         }},
        // N and FN that say more than the fields hold stay the card's own,
        // the first and last name taken from N.
        {"n_with_a_parameter_stays_with_its_fn", card("N;SORT-AS=\"Lee,Ann\":Lee;Ann;;;Jr.\nFN:Ann Lee Jr."),
         [](const Contact& c) {
             EXPECT_EQ(c.m_first, "Ann");
             // The suffix stays in the kept N alone. Had it been put into the field as well, the
             // same Jr. would exist in two places.
             EXPECT_TRUE(c.card().m_suffixes.empty());
             // The FN comes first although the card has the N first; the rows below keep this
             // order too.
             EXPECT_EQ(c.m_kept, (std::vector<Bytes>{"FN:Ann Lee Jr.", "N;SORT-AS=\"Lee,Ann\":Lee;Ann;;;Jr."}));
         }},
        {"n_of_six_parts", card("N:Lee;Ann;;;;Smith\nFN:Ann Lee"),
         [](const Contact& c) {
             // N has five parts, so Smith has no field, and the whole line stays together with its
             // FN.
             EXPECT_EQ(c.m_kept, (std::vector<Bytes>{"FN:Ann Lee", "N:Lee;Ann;;;;Smith"}));
         }},
        {"given_names_in_a_list", card("N:Lee;Ann,Marie;;;\nFN:Ann Marie Lee"),
         [](const Contact& c) {
             // The first name is a single text, so the list goes in with its comma, and the kept N
             // is what still knows it as two names.
             EXPECT_EQ(c.m_first, "Ann,Marie");
             EXPECT_EQ(c.m_kept, (std::vector<Bytes>{"FN:Ann Marie Lee", "N:Lee;Ann,Marie;;;"}));
         }},
        {"two_fn", card("N:Lee;Ann\nFN:Ann Lee\nFN:アン・リー"),
         [](const Contact& c) {
             // One field cannot hold two formatted names. The first FN and the N lead the kept
             // lines, and the other FN follows.
             EXPECT_EQ(c.m_kept, (std::vector<Bytes>{"FN:Ann Lee", "N:Lee;Ann", "FN:アン・リー"}));
         }},
        {"plain_names_are_not_kept", card("N:Lee;Ann;;;\nFN:Ann Lee"),
         [](const Contact& c) { EXPECT_TRUE(c.m_kept.empty()); }},
        // The preferred e-mail address.
        {"pref_1_leads", card("EMAIL:a@x\nEMAIL;PREF=2:b@x\nEMAIL;PREF=1:c@x", "4.0"),
         [](const Contact& c) {
             // PREF=1 wins though it comes last. The other two keep the order of the card, and b@x
             // keeps its PREF=2 in its kind.
             EXPECT_EQ(c.m_email, "c@x");
             ASSERT_EQ(c.m_emails.size(), 2u);
             EXPECT_EQ(c.m_emails[0].m_address, "a@x");
             EXPECT_EQ(c.m_emails[1].m_kind, ";PREF=2");
         }},
        {"type_pref_leads", card("EMAIL;TYPE=work:a@x\nEMAIL;TYPE=INTERNET,PREF:b@x"),
         [](const Contact& c) {
             // PREF as a type counts in any case, and it stays in the kind, in lower case, after
             // the address has been moved to the front.
             EXPECT_EQ(c.m_email, "b@x");
             EXPECT_EQ(c.m_email_kind, "internet,pref");
         }},
        {"first_leads_without_preference", card("EMAIL:a@x\nEMAIL:b@x"),
         [](const Contact& c) { EXPECT_EQ(c.m_email, "a@x"); }},
        // Single properties seen twice.
        {"uid_first_one_counts", card("UID:one\nUID:two"),
         [](const Contact& c) {
             EXPECT_EQ(c.m_uid, "one");
             // A contact has one UID, so the second is kept as a line and not lost.
             EXPECT_EQ(c.m_kept, std::vector<Bytes>{"UID:two"});
         }},
        {"empty_uid_gets_a_new_one", card("UID:"), [](const Contact& c) { EXPECT_EQ(c.m_uid, "urn:uuid:test-1"); }},
        {"note_in_a_language_stays_kept", card("NOTE;LANGUAGE=de:Hallo\nNOTE:Hello\nNOTE:again"),
         [](const Contact& c) {
             // The German note comes first but does not take the field, because its LANGUAGE would
             // be lost there. The first plain note does, and the next one stays a line.
             EXPECT_EQ(c.m_note, "Hello");
             EXPECT_EQ(c.m_kept, (std::vector<Bytes>{"NOTE;LANGUAGE=de:Hallo", "NOTE:again"}));
         }},
        {"prodid_is_dropped", card("PRODID:-//Apple Inc.//iPhone OS 17.2//EN\nN:Lee;Ann"),
         [](const Contact& c) { EXPECT_TRUE(c.m_kept.empty()); }},
    };
    return cases;
}

// The class adds nothing of its own. It ties the parameter's type to a name that TEST_P and the
// instantiation below share.
class Forms : public testing::TestWithParam<FormCase> {};

TEST_P(Forms, GiveTheContact) {
    const ReadResult result = read(GetParam().input);
    // A form the reader takes must pass without any warning, so a row fails here even if its own
    // check would have held. This comes first, so a wrong contact is reported together with the
    // warning that explains it.
    EXPECT_EQ(warning_texts(result.warnings), std::vector<std::string>{});
    // The check below needs a first contact, so the test stops if there is none.
    ASSERT_EQ(result.contacts.size(), 1u);
    GetParam().check(result.contacts[0]);
}

// Each row becomes a test such as Reader/Forms.GiveTheContact/bday_basic and can be run alone by
// that name.
INSTANTIATE_TEST_SUITE_P(Reader, Forms, testing::ValuesIn(form_cases()),
                         [](const auto& each) { return std::string(each.param.name); });

// Every warning, with the line it names and the cards that survive it.
struct MessageCase {
    const char* name;
    Bytes input;
    // The full texts in the order they are given, each with its line number. An empty list means
    // that no warning may come.
    std::vector<std::string> warnings;
    // How many cards come through in spite of the warnings.
    std::size_t contacts;
};

// Same purpose as the one for FormCase: a failure shows the row's name and not its bytes.
void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

const std::vector<MessageCase>& message_cases() {
    // Some literals are cut in two after a control character, because a D or an A right behind
    // \x01 or \x7f would be read as one more hex digit. The binary row gives its length, 8, as its
    // first byte is zero and would otherwise end the text at once.
    static const std::vector<MessageCase> cases = {
        {"card_not_closed_at_the_end",
         "BEGIN:VCARD\nFN:A\nEND:VCARD\nBEGIN:VCARD\nFN:B\n",
         {"line 4: the card has no END:VCARD and was skipped"},
         1},
        {"card_not_closed_before_the_next",
         "BEGIN:VCARD\nFN:A\nBEGIN:VCARD\nFN:B\nEND:VCARD\n",
         {"line 1: the card has no END:VCARD and was skipped"},
         1},
        {"repeated_begin_is_one_card", "BEGIN:VCARD\nBEGIN:VCARD\nFN:A\nEND:VCARD\n", {}, 1},
        {"empty_card", "BEGIN:VCARD\nVERSION:4.0\nEND:VCARD\n", {"line 1: the card is empty and was skipped"}, 0},
        {"one_warning_for_a_stretch_outside_cards",
         "junk\nmore junk\nBEGIN:VCARD\nFN:A\nEND:VCARD\n\n\nEND:VCARD\nBEGIN:VADDRESSBOOK\n",
         {"line 1: text outside a card was ignored", "line 8: text outside a card was ignored"},
         1},
        {"not_a_property",
         "BEGIN:VCARD\nFN:A\nno colon\n;TYPE=x:y\nTEL;X Y=1:2\nEND:VCARD\n",
         {"line 3: \"no colon\" is not a vCard property and was ignored",
          "line 4: \";TYPE=x:y\" is not a vCard property and was ignored",
          "line 5: \"TEL;X Y=1:2\" is not a vCard property and was ignored"},
         1},
        // Control characters are dropped before anything reads a line.
        {"long_lines_are_quoted_shortly",
         "BEGIN:VCARD\nFN:A\n\x01" + Bytes(50, 'x') + "\nEND:VCARD\n",
         {"line 3: \"" + std::string(40, 'x') + "...\" is not a vCard property and was ignored"},
         1},
        {"control_characters_are_dropped_from_lines",
         "BEGIN:VCARD\nFN:A" + Bytes(1, '\0') +
             "n\x1b"
             "n\nB\x01"
             "DAY:soon\nEND:VC\x7f"
             "ARD\n",
         {"line 3: BDAY \"soon\" is not a date and was kept as text"},
         1},
        {"nested_end_is_not_a_property",
         "BEGIN:VCARD\nFN:A\nBEGIN:VCALENDAR\nEND:VCALENDAR\nEND:VCARD\n",
         {"line 3: \"BEGIN:VCALENDAR\" is not a vCard property and was ignored",
          "line 4: \"END:VCALENDAR\" is not a vCard property and was ignored"},
         1},
        {"unknown_version",
         "BEGIN:VCARD\nVERSION:2.0\nFN:A\nEND:VCARD\n",
         {"line 2: unknown vCard version \"2.0\", read like 4.0"},
         1},
        {"unknown_charset",
         "BEGIN:VCARD\nFN;CHARSET=SHIFT_JIS:A\nEND:VCARD\n",
         {"line 2: unknown character set \"SHIFT_JIS\", read as UTF-8 or Windows-1252"},
         1},
        {"dates_that_are_not",
         "BEGIN:VCARD\nFN:A\nBDAY:1990\nANNIVERSARY:19900230\nBDAY:next spring\nEND:VCARD\n",
         {"line 3: BDAY \"1990\" is not a date and was kept as text",
          "line 4: ANNIVERSARY \"19900230\" is not a date and was kept as text",
          "line 5: BDAY \"next spring\" is not a date and was kept as text"},
         1},
        {"unreadable_orv_events",
         "BEGIN:VCARD\nFN:A\nX-ORV-EVENT:Party;Party;20240101T000000;\nX-ORV-EVENT:Gig;Gig;2024;\n"
         "X-ORV-EVENT:Gig;Gig\nEND:VCARD\n",
         {"line 3: X-ORV-EVENT \"Party;Party;20240101T000000;\" cannot be read and was kept as text",
          "line 4: X-ORV-EVENT \"Gig;Gig;2024;\" cannot be read and was kept as text",
          "line 5: X-ORV-EVENT \"Gig;Gig\" cannot be read and was kept as text"},
         1},
        {"only_base64_runs_on",
         "BEGIN:VCARD\nFN:A\nNOTE:x\nABCD\nPHOTO;ENCODING=b:AA\n\nEFGH\nX-A;ENCODING=b:AA\nB:C\nEND:VCARD\n",
         {"line 4: \"ABCD\" is not a vCard property and was ignored",
          "line 7: \"EFGH\" is not a vCard property and was ignored"},
         1},
        // Physical lines count, folds included.
        {"line_numbers_count_folded_lines",
         "BEGIN:VCARD\nNOTE:a\n b\n c\nFN:A\n d\nBDAY:x\nEND:VCARD\n",
         {"line 7: BDAY \"x\" is not a date and was kept as text"},
         1},
        {"binary_junk", Bytes("\x00\xFF\xFE\x01\n\x80\x81\n", 8), {"line 1: text outside a card was ignored"}, 0},
        {"a_cr_alone_ends_a_line",
         "BEGIN:VCARD\rFN:A\rBDAY:x\r\nNOTE:n\r\rBDAY:y\nEND:VCARD\r",
         {"line 3: BDAY \"x\" is not a date and was kept as text",
          "line 6: BDAY \"y\" is not a date and was kept as text"},
         1},
    };
    return cases;
}

class Messages : public testing::TestWithParam<MessageCase> {};

TEST_P(Messages, AreExact) {
    const ReadResult result = read(GetParam().input);
    // The lists are compared whole, so a missing, extra or swapped warning fails as surely as a
    // changed word.
    EXPECT_EQ(warning_texts(result.warnings), GetParam().warnings);
    EXPECT_EQ(result.contacts.size(), GetParam().contacts);
}

// Both suites use the prefix Reader; Forms and Messages keep their test names apart.
INSTANTIATE_TEST_SUITE_P(Reader, Messages, testing::ValuesIn(message_cases()),
                         [](const auto& each) { return std::string(each.param.name); });

TEST(Reader, WarningKnowsItsLineAndProblem) {
    const ReadResult result = read("BEGIN:VCARD\nFN:A\nBDAY:soon\nEND:VCARD\n");
    ASSERT_EQ(result.warnings.size(), 1u);
    // The line and the problem are fields of their own, so a caller need not take the text apart
    // to get them.
    EXPECT_EQ(result.warnings[0].line, 3u);
    EXPECT_EQ(result.warnings[0].problem, ReadProblem::not_a_date);
    EXPECT_EQ(result.warnings[0].message(), "BDAY \"soon\" is not a date and was kept as text");
}

TEST(Reader, CardsWithoutUidGetRandomVersion4Uuids) {
    // No source of ids is passed here, so the reader's own random ones are used.
    const ReadResult result = read_vcards("BEGIN:VCARD\nFN:A\nEND:VCARD\nBEGIN:VCARD\nFN:B\nEND:VCARD\n");
    ASSERT_EQ(result.contacts.size(), 2u);
    for (const Contact& c : result.contacts) {
        // Nine characters of "urn:uuid:" and 36 of the UUID make 45. The digits below are found by
        // adding 9 to their place in the UUID.
        ASSERT_EQ(c.m_uid.size(), 45u) << c.m_uid;
        EXPECT_EQ(c.m_uid.substr(0, 9), "urn:uuid:");
        // Place 14 of a UUID is its version, and 4 means random.
        EXPECT_EQ(c.m_uid[9 + 14], '4');
        // Place 19 opens the fourth group and holds the variant. Its top two bits are 1 and 0,
        // which leaves 8, 9, a or b.
        EXPECT_NE(std::string("89ab").find(c.m_uid[9 + 19]), std::string::npos);
    }
    // Each card asks for an id of its own, so two cards of one text must not share one.
    EXPECT_NE(result.contacts[0].m_uid, result.contacts[1].m_uid);
}

// The sink sees each card as it ends, with the line of its BEGIN.
TEST(Reader, StreamsContactsWithTheirLines) {
    // The sink keeps only the line and lets the contact go, as the order and the lines are what
    // this test is about.
    struct Sink : IReadSink {
        std::vector<std::size_t> lines;
        std::vector<std::string> warnings;
        void contact(Contact&&, std::size_t line) override { lines.push_back(line); }
        void warning(ReadWarning&& w) override { warnings.push_back(w.text()); }
    } sink;
    read_vcards("\nBEGIN:VCARD\nFN:A\nEND:VCARD\nBEGIN:VCARD\nFN:B\nBDAY:x\nEND:VCARD\n", sink, numbered_uids());
    EXPECT_EQ(sink.lines, (std::vector<std::size_t>{2, 5}));
    EXPECT_EQ(sink.warnings, std::vector<std::string>{"line 7: BDAY \"x\" is not a date and was kept as text"});
}

}  // namespace
}  // namespace orv::test
