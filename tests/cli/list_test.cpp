// SPDX-License-Identifier: MIT
// orv list and orv show FILE ID as scripts run them: the lines, the orders,
// a group, the JSON of every field (read back by Python's json module and
// by Qt's) and the refusals.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include <string>

#include "tests/cli/support.h"

namespace orv::test {
namespace {

// Three people: one with every field, one whose group differs in case and
// whose name has accents, one with nothing but a name.
const char* const cards =
    "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:urn:uuid:a\r\nFN:Dr. Ann Q. Lee III\r\nN:Lee;Ann;Q.;Dr.;III\r\n"
    "NICKNAME:Annie\r\nORG:Acme;Research\r\nTITLE:Chemist\r\nROLE:Lead\r\n"
    "EMAIL;TYPE=work:ann@acme.example\r\nEMAIL:ann@home.example\r\nTEL;TYPE=cell:+44 7700 900123\r\n"
    "ADR;TYPE=home:;;12 High Road;Oxford;;OX1 2AB;UK\r\nURL;TYPE=work:https://acme.example/ann\r\n"
    "IMPP:xmpp:ann@acme.example\r\nCATEGORIES:Friends,Chess club\r\nBDAY:19900412\r\n"
    "PHOTO:data:image/png;base64,iVBORw0KGgo=\r\nNOTE:says \"hi\"\\nand\tgoes\r\nX-FOO:bar\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:urn:uuid:b\r\nFN:Émile Zola\r\nN:Zola;Émile;;;\r\n"
    "CATEGORIES:friends\r\nEMAIL:emile@example.fr\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:urn:uuid:c\r\nFN:Bob Adams\r\nN:Adams;Bob;;;\r\nEND:VCARD\r\n";

// Runs orv on a book of three imported contacts and compares the exit code, the output and the
// errors with the full text expected. SetUp makes the book anew for each test, and the cards get
// the ids 1, 2 and 3 in the order they stand in, which the expected lines rely on. Each call goes
// through orv(), which puts the test's parameter into the call as its locale, so the same
// expectations have to hold in both locales.
class CliListTest : public testing::TestWithParam<const char*>, public Folder {
protected:
    // The import has to come first, since no test makes a book of its own. A failed ASSERT here
    // keeps the test body from running, so a broken import shows up as itself and not as a string
    // of wrong listings.
    void SetUp() override {
        write_bytes(path("cards.vcf"), cards);
        ASSERT_EQ(orv({"import", book, path("cards.vcf")}).out, "3 contacts imported\n");
    }

    // Works in the test's folder under the locale of this run. Tests that call run_orv directly
    // would lose the second locale without noticing.
    Result orv(const QStringList& arguments) {
        Call call;
        call.arguments = arguments;
        call.locale = GetParam();
        return run_orv(dir.path(), call);
    }

    // The base class Folder is built before this member, so path() can already be used here.
    const QString book = path("book.xml");
};

TEST_P(CliListTest, ListPrintsOneLineAContactInTheOrderAsked) {
    // The columns are id, name, first e-mail, first phone and organization. Ann has two e-mails
    // and only the first is shown; of "Acme;Research" only the part before the semicolon is. A
    // missing value leaves its column empty, so each line has four tabs: Bob, with nothing but a
    // name, ends in three of them.
    const std::string ann = "1\tDr. Ann Q. Lee III\tann@acme.example\t+44 7700 900123\tAcme\n";
    const std::string emile = "2\tÉmile Zola\temile@example.fr\t\t\n";
    const std::string bob = "3\tBob Adams\t\t\t\n";
    struct Case {
        QStringList options;
        std::string out;
    };
    // No --sort is the same as --sort id. By last name the order is Adams, Lee, Zola. By name it
    // is the formatted name that counts, so Ann stands under D for "Dr." and comes between Bob and
    // Émile. A category picks the contacts and --sort then orders what is left, which is why the
    // two can be combined.
    const Case cases[] = {
        {{}, ann + emile + bob},
        {{"--sort", "id"}, ann + emile + bob},
        {{"--sort", "first"}, ann + bob + emile},  // É sorts as E
        {{"--sort", "last"}, bob + ann + emile},
        {{"--sort", "name"}, bob + ann + emile},   // "Dr. Ann ..." after "Bob"
        {{"--category", "friends"}, ann + emile},  // a group named in either case
        {{"--category", "CHESS CLUB", "--sort", "last"}, ann},
        {{"--format", "tsv", "--category", "Friends", "--sort", "first"}, ann + emile},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.options.join(' ').toStdString());
        // The options stand between the command and the book. Standard error is compared too, so a
        // warning beside a correct list fails the case.
        const Result result = orv(QStringList{"list"} + test.options + QStringList{book});
        EXPECT_EQ(result.exit, 0) << result.err;
        EXPECT_EQ(result.out, test.out);
        EXPECT_EQ(result.err, "");
    }
}

// Two readers that know nothing of orv take the same output: Python's shows that a script can load
// it, Qt's is used to compare the values.
TEST_P(CliListTest, JsonHoldsEveryFieldAndIsValid) {
    const Result result = orv({"list", "--format", "json", book});
    ASSERT_EQ(result.exit, 0) << result.err;
    // Python's reader, as a script would read it.
    QProcess python;
    // Needs python3 on the PATH. If the text is not JSON, json.load raises, nothing is printed on
    // standard output, and the comparison with "3" fails with Python's own message beside it.
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QStringLiteral("import json,sys; print(len(json.load(sys.stdin)))")});
    python.write(result.out.data(), static_cast<qint64>(result.out.size()));
    // json.load reads to the end of its input. Without closing this channel Python would go on
    // waiting for more, and the wait below would run out after 30 seconds.
    python.closeWriteChannel();
    ASSERT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.readAllStandardOutput().toStdString(), "3\n") << python.readAllStandardError().toStdString();

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(result.out), &error);
    // Has to be checked before the array is used, because a document that failed to parse gives an
    // empty array and hides the reason.
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonArray contacts = document.array();
    // An ASSERT, since the lines below index the elements 0 to 2.
    ASSERT_EQ(contacts.size(), 3);
    const QJsonObject ann = contacts[0].toObject();
    // The expected object is parsed from text as well, so the order of keys and the white space do
    // not matter, while an extra key, a missing one or another value fails. BDAY 19900412 becomes
    // a Birthday event at midnight, an entry without a TYPE has the kind "", empty parts of the
    // address stay as empty strings, and the line X-FOO, which has no field of its own, is kept
    // whole. A field added to the JSON has to be added here too.
    const QJsonObject expected = QJsonDocument::fromJson(R"({
        "id": 1, "display_name": "Dr. Ann Q. Lee III", "formatted_name": "Dr. Ann Q. Lee III",
        "prefixes": ["Dr."], "first": "Ann", "additional_names": ["Q."], "last": "Lee", "suffixes": ["III"],
        "nicknames": ["Annie"], "organization": "Acme", "org_units": ["Research"], "title": "Chemist", "role": "Lead",
        "emails": [{"kind": "work", "address": "ann@acme.example"}, {"kind": "", "address": "ann@home.example"}],
        "phones": [{"kind": "cell", "number": "+44 7700 900123"}],
        "addresses": [{"kind": "home", "po_box": "", "name_or_number": "", "street": "12 High Road",
                       "town": "Oxford", "state": "", "code": "OX1 2AB", "country": "UK", "label": ""}],
        "urls": [{"kind": "work", "url": "https://acme.example/ann"}],
        "impps": [{"kind": "", "uri": "xmpp:ann@acme.example"}],
        "categories": ["Friends", "Chess club"],
        "events": [{"type": "Birthday", "date": "1990-04-12T00:00:00", "kind": "Birthday", "details": ""}],
        "photo": "data:image/png;base64,iVBORw0KGgo=",
        "note": "says \"hi\"\nand\tgoes", "uid": "urn:uuid:a", "other_vcard_lines": ["X-FOO:bar"]})")
                                     .object();
    // The whole object is printed on failure, because gtest cannot show a QJsonObject in a
    // readable way.
    EXPECT_EQ(ann, expected) << QJsonDocument(ann).toJson().toStdString();
    // Compared after parsing, so it does not matter whether the accent is written as UTF-8 or as
    // an escape.
    EXPECT_EQ(contacts[1].toObject()["first"].toString(), QStringLiteral("Émile"));
    // A contact without a picture has null here, not an empty string.
    EXPECT_TRUE(contacts[2].toObject()["photo"].isNull());
    EXPECT_EQ(contacts[2].toObject()["emails"].toArray().size(), 0);

    // show gives the same object for one contact.
    const Result one = orv({"show", book, "1", "--format", "json"});
    EXPECT_EQ(one.exit, 0) << one.err;
    // object() of a document that holds an array is empty, so this also shows that show prints the
    // bare object and not a list of one.
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(one.out)).object(), expected);
}

TEST_P(CliListTest, ShowPrintsOneContactInTheFormAsked) {
    const Result text = orv({"show", book, "2"});
    EXPECT_EQ(text.exit, 0) << text.err;
    // The text form is not spelled out here: it has to be the same text that edit prints for this
    // contact, so a change to one of the two commands alone fails.
    EXPECT_EQ(text.out, orv({"edit", book, "2"}).out);
    // text is the default format, and the option may stand before the file as well as after the
    // id.
    EXPECT_EQ(orv({"show", "--format", "text", book, "2"}).out, text.out);
    const Result card = orv({"show", book, "2", "--format", "vcard"});
    EXPECT_EQ(card.exit, 0) << card.err;
    // rfind with position 0 can only match at the very start, so it gives 0 or npos: a test for a
    // prefix.
    EXPECT_EQ(card.out.rfind("BEGIN:VCARD\r\nVERSION:4.0\r\n", 0), 0u) << card.out;
    // The line break in front ties the match to the start of a line, and the text runs over two
    // lines, so N has to follow FN directly.
    EXPECT_NE(card.out.find("\r\nFN:Émile Zola\r\nN:Zola;Émile;;;\r\n"), std::string::npos) << card.out;
    EXPECT_NE(card.out.find("\r\nCATEGORIES:friends\r\n"), std::string::npos) << card.out;
    EXPECT_EQ(card.out.find("Ann"), std::string::npos);  // only the one contact
    // show FILE alone stays the tree's rows.
    EXPECT_EQ(orv({"show", book}).out.substr(0, 15), "Contact\tAnn.Lee");
}

// orv email for a group: the mail client's alias for it, alone or with a
// query; and a query that finds a name by its letters without accents, in
// the quick program's reading of the book too.
TEST_P(CliListTest, EmailAnswersForAGroup) {
    // An exit code of 1 with no output at all is the answer when nobody matches.
    struct Case {
        QStringList options;
        int exit;
        std::string out;
    };
    // A group gives every address of its members, so Ann has two lines. Her name is in quotation
    // marks because a bare dot is not allowed in the name part of a mail address; Émile's name has
    // none and needs no quotes.
    const std::string ann = "\"Dr. Ann Q. Lee III\" <ann@acme.example>\n\"Dr. Ann Q. Lee III\" <ann@home.example>\n";
    const std::string emile = "\u00c9mile Zola <emile@example.fr>\n";
    // With both a category and a query a contact has to satisfy both: Zola is in Friends but not
    // in the chess club, so the same query finds him in one and nobody in the other.
    const Case cases[] = {
        {{"--category", "Friends", book}, 0, ann + emile},   {{"--category", "FRIENDS", book, "zola"}, 0, emile},
        {{book, "--category", "chess club"}, 0, ann},        {{book, "emile zola"}, 0, emile},
        {{"--category", "chess club", book, "zola"}, 1, ""}, {{"--category", "Foes", book}, 1, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.options.join(' ').toStdString());
        const Result result = orv(QStringList{"email"} + test.options);
        EXPECT_EQ(result.exit, test.exit) << result.err;
        EXPECT_EQ(result.out, test.out);
        EXPECT_EQ(result.err, "");
    }
    // The first line counts addresses, not contacts: two of Ann's and one of Émile's make 3. The
    // last column is the kind, empty for an address without one.
    const Result parsable = orv({"email", "--parsable", "--category", "friends", book});
    EXPECT_EQ(parsable.out,
              "3 addresses found\nann@acme.example\tDr. Ann Q. Lee III\twork\n"
              "ann@home.example\tDr. Ann Q. Lee III\t\nemile@example.fr\t\u00c9mile Zola\t\n");
}

TEST_P(CliListTest, RefusalsSayWhatIsWrong) {
    // Exit code 2 stands for a wrong call and 1 for a proper call that could not be answered.
    struct Case {
        QStringList call;
        int exit;
        std::string err;  // the whole message, or the wrong call's reason
    };
    // list names the category it did not find, while email, in the test above, gives only its exit
    // code for the same group. An option at the end of the line has no value to take, and an empty
    // category is refused instead of being taken as no filter.
    const Case cases[] = {
        {{"list", "--sort", "age", book}, 2, "orv: --sort is id, first, last or name, not 'age'"},
        {{"list", "--format", "xml", book}, 2, "orv: --format is tsv or json, not 'xml'"},
        {{"list", "--category", "", book}, 2, "orv: --category needs a name"},
        {{"list", book, "--sort"}, 2, "orv: --sort needs a value"},
        {{"list", "--colour", "red", book}, 2, "orv: list has no option '--colour'"},
        {{"list", book, book}, 2, "orv: list takes one BOOK, not 2"},
        {{"list", "--category", "Foes", book}, 1, "No contact is in the category Foes\n"},
        {{"list", path("missing.xml")}, 1, ""},
        {{"show", book, "x"}, 2, "orv: not a contact id: 'x'"},
        {{"show", book, "1", "--format", "xml"}, 2, "orv: --format is text, vcard or json, not 'xml'"},
        {{"show", book, "1", "2"}, 2, "orv: show takes FILE and at most one ID"},
        {{"show", book, "9", "--format", "json"}, 1, "No contact has the id 9\n"},
        {{"show", book, "--format", "json"}, 2, "orv: show --format goes with FILE ID"},
        {{"show", "--localized", book, "1"}, 2, "orv: show --localized goes with FILE alone"},
        {{"email", "--category", "", book}, 2, "orv: --category needs a name"},
        {{"email", book, "--category"}, 2, "orv: --category needs a value"},
        {{"email", "--category", "Friends", book, "a", "b"},
         2,
         "orv: email takes BOOK and at most one QUERY, not 3 arguments"},
        {{"email", book}, 2, "orv: email takes BOOK and QUERY, not 1 argument"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.call.join(' ').toStdString());
        const Result result = orv(test.call);
        EXPECT_EQ(result.exit, test.exit);
        EXPECT_EQ(result.out, "");
        // A wrong call ends with the hint in try_help. An answer of 1 has no hint, and an empty
        // expectation asks only that something is said.
        if (test.exit == 2) {
            EXPECT_EQ(result.err, test.err + "\n" + try_help);
        } else if (!test.err.empty()) {
            EXPECT_EQ(result.err, test.err);
        } else {
            EXPECT_NE(result.err, "");  // the file's own message
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, CliListTest, testing::Values("C.UTF-8", "de_DE.UTF-8"),
                         [](const testing::TestParamInfo<const char*>& param_info) {
                             // gtest allows only letters, digits and underscores in these names,
                             // so the locale itself cannot be used. Every value but C.UTF-8 is
                             // called German; since names must differ, a third locale needs a name
                             // of its own.
                             return std::string(param_info.param) == "C.UTF-8" ? "C" : "German";
                         });

}  // namespace
}  // namespace orv::test
