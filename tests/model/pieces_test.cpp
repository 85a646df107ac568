// SPDX-License-Identifier: MIT
#include "model/pieces.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "model/book_file.h"
#include "model/registrations.h"
#include "serialization/text.h"
#include "tests/model/xml_helpers.h"

namespace orv::test {
namespace {

using test::saved_text;

std::vector<std::size_t> sizes_of(const std::vector<std::string_view>& pieces) {
    std::vector<std::size_t> sizes;
    for (const std::string_view piece : pieces) sizes.push_back(piece.size());
    return sizes;
}

struct SplitCase {
    const char* what;
    Bytes text;
    std::vector<std::size_t> sizes;
};

void PrintTo(const SplitCase& c, std::ostream* out) { *out << c.what; }

class SplitTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, PiecesJoinToTheTextAndEachFitsItsBudget) {
    const SplitCase& c = GetParam();
    const std::vector<std::string_view> pieces = split_into_pieces(c.text);
    EXPECT_EQ(sizes_of(pieces), c.sizes);
    Bytes joined;
    for (const std::string_view piece : pieces) joined += piece;
    EXPECT_EQ(joined, c.text);
}

const Bytes utf8_e = "\xc3\xa9";          // é, two bytes
const Bytes utf8_g = "\xf0\x9d\x84\x9e";  // 𝄞, four bytes

INSTANTIATE_TEST_SUITE_P(
    Texts, SplitTest,
    testing::Values(SplitCase{"empty", "", {}}, SplitCase{"one_byte", "a", {1}},
                    SplitCase{"at_the_budget", Bytes(16000, 'a'), {16000}},
                    SplitCase{"one_over", Bytes(16001, 'a'), {16000, 1}},
                    SplitCase{
                        "hundred_kilobytes", Bytes(100000, 'a'), {16000, 16000, 16000, 16000, 16000, 16000, 4000}},
                    // Each ", &, < and > is written as five bytes.
                    SplitCase{"quotes_at_the_budget", Bytes(3200, '"'), {3200}},
                    SplitCase{"quotes_one_over", Bytes(3201, '"'), {3200, 1}},
                    SplitCase{"lt_that_would_cross", Bytes(15999, 'a') + "<b", {15999, 2}},
                    SplitCase{"ampersands", Bytes(3201, '&'), {3200, 1}},
                    // A cut inside a UTF-8 sequence moves back to its start.
                    SplitCase{"two_byte_letter_at_the_cut", Bytes(15999, 'a') + utf8_e, {15999, 2}},
                    SplitCase{"four_byte_letter_at_the_cut", Bytes(15997, 'a') + utf8_g + "z", {15997, 5}},
                    SplitCase{"four_byte_letter_before_the_cut", Bytes(15996, 'a') + utf8_g + "z", {16000, 1}},
                    // Bytes that are no UTF-8 are cut where they fall.
                    SplitCase{"continuation_bytes_only", Bytes(16010, '\x80'), {16000, 10}}),
    [](const testing::TestParamInfo<SplitCase>& p) { return std::string(p.param.what); });

// Every line, with its indentation, stays within the writer's limit, and
// any byte comes back.
TEST(PiecesInTheFile, EveryByteAndAHundredKilobytePropertyComeBack) {
    register_model_classes();
    Bytes all_bytes;
    for (int round = 0; round < 300; ++round)
        for (int b = 0; b < 256; ++b) all_bytes += static_cast<char>(b);
    Bytes photo = "PHOTO;ENCODING=b;TYPE=JPEG:";
    while (photo.size() < 100 * 1000) photo += "/9j/4AAQSkZJRgABAQ\"<&#62;>&amp;";
    ContactBook book;
    book[1].m_note = all_bytes;
    book[1].m_kept = {photo, "", all_bytes.substr(0, 20000)};

    const Bytes text = saved_text(book);
    // Values holding markup are escaped, so every '<' starts an element;
    // an element runs to its '>' and its line begins with its TABs.
    std::size_t longest = 0;
    for (std::size_t at = text.find('<'); at != Bytes::npos;) {
        const std::size_t next = text.find('<', at + 1);
        const std::size_t end = text.rfind('>', next) + 1;
        const std::size_t line_start = text.rfind('\n', at) + 1;
        longest = std::max(longest, end - line_start);
        at = next;
    }
    EXPECT_LE(longest, format_limit);
    EXPECT_GT(longest, 15000u) << "the pieces should be near the budget";

    ContactBook loaded;
    load_book(text, loaded);
    EXPECT_EQ(loaded, book);
    EXPECT_EQ(saved_text(loaded), text);
}

}  // namespace
}  // namespace orv::test
