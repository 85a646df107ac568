// SPDX-License-Identifier: MIT
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "serialization/adapters.h"
#include "serialization/text.h"
#include "tests/serialization/support.h"

namespace orv::test {
namespace {

// A class of every adapter kind, with a member that a later layout added.
struct Sample {
    Bytes text;
    UnsignedLong key = 0;
    SignedInt number = 0;
    SignedShort small = 0;
    UnsignedShort usmall = 0;
    double real = 0;
    float single = 0;
    bool flag = false;
    Guid guid;
    std::vector<SignedInt> numbers;
    Bytes added;  // layout 2 and later

    // The saved text carries this name in the derived_type attribute; loading accepts a different
    // name there.
    const char* class_name() const { return "Sample"; }
    // Saving and loading both run this function, so the order of the calls is the file layout.
    // Elements are matched by order and tag, not by the names given here: exchanging two lines of
    // different types makes reading fail, and exchanging two of the same type silently swaps their
    // values.
    void serialize(IArchive& a) {
        orv::serialize(a, text, "text");
        orv::serialize(a, key, "key");
        orv::serialize(a, number, "number");
        orv::serialize(a, small, "small");
        orv::serialize(a, usmall, "usmall");
        orv::serialize(a, real, "real");
        orv::serialize(a, single, "single");
        orv::serialize(a, flag, "flag");
        orv::serialize(a, guid, "guid");
        orv::serialize(a, numbers, "numbers");
        // Under version 1 the member is neither written nor looked for, so after loading it keeps
        // whatever the object held before.
        if (a.version() > 1) orv::serialize(a, added, "added");
    }
    // Floating-point members are compared exactly, so a sample survives a round trip only if its
    // numbers fit the digits that the text keeps.
    friend bool operator==(const Sample&, const Sample&) = default;
};

// Saves the value and loads the text into a fresh object, with a version for each direction. The
// value is a copy because serialize takes a modifiable object even when it writes.
template <class T>
T round_trip(T value, std::int32_t write_version = 1, std::int32_t read_version = 1) {
    const std::string text = write_document([&](XmlWriter& w) { serialize(w, value, "m"); }, write_version);
    T loaded{};
    read_document(
        text, [&](XmlReader& r) { serialize(r, loaded, "m"); }, read_version);
    return loaded;
}

// The integers sit at the ends of their ranges, and the text holds the characters that XML treats
// specially plus a line feed. The real has three significant digits and 3.5 is exact in binary, so
// neither loses anything in the text.
Sample full_sample() {
    Sample s;
    s.text = "x \"y\" <z> & 'w'\n";
    s.key = 4294967295u;
    // The literal 2147483648 does not fit a 32-bit int, so the lowest value, -2147483648, is
    // reached by subtraction.
    s.number = -2147483647 - 1;
    s.small = -32768;
    s.usmall = 65535;
    s.real = -1.25e-300;
    s.single = 3.5f;
    s.flag = true;
    s.guid = Guid{0xdeadbeef, 1, 2, {3, 4, 5, 6, 7, 8, 9, 255}};
    s.numbers = {1, -1, 0};
    s.added = "later";
    return s;
}

TEST(Adapters, EveryKindRoundTripsWithTheVersionGuard) {
    const Sample s = full_sample();
    EXPECT_EQ(round_trip(s, 2, 2), s);

    // Version 1 writes no element for the last member and the reader asks for none, so it comes
    // back empty while the rest is equal.
    Sample without = s;
    without.added.clear();
    EXPECT_EQ(round_trip(s, 1, 1), without);

    // A reader with another version than the writer reads the wrong layout.
    EXPECT_EQ(error_of([&] { round_trip(s, 1, 2); }), "unexpected end of file looking for tag: string");
}

TEST(Adapters, DoublesRoundTripToSixSignificantDigits) {
    // The expected value goes through %g as well, because digits beyond the sixth are lost on
    // saving; 123456.0 uses exactly six.
    for (const double value : {0.1, 123456.0, 1e20, -7.5e-7, 0.0})
        EXPECT_EQ(round_trip(value), std::stod(format_string("%g", value)));
    EXPECT_TRUE(std::isinf(round_trip(std::numeric_limits<double>::infinity())));
    // NaN is unequal to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(round_trip(std::numeric_limits<double>::quiet_NaN())));
}

TEST(Adapters, VectorElementNamesAndEmptyContainers) {
    // Eleven elements take the index in the element names to two digits, V10. Values are ten times
    // the index, so from the second element on a mix-up of the two would show.
    std::vector<SignedInt> eleven(11);
    for (int i = 0; i < 11; ++i) eleven[static_cast<std::size_t>(i)] = i * 10;
    const std::string text = write_document([&](XmlWriter& w) { serialize(w, eleven, "v"); });
    std::string body = "<vector name=\"v\" count=\"11\" >\n";
    for (int i = 0; i < 11; ++i)
        body += "\t<signed_int name=\"V" + std::to_string(i) + "\" value=\"" + std::to_string(i * 10) + "\"/>\n";
    body += "\t</vector>\n";
    EXPECT_EQ(text, document_with(body));

    // An empty vector is still written as an opening and a closing tag, not as an empty-element
    // tag.
    std::vector<SignedInt> none;
    EXPECT_EQ(write_document([&](XmlWriter& w) { serialize(w, none, "v"); }),
              document_with("<vector name=\"v\" count=\"0\" >\n\t</vector>\n"));
    EXPECT_EQ(round_trip(none), none);
    EXPECT_EQ(round_trip(eleven), eleven);
}

TEST(Adapters, NestedContainers) {
    // Inner vectors of length 0, 1 and 2 show that each inner count is read on its own and that an
    // empty one takes nothing from its neighbour.
    std::vector<std::vector<Bytes>> nested = {{}, {"a"}, {"b", "c"}};
    EXPECT_EQ(round_trip(nested), nested);
    std::map<UnsignedLong, std::vector<Sample>> deep = {{3, {full_sample(), Sample{}}}, {1, {}}};
    // Version 2 is needed in both directions, or the last member of the full sample would be lost.
    EXPECT_EQ(round_trip(deep, 2, 2), deep);
}

TEST(Adapters, MapIsWrittenInKeyOrder) {
    // The initializer lists 5 first, but std::map iterates by key, so K0 is 2. A key and its value
    // share one index, and count gives the pairs, 2, not the four elements.
    std::map<UnsignedLong, Bytes> entries = {{5, "five"}, {2, "two"}};
    EXPECT_EQ(write_document([&](XmlWriter& w) { serialize(w, entries, "m"); }),
              document_with("<map name=\"m\" count=\"2\" >\n"
                            "\t<unsigned_long name=\"K0\" value=\"2\"/>\n"
                            "\t<string name=\"V0\" length=\"3\" value=\"two\"/>\n"
                            "\t<unsigned_long name=\"K1\" value=\"5\"/>\n"
                            "\t<string name=\"V1\" length=\"4\" value=\"five\"/>\n"
                            "\t</map>\n"));
    EXPECT_EQ(round_trip(entries), entries);
}

// A file may list keys in any order and repeat them; loading replaces what was there.
TEST(Adapters, LoadingMapsAndVectorsReplacesTheirContents) {
    const std::string text = document_with(
        "<map count=\"3\" >\n"
        "<unsigned_long value=\"9\"/><string value=\"nine\"/>\n"
        "<unsigned_long value=\"4\"/><string value=\"first four\"/>\n"
        "<unsigned_long value=\"4\"/><string value=\"second four\"/>\n"
        "</map>\n"
        "<vector count=\"1\" ><signed_int value=\"5\"/></vector>\n");
    std::map<UnsignedLong, Bytes> entries = {{1, "old"}, {4, "old four"}};
    std::vector<SignedInt> numbers = {7, 8, 9};
    read_document(text, [&](XmlReader& r) {
        serialize(r, entries, "m");
        serialize(r, numbers, "v");
    });
    // Key 4 comes twice and its later value wins, so three listed pairs leave two entries. The old
    // key 1 is gone, which shows that loading does not merge.
    EXPECT_EQ(entries, (std::map<UnsignedLong, Bytes>{{4, "second four"}, {9, "nine"}}));
    EXPECT_EQ(numbers, std::vector<SignedInt>{5});
}

TEST(Adapters, NamesAndDerivedTypesAreNotCompared) {
    const Sample s = full_sample();
    std::string text = write_document([&](XmlWriter& w) {
        Sample copy = s;
        serialize(w, copy, "m");
    });
    // The pattern is 7 characters long, so at + 7 is the first character of the name and the
    // search goes on from there. The leading space keeps the pattern from matching the end of a
    // longer attribute name.
    for (std::size_t at = 0; (at = text.find(" name=\"", at)) != std::string::npos; at += 7) {
        const std::size_t close = text.find('"', at + 7);
        text.replace(at + 7, close - (at + 7), "renamed");
    }
    const std::size_t type = text.find("derived_type=\"Sample\"");
    // Without this stop, replace would throw std::out_of_range when the attribute is not found.
    ASSERT_NE(type, std::string::npos);
    // 21 is the length of the whole attribute, derived_type="Sample", with both quotes.
    text.replace(type, 21, "derived_type=\"Other\"");

    Sample loaded;
    read_document(text, [&](XmlReader& r) { serialize(r, loaded, "m"); });
    Sample expected = s;
    // The text was written with the default version 1, which leaves this member out.
    expected.added.clear();
    EXPECT_EQ(loaded, expected);
}

// Loading matches by order and tag only.
TEST(Adapters, SwappedMembersFailOrExchange) {
    struct Pair {
        Bytes a, b;
        SignedInt n = 0;
    };
    const std::string text = write_document([](XmlWriter& w) {
        Bytes a = "A", b = "B";
        SignedInt n = 3;
        serialize(w, a, "a");
        serialize(w, b, "b");
        serialize(w, n, "n");
    });
    Pair p;
    // The first string in the text is "A" and the first read goes to p.b, so the two values change
    // places without an error. The number still matches because it is third on both sides.
    read_document(text, [&](XmlReader& r) {
        serialize(r, p.b, "b");
        serialize(r, p.a, "a");
        serialize(r, p.n, "n");
    });
    EXPECT_EQ(p.a, "B");
    EXPECT_EQ(p.b, "A");
    EXPECT_EQ(error_of([&] { read_document(text, [&](XmlReader& r) { serialize(r, p.n, "n"); }); }),
              "tag check fails... wanted: signed_int: value got: string at line: 3");
}

TEST(Adapters, CountsThatDisagreeWithTheElements) {
    // One element too many: the read runs into the next element.
    const std::string larger = document_with(
        "<vector count=\"3\" >\n<signed_int value=\"1\"/>\n<signed_int value=\"2\"/>\n</vector>\n<string "
        "value=\"s\"/>\n");
    std::vector<SignedInt> numbers;
    EXPECT_EQ(error_of([&] { read_document(larger, [&](XmlReader& r) { serialize(r, numbers, "v"); }); }),
              "tag check fails... wanted: signed_int: value got: string at line: 7");
    // Elements read before the failure stay in the vector, so a caller that catches the error
    // holds a partly loaded container.
    EXPECT_EQ(numbers, (std::vector<SignedInt>{1, 2}));

    // A count of four billion fails at the first missing element without reserving anything.
    const std::string huge = document_with("<vector count=\"4294967295\" >\n<signed_int value=\"1\"/>\n</vector>\n");
    EXPECT_EQ(error_of([&] { read_document(huge, [&](XmlReader& r) { serialize(r, numbers, "v"); }); }),
              "unexpected end of file looking for tag: signed_int");
    // The 1 and 2 of the previous load are gone: the old contents are dropped even when the new
    // load fails.
    EXPECT_EQ(numbers, std::vector<SignedInt>{1});
    std::map<UnsignedLong, Bytes> entries;
    // A count of -1 is not taken as zero; the load still goes looking for a first key.
    const std::string huge_map = document_with("<map count=\"-1\" >\n</map>\n");
    EXPECT_EQ(error_of([&] { read_document(huge_map, [&](XmlReader& r) { serialize(r, entries, "m"); }); }),
              "unexpected end of file looking for tag: unsigned_long");
}

}  // namespace
}  // namespace orv::test
