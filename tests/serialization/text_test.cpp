// SPDX-License-Identifier: MIT
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "serialization/text.h"
#include "tests/serialization/support.h"
#include "tests/support/print_fields.h"

namespace orv::test {
namespace {

// Pins the exact text that numbers, GUIDs, booleans and formatted lines turn into, and the values
// read back from such text. Tables drive the parameterised tests, each row pairing an input with
// its expected result. Reading is lenient: bad text gives zero, false or the part read so far,
// while format_string throws when a line grows too long. The last test compares the number texts
// with snprintf over 20000 generated values.
TEST(FormatString, ElementNames) {
    EXPECT_EQ(format_string("V%d", 0), "V0");
    EXPECT_EQ(format_string("V%d", 12), "V12");
    EXPECT_EQ(format_string("%s [%d]", "Contact", 0), "Contact [0]");
}

// The frame is the finished line with an empty value, so a value of format_limit minus the frame's
// size makes a line of exactly format_limit characters, which must pass. One more must throw, not
// be cut off.
TEST(FormatString, LimitIsInclusive) {
    const std::string frame = "<string name=\"m\" length=\"0\" value=\"\"/>";
    const std::string fits(format_limit - frame.size(), 'x');
    const std::string line = format_string("<string name=\"%s\" length=\"%d\" value=\"%s\"/>", "m", 0, fits.c_str());
    EXPECT_EQ(line.size(), format_limit);
    EXPECT_EQ(line.substr(line.size() - 8), "xxxxx\"/>");

    const std::string one_more = fits + "x";
    try {
        format_string("<string name=\"%s\" length=\"%d\" value=\"%s\"/>", "m", 0, one_more.c_str());
        // FAIL() records the failure and returns without throwing, so the catch below sees only
        // what format_string throws.
        FAIL() << "no length error";
    } catch (const std::length_error& e) {
        EXPECT_STREQ(e.what(), "string too long");
    }
}

TEST(FormatString, LongTextBeyondTheStackBuffer) {
    const std::string long_text(5000, 'q');
    EXPECT_EQ(format_string("<%s>", long_text.c_str()), "<" + long_text + ">");
}

// The first two bytes of data4 form the fourth group and the other six the last. Output is lower
// case; reading takes either case.
TEST(GuidText, BothDirections) {
    EXPECT_EQ(guid_to_text(Guid{}), "00000000-0000-0000-0000-000000000000");

    const Guid guid{0x0123abcd, 0x4567, 0x89ef, {0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef}};
    const std::string text = guid_to_text(guid);
    EXPECT_EQ(text, "0123abcd-4567-89ef-0123-456789abcdef");
    EXPECT_EQ(guid_from_text(text), guid);
    EXPECT_EQ(guid_from_text("0123ABCD-4567-89EF-0123-456789ABCDEF"), guid);
}

// The third group starts with no hex digit, so reading ends there: data1 and data2 keep 0x2a and
// 7, and the later fields stay zero.
TEST(GuidText, StopsAtFirstMismatchLeavingZeros) {
    EXPECT_EQ(guid_from_text(""), Guid{});
    const Guid partial = guid_from_text("0000002a-0007-zz");
    EXPECT_EQ(partial.data1, 0x2au);
    EXPECT_EQ(partial.data2, 7u);
    EXPECT_EQ(partial.data3, 0u);
    EXPECT_EQ(partial.data4[0], 0u);
}

TEST(BoolWords, OnlyExactTrueIsTrue) {
    EXPECT_EQ(bool_to_text(true), "true");
    EXPECT_EQ(bool_to_text(false), "false");
    EXPECT_TRUE(bool_from_text("true"));
    for (const char* text : {"True", "TRUE", "1", "yes", "", " true", "true "})
        EXPECT_FALSE(bool_from_text(text)) << text;
}

struct NumberCase {
    double value;
    const char* fixed;
    const char* general;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of
// NumberCase; otherwise a failing row prints as raw bytes.
void PrintTo(const NumberCase& c, std::ostream* os) {
    test::print_fields(os, "value", c.value, "fixed", c.fixed, "general", c.general);
}

class NumberTexts : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberTexts, FixedAndGeneral) {
    std::string fixed, general;
    append_fixed6(fixed, GetParam().value);
    append_general6(general, GetParam().value);
    EXPECT_EQ(fixed, GetParam().fixed);
    EXPECT_EQ(general, GetParam().general);
}

// The general form keeps six significant digits: 123456 stays plain, but 1234567 rounds to
// 1.23457e+006. Exponents have at least three digits, so 1e20 gives 1e+020 while 1e-300 needs no
// padding. The fixed form spells out the exact binary value, hence the long digits of -1e100. A
// NaN loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Formats, NumberTexts,
    testing::Values(NumberCase{0.0, "0.000000", "0"}, NumberCase{1.5, "1.500000", "1.5"},
                    NumberCase{0.1, "0.100000", "0.1"}, NumberCase{-2.25, "-2.250000", "-2.25"},
                    NumberCase{1e20, "100000000000000000000.000000", "1e+020"},
                    NumberCase{0.0000015, "0.000002", "1.5e-006"}, NumberCase{0.0000004, "0.000000", "4e-007"},
                    NumberCase{123456.0, "123456.000000", "123456"},
                    NumberCase{1234567.0, "1234567.000000", "1.23457e+006"}, NumberCase{0.0001, "0.000100", "0.0001"},
                    NumberCase{1e-300, "0.000000", "1e-300"},
                    NumberCase{-1e100,
                               "-10000000000000000159028911097599180468360808563945281389781327557747838772170381060813"
                               "469985856815104.000000",
                               "-1e+100"},
                    NumberCase{std::numeric_limits<double>::infinity(), "inf", "inf"},
                    NumberCase{-std::numeric_limits<double>::infinity(), "-inf", "-inf"},
                    NumberCase{std::nan(""), "nan", "nan"}, NumberCase{-std::nan(""), "nan", "nan"}));

TEST(Decimal, AllInt32) {
    // Only the first entry names the pair type; the type of the whole list is deduced from it.
    for (const auto& [value, text] : {std::pair<std::int32_t, const char*>{0, "0"},
                                      {-1, "-1"},
                                      {2147483647, "2147483647"},
                                      {std::numeric_limits<std::int32_t>::min(), "-2147483648"}}) {
        std::string out;
        append_decimal(out, value);
        EXPECT_EQ(out, text);
    }
}

struct IntCase {
    const char* text;
    std::int32_t value;
};

void PrintTo(const IntCase& c, std::ostream* os) { test::print_fields(os, "text", c.text, "value", c.value); }

class IntFromText : public testing::TestWithParam<IntCase> {};

TEST_P(IntFromText, Converts) { EXPECT_EQ(int_from_text(GetParam().text), GetParam().value) << GetParam().text; }

// Leading white space and one sign are accepted, and reading stops at the first other character.
// Values wrap modulo 2^32 into the signed range: 4294967295 becomes -1 and 4294967296 becomes 0. A
// leading zero does not mean octal, so 0800 is 800.
INSTANTIATE_TEST_SUITE_P(Texts, IntFromText,
                         testing::Values(IntCase{"42", 42}, IntCase{" 42", 42}, IntCase{"\t\n\v\f\r42", 42},
                                         IntCase{"42abc", 42}, IntCase{"abc", 0}, IntCase{"", 0}, IntCase{"-", 0},
                                         IntCase{"+7", 7}, IntCase{"-1", -1}, IntCase{"4294967295", -1},
                                         IntCase{"2147483648", std::numeric_limits<std::int32_t>::min()},
                                         IntCase{"4294967296", 0},
                                         IntCase{"-2147483648", std::numeric_limits<std::int32_t>::min()},
                                         IntCase{"+-3", 0}, IntCase{"0800", 800}, IntCase{"1 2", 1}));

struct DoubleCase {
    const char* text;
    double value;
};

void PrintTo(const DoubleCase& c, std::ostream* os) { test::print_fields(os, "text", c.text, "value", c.value); }

class DoubleFromText : public testing::TestWithParam<DoubleCase> {};

TEST_P(DoubleFromText, Converts) {
    const double got = double_from_text(GetParam().text);
    // NaN never equals itself, so EXPECT_EQ would fail on a correct result.
    if (std::isnan(GetParam().value))
        EXPECT_TRUE(std::isnan(got)) << GetParam().text;
    else
        EXPECT_EQ(got, GetParam().value) << GetParam().text;
}

// The longest valid prefix counts: "1e" is 1 because the exponent has no digits, and "0x10" is 0
// because hex is not read. Too large a value gives infinity, too small a one 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, DoubleFromText,
    testing::Values(DoubleCase{"1.5e3", 1500.0}, DoubleCase{"abc", 0.0}, DoubleCase{"", 0.0}, DoubleCase{" 0.1", 0.1},
                    DoubleCase{"+2.5", 2.5}, DoubleCase{"-2.5x", -2.5}, DoubleCase{"1e+020", 1e20},
                    DoubleCase{"1.5e-006", 1.5e-6}, DoubleCase{".5", 0.5}, DoubleCase{"5.", 5.0}, DoubleCase{"1e", 1.0},
                    DoubleCase{"0x10", 0.0}, DoubleCase{"+-1", 0.0}, DoubleCase{"1,5", 1.0},
                    DoubleCase{"inf", std::numeric_limits<double>::infinity()},
                    DoubleCase{"-inf", -std::numeric_limits<double>::infinity()}, DoubleCase{"nan", std::nan("")},
                    DoubleCase{"1e400", std::numeric_limits<double>::infinity()},
                    DoubleCase{"-1e400", -std::numeric_limits<double>::infinity()}, DoubleCase{"1e-400", 0.0}));

}  // namespace
}  // namespace orv::test

namespace orv::test {
namespace {

// printf in the C locale is the reference for the number texts, with the
// exponent widened to three digits.
std::string printf_general(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    std::string text = buffer;
    const auto e = text.find('e');
    // The digits start at e + 2, after the sign. For "1e+20", e is 1 and two digits follow, so one
    // zero goes in at index 3: "1e+020". Texts without an exponent, inf and nan included, pass
    // unchanged.
    if (e != std::string::npos && text.size() - (e + 2) < 3) text.insert(e + 2, 3 - (text.size() - (e + 2)), '0');
    return text;
}

TEST(NumberTexts, MatchPrintfOverManyValues) {
    // The fixed seed repeats the same values on each run; it must not be zero, since xorshift
    // never leaves zero.
    std::uint64_t state = 88172645463325252ull;
    for (int i = 0; i < 20000; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        // The remainder runs from 0 to 2000000, so the mantissa covers -1000 to 1000 in steps of
        // 0.001. The top ten bits of state then pick a power of two from -60 to 59, giving both
        // tiny and large magnitudes.
        const double mantissa = static_cast<double>(state % 2000001) / 1000.0 - 1000.0;
        const double value = std::ldexp(mantissa, static_cast<int>(state >> 54) % 120 - 60);
        std::string fixed, general;
        append_fixed6(fixed, value);
        append_general6(general, value);
        char expected_fixed[512];
        std::snprintf(expected_fixed, sizeof expected_fixed, "%f", value);
        ASSERT_EQ(fixed, expected_fixed) << value;
        ASSERT_EQ(general, printf_general(value)) << value;
    }
}

}  // namespace
}  // namespace orv::test
