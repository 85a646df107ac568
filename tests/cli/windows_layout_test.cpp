// SPDX-License-Identifier: MIT
// Books the Windows program reads: every command that adds, edits or
// deletes leaves a book of what that program knows in its layout 1, byte for
// byte; the UIDs of contacts made here are derived until a later layout
// stores them; resave --layout 1 writes a book for that program and names
// what it leaves out.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

#include "tests/cli/support.h"
#include "tests/support/windows_text.h"

namespace orv::test {
namespace {

// Runs the program in a temporary folder under the locale given as the test parameter, so each
// test below runs once per locale listed at the end and must see the same bytes in both. Expected
// books are built as WindowsContact lists and turned into text by windows_text, never by the
// program under test.
class CliWindowsLayoutTest : public testing::TestWithParam<const char*>, public Folder {
protected:
    // The program runs in the test's folder, which is why a bare name such as "windows.xml" in the
    // arguments is later read back through path().
    Result orv(const QStringList& arguments) {
        Call call;
        call.arguments = arguments;
        call.locale = GetParam();
        return run_orv(dir.path(), call);
    }

    // The UIDs of the book's contacts in its vCard export, in id order.
    std::vector<std::string> exported_uids(const QString& book) {
        std::vector<std::string> uids;
        const std::string cards = orv({"export", book, "-"}).out;
        // The leading line break keeps the search from matching "UID:" inside another property.
        // The match is 6 characters long, so the value starts at at + 6 and runs to the next
        // carriage return. A 45-character UID makes a line of 49, short enough that vCard folding
        // does not split it.
        for (std::size_t at = cards.find("\r\nUID:"); at != std::string::npos; at = cards.find("\r\nUID:", at + 1))
            uids.push_back(cards.substr(at + 6, cards.find('\r', at + 6) - at - 6));
        return uids;
    }

    // Writes without text translation, so the CRLF line ends of a card stay as given. The file is
    // flushed and closed when out goes out of scope, before the caller can pass the path on.
    QString file(const char* name, const std::string& bytes) {
        const QString at = path(name);
        QFile out(at);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return at;
    }
};

// The reference points into the vector, so it must not be kept across a push_back or an erase. An
// unknown id fails the test but still returns the first contact, which needs a book that is not
// empty.
WindowsContact& contact(std::vector<WindowsContact>& book, unsigned id) {
    for (WindowsContact& c : book)
        if (c.id == id) return c;
    ADD_FAILURE() << "no contact " << id;
    return book.front();
}

void remove_contact(std::vector<WindowsContact>& book, unsigned id) {
    // The other contacts keep their order, which the byte comparison depends on. An id that is
    // absent changes nothing.
    std::erase_if(book, [id](const WindowsContact& c) { return c.id == id; });
}

// A card of a phone: names, an address, a birthday, no UID.
const char* const kim_card =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Kim Ode\r\nN:Ode;Kim;;;\r\nADR:;Flat 2;9 Quay St;Hull;;HU1 1AA;UK\r\n"
    "BDAY:1985-07-03\r\nEND:VCARD\r\n";

TEST_P(CliWindowsLayoutTest, EveryCommandKeepsABookOfWhatTheWindowsProgramKnowsInItsLayout) {
    const QString book = copy_of("book.xml");
    std::vector<WindowsContact> expected = windows_sample();
    // Stops the test here if the starting point differs, since each later comparison applies
    // changes to this same list.
    ASSERT_EQ(read_bytes(book), windows_text(expected)) << "the golden text is not the Windows program's file";
    const QString kim = file("kim.vcf", kim_card);

    struct Step {
        // The placeholder is replaced by the real path just before the call; the imported card is
        // already a full path.
        QStringList call;                                          // BOOK stands for the book
        // Applied to the one running list, so it describes only what this step adds to the steps
        // before it.
        std::function<void(std::vector<WindowsContact>&)> change;  // what the Windows text gains
        bool layout_1 = true;                                      // false: a later layout, on the way back
    };
    using Book = std::vector<WindowsContact>;
    // The order matters: each command works on the book the previous one left. The sample holds
    // contacts 2 and 5, so Eve gets id 6, and the import gets 7 although 5 has been deleted by
    // then.
    const Step steps[] = {
        {{"add-contact", "BOOK", "Eve", "Stone", ""},
         [](Book& b) {
             b.push_back({6, "Eve", "Stone", {}, {}});
         }},
        {{"add-event", "BOOK", "6", "Birthday", "1988-02-29", "0700", "45", "Tea"},
         [](Book& b) {
             // The 7 comes from the argument "0700" and the 45 from the separate argument after
             // it.
             contact(b, 6).events.push_back({"Birthday", 1988, 2, 29, 7, 45, "Tea"});
         }},
        {{"add-event", "BOOK", "6", "Gig", "2025-06-01", "2100", "0", "Folk night"},
         [](Book& b) {
             contact(b, 6).events.push_back({"Gig", 2025, 6, 1, 21, 0, "Folk night"});
         }},
        {{"add-event", "BOOK", "6", "Meeting", "2025-01-15", "0900", "30", "Plans"},
         [](Book& b) {
             // This is the third event of contact 6. The later delete of event 3 counts from 1, so
             // it matches pop_back on the expected list.
             contact(b, 6).events.push_back({"Meeting", 2025, 1, 15, 9, 30, "Plans"});
         }},
        {{"edit", "BOOK", "6", "--first", "Evelyn", "--last", "Stone-Ray"},
         [](Book& b) {
             contact(b, 6).first = "Evelyn";
             contact(b, 6).last = "Stone-Ray";
         }},
        {{"edit", "BOOK", "6", "--add-address", "--number", "4", "--street", "Elm Row", "--town", "Leith", "--code",
          "EH6 8AA", "--country", "UK"},
         [](Book& b) {
             // The empty fourth field is the state, which the command does not give.
             contact(b, 6).addresses.push_back({"4", "Elm Row", "Leith", "", "EH6 8AA", "UK"});
         }},
        {{"edit", "BOOK", "2", "--address", "2", "--town", "Ely", "--state", "Cambridgeshire"},
         [](Book& b) {
             // The command counts addresses from 1, so --address 2 is index 1 here.
             contact(b, 2).addresses[1].town = "Ely";
             contact(b, 2).addresses[1].state = "Cambridgeshire";
         }},
        // Out to layout 2 and 3 and back: nothing of those stays behind.
        {{"edit", "BOOK", "5", "--email", "bob@example.org"}, [](Book&) {}, false},
        {{"edit", "BOOK", "5", "--email", ""}, [](Book&) {}},
        {{"edit", "BOOK", "5", "--add-phone", "cell:+44 7700 900123", "--note", "Met at the fair"},
         [](Book&) {},
         false},
        {{"edit", "BOOK", "5", "--remove-phone", "1", "--note", ""}, [](Book&) {}},
        {{"delete", "BOOK", "6", "--event", "3"}, [](Book& b) { contact(b, 6).events.pop_back(); }},
        {{"delete", "BOOK", "2", "--address", "1"},
         [](Book& b) { contact(b, 2).addresses.erase(contact(b, 2).addresses.begin()); }},
        {{"delete", "BOOK", "5"}, [](Book& b) { remove_contact(b, 5); }},
        {{"import", "BOOK", kim},
         [](Book& b) {
             // "Flat 2", the second part of ADR, lands in the number field, and the empty region
             // becomes an empty state. BDAY has no time, hence the two zeros.
             b.push_back({7,
                          "Kim",
                          "Ode",
                          {{"Flat 2", "9 Quay St", "Hull", "", "HU1 1AA", "UK"}},
                          {{"Birthday", 1985, 7, 3, 0, 0, ""}}});
         }},
        {{"resave", "BOOK", "BOOK"}, [](Book&) {}},
        {{"resave", "--layout", "1", "BOOK", "BOOK"}, [](Book&) {}},
    };
    for (const Step& step : steps) {
        QStringList call = step.call;
        call.replaceInStrings(QStringLiteral("BOOK"), book);
        // Shows the call with its placeholder, which names the failing step without the temporary
        // path.
        SCOPED_TRACE(step.call.join(' ').toStdString());
        const Result result = orv(call);
        // A failed command ends the whole test, because the remaining steps would compare against
        // a book that never got this change.
        ASSERT_EQ(result.exit, 0) << result.err;
        EXPECT_EQ(result.err, "");
        step.change(expected);
        const std::string bytes = read_bytes(book);
        if (step.layout_1)
            EXPECT_EQ(bytes, windows_text(expected));
        else
            EXPECT_EQ(bytes.find("<root version=\"1\">"), std::string::npos) << bytes;
    }
}

// A contact keeps the UID it has outside the book when a save first stores
// it, and the one stored is the one derived from its id and names.
TEST_P(CliWindowsLayoutTest, TheFirstSaveInLayoutThreeStoresTheUidsTheContactsHadUntilThen) {
    const QString book = copy_of("book.xml");
    ASSERT_EQ(orv({"add-contact", book, "Eve", "Stone", ""}).exit, 0);
    const std::vector<std::string> before = exported_uids(book);
    // Two sample contacts and Eve. The range taken from the first two at the end of the test also
    // relies on this size.
    ASSERT_EQ(before.size(), 3u);
    // A second export gives the same UIDs although none is in the file, so they are not made up
    // afresh on each run.
    EXPECT_EQ(exported_uids(book), before);
    EXPECT_EQ(read_bytes(book).find("m_uid"), std::string::npos);

    ASSERT_EQ(orv({"edit", book, "5", "--add-phone", "555 0100"}).exit, 0);
    const std::string text = read_bytes(book);
    ASSERT_NE(text.find("<root version=\"3\">"), std::string::npos);
    // Only contact 5 was edited, yet the save has to store the UIDs of all three.
    for (const std::string& uid : before)
        EXPECT_NE(text.find("<string name=\"m_uid\" length=\"45\" value=\"" + uid + "\"/>"), std::string::npos) << uid;
    EXPECT_EQ(exported_uids(book), before);
    // Stored, a UID stays when the names change.
    ASSERT_EQ(orv({"edit", book, "6", "--first", "Evelyn"}).exit, 0);
    EXPECT_EQ(exported_uids(book), before);
    // Layout 2 holds no UID: it is derived there, from the names as they are.
    const QString two = copy_of("book.xml", "two.xml");
    ASSERT_EQ(orv({"edit", two, "5", "--email", "bob@example.org"}).exit, 0);
    EXPECT_EQ(read_bytes(two).find("m_uid"), std::string::npos);
    // This copy never got Eve. She has the highest id and the export is in id order, so the first
    // two UIDs are those of the sample contacts, whose ids and names are the same here.
    EXPECT_EQ(exported_uids(two), std::vector<std::string>(before.begin(), before.begin() + 2));
}

TEST_P(CliWindowsLayoutTest, ResaveForTheWindowsProgramNamesWhatItLeavesOut) {
    const QString book = path("all.xml");
    for (const QStringList& call :
         {QStringList{"add-contact", book, "Ann", "Lee", "ann@example.org"},
          QStringList{"edit", book, "1", "--add-email", "work:ann@firm.example", "--add-phone", "cell:123",
                      "--add-phone", "456", "--note", "Met at the fair", "--add-address", "--town", "Oxford",
                      "--address-kind", "home", "--po-box", "PO Box 7"},
          QStringList{"add-event", book, "1", "Birthday", "1990-04-12", "0830", "0", "Cake"},
          QStringList{"add-event", book, "1", "Anniversary", "2015-06-20", "1500", "0", "wedding"},
          QStringList{"import", book,
                      file("kim.vcf",
                           "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:kim-1\r\nFN:Kim Ode\r\nN:Ode;Kim;;;\r\n"
                           "X-FOO:bar\r\nEND:VCARD\r\n")}})
        ASSERT_EQ(orv(call).exit, 0) << call.join(' ').toStdString();
    // Kept to show further down that resaving to another file leaves the source as it was.
    const std::string original = read_bytes(book);

    const Result result = orv({"resave", "--layout", "1", book, "windows.xml"});
    EXPECT_EQ(result.exit, 0);
    EXPECT_EQ(result.out, "");
    // The two addresses are Ann's first one and the work one; the two numbers are 123 and 456. The
    // one UID is kim-1 from the card: Ann's, which is only derived, is not counted. Leaving things
    // out is still a success, so the exit code is 0.
    EXPECT_EQ(result.err,
              "Left out: 2 e-mail addresses, 2 phone numbers, 1 note, 1 UID, 1 other vCard property, 1 address kind, "
              "1 post office box, 1 Anniversary event (layout 1 cannot hold them)\n");
    // Ann's address stays with its town alone after losing its kind and post office box, and of
    // her two events only the Birthday remains.
    EXPECT_EQ(
        read_bytes(path("windows.xml")),
        windows_text({{1, "Ann", "Lee", {{"", "", "Oxford", "", "", ""}}, {{"Birthday", 1990, 4, 12, 8, 0, "Cake"}}},
                      {2, "Kim", "Ode", {}, {}}}));
    EXPECT_EQ(read_bytes(book), original);

    // One thing is "it".
    ASSERT_EQ(orv({"edit", path("windows.xml"), "2", "--note", "n"}).exit, 0);
    // Only the new note is named, so nothing dropped by the first resave is still in windows.xml.
    EXPECT_EQ(orv({"resave", "--layout", "1", path("windows.xml"), "again.xml"}).err,
              "Left out: 1 note (layout 1 cannot hold it)\n");

    // A book that layout 1 holds whole is saved as resave saves it, silently.
    const Result whole = orv({"resave", "--layout", "1", data_path("book.xml"), "copy.xml"});
    EXPECT_EQ(whole.exit, 0);
    EXPECT_EQ(whole.err, "");
    EXPECT_EQ(read_bytes(path("copy.xml")), read_bytes(data_path("book.xml")));

    // The Windows program reads one file, not a folder.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    const Result folder = orv({"resave", "--layout", "1", book, "folder"});
    EXPECT_EQ(folder.exit, 1);
    EXPECT_EQ(folder.err,
              "Cannot save folder for the Windows program: it is a folder, and the Windows program reads a book from "
              "one file\n");
    // Hidden entries count too, so a leftover temporary file with a dot name would fail this as
    // well.
    EXPECT_TRUE(QDir(path("folder")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

INSTANTIATE_TEST_SUITE_P(Locales, CliWindowsLayoutTest, testing::Values("C.UTF-8", "de_DE.UTF-8"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // locale itself cannot serve. Index 0 is C.UTF-8 and any other index
                             // is called German; a third locale needs its own name here, as names
                             // must be unique.
                             return std::string(info.index == 0 ? "C" : "German");
                         });

}  // namespace
}  // namespace orv::test
