// SPDX-License-Identifier: MIT
// orv duplicates and orv merge on the real binary, and what orv import says
// of cards that look like contacts the book had.

#include <gtest/gtest.h>

#include <string>

#include "tests/cli/support.h"

namespace orv::test {
namespace {

// Two vCard texts feed import_both, which starts the book from the first and adds the second, so
// ids 1 to 3 are Ann, Bob and Zoë and ids 4 to 6 are Annie, ZOE and Cy. The tests then name
// contacts by these ids, so the order of the cards and of the two imports must stay. The pairs 1
// and 4, and 3 and 5, are written to match; 2 and 6 match nobody. The whole set runs under a C and
// a German locale.
const char* const had_cards =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:ann-1\r\nFN:Ann Lee\r\nN:Lee;Ann;;;\r\n"
    "EMAIL:ann@example.org\r\nTEL;TYPE=cell:+44 7700 900123\r\nNOTE:from the phone\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:bob-2\r\nFN:Bob Ray\r\nN:Ray;Bob;;;\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:zoe-3\r\nFN:Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m\r\n"
    "N:\xC3\x85ngstr\xC3\xB6m;Zo\xC3\xAB;;;\r\nORG:Acme\r\nEND:VCARD\r\n";

// The same people again from another place, and one new.
const char* const again_cards =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:g-1\r\nFN:Annie L.\r\nN:L.;Annie;;;\r\n"
    "EMAIL:ANN@Example.org\r\nTEL:07700 900123\r\nURL:https://ann.example.org\r\nNOTE:from the webmail\r\n"
    "END:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:g-2\r\nFN:ZOE ANGSTROM\r\nN:ANGSTROM;ZOE;;;\r\nORG:Acme Ltd\r\n"
    "END:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:g-3\r\nFN:Cy Doe\r\nN:Doe;Cy;;;\r\nEND:VCARD\r\n";

class DuplicatesTest : public testing::TestWithParam<const char*>, public Folder {
protected:
    Result orv(const QStringList& arguments) {
        Call call;
        call.arguments = arguments;
        call.locale = GetParam();
        return run_orv(dir.path(), call);
    }

    // Contacts 1 to 3 from one place, 4 to 6 from another.
    void import_both() {
        write_bytes(path("had.vcf"), had_cards);
        write_bytes(path("again.vcf"), again_cards);
        const Result first = orv({"import", "book.xml", "had.vcf"});
        // A failed ASSERT_EQ leaves only this helper, not the test that called it, and it compiles
        // here because the helper returns void. The message shows what orv printed to standard
        // error.
        ASSERT_EQ(first.exit, 0) << first.err;
        EXPECT_EQ(first.out, "3 contacts imported\n");
        const Result second = orv({"import", "book.xml", "again.vcf"});
        ASSERT_EQ(second.exit, 0) << second.err;
        // Nothing is left out on a guess.
        EXPECT_EQ(second.out, "3 contacts imported; 2 of them look like contacts you had: Edit > Find Duplicates\n");
        EXPECT_EQ(second.err, "");
    }
};

TEST_P(DuplicatesTest, GroupsAreListedAndMergedIntoTheFirst) {
    import_both();
    const Result found = orv({"duplicates", "book.xml"});
    EXPECT_EQ(found.exit, 0) << found.err;
    EXPECT_EQ(found.out,
              "1 Ann Lee, 4 Annie L.: e-mail ann@example.org, phone +44 7700 900123\n"
              "3 Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m, 5 ZOE ANGSTROM: name Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m\n");

    const Result merged = orv({"merge", "book.xml", "1", "4"});
    EXPECT_EQ(merged.exit, 0) << merged.err;
    EXPECT_EQ(merged.out, "Merged 4 into 1 Ann Lee\n");
    // The e-mail address is kept once, but both phone numbers stay, since their texts differ
    // although they matched as duplicates. The two notes are joined with an empty line between
    // them, printed as two escaped line breaks, and the UID is that of contact 1.
    EXPECT_EQ(orv({"edit", "book.xml", "1"}).out,
              "id\t1\nfirst\tAnn\nlast\tLee\nemail 1\t\tann@example.org\nphone 1\tcell\t+44 7700 900123\n"
              "phone 2\t\t07700 900123\nurl 1\t\thttps://ann.example.org\nnote\tfrom the phone\\n\\nfrom the "
              "webmail\nuid\tann-1\n");
    const Result exported = orv({"export", "book.xml", "-"});
    EXPECT_NE(exported.out.find("URL:https://ann.example.org\r\n"), std::string::npos) << exported.out;
    EXPECT_EQ(orv({"check", "book.xml"}).out, "5\n");

    // The organisation of the second, the name of the first.
    const Result chosen = orv({"merge", "--organisation", "5", "book.xml", "3", "5"});
    EXPECT_EQ(chosen.exit, 0) << chosen.err;
    const std::string card = orv({"export", "book.xml", "-"}).out;
    EXPECT_NE(card.find("ORG:Acme Ltd\r\n"), std::string::npos) << card;
    EXPECT_NE(card.find("FN:Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m\r\n"), std::string::npos) << card;

    // Contacts 1, 2, 3 and 6 are left and no two match, which is exit status 1 without a message.
    const Result none = orv({"duplicates", "book.xml"});
    EXPECT_EQ(none.exit, 1);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "");
}

TEST_P(DuplicatesTest, WrongMergesChangeNothing) {
    import_both();
    const std::string before = read_bytes(path("book.xml"));
    struct Case {
        QStringList arguments;
        int exit;
        std::string err;  // its first line; a wrong call's hint follows it alone
    };
    // The number in a refusal leaves out the command itself: BOOK and 1 are 2 arguments. With
    // --photo 1 in front there are four words, enough for the minimum of 3, yet only one id
    // remains, so another message answers.
    const Case cases[] = {
        {{"merge", "book.xml", "1"}, 2, "orv: merge takes at least 3 arguments, not 2"},
        {{"merge", "book.xml", "1", "x"}, 2, "orv: not a contact's id: 'x'"},
        {{"merge", "book.xml", "1", "4", "--photo"}, 2, "orv: --photo needs a value"},
        {{"merge", "--photo", "1", "book.xml", "1"}, 2, "orv: merge takes BOOK and at least two ids"},
        {{"merge", "--name", "2", "book.xml", "1", "4"}, 2, "orv: --name 2 is not one of the merged ids"},
        {{"merge", "--colour", "2", "book.xml", "1", "4"}, 2, "orv: merge has no option '--colour'"},
        {{"merge", "--photo=x", "book.xml", "1", "4"}, 2, "orv: --photo takes a contact's id, not 'x'"},
        {{"duplicates", "book.xml", "1"}, 2, "orv: duplicates takes 1 argument, not 2"},
        {{"merge", "book.xml", "1", "9"}, 1, "No contact has the id 9"},
        {{"merge", "book.xml", "1", "4", "1"}, 1, "Contact 1 is named twice"},
        {{"merge", "missing.xml", "1", "4"}, 1, "Cannot open missing.xml"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.arguments.join(' ').toStdString());
        const Result result = orv(test.arguments);
        EXPECT_EQ(result.exit, test.exit);
        EXPECT_EQ(result.out, "");
        if (test.exit == 2)
            EXPECT_EQ(result.err, test.err + "\nTry 'orv --help' (or 'orv help COMMAND').\n");
        else
            EXPECT_EQ(result.err.substr(0, result.err.find('\n')), test.err);
    }
    // One comparison after the loop covers the whole table, as no case is meant to write.
    EXPECT_EQ(read_bytes(path("book.xml")), before);
    EXPECT_FALSE(QFile::exists(path("missing.xml")));
}

INSTANTIATE_TEST_SUITE_P(Locales, DuplicatesTest, testing::Values("C.UTF-8", "de_DE.UTF-8"),
                         [](const testing::TestParamInfo<const char*>& param_info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // locale names cannot serve as they are. A third locale needs its own
                             // branch here, because names in a suite must be unique.
                             return std::string(param_info.param[0] == 'C' ? "C" : "German");
                         });

}  // namespace
}  // namespace orv::test
