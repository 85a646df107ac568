// SPDX-License-Identifier: MIT
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "serialization/error.h"
#include "tests/serialization/support.h"
#include "tests/support/print_fields.h"

namespace orv::test {
namespace {

std::string read_one_string(const std::string& text) {
    // A starting value that no test expects, so a read that stored nothing would show up as a
    // wrong result.
    Bytes value = "untouched";
    read_document(text, [&](XmlReader& r) { r.read_string("string", "value", value); });
    return value;
}

TEST(XmlReaderRoot, MissingRootEndsTheFile) {
    // From an empty input to a root start tag that is the very last thing in the text: the same
    // message is expected for each, so a root tag with nothing after it counts as not found.
    for (const std::string& text : {std::string(), std::string(test::declaration),
                                    std::string("<?xml version=\"1.0\"?>\n<book version=\"1\">\n</book>\n"),
                                    std::string("<root version=\"1\">")}) {
        // The callback reads nothing, so the error has to come from opening the document and not
        // from a read.
        EXPECT_EQ(error_of([&] { read_document(text, [](XmlReader&) {}); }),
                  "unexpected end of file looking for tag root")
            << text;
    }
}

TEST(XmlReaderRoot, SkipsWhatComesBeforeAndIgnoresTheVersionAttribute) {
    // The declaration, the comment and a whole foreign element with a child are passed over until
    // a start tag named root turns up.
    EXPECT_EQ(read_one_string("<?xml?>\n<!-- c -->\n<other><x/></other>\n<root>\n<string value=\"Ann\"/>\n</root>\n"),
              "Ann");
    // The version is no number here, and opening the document must still succeed.
    EXPECT_EQ(read_one_string("<root version=\"banana\">\n<string value=\"Ann\"/>\n</root>\n"), "Ann");
    // A root written as an empty-element tag is found; its siblings are read on.
    EXPECT_EQ(read_one_string("<root/>\n<string value=\"Ann\"/>\n"), "Ann");
}

TEST(XmlReaderRoot, AByteOrderMarkBeforeTheDeclarationIsPassedOver) {
    // The three bytes are accepted as the very first bytes of the input. One newline in front of
    // them, as in the next check, turns them into ordinary text outside the root element, which is
    // an error that quotes them.
    EXPECT_EQ(read_one_string("\xEF\xBB\xBF" + document_with("<string value=\"Ann\"/>\n")), "Ann");
    EXPECT_EQ(error_of([] { read_one_string("\n\xEF\xBB\xBF" + document_with("<string value=\"Ann\"/>\n")); }),
              "found non whitespace chars data outside the root element \xEF\xBB\xBF");
}

TEST(XmlReader, MemberNamesAndLengthAreNotConsulted) {
    // The tag and the wanted attribute decide a read. The name zzz matches nothing, and a length
    // of 99 for a three-byte value is no error, since the value holds no reference whose decoding
    // would depend on the length.
    EXPECT_EQ(read_one_string(document_with("<string name=\"zzz\" length=\"99\" value=\"Ann\"/>\n")), "Ann");
    EXPECT_EQ(read_one_string(document_with("<string name=\"m_first\" value=\"\"/>\n")), "");
}

// One faulty body and the full message it must produce. The body is wrapped by document_with, so
// line numbers in the message count the two lines in front of it.
struct ReadErrorCase {
    const char* what;
    std::string body;
    std::string message;
};

void PrintTo(const ReadErrorCase& c, std::ostream* os) {
    test::print_fields(os, "what", c.what, "body", c.body, "message", c.message);
}

class XmlReaderErrors : public testing::TestWithParam<ReadErrorCase> {};

// Every case goes through the same read, the value of a string element, which is why the tag
// messages say that string: value was wanted.
TEST_P(XmlReaderErrors, ExactMessage) {
    const std::string text = document_with(GetParam().body);
    EXPECT_EQ(error_of([&] { read_one_string(text); }), GetParam().message) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Messages, XmlReaderErrors,
    testing::Values(ReadErrorCase{"wrong tag", "<signed_int name=\"m_first\" value=\"3\"/>\n",
                                  "tag check fails... wanted: string: value got: signed_int at line: 3"},
                    ReadErrorCase{"wrong tag further down", "<!-- one\ntwo -->\n\n<vector name=\"v\" count=\"0\" >\n",
                                  "tag check fails... wanted: string: value got: vector at line: 6"},
                    ReadErrorCase{"missing attribute", "<string name=\"m_first\"/>\n",
                                  "Invalid value: Tag: string Attribute: value at line: 3"},
                    ReadErrorCase{"stray end tag", "</x>\n",
                                  "unmatched tag - close does not match previous open: root"},
                    ReadErrorCase{"end of input", "", "unexpected end of file looking for tag: string"},
                    ReadErrorCase{"quote in value", "<string value=\"a\"b\"/>\n", "parse_element: "},
                    ReadErrorCase{"gt in value", "<string value=\"a>b\"/>\n", "parse_element: "},
                    ReadErrorCase{"lt in value", "<string value=\"a<b\"/>\n",
                                  "Lexical error in document at line 3: <string value=\"a<"}),
    test::case_name<ReadErrorCase>);

// Between the first and second number the reader must get past an end tag, an instruction, loose
// text and a CDATA section, and the vector's own start tag is followed by a comment. None of them
// may be taken for the next element.
TEST(XmlReader, EndTagsCommentsAndTextBetweenElementsAreSkipped) {
    const std::string text = document_with(
        "<vector count=\"2\" >\n<!-- note -->\n<signed_int value=\"7\"></signed_int>\n"
        "<?pi?>\n  text  <![CDATA[x]]>\n<signed_int value=\"8\"/>\n</vector>\n");
    UnsignedInt count = 0;
    SignedInt a = 0, b = 0;
    read_document(text, [&](XmlReader& r) {
        r.read_unsigned_int("vector", "count", count);
        r.read_signed_int("signed_int", "value", a);
        r.read_signed_int("signed_int", "value", b);
    });
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(a, 7);
    EXPECT_EQ(b, 8);
}

// Asking for vector, then map, then vector again shows that neither a yes nor a no moves the
// reader, so a caller can try several tags before choosing a read.
TEST(XmlReader, NextElementIsLooksAheadWithoutTakingAnything) {
    const std::string text = document_with("<!-- note -->\n  text  <vector count=\"2\" >\n</vector>\n");
    read_document(text, [](XmlReader& r) {
        EXPECT_TRUE(r.next_element_is("vector"));
        EXPECT_FALSE(r.next_element_is("map"));
        EXPECT_TRUE(r.next_element_is("vector"));  // still there
        UnsignedInt count = 0;
        r.read_unsigned_int("vector", "count", count);
        EXPECT_EQ(count, 2u);
        // Only end tags are left now. Running out of elements gives a plain false here, whereas a
        // read at this point would throw.
        EXPECT_FALSE(r.next_element_is("vector"));  // the end of the document
    });
    // What the next read would refuse throws as that read would.
    const std::string broken = document_with("<vector count=\"2\" <\n");
    read_document(broken, [](XmlReader& r) {
        // The peek fails first and the real read afterwards gives the same message, so a failed
        // look must leave the reader where it was.
        const std::string peeked = error_of([&] { r.next_element_is("vector"); });
        UnsignedInt count = 0;
        EXPECT_EQ(error_of([&] { r.read_unsigned_int("vector", "count", count); }), peeked);
        // Without this check the comparison above would also pass if neither call had failed.
        EXPECT_NE(peeked, "");
    });
}

// A document read in two pieces: the first reader reads the map's count and
// its first entry; a reader made from it once it had read the count begins
// at the second entry. `tail` is the text after the first entry.
struct ResumeCase {
    const char* what;
    // Has to contain the text of a signed_int with value 2, because the test finds the second
    // entry by searching for it.
    std::string tail;
    bool joins;  // the second entry is where the first reader goes on, in the same state
};

void PrintTo(const ResumeCase& c, std::ostream* os) {
    test::print_fields(os, "what", c.what, "tail", c.tail, "joins", c.joins);
}

class XmlReaderResumed : public testing::TestWithParam<ResumeCase> {};

// Plays through reading a document in pieces: one reader goes on from the start, another begins in
// the middle, and next_element_starts_at tells whether the first has arrived where the second
// began with the same elements open. Only when it says yes may the results of the two be joined,
// and the rest of the test then checks that they agree.
TEST_P(XmlReaderResumed, JoinsWhereTheReadsGoOnInTheSameState) {
    const ResumeCase& c = GetParam();
    const std::string text = document_with(
        "<map count=\"2\" >\n<class derived_type=\"C\" >\n<string value=\"a\"/>\n"
        "</class>\n" +
        c.tail);
    // An offset into text, turned into an address below. The input points into the same string, so
    // text must not be changed or moved while the readers are in use.
    const std::size_t second = text.find("<signed_int value=\"2\"");
    ASSERT_NE(second, std::string::npos);
    XmlInput input(text);
    XmlReader reader(input, "root", 3);
    UnsignedInt count = 0;
    reader.read_unsigned_int("map", "count", count);
    // Copied after the count was read and before the first entry is: the map is open and nothing
    // inside it has been taken. Reading advances the input a reader was given, so start needs a
    // copy of its own to stay at this point.
    XmlInput start_input = input;
    const XmlReader start(start_input, reader);
    Bytes first;
    // The values read here do not matter, which is why both go into one variable; the reads just
    // carry the reader past the first entry.
    reader.read_string("class", "derived_type", first);
    reader.read_string("string", "value", first);
    EXPECT_EQ(reader.next_element_starts_at(text.data() + second, start), c.joins);
    // Looking moves nothing.
    EXPECT_EQ(reader.next_element_starts_at(text.data() + second, start), c.joins);
    // The address has to be exactly the element's first byte; one byte further on is refused even
    // in the cases that join.
    EXPECT_FALSE(reader.next_element_starts_at(text.data() + second + 1, start));
    if (!c.joins) return;

    // The copy supplies the end of the input, and its cursor is then moved to the second entry.
    // The piece takes its open elements and its version, 3, from start, so it can begin inside the
    // map without having seen the map's tag.
    XmlInput piece_input = input;
    piece_input.cursor = text.data() + second;
    XmlReader piece(piece_input, start);
    EXPECT_EQ(piece.version(), 3);
    SignedInt from_piece = 0, from_reader = 0;
    Bytes last_of_piece, last_of_reader;
    piece.read_signed_int("signed_int", "value", from_piece);
    piece.read_string("string", "value", last_of_piece);
    reader.read_signed_int("signed_int", "value", from_reader);
    reader.read_string("string", "value", last_of_reader);
    EXPECT_EQ(from_piece, 2);
    EXPECT_EQ(last_of_piece, "b");
    EXPECT_EQ(from_reader, from_piece);
    EXPECT_EQ(last_of_reader, last_of_piece);
    // Both readers must also stop at the same byte, not just return equal values, or whatever is
    // read next would differ.
    EXPECT_EQ(piece_input.cursor, input.cursor);
}

// Stands at the end of most tails, so those cases differ only in what the first reader must pass
// before it gets here. The closing map tag matches the map that the test opens.
const std::string second_entry = "<signed_int value=\"2\"/>\n<string value=\"b\"/>\n</map>\n";

// A matching address is not enough. With the map closed and opened again the second entry is again
// inside a map, yet the answer is no, and a start tag in place of an empty-element tag is refused
// too. The last two cases hold errors in front of the entry; the look ahead must answer false
// there and not throw. The comment in the second case uses the value 9 so that the search does not
// find it in place of the real entry.
INSTANTIATE_TEST_SUITE_P(
    Tails, XmlReaderResumed,
    testing::Values(
        ResumeCase{"next", second_entry, true},
        ResumeCase{"after a comment, text and an instruction",
                   "<!-- <signed_int value=\"9\"/> -->\n  text <?pi?>\n" + second_entry, true},
        ResumeCase{"after the map closed and opened again", "</map>\n<map count=\"1\" >\n" + second_entry, false},
        ResumeCase{"after the map closed", "</map>\n" + second_entry, false},
        ResumeCase{"after another element opened", "<list>\n" + second_entry, false},
        ResumeCase{"after another element", "<string value=\"x\"/>\n" + second_entry, false},
        ResumeCase{"as a start tag", "<signed_int value=\"2\">\n<string value=\"b\"/>\n</signed_int>\n", false},
        ResumeCase{"inside a comment", "<!-- <signed_int value=\"2\"/> -->\n<signed_int value=\"3\"/>\n</map>\n",
                   false},
        ResumeCase{"after an end tag that does not match", "</wrong>\n" + second_entry, false},
        ResumeCase{"after a lexical error", "<a <\n" + second_entry, false}),
    case_name<ResumeCase>);

// One element per attribute text, read into every integer kind.
struct IntegerCase {
    // The long kinds have no fields of their own: they are checked against as_signed and
    // as_unsigned, so they must give the same 32-bit results as the int kinds.
    const char* text;
    SignedInt as_signed;
    UnsignedInt as_unsigned;
    SignedShort as_short;
    UnsignedShort as_ushort;
};

void PrintTo(const IntegerCase& c, std::ostream* os) {
    test::print_fields(os, "text", c.text, "as_signed", c.as_signed, "as_unsigned", c.as_unsigned, "as_short",
                       c.as_short, "as_ushort", c.as_ushort);
}

class XmlReaderIntegers : public testing::TestWithParam<IntegerCase> {};

TEST_P(XmlReaderIntegers, EveryKind) {
    const IntegerCase& c = GetParam();
    const std::string element = std::string("<v value=\"") + c.text + "\"/>\n";
    std::string body;
    // One copy for each of the six reads below, since every read uses up an element.
    for (int i = 0; i < 6; ++i) body += element;
    // Starting at 1 makes the expected zeros meaningful: a read of abc or of an empty text must
    // store 0 and not leave the variable alone.
    SignedInt si = 1;
    SignedLong sl = 1;
    UnsignedInt ui = 1;
    UnsignedLong ul = 1;
    SignedShort ss = 1;
    UnsignedShort us = 1;
    read_document(document_with(body), [&](XmlReader& r) {
        r.read_signed_int("v", "value", si);
        r.read_signed_long("v", "value", sl);
        r.read_unsigned_int("v", "value", ui);
        r.read_unsigned_long("v", "value", ul);
        r.read_signed_short("v", "value", ss);
        r.read_unsigned_short("v", "value", us);
    });
    EXPECT_EQ(si, c.as_signed) << c.text;
    EXPECT_EQ(sl, c.as_signed) << c.text;
    EXPECT_EQ(ui, c.as_unsigned) << c.text;
    EXPECT_EQ(ul, c.as_unsigned) << c.text;
    EXPECT_EQ(ss, c.as_short) << c.text;
    EXPECT_EQ(us, c.as_ushort) << c.text;
}

// Leading white space is skipped and reading stops at the first character that is no digit, so
// 42abc gives 42. Values too large for a kind wrap around: 4294967295 is 2^32 - 1 and becomes -1
// as a signed int, 70000 - 65536 = 4464 for both shorts, and 40000 - 65536 = -25536 for the signed
// one.
INSTANTIATE_TEST_SUITE_P(Texts, XmlReaderIntegers,
                         testing::Values(IntegerCase{" 42", 42, 42, 42, 42}, IntegerCase{"42abc", 42, 42, 42, 42},
                                         IntegerCase{"abc", 0, 0, 0, 0}, IntegerCase{"", 0, 0, 0, 0},
                                         IntegerCase{"-1", -1, 4294967295u, -1, 65535},
                                         IntegerCase{"4294967295", -1, 4294967295u, -1, 65535},
                                         IntegerCase{"70000", 70000, 70000, 4464, 4464},
                                         IntegerCase{"40000", 40000, 40000, -25536, 40000}));

TEST(XmlReader, BoolFloatDoubleAndGuid) {
    const std::string text = document_with(
        "<bool value=\"true\"/>\n<bool value=\"TRUE\"/>\n<bool value=\"1\"/>\n<bool value=\"\"/>\n"
        "<double value=\"1.5e3\"/>\n<double value=\"abc\"/>\n<float value=\"0.100000\"/>\n<float value=\"1e300\"/>\n"
        "<GUID value=\"00000001-0002-0003-0405-060708090A0B\" />\n");
    // Each flag starts as the opposite of what is expected, so every read has to store something.
    // Only the exact lower-case word true counts as true; TRUE, 1 and an empty text all give
    // false.
    bool b[4] = {false, true, true, true};
    double d1 = 9, d2 = 9;
    float f1 = 9, f2 = 9;
    Guid guid;
    read_document(text, [&](XmlReader& r) {
        for (bool& each : b) r.read_bool("bool", "value", each);
        r.read_double("double", "value", d1);
        // Text that is no number stores 0 over the 9 and raises no error.
        r.read_double("double", "value", d2);
        r.read_float("float", "value", f1);
        // 1e300 is beyond the range of a float and becomes infinity.
        r.read_float("float", "value", f2);
        r.read_guid("GUID", "value", guid);
    });
    EXPECT_TRUE(b[0]);
    EXPECT_FALSE(b[1]);
    EXPECT_FALSE(b[2]);
    EXPECT_FALSE(b[3]);
    EXPECT_EQ(d1, 1500.0);
    EXPECT_EQ(d2, 0.0);
    EXPECT_EQ(f1, 0.1f);
    EXPECT_EQ(f2, std::numeric_limits<float>::infinity());
    EXPECT_EQ(guid, (Guid{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}}));
}

// What the writer makes of any byte string, the reader gives back.
TEST(XmlReader, StringValuesRoundTripByteForByte) {
    using namespace std::string_literals;
    // Chosen around the escaping: texts that already look like the writer's references, references
    // cut short such as &#6, a reference whose own ampersand is escaped, bytes that are not valid
    // UTF-8, and a zero byte, which needs the s suffix because a plain literal would end there.
    const std::vector<std::string> values = {"",
                                             "Ann",
                                             "Tom & Jerry's",
                                             "line\nbreak\r\n",
                                             "say \"hi\"",
                                             "<b>bold</b>",
                                             "&#34;",
                                             "&#38;#60; x",
                                             "&amp; &lt;",
                                             "&#6",
                                             "\xff\x80 caf\xc3\xa9",
                                             "nul\0byte"s,
                                             "'single'",
                                             "a=\"1\" b='2'",
                                             "&",
                                             "&#62",
                                             ">",
                                             "&#60;&#62;&#34;&#38;"};
    const std::string text = test::write_document([&](XmlWriter& w) {
        for (const std::string& v : values) w.write_string("s", v);
    });
    // Sized beforehand so that the loop makes exactly one read for each value written.
    std::vector<std::string> read(values.size());
    read_document(text, [&](XmlReader& r) {
        for (std::string& v : read) r.read_string("string", "value", v);
    });
    EXPECT_EQ(read, values);
}

// Files of the earlier program carry values byte for byte; they read unchanged.
TEST(XmlReader, RawValuesWithoutOurReferencesReadUnchanged) {
    // There is no length here, so references would be decoded, but only &#34; &#38; &#60; and
    // &#62; are the writer's. The named &amp;, the &#39; and the unfinished &#3 stay as they are.
    EXPECT_EQ(read_one_string(document_with("<string value=\"Tom &amp; Jerry's &#39; &#3\"/>\n")),
              "Tom &amp; Jerry's &#39; &#3");
}

// The writer stores the length of the unescaped value, so a value whose text
// is as long as its length was stored byte for byte and keeps its reference
// texts; any other length, or none, means the references are ours.
struct LengthCase {
    const char* what;
    std::string element;
    std::string value;
};

class XmlReaderLengths : public testing::TestWithParam<LengthCase> {};

TEST_P(XmlReaderLengths, DecideWhetherReferencesAreDecoded) {
    EXPECT_EQ(read_one_string(document_with(GetParam().element + "\n")), GetParam().value) << GetParam().what;
}

// The text &#38; is 5 bytes long: with length 5 it is kept, with length 1 it is decoded to a
// single ampersand. Decoding makes one pass, so &#38;#38; becomes &#38; and is not decoded again.
// The length is read as a number like other integers, so " 5" counts as 5, and it may stand before
// or after the value.
INSTANTIATE_TEST_SUITE_P(
    Values, XmlReaderLengths,
    testing::Values(
        LengthCase{"stored byte for byte", "<string name=\"m_first\" length=\"5\" value=\"&#38;\"/>", "&#38;"},
        LengthCase{"all four stored byte for byte", "<string length=\"20\" value=\"&#34;&#38;&#60;&#62;\"/>",
                   "&#34;&#38;&#60;&#62;"},
        LengthCase{"escaped by the writer", "<string name=\"m_first\" length=\"1\" value=\"&#38;\"/>", "&"},
        LengthCase{"all four escaped", "<string length=\"4\" value=\"&#34;&#38;&#60;&#62;\"/>", "\"&<>"},
        LengthCase{"a literal reference escaped", "<string length=\"5\" value=\"&#38;#38;\"/>", "&#38;"},
        LengthCase{"a length that fits neither", "<string length=\"99\" value=\"a &#60; b\"/>", "a < b"},
        LengthCase{"no length", "<string value=\"&#62;\"/>", ">"},
        LengthCase{"a length that is no number", "<string length=\"five\" value=\"&#62;\"/>", ">"},
        LengthCase{"a length with white space before it", "<string length=\" 5\" value=\"&#62;\"/>", "&#62;"},
        LengthCase{"the length after the value", "<string value=\"&#62;\" length=\"5\"/>", "&#62;"}),
    test::case_name<LengthCase>);

// A value the earlier program stored byte for byte reads back as stored,
// is written escaped, and reads back the same again.
TEST(XmlReader, ReferenceTextsStoredByteForByteSurviveALoadAndASave) {
    // The value is 17 bytes long, equal to its length, so it is taken as stored byte for byte.
    // Saving escapes the ampersand, which makes the text 21 bytes while the length stays 17; the
    // two now differ, and the next load decodes it back to the same 17 bytes.
    const std::string earlier = document_with("<string name=\"m_first\" length=\"17\" value=\"Tom &#38; Jerry's\"/>\n");
    const std::string once = read_one_string(earlier);
    ASSERT_EQ(once, "Tom &#38; Jerry's");
    const std::string saved = test::write_document([&](XmlWriter& w) { w.write_string("m_first", once); });
    EXPECT_NE(saved.find("length=\"17\" value=\"Tom &#38;#38; Jerry's\""), std::string::npos) << saved;
    EXPECT_EQ(read_one_string(saved), once);
}

// A stored count makes room in memory only as far as the input left could
// hold: one byte of input per byte of memory.
TEST(XmlReader, BelievableCountIsBoundedByTheInputLeft) {
    const std::string text = document_with("<vector count=\"4294967295\" >\n<signed_int value=\"1\"/>\n</vector>\n");
    XmlInput input(text);
    XmlReader reader(input, "root", 1);
    UnsignedInt count = 0;
    reader.read_unsigned_int("vector", "count", count);
    // Measured after the count was read, because the bound is what lies between the cursor and the
    // end at the time of the call.
    const auto left = static_cast<std::size_t>(input.end - input.cursor);
    EXPECT_EQ(reader.believable_count(count, 1), left);
    // The result is the smaller of the stored count and the bytes left divided by the size of one
    // item, rounded down. A size equal to what is left allows one item, and one byte more allows
    // none.
    EXPECT_EQ(reader.believable_count(count, 8), left / 8);
    EXPECT_EQ(reader.believable_count(3, 8), 3u);
    EXPECT_EQ(reader.believable_count(3, left), 1u);
    EXPECT_EQ(reader.believable_count(3, left + 1), 0u);
    // A size of zero gives no bound, so the count comes back unchanged and nothing is divided by
    // zero.
    EXPECT_EQ(reader.believable_count(3, 0), 3u);
}

// Code that serializes a class makes the same calls for loading and storing. On a reader the
// begin, end and write calls must therefore do nothing, and the element in the text is still there
// for the read that follows.
TEST(XmlReader, StructureAndStoreOperationsConsumeNothing) {
    const std::string text = document_with("<string value=\"first\"/>\n");
    read_document(text, [](XmlReader& r) {
        EXPECT_FALSE(r.is_storing());
        r.begin_class("C", "c", true);
        r.begin_container("vector", "v", 3);
        r.write_string("s", "x");
        r.write_signed_int("i", 1);
        r.end_container("vector");
        r.end_class();
        Bytes value;
        r.read_string("string", "value", value);
        EXPECT_EQ(value, "first");
    });
}

// read_string goes through read_attribute, so a derived reader can reshape texts.
class UpperCaseReader : public XmlReader {
public:
    using XmlReader::XmlReader;
    // Lets the base class find and take the attribute, then changes the text in place and passes
    // the token kind on untouched. The cast to unsigned char is needed because toupper is
    // undefined for negative values, which a plain char above 127 can have.
    TokenKind read_attribute(std::string_view tag, std::string_view attribute, Bytes& text) override {
        const TokenKind kind = XmlReader::read_attribute(tag, attribute, text);
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return kind;
    }
};

TEST(XmlReader, ReadAttributeIsTheOnePathForTexts) {
    const std::string text = document_with("<string value=\"ann\"/>\n<bool value=\"true\"/>\n");
    XmlInput input(text);
    UpperCaseReader reader(input, "root", 1);
    Bytes name;
    // Starts as true so that the false expected below must have been stored by the read.
    bool flag = true;
    reader.read_string("string", "value", name);
    reader.read_bool("bool", "value", flag);
    EXPECT_EQ(name, "ANN");
    EXPECT_FALSE(flag);  // TRUE is not the word true
}

}  // namespace
}  // namespace orv::test
