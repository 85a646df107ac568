// SPDX-License-Identifier: MIT
#include "encoding/text_decoding.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "encoding/single_byte.h"
#include "encoding/utf8.h"

namespace orv::encoding {
namespace {

// Windows-1252 from 0x80 to 0x9F, where it differs from ISO-8859-1. The
// five bytes it leaves undefined are their C1 controls.
TEST(Windows1252, EachByteOfTheRangeWhereItDiffers) {
    // Indexed by the byte less 0x80. The entries written as numbers are the undefined bytes, which
    // map to the code point of their own value.
    const char32_t expected[32] = {
        U'€',   0x0081, U'‚', U'ƒ', U'„', U'…',   U'†', U'‡',    // 80-87
        U'ˆ',   U'‰',   U'Š', U'‹', U'Œ', 0x008D, U'Ž', 0x008F,  // 88-8F
        0x0090, U'‘',   U'’', U'“', U'”', U'•',   U'–', U'—',    // 90-97
        U'˜',   U'™',   U'š', U'›', U'œ', 0x009D, U'ž', U'Ÿ',    // 98-9F
    };
    for (unsigned b = 0x80; b < 0xA0; ++b)
        EXPECT_EQ(windows_1252_code_point(static_cast<unsigned char>(b)), expected[b - 0x80]) << std::hex << b;
    // Outside the range a byte is its own code point; 0x7F and 0xA0 are the neighbours on either
    // side.
    for (const unsigned b : {0x00u, 0x41u, 0x7Fu, 0xA0u, 0xE9u, 0xFFu})
        EXPECT_EQ(windows_1252_code_point(static_cast<unsigned char>(b)), char32_t{b}) << std::hex << b;
}

// ISO-8859-15 differs from ISO-8859-1 in eight bytes only.
TEST(Latin9, EachByteWhereItDiffersFromLatin1) {
    const std::vector<std::pair<unsigned, char32_t>> differing = {
        {0xA4, U'€'}, {0xA6, U'Š'}, {0xA8, U'š'}, {0xB4, U'Ž'}, {0xB8, U'ž'}, {0xBC, U'Œ'}, {0xBD, U'œ'}, {0xBE, U'Ÿ'}};
    for (unsigned b = 0; b < 0x100; ++b) {
        // A byte stands for itself unless the table overrides it, so all 256 are checked and not
        // just the eight.
        char32_t expected = b;
        for (const auto& [byte, code] : differing)
            if (byte == b) expected = code;
        EXPECT_EQ(latin9_code_point(static_cast<unsigned char>(b)), expected) << std::hex << b;
    }
}

TEST(SingleByte, InUtf8) {
    // The leading "x" must survive, which shows that the call appends and does not overwrite.
    std::string out = "x";
    append_windows_1252_as_utf8("\x80\x81\x9F\xA0\xE9\xFF", out);
    EXPECT_EQ(out, "x€\xC2\x81Ÿ\xC2\xA0éÿ");
    out.clear();
    // The blank ends the hex escape: without it, \xE9A would be read as one escape, since A is a
    // hex digit. Unlike in Windows-1252, 0x80 stays U+0080 here and is not the euro sign.
    append_latin1_as_utf8("\x80\x9F\xE9 A", out);
    EXPECT_EQ(out, "\xC2\x80\xC2\x9F\xC3\xA9 A");
    out.clear();
    append_latin9_as_utf8("\xA4\xE9\xBD A", out);
    EXPECT_EQ(out, "€éœ A");
}

struct Decoding {
    const char* what;
    std::string bytes;
    std::u32string code_points;
};

TEST(TextOfNoStatedEncoding, IsUtf8WhenValidElseWindows1252) {
    // The choice is made for the whole text: in "\xC3\xAB \xE9" the first two bytes alone would be
    // a valid ë, but the lone 0xE9 turns them into Ã«. The overlong, surrogate and out-of-range
    // rows would give U+002F, U+D800 and U+110000 if decoded by bit pattern alone, so they also
    // fall back to Windows-1252.
    const std::vector<Decoding> cases = {
        {"empty", "", U""},
        {"ASCII", "Ada Quist", U"Ada Quist"},
        {"NUL and controls", std::string("a\0b\tc", 5), std::u32string(U"a\0b\tc", 5)},
        {"UTF-8", "Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x8E\x82", U"Zoë € 🎂"},
        {"Windows-1252", "M\xFCller \x93hi\x94 \x80", U"Müller “hi” €"},
        {"one bad byte makes all of it Windows-1252", "\xC3\xAB \xE9", U"Ã« é"},
        {"overlong", "\xC0\xAF", U"À¯"},
        {"surrogate", "\xED\xA0\x80", U"í\u00A0€"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", U"ô\u0090€€"},
        {"cut short", "ok \xE2\x82", U"ok â‚"},
    };
    for (const Decoding& c : cases) {
        EXPECT_EQ(code_points(c.bytes), c.code_points) << c.what;
        // The same bytes go through the UTF-8 path too, and both strings start with "x" so that
        // appending is checked along with the result.
        std::string utf8 = "x";
        append_utf8_or_windows_1252(c.bytes, utf8);
        std::string expected = "x";
        append_code_points(c.code_points, expected);
        EXPECT_EQ(utf8, expected) << c.what;
    }
}

}  // namespace
}  // namespace orv::encoding
