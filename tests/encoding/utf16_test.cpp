// SPDX-License-Identifier: MIT
#include "encoding/utf16.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv::encoding {
namespace {

struct Utf16 {
    const char* what;
    std::string bytes;
    std::string utf8;
};

TEST(Utf16, WithByteOrderMark) {
    // The pair 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600. A surrogate without
    // its partner becomes one U+FFFD (EF BF BD), an odd last byte is dropped, and text without a
    // mark gives an empty string. Literals are split where a following A or B would otherwise join
    // the hex escape, and lengths are given where the bytes hold NULs.
    const std::vector<Utf16> cases = {
        {"little-endian, a pair",
         std::string("\xFF\xFE"
                     "A\0\xAC\x20\x3D\xD8\x00\xDE",
                     10),
         "A€😀"},
        {"big-endian", std::string("\xFE\xFF\0A\0\xE9", 6), "Aé"},
        {"a high surrogate alone", std::string("\xFE\xFF\0A\xD8\x3D\0B", 8),
         "A\xEF\xBF\xBD"
         "B"},
        {"a low surrogate alone",
         std::string("\xFF\xFE\x00\xDC"
                     "B\0",
                     6),
         "\xEF\xBF\xBD"
         "B"},
        {"a high surrogate last",
         std::string("\xFF\xFE"
                     "A\0\x3D\xD8",
                     6),
         "A\xEF\xBF\xBD"},
        {"an odd last byte",
         std::string("\xFF\xFE"
                     "A\0B",
                     5),
         "A"},
        {"only the mark", "\xFF\xFE", ""},
        {"no mark", "AB", ""},
    };
    for (const Utf16& c : cases) EXPECT_EQ(utf16_to_utf8(c.bytes), c.utf8) << c.what;
    EXPECT_TRUE(has_utf16_bom("\xFE\xFF"));
    EXPECT_FALSE(has_utf16_bom("AB"));
    // Half a mark is not enough; both bytes must be there.
    EXPECT_FALSE(has_utf16_bom("\xFF"));
    EXPECT_FALSE(has_utf16_bom("\xEF\xBB\xBF"));  // UTF-8's mark
}

TEST(Utf16, FromUtf8InEitherByteOrder) {
    struct Case {
        const char* what;
        std::string utf8;
        bool little;
        std::string bytes;
        // Rows that leave this out get true. Invalid input is replaced by U+FFFD, so its original
        // bytes cannot come back and the return trip is skipped.
        bool valid = true;  // valid UTF-8, which the bytes give back
    };
    // U+10FFFF is the top of the range and uses the highest pair, 0xDBFF 0xDFFF. The sequence cut
    // short gives two U+FFFD, one for each of its bytes.
    const std::vector<Case> cases = {
        {"nothing", "", true, "\xFF\xFE"},
        {"little-endian, a pair", "A€😀", true,
         std::string("\xFF\xFE"
                     "A\0\xAC\x20\x3D\xD8\x00\xDE",
                     10)},
        {"big-endian", "Aé", false, std::string("\xFE\xFF\0A\0\xE9", 6)},
        {"the last code point", "\xF4\x8F\xBF\xBF", false, "\xFE\xFF\xDB\xFF\xDF\xFF"},
        {"a byte that is no UTF-8",
         "A\xE9"
         "B",
         false, std::string("\xFE\xFF\0A\xFF\xFD\0B", 8), false},
        {"a sequence cut short", "\xE2\x82", true, "\xFF\xFE\xFD\xFF\xFD\xFF", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8_to_utf16(c.utf8, c.little), c.bytes) << c.what;
        if (c.valid) {
            EXPECT_EQ(utf16_to_utf8(c.bytes), c.utf8) << c.what;
        }
    }
}

}  // namespace
}  // namespace orv::encoding
