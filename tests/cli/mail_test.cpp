// SPDX-License-Identifier: MIT
// orv add-email, phone and postaddress as mail clients and scripts run
// them: a message on standard input, what is added and said, the book's
// layout, and the lines of the queries, under the C locale and a German one.

#include <gtest/gtest.h>

#include <QStringList>

#include <string>
#include <vector>

#include "tests/cli/support.h"

namespace orv::test {
namespace {

// Feeds mail messages and queries to orv and checks both what it says and what the book holds
// afterwards. The tests write a book or copy the sample, call orv() with file names relative to
// the test's folder, and read the result back through contact_rows(), addresses() and layout().
// The first two ask orv itself, so they depend on show and email working; layout() looks at the
// file's raw text. Everything runs once for each locale, and the expected text is the same in
// both.
class MailTest : public testing::TestWithParam<const char*>, public Folder {
protected:
    // The input is what the program reads on standard input. It is empty by default, which suits
    // the queries and also stands for an empty message.
    Result orv(const QStringList& arguments, const std::string& input = {}) {
        Call call;
        call.arguments = arguments;
        call.input = input;
        call.locale = GetParam();
        return run_orv(dir.path(), call);
    }

    // The contact rows of `orv show`: "Contact", first.last (or what the
    // card calls the contact), the first address.
    std::string contact_rows(const QString& book) {
        std::string rows;
        const std::string shown = orv({"show", book}).out;
        // The loop has no step of its own: the last line of the body moves on to the start of the
        // next line.
        for (std::size_t at = 0; at < shown.size();) {
            std::size_t end = shown.find('\n', at);
            // A last line without a line break ends with the text. The start then moves past the
            // size, which ends the loop.
            if (end == std::string::npos) end = shown.size();
            // 8 is the length of "Contact" and its tab. The comparison is made at the start of a
            // line only, so the rows of other things in the book are left out. The added 1 keeps
            // the line break, so that the rows can be compared as one text.
            if (shown.compare(at, 8, "Contact\t") == 0) rows += shown.substr(at, end - at + 1);
            at = end + 1;
        }
        return rows;
    }

    // Every address of the book with its contact's name.
    std::string addresses(const QString& book) {
        // The empty query matches every address, and --remove-first-line drops the line with the
        // count, leaving address, name and kind.
        return orv({"email", "--parsable", "--remove-first-line", book, ""}).out;
    }

    // The layout the book's root says.
    std::string layout(const QString& book) {
        const std::string text = read_bytes(book);
        const std::size_t at = text.find("<root version=\"");
        // 15 is the length of the text searched for, so this is the character just after the
        // opening quotation mark. Only one is taken: a layout of two digits would need a search
        // for the closing mark. If the root is not found, the first 80 bytes are returned, so the
        // failed comparison shows what the file begins with.
        return at == std::string::npos ? text.substr(0, 80) : text.substr(at + 15, 1);
    }
};

// Splits without keeping the line breaks. A break at the end makes no extra empty line: "a\nb\n"
// gives two lines and an empty text none, while an empty line in the middle is kept. The count of
// lines in the test below relies on this.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// tests/data/book.xml holds Ann Lee (id 2) and Bob O'Neil (id 5), in
// layout 1, without addresses.
const char* const sample_rows = "Contact\tAnn.Lee\t\t\nContact\tBob.O'Neil\t\t\n";

// Each case has two halves: the message is added to a fresh copy of the sample, and then the same
// message is given again and must change nothing.
TEST_P(MailTest, AddEmailAddsEachNewAddressOnce) {
    struct Case {
        const char* what;
        // The header ends at the first empty line, so the "From:" in the body of the first case is
        // not read. A header line that begins with a space or a tab continues the one before it.
        std::string message;
        QStringList options;
        // One line for each address, in the order of the headers. A new contact is reported with
        // its name and new id, an address for a known name with the contact it went to. In the
        // parsable form these are "new" and "added".
        std::string out;
        // A row shows only the first address of a contact, so a second one, like Dee Fox's at
        // work.example, is seen only in the list of addresses.
        std::string rows;       // the contact rows after
        std::string addresses;  // every address after
        const char* layout;     // 4 once a name part or a name of its own (FN) is stored
    };
    const std::vector<Case> cases = {
        {"a plain sender",
         "From: Carl Berg <carl@example.org>\nTo: me@example.org\nSubject: Hello\n\nFrom: x@y.z in the body\n",
         {},
         "Added Carl Berg <carl@example.org> as contact 6\n",
         std::string(sample_rows) + "Contact\tCarl.Berg\tcarl@example.org\t\n",
         "carl@example.org\tCarl Berg\t\n",
         "2"},
        {"a sender the book names: the address goes to that contact",
         "From: \"Lee, Ann\" <ann@example.org>\r\nSubject: Hi\r\n\r\nbody\r\n",
         {},
         "Added ann@example.org to Ann Lee (id 2)\n",
         "Contact\tAnn.Lee\tann@example.org\t\nContact\tBob.O'Neil\t\t\n",
         "ann@example.org\tAnn Lee\t\n",
         "2"},
        {"encoded words, B and Q, in four character sets",
         "From: =?UTF-8?B?SsO8cmdlbiBNw7xsbGVy?= <jm@example.de>\n"
         "To: =?ISO-8859-1?Q?Andr=E9_Ch=E9nier?= <andre@example.fr>,\n"
         " =?ISO-8859-15?B?vHV2cmUgpmltZWs=?= <oeuvre@example.cz>, =?windows-1252?Q?Fran=E7ois_Roy?=\n"
         " <fr@example.ca>\n\n",
         {"--header", "From", "--header", "To"},
         "Added Jürgen Müller <jm@example.de> as contact 6\n"
         "Added André Chénier <andre@example.fr> as contact 7\n"
         "Added Œuvre Šimek <oeuvre@example.cz> as contact 8\n"
         "Added François Roy <fr@example.ca> as contact 9\n",
         std::string(sample_rows) +
             "Contact\tJürgen.Müller\tjm@example.de\t\nContact\tAndré.Chénier\tandre@example.fr\t\n"
             "Contact\tŒuvre.Šimek\toeuvre@example.cz\t\nContact\tFrançois.Roy\tfr@example.ca\t\n",
         "jm@example.de\tJürgen Müller\t\nandre@example.fr\tAndré Chénier\t\noeuvre@example.cz\tŒuvre Šimek\t\n"
         "fr@example.ca\tFrançois Roy\t\n",
         "2"},
        {"a folded header",
         "Subject: x\nFrom: Carl\n\tBerg\n <carl@example.org>\n\n",
         {},
         "Added Carl Berg <carl@example.org> as contact 6\n",
         std::string(sample_rows) + "Contact\tCarl.Berg\tcarl@example.org\t\n",
         "carl@example.org\tCarl Berg\t\n",
         "2"},
        {"several addresses in To and Cc, a group, one twice, two of one new name",
         "From: boss@example.org\nTo: undisclosed-recipients:;\nCc: Dee Fox <dee@example.org>, Bob O'Neil\n"
         " <bob@example.org>, \"Fox, Dee\" <dee@work.example>, DEE@example.org, team: eve@example.org;\n\n",
         {"--header", "to", "--header", "Cc:"},
         "Added Dee Fox <dee@example.org> as contact 6\n"
         "Added bob@example.org to Bob O'Neil (id 5)\n"
         "Added dee@work.example to Dee Fox (id 6)\n"
         "Added eve@example.org as contact 7\n",
         "Contact\tAnn.Lee\t\t\nContact\tBob.O'Neil\tbob@example.org\t\nContact\tDee.Fox\tdee@example.org\t\n"
         "Contact\teve\teve@example.org\t\n",
         "bob@example.org\tBob O'Neil\t\ndee@example.org\tDee Fox\t\ndee@work.example\tDee Fox\t\n"
         "eve@example.org\teve\t\n",
         "4"},
        {"a sender without a name is called by the local part of the address, and no name is made up",
         "From: dana.k@example.org\n\n",
         {},
         "Added dana.k@example.org as contact 6\n",
         std::string(sample_rows) + "Contact\tdana.k\tdana.k@example.org\t\n",
         "dana.k@example.org\tdana.k\t\n",
         "4"},
        {"the old form, the name in a comment, and a name with a middle name",
         "From: carl@example.org (Carl Johan Berg)\n\n",
         {"--parsable"},
         "new\tcarl@example.org\t6\tCarl Johan Berg\n",
         std::string(sample_rows) + "Contact\tCarl.Berg\tcarl@example.org\t\n",
         "carl@example.org\tCarl Johan Berg\t\n",
         "4"},
        {"an mbox of two messages, as aerc pipes marked messages",
         "From carl@example.org Mon Jan  1 10:00:00 2024\nFrom: Carl Berg <carl@example.org>\n\nHi\n\n"
         "From ann@example.org Tue Jan  2 10:00:00 2024\nFrom: Ann Lee <ann@example.org>\n\nHello\n",
         {"--parsable"},
         "new\tcarl@example.org\t6\tCarl Berg\nadded\tann@example.org\t2\tAnn Lee\n",
         "Contact\tAnn.Lee\tann@example.org\t\nContact\tBob.O'Neil\t\t\nContact\tCarl.Berg\tcarl@example.org\t\n",
         "ann@example.org\tAnn Lee\t\ncarl@example.org\tCarl Berg\t\n",
         "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new copy for each case, so no case sees the contacts of the one before and the ids
        // begin at 6 again.
        const QString book = copy_of("book.xml");
        const Result added = orv(QStringList{"add-email"} + c.options + QStringList{"book.xml"}, c.message);
        EXPECT_EQ(added.exit, 0) << added.err;
        EXPECT_EQ(added.err, "");
        EXPECT_EQ(added.out, c.out);
        EXPECT_EQ(contact_rows(book), c.rows);
        EXPECT_EQ(addresses(book), c.addresses);
        // Reading the book must not change it, so the layout can be checked after the two queries
        // above.
        EXPECT_EQ(layout(book), c.layout);

        // The same message again adds nothing, and the book is not written.
        const std::string before = read_bytes(book);
        // --parsable is put in front of the case's own options, so in the cases that already have
        // it, it is given twice, and that has to be accepted.
        const Result again =
            orv(QStringList{"add-email", "--parsable"} + c.options + QStringList{"book.xml"}, c.message);
        EXPECT_EQ(again.exit, 0) << again.err;
        const std::vector<std::string> lines = lines_of(again.out);
        for (const std::string& line : lines) EXPECT_EQ(line.rfind("known\t", 0), 0u) << line;
        // As many lines as the first time: each address is answered once, also when the message
        // holds it twice.
        EXPECT_EQ(lines.size(), lines_of(c.out).size());
        // Compared byte for byte, so writing the same contacts in another form would fail as well.
        EXPECT_EQ(read_bytes(book), before);
        // Nothing may be left beside the book, such as its lock file.
        EXPECT_EQ(names(), QStringList{"book.xml"});
        // Clears the way for the next copy. An ASSERT, because the later cases would mean little
        // if this book stayed.
        ASSERT_TRUE(QFile::remove(book));
    }
}

// An address is known whatever the case of its letters and whatever name the message gives with
// it.
TEST_P(MailTest, AddEmailSaysWhatIsAlreadyThere) {
    const QString book = copy_of("book.xml");
    ASSERT_EQ(orv({"add-email", "book.xml"}, "From: Ann Lee <ann@example.org>\n\n").exit, 0);
    const std::string before = read_bytes(book);
    const Result known = orv({"add-email", "book.xml"}, "From: A. Lee <ANN@Example.ORG>\n\n");
    EXPECT_EQ(known.exit, 0);
    // The address is repeated as the message spells it, but the name is the one in the book: "A.
    // Lee" neither renames Ann Lee nor makes a second contact.
    EXPECT_EQ(known.out, "ANN@Example.ORG is already in the book (Ann Lee, id 2)\n");
    EXPECT_EQ(read_bytes(book), before);
    // A contact without a name of its own is named by its id alone.
    ASSERT_EQ(orv({"add-contact", "book.xml", "", "", "x@example.org"}).out, "6\n");
    // The contact was made by add-contact with empty names, so it has none. add-email would have
    // given it the local part of the address, here "x", as its name.
    EXPECT_EQ(orv({"add-email", "book.xml"}, "From: x@example.org\n\n").out,
              "x@example.org is already in the book (id 6)\n");
}

// Unlike the queries, which refuse a missing file, add-email makes the book, and its first contact
// gets the id 1.
TEST_P(MailTest, AddEmailStartsABookThatDoesNotExist) {
    const Result added = orv({"add-email", "new.xml"}, "From: Carl Berg <carl@example.org>\n\n");
    EXPECT_EQ(added.exit, 0) << added.err;
    EXPECT_EQ(added.out, "Added Carl Berg <carl@example.org> as contact 1\n");
    EXPECT_EQ(contact_rows(path("new.xml")), "Contact\tCarl.Berg\tcarl@example.org\t\n");
}

// Exit code 1 is for a message that offers no address to add, 2 for a call that is wrong whatever
// the message says.
TEST_P(MailTest, AddEmailWithoutAnAddressOrCalledWronglyChangesNothing) {
    const QString book = copy_of("book.xml");
    const std::string before = read_bytes(book);
    struct Case {
        QStringList arguments;
        std::string message;
        int exit;
        std::string err;  // the start of it for a wrong call
    };
    // A missing header and a header without an address have different messages, and both name the
    // headers that were asked for. A "From:" after the empty line does not count as a header. With
    // several messages the error gives their number, here 2. In the call with --header before
    // book.xml, the option takes book.xml as its value, so no book is left: hence "not 0", and not
    // a complaint about the header.
    const std::vector<Case> cases = {
        {{"add-email", "book.xml"},
         "Subject: no sender\n\nFrom: ann@example.org\n",
         1,
         "The message has no From header\n"},
        {{"add-email", "book.xml"}, "", 1, "The message has no From header\n"},
        {{"add-email", "book.xml"}, "not a mail at all", 1, "The message has no From header\n"},
        {{"add-email", "--header", "Reply-To", "--header", "Cc", "book.xml"},
         "From: ann@example.org\n\n",
         1,
         "The message has no Reply-To or Cc header\n"},
        {{"add-email", "book.xml"}, "From: Ann Lee\n\n", 1, "No e-mail address in the From header of the message\n"},
        {{"add-email", "--header", "To", "book.xml"},
         "To: undisclosed-recipients:;\n\n",
         1,
         "No e-mail address in the To header of the message\n"},
        {{"add-email", "book.xml"},
         "From a@x Mon\nSubject: 1\n\n\nFrom b@x Tue\nSubject: 2\n\n",
         1,
         "None of the 2 messages has a From header\n"},
        {{"add-email"}, "From: ann@example.org\n\n", 2, "orv: add-email takes at least 1 argument, not 0"},
        {{"add-email", "book.xml", "other.xml"},
         "From: ann@example.org\n\n",
         2,
         "orv: add-email takes one BOOK, not 2"},
        {{"add-email", "--header", "book.xml"}, "From: ann@example.org\n\n", 2, "orv: add-email takes one BOOK, not 0"},
        {{"add-email", "book.xml", "--header"}, "From: ann@example.org\n\n", 2, "orv: --header needs a value"},
        {{"add-email", "--header", "Re ply", "book.xml"}, "", 2, "orv: not the name of a mail header: 'Re ply'"},
        {{"add-email", "--quiet", "book.xml"}, "", 2, "orv: add-email has no option '--quiet'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Result result = orv(c.arguments, c.message);
        EXPECT_EQ(result.exit, c.exit);
        EXPECT_EQ(result.out, "");
        // A message of exit code 1 is compared whole. For a wrong call the table leaves out the
        // line break and the hint that follow, and they are added here.
        if (c.exit == 1)
            EXPECT_EQ(result.err, c.err);
        else
            EXPECT_EQ(result.err, c.err + "\n" + try_help);
    }
    // One look after the loop is enough, since no case may write: a single change by one of them
    // would still show.
    EXPECT_EQ(read_bytes(book), before);
    EXPECT_EQ(names(), QStringList{"book.xml"});
}

// Phones and postal addresses as phones and webmail export them.
const char* const queried_cards =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann Lee\r\nN:Lee;Ann;;;\r\nNICKNAME:Annie\r\n"
    "TEL;TYPE=cell:+44 7700 900123\r\nTEL;TYPE=home,voice:01865 123456\r\nTEL:555-0101\r\n"
    "ADR;TYPE=home:;;5 High St;Oxford;Oxon;OX1 1AA;UK\r\n"
    "ADR;TYPE=work:PO Box 7;Flat 3;O'Brien Street;Leeds;;LS1;\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m\r\nN:\xC3\x85ngstr\xC3\xB6m;Zo\xC3\xAB;;;\r\n"
    "TEL;VALUE=uri;TYPE=work:tel:+46-8-123-45\r\nADR:;;Storgatan 1;Stockholm;;111 22;Sweden\r\n"
    "ADR;LABEL=\"Box 9^nTown\":;;;;;;\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Acme Ltd\r\nKIND:org\r\nORG:Acme Ltd\r\nTEL;TYPE=work:+1 555 0199\r\n"
    "END:VCARD\r\n";

TEST_P(MailTest, PhoneAndPostaddressFindByNameNumberAndPlace) {
    // The folder holds no book yet; the import makes it, with these three contacts alone.
    write_bytes(path("cards.vcf"), queried_cards);
    ASSERT_EQ(orv({"import", "book.xml", "cards.vcf"}).out, "3 contacts imported\n");
    struct Case {
        QStringList arguments;
        int exit;
        std::string out;
    };
    // The columns are number, contact and kinds. Several kinds are joined by a comma and a space,
    // and a number without one leaves the column empty.
    const std::string ann_phones =
        "+44 7700 900123\tAnn Lee\tcell\n01865 123456\tAnn Lee\thome, voice\n555-0101\tAnn Lee\t\n";
    // The first column is written like a Python dictionary. Its order is not that of the card: the
    // code stands before the city here, while ADR has the town, the region and then the code.
    const std::string oxford =
        "{'box': '', 'extended': '', 'street': '5 High St', 'code': 'OX1 1AA', 'city': "
        "'Oxford', 'region': 'Oxon', 'country': 'UK'}\tAnn Lee\thome\n";
    // Text with an apostrophe stands in double quotation marks, as Python itself would print it,
    // and the other values keep the single ones.
    const std::string leeds =
        "{'box': 'PO Box 7', 'extended': 'Flat 3', 'street': \"O'Brien Street\", 'code': "
        "'LS1', 'city': 'Leeds', 'region': '', 'country': ''}\tAnn Lee\twork\n";
    // Numbers are also compared by digits: "+46 (8) 12345" and "+46-8-123-45" are both 46812345.
    // 07700900123 is not part of 447700900123, but without its leading 0 it is, so the number as
    // dialled at home finds the international one. "0771" finds nothing either way. A name brings
    // all addresses of the contact, a place only the address it stands in. Zoë's second address
    // has only a label: the parsable form shows empty parts for it, the plain form the label with
    // its lines joined by a comma.
    const std::vector<Case> cases = {
        {{"phone", "--parsable", "book.xml", ""},
         0,
         ann_phones + "+46-8-123-45\tZoë Ångström\twork\n+1 555 0199\tAcme Ltd\twork\n"},
        // A name finds every number of the contact.
        {{"phone", "--parsable", "book.xml", "LEE"}, 0, ann_phones},
        {{"phone", "--parsable", "book.xml", "ann lee"}, 0, ann_phones},
        {{"phone", "--parsable", "book.xml", "annie"}, 0, ann_phones},
        {{"phone", "--parsable", "book.xml", "acme"}, 0, "+1 555 0199\tAcme Ltd\twork\n"},
        // Accents aside, both ways.
        {{"phone", "--parsable", "book.xml", "zoe angstrom"}, 0, "+46-8-123-45\tZoë Ångström\twork\n"},
        {{"phone", "--parsable", "book.xml", "Ånn"}, 0, ann_phones},
        // A number finds itself, by its text or its digits.
        {{"phone", "--parsable", "book.xml", "7700 900"}, 0, "+44 7700 900123\tAnn Lee\tcell\n"},
        {{"phone", "--parsable", "book.xml", "7700900123"}, 0, "+44 7700 900123\tAnn Lee\tcell\n"},
        {{"phone", "--parsable", "book.xml", "07700 900123"}, 0, "+44 7700 900123\tAnn Lee\tcell\n"},
        {{"phone", "--parsable", "book.xml", "+46 (8) 12345"}, 0, "+46-8-123-45\tZoë Ångström\twork\n"},
        {{"phone", "--parsable", "book.xml", "0101"}, 0, "555-0101\tAnn Lee\t\n"},
        {{"phone", "book.xml", "ann"},
         0,
         "Ann Lee (cell): +44 7700 900123\nAnn Lee (home, voice): 01865 123456\nAnn Lee: 555-0101\n"},
        {{"phone", "--parsable", "book.xml", "0771"}, 1, ""},
        {{"phone", "book.xml", "nobody"}, 1, ""},
        {{"postaddress", "--parsable", "book.xml", "lee"}, 0, oxford + leeds},
        {{"postaddress", "--parsable", "book.xml", "oxford"}, 0, oxford},
        {{"postaddress", "--parsable", "book.xml", "o'brien"}, 0, leeds},
        {{"postaddress", "--parsable", "book.xml", "ZOE"},
         0,
         "{'box': '', 'extended': '', 'street': 'Storgatan 1', 'code': '111 22', 'city': 'Stockholm', 'region': '', "
         "'country': 'Sweden'}\tZoë Ångström\t\n"
         "{'box': '', 'extended': '', 'street': '', 'code': '', 'city': '', 'region': '', 'country': ''}\t"
         "Zoë Ångström\t\n"},
        {{"postaddress", "book.xml", "zoë"},
         0,
         "Zoë Ångström: Storgatan 1, Stockholm, 111 22, Sweden\n"
         "Zoë Ångström: Box 9, Town\n"},
        {{"postaddress", "book.xml", "ann"},
         0,
         "Ann Lee (home): 5 High St, Oxford, Oxon, OX1 1AA, UK\n"
         "Ann Lee (work): PO Box 7, Flat 3, O'Brien Street, Leeds, LS1\n"},
        {{"postaddress", "book.xml", "acme"}, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Result result = orv(c.arguments);
        EXPECT_EQ(result.exit, c.exit);
        EXPECT_EQ(result.out, c.out);
        // Also for a query that finds nothing: the exit code 1 is the whole answer.
        EXPECT_EQ(result.err, "");
    }
}

TEST_P(MailTest, QueriesCalledWrongly) {
    struct Case {
        QStringList arguments;
        int exit;
        std::string err;
    };
    // There is no book.xml at this point, yet the first three calls complain about the arguments
    // and not about the file, so the call is checked before the book is opened. Only the last one
    // gets as far as opening, and a query does not start a new book.
    const std::vector<Case> cases = {
        {{"phone", "book.xml"}, 2, "orv: phone takes at least 2 arguments, not 1\n"},
        {{"phone", "--parsable", "book.xml", "a", "b"}, 2, "orv: phone takes BOOK and QUERY, not 3 arguments\n"},
        {{"postaddress", "--full", "book.xml", "a"}, 2, "orv: postaddress has no option '--full'\n"},
        {{"phone", "missing.xml", "a"}, 1, "Cannot open missing.xml\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Result result = orv(c.arguments);
        EXPECT_EQ(result.exit, c.exit);
        EXPECT_EQ(result.out, "");
        // The messages in this table already end with a line break, so the hint follows directly.
        EXPECT_EQ(result.err, c.exit == 2 ? c.err + try_help : c.err);
    }
    // A query may begin with a dash after "--".
    write_bytes(path("cards.vcf"), "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Dash\r\nTEL:--5\r\nEND:VCARD\r\n");
    // This import makes the book.xml that the calls above did without.
    ASSERT_EQ(orv({"import", "book.xml", "cards.vcf"}).exit, 0);
    // After "--" nothing is read as an option, so "--5" is the query. --parsable has to stand
    // before it for the same reason.
    EXPECT_EQ(orv({"phone", "--parsable", "book.xml", "--", "--5"}).out, "--5\tDash\t\n");
}

// The first letter is enough to tell the two locales apart. The names are given by hand because
// gtest does not take the dot and the hyphen of "de_DE.UTF-8".
INSTANTIATE_TEST_SUITE_P(Locales, MailTest, testing::Values("C.UTF-8", "de_DE.UTF-8"),
                         [](const auto& locale) { return std::string(locale.param[0] == 'C' ? "C" : "German"); });

}  // namespace
}  // namespace orv::test
