// SPDX-License-Identifier: MIT
#include "encoding/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv::encoding {
namespace {

struct Sequence {
    std::string bytes;
    std::size_t length;  // of the sequence at the start, 0 for none
};

TEST(Utf8, SequencesAtTheEdgesOfEachForm) {
    const std::vector<Sequence> cases = {
        {"A", 1},
        {std::string(1, '\0'), 1},
        {"\x7F", 1},
        {"\xC2\x80", 2},          // U+0080, the first of two bytes
        {"\xDF\xBF", 2},          // U+07FF
        {"\xE0\xA0\x80", 3},      // U+0800
        {"\xED\x9F\xBF", 3},      // U+D7FF, before the surrogates
        {"\xEE\x80\x80", 3},      // U+E000, after them
        {"\xEF\xBF\xBF", 3},      // U+FFFF
        {"\xF0\x90\x80\x80", 4},  // U+10000
        {"\xF4\x8F\xBF\xBF", 4},  // U+10FFFF
        {"\x80", 0},              // a continuation byte
        {"\xBF", 0},
        {"\xC0\xAF", 0},  // overlong '/'
        {"\xC1\xBF", 0},  // overlong U+007F
        {"\xE0\x9F\xBF", 0},
        {"\xE0\x80\xAF", 0},
        {"\xF0\x8F\xBF\xBF", 0},
        {"\xED\xA0\x80", 0},  // surrogates
        {"\xED\xBF\xBF", 0},
        {"\xF4\x90\x80\x80", 0},  // above U+10FFFF
        {"\xF5\x80\x80\x80", 0},
        {"\xFF", 0},
        {"\xFC\x80\x80\x80\x80\x80", 0},  // the old six-byte form
        {"\xC3", 0},                      // cut short
        {"\xE2\x82", 0},
        {"\xE2\x82x", 0},  // not continued
        {"\xF0\x9F\x98", 0},
        {"\xC3\xC3", 0},
    };
    for (const Sequence& c : cases) {
        EXPECT_EQ(sequence_length(c.bytes, 0), c.length) << testing::PrintToString(c.bytes);
        EXPECT_EQ(is_valid_utf8(c.bytes), c.length == c.bytes.size()) << testing::PrintToString(c.bytes);
        // Behind eight ASCII bytes, where validation skips words at a time.
        EXPECT_EQ(is_valid_utf8("abcdefgh" + c.bytes + "ijklmnop"), c.length == c.bytes.size())
            << testing::PrintToString(c.bytes);
    }
    EXPECT_TRUE(is_valid_utf8(""));
    EXPECT_TRUE(is_valid_utf8("plain ascii long enough for the fast path"));
    EXPECT_TRUE(is_valid_utf8("é € 😀, then ASCII for a word or two"));
    EXPECT_EQ(sequence_length("a\xC3\xA9", 1), 2u);
}

// Every code point there is: its UTF-8 form is valid, one sequence, and
// reads back; every surrogate, written the same way, is refused.
TEST(Utf8, EveryCodePointEncodesAndDecodes) {
    std::size_t faults = 0;
    for (char32_t code = 0; code <= 0x10FFFF; ++code) {
        char bytes[4];
        const std::size_t length = encode_code_point(code, bytes);
        const std::string text(bytes, length);
        const std::size_t expected = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
        const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
        const bool right = length == expected && is_valid_utf8(text) != surrogate &&
                           sequence_length(text, 0) == (surrogate ? 0 : length) &&
                           (surrogate || code_point_at(text, 0, length) == code);
        if (!right && ++faults <= 10) ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(code);
    }
    EXPECT_EQ(faults, 0u);
}

TEST(Utf8, AppendsCodePoints) {
    std::string out = "x";
    append_code_point(U'A', out);
    append_code_points(U"é€😀", out);
    EXPECT_EQ(out, "xAé€😀");
}

TEST(Utf8, Ascii) {
    EXPECT_TRUE(is_ascii(""));
    const char controls[] = "tab\tNUL\0 DEL\x7F and more than eight";
    EXPECT_TRUE(is_ascii(std::string(controls, sizeof controls - 1)));
    EXPECT_FALSE(is_ascii("\x80"));
    EXPECT_FALSE(is_ascii("eight ok\xFF"));  // after a whole word
    EXPECT_FALSE(is_ascii("caf\xC3\xA9 and then more text"));
}

struct Cut {
    const char* what;
    std::string text;
    std::size_t most;
    std::size_t cut;
};

TEST(Utf8, CutsBetweenCharacters) {
    const std::string e = "\xC3\xA9";          // é, two bytes
    const std::string g = "\xF0\x9D\x84\x9E";  // 𝄞, four bytes
    const std::vector<Cut> cases = {
        {"short enough", "abc", 3, 3},
        {"empty", "", 0, 0},
        {"ASCII", "abcdef", 4, 4},
        {"before a two-byte letter", "ab" + e, 2, 2},
        {"inside a two-byte letter", "ab" + e, 3, 2},
        {"inside a four-byte letter, each byte", "a" + g + "z", 2, 1},
        {"... the third", "a" + g + "z", 3, 1},
        {"... the fourth", "a" + g + "z", 4, 1},
        {"after it", "a" + g + "z", 5, 5},
        {"a letter at the start", e + "x", 1, 0},
        {"continuation bytes only", std::string(10, '\x80'), 6, 6},
        {"four continuation bytes: no sequence", "a\x80\x80\x80\x80x", 4, 4},
    };
    for (const Cut& c : cases) EXPECT_EQ(utf8_cut(c.text, c.most), c.cut) << c.what;
}

}  // namespace
}  // namespace orv::encoding
