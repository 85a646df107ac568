// SPDX-License-Identifier: MIT
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "serialization/error.h"
#include "serialization/scan_counters.h"
#include "serialization/xml_parser.h"
#include "tests/serialization/support.h"
#include "tests/support/print_fields.h"

namespace orv {

// With no default label, a compiler that warns about unhandled enumerators points here when a kind
// is added. The final return serves values outside the enumeration.
static const char* kind_name(TokenKind kind) {
    switch (kind) {
        case TokenKind::start_tag: return "start_tag";
        case TokenKind::end_tag: return "end_tag";
        case TokenKind::empty_tag: return "empty_tag";
        case TokenKind::processing_instruction: return "processing_instruction";
        case TokenKind::character_data: return "character_data";
        case TokenKind::cdata_section: return "cdata_section";
        case TokenKind::declaration: return "declaration";
        case TokenKind::comment: return "comment";
        case TokenKind::lexical_error: return "lexical_error";
        case TokenKind::document_start: return "document_start";
        case TokenKind::document_end: return "document_end";
    }
    return "?";
}

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of TokenKind. It also serves the elements of a vector of kinds.
void PrintTo(TokenKind kind, std::ostream* os) { *os << kind_name(kind); }

}  // namespace orv

namespace orv::test {
namespace {

using K = TokenKind;
using namespace std::string_literals;

struct Outcome {
    std::vector<TokenKind> kinds;  // items delivered before document_end or the error
    std::string error;             // empty when the document ended cleanly
};

// Runs the parser until document_end, which is not recorded, or until an Error, whose text is kept
// along with the kinds delivered before it. Other exception types pass through and fail the test.
Outcome parse_all(const std::string& text) {
    Outcome outcome;
    XmlInput input(text);
    XmlParser parser;
    // Must come before the first parse_next: it starts the parser on this input but delivers no
    // item itself.
    parser.reset(input);
    try {
        for (TokenKind kind; (kind = parser.parse_next(input)) != TokenKind::document_end;)
            outcome.kinds.push_back(kind);
    } catch (const Error& e) {
        outcome.error = e.what();
    }
    return outcome;
}

struct ErrorCase {
    const char* what;
    std::string input;
    std::string message;
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
    test::print_fields(os, "what", c.what, "input", c.input, "message", c.message);
}

// The fixture has no state; it exists because a parameterized suite is tied to one parameter type.
class ParserErrors : public testing::TestWithParam<ErrorCase> {};

// Compares the whole message, not a part of it. The kinds delivered before the error are not
// checked here.
TEST_P(ParserErrors, ExactMessage) {
    EXPECT_EQ(parse_all(GetParam().input).error, GetParam().message) << GetParam().what;
}

const std::string lexical = "Lexical error in document at line ";

INSTANTIATE_TEST_SUITE_P(
    Messages, ParserErrors,
    testing::Values(
        ErrorCase{"close does not match", "<a><b></a>\n", "unmatched tag - close does not match previous open: b"},
        ErrorCase{"close without open", "</a>\n", "unmatched tag - close with matched open"},
        ErrorCase{"close after root closed", "<a></a></a>\n", "unmatched tag - close with matched open"},
        ErrorCase{"text before root", "hello<a/>\n", "found non whitespace chars data outside the root element hello"},
        ErrorCase{"decoded lt before root", "&lt;<a/>\n", "found non whitespace chars data outside the root element <"},
        ErrorCase{"duplicate attribute", "<a x=\"1\" x=\"2\"/>\n", "x is already defined"},
        ErrorCase{"duplicate among many",
                  "<a a0=\"\" a1=\"\" a2=\"\" a3=\"\" a4=\"\" a5=\"\" a6=\"\" a7=\"\" a8=\"\" a9=\"\" "
                  "b0=\"\" b1=\"\" b2=\"\" b3=\"\" b4=\"\" b5=\"\" b6=\"\" b7=\"\" a3=\"\"/>\n",
                  "a3 is already defined"},
        ErrorCase{"no space between attributes", "<a x=\"1\"y=\"2\"/>\n", "parse_element: "},
        ErrorCase{"unquoted value", "<a x=1/>\n", "parse_element: "},
        ErrorCase{"attribute without value", "<a x/>\n", "parse_element: "},
        ErrorCase{"value without name", "<a =1/>\n", "parse_element: "},
        ErrorCase{"gt inside value", "<a x=\"1>2\"/>\n", "parse_element: "},
        ErrorCase{"tag of two bytes", "<>>\n", "parse_element: "},
        ErrorCase{"empty element name", "< a=\"1\">\n", "parse_element: "},
        ErrorCase{"name then equals", "<a=\"1\">\n", "parse_element: "},
        ErrorCase{"empty end tag", "<a></>\n", "parse_element_end"},
        ErrorCase{"end tag with leading space", "<a></ a>\n", "parse_element_end"},
        ErrorCase{"lt inside value on line 3", "\n\n<a x=\"1<2\"/>\n", lexical + "3: <a x=\"1<"},
        ErrorCase{"lt inside end tag", "<r></r<>\n", lexical + "1: </r<"},
        ErrorCase{"lt inside instruction", "<?a<?>\n", lexical + "1: <?a<"},
        ErrorCase{"instruction without question mark", "<?x>\n", lexical + "1: <?x>"},
        ErrorCase{"double dash inside comment", "<!-- a -- b -->\n", lexical + "1: <!-- a -- "},
        ErrorCase{"three dashes", "<!-- a --->\n", lexical + "1: <!-- a ---"},
        ErrorCase{"comment opener broken", "<!- x>\n", lexical + "1: <!-"},
        ErrorCase{"cdata opener broken", "<r><![CDATX[x]]></r>\n", lexical + "1: "},
        ErrorCase{"cdata before root", "<![CDATA[x]]>\n<r/>\n", "found CDATA data outside the root element "},
        ErrorCase{"cdata after root closed", "<r></r><![CDATA[x]]>\n", "found CDATA data outside the root element "},
        ErrorCase{"line counted inside a tag", "<r\n a=\"\n\"><b <\n", lexical + "3: <b <"},
        // A byte-order mark counts only as the document's first bytes.
        ErrorCase{"byte-order mark after white space", " \xEF\xBB\xBF<a/>\n",
                  "found non whitespace chars data outside the root element \xEF\xBB\xBF"},
        ErrorCase{"second byte-order mark", "\xEF\xBB\xBF\xEF\xBB\xBF<a/>\n",
                  "found non whitespace chars data outside the root element \xEF\xBB\xBF"},
        ErrorCase{"byte-order mark after the declaration", "<?xml version=\"1.0\"?>\n\xEF\xBB\xBF<a/>\n",
                  "found non whitespace chars data outside the root element \xEF\xBB\xBF"},
        ErrorCase{"half a byte-order mark", "\xEF\xBB<a/>\n",
                  "found non whitespace chars data outside the root element \xEF\xBB"},
        ErrorCase{"line numbers after a byte-order mark", "\xEF\xBB\xBF<?xml?>\n<a <\n", lexical + "2: <a <"}),
    test::case_name<ErrorCase>);

struct KindsCase {
    const char* what;
    std::string input;
    std::vector<TokenKind> kinds;
};

void PrintTo(const KindsCase& c, std::ostream* os) {
    test::print_fields(os, "what", c.what, "input", c.input, "kinds", c.kinds);
}

class ParserItems : public testing::TestWithParam<KindsCase> {};

// The error is checked too because a document that fails halfway could otherwise match a short
// list of kinds.
TEST_P(ParserItems, DeliversTheseItemsWithoutError) {
    const Outcome outcome = parse_all(GetParam().input);
    EXPECT_EQ(outcome.error, "") << GetParam().what;
    EXPECT_EQ(outcome.kinds, GetParam().kinds) << GetParam().what;
}

// Input that stops inside an item is not an error: the unfinished item is dropped and the document
// ends. An end tag in the very last bytes is dropped the same way, which is why the other inputs
// with tags mostly end in a line feed. That last line feed is not delivered either, since
// character data comes out only when a < follows it. The parser turns &amp; into a space, so it
// may stand before the root where &lt; may not. The last case needs the s suffix, or the string
// would stop at its first NUL.
INSTANTIATE_TEST_SUITE_P(
    Items, ParserItems,
    testing::Values(
        KindsCase{"empty input", "", {}}, KindsCase{"white space only", " \r\n\t", {}},
        KindsCase{"white space before root", " \r\n\t<a/>\n", {K::empty_tag}},
        KindsCase{"byte-order mark first",
                  "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<a/>\n",
                  {K::processing_instruction, K::empty_tag}},
        KindsCase{"byte-order mark, then white space", "\xEF\xBB\xBF \r\n<a/>\n", {K::empty_tag}},
        KindsCase{"byte-order mark alone", "\xEF\xBB\xBF", {}},
        KindsCase{"decoded space before root", "&amp;<a/>\n", {K::character_data, K::empty_tag}},
        KindsCase{"reference swallows the rest", "&copy<a/>\n", {}},
        KindsCase{"closing tag at the very end is never delivered", "<r></r>", {K::start_tag}},
        KindsCase{"cut inside a tag", "<r><a x=\"1", {K::start_tag}},
        KindsCase{"cut inside a comment", "<r><!-- abc", {K::start_tag}},
        KindsCase{"cut inside cdata", "<r><![CDATA[abc", {K::start_tag}},
        KindsCase{"cut inside the cdata opener", "<r><![CD", {K::start_tag}},
        KindsCase{"cut after a lone lt", "<r>\n<", {K::start_tag, K::character_data}},
        KindsCase{"space before gt makes a start tag", "<a/ ></a>\n", {K::start_tag, K::end_tag}},
        KindsCase{"end tag ignores what follows white space", "<a></a junk>\n", {K::start_tag, K::end_tag}},
        KindsCase{"second top-level element", "<a/><b></b>\n", {K::empty_tag, K::start_tag, K::end_tag}},
        KindsCase{
            "text after the root", "<a></a>hello<b/>\n", {K::start_tag, K::end_tag, K::character_data, K::empty_tag}},
        KindsCase{"empty comment", "<!---->\n", {K::comment}},
        KindsCase{"dashes alone do not close", "<!-- a - b -->\n", {K::comment}},
        KindsCase{"nested declaration", "<!DOCTYPE r [<!ELEMENT r ANY>]>\n", {K::declaration}},
        KindsCase{"lone bang declaration", "<!>\n", {K::declaration}},
        KindsCase{"instructions", "<?x?>\n<?>\n", {K::processing_instruction, K::processing_instruction}},
        KindsCase{"unclosed elements at the end", "<a><b>\n", {K::start_tag, K::start_tag}},
        KindsCase{"cdata inside root", "<r><![CDATA[<&>]]></r>\n", {K::start_tag, K::cdata_section, K::end_tag}},
        KindsCase{"single quotes, 0xFF and NUL bytes",
                  "<r x='it\"s' y=\"\xff\0\">\xff\0</r>\n"s,
                  {K::start_tag, K::character_data, K::end_tag}}),
    test::case_name<KindsCase>);

// With nothing to read, reset already reports the end, and asking again is harmless: each further
// call repeats document_end.
TEST(XmlParser, EmptyInputEndsAtOnce) {
    XmlInput input{std::string_view()};
    XmlParser parser;
    EXPECT_EQ(parser.reset(input), TokenKind::document_end);
    EXPECT_EQ(parser.parse_next(input), TokenKind::document_end);
    EXPECT_EQ(parser.parse_next(input), TokenKind::document_end);
}

// reset consumes the mark and the white space after it, so the cursor stands at the end before any
// item is asked for.
TEST(XmlParser, ByteOrderMarkAloneIsAnEmptyDocument) {
    for (const std::string_view text : {"\xEF\xBB\xBF", "\xEF\xBB\xBF \n\t"}) {
        XmlInput input(text);
        XmlParser parser;
        EXPECT_EQ(parser.reset(input), TokenKind::document_end);
        EXPECT_EQ(input.cursor, input.end);
    }
}

TEST(XmlParser, EmptyElementTagAndItsAttributes) {
    const std::string text = "<a x=\"1\" y='' z=\"it's\" w='it\"s'/>\n";
    XmlInput input(text);
    XmlParser parser;
    // document_start only says that there is something to parse; the first item comes from the
    // next call.
    EXPECT_EQ(parser.reset(input), TokenKind::document_start);
    EXPECT_EQ(parser.parse_next(input), TokenKind::empty_tag);
    EXPECT_EQ(parser.element_name(), "a");
    EXPECT_EQ(parser.attribute("x"), "1");
    EXPECT_EQ(parser.attribute("y"), "");
    EXPECT_EQ(parser.attribute("z"), "it's");
    EXPECT_EQ(parser.attribute("w"), "it\"s");
    EXPECT_EQ(parser.attribute("X"), "<none>");
    // An empty-element tag leaves nothing open, so no end tag is expected for it.
    EXPECT_EQ(parser.open_tag_count(), 0u);
}

// x and X are two attributes, so the duplicate check must not fold case.
TEST(XmlParser, AttributeNamesAreCaseSensitive) { EXPECT_EQ(parse_all("<a x=\"1\" X=\"2\"/>\n").error, ""); }

// Follows one document item by item and checks what token and element_name hold after each. The
// text needs the s suffix because it contains a NUL byte.
TEST(XmlParser, TokensOfItems) {
    using namespace std::string_literals;
    const std::string text =
        "<r>x &lt; y &amp; z&apos;&#163;&#;&q\0w<![CDATA[a]]]>b]]><<a/>\t</r>\n"
        "<!DOCTYPE r [<!ELEMENT r ANY>]>\n"s;
    XmlInput input(text);
    XmlParser parser;
    parser.reset(input);
    EXPECT_EQ(parser.parse_next(input), TokenKind::start_tag);
    EXPECT_EQ(parser.parse_next(input), TokenKind::character_data);
    // &lt; and &apos; give their characters, &amp; gives a space, so three spaces stand between y
    // and z, and &#163; gives the single byte A3. The empty &#; and the &q cut off by the NUL do
    // not fail; together they leave the two spaces before w.
    EXPECT_EQ(parser.token(), "x < y   z'\xA3  w");
    EXPECT_EQ(parser.parse_next(input), TokenKind::cdata_section);
    // Three brackets before > do not close the section, so ]]]> stays in the content and the
    // section ends at the ]]> after b.
    EXPECT_EQ(parser.token(), "a]]]>b");
    EXPECT_EQ(parser.parse_next(input), TokenKind::empty_tag);
    // A second < directly after the first is taken as part of the name instead of being refused.
    EXPECT_EQ(parser.element_name(), "<a");
    EXPECT_EQ(parser.parse_next(input), TokenKind::character_data);
    EXPECT_EQ(parser.token(), "\t");
    EXPECT_EQ(parser.parse_next(input), TokenKind::end_tag);
    EXPECT_EQ(parser.element_name(), "r");
    EXPECT_EQ(parser.open_tag_count(), 0u);
    // The line feed after the root is delivered here because a < follows it; the one after the
    // declaration is not, and the document ends.
    EXPECT_EQ(parser.parse_next(input), TokenKind::character_data);
    EXPECT_EQ(parser.parse_next(input), TokenKind::declaration);
    EXPECT_EQ(parser.token(), "<!DOCTYPE r [<!ELEMENT r ANY>]>");
    EXPECT_EQ(parser.parse_next(input), TokenKind::document_end);
}

// An end tag sets the element name but does not touch the attributes, which belong to the last
// start or empty tag. Here <b/> has already replaced those of <r>, so a caller must read a start
// tag's attributes before asking for the next item.
TEST(XmlParser, EndTagKeepsTheAttributesOfTheLastTag) {
    const std::string text = "<r a=\"1\"><b/></r>\n";
    XmlInput input(text);
    XmlParser parser;
    parser.reset(input);
    parser.parse_next(input);
    parser.parse_next(input);
    EXPECT_EQ(parser.attribute("a"), "<none>");
    parser.parse_next(input);
    EXPECT_EQ(parser.element_name(), "r");
    EXPECT_EQ(parser.attributes().size(), 0u);
}

// Line numbers count every LINE FEED consumed, wherever it is; CR LF counts once.
TEST(XmlParser, LineNumbersWithLfAndCrLf) {
    const std::string lf = "<?xml version=\"1.0\"?>\n<root version=\"1\">\n<!-- one\ntwo -->\n\t<bad <\n</root>\n";
    std::string crlf;
    for (const char c : lf) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    for (const std::string& text : {lf, crlf}) EXPECT_EQ(parse_all(text).error, lexical + "5: <bad <");

    const std::string after_instruction = "<?pi?>\n\n\n<a x=\"<\"/>\n";
    EXPECT_EQ(parse_all(after_instruction).error, lexical + "4: <a x=\"<");
    // Both line feeds lie inside the reference between & and the semicolon, and they count
    // although they never reach the decoded text.
    const std::string in_reference = "<r>&a\nb\nc;<x <\n";
    EXPECT_EQ(parse_all(in_reference).error, lexical + "3: <x <");
}

// Names and values longer than one 16-byte block, with control bytes that
// are not white space inside them.
TEST(XmlParser, LongNamesAndControlBytes) {
    const std::string element(37, 'e');
    const std::string name = "attr\x01\x1f" + std::string(20, 'n') + "\x7f";
    const std::string value = std::string(40, 'v') + "\x02'";
    // The bytes 01, 1F, 02 and 7F stay part of names and values; only the TAB after 1F ends the
    // element name. The second attribute's name is the first one plus a 2, so the two agree over
    // 27 bytes and only a comparison of the full length tells them apart.
    const std::string text = "<" + element + "\x1f\t" + name + " =\r\n\"" + value + "\"\n" + name + "2='x'/>\n";
    XmlInput input(text);
    XmlParser parser;
    parser.reset(input);
    ASSERT_EQ(parser.parse_next(input), TokenKind::empty_tag);
    EXPECT_EQ(parser.element_name(), element + "\x1f");
    EXPECT_EQ(parser.attribute(name), value);
    EXPECT_EQ(parser.attribute(name + "2"), "x");
    // The tag holds two line feeds, one after the equals sign and one between the attributes; the
    // last one in the text has not been consumed yet.
    EXPECT_EQ(parser.line(), 3u);
}

// The counters run as long as an item does: a declaration of 2^31 '<' or a
// CDATA section of 2^32 + 2 ']' needs more bytes than a test should make,
// so the counters are checked at those lengths directly.
TEST(ScanCounters, DeclarationDepthPassesTwoToTheThirtyOne) {
    // The argument is the starting depth. One more open gives 2147483648, which a signed 32-bit
    // counter could not hold, and close returns false because the declaration is still nested.
    detail::DeclarationDepth depth(2147483647);
    depth.open();
    EXPECT_EQ(depth.depth(), 2147483648u);
    EXPECT_FALSE(depth.close());
    // A counter made without an argument already stands for the declaration's own <, so the first
    // close ends it.
    detail::DeclarationDepth own;
    EXPECT_TRUE(own.close());
}

// closes answers for the brackets seen so far, as if > came next: false after one, true after two,
// false again from three on. This is the rule that keeps a]]]>b inside one CDATA section.
TEST(ScanCounters, OnlyARunOfExactlyTwoBracketsCloses) {
    detail::BracketRun run;
    EXPECT_FALSE(run.closes());
    run.next(']');
    EXPECT_FALSE(run.closes());
    run.next(']');
    EXPECT_TRUE(run.closes());
    run.next(']');
    EXPECT_FALSE(run.closes());
    // However long the run grows, it never comes back to two.
    for (int i = 0; i < 10000000; ++i) {
        run.next(']');
        ASSERT_FALSE(run.closes()) << i;
    }
    // Any byte other than a bracket starts the count again, so two fresh brackets close even after
    // a very long run.
    run.next('x');
    run.next(']');
    run.next(']');
    EXPECT_TRUE(run.closes());
}

}  // namespace
}  // namespace orv::test
