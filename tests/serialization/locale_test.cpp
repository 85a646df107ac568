// SPDX-License-Identifier: MIT
#include <clocale>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "serialization/adapters.h"
#include "serialization/text.h"
#include "tests/serialization/support.h"

namespace orv::test {
namespace {

// A GUI process adopts the user's locale; file text must not notice.
class GermanLocale : public testing::Test {
protected:
    void SetUp() override {
        // A null locale only asks for the current one. The result is copied because a later
        // setlocale call may overwrite the returned string.
        previous_ = std::setlocale(LC_ALL, nullptr);
        ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
            << "the de_DE.UTF-8 locale is missing (Debian: locales-all)";
        // Proves that printf formatting really uses the comma now; otherwise the tests could pass
        // without testing anything.
        char probe[16];
        std::snprintf(probe, sizeof probe, "%.1f", 1.5);
        ASSERT_STREQ(probe, "1,5") << "the locale does not use a decimal comma";
    }
    // The locale belongs to the whole process, so leaving it changed would affect later tests.
    void TearDown() override { std::setlocale(LC_ALL, previous_.c_str()); }

private:
    std::string previous_;
};

std::string numbers_document() {
    return test::write_document([](XmlWriter& w) {
        double d = 1234.5678, e = 1.5e-6;
        float f = 2.75f;
        serialize(w, d, "d");
        serialize(w, e, "e");
        serialize(w, f, "f");
    });
}

// Doubles keep six significant digits, so 1234.5678 becomes 1234.57, and a small exponent is
// padded to three digits. Floats have six decimals.
const char* const expected_numbers =
    "<double name=\"d\" value=\"1234.57\"/>\n"
    "<double name=\"e\" value=\"1.5e-006\"/>\n"
    "<float name=\"f\" value=\"2.750000\"/>\n";

TEST_F(GermanLocale, WrittenTextIsTheSame) {
    EXPECT_EQ(numbers_document(), test::document_with(expected_numbers));
    EXPECT_EQ(format_string("%f %g %.2f", 1.5, 0.25, 3.0), "1.500000 0.25 3.00");
}

TEST_F(GermanLocale, ConversionsReadBackTheSame) {
    const std::string text = test::document_with(expected_numbers);
    double d = 0, e = 0;
    float f = 0;
    test::read_document(text, [&](XmlReader& r) {
        serialize(r, d, "d");
        serialize(r, e, "e");
        serialize(r, f, "f");
    });
    // Six digits were kept, so the result equals 1234.57 and not the original 1234.5678.
    EXPECT_EQ(d, 1234.57);
    EXPECT_EQ(e, 1.5e-6);
    EXPECT_EQ(f, 2.75f);
    // The comma ends the number even under this locale, so only the 1 is read.
    EXPECT_EQ(double_from_text("1,5"), 1.0);
}

}  // namespace
}  // namespace orv::test
