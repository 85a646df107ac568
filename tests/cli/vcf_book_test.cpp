// SPDX-License-Identifier: MIT
// orv on books kept in one file of vCards: every command that writes, with
// the cards it did not touch compared byte for byte; the ids from one run to
// the next while other programs add cards; new books of vCards.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/cli/support.h"

namespace orv::test {
namespace {

// The book: a 2.1 card with LF line ends, a blank line, a folded 3.0 card
// with CR LF, words outside any card, a 4.0 card.
const std::string ann =
    "BEGIN:VCARD\nVERSION:2.1\nN:Lee;Ann\nFN:Ann Lee\nTEL;CELL:+44 7700 900123\n"
    "NOTE;ENCODING=QUOTED-PRINTABLE:first line=0D=0A=\nsecond line\nEND:VCARD\n";
const std::string blank = "\n";
const std::string bob =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:bob-1\r\nFN:Bob Stone\r\nN:Stone;Bob;;;\r\n"
    "NOTE:a note long enough that the program that wrote it folded it at seven\r\n"
    " ty-five octets\r\nEND:VCARD\r\n";
const std::string words = "Exported by a phone\r\n";
const std::string cy =
    "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:urn:uuid:cy-3\r\nFN:Cy Young\r\nN:Young;Cy;;;\r\n"
    "EMAIL:cy@example.org\r\nEND:VCARD\r\n";
const std::string sample = ann + blank + bob + words + cy;

std::string card(const std::string& uid, const std::string& first, const std::string& last) {
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:" + uid + "\r\nFN:" + first + " " + last + "\r\nN:" + last + ";" + first +
           ";;;\r\nEND:VCARD\r\n";
}

class VcfBookTest : public testing::Test, public Folder {
protected:
    Result orv(const QStringList& arguments, const char* locale = "C.UTF-8") {
        Call call;
        call.arguments = arguments;
        call.locale = locale;
        return run_orv(dir.path(), call);
    }
};

TEST_F(VcfBookTest, EveryCommandThatWritesLeavesTheOtherCardsByteForByte) {
    struct Case {
        QStringList arguments;
        std::optional<std::string> out;  // none: edit's own lines, not looked at here
        std::string before, after;       // what stands around the part written, as it was
        std::string begins;              // how the part written begins; empty: nothing is written there
        std::string holds;
    };
    const std::string card_40 = "BEGIN:VCARD\r\nVERSION:4.0\r\n";
    const Case cases[] = {
        {{"add-contact", "book.vcf", "Dee", "Park", "dee@example.org"},
         "4\n",
         sample,
         "",
         card_40,
         "EMAIL:dee@example.org\r\n"},
        {{"add-event", "book.vcf", "2", "Birthday", "1980-02-29", "0800", "15", "Leap"},
         "\tBirthday\t08:15 Friday, February 29, 1980\tLeap\t\n",
         ann + blank,
         words + cy,
         "BEGIN:VCARD\r\nVERSION:3.0\r\n",
         "BDAY"},
        {{"edit", "book.vcf", "1", "--add-phone", "home:+44 1865 000000"},
         std::nullopt,
         "",
         blank + bob + words + cy,
         "BEGIN:VCARD\nVERSION:3.0\n",
         "TEL;TYPE=home:+44 1865 000000\n"},
        {{"edit", "book.vcf", "3", "--first", "Cyril"},
         std::nullopt,
         ann + blank + bob + words,
         "",
         card_40,
         "FN:Cyril Young\r\n"},
        {{"delete", "book.vcf", "2"}, "", ann, words + cy, "", ""},
        {{"delete", "book.vcf", "3"}, "", ann + blank + bob + words, "", "", ""},
        {{"import", "book.vcf", "in.vcf"}, "1 contact imported\n", sample, "", card_40, "FN:Eve Stone\r\n"},
        {{"resave", "book.vcf", "book.vcf"}, "", sample, "", "", ""},
        {{"export", "book.vcf", "out.vcf"}, "", sample, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        write_bytes(path("book.vcf"), sample);
        write_bytes(path("in.vcf"), card("eve-4", "Eve", "Stone"));
        Result result = orv(c.arguments);
        ASSERT_EQ(result.exit, 0) << result.err;
        EXPECT_EQ(result.err, "");
        if (c.out) {
            EXPECT_EQ(result.out, *c.out);
        }
        const std::string text = read_bytes(path("book.vcf"));
        ASSERT_EQ(text.rfind(c.before, 0), 0u) << text;
        ASSERT_GE(text.size(), c.before.size() + c.after.size()) << text;
        ASSERT_EQ(text.compare(text.size() - c.after.size(), c.after.size(), c.after), 0) << text;
        const std::string written = text.substr(c.before.size(), text.size() - c.before.size() - c.after.size());
        EXPECT_EQ(written.rfind(c.begins, 0), 0u) << written;
        if (c.begins.empty()) {
            EXPECT_EQ(written, "");
        }
        EXPECT_NE(written.find(c.holds), std::string::npos) << written;
        // What orv reads in it again.
        result = orv({"check", "book.vcf"});
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.exit, 0);
    }
    // The export holds the three, and reads back as the book does.
    EXPECT_EQ(orv({"show", "out.vcf"}).out, orv({"show", "book.vcf"}).out);
    EXPECT_EQ(orv({"show", "book.vcf"}).out,
              "Contact\tAnn.Lee\t\t\nContact\tBob.Stone\t\t\nContact\tCy.Young\tcy@example.org\t\n");
}

TEST_F(VcfBookTest, AnIdStaysWithItsCardWhenOtherProgramsAddCards) {
    write_bytes(path("book.vcf"), card("m-2", "Mia", "Hall") + card("z-3", "Zed", "Moor"));
    // Reading writes nothing; the first command that writes records the ids.
    EXPECT_EQ(orv({"find", "book.vcf", "Zed"}).out, "2\tContact\tZed.Moor\t\t\n");
    EXPECT_EQ(names(), QStringList{"book.vcf"});
    ASSERT_EQ(orv({"edit", "book.vcf", "2", "--add-email", "home:zed@example.org"}).exit, 0);
    EXPECT_EQ(names(), (QStringList{".book.vcf.orv-ids", "book.vcf"}));

    // Another program puts a card first whose UID sorts first, and one at the end.
    const std::string now = read_bytes(path("book.vcf"));
    write_bytes(path("book.vcf"), card("a-0", "Abe", "Ames") + now + card("q-9", "Quin", "Roe"));
    Result result = orv({"edit", "book.vcf", "2", "--last", "Moore"});
    ASSERT_EQ(result.exit, 0) << result.err;
    EXPECT_EQ(orv({"find", "book.vcf", "Moore"}).out, "2\tContact\tZed.Moore\tzed@example.org\t\n");
    EXPECT_EQ(orv({"find", "book.vcf", "Abe"}).out, "3\tContact\tAbe.Ames\t\t\n");
    EXPECT_EQ(orv({"find", "book.vcf", "Quin"}).out, "4\tContact\tQuin.Roe\t\t\n");
    // A new contact is after them, also under another locale.
    result = orv({"add-contact", "book.vcf", "Una", "Vale", ""}, "de_DE.UTF-8");
    EXPECT_EQ(result.out, "5\n");
    ASSERT_EQ(orv({"delete", "book.vcf", "3"}).exit, 0);
    EXPECT_EQ(orv({"show", "book.vcf"}).out,
              "Contact\tMia.Hall\t\t\nContact\tZed.Moore\tzed@example.org\t\nContact\tQuin.Roe\t\t\n"
              "Contact\tUna.Vale\t\t\n");
    EXPECT_EQ(read_bytes(path("book.vcf")).find("Abe"), std::string::npos);
}

TEST_F(VcfBookTest, ACommandThatMakesABookMakesAFileOfVcardsOfAVcfName) {
    write_bytes(path("empty.vcf"), "");
    write_bytes(path("in.vcf"), card("eve-4", "Eve", "Stone") + card("fay-5", "Fay", "Tell"));
    copy_of("book.xml");
    struct Case {
        QStringList arguments;
        const char* book;
        int cards;
    };
    const Case cases[] = {
        {{"add-contact", "new.vcf", "Ann", "Lee", "ann@example.org"}, "new.vcf", 1},
        {{"import", "empty.vcf", "in.vcf"}, "empty.vcf", 2},
        {{"import", "made.VCARD", "in.vcf"}, "made.VCARD", 2},
        {{"resave", "book.xml", "from-xml.vcf"}, "from-xml.vcf", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Result result = orv(c.arguments);
        ASSERT_EQ(result.exit, 0) << result.err;
        const std::string text = read_bytes(path(c.book));
        std::size_t cards = 0;
        for (std::size_t at = text.find("BEGIN:VCARD\r\nVERSION:4.0\r\n"); at != std::string::npos;
             at = text.find("BEGIN:VCARD", at + 1))
            ++cards;
        EXPECT_EQ(cards, std::size_t(c.cards)) << text;
        EXPECT_EQ(text.find("<?xml"), std::string::npos);
    }
    // A book from the XML file keeps its ids and its rows.
    EXPECT_EQ(orv({"show", "from-xml.vcf"}).out, book_rows);
    EXPECT_EQ(orv({"find", "from-xml.vcf", "Bob"}).out.substr(0, 2), "5\t");
}

TEST_F(VcfBookTest, ACardThatCannotBeReadIsNamedAndKept) {
    const std::string cut = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Cut Off\r\n";
    write_bytes(path("book.vcf"), cy + cut);
    Result result = orv({"show", "book.vcf"});
    EXPECT_EQ(result.exit, 0);
    EXPECT_EQ(result.out, "Contact\tCy.Young\tcy@example.org\t\n");
    EXPECT_EQ(result.err,
              "Cannot read a card of book.vcf: line 8: the card has no END:VCARD and was skipped. The card stays in "
              "the file as it is.\n");
    ASSERT_EQ(orv({"add-contact", "book.vcf", "Dee", "Park", ""}).exit, 0);
    const std::string text = read_bytes(path("book.vcf"));
    EXPECT_EQ(text.rfind(cy + "BEGIN:VCARD\r\nVERSION:4.0\r\n", 0), 0u) << text;
    EXPECT_EQ(text.compare(text.size() - cut.size(), cut.size(), cut), 0) << text;
}

}  // namespace
}  // namespace orv::test
