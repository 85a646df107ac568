// SPDX-License-Identifier: MIT
// The pieces under the reader and the writers, where a table says more than
// a whole card: kinds, dates, character sets, quoted-printable, parameter
// values, content lines, unfolding and SHA-1.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interchange/address_label.h"
#include "interchange/charset.h"
#include "interchange/content_line.h"
#include "interchange/dates.h"
#include "interchange/kind.h"
#include "interchange/parameter_value.h"
#include "interchange/quoted_printable.h"
#include "interchange/sha1.h"
#include "interchange/street_line.h"
#include "interchange/uid.h"
#include "interchange/unfold.h"
#include "interchange/version_forms.h"

namespace orv::test {
using namespace orv::interchange;
namespace {

// What parse_kind makes of a text, written out.
std::string describe(const Kind& kind) {
    // A bar follows each type and braces close in each value, so an empty list reads "types[]" and
    // one empty type would read "types[|]". The group is not written, so a kind that loses its
    // group still compares equal here; GroupIsNoParameter looks at the group by itself.
    std::string text = "label[" + kind.label + "] types[";
    for (const Bytes& t : kind.types) text += t + "|";
    text += "]";
    for (const KindParameter& p : kind.parameters) {
        text += " " + p.name + "=";
        for (const Bytes& v : p.values) text += "{" + v + "}";
    }
    return text;
}

// The text before the first semicolon is a list of types only where its words are known in lower
// case: "home,voice" gives two types, while "HOME" and "Work phone" are labels. Under TYPE= known
// words are taken in any case and duplicates go, so "home;TYPE=Work,home" gives home and work.
// CHARSET and ENCODING=QUOTED-PRINTABLE are dropped, as they describe how a line was sent, but
// ENCODING=b stays.
TEST(Kind, ParsesWhatTheReaderWritesAndWhatUsersType) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "label[] types[]"},
        {"cell", "label[] types[cell|]"},
        {"home,voice", "label[] types[home|voice|]"},
        {"home;PREF=1", "label[] types[home|] PREF={1}"},
        {";PREF=1;pid=1.1,2.1", "label[] types[] PREF={1} PID={1.1}{2.1}"},
        {"Boat;TYPE=cell,pref", "label[Boat] types[cell|pref|]"},
        {"\"a;b\";TYPE=x", "label[a;b] types[x|]"},
        {"\"other\"", "label[] types[other|]"},
        {"Work phone", "label[Work phone] types[]"},
        {"HOME", "label[HOME] types[]"},
        {"home;TYPE=Work,home", "label[] types[home|work|]"},
        {";TYPE=Summer house", "label[] types[Summer house|]"},
        {"work;LABEL=\"1 Main St^n^'Rear^'\"", "label[] types[work|] LABEL={1 Main St\n\"Rear\"}"},
        {"cell;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE;ENCODING=b", "label[] types[cell|] ENCODING={b}"},
        // Not a kind of the reader's: the whole text is the label.
        {"a;b", "label[a;b] types[]"},
        {"home;PREF", "label[home;PREF] types[]"},
        {"x\"y;PREF=1", "label[x\"y;PREF=1] types[]"},
        {"home;PREF=\"1", "label[home;PREF=\"1] types[]"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(describe(parse_kind(text)), expected) << text;
}

// Each kind holds something the text form could lose: capitals, a label beside a type, characters
// that need quoting, a type with a space, two values in one parameter, a label that looks like a
// list of types, and parameters with nothing before them.
TEST(Kind, FormatThenParseGivesTheSameKind) {
    std::vector<Kind> kinds(6);
    kinds[0].add_type("CELL");
    kinds[1].set_label("Boat");
    kinds[1].add_type("internet");
    kinds[2].set_label("a;b\"c^d");
    kinds[3].add_type("Summer house");
    // The line break in the first value must become ^n and the comma in the second needs quotes,
    // or the two values would be read back as three.
    kinds[3].parameters.push_back({"LABEL", {"1 Main St\nTown", "x,y"}});
    kinds[4].set_label("home,work");
    kinds[5].parameters.push_back({"PREF", {"1"}});
    for (const Kind& kind : kinds) {
        const Bytes text = format_kind(kind);
        // The first check compares the fields after a round trip, the second the text. Both are
        // needed: a parser and a formatter could agree on the fields and still change the text
        // each time it is written.
        EXPECT_EQ(describe(parse_kind(text)), describe(kind)) << text;
        EXPECT_EQ(format_kind(parse_kind(text)), text);
    }
    EXPECT_EQ(format_kind(kinds[0]), "cell");
    EXPECT_EQ(format_kind(kinds[1]), "Boat;TYPE=internet");
    // With no label the text starts with a semicolon. "Summer house" has to go under TYPE=,
    // because in front of the semicolon it would be read as a label.
    EXPECT_EQ(format_kind(kinds[3]), ";TYPE=Summer house;LABEL=\"1 Main St^nTown\",\"x,y\"");
}

// What a person types over a caption changes the types or the label, and
// nothing else of the kind.
TEST(Kind, TypedOverItsCaption) {
    // The caption is what the user typed, and kind is the whole text expected after it is applied
    // to stored.
    struct Case {
        const char *stored, *caption, *kind;
    };
    // A caption equal to the one already shown changes nothing, so "other" leaves Apple's label
    // and both types alone. "work" replaces the label and internet, but pref survives because it
    // is a preference and no part of the caption. "Home, Work" is read as types in any case. An
    // empty caption clears a kind that was only "cell".
    const std::vector<Case> cases = {
        {"_$!<Other>!$_;TYPE=internet,pref", "other", "_$!<Other>!$_;TYPE=internet,pref"},
        {"_$!<Other>!$_;TYPE=internet,pref", "work", "work,pref"},
        {"home;X-EVOLUTION-UI-SLOT=1", "Home, Work", "home,work;X-EVOLUTION-UI-SLOT=1"},
        {"home;LABEL=\"1 Main St\";X-ORV-GROUP=item3", "Summer house",
         "Summer house;LABEL=1 Main St;X-ORV-GROUP=item3"},
        {"cell", "", ""},
        {"", "home", "home"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kind_with_caption(c.stored, c.caption), c.kind) << c.stored << " / " << c.caption;
}

// The group comes out of the text into a field of its own, so it is absent from the parameters and
// the caption. When written it goes last, even though it stood before PREF in the input.
TEST(Kind, GroupIsNoParameter) {
    const Kind kind = parse_kind("home,pref;X-ORV-GROUP=item3;PREF=1");
    EXPECT_EQ(kind.group, "item3");
    // The extra parentheses are for the preprocessor, which would otherwise split the macro's
    // arguments at the comma inside the braces.
    EXPECT_EQ(kind.types, (std::vector<Bytes>{"home", "pref"}));
    // An ASSERT, since the next line reads element 0 and an EXPECT would go on to read past an
    // empty vector.
    ASSERT_EQ(kind.parameters.size(), 1u);
    EXPECT_EQ(kind.parameters[0].name, "PREF");
    EXPECT_EQ(format_kind(kind), "home,pref;PREF=1;X-ORV-GROUP=item3");
    EXPECT_EQ(kind_caption("home;X-ORV-GROUP=item3"), "home");
    // Not a group a line can have: dropped.
    EXPECT_EQ(parse_kind("home;X-ORV-GROUP=\"a b\"").group, "");
}

// Preference comes from PREF=1 or from the type pref. PREF=2 is a lower rank and does not count,
// and a label that merely starts with those letters does not either.
TEST(Kind, PreferenceAndCaption) {
    EXPECT_TRUE(parse_kind("home;PREF=1").is_preferred());
    EXPECT_TRUE(parse_kind("internet,pref").is_preferred());
    EXPECT_FALSE(parse_kind("home;PREF=2").is_preferred());
    EXPECT_FALSE(parse_kind("Preferred").is_preferred());
    // The caption joins the types with a comma and a space and leaves the parameters out.
    EXPECT_EQ(kind_caption("home,voice;PREF=1"), "home, voice");
    // Apple's labels are words; the kind keeps Apple's text.
    EXPECT_EQ(kind_caption("_$!<Other>!$_;TYPE=internet"), "other");
    // Apple's names are split where a capital starts a word and put in lower case. A run of
    // capitals is one word, so HomeFAX gives "home fax". iPhone stays as it is, and an empty name
    // is not unwrapped at all.
    EXPECT_EQ(kind_caption("_$!<HomePage>!$_"), "home page");
    EXPECT_EQ(kind_caption("_$!<HomeFAX>!$_"), "home fax");
    EXPECT_EQ(kind_caption("_$!<iPhone>!$_"), "iPhone");
    EXPECT_EQ(kind_caption("_$!<>!$_"), "_$!<>!$_");
    EXPECT_EQ(kind_caption("Boat"), "Boat");
    EXPECT_EQ(kind_caption(""), "");
}

// Dates come with hyphens or without, but not half and half: 1990-0412 and 199004-12 are refused.
// A date needs its month and day, and a T needs at least an hour after it. A fraction of a second
// is dropped, and a zone comes out as Z or a sign and four digits, so +01:00 gives +0100 and +05
// gives +0500.
TEST(Dates, Forms) {
    struct Case {
        std::string text;
        bool ok;
        std::vector<int> parts;  // year, month, day, hour, minute, second
        // The default lets the rows without a zone leave this field out.
        std::string zone = "";
    };
    const std::vector<Case> cases = {
        {"19900412", true, {1990, 4, 12, 0, 0, 0}},
        {"1990-04-12", true, {1990, 4, 12, 0, 0, 0}},
        {"--0412", true, {1604, 4, 12, 0, 0, 0}},
        {"--04-12", true, {1604, 4, 12, 0, 0, 0}},
        {"19900412T083015", true, {1990, 4, 12, 8, 30, 15}},
        {"1990-04-12T08:30:15.250Z", true, {1990, 4, 12, 8, 30, 15}, "Z"},
        {"19900412T0830-0500", true, {1990, 4, 12, 8, 30, 0}, "-0500"},
        {"19900412T08+01:00", true, {1990, 4, 12, 8, 0, 0}, "+0100"},
        {"19900412T0830+05", true, {1990, 4, 12, 8, 30, 0}, "+0500"},
        {" 19900412 ", true, {1990, 4, 12, 0, 0, 0}},
        {"1990", false, {}},
        {"1990-04", false, {}},
        {"--04", false, {}},
        {"1990-0412", false, {}},
        {"199004-12", false, {}},
        {"19900412T", false, {}},
        {"19900412T0830x", false, {}},
        {"T083000", false, {}},
        {"April 12", false, {}},
    };
    for (const Case& c : cases) {
        const std::optional<DateParts> parts = parse_date(c.text);
        // After this check an empty result can only be a row that was meant to be refused, so the
        // loop may skip it before it reads the parts.
        ASSERT_EQ(parts.has_value(), c.ok) << c.text;
        if (!parts) continue;
        EXPECT_EQ((std::vector<int>{parts->year, parts->month, parts->day, parts->hour, parts->minute, parts->second}),
                  c.parts)
            << c.text;
        EXPECT_EQ(parts->zone, c.zone) << c.text;
    }
    // Parsed but no real day: the DateTime says so.
    EXPECT_FALSE(to_date_time(*parse_date("19900230")).is_valid());
    // A date without a year gets 1604, which is a leap year, so 29 February is a real day there.
    // With a common year in its place such birthdays would be invalid.
    EXPECT_TRUE(to_date_time(*parse_date("--0229")).is_valid());
}

// A kept line in the form of the version it is written in; empty: left out.
TEST(VersionForms, KeptLinesInEachVersion) {
    // An empty in_4_0 means the line has no place in a 4.0 card. Every row has a 3.0 form.
    struct Case {
        std::string line, in_4_0, in_3_0;
    };
    // For 4.0 the encoding and the type move into a data: address, with application/octet-stream
    // where no type is given; for 3.0 they come back as ENCODING=b and TYPE. In "xy" the letters
    // stand for 49 and 50, and one byte needs only the top two bits of the second. Clearing its
    // four spare bits gives 48, which is w, and so "xw==". A LABEL turns into an address with
    // seven empty fields. Text that is no content line passes through.
    const std::vector<Case> cases = {
        {"PHOTO;ENCODING=BASE64;JPEG:ab+/", "PHOTO:data:image/jpeg;base64,ab+/", "PHOTO;ENCODING=b;TYPE=JPEG:ab+/"},
        {"PHOTO;ENCODING=b;TYPE=image/png:ab cd", "PHOTO:data:image/png;base64,abcd",
         "PHOTO;ENCODING=b;TYPE=image/png:ab cd"},
        {"KEY;ENCODING=b;TYPE=PGP:xy", "KEY:data:application/pgp-keys;base64,xy", "KEY;ENCODING=b;TYPE=PGP:xy"},
        {"item1.LOGO;TYPE=work;ENCODING=b;TYPE=GIF:xy", "item1.LOGO;TYPE=work:data:image/gif;base64,xy",
         "item1.LOGO;TYPE=work;ENCODING=b;TYPE=GIF:xy"},
        {"SOUND;ENCODING=BASE64;WAVE:xy", "SOUND:data:audio/wav;base64,xy", "SOUND;ENCODING=b;TYPE=WAVE:xy"},
        // A photo's base64, where it changes form, is written padded as the
        // photo's own writer writes it: "xy" holds the byte "xw==" does.
        {"PHOTO;ENCODING=b:xy", "PHOTO:data:application/octet-stream;base64,xw==", "PHOTO;ENCODING=b:xy"},
        {"PHOTO:data:image/jpeg;base64,xy", "PHOTO:data:image/jpeg;base64,xy", "PHOTO;ENCODING=b;TYPE=JPEG:xw=="},
        {"PHOTO;TYPE=work:data:image/x-icon;base64,xy", "PHOTO;TYPE=work:data:image/x-icon;base64,xy",
         "PHOTO;ENCODING=b;TYPE=ICON,work:xw=="},
        {"PHOTO:http://example.org/me.jpg", "PHOTO:http://example.org/me.jpg",
         "PHOTO;VALUE=uri:http://example.org/me.jpg"},
        {"PHOTO;VALUE=uri:http://example.org/me.jpg", "PHOTO;VALUE=uri:http://example.org/me.jpg",
         "PHOTO;VALUE=uri:http://example.org/me.jpg"},
        {"PROFILE:VCARD", "", "PROFILE:VCARD"},
        {"mailer:PigeonMail 2.1", "", "mailer:PigeonMail 2.1"},
        {"CLASS:PUBLIC", "", "CLASS:PUBLIC"},
        {"LABEL;TYPE=home:1 Main St\\nTown\\, CA", "ADR;TYPE=home;LABEL=\"1 Main St^nTown, CA\":;;;;;;",
         "LABEL;TYPE=home:1 Main St\\nTown\\, CA"},
        {"X-FOO;HOME;X-A=b:x", "X-FOO;TYPE=HOME;X-A=b:x", "X-FOO;TYPE=HOME;X-A=b:x"},
        {"X-PLAIN;TYPE=home:x", "X-PLAIN;TYPE=home:x", "X-PLAIN;TYPE=home:x"},
        {"not a line", "not a line", "not a line"},
    };
    for (const Case& c : cases) {
        // The flag is true for 4.0 and false for 3.0.
        EXPECT_EQ(kept_line_for_version(c.line, true), c.in_4_0) << c.line;
        EXPECT_EQ(kept_line_for_version(c.line, false), c.in_3_0) << c.line;
        // Each form is its version's own: written again, it stays.
        if (!c.in_4_0.empty()) EXPECT_EQ(kept_line_for_version(c.in_4_0, true), c.in_4_0) << c.line;
        // Unlike the 4.0 check above, this one needs no guard, since no 3.0 form in the table is
        // empty.
        EXPECT_EQ(kept_line_for_version(c.in_3_0, false), c.in_3_0) << c.line;
    }
}

// The house number goes into the street as the country writes it, and
// comes out again only as it went in.
TEST(StreetLine, NumberBeforeOrAfterTheStreet) {
    // A house number is digits with at most one letter after them, and may be joined by a hyphen
    // or slash to a second of the same form, as in 3b-5c.
    for (const char* number : {"5", "12a", "12-14", "7/2", "221B", "3b-5c"})
        EXPECT_TRUE(is_house_number(number)) << number;
    // These fail by a space, a second letter, a missing half beside the hyphen, or no digit at the
    // start. "2nd" is digits with two letters and so fails like "12ab".
    for (const char* other : {"", "Flat 3", "2nd", "12 a", "-5", "5-", "a5", "12ab", "Rose Cottage"})
        EXPECT_FALSE(is_house_number(other)) << other;
    struct Case {
        const char *number, *street, *country, *line;
    };
    // The country is matched in any case, with spaces around it ignored, by name or by code. An
    // empty country puts the number first. With no street the line is the number alone, without a
    // space.
    const std::vector<Case> cases = {
        {"5", "High St", "UK", "5 High St"},
        {"5", "High St", "", "5 High St"},
        {"10", "Rue de la Paix", "France", "10 Rue de la Paix"},
        {"12a", "Hauptstraße", "Deutschland", "Hauptstraße 12a"},
        {"7", "Via Roma", "italy", "Via Roma 7"},
        {"3", "Storgatan", " SE ", "Storgatan 3"},
        {"4", "Vinohradská", "Česká republika", "Vinohradská 4"},
        {"9", "", "Deutschland", "9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(street_with_number(c.number, c.street, c.country), c.line) << c.line;
        // The way back must give the same street. An empty street is still a result here, which is
        // not the same as nullopt, the answer for a line that does not hold the number where the
        // country puts it.
        EXPECT_EQ(street_without_number(c.line, c.number, c.country), std::optional<Bytes>(c.street)) << c.line;
    }
    // A street another program changed keeps its text, and the number goes.
    EXPECT_EQ(street_without_number("6 High St", "5", "UK"), std::nullopt);
    EXPECT_EQ(street_without_number("High St 5", "5", "UK"), std::nullopt);
    EXPECT_EQ(street_without_number("15 High St", "5", "UK"), std::nullopt);
}

// An edit brings the label along where it can and drops it where it
// cannot; a label the user changed, or one whose fields stayed, stays.
TEST(AddressLabel, FollowsTheFieldsOrGoes) {
    // The lambda is called on the spot so that the address can be filled field by field and still
    // be const.
    const Address before = [] {
        Address a;
        a.name_or_number = "12";
        a.street = "High Road";
        a.town = "Oxford";
        a.code = "OX12 3AB";
        // The digits 12 occur three times: in "Flat OX12", as the house number, and in the code.
        // Only the second is a word of its own, which the row with 14 relies on.
        a.kind = "home;LABEL=\"Flat OX12^n12 High Road^nOxford OX12 3AB\"";
        return a;
    }();
    struct Case {
        const char* name;
        std::function<void(Address&)> edit;
        Bytes label;  // empty: none
    };
    // A changed field is followed by putting its new text where the old one stood. A town that was
    // emptied leaves nothing to put there, and a country that was empty before has no old text to
    // find, so in both rows the label goes. In the last row the town changed as well, but the
    // user's own label wins.
    const std::vector<Case> cases = {
        {"nothing changed", [](Address&) {}, "Flat OX12\n12 High Road\nOxford OX12 3AB"},
        {"the kind changed, not the fields",
         [](Address& a) { a.kind = "work;LABEL=\"Flat OX12^n12 High Road^nOxford OX12 3AB\""; },
         "Flat OX12\n12 High Road\nOxford OX12 3AB"},
        {"a number, found as a word of its own", [](Address& a) { a.name_or_number = "14"; },
         "Flat OX12\n14 High Road\nOxford OX12 3AB"},
        {"two fields", [](Address& a) { a.town = "Abingdon", a.code = "OX14 1AA"; },
         "Flat OX12\n12 High Road\nAbingdon OX14 1AA"},
        {"a field emptied", [](Address& a) { a.town.clear(); }, ""},
        {"a field that was empty", [](Address& a) { a.country = "UK"; }, ""},
        {"the label changed by the user", [](Address& a) { a.town = "Leeds", a.kind = "home;LABEL=mine"; }, "mine"},
    };
    for (const Case& c : cases) {
        // Each row edits a fresh copy, so no edit carries over into the next row.
        Address after = before;
        c.edit(after);
        update_address_label(before, after);
        // kind_label gives the decoded text, so the expected labels have real line breaks where
        // the kind has ^n.
        EXPECT_EQ(kind_label(after.kind), c.label) << c.name;
    }
    Address lost = before;
    lost.kind = "home;LABEL=\"1 Elm St\"";
    Address moved = lost;
    // "High Road" does not occur in "1 Elm St", so there is nothing to replace with "Low Road".
    // The label is dropped and the type stays.
    moved.street = "Low Road";
    update_address_label(lost, moved);
    EXPECT_EQ(moved.kind, "home") << "the label never held the street";
}

TEST(Charset, SingleByteSets) {
    Bytes out;
    append_as_utf8("\x80\x81\x9F\xA0\xE9\xFF", Charset::windows_1252, out);
    // In Windows-1252 byte 80 is the euro sign, while 81 has no character and becomes the control
    // character U+0081, written C2 81. No byte is lost.
    EXPECT_EQ(out, "€\xC2\x81Ÿ\xC2\xA0éÿ");
    // The function appends, so without this the earlier text would stand in front of the next
    // result.
    out.clear();
    append_as_utf8("\x80\xE9", Charset::latin1, out);
    // In Latin-1 byte 80 is a control character and not the euro sign, so this row tells the set
    // apart from Windows-1252.
    EXPECT_EQ(out, "\xC2\x80é");
    out.clear();
    append_as_utf8("\xA4\xE9", Charset::latin9, out);
    EXPECT_EQ(out, "€é");
    out.clear();
    // A label that claims UTF-8 and is not is read like one without.
    append_as_utf8("M\xFCller", Charset::utf8, out);
    // FC cannot start a UTF-8 sequence, so the text is read as Windows-1252, where it is ü.
    EXPECT_EQ(out, "Müller");
    EXPECT_EQ(charset_from_name(" utf-8 "), Charset::utf8);
    EXPECT_EQ(charset_from_name("Windows-1252"), Charset::windows_1252);
    EXPECT_EQ(charset_from_name("iso-8859-1"), Charset::latin1);
    EXPECT_EQ(charset_from_name("ISO-8859-15"), Charset::latin9);
    // A set that is not supported gives unknown, which leaves the caller to decide; the names
    // above match in any case.
    EXPECT_EQ(charset_from_name("KOI8-R"), Charset::unknown);
}

// A pair of hex digits is taken in either case, an equals sign at the very end is dropped as a
// soft break, and anything else that is no valid pair stays. In "==41" the first sign has no two
// digits after it and stays, then =41 gives A.
TEST(QuotedPrintable, Decoding) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"caf=C3=A9", "café"}, {"=3d=3D", "=="}, {"a=", "a"},      {"a=G1", "a=G1"},
        {"=4", "=4"},          {"==41", "=A"},   {"100%", "100%"}, {"", ""},
    };
    for (const auto& [encoded, decoded] : cases) {
        Bytes out;
        append_quoted_printable_decoded(encoded, out);
        EXPECT_EQ(out, decoded) << encoded;
    }
}

// Decoding runs from left to right, so "^^n" is a caret and then a plain n, not a caret and a line
// break. A caret before another letter, or at the end, stays.
TEST(ParameterValue, CaretEscapesBothWays) {
    const std::vector<std::pair<std::string, std::string>> decoded = {
        {"a^nb", "a\nb"}, {"^'q^'", "\"q\""}, {"^^", "^"}, {"^x", "^x"}, {"end^", "end^"}, {"^^n", "^n"},
    };
    for (const auto& [raw, text] : decoded) {
        Bytes out;
        append_parameter_decoded(raw, out);
        EXPECT_EQ(out, text) << raw;
    }
    // A comma, colon, quote, caret or line break makes the encoder put quotes around the value. CR
    // LF becomes a single ^n, a tab stays without quotes, and other control characters such as the
    // bell are dropped.
    const std::vector<std::pair<std::string, std::string>> encoded = {
        {"plain", "plain"},         {"a,b", "\"a,b\""}, {"a:b", "\"a:b\""},         {"x\"y", "\"x^'y\""},
        {"l1\r\nl2", "\"l1^nl2\""}, {"^", "\"^^\""},    {"tab\there", "tab\there"}, {"bell\x07", "bell"},
    };
    for (const auto& [text, out_expected] : encoded) {
        Bytes out;
        append_parameter_encoded(text, out);
        EXPECT_EQ(out, out_expected) << text;
    }
}

TEST(ContentLine, Parts) {
    ParameterStore store;
    ContentLine line;
    // The first colon outside quotes ends the parameters: the one in "x:y" is passed over, and the
    // second one in +1:2 belongs to the value.
    ASSERT_TRUE(parse_content_line("item1.TEL;TYPE=\"a,b\",c;CELL;X-Q=\"x:y\":+1:2", line, store));
    EXPECT_EQ(line.group, "item1");
    EXPECT_EQ(line.name, "TEL");
    EXPECT_EQ(line.value, "+1:2");
    ASSERT_EQ(line.parameter_count, 3u);
    // A line holds only an index and a count, and its parameters and values lie in the store, so
    // they have to be reached through first_parameter and first_value.
    const Parameter& type = store.parameters[line.first_parameter];
    EXPECT_EQ(type.name, "TYPE");
    EXPECT_EQ(type.text, "TYPE=\"a,b\",c");
    ASSERT_EQ(type.value_count, 2u);
    // The comma inside the quotes does not split, the one after them does. The quotes are gone
    // from the values but remain in the parameter's text.
    EXPECT_EQ(store.values[type.first_value], "a,b");
    EXPECT_EQ(store.values[type.first_value + 1], "c");
    // A bare word, as 2.1 cards write their types, is a parameter with an empty name and the word
    // as its value.
    EXPECT_EQ(store.parameters[line.first_parameter + 1].name, "");
    EXPECT_EQ(store.values[store.parameters[line.first_parameter + 1].first_value], "CELL");
    EXPECT_EQ(store.values[store.parameters[line.first_parameter + 2].first_value], "x:y");

    ASSERT_TRUE(parse_content_line("a.b.NOTE:x", line, store));
    // The last dot before the name ends the group, so a group may contain dots itself.
    EXPECT_EQ(line.group, "a.b");
    ASSERT_TRUE(parse_content_line("X-A;P=\"open:value", line, store));  // an unclosed quote is a character
    // If the quote ran on to the end, the colon would lie inside it and the line would have no
    // value.
    EXPECT_EQ(line.value, "value");
    // In order: no text, no colon, no name, an empty group, an empty name after a group, a space
    // in the name, a space in a parameter's name, and an empty parameter name.
    for (const char* bad : {"", "no colon", ":value", ".TEL:1", "item1.:1", "TE L:1", "TEL;X Y=1:2", "TEL;=1:2"}) {
        const std::size_t before = store.values.size();
        EXPECT_FALSE(parse_content_line(bad, line, store)) << bad;
        // A refused line leaves no values behind, so the lines parsed before it keep their places
        // in the store.
        EXPECT_EQ(store.values.size(), before) << bad;
    }
}

TEST(Unfolder, LogicalLinesWithTheirFirstLine) {
    // Each fold loses one blank only, so "  x" adds " x" and the tab line adds "y". A soft break
    // in quoted-printable takes the next line whole, with its leading space. The D line ends in an
    // equals sign too, but END:VCARD is not drawn into it, or the card would never close.
    Unfolder unfolder(
        "A:1\r\nB:2\r\n  x\r\n\ty\nC;ENCODING=QUOTED-PRINTABLE:a=\r\n=3D=\r\n b\nD;QUOTED-PRINTABLE:end=\nEND:VCARD\n"
        "E:last");
    std::vector<std::pair<std::string, std::size_t>> lines;
    // The text is copied into a string, as one LogicalLine is filled anew in each round.
    for (LogicalLine line; unfolder.next(line);) lines.emplace_back(std::string(line.text), line.line);
    EXPECT_EQ(lines, (std::vector<std::pair<std::string, std::size_t>>{{"A:1", 1},
                                                                       {"B:2 xy", 2},
                                                                       {"C;ENCODING=QUOTED-PRINTABLE:a=3D b", 5},
                                                                       {"D;QUOTED-PRINTABLE:end=", 8},
                                                                       {"END:VCARD", 9},
                                                                       {"E:last", 10}}));
}

// Lines end in LF, CR LF or CR; each logical line knows the bytes it came from.
TEST(Unfolder, EveryLineEndAndWhereEachLineLies) {
    Unfolder unfolder("A:1\rB:2\r\n x\nC;ENCODING=b:QQ\rRR\r\nD:3");
    struct Seen {
        std::string text;
        // offset is the line's first byte and end is one past its last, line ending included, so
        // each line starts where the one before it ended.
        std::size_t line, offset, end;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> lines;
    for (LogicalLine line; unfolder.next(line);)
        lines.push_back({std::string(line.text), line.line, line.offset, line.end});
    // B takes bytes 4 to 11: five for "B:2" with CR LF and three for the folded " x" with LF. RR
    // carries on the base64 of the line before without being indented, so D is the sixth physical
    // line.
    EXPECT_EQ(lines, (std::vector<Seen>{
                         {"A:1", 1, 0, 4}, {"B:2x", 2, 4, 12}, {"C;ENCODING=b:QQRR", 4, 12, 32}, {"D:3", 6, 32, 35}}));
}

TEST(Sha1, KnownDigests) {
    const auto hex = [](std::string_view data) {
        std::string text;
        for (const std::uint8_t b : sha1(data)) {
            static constexpr char digits[] = "0123456789abcdef";
            // The high four bits come first, as the digests are written.
            text += digits[b >> 4];
            text += digits[b & 15];
        }
        return text;
    };
    EXPECT_EQ(hex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // These 56 bytes leave no room in a 64-byte block for the end mark and the eight bytes of
    // length, so the padding runs into a second block.
    EXPECT_EQ(hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
    // A million bytes fill exactly 15625 blocks, so the last block is padding alone.
    EXPECT_EQ(hex(std::string(1000000, 'a')), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
}

TEST(Uid, NameBasedUuidsDifferByName) {
    const Bytes a = name_based_uuid("a"), b = name_based_uuid("b");
    EXPECT_EQ(a, name_based_uuid("a"));
    EXPECT_NE(a, b);
    EXPECT_EQ(a.size(), 36u);
    // A UUID is written 8-4-4-4-12, so index 14 is the first digit of the third group, the
    // version. 5 means name-based with SHA-1, which is why the same name gives the same text
    // above.
    EXPECT_EQ(a[14], '5');
    EXPECT_NE(random_uid(), random_uid());
}

}  // namespace
}  // namespace orv::test
