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
    EXPECT_FALSE(has_utf16_bom("\xFF"));
    EXPECT_FALSE(has_utf16_bom("\xEF\xBB\xBF"));  // UTF-8's mark
}

}  // namespace
}  // namespace orv::encoding
