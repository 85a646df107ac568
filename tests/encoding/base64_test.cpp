// SPDX-License-Identifier: MIT
#include "encoding/base64.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orv::encoding {
namespace {

// RFC 4648's own examples, and every byte value.
TEST(Base64, EncodesAndDecodesBack) {
    // Lengths 0 to 6 meet each remainder of division by three, which decides the padding. The last
    // row needs its explicit length because a NUL would end the literal early; its bits split into
    // 0, 15, 63 and 62, so it reaches the alphabet's last two characters.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\0\xFF\xFE", 3), "AP/+"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64_encoded(bytes), text);
        EXPECT_EQ(base64_decoded(text), bytes) << text;
    }
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    // Dropping 0 to 3 leading bytes gives lengths 256, 255, 254 and 253, so every remainder occurs
    // and the byte values move to other places in their groups of three.
    for (std::size_t cut = 0; cut < 4; ++cut) {
        const std::string bytes = all.substr(cut);
        EXPECT_EQ(base64_decoded(base64_encoded(bytes)), bytes) << cut;
    }
}

TEST(Base64, ReadsWhatCardsWrite) {
    struct Case {
        const char* what;
        std::string text;
        // An empty optional means the text is refused, which differs from decoding to an empty
        // string.
        std::optional<std::string> bytes;
    };
    const std::vector<Case> cases = {
        {"folded with line breaks and blanks", "Zm9v\r\n YmFy\n\tZg ==", "foobarf"},
        {"padding left out", "Zm9vYg", "foob"},
        {"one padding of two", "Zm9vYg=", "foob"},
        {"a blank inside a group", "Zm 9v", "foo"},
        {"a character outside the alphabet", "Zm9v*mFy", std::nullopt},
        {"the URL-safe alphabet", "Zm9-", std::nullopt},
        {"text after the padding", "Zg==Zg==", std::nullopt},
        {"a last group of one character", "Zm9vY", std::nullopt},
        {"padding alone", "====", std::nullopt},
        {"three paddings", "Zg===", std::nullopt},
        {"a NUL byte", std::string("Zm9v\0", 5), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(base64_decoded(c.text), c.bytes) << c.what;
}

TEST(Base64, AFailedDecodeLeavesTheOutputAsItWas) {
    std::string out = "kept";
    // Eight good characters come before the '!', so a decoder that appended as it read would leave
    // "keptfoobar" here.
    EXPECT_FALSE(append_base64_decoded("Zm9vYmFy!", out));
    EXPECT_EQ(out, "kept");
    EXPECT_TRUE(append_base64_decoded("Zm9v", out));
    EXPECT_EQ(out, "keptfoo");
}

}  // namespace
}  // namespace orv::encoding
