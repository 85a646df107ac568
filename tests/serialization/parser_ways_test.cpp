// SPDX-License-Identifier: MIT
// The parser's quick ways against its general way: on every input both must
// report the same items, texts, lines, attributes and errors.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/serialization/support.h"
#include "tests/support/parser_trace.h"

namespace orv::test {
namespace {

using namespace std::string_literals;

// The fatal assertion returns from this helper only, so a caller that loops must check for failure
// itself.
void expect_same_ways(const std::string& text) {
    const std::string quick = test::parser_trace(text, XmlParser::Ways::quick_and_general);
    const std::string general = test::parser_trace(text, XmlParser::Ways::general_only);
    ASSERT_EQ(quick, general) << "input: " << text;
}

// The quick ways leave the last bytes of the input to the general way, so
// each piece also stands well before the end.
void expect_same_ways_anywhere(const std::string& piece) {
    // Bare, the piece ends at the end of the input. The second form moves that end 80 bytes away,
    // and the third also puts the piece inside an open root, where text is allowed and a stray end
    // tag meets an open element.
    expect_same_ways(piece);
    expect_same_ways(piece + std::string(80, ' '));
    expect_same_ways("<root>\n\t" + piece + "\n</root>\n" + std::string(80, '\n'));
}

// Tags the quick way takes, tags it must leave, and the near misses between.
const std::vector<std::string> pieces = {
    "<string name=\"m_first\" length=\"6\" value=\"Daniel\"/>",
    "<class derived_type=\"Contact\" name=\"V0\" >",
    "<a>",
    "<a >",
    "<a/>",
    "<a />",
    "<a x=\"\"/>",
    "<a x=\"1\" y=\"2\">",
    "<a x=\"1\" x=\"2\"/>",
    "<a x=\"1\" X=\"2\"/>",
    "<a x=\"1\"y=\"2\"/>",
    "<a x='1'/>",
    "<a x=\"it's\"/>",
    "<a x=\"1\"/ >",
    "<a x=\"1\" / >",
    "<a x=\"1\"  y=\"2\"/>",
    "<a  x=\"1\"/>",
    "<a\tx=\"1\"/>",
    "<a x =\"1\"/>",
    "<a x= \"1\"/>",
    "<a x=1/>",
    "<a x/>",
    "<a =\"1\"/>",
    "<a=\"1\">",
    "<a x=\"1>2\"/>",
    "<a x=\"1<2\"/>",
    "<a x=\"a&b\"/>",
    "<a x=\"&#38;\"/>",
    "<a x=\"line\nbreak\"/>",
    "<a x=\"line\r\nbreak\"/>",
    "<a x=\"tab\there\"/>",
    "<a x=\"\xff\x80\" y=\"\0\"/>"s,
    "<a\0b x=\"1\"/>"s,
    "<a/b x=\"1\"/>",
    "<a x/y=\"1\"/>",
    "<a&b x=\"1\"></a&b>",
    "<<a></<a>",
    "<>>",
    "< a>",
    "<a\n>",
    "<\na>",
    "<a x=\"1\" y=\"2\" z=\"3\" w=\"4\" v=\"5\" u=\"6\" t=\"7\" s=\"8\" r=\"9\" q=\"10\" p=\"11\" o=\"12\" "
    "n=\"13\" m=\"14\" l=\"15\" k=\"16\" j=\"17\" i=\"18\"/>",
    "<a a=\"\" b=\"\" c=\"\" d=\"\" e=\"\" f=\"\" g=\"\" h=\"\" i=\"\" j=\"\" k=\"\" l=\"\" m=\"\" n=\"\" o=\"\" "
    "p=\"\" q=\"\" a=\"\"/>",
    "<" + std::string(40, 'n') + " " + std::string(33, 'a') + "=\"" + std::string(70, 'v') + "\"/>",
    "<a x=\"" + std::string(200, 'v') + "\" y=\"" + std::string(15, 'w') + "\"></a>",
    "<a></a>",
    "<a></b>",
    "<a></a >",
    "<a></a\n>",
    "<a></a junk>",
    "<a></ a>",
    "<a></>",
    "<ab></a>",
    "<a></ab>",
    "<a><b></b></a></a>",
    "</a>",
    "\n\t\t\t<a/>",
    " \r\n\t<a/>",
    "  x  <a/>",
    "&amp;<a/>",
    "<a>  text &lt; more\n</a>",
    "<a>\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n</a>",
    "<?xml version=\"1.0\"?>\n<a/>",
    "<!-- c -->\n<a/>",
    "<!DOCTYPE a>\n<a/>",
    "<a><![CDATA[x]]></a>",
    // The element and attribute names the quick way knows by their bytes,
    // and their near misses.
    "<signed_int name=\"V0\" value=\"1\"/>",
    "<unsigned_long name=\"K0\" value=\"1\"/>",
    "<vector name=\"m_events\" count=\"1\" >",
    "<class derived_type=\"Gig\" name=\"V0\" ></class>",
    "<string  name=\"x\"/>",
    "<string\tname=\"x\"/>",
    "<stringname=\"x\"/>",
    "<strings name=\"x\"/>",
    "<string>",
    "<string/>",
    "<signed_in value=\"1\"/>",
    "<signed_intx value=\"1\"/>",
    "<signed_int/>",
    "<unsigned_lon value=\"1\"/>",
    "<unsigned_long>",
    "<classy name=\"x\"/>",
    "<class\nname=\"x\"/>",
    "<vectors count=\"1\"/>",
    "<a name =\"x\"/>",
    "<a name=\'x\'/>",
    "<a names=\"x\"/>",
    "<a nam=\"x\"/>",
    "<a name=x/>",
    "<a name=\"x\" name=\"y\"/>",
    "<a value=\"1\" value=\"1\"/>",
    "<a length=\"1\"/>",
    "<a length=\'1\'/>",
    "<a length=1/>",
    "<a lengthy=\"1\"/>",
    "<a count=\"1\" count=\"2\"/>",
    "<a counts=\"1\"/>",
    "<a derived_type=\"x\"/>",
    "<a derived_typ=\"x\"/>",
    "<a derived_types=\"x\"/>",
    "<a derived_type=x/>",
    "<a derived=\"x\"/>",
    // Short enough that the known names reach the last bytes of the input.
    "<a name=\"\"/>",
    "<a value=\"\"/>",
    "<a length=\"\"/>",
    "<a count=\"\"/>",
    "<a derived_type=\"\"/>",
    "<string />",
    "<signed_int />",
    "<unsigned_long />",
    "<class />",
    "<vector />",
};

TEST(XmlParserWays, GiveTheSameOnEveryPiece) {
    // Goes on after a failing piece, so one run lists every piece on which the two ways differ.
    for (const std::string& piece : pieces) expect_same_ways_anywhere(piece);
}

// The quick way reads a few bytes past where it looks; a tag of the writer's
// at every distance from the end of the input, cut short there too.
TEST(XmlParserWays, GiveTheSameAtEveryDistanceFromTheEnd) {
    const std::string tags =
        "<root>\n<class derived_type=\"Contact\" name=\"V0\" >\n<vector name=\"m_dates\" count=\"6\" >\n"
        "<signed_int name=\"V0\" value=\"1989\"/>\n<unsigned_long name=\"K0\" value=\"1\"/>\n"
        "<string name=\"m_first\" length=\"6\" value=\"Daniel\"/>\n";
    for (std::size_t cut = 0; cut <= tags.size(); ++cut) {
        for (std::size_t padding = 0; padding < 24; ++padding) {
            expect_same_ways(tags.substr(0, cut) + std::string(padding, ' '));
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

// The writer's own text, values that need references included.
std::string written_document() {
    return test::write_document([](XmlWriter& w) {
        // The stated count must match the loop, which writes a K element and a V class for each
        // entry.
        w.begin_container("map", "contacts", 2);
        for (int i = 0; i < 2; ++i) {
            w.write_unsigned_long("K" + std::to_string(i), static_cast<UnsignedLong>(i + 1));
            w.begin_class("Contact", "V" + std::to_string(i), false);
            // Holds all five characters that XML has predefined references for.
            w.write_string("m_first", "Ann \"Nancy\" <O'Neill> & co");
            w.write_string("m_last", std::string(70, 'x'));
            // Line breaks and a tab inside a value test line counting in the middle of a tag.
            w.write_string("m_details", "two\nlines\r\n and a\ttab");
            w.write_signed_int("V0", -2147483647 - 1);
            w.end_class();
        }
        w.end_container("map");
    });
}

TEST(XmlParserWays, GiveTheSameOnTheWritersText) { expect_same_ways(written_document()); }

// Every byte that matters to the parser, put at every place of a real
// document in turn and in random pairs.
TEST(XmlParserWays, GiveTheSameAfterChangingAnyByte) {
    const std::string document = written_document();
    // The s suffix is needed: without it the string would end at the NUL and lose that byte and
    // the x.
    const std::string bytes = "<>/=\"'& \t\r\n!?-[]\0x"s;
    for (std::size_t at = 0; at < document.size(); ++at) {
        for (const char b : bytes) {
            // Starts from the unchanged document each time, so exactly one place can differ and a
            // failure points at it.
            std::string changed = document;
            changed[at] = b;
            expect_same_ways(changed);
            // Stops at the first difference; otherwise the remaining positions and bytes could
            // each print a whole document.
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
    // A fixed seed gives the same 20000 documents on each run, so a failure can be repeated.
    std::uint64_t state = 12345;
    const auto next = [&state](std::size_t n) {
        // A linear congruential step that relies on unsigned arithmetic wrapping modulo 2^64.
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // Drops the low 33 bits, which repeat with short periods in such a generator; the lowest
        // one merely alternates. The bound n must not be zero.
        return static_cast<std::size_t>((state >> 33) % n);
    };
    for (int round = 0; round < 20000; ++round) {
        std::string changed = document;
        // Two changes in one document reach faults that a single changed byte cannot, such as an
        // added quote together with a damaged bracket.
        for (int k = 0; k < 2; ++k) {
            const char b = bytes[next(bytes.size())];
            // Uses the current size, because an insertion in the first pass makes the document one
            // byte longer.
            const std::size_t at = next(changed.size());
            // Half of the changes overwrite a byte and half insert one, which shifts everything
            // behind it.
            if (next(2) == 0)
                changed[at] = b;
            else
                changed.insert(at, 1, b);
        }
        expect_same_ways(changed);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace orv::test
