// SPDX-License-Identifier: MIT
// orv edit, delete and find run as a user runs them, under the C locale and
// a German one: what they print and save, and every message and status of
// their refusals.

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include <string>
#include <vector>

#include "tests/cli/support.h"

namespace orv::test {
namespace {

// Runs edit, delete and find on copies of book.xml and compares standard output, standard error,
// exit status and the bytes of the saved book. The data book holds two contacts, Ann with id 2 and
// Bob with id 5, and the expected texts rest on their names, addresses and events. Successful
// edits are read back through edit, show or export, while refused calls must leave the file as it
// was. Many checks also look at the root version, which rises only when a contact holds something
// that layout 1 cannot. Each test makes its own copy, so within a test the order of calls matters.
class CliEditingTest : public testing::TestWithParam<const char*>, public Folder {
protected:
    Result orv(const QStringList& arguments) {
        Call call;
        call.arguments = arguments;
        call.locale = GetParam();
        return run_orv(dir.path(), call);
    }

    // The UID of the book's first contact in its vCard export.
    std::string first_uid(const QString& book) {
        const std::string cards = orv({"export", book, "-"}).out;
        const std::size_t at = cards.find("\r\nUID:");
        // This helper returns a string, so it cannot use a fatal ASSERT; it records the failure
        // and returns an empty string instead. The 6 is the length of the text searched for: two
        // line-end characters and the four of "UID:". The value runs up to the next carriage
        // return.
        EXPECT_NE(at, std::string::npos) << cards;
        return at == std::string::npos ? std::string() : cards.substr(at + 6, cards.find('\r', at + 6) - at - 6);
    }
};

// Ann (id 2) as edit prints her in tests/data/book.xml.
const char* const ann_lines =
    "id\t2\n"
    "first\tAnn\n"
    "last\tLee\n"
    "address 1\t12\tHigh Road\tOxford\t\tOX1 2AB\tUK\t\t\n"
    "address 2\tFlat 3\tMill Lane\tCambridge\tCambs\tCB2 1RT\tUK\t\t\n"
    "event 1\tBirthday\t08:30 Thursday, April 12, 1990\tCake & candles\n";

TEST_P(CliEditingTest, EditWithoutOptionsPrintsTheContactAndChangesNothing) {
    const QString book = copy_of("book.xml");
    const Result result = orv({"edit", book, "2"});
    EXPECT_EQ(result.exit, 0);
    EXPECT_EQ(result.out, ann_lines);
    EXPECT_EQ(result.err, "");
    // The comparison is with the data file itself, not with an earlier read of the copy.
    EXPECT_EQ(read_bytes(book), read_bytes(data_path("book.xml")));
    EXPECT_EQ(names(), QStringList{"book.xml"});  // not even a lock was taken
}

TEST_P(CliEditingTest, EditAppliesItsOptionsInOrderAndSaves) {
    // The UID Ann has outside the book once renamed, while the book stays in layout 1.
    const QString renamed = copy_of("book.xml", "renamed.xml");
    // The expected UID depends on the id and the names, so it is read from a second copy that gets
    // the same new names and nothing else. The layout check that follows shows that no UID was
    // stored in that copy.
    ASSERT_EQ(orv({"edit", renamed, "2", "--first", "Anne", "--last", "Lee-Smith"}).exit, 0);
    EXPECT_NE(read_bytes(renamed).find("<root version=\"1\">"), std::string::npos);
    const std::string uid = first_uid(renamed);
    // The helper copy has to go, because the last line of this test expects book.xml to be alone
    // in the folder.
    ASSERT_TRUE(QFile::remove(renamed));

    const QString book = copy_of("book.xml");
    Result result = orv({"edit",
                         book,
                         "2",
                         "--first",
                         "Anne",
                         "--last",
                         "Lee-Smith",
                         "--email",
                         "ann@example.org",
                         "--add-email",
                         "work:ann@firm.example",
                         "--add-email",
                         "old@example.net",
                         "--remove-email",
                         "1",
                         "--add-phone",
                         "cell:+44 7700 900123",
                         "--add-phone",
                         "555 0100",
                         "--remove-phone",
                         "1",
                         "--add-address",
                         "--number",
                         "4",
                         "--street",
                         "Elm Row",
                         "--town",
                         "Leith",
                         "--address",
                         "1",
                         "--state",
                         "Oxon",
                         "--address-kind",
                         "home",
                         "--po-box",
                         "PO 7",
                         "--note",
                         "met at the\nconference\tin June"});
    EXPECT_EQ(result.exit, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const std::string edited =
        "id\t2\n"
        "first\tAnne\n"
        "last\tLee-Smith\n"
        "email 1\twork\tann@firm.example\n"  // the first went, the next took its place
        "email 2\t\told@example.net\n"
        "phone 1\t\t555 0100\n"
        "address 1\t12\tHigh Road\tOxford\tOxon\tOX1 2AB\tUK\thome\tPO 7\n"
        "address 2\tFlat 3\tMill Lane\tCambridge\tCambs\tCB2 1RT\tUK\t\t\n"
        "address 3\t4\tElm Row\tLeith\t\t\t\t\t\n"
        "event 1\tBirthday\t08:30 Thursday, April 12, 1990\tCake & candles\n"
        "note\tmet at the\\nconference\\tin June\n"
        // The first save in layout 3 stores the UID the contact has had
        // outside the book, derived from its id and its names.
        "uid\t" +
        uid + "\n";
    EXPECT_EQ(result.out, edited);
    // A second run reads the saved file, so equal output shows that what edit printed is also what
    // it stored.
    EXPECT_EQ(orv({"edit", book, "2"}).out, edited);
    EXPECT_NE(read_bytes(book).find("<root version=\"3\">"), std::string::npos);
    const std::string rows = orv({"show", book}).out;
    EXPECT_EQ(rows.substr(0, rows.find("Contact\tBob")),
              "Contact\tAnne.Lee-Smith\tann@firm.example\t\n"
              "\tAddress\t12\tHigh Road\tOxford\n"
              "\tAddress\tFlat 3\tMill Lane\tCambridge\n"
              "\tAddress\t4\tElm Row\tLeith\n"
              "\tBirthday\t08:30 Thursday, April 12, 1990\tCake & candles\t\n");
    EXPECT_EQ(names(), QStringList{"book.xml"});
}

// A book with nothing new in it stays layout 1, byte for byte.
TEST_P(CliEditingTest, EditsThatAddNothingNewKeepALayoutOneBookAsItWas) {
    const QString book = copy_of("book.xml");
    const std::string original = read_bytes(book);
    // Setting the name Bob already has must give the same bytes back.
    EXPECT_EQ(orv({"edit", book, "5", "--first", "Bob"}).exit, 0);
    EXPECT_EQ(read_bytes(book), original);
    EXPECT_EQ(orv({"edit", book, "5", "--first", "Robert", "--address", "1", "--town", "Paris"}).exit, 0);
    // This shows that the edit before it reached the file; without it, the comparison after the
    // way back would also pass if edit wrote nothing at all.
    EXPECT_NE(read_bytes(book), original);
    EXPECT_EQ(orv({"edit", book, "5", "--first", "Bob", "--address", "1", "--town", "Lyon"}).exit, 0);
    EXPECT_EQ(read_bytes(book), original);
}

// The parts of a name beyond first and last stay when another part changes,
// and FN follows the parts unless it is given; once nothing beyond first
// and last is left, the book is layout 1 again.
TEST_P(CliEditingTest, NamePartsStayAndTheFormattedNameFollowsThem) {
    const QString book = copy_of("book.xml");
    // Cuts the output just before the first address, which leaves the id and name lines. This
    // works because Ann has addresses and no e-mail address or phone, whose lines would come
    // earlier.
    const auto name_lines = [](const std::string& out) { return out.substr(0, out.find("address 1")); };
    // Only three parts are given, yet a formatted name appears, put together as prefix, first,
    // middle, last, suffix: "Dr. Ann Q. Lee III". The extra parts take the book to layout 4.
    Result result = orv({"edit", book, "2", "--prefix", "Dr.", "--middle", "Q.", "--suffix", "III"});
    EXPECT_EQ(result.exit, 0) << result.err;
    EXPECT_EQ(
        name_lines(result.out),
        "id\t2\nfirst\tAnn\nlast\tLee\nprefix\tDr.\nmiddle\tQ.\nsuffix\tIII\nformatted name\tDr. Ann Q. Lee III\n");
    EXPECT_NE(read_bytes(book).find("<root version=\"4\">"), std::string::npos);
    // Taken away again while the names stay, nothing needs more than layout 1.
    const QStringList cleared = {"edit", book,       "2", "--prefix",         "", "--middle",
                                 "",     "--suffix", "",  "--formatted-name", ""};
    result = orv(cleared);
    EXPECT_EQ(name_lines(result.out), "id\t2\nfirst\tAnn\nlast\tLee\n");
    // The contact is still called Ann Lee, so her UID is the one that her id and names make anyway
    // and does not have to be stored. After the renames further down this no longer holds, and the
    // same clearing call ends in layout 3.
    EXPECT_NE(read_bytes(book).find("<root version=\"1\">"), std::string::npos);
    result = orv({"edit", book, "2", "--prefix", "Dr.", "--middle", "Q.", "--suffix", "III"});
    // Only the first name is given here. The prefix, middle name and suffix must survive, and the
    // formatted name must change from "Dr. Ann Q. Lee III" to "Dr. Anne Q. Lee III".
    result = orv({"edit", book, "2", "--first", "Anne"});
    EXPECT_EQ(
        name_lines(result.out),
        "id\t2\nfirst\tAnne\nlast\tLee\nprefix\tDr.\nmiddle\tQ.\nsuffix\tIII\nformatted name\tDr. Anne Q. Lee III\n");
    // A formatted name that is given wins over the one built from the parts, even though --last
    // changes a part in the same call.
    result = orv({"edit", book, "2", "--formatted-name", "Annie", "--last", "Grey"});
    EXPECT_EQ(name_lines(result.out),
              "id\t2\nfirst\tAnne\nlast\tGrey\nprefix\tDr.\nmiddle\tQ.\nsuffix\tIII\nformatted name\tAnnie\n");
    const std::string rows = orv({"show", book}).out;
    EXPECT_EQ(rows.substr(0, rows.find('\n')), "Contact\tAnne.Grey\t\t");  // the tree shows first.last
    result = orv(cleared);
    EXPECT_EQ(name_lines(result.out), "id\t2\nfirst\tAnne\nlast\tGrey\n");
    // No name part is left; the UID stored by the first save in a later
    // layout stays through the rename, and keeps the book in layout 3.
    const std::string saved = read_bytes(book);
    EXPECT_NE(saved.find("<vector name=\"m_kept\" count=\"0\" >"), std::string::npos) << saved;
    // The card fields must be gone from the file altogether, not left behind as an empty element,
    // while m_kept stays with a count of 0.
    EXPECT_EQ(saved.find("m_card_fields"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<root version=\"3\">"), std::string::npos);
}

// Every field of a card beyond names, e-mail, phones and addresses: set,
// printed, saved in layout 4, written to a vCard, and taken away again.
TEST_P(CliEditingTest, EditSetsTheCardsOtherFieldsAndTakesThemAway) {
    const QString book = copy_of("book.xml");
    // The length is given because the text contains zero bytes, at the first of which a plain C
    // string would end. The same 16 shows up later as the photo's size.
    const std::string png = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    write_bytes(path("ann.png"), png);
    Result result = orv({"edit",
                         book,
                         "2",
                         "--nickname",
                         "Annie, Lee",
                         "--org",
                         "Acme;Research\\;Dev;Lab",
                         "--title",
                         "Boss",
                         "--role",
                         "Chair",
                         "--add-url",
                         "work:https://a.example/x",
                         "--add-url",
                         "https://b.example:8080/",
                         "--add-impp",
                         "xmpp:ann@x.example",
                         "--add-impp",
                         "home:sip:ann@y.example",
                         "--add-category",
                         "Friends",
                         "--add-category",
                         "Chess club",
                         "--add-category",
                         "Friends",
                         "--photo",
                         path("ann.png")});
    ASSERT_EQ(result.exit, 0) << result.err;
    const std::string card_lines =
        "nickname\tAnnie, Lee\n"
        "org\tAcme\tResearch;Dev\tLab\n"
        "title\tBoss\n"
        "role\tChair\n";
    const std::string further_lines =
        "url 1\twork\thttps://a.example/x\n"
        "url 2\t\thttps://b.example:8080/\n"  // a colon after the scheme's is no kind
        "impp 1\t\txmpp:ann@x.example\n"
        "impp 2\thome\tsip:ann@y.example\n";
    const std::string last_lines =
        "categories\tFriends\tChess club\n"  // a group the contact is in already is not added twice
        "photo\timage/png\t16 bytes\n";
    // Returns the text from the first mark up to the second, without the second. If the first mark
    // is missing the result is empty, so the comparison fails; if only the second is missing, the
    // rest of the output is returned.
    const auto between = [](const std::string& out, const char* from, const char* to) {
        const std::size_t at = out.find(from);
        return at == std::string::npos ? std::string() : out.substr(at, out.find(to, at) - at);
    };
    EXPECT_EQ(between(result.out, "nickname", "address 1"), card_lines);
    EXPECT_EQ(between(result.out, "url 1", "event 1"), further_lines);
    EXPECT_EQ(between(result.out, "categories", "uid"), last_lines);
    EXPECT_EQ(orv({"edit", book, "2"}).out, result.out);
    EXPECT_NE(read_bytes(book).find("<root version=\"4\">"), std::string::npos);

    const std::string card = orv({"export", book, "-"}).out;
    // The line ends on both sides make sure that whole lines match: without them, a line with a
    // longer value or a group prefix would pass too. The nickname with a comma is written as a
    // list of two, Annie and Lee, while the escaped semicolon in ORG stays escaped. The 16 photo
    // bytes become 24 Base64 characters, the last two of them padding.
    for (const char* line :
         {"\r\nNICKNAME:Annie,Lee\r\n", "\r\nORG:Acme;Research\\;Dev;Lab\r\n", "\r\nTITLE:Boss\r\n",
          "\r\nROLE:Chair\r\n", "\r\nURL;TYPE=work:https://a.example/x\r\n", "\r\nURL:https://b.example:8080/\r\n",
          "\r\nIMPP:xmpp:ann@x.example\r\n", "\r\nIMPP;TYPE=home:sip:ann@y.example\r\n",
          "\r\nCATEGORIES:Friends,Chess club\r\n", "\r\nPHOTO:data:image/png;base64,iVBORw0KGgoAAAANSUhEUg==\r\n"})
        EXPECT_NE(card.find(line), std::string::npos) << line << " in\n" << card;

    // The entries after a removed one move up, so url 2 is printed as url 1 from now on. A
    // category is removed by its name, not by a number.
    result = orv({"edit", book, "2", "--remove-url", "1", "--remove-impp", "2", "--remove-category", "Friends"});
    EXPECT_EQ(between(result.out, "url 1", "event 1"),
              "url 1\t\thttps://b.example:8080/\nimpp 1\t\txmpp:ann@x.example\n");
    EXPECT_EQ(between(result.out, "categories", "uid"), "categories\tChess club\nphoto\timage/png\t16 bytes\n");
    // A photo kept elsewhere replaces the image.
    result = orv({"edit", book, "2", "--photo-uri", "https://a.example/ann.jpg"});
    EXPECT_NE(result.out.find("\nphoto\t\thttps://a.example/ann.jpg\n"), std::string::npos) << result.out;
    EXPECT_NE(orv({"export", book, "-"}).out.find("\r\nPHOTO:https://a.example/ann.jpg\r\n"), std::string::npos);
    // Single fields are cleared with an empty value and list entries with their remove options. By
    // now one web address and one IM address are left, so number 1 is right for both.
    result = orv({"edit", book, "2", "--remove-url", "1", "--remove-impp", "1", "--remove-category", "Chess club",
                  "--remove-photo", "--org", "", "--nickname", "", "--title", "", "--role", ""});
    EXPECT_EQ(result.exit, 0) << result.err;
    // Nothing is left that needs a later layout than the Windows program's,
    // not even a UID, which the names still make.
    EXPECT_EQ(result.out, ann_lines);
    EXPECT_NE(read_bytes(book).find("<root version=\"1\">"), std::string::npos);
    EXPECT_EQ(names(), (QStringList{"ann.png", "book.xml"}));
}

TEST_P(CliEditingTest, EditRefusalsChangeNothing) {
    const QString book = copy_of("book.xml");
    const std::string original = read_bytes(book);
    // The limits differ by field. 16145 letters are one too many for the first name, at 16144, and
    // two too many for the phone number, at 16143. They just fit the street, whose limit is 16145,
    // which is why that case uses the text twice.
    const QString tooLong(16145, QLatin1Char('x'));
    struct Case {
        QStringList call;  // after "edit FILE"
        int exit;
        std::string err;  // the whole message, or the usage error's first line
    };
    // Status 2 stands for a call that is wrong in itself and status 1 for one the book or a photo
    // file cannot satisfy. In the cases that add an entry and then remove number 2, the addition
    // has taken effect, so number 1 exists and 2 does not; the failure must then drop the addition
    // as well. Id 3 is missing because the book has only 2 and 5.
    const Case cases[] = {
        {{"x"}, 2, "orv: not a contact id: 'x'"},
        {{"2", "--nick", "Q"}, 2, "orv: edit has no option '--nick'"},
        {{"2", "--title"}, 2, "orv: --title needs a value"},
        {{"2", "--remove-url", "0"}, 2, "orv: not a number from 1 on: '0'"},
        {{"2", "--add-category", ""}, 2, "orv: --add-category needs a name"},
        {{"2", "--add-url", "work:"}, 2, "orv: --add-url needs an address after the kind"},
        {{"2", "--remove-url", "1"}, 1, "Contact 2 has no web address 1\n"},
        {{"2", "--add-impp", "xmpp:a@b", "--remove-impp", "2"}, 1, "Contact 2 has no IM address 2\n"},
        {{"2", "--remove-category", "Friends"}, 1, "Contact 2 has no category 'Friends'\n"},
        {{"2", "--photo", "missing.png"}, 1, "Cannot read the photo 'missing.png': No such file or directory\n"},
        {{"2", "--photo", "book.xml"}, 1, "'book.xml' is not a JPEG, PNG, GIF or WebP image\n"},
        {{"2", "--middle"}, 2, "orv: --middle needs a value"},
        {{"2", "--first"}, 2, "orv: --first needs a value"},
        {{"2", "--remove-phone", "0"}, 2, "orv: not a number from 1 on: '0'"},
        {{"2", "--address", "one"}, 2, "orv: not a number from 1 on: 'one'"},
        {{"2", "--street", "Elm Row"}, 2, "orv: --street needs --address N or --add-address before it"},
        {{"3", "--first", "Cy"}, 1, "No contact has the id 3\n"},
        {{"3"}, 1, "No contact has the id 3\n"},
        {{"2", "--remove-phone", "1"}, 1, "Contact 2 has no phone 1\n"},
        {{"2", "--remove-email", "1"}, 1, "Contact 2 has no e-mail address 1\n"},
        {{"2", "--add-email", "a@b", "--remove-email", "2"}, 1, "Contact 2 has no e-mail address 2\n"},
        {{"2", "--address", "3", "--town", "Leeds"}, 1, "Contact 2 has no address 3\n"},
        {{"2", "--first", tooLong}, 1, "The first name can hold at most 16144 bytes (each \", < or > counts as 5)\n"},
        {{"2", "--add-address", "--street", tooLong + tooLong},
         1,
         "The street can hold at most 16145 bytes (each \", < or > counts as 5)\n"},
        {{"2", "--add-phone", "cell:" + tooLong},
         1,
         "The phone number can hold at most 16143 bytes (each \", < or > counts as 5)\n"},
    };
    for (const Case& test : cases) {
        // The name is cut to 60 characters because some of the calls carry thousands of letters.
        SCOPED_TRACE(test.call.join(' ').left(60).toStdString());
        const Result result = orv(QStringList{"edit", book} + test.call);
        EXPECT_EQ(result.exit, test.exit);
        EXPECT_EQ(result.out, "");
        if (test.exit == 2) {
            EXPECT_EQ(result.err, test.err + "\n" + try_help);
        } else {
            EXPECT_EQ(result.err, test.err);
        }
        // Comparing after each call lets the trace name the call that changed the book.
        EXPECT_EQ(read_bytes(book), original);
    }
    EXPECT_EQ(names(), QStringList{"book.xml"});
}

TEST_P(CliEditingTest, DeleteRemovesAContactAnAddressOrAnEvent) {
    const QString book = copy_of("book.xml");
    const std::string rows = book_rows;
    // Addresses and events are deleted by their number within the contact. Ann keeps Flat 3 as her
    // only address, and Bob loses the Meeting and keeps the Gig.
    Result result = orv({"delete", book, "2", "--address", "1"});
    EXPECT_EQ(result.exit, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    result = orv({"delete", book, "5", "--event", "1"});
    EXPECT_EQ(result.exit, 0);
    EXPECT_EQ(orv({"show", book}).out,
              "Contact\tAnn.Lee\t\t\n"
              "\tAddress\tFlat 3\tMill Lane\tCambridge\n"
              "\tBirthday\t08:30 Thursday, April 12, 1990\tCake & candles\t\n"
              "Contact\tBob.O'Neil\t\t\n"
              "\tAddress\t7\tRue Verte\tLyon\n"
              "\tGig\t20:00 Thursday, November 30, 2023\tJazz at the Blue Note\t\n");
    result = orv({"delete", book, "2"});
    EXPECT_EQ(result.exit, 0);
    EXPECT_EQ(orv({"check", book}).out, "1\n");
    // Nothing new came in: still the Windows program's layout.
    EXPECT_NE(read_bytes(book).find("<root version=\"1\">"), std::string::npos);

    // Read after the deletions above, so the refusals are measured against the smaller book.
    const std::string before = read_bytes(book);
    struct Case {
        QStringList call;  // after "delete FILE"
        int exit;
        std::string err;
    };
    // Ann is gone, so id 2 is refused. Bob has one address and one event left, which makes 2 the
    // first number that does not exist for either. An option may be joined to its value with an
    // equals sign, and an empty value after it is not a number.
    const Case refused[] = {
        {{"2"}, 1, "No contact has the id 2\n"},
        {{"5", "--address", "2"}, 1, "Contact 5 has no address 2\n"},
        {{"5", "--event", "2"}, 1, "Contact 5 has no event 2\n"},
        {{"x"}, 2, "orv: not a contact id: 'x'"},
        {{"5", "--phone", "1"}, 2, "orv: delete has no option '--phone'"},
        {{"5", "--event", "0"}, 2, "orv: not a number from 1 on: '0'"},
        {{"5", "--event"}, 2, "orv: --event needs a value"},
        {{"5", "--event", "1", "--address"}, 2, "orv: --address needs a value"},
        {{"5", "--event", "1", "--address", "1"}, 2, "orv: delete takes at least 2 arguments, not 6"},
        {{"5", "--event=1", "--address=1"}, 2, "orv: delete takes at least 2 arguments, not 6"},
        {{"5", "6"}, 2, "orv: delete takes FILE ID and at most one of --address N and --event N"},
        {{"5", "--event="}, 2, "orv: not a number from 1 on: ''"},
    };
    for (const Case& test : refused) {
        SCOPED_TRACE(test.call.join(' ').toStdString());
        result = orv(QStringList{"delete", book} + test.call);
        EXPECT_EQ(result.exit, test.exit);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, test.exit == 2 ? test.err + "\n" + try_help : test.err);
        EXPECT_EQ(read_bytes(book), before);
    }
}

TEST_P(CliEditingTest, FindPrintsTheMatchingContactsWithTheirIds) {
    const QString book = copy_of("book.xml");
    // Bob gets a phone number and an accented note, which the searches below need.
    ASSERT_EQ(orv({"edit", book, "5", "--add-phone", "cell:+33 4 78 00 00 00", "--note", "Caf\u00e9 owner"}).exit, 0);
    const std::string ann =
        "2\tContact\tAnn.Lee\t\t\n"
        "\tAddress\t12\tHigh Road\tOxford\n"
        "\tAddress\tFlat 3\tMill Lane\tCambridge\n"
        "\tBirthday\t08:30 Thursday, April 12, 1990\tCake & candles\t\n";
    const std::string bob =
        "5\tContact\tBob.O'Neil\t\t\n"
        "\tAddress\t7\tRue Verte\tLyon\n"
        "\tMeeting\t14:15 Tuesday, March 05, 2024\tBudget review\t\n"
        "\tGig\t20:00 Thursday, November 30, 2023\tJazz at the Blue Note\t\n";
    struct Case {
        QString text;
        std::string out;
    };
    // Letter case does not matter, and the text may run across first and last name, as in "ann
    // lee", or lie in an address or an event. Digits match a phone number without its spaces:
    // 3347800 is found in +33 4 78 00 00 00. An empty text finds both contacts. Each result is
    // what show prints for the contact, with the id in front.
    const Case cases[] = {
        {"ann lee", ann}, {"O'NEIL", bob},  {"cambridge", ann},     {"jazz", bob},
        {"3347800", bob}, {"e", ann + bob}, {QString(), ann + bob}, {QStringLiteral("CAF\u00c9"), bob},
        {"cafe", bob},  // accents aside
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text.toStdString());
        const Result result = orv({"find", book, test.text});
        EXPECT_EQ(result.exit, 0);
        EXPECT_EQ(result.out, test.out);
        EXPECT_EQ(result.err, "");
    }
    // Ignoring accents does not make the search a loose one: "caff" is no part of "Café". No match
    // is status 1 with nothing printed, so a script can tell by the status.
    for (const QString& text : {QStringLiteral("caff"), QStringLiteral("nobody")}) {
        const Result none = orv({"find", book, text});
        EXPECT_EQ(none.exit, 1);
        EXPECT_EQ(none.out, "");
        EXPECT_EQ(none.err, "");
    }
    // A damaged book gives status 1 too, and only the message on standard error sets it apart from
    // a search without a match.
    const Result broken = orv({"find", data_path("truncated.xml"), "a"});
    EXPECT_EQ(broken.exit, 1);
    EXPECT_EQ(broken.err, "unexpected end of file looking for tag: string\n");
    const Result wrong = orv({"find", book});
    EXPECT_EQ(wrong.exit, 2);
    EXPECT_EQ(wrong.err.substr(0, wrong.err.find('\n')), "orv: find takes 2 arguments, not 1");
}

INSTANTIATE_TEST_SUITE_P(Locales, CliEditingTest, testing::Values("C.UTF-8", "de_DE.UTF-8"),
                         [](const testing::TestParamInfo<const char*>& param_info) {
                             // gtest allows no dots or hyphens in a test name, so each locale gets
                             // a short word, chosen by its first letter.
                             return std::string(param_info.param[0] == 'C' ? "C" : "German");
                         });

}  // namespace
}  // namespace orv::test
