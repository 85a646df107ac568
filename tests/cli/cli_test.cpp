// SPDX-License-Identifier: MIT
// orv run as a user runs it, under the C locale and a German one (Qt hands
// the process locale to the C library, which must not leak into files or
// date texts).

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include <string>
#include <vector>

#include "tests/cli/support.h"

namespace orv::test {
namespace {

// Each test runs the orv program as its own process in a folder and compares the exit status, both
// output streams and the files left on disk with exact expected text. Calls go through orv(), or
// through script() where a shell has to build the argument or inspect the folder. Both pass on the
// locale parameter, so a test runs once for each locale named in the instantiation at the end. The
// expected texts do not depend on that locale, so a translated message or localized date fails one
// of the two runs. Tests that alter a book work on a copy or a new file.
class CliTest : public testing::TestWithParam<const char*>, public Folder {
protected:
    // The program runs with the test's folder as its working directory, so a relative name such as
    // "new.xml" in a call is the file that path("new.xml") reads afterwards. The input is what the
    // process finds on its standard input, empty unless a test gives one.
    Result orv(const QStringList& arguments, const std::string& input = {}) {
        Call call;
        call.arguments = arguments;
        call.input = input;
        call.locale = GetParam();
        return run_orv(dir.path(), call);
    }

    // The shell text names the program as $ORV and runs in the same folder and locale as orv(), so
    // both ways can be mixed in one test.
    Result script(const char* text) { return run_script(dir.path(), text, GetParam()); }
};

TEST_P(CliTest, HelpExplainsEverySubcommand) {
    const Result result = orv({"--help"});
    EXPECT_EQ(result.exit, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_NE(result.out.find("  --help, -h "), std::string::npos);
    // The whole list names each command; its own help gives the usage.
    const char* usages[][2] = {{"check", "check FILE\n"},
                               {"show", "show [--localized] FILE\n"},
                               {"find", "find FILE TEXT\n"},
                               {"add-contact", "add-contact FILE FIRST LAST EMAIL\n"},
                               {"add-event", "add-event FILE ID TYPE YYYY-MM-DD HOUR MINUTE DETAILS\n"},
                               {"edit", "edit FILE ID [OPTION]...\n"},
                               {"delete", "delete FILE ID [--address N | --event N]\n"},
                               {"resave", "resave IN OUT\n   or: orv resave --layout 1 IN OUT\n"}};
    for (const auto& [command, usage] : usages) {
        SCOPED_TRACE(command);
        // The line feed and two spaces in front tie the name to the start of a list entry, and the
        // space behind ends it. A command merely mentioned in another one's description does not
        // count.
        EXPECT_NE(result.out.find("\n  " + std::string(command) + " "), std::string::npos);
        const Result own = orv({"help", command});
        EXPECT_EQ(own.exit, 0);
        // rfind with position 0 can match only at the very beginning, so this is a prefix test.
        // The usage texts end in a line feed, which pins the whole usage line: "check FILE"
        // followed by a further argument would fail.
        EXPECT_EQ(own.out.rfind("Usage: orv " + std::string(usage), 0), 0u) << own.out;
    }
}

TEST_P(CliTest, WrongCallsAreUsageErrorsThatTouchNothing) {
    const QString book = copy_of("book.xml");
    // Many entries are one step away from a valid call. 4294967296 is 2 to the power of 32, one
    // more than a 32-bit unsigned id can hold, and 2023-02-29 has the right form but names no day,
    // as 2023 is not a leap year.
    const std::vector<QStringList> calls = {
        {},
        {"lists", book},
        {"--help", "check"},
        {"check"},
        {"show", book, book},
        {"add-contact", book, "Eve", "Stone"},
        {"resave", book},
        {"resave", "--layout", "2", book, "out.xml"},
        {"resave", "--layout", book, "out.xml"},
        {"resave", "--layout", "1", book},
        {"resave", book, "out.xml", "--layout"},
        {"add-event", book, "2", "Birthday", "1990-04-12", "0800", "30"},
        {"add-event", book, "x", "Birthday", "1990-04-12", "0800", "30", "cake"},
        {"add-event", book, "-1", "Birthday", "1990-04-12", "0800", "30", "cake"},
        {"add-event", book, "4294967296", "Birthday", "1990-04-12", "0800", "30", "cake"},
        {"add-event", book, "", "Birthday", "1990-04-12", "0800", "30", "cake"},
        {"add-event", book, "2", "Birthday", "1990-4-12", "0800", "30", "cake"},
        {"add-event", book, "2", "Birthday", "12.04.1990", "0800", "30", "cake"},
        {"add-event", book, "2", "Birthday", "1990-13-01", "0800", "30", "cake"},
        {"add-event", book, "2", "Birthday", "2023-02-29", "0800", "30", "cake"},
        {"add-event", book, "2", "Birthday", "1990-04-12x", "0800", "30", "cake"},
    };
    for (const QStringList& call : calls) {
        SCOPED_TRACE(call.join(' ').toStdString());
        const Result result = orv(call);
        EXPECT_EQ(result.exit, 2);
        EXPECT_EQ(result.out, "");
        // One line that says what is wrong, one that says where help is.
        EXPECT_EQ(result.err.rfind("orv: ", 0), 0u) << result.err;
        // The first line feed must stand directly before the help hint, which allows just one line
        // of message. With 100 bytes of text and a hint of 40, the hint fills 60 to 99 and the
        // line feed has to be at 59.
        EXPECT_EQ(result.err.find('\n'), result.err.size() - try_help.size() - 1) << result.err;
        EXPECT_EQ(result.err.substr(result.err.size() - try_help.size()), try_help);
    }
    // One comparison after the loop covers all the calls, since they share this copy and a write
    // by one of them would still show here.
    EXPECT_EQ(read_bytes(book), read_bytes(data_path("book.xml")));
}

TEST_P(CliTest, CheckPrintsTheCountOrTheMessageOfTheProgram) {
    struct Case {
        QString file;
        int exit;
        std::string out;
        std::string err;
    };
    // Both line ending styles must give the same count. An empty file and one with another root
    // element share a message, because in both the search for the root tag runs to the end of the
    // file. "missing.xml" is relative and is not created by this test, so opening it fails.
    const Case cases[] = {
        {data_path("book.xml"), 0, "2\n", ""},
        {data_path("book_crlf.xml"), 0, "2\n", ""},
        {data_path("empty.xml"), 1, "", "unexpected end of file looking for tag root\n"},
        {data_path("wrong_root.xml"), 1, "", "unexpected end of file looking for tag root\n"},
        {data_path("truncated.xml"), 1, "", "unexpected end of file looking for tag: string\n"},
        {data_path("unknown_event.xml"), 1, "", "Cannot find Party in root registry IEvent\n"},
        {data_path("wrong_tag.xml"), 1, "", "tag check fails... wanted: string: value got: signed_int at line: 44\n"},
        {"missing.xml", 1, "", "Cannot open missing.xml\n"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.file.toStdString());
        const Result result = orv({"check", test.file});
        // Status 1 means that a well-formed call failed on its data or file. Status 2 is kept for
        // wrong calls, so scripts can tell the two apart.
        EXPECT_EQ(result.exit, test.exit);
        EXPECT_EQ(result.out, test.out);
        EXPECT_EQ(result.err, test.err);
    }
}

TEST_P(CliTest, ReadsAFileThatHasNoSizeWhole) {
    // The book arrives through standard input, where the size asked of the file says nothing about
    // how many bytes will follow. A reader that allocates or stops by that size would see an empty
    // or cut book.
    const Result result = orv({"show", "/dev/stdin"}, read_bytes(data_path("book.xml")));
    EXPECT_EQ(result.exit, 0);
    EXPECT_EQ(result.out, book_rows);
}

TEST_P(CliTest, ShowPrintsTheRowsOfTheTree) {
    for (const char* name : {"book.xml", "book_crlf.xml"}) {
        SCOPED_TRACE(name);
        const Result result = orv({"show", data_path(name)});
        EXPECT_EQ(result.exit, 0);
        EXPECT_EQ(result.out, book_rows);
        EXPECT_EQ(result.err, "");
    }
    // A book that breaks off must print no rows at all, so output that was written while reading
    // would fail here.
    const Result broken = orv({"show", data_path("truncated.xml")});
    EXPECT_EQ(broken.exit, 1);
    EXPECT_EQ(broken.out, "");
    EXPECT_EQ(broken.err, "unexpected end of file looking for tag: string\n");
}

// A contact the program makes stores no UID, so the book stays in the
// lowest layout: here 2, for the e-mail address. Outside the book it has the
// UID derived from its id and names.
TEST_P(CliTest, AddContactStartsANewBookInTheLowestLayout) {
    // new.xml does not exist yet, so the command has to create the book. What it prints is the id
    // given to the contact, 1 in an empty book.
    Result result = orv({"add-contact", "new.xml", "Eve", "Stone", "eve@example.org"});
    EXPECT_EQ(result.exit, 0);
    EXPECT_EQ(result.out, "1\n");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(read_bytes(path("new.xml")),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
              "<root version=\"2\">\n"
              "<unsigned_long name=\"layout\" value=\"2\"/>\n"
              "<map name=\"contacts\" count=\"1\" >\n"
              "\t<unsigned_long name=\"K0\" value=\"1\"/>\n"
              "\t<class derived_type=\"Contact\" name=\"V0\" >\n"
              "\t\t<string name=\"m_first\" length=\"3\" value=\"Eve\"/>\n"
              "\t\t<string name=\"m_last\" length=\"5\" value=\"Stone\"/>\n"
              "\t\t<vector name=\"m_addresses\" count=\"0\" >\n"
              "\t\t\t</vector>\n"
              "\t\t<vector name=\"m_events\" count=\"0\" >\n"
              "\t\t\t</vector>\n"
              "\t\t<string name=\"m_email\" length=\"15\" value=\"eve@example.org\"/>\n"
              "\t\t</class>\n"
              "\t</map>\n"
              "</root>\n");
    // Empty names and an empty address are accepted. The row then shows a lone "." because the dot
    // between first and last name is printed even when both are empty.
    result = orv({"add-contact", "new.xml", "", "", ""});
    EXPECT_EQ(result.out, "2\n");
    EXPECT_EQ(orv({"show", "new.xml"}).out, "Contact\tEve.Stone\teve@example.org\t\nContact\t.\t\t\n");
    // Each has its own UID outside the book, a name-based (version 5) UUID,
    // the same at every export.
    const auto uids = [this] {
        std::vector<std::string> found;
        const std::string cards = orv({"export", "new.xml", "-"}).out;
        // The leading line break keeps "UID:" inside another line from matching. The searched text
        // is 6 characters long, so a match at 100 puts the value at 106, and with the next
        // carriage return at 151 the value is 151 - 106 = 45 characters.
        for (std::size_t at = cards.find("\r\nUID:"); at != std::string::npos; at = cards.find("\r\nUID:", at + 1))
            found.push_back(cards.substr(at + 6, cards.find('\r', at + 6) - at - 6));
        return found;
    };
    const std::vector<std::string> first = uids();
    // This has to stop the test on a wrong count, because first[0] and first[1] are read below.
    ASSERT_EQ(first.size(), 2u);
    for (const std::string& uid : first) {
        // 45 is 9 characters for "urn:uuid:" plus the 36 of a UUID in its usual text form.
        EXPECT_EQ(uid.size(), 45u) << uid;
        EXPECT_EQ(uid.rfind("urn:uuid:", 0), 0u) << uid;
        // The version digit opens the third group of the UUID, after 8 digits, a dash, 4 digits
        // and a dash. That is offset 14, and the 9 characters of the prefix make it 23.
        EXPECT_EQ(uid[23], '5') << uid;
    }
    EXPECT_NE(first[0], first[1]);
    // A second run of the program must derive the same values again, which random UIDs would not.
    EXPECT_EQ(uids(), first);
}

TEST_P(CliTest, AddContactToABookTakesTheLargestIdPlusOne) {
    const QString book = copy_of("book.xml");
    // The book holds two contacts, with the ids 2 and 5. The new id is therefore 5 + 1 = 6, where
    // counting the contacts would have given 3.
    const Result result = orv({"add-contact", book, "Eve", "Stone", "eve@example.org"});
    EXPECT_EQ(result.exit, 0);
    EXPECT_EQ(result.out, "6\n");
    EXPECT_EQ(orv({"show", book}).out, std::string(book_rows) + "Contact\tEve.Stone\teve@example.org\t\n");

    const Result broken = orv({"add-contact", data_path("truncated.xml"), "Eve", "Stone", ""});
    EXPECT_EQ(broken.exit, 1);
    EXPECT_EQ(broken.err, "unexpected end of file looking for tag: string\n");
}

TEST_P(CliTest, AddEventSavesOnlyWhenTheEventWasAdded) {
    const QString book = copy_of("book.xml");
    const std::string original = read_bytes(book);
    struct Case {
        QStringList call;  // after "add-event FILE"
        int exit;
        std::string out;
        std::string err;
    };
    // The empty type leaves two spaces in its message, since the name is inserted as it is. In the
    // last case the type is known but the contact is not: the book has 2 and 5, no 3.
    const Case refused[] = {
        {{"2", "Party", "2024-06-01", "0800", "30", "x"}, 1, "", "Cannot find Party in root registry IEvent\n"},
        {{"2", "", "2024-06-01", "0800", "30", "x"}, 1, "", "Cannot find  in root registry IEvent\n"},
        {{"3", "Birthday", "2024-06-01", "0800", "30", "x"}, 1, "", "No contact has the id 3\n"},
    };
    for (const Case& test : refused) {
        SCOPED_TRACE(test.call.join(' ').toStdString());
        const Result result = orv(QStringList{"add-event", book} + test.call);
        EXPECT_EQ(result.exit, test.exit);
        EXPECT_EQ(result.out, test.out);
        EXPECT_EQ(result.err, test.err);
        // The check is inside the loop so that the refused call that wrote to the book is the one
        // named by the trace.
        EXPECT_EQ(read_bytes(book), original);
    }

    // The hour and minute are stored as given even when they make no valid time, so 2400 is not an
    // error: the event is added and its date is shown as invalid.
    Result result = orv({"add-event", book, "2", "Gig", "2024-02-29", "2400", "00", "late"});
    EXPECT_EQ(result.exit, 0);
    EXPECT_EQ(result.out, "\tGig\tInvalid DateTime\tlate\t\n");
    // The details hold a TAB, a backslash, a carriage return and a line feed. Printed as escapes,
    // they keep the event on one row with its columns intact, and doubling the backslash keeps a
    // real one apart from an escape.
    result = orv({"add-event", book, "5", "Meeting", "2024-02-29", "0800", "30", "tab\there\\\r\nnext"});
    EXPECT_EQ(result.exit, 0);
    EXPECT_EQ(result.out, "\tMeeting\t08:30 Thursday, February 29, 2024\ttab\\there\\\\\\r\\nnext\t\n");
    EXPECT_EQ(result.err, "");

    // The events of a contact follow its own row. The one for id 2 therefore goes in before Bob's
    // row, and the one for id 5, who is Bob and comes last, goes to the very end.
    const std::string rows = book_rows;
    const std::size_t bob = rows.find("Contact\tBob");
    EXPECT_EQ(orv({"show", book}).out,
              rows.substr(0, bob) + "\tGig\tInvalid DateTime\tlate\t\n" + rows.substr(bob) +
                  "\tMeeting\t08:30 Thursday, February 29, 2024\ttab\\there\\\\\\r\\nnext\t\n");
}

TEST_P(CliTest, ResaveWritesLineFeedsAndNeverAPartialBook) {
    Result result = orv({"resave", data_path("book_crlf.xml"), "out.xml"});
    EXPECT_EQ(result.exit, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    // Equality with the LINE FEED book shows both that the line endings were converted and that
    // nothing else changed on the way through reading and writing.
    EXPECT_EQ(read_bytes(path("out.xml")), read_bytes(data_path("book.xml")));

    result = orv({"resave", data_path("truncated.xml"), "partial.xml"});
    EXPECT_EQ(result.exit, 1);
    EXPECT_EQ(result.err, "unexpected end of file looking for tag: string\n");
    // The output name must not even exist after a failed read, so the input has to be read whole
    // before the output appears.
    EXPECT_FALSE(QFile::exists(path("partial.xml")));

    // The reason comes from the system, in the user's language.
    result = orv({"resave", data_path("book.xml"), "out.xml/book.xml"});
    EXPECT_EQ(result.exit, 1);
    // out.xml is a plain file from the first step, so nothing can be saved below it as if it were
    // a folder. Only the beginning is compared, because the system's part of the message varies
    // with the locale.
    EXPECT_EQ(result.err.rfind("Cannot save out.xml/book.xml: ", 0), 0u) << result.err;
    EXPECT_EQ(read_bytes(path("out.xml")), read_bytes(data_path("book.xml")));
}

TEST_P(CliTest, FileNamesReachTheFileSystemByteForByte) {
    // caf\xe9.xml: Latin-1, not UTF-8, so no locale can decode it.
    ASSERT_TRUE(QFile::copy(data_path("book.xml"), path("book.xml")));
    // The shell's printf turns octal 351 into the single byte 0xE9. Going through the shell hands
    // the program that raw byte, where a QString argument would first be encoded from Unicode
    // text.
    Result result = script("cp book.xml \"$(printf 'caf\\351.xml')\" && \"$ORV\" check \"$(printf 'caf\\351.xml')\"");
    EXPECT_EQ(result.exit, 0) << result.err;
    EXPECT_EQ(result.out, "2\n");
    result = script("\"$ORV\" add-contact \"$(printf 'caf\\351.xml')\" Eve Stone eve@example.org");
    EXPECT_EQ(result.exit, 0) << result.err;
    EXPECT_EQ(result.out, "6\n");
    result = script("\"$ORV\" show \"$(printf 'caf\\351.xml')\"");
    EXPECT_EQ(result.out, std::string(book_rows) + "Contact\tEve.Stone\teve@example.org\t\n");
    result = script("\"$ORV\" resave \"$(printf 'caf\\351.xml')\" \"$(printf 'caf\\351.xml')\"");
    EXPECT_EQ(result.exit, 0) << result.err;
    // One book under its own name: no second one under a decoded name, no lock left.
    result = script("LC_ALL=C ls -a | od -An -c | tr -d ' \\n'");
    // od prints the byte 0xE9 as the digits 351 and a line feed as \n, and tr then drops the
    // padding, so the names become plain ASCII. Because ls -a lists dot files too, a leftover
    // hidden file would show up here.
    EXPECT_EQ(result.out, ".\\n..\\nbook.xml\\ncaf351.xml\\n");

    // Messages show such a name as the view shows text: Windows-1252, in UTF-8.
    result = script("\"$ORV\" check \"$(printf 'caf\\350.xml')\"");
    EXPECT_EQ(result.exit, 1);
    // Octal 350 is the byte 0xE8, an e with a grave accent in Windows-1252, which UTF-8 writes as
    // the two bytes C3 A8.
    EXPECT_EQ(result.err, "Cannot open caf\xc3\xa8.xml\n");
}

TEST_P(CliTest, ControlCharactersNeverReachTheTerminal) {
    const QString book = copy_of("book.xml");
    // The name holds sequences a terminal would obey: one that sets the window title, one that
    // clears the screen, and U+009B, the single-character form of ESC followed by "[". The
    // accented letter at the end is ordinary text and has to survive.
    const QString hostile = QStringLiteral("a\x1b]0;owned\x07\x1b[2Jb\x7f\u009b31m\u00e9");
    ASSERT_EQ(orv({"add-contact", book, hostile, "tab\tcr\r", ""}).exit, 0);
    const Result result = orv({"show", book});
    EXPECT_EQ(result.exit, 0);
    // U+009B is escaped as its two UTF-8 bytes, \xc2\x9b, while the accented letter passes
    // unchanged. TAB and carriage return get their short escapes, so the only real TABs are those
    // between columns.
    EXPECT_EQ(result.out, std::string(book_rows) +
                              "Contact\ta\\x1b]0;owned\\x07\\x1b[2Jb\\x7f\\xc2\\x9b31m\xc3\xa9.tab\\tcr\\r\t\t\n");

    const Result wrong = orv({"\x1b[2J"});
    EXPECT_EQ(wrong.exit, 2);
    EXPECT_EQ(wrong.err.rfind("orv: unknown command '\\x1b[2J'\n", 0), 0u) << wrong.err;

    // A file name's line feed or TAB would pass for the message's own.
    const Result missing = orv({"check", "new\nline\ttab\x1b[2J.xml"});
    EXPECT_EQ(missing.exit, 1);
    EXPECT_EQ(missing.err, "Cannot open new\\nline\\ttab\\x1b[2J.xml\n");
    // check also takes a folder of .vcf files. This card ends without END:VCARD, so the program
    // has to name the file in its message, and the line feed in that name must come out as an
    // escape.
    ASSERT_TRUE(QDir(dir.path()).mkdir("vdir"));
    write_bytes(path("vdir/cut\noff.vcf"), "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Cut Off\r\n");
    const Result card = orv({"check", "vdir"});
    EXPECT_EQ(card.err, "Cannot read " + path("vdir").toStdString() +
                            "/cut\\noff.vcf: line 1: the card has no END:VCARD and was skipped. The file is left as it "
                            "is.\n");
}

INSTANTIATE_TEST_SUITE_P(Locales, CliTest, testing::Values("C.UTF-8", "de_DE.UTF-8"),
                         [](const testing::TestParamInfo<const char*>& param_info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "C.UTF-8" cannot be used directly. The names must also
                             // differ from each other, so another locale in the list needs its own
                             // name here.
                             return std::string(param_info.param[0] == 'C' ? "C" : "German");
                         });

}  // namespace
}  // namespace orv::test
