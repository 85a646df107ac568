// SPDX-License-Identifier: MIT
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "serialization/text.h"
#include "tests/serialization/support.h"

namespace orv::test {
namespace {

// Checks the writer's output byte for byte, along with what it refuses. Most tests pass a list of
// writer calls to write_document, which closes the root by destroying the writer, and compare the
// result with the frame from document_with. Tests of limits, errors and finish() hold a
// StringOutput and a writer themselves, because they look at the text between calls. The rule
// running through them is that a refused call throws and leaves both the output and the nesting
// depth as they were.
TEST(XmlWriter, EmptyDocumentIsThreeLines) {
    EXPECT_EQ(write_document([](XmlWriter&) {}),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n<root version=\"1\">\n</root>\n");
}

// No finish() is called: the root end tag comes from the writer's destructor, so the output is
// declared outside the inner block and read after it. document_with is no help here, since its
// frame is fixed to root and version 1.
TEST(XmlWriter, RootNameAndVersionComeFromTheCreator) {
    StringOutput output;
    { XmlWriter writer(output, "book", -3, 4); }
    EXPECT_EQ(output.view(), std::string(test::declaration) + "<book version=\"-3\">\n</book>\n");
}

// The book of one contact with one address and no events, described call by call.
TEST(XmlWriter, SmallDocumentByteForByte) {
    // Begin and end calls must nest like brackets. The count is passed before the items are
    // written, so the caller has to know it in advance. A map entry is two siblings, the key K0
    // and then the value V0.
    const std::string text = write_document([](XmlWriter& w) {
        w.begin_container("map", "contacts", 1);
        w.write_unsigned_long("K0", 1);
        w.begin_class("Contact", "V0", false);
        w.write_string("m_first", "Ann");
        w.write_string("m_last", "Lee");
        w.begin_container("vector", "m_addresses", 1);
        w.begin_class("Address", "V0", false);
        w.write_string("name_or_number", "12");
        w.write_string("street", "High Road");
        w.write_string("town", "Oxford");
        w.write_string("state", "");
        w.write_string("code", "OX1 2AB");
        w.write_string("country", "UK");
        w.end_class();
        w.end_container("vector");
        // An empty container still gets its begin and end tags, so it shows up in the text with
        // count 0.
        w.begin_container("vector", "m_events", 0);
        w.end_container("vector");
        w.end_class();
        w.end_container("map");
    });
    EXPECT_EQ(text,
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
              "<root version=\"1\">\n"
              "<map name=\"contacts\" count=\"1\" >\n"
              "\t<unsigned_long name=\"K0\" value=\"1\"/>\n"
              "\t<class derived_type=\"Contact\" name=\"V0\" >\n"
              "\t\t<string name=\"m_first\" length=\"3\" value=\"Ann\"/>\n"
              "\t\t<string name=\"m_last\" length=\"3\" value=\"Lee\"/>\n"
              "\t\t<vector name=\"m_addresses\" count=\"1\" >\n"
              "\t\t\t<class derived_type=\"Address\" name=\"V0\" >\n"
              "\t\t\t\t<string name=\"name_or_number\" length=\"2\" value=\"12\"/>\n"
              "\t\t\t\t<string name=\"street\" length=\"9\" value=\"High Road\"/>\n"
              "\t\t\t\t<string name=\"town\" length=\"6\" value=\"Oxford\"/>\n"
              "\t\t\t\t<string name=\"state\" length=\"0\" value=\"\"/>\n"
              "\t\t\t\t<string name=\"code\" length=\"7\" value=\"OX1 2AB\"/>\n"
              "\t\t\t\t<string name=\"country\" length=\"2\" value=\"UK\"/>\n"
              "\t\t\t\t</class>\n"
              "\t\t\t</vector>\n"
              "\t\t<vector name=\"m_events\" count=\"0\" >\n"
              "\t\t\t</vector>\n"
              "\t\t</class>\n"
              "\t</map>\n"
              "</root>\n");
}

// Every value kind once, with the values whose text is easy to get wrong.
TEST(XmlWriter, EveryValueKindAndFormat) {
    const std::string text = write_document([](XmlWriter& w) {
        w.write_bool("t", true);
        w.write_bool("f", false);
        bool two;
        const unsigned char byte = 2;
        std::memcpy(&two, &byte, 1);
        w.write_bool("two", two);
        w.write_signed_short("ss", -1);
        w.write_unsigned_short("us", 65535);
        w.write_signed_int("si", std::numeric_limits<SignedInt>::min());
        w.write_unsigned_int("ui", 2147483648u);
        w.write_signed_long("sl", 7);
        // The 32-bit unsigned kinds are written as the signed number with the same bits:
        // 4294967295 becomes -1, and 2147483648 above becomes -2147483648. Unsigned short keeps
        // its own value, so 65535 stays 65535.
        w.write_unsigned_long("ul", 4294967295u);
        w.write_float("fl", 0.1f);
        // Floats take the fixed form with six decimals, so 0.0000001f comes out as 0.000000.
        // Doubles take the general form, which keeps 0.0000015 as 1.5e-006.
        w.write_float("tiny", 0.0000001f);
        w.write_double("d1", 0.1);
        w.write_double("d2", 1e20);
        w.write_double("d3", 0.0000015);
        w.write_double("inf", std::numeric_limits<double>::infinity());
        w.write_float("nan", std::numeric_limits<float>::quiet_NaN());
        w.write_string("empty", "");
        // The length counts the line feed as one character: 13 for "Tom & Jerry's", 1 for the line
        // feed and 4 for "line" make 18. None of these characters is escaped.
        w.write_string("amp", "Tom & Jerry's\nline");
        w.write_guid("g", Guid{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}});
    });
    EXPECT_EQ(text, document_with("<bool name=\"t\" value=\"true\"/>\n"
                                  "<bool name=\"f\" value=\"false\"/>\n"
                                  "<bool name=\"two\" value=\"true\"/>\n"
                                  "<signed_short name=\"ss\" value=\"-1\"/>\n"
                                  "<unsigned_short name=\"us\" value=\"65535\"/>\n"
                                  "<signed_int name=\"si\" value=\"-2147483648\"/>\n"
                                  "<unsigned_int name=\"ui\" value=\"-2147483648\"/>\n"
                                  "<signed_long name=\"sl\" value=\"7\"/>\n"
                                  "<unsigned_long name=\"ul\" value=\"-1\"/>\n"
                                  "<float name=\"fl\" value=\"0.100000\"/>\n"
                                  "<float name=\"tiny\" value=\"0.000000\"/>\n"
                                  "<double name=\"d1\" value=\"0.1\"/>\n"
                                  "<double name=\"d2\" value=\"1e+020\"/>\n"
                                  "<double name=\"d3\" value=\"1.5e-006\"/>\n"
                                  "<double name=\"inf\" value=\"inf\"/>\n"
                                  "<float name=\"nan\" value=\"nan\"/>\n"
                                  "<string name=\"empty\" length=\"0\" value=\"\"/>\n"
                                  "<string name=\"amp\" length=\"18\" value=\"Tom & Jerry's\nline\"/>\n"
                                  "<GUID name=\"g\" value=\"00000001-0002-0003-0405-060708090a0b\" />\n"));
}

// A begin tag is indented by the depth before it, an end tag by the depth still in force inside
// the element. So the inner map opens after one tab and closes after two, and the outer vector
// closes after one.
TEST(XmlWriter, EndTagsStandOneTabDeeper) {
    const std::string text = write_document([](XmlWriter& w) {
        w.begin_container("vector", "outer", 1);
        w.begin_container("map", "inner", 0);
        w.end_container("map");
        // The last argument leaves no trace in the text: true gives the same kind of line as false
        // does in the other tests.
        w.begin_class("C", "c", true);
        w.end_class();
        w.end_container("vector");
    });
    EXPECT_EQ(text, document_with("<vector name=\"outer\" count=\"1\" >\n"
                                  "\t<map name=\"inner\" count=\"0\" >\n"
                                  "\t\t</map>\n"
                                  "\t<class derived_type=\"C\" name=\"c\" >\n"
                                  "\t\t</class>\n"
                                  "\t</vector>\n"));
}

// Values that would break their element are carried with four references;
// every other value stays byte for byte.
TEST(XmlWriter, MarkupInStringValuesIsEscaped) {
    // Once a value needs escaping, each quote, ampersand and angle bracket in it is replaced. The
    // second value holds no markup but already contains the text &#38;, which written raw would
    // look just like an escaped ampersand, so its own ampersand is escaped. The third has only
    // references outside the four and stays as it is. The length is that of the original value:
    // 15, 11 and 14.
    const std::string text = write_document([](XmlWriter& w) {
        w.write_string("q", "say \"hi\" & <go>");
        w.write_string("r", "&#38; stays");
        w.write_string("plain", "&amp; &#39; ok");
    });
    EXPECT_EQ(text, document_with("<string name=\"q\" length=\"15\" value=\"say &#34;hi&#34; &#38; &#60;go&#62;\"/>\n"
                                  "<string name=\"r\" length=\"11\" value=\"&#38;#38; stays\"/>\n"
                                  "<string name=\"plain\" length=\"14\" value=\"&amp; &#39; ok\"/>\n"));
}

TEST(XmlWriter, TooLongElementWritesNothingAndKeepsDepth) {
    StringOutput output;
    XmlWriter writer(output, "root", 1, 64);
    writer.begin_container("vector", "v", 1);
    const std::size_t before = output.size();

    // The length shown only holds the place of a five-digit number. The sum works out while the
    // real length also has five digits, because the frame then has the same size.
    const std::string frame = "<string name=\"s\" length=\"16154\" value=\"\"/>";
    const std::string fits(format_limit - frame.size(), 'x');
    writer.write_string("s", fits);
    const std::size_t line = output.size() - before;
    EXPECT_EQ(line, 1 + format_limit + 1);  // TAB, element, LINE FEED

    EXPECT_EQ(error_of([&] { writer.write_string("s", fits + "x"); }), "string too long");
    EXPECT_EQ(error_of([&] { writer.write_string("s", std::string(1'000'000, 'y')); }), "string too long");
    EXPECT_EQ(error_of([&] { writer.begin_class(std::string(format_limit, 'c'), "n", false); }), "string too long");
    // Comparing sizes after all three refusals shows that not even an indentation tab or part of
    // an element was written before the throw.
    EXPECT_EQ(output.size() - before, line);

    writer.end_container("vector");
    writer.finish();
    const std::string_view text = output.view();
    // The 19 characters are 11 for the vector end tag with its tab and line feed, and 8 for the
    // root end tag with its line feed.
    EXPECT_EQ(text.substr(text.size() - 19), "\t</vector>\n</root>\n");
}

// Depth starts at 0 and must stay below the level count. With 3 levels two elements can be open at
// once, the inner one closing after two tabs, and a third begin is refused. An end call at depth 0
// is refused too.
TEST(XmlWriter, DepthOutsideTheTableIsRefused) {
    StringOutput output;
    XmlWriter writer(output, "root", 1, 3);
    EXPECT_EQ(error_of([&] { writer.end_class(); }), "XmlWriter: end_class without a matching begin");
    EXPECT_EQ(error_of([&] { writer.end_container("vector"); }), "XmlWriter: end_container without a matching begin");
    writer.begin_class("A", "a", false);
    writer.begin_class("B", "b", false);
    const std::size_t before = output.size();
    EXPECT_EQ(error_of([&] { writer.begin_container("vector", "v", 0); }), "XmlWriter: nesting deeper than 3 levels");
    EXPECT_EQ(output.size(), before);
    // Both classes must still close at their own indentation, which shows that the refused begin
    // did not change the depth.
    writer.end_class();
    writer.end_class();
    writer.finish();
    EXPECT_EQ(output.view(), document_with("<class derived_type=\"A\" name=\"a\" >\n"
                                           "\t<class derived_type=\"B\" name=\"b\" >\n"
                                           "\t\t</class>\n"
                                           "\t</class>\n"));
    EXPECT_EQ(error_of([] {
                  StringOutput out;
                  // The constructor itself throws, so the writer has to be created inside the
                  // action given to error_of.
                  XmlWriter none(out, "root", 1, 0);
              }),
              "XmlWriter: at least one indentation level is needed");
}

// The end tag has three chances to be written, two finish() calls and the destructor, and must
// appear once.
TEST(XmlWriter, FinishWritesTheEndTagOnce) {
    StringOutput output;
    {
        XmlWriter writer(output, "root", 1, 64);
        writer.finish();
        writer.finish();
    }
    EXPECT_EQ(output.view(), document_with(""));
}

// A write after finish() would land after the root end tag.
TEST(XmlWriter, EveryWriteAfterFinishThrowsAndLeavesTheTextAlone) {
    // The end calls belong here too: with nothing open they would also fail for lack of a matching
    // begin, but the expected message shows that the check for a finished document comes first.
    const std::vector<std::pair<const char*, std::function<void(XmlWriter&)>>> writes = {
        {"begin_class", [](XmlWriter& w) { w.begin_class("Contact", "V0", false); }},
        {"begin_container", [](XmlWriter& w) { w.begin_container("vector", "m", 0); }},
        {"end_class", [](XmlWriter& w) { w.end_class(); }},
        {"end_container", [](XmlWriter& w) { w.end_container("vector"); }},
        {"write_guid", [](XmlWriter& w) { w.write_guid("g", Guid{}); }},
        {"write_string", [](XmlWriter& w) { w.write_string("s", "late"); }},
        {"write_double", [](XmlWriter& w) { w.write_double("d", 1.5); }},
        {"write_float", [](XmlWriter& w) { w.write_float("f", 1.5f); }},
        {"write_unsigned_long", [](XmlWriter& w) { w.write_unsigned_long("ul", 1); }},
        {"write_signed_long", [](XmlWriter& w) { w.write_signed_long("sl", 1); }},
        {"write_unsigned_int", [](XmlWriter& w) { w.write_unsigned_int("ui", 1); }},
        {"write_signed_int", [](XmlWriter& w) { w.write_signed_int("si", 1); }},
        {"write_unsigned_short", [](XmlWriter& w) { w.write_unsigned_short("us", 1); }},
        {"write_signed_short", [](XmlWriter& w) { w.write_signed_short("ss", 1); }},
        {"write_bool", [](XmlWriter& w) { w.write_bool("b", true); }},
    };
    // Each operation gets a new output and writer, so one refusal cannot influence the next. The
    // text is compared after the writer is destroyed, which covers the destructor as well.
    for (const auto& [what, write] : writes) {
        SCOPED_TRACE(what);
        StringOutput output;
        {
            XmlWriter writer(output, "root", 1, 64);
            writer.finish();
            EXPECT_EQ(error_of([&] { write(writer); }),
                      "XmlWriter: nothing can be written after finish() has closed the root element");
        }
        EXPECT_EQ(output.view(), document_with(""));
    }
}

// While storing, the read calls do nothing. Each destination starts with a value that a default or
// failed read would not leave, so any assignment would show.
TEST(XmlWriter, LoadOperationsLeaveDestinationsAlone) {
    StringOutput output;
    XmlWriter writer(output, "root", 1, 64);
    const std::size_t before = output.size();
    Bytes text = "kept";
    SignedInt number = 42;
    double real = 2.5;
    bool flag = true;
    Guid guid{9, 9, 9, {}};
    writer.read_string("string", "value", text);
    writer.read_signed_int("signed_int", "value", number);
    writer.read_double("double", "value", real);
    writer.read_bool("bool", "value", flag);
    writer.read_guid("GUID", "value", guid);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(number, 42);
    EXPECT_EQ(real, 2.5);
    EXPECT_TRUE(flag);
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_EQ(guid, (Guid{9, 9, 9, {}}));
    EXPECT_EQ(output.size(), before);
    EXPECT_TRUE(writer.is_storing());
}

TEST(StringOutput, GrowsAndStaysTerminated) {
    StringOutput output;
    EXPECT_STREQ(output.text(), "");
    std::string expected;
    // The pieces add up to 23890 characters, written in small steps so that the buffer has to grow
    // while its earlier content survives.
    for (int i = 0; i < 5000; ++i) {
        const std::string piece = std::to_string(i) + ",";
        output.write(piece);
        expected += piece;
    }
    // The explicit length is needed because the text starts with a null character; built from the
    // pointer alone, the view would be empty. The check below compares views for the same reason,
    // as a C string comparison would stop at that null.
    output.write(std::string_view("\0z", 2));
    expected += std::string("\0z", 2);
    EXPECT_EQ(output.view(), expected);
    EXPECT_EQ(output.text()[output.size()], '\0');
}

}  // namespace
}  // namespace orv::test
