// SPDX-License-Identifier: MIT
// The quick scan of a book's text: the vector units, the plain loop and
// the parts in threads agree, and a needle counts only where the query
// reads a value.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/book_text_scan.h"

namespace orv::test {
namespace {

// The vector units, the plain loop and the parts in threads find the same,
// also where a pattern runs over a block, a chunk or a part.
TEST(BookTextScan, EveryWayOfScanningFindsTheSame) {
    std::uint64_t state = 99;
    const auto next = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(state >> 33);
    };
    const char alphabet[] = "\n\t<!?vVAaNnEe \"xX";
    const std::string pieces[] = {"\n\t<unsigned_long name=\"K0\" value=\"1\"/>\n",
                                  "\n\t<class derived_type=\"Contact\" name=\"V0\" >\n",
                                  "\t\t\t<vector name=\"V0\" count=\"2\" >\n",
                                  "\t\t\t<vector name=\"V0\" count=\"1\" >\n",
                                  "\t\t<string name=\"m_first\" length=\"3\" value=\"anna\"/>\n",
                                  "\t\t<string name=\"street\" length=\"3\" value=\"ANNA\"/>\n",
                                  "\t</map>\n"};
    for (const std::string needle : {"anna", "ne", "an", "x", "", "a\"n"}) {
        for (int round = 0; round < 40; ++round) {
            std::string text = "\n";
            const std::size_t size = next() % 20000;
            while (text.size() < size) {
                if (next() % 8 == 0)
                    text += pieces[next() % 7];
                else
                    text += alphabet[next() % (sizeof alphabet - 1)];
            }
            const BookTextScan plain = scan_book_text(text, needle, false, 1);
            for (const bool vectorised : {true, false}) {
                for (const std::size_t parts : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7}}) {
                    const BookTextScan other = scan_book_text(text, needle, vectorised, parts);
                    ASSERT_EQ(other.lines.size(), plain.lines.size()) << needle << " " << parts;
                    for (std::size_t i = 0; i < plain.lines.size(); ++i) {
                        EXPECT_EQ(other.lines[i].at, plain.lines[i].at);
                        EXPECT_EQ(other.lines[i].kind, plain.lines[i].kind);
                        EXPECT_EQ(other.lines[i].id, plain.lines[i].id);
                    }
                    EXPECT_EQ(other.hits, plain.hits) << needle << " " << parts;
                    EXPECT_EQ(other.several_pieces, plain.several_pieces);
                    EXPECT_EQ(other.foreign_markup, plain.foreign_markup);
                }
            }
        }
    }
}

TEST(BookTextScan, HitsCountOnlyInTheValuesTheQueryReads) {
    const std::string text =
        "\n\t<unsigned_long name=\"K0\" value=\"1\"/>\n"
        "\t<class derived_type=\"Contact\" name=\"V0\" >\n"
        "\t\t<string name=\"m_first\" length=\"5\" value=\"Annax\"/>\n"     // counts
        "\t\t<string name=\"street\" length=\"4\" value=\"anna\"/>\n"       // another value
        "\t\t<string name=\"anna\" length=\"1\" value=\"x\"/>\n"            // markup
        "\t\t<vector name=\"annas\" count=\"0\" >\n"                        // markup
        "\t\t\t<string name=\"V0\" length=\"9\" value=\"NICK:anna\"/>\n"    // a piece counts
        "\t\t<string name=\"m_note\" length=\"9\" value=\"one\nanna\"/>\n"  // a second line counts
        "\t\t<string value=\"anna\" name=\"m_first\"/>\n"                   // not the writer's: counts
        "\t</map>\n";
    const BookTextScan scan = scan_book_text(text, "anna");
    std::vector<std::string> lines;
    for (const std::size_t at : scan.hits) lines.push_back(text.substr(text.rfind('\n', at) + 1, 12));
    EXPECT_EQ(lines,
              (std::vector<std::string>{"\t\t<string na", "\t\t\t<string n", "anna\"/>\n\t\t<s", "\t\t<string va"}));
    // Markup and value of one line are told apart hit by hit.
    const std::string same = "\n\t\t<string name=\"m_first\" length=\"7\" value=\"m_first\"/>\n";
    EXPECT_EQ(scan_book_text(same, "m_first").hits, std::vector<std::size_t>{same.rfind("m_first")});
    ASSERT_EQ(scan.lines.size(), 3u);
    EXPECT_EQ(scan.lines[0].kind, TopLine::key);
    EXPECT_EQ(scan.lines[0].id, 1u);
    EXPECT_EQ(scan.lines[1].kind, TopLine::contact);
    EXPECT_EQ(scan.lines[2].kind, TopLine::map_end);
}

}  // namespace
}  // namespace orv::test
