// SPDX-License-Identifier: MIT
// orv import, export, email and birthdays as scripts and mail clients run
// them: every message, every exit status, the files they leave, under the C
// locale and a German one.

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <string>
#include <vector>

#include "tests/cli/support.h"

namespace orv::test {
namespace {

// Three people as phones and webmail export them, with their birthdays.
const char* const three_cards =
    "BEGIN:VCARD\r\n"
    "VERSION:3.0\r\n"
    "UID:ann-1\r\n"
    "FN:Ann Lee\r\n"
    "N:Lee;Ann;;;\r\n"
    "NICKNAME:Annie\r\n"
    "EMAIL;TYPE=home:ann@example.org\r\n"
    "item1.EMAIL:a.lee@club.example\r\n"
    "item1.X-ABLabel:Football club\r\n"
    "BDAY:1990-12-31\r\n"
    "END:VCARD\r\n"
    "BEGIN:VCARD\r\n"
    "VERSION:4.0\r\n"
    "UID:bob-2\r\n"
    "FN:Bob O'Neil\r\n"
    "N:O'Neil;Bob;;;\r\n"
    "EMAIL;TYPE=work:bob@work.example\r\n"
    "BDAY:--0101\r\n"
    "END:VCARD\r\n"
    "BEGIN:VCARD\r\n"
    "VERSION:4.0\r\n"
    "UID:cid-3\r\n"
    "FN:J\xC3\xBCrgen M\xC3\xBCller\r\n"
    "N:M\xC3\xBCller;J\xC3\xBCrgen;;;\r\n"
    "EMAIL:jm@example.de\r\n"
    "BDAY:20000229\r\n"
    "END:VCARD\r\n";

// Fixture for the commands that exchange contacts with other programs. The parameter is the locale
// that orv runs under; orv() starts the binary with a list of arguments, script() goes through a
// shell, and three_people() builds the book most tests start from. Files are written with path()
// and may be named to orv by their bare names, since both refer to the test's folder.
class InterchangeTest : public testing::TestWithParam<const char*>, public Folder {
protected:
    // The output file is left empty in all tests but the last, which passes /dev/full to make
    // writing to standard output fail.
    Result orv(const QStringList& arguments, const QString& output_file = {}) {
        Call call;
        call.arguments = arguments;
        call.locale = GetParam();
        call.output_file = output_file;
        return run_orv(dir.path(), call);
    }

    // For arguments that are not valid UTF-8: the shell can build them byte by byte with printf,
    // which a QString cannot hold. The scripts call the binary through the variable ORV.
    Result script(const char* text) { return run_script(dir.path(), text, GetParam()); }

    // A book of the three cards, as `orv import` makes it.
    QString three_people(const char* name = "people.xml") {
        // The card file stays in the folder, so tests can import it a second time, and those that
        // list the folder must count it in. The contacts get the ids 1 to 3 in the order of the
        // cards. As the function returns a value, it can only use EXPECT, not ASSERT.
        write_bytes(path("three.vcf"), three_cards);
        const Result made = orv({"import", path(name), path("three.vcf")});
        EXPECT_EQ(made.exit, 0) << made.err;
        EXPECT_EQ(made.out, "3 contacts imported\n");
        return path(name);
    }
};

TEST_P(InterchangeTest, HelpExplainsTheCommands) {
    for (const char* usage : {"import BOOK SOURCE...\n",
                              "export [--vcard-version 3.0|4.0]\n          [--format vcf|ics|csv|ldif] BOOK OUT\n",
                              "email [--parsable [--remove-first-line]] [--category NAME]\n          BOOK [QUERY]\n",
                              "birthdays [--days N] [--today YYYY-MM-DD] BOOK\n"}) {
        // Takes the command's name out of its usage text, up to the first space: "import BOOK
        // SOURCE..." gives "import".
        const std::string command(usage, std::string_view(usage).find(' '));
        const Result result = orv({"help", QString::fromStdString(command)});
        EXPECT_EQ(result.exit, 0);
        // Searching backwards from position 0 can only match at the very start, so this checks how
        // the help begins.
        EXPECT_EQ(result.out.rfind("Usage: orv " + std::string(usage), 0), 0u) << result.out;
    }
}

TEST_P(InterchangeTest, ImportStartsABookAndAddsToIt) {
    const QString book = three_people();
    EXPECT_EQ(orv({"check", book}).out, "3\n");
    // show prints only the first of Ann's two e-mail addresses. A birthday without a time appears
    // as 00:00, and Bob's, which has no year, as month and day alone.
    EXPECT_EQ(orv({"show", book}).out,
              "Contact\tAnn.Lee\tann@example.org\t\n"
              "\tBirthday\t00:00 Monday, December 31, 1990\t\t\n"
              "Contact\tBob.O'Neil\tbob@work.example\t\n"
              "\tBirthday\tJanuary 1\t\t\n"  // no year known
              "Contact\tJ\xC3\xBCrgen.M\xC3\xBCller\tjm@example.de\t\n"
              "\tBirthday\t00:00 Tuesday, February 29, 2000\t\t\n");
    // New cards come after the ones there.
    write_bytes(path("dee.vcf"), "BEGIN:VCARD\nVERSION:4.0\nFN:Dee Fox\nEMAIL:dee@example.org\nEND:VCARD\n");
    const Result more = orv({"import", book, path("dee.vcf")});
    EXPECT_EQ(more.exit, 0);
    EXPECT_EQ(more.out, "1 contact imported\n");
    EXPECT_EQ(more.err, "");
    EXPECT_EQ(orv({"show", book}).out.substr(0, 4), "Cont");
    // The three contacts from before are still there beside the new one.
    EXPECT_EQ(orv({"check", book}).out, "4\n");
    const std::string rows = orv({"show", book}).out;
    // A card with FN and no N keeps its FN and gets no made-up names.
    EXPECT_EQ(rows.substr(rows.rfind("Contact")), "Contact\tDee Fox\tdee@example.org\t\n");
}

// Google's CSV and Thunderbird's LDIF, whatever the files are called; the
// book's CSV export imported into another book gives the same contacts.
TEST_P(InterchangeTest, ImportsCsvAndLdifByContentAndExportsThem) {
    write_bytes(path("google.txt"),
                "First Name,Last Name,E-mail 1 - Label,E-mail 1 - Value,Phone 1 - Label,Phone 1 - Value,Birthday\r\n"
                "Ann,Lee,* Home,ann@example.org,Mobile,+44 7700 900123,1990-12-31\r\n"
                "\"Bob,Ray,bob@example.org\r\n");
    // LDIF under a vCard ending: the first lines decide, not the name.
    write_bytes(path("tb.vcf"),
                "dn: cn=Cy Young,mail=cy@example.org\ngivenName: Cy\nsn: Young\nmail: cy@example.org\n");
    const Result imported = orv({"import", path("book.xml"), path("google.txt"), path("tb.vcf")});
    EXPECT_EQ(imported.exit, 0);
    EXPECT_EQ(imported.out, "2 contacts imported\n");
    EXPECT_EQ(imported.err,
              path("google.txt").toStdString() + ": line 3: a quote in the row is never closed; the row was skipped\n");
    const std::string shown = orv({"show", path("book.xml")}).out;
    EXPECT_EQ(shown,
              "Contact\tAnn.Lee\tann@example.org\t\n"
              "\tBirthday\t00:00 Monday, December 31, 1990\t\t\n"
              "Contact\tCy.Young\tcy@example.org\t\n");

    ASSERT_EQ(orv({"export", path("book.xml"), path("out.csv")}).exit, 0);
    ASSERT_EQ(orv({"export", path("book.xml"), path("out.ldif")}).exit, 0);
    EXPECT_EQ(read_bytes(path("out.csv")).rfind("First Name,Middle Name,Last Name,", 0), 0u);
    EXPECT_EQ(read_bytes(path("out.ldif")).rfind("dn: cn=Ann Lee,mail=ann@example.org\n", 0), 0u);
    // Both formats are read back into a fresh book. Comparing what show prints avoids relying on
    // equal ids or UIDs, which these formats need not carry over.
    for (const char* out : {"out.csv", "out.ldif"}) {
        SCOPED_TRACE(out);
        const QString again = path((std::string("again-") + out + ".xml").c_str());
        const Result back = orv({"import", again, path(out)});
        EXPECT_EQ(back.out, "2 contacts imported\n");
        EXPECT_EQ(back.err, "");
        EXPECT_EQ(orv({"show", again}).out, shown);
    }
    // Standard output has no file ending to tell the format by, so CSV must be asked for; without
    // --format the other tests get vCards from "-".
    EXPECT_EQ(orv({"export", "--format", "csv", path("book.xml"), "-"}).out, read_bytes(path("out.csv")));
}

TEST_P(InterchangeTest, ImportReadsTheVcardFilesOfAFolderInNameOrder) {
    // Five cards, of which two count. The ending is compared without regard to case, so b.VCF is
    // read; the hidden file, the .txt file and the one in the subfolder are passed over. Al comes
    // before Bea because a.vcf sorts before b.VCF, although it was written later.
    QDir(dir.path()).mkpath("cards/sub");
    write_bytes(path("cards/b.VCF"), "BEGIN:VCARD\nFN:Bea Two\nEND:VCARD\n");
    write_bytes(path("cards/a.vcf"), "BEGIN:VCARD\nFN:Al One\nEND:VCARD\n");
    write_bytes(path("cards/.hidden.vcf"), "BEGIN:VCARD\nFN:Hidden\nEND:VCARD\n");
    write_bytes(path("cards/notes.txt"), "BEGIN:VCARD\nFN:Text\nEND:VCARD\n");
    write_bytes(path("cards/sub/c.vcf"), "BEGIN:VCARD\nFN:Sub\nEND:VCARD\n");
    const Result result = orv({"import", "book.xml", "cards"});
    EXPECT_EQ(result.exit, 0) << result.err;
    EXPECT_EQ(result.out, "2 contacts imported\n");
    EXPECT_EQ(orv({"show", "book.xml"}).out, "Contact\tAl One\t\t\nContact\tBea Two\t\t\n");
    // A folder without cards imports none, and starts the book all the same.
    QDir(dir.path()).mkpath("empty");
    const Result none = orv({"import", "new.xml", "empty"});
    EXPECT_EQ(none.exit, 0);
    EXPECT_EQ(none.out, "0 contacts imported\n");
    EXPECT_EQ(orv({"check", "new.xml"}).out, "0\n");
}

TEST_P(InterchangeTest, ImportSaysWhichCardsItLeftOutAndWhy) {
    const QString book = three_people();
    const std::string before = read_bytes(book);
    write_bytes(path("mixed.vcf"),
                "BEGIN:VCARD\n"   // 1
                "VERSION:4.0\n"   // 2
                "UID:ann-1\n"     // 3: Ann is in the book
                "FN:Ann Again\n"  // 4
                "END:VCARD\n"     // 5
                "BEGIN:VCARD\n"   // 6
                "FN:No End\n"     // 7
                "BEGIN:VCARD\n"   // 8
                "N:;" +
                    std::string(20000, 'x') +
                    ";;;\n"
                    "END:VCARD\n"    // 10
                    "BEGIN:VCARD\n"  // 11
                    "UID:eve-5\n"
                    "FN:Eve Stone\n"
                    "BDAY:April 1\n"  // 14
                    "END:VCARD\n"
                    "BEGIN:VCARD\n"  // 16
                    "UID:eve-5\n"    // Eve again, in the same import
                    "FN:Eve Twice\n"
                    "END:VCARD\n");
    const Result result = orv({"import", book, path("mixed.vcf")});
    EXPECT_EQ(result.exit, 0);
    // Only Eve's first card gets in: five cards, four of them skipped.
    EXPECT_EQ(result.out, "1 contact imported\n");
    const std::string file = path("mixed.vcf").toStdString();
    // The warnings come in the order of the lines, each with the file in front. Skipped cards are
    // reported for the line they begin on, but the birthday for its own line, 14.
    EXPECT_EQ(
        result.err,
        file + ": line 1: the card has the UID of a contact already in the book and was skipped\n" + file +
            ": line 6: the card has no END:VCARD and was skipped\n" + file +
            ": line 8: the card was skipped: the first name takes 20000 bytes, more than a book can hold (16144)\n" +
            file + ": line 14: BDAY \"April 1\" is not a date and was kept as text\n" + file +
            ": line 16: the card has the UID of a contact already in the book and was skipped\n");
    EXPECT_NE(read_bytes(book), before);
    EXPECT_EQ(orv({"check", book}).out, "4\n");

    // Nothing new: the book stays as it was, byte for byte.
    const std::string now = read_bytes(book);
    // The UIDs of all three cards are in the book already. That is no failure: the status is 0 and
    // the count is 0.
    const Result again = orv({"import", book, path("three.vcf")});
    EXPECT_EQ(again.exit, 0);
    EXPECT_EQ(again.out, "0 contacts imported\n");
    EXPECT_EQ(read_bytes(book), now);
}

TEST_P(InterchangeTest, ImportFailsWithoutTouchingTheBook) {
    const QString book = three_people();
    const std::string before = read_bytes(book);
    write_bytes(path("broken.vcf"), "BEGIN:VCARD\nFN:Half\n");
    struct Case {
        QStringList arguments;
        int exit;
        std::string err;
    };
    // The first case names a readable file before a missing one. The import fails as a whole, and
    // the only message is about the missing file, with nothing about the unfinished card in
    // broken.vcf. copy_of runs while the table is built, so truncated.xml is in the folder from
    // then on.
    const Case cases[] = {
        {{"import", book, "broken.vcf", "missing.vcf"}, 1, "Cannot open missing.vcf\n"},
        {{"import", book, "/dev/null"}, 1, "Cannot open /dev/null: it is a device, not a file\n"},
        {{"import", copy_of("truncated.xml"), "three.vcf"}, 1, "unexpected end of file looking for tag: string\n"},
        {{"import", book}, 2, ""},
        {{"import"}, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Result result = orv(c.arguments);
        EXPECT_EQ(result.exit, c.exit);
        EXPECT_EQ(result.out, "");
        // The two calls with too few arguments end in different numbers, 1 and 0, so only the
        // start of the message is compared.
        if (c.exit == 1)
            EXPECT_EQ(result.err, c.err);
        else
            EXPECT_EQ(result.err.rfind("orv: import takes at least 2 arguments, not ", 0), 0u) << result.err;
    }
    EXPECT_EQ(read_bytes(book), before);
    // No temporary file and no new book may remain beside the files the test made itself.
    EXPECT_EQ(names(), (QStringList{"broken.vcf", "people.xml", "three.vcf", "truncated.xml"}));
}

TEST_P(InterchangeTest, ImportWhenNoIdIsLeftAddsNothing) {
    std::string text = read_bytes(three_people());
    // 4294967295 is the largest number that 32 bits hold without a sign. A book that has reached
    // it has no next id to give, and import must refuse instead of starting again from 0.
    text.replace(text.find("name=\"K2\" value=\"3\""), 20, "name=\"K2\" value=\"4294967295\"");
    write_bytes(path("full.xml"), text);
    write_bytes(path("new.vcf"), "BEGIN:VCARD\nFN:New One\nEND:VCARD\n");
    const Result result = orv({"import", "full.xml", "new.vcf"});
    EXPECT_EQ(result.exit, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "No contact id is left\n");
    EXPECT_EQ(read_bytes(path("full.xml")), text);
}

TEST_P(InterchangeTest, ImportOfAFileWhoseNameIsNoUtf8) {
    write_bytes(path("three.vcf"), three_cards);
    // printf turns \351 into a single byte, which is é in Latin-1 but not valid UTF-8; the
    // backslash is doubled so that it reaches the shell. The second import runs only if the copy
    // and the first import succeeded. Its status is saved before rm, whose own status would
    // otherwise replace it, and then becomes that of the script.
    const Result result = script(
        "cp three.vcf \"$(printf 'caf\\351.vcf')\" && \"$ORV\" import book.xml \"$(printf 'caf\\351.vcf')\" && "
        "\"$ORV\" import book.xml \"$(printf 'caf\\351.vcf')\"; status=$?; rm \"$(printf 'caf\\351.vcf')\"; exit "
        "$status");
    EXPECT_EQ(result.exit, 0);
    // The second run finds the three UIDs taken, which shows that the odd name opened the same
    // file both times.
    EXPECT_EQ(result.out, "3 contacts imported\n0 contacts imported\n");
    EXPECT_EQ(result.err,
              "caf\xC3\xA9.vcf: line 1: the card has the UID of a contact already in the book and was skipped\n"
              "caf\xC3\xA9.vcf: line 12: the card has the UID of a contact already in the book and was skipped\n"
              "caf\xC3\xA9.vcf: line 20: the card has the UID of a contact already in the book and was skipped\n");
}

TEST_P(InterchangeTest, ExportWritesVcardsAndEventsThatImportReadsBack) {
    const QString book = three_people();
    EXPECT_EQ(orv({"export", book, "out.vcf"}).exit, 0);
    const std::string v4 = read_bytes(path("out.vcf"));
    // Without options the cards are written as version 4.0, whatever version they came in: Ann's
    // was 3.0 with 1990-12-31 and now has 19901231. The group item1 must stay on both of its
    // lines, because it ties the label to the address.
    EXPECT_EQ(
        v4,
        "BEGIN:VCARD\r\nVERSION:4.0\r\nPRODID:-//orv//orv//EN\r\nUID:ann-1\r\nFN:Ann Lee\r\nN:Lee;Ann;;;\r\n"
        "NICKNAME:Annie\r\nEMAIL;TYPE=home:ann@example.org\r\nitem1.EMAIL:a.lee@club.example\r\n"
        "item1.X-ABLabel:Football club\r\nBDAY:19901231\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nVERSION:4.0\r\nPRODID:-//orv//orv//EN\r\nUID:bob-2\r\nFN:Bob O'Neil\r\nN:O'Neil;Bob;;;\r\n"
        "EMAIL;TYPE=work:bob@work.example\r\nBDAY:--0101\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nVERSION:4.0\r\nPRODID:-//orv//orv//EN\r\nUID:cid-3\r\nFN:J\xC3\xBCrgen M\xC3\xBCller\r\n"
        "N:M\xC3\xBCller;J\xC3\xBCrgen;;;\r\nEMAIL:jm@example.de\r\nBDAY:20000229\r\nEND:VCARD\r\n");
    EXPECT_EQ(orv({"export", "--vcard-version", "3.0", book, "out3.vcf"}).exit, 0);
    const std::string v3 = read_bytes(path("out3.vcf"));
    EXPECT_NE(v3.find("\r\nVERSION:3.0\r\n"), std::string::npos);
    // Bob's birthday has no year; version 3.0 writes it with a hyphen between month and day, and
    // 4.0 without.
    EXPECT_NE(v3.find("\r\nBDAY:--01-01\r\n"), std::string::npos);

    // Export, import, export: the same bytes.
    EXPECT_EQ(orv({"import", "again.xml", "out.vcf"}).out, "3 contacts imported\n");
    // Equal bytes mean that UIDs, labels, groups and the order of the fields all survive the way
    // through a second book.
    EXPECT_EQ(orv({"export", "again.xml", "-"}).out, v4);
    // The options spelled out are the defaults, so nothing may differ.
    EXPECT_EQ(orv({"export", "--format", "vcf", "--vcard-version", "4.0", "again.xml", "-"}).out, v4);

    // A birthday the program made, at 08:30 with details, is the card's BDAY;
    // a second one is not.
    ASSERT_EQ(orv({"add-contact", book, "Dee", "Fox", "dee@example.org"}).out, "4\n");
    // The time is given as 0800 and 30 minutes, which together make 08:30 and appear as T083000 in
    // the card.
    EXPECT_EQ(orv({"add-event", book, "4", "Birthday", "1980-05-06", "0800", "30", "cake, candles"}).exit, 0);
    EXPECT_EQ(orv({"add-event", book, "2", "Birthday", "1980-05-06", "0800", "30", "cake, candles"}).exit, 0);
    const std::string cards = orv({"export", book, "-"}).out;
    EXPECT_NE(cards.find("\r\nBDAY;X-ORV-DETAILS=\"cake, candles\":19800506T083000\r\n"), std::string::npos) << cards;
    // Contact 2 has a BDAY from his card already, so the birthday added to him is written as an
    // X-ORV-EVENT line right after it. There the comma in the details is escaped with a backslash,
    // while in Dee's BDAY the details are a quoted parameter and need no escape.
    EXPECT_NE(cards.find("\r\nBDAY:--0101\r\nX-ORV-EVENT:Birthday;Birthday;19800506T083000;cake\\, candles\r\n"),
              std::string::npos)
        << cards;
    EXPECT_EQ(orv({"import", "fourth.xml", "-"}).exit, 1);  // no such file
    write_bytes(path("cards.vcf"), cards);
    ASSERT_EQ(orv({"import", "fourth.xml", "cards.vcf"}).out, "4 contacts imported\n");
    // The two events added by hand must come back as they were, the one in BDAY and the one beside
    // it.
    EXPECT_EQ(orv({"export", "fourth.xml", "-"}).out, cards);

    // The ending .ics selects the calendar, with no --format.
    const Result calendar = orv({"export", book, "events.ics"});
    EXPECT_EQ(calendar.exit, 0);
    EXPECT_EQ(calendar.err, "");
    std::string ics = read_bytes(path("events.ics"));
    EXPECT_EQ(ics.rfind("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n", 0), 0u);
    EXPECT_EQ(std::count(ics.begin(), ics.end(), '\n') > 10, true);
    EXPECT_NE(ics.find("SUMMARY:Birthday: Ann Lee\r\n"), std::string::npos);
    // A birthday without a time becomes an all-day event that repeats yearly from the day of
    // birth.
    EXPECT_NE(ics.find("DTSTART;VALUE=DATE:19901231\r\nRRULE:FREQ=YEARLY\r\n"), std::string::npos) << ics;
    const std::string piped = orv({"export", "--format", "ics", book, "-"}).out;
    // Only the first 60 bytes are compared, which covers the calendar's head but not its events.
    EXPECT_EQ(piped.substr(0, 60), ics.substr(0, 60));
}

TEST_P(InterchangeTest, ExportSaysWhatItLeftOutAndRefusesWrongCalls) {
    const QString book = three_people();
    // add-event accepts the hour 2400, so the book can hold an event that has no valid time.
    // Export then leaves out that one event, says so and still succeeds.
    ASSERT_EQ(orv({"add-event", book, "1", "Gig", "2024-01-01", "2400", "00", "late"}).exit, 0);
    const Result warned = orv({"export", book, "events.ics"});
    EXPECT_EQ(warned.exit, 0);
    EXPECT_EQ(warned.err, "contact 1 (Ann Lee): the event \"Gig\" has an invalid date and was left out\n");

    // Taken after the event was added, so only the refused calls below are measured.
    const std::string before = read_bytes(book);
    struct Case {
        QStringList arguments;
        std::string reason;
    };
    // The format can come from --format or from the ending of OUT, and the two must agree: csv for
    // out.ldif is refused, and so is an ending nobody knows without --format. --vcard-version is
    // refused for the other formats rather than ignored.
    const Case cases[] = {
        {{"export", "--vcard-version", "2.1", book, "out.vcf"}, "--vcard-version is 3.0 or 4.0, not '2.1'"},
        {{"export", "--format", "xls", book, "out.vcf"}, "--format is vcf, ics, csv or ldif, not 'xls'"},
        {{"export", book, "out.txt"},
         "the format of 'out.txt' is not known: name it .vcf, .ics, .csv or .ldif, or give --format"},
        {{"export", "--format", "csv", book, "out.ldif"}, "'out.ldif' is named .ldif, but --format says csv"},
        {{"export", "--vcard-version", "4.0", book, "out.csv"}, "--vcard-version is for vCards, not for CSV"},
        {{"export", "--format", "ics", book, "out.vcf"}, "'out.vcf' is named .vcf, but --format says ics"},
        {{"export", "--vcard-version", "3.0", book, "out.ics"}, "--vcard-version is for vCards, not for iCalendar"},
        {{"export", "--colour", book, "out.vcf"}, "export has no option '--colour'"},
        {{"export", book, "--format"}, "--format needs a value"},
        {{"export", book}, "export takes at least 2 arguments, not 1"},
        {{"export", book, "a.vcf", "b.vcf"}, "export takes BOOK and OUT, not 3 names"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Result result = orv(c.arguments);
        EXPECT_EQ(result.exit, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err.substr(0, result.err.find('\n')), "orv: " + c.reason);
    }
    // Never over the book itself.
    const Result itself = orv({"export", "--format", "vcf", book, book});
    // The ending .xml is not one of the export formats, so --format is given to get past that
    // check and reach the one that compares OUT with BOOK.
    EXPECT_EQ(itself.exit, 1);
    EXPECT_EQ(itself.err, "Cannot export to " + book.toStdString() + ": it is the book itself\n");
    EXPECT_EQ(read_bytes(book), before);
    // events.ics comes from the export with the warning; none of the refused calls left an out
    // file behind.
    EXPECT_EQ(names(), (QStringList{"events.ics", "people.xml", "three.vcf"}));
    const Result missing = orv({"export", "missing.xml", "out.vcf"});
    EXPECT_EQ(missing.exit, 1);
    EXPECT_EQ(missing.err, "Cannot open missing.xml\n");
    const Result nowhere = orv({"export", book, "no/such/folder/out.vcf"});
    EXPECT_EQ(nowhere.exit, 1);
    EXPECT_EQ(nowhere.err.rfind("Cannot save no/such/folder/out.vcf", 0), 0u) << nowhere.err;
}

// orv answers email queries itself and runs the full tool for the rest;
// without it that is all it can say.
TEST_P(InterchangeTest, WithoutTheFullToolOnlyEmailIsAnswered) {
    const QString book = three_people();
    QDir(dir.path()).mkpath("alone");
    // The copy stands in a folder of its own, so that the full tool, which orv looks for at
    // ../libexec/orv beside its own folder, is not found. The error message at the end of the test
    // shows that path.
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORV_BINARY), path("alone/orv")));
    ASSERT_TRUE(QFile::setPermissions(path("alone/orv"), QFile::ReadOwner | QFile::ExeOwner));
    Call call;
    call.locale = GetParam();
    call.arguments = {"email", "--parsable", book, "bob"};
    // The process is set up by hand because the copy has to be started, not the binary that orv()
    // runs. The second call gets a QProcess of its own.
    QProcess process;
    prepare(process, dir.path(), call);
    process.start(path("alone/orv"), call.arguments);
    const Result email = finish(process, call.arguments);
    EXPECT_EQ(email.exit, 0);
    EXPECT_EQ(email.out, "1 address found\nbob@work.example\tBob O'Neil\twork\n");
    call.arguments = {"check", book};
    QProcess other;
    prepare(other, dir.path(), call);
    other.start(path("alone/orv"), call.arguments);
    const Result check = finish(other, call.arguments);
    EXPECT_EQ(check.exit, 1);
    EXPECT_EQ(check.out, "");
    EXPECT_EQ(check.err, "orv: cannot run " + path("alone").toStdString() +
                             "/../libexec/orv/orv-tool: No such file or directory\n");
}

TEST_P(InterchangeTest, EmailAnswersAsMailClientsAsk) {
    const QString book = three_people();
    struct Case {
        QStringList arguments;
        int exit;
        std::string out;
    };
    // A match in the name or nickname brings all of the contact's addresses: "ann" and "ANNIE"
    // both give two. "club" and "example.org" bring only the one address they fit. Letter case
    // does not count, not even for Ü and ü. With --parsable, the address, name and label are
    // separated by tabs under a line with the count, which --remove-first-line drops. After "--"
    // the word --parsable is a query, and it matches nobody. No match is status 1, with a message
    // only in the parsable form.
    const Case cases[] = {
        {{"email", "--parsable", book, "ann"},
         0,
         "2 addresses found\nann@example.org\tAnn Lee\thome\na.lee@club.example\tAnn Lee\tFootball club\n"},
        {{"email", "--parsable", book, "ANNIE"},
         0,
         "2 addresses found\nann@example.org\tAnn Lee\thome\na.lee@club.example\tAnn Lee\tFootball club\n"},
        {{"email", "--parsable", book, "club"}, 0, "1 address found\na.lee@club.example\tAnn Lee\tFootball club\n"},
        {{"email", "--parsable", book, "M\xC3\x9CLLER"},
         0,
         "1 address found\njm@example.de\tJ\xC3\xBCrgen M\xC3\xBCller\t\n"},
        {{"email", "--parsable", "--remove-first-line", book, "example.org"}, 0, "ann@example.org\tAnn Lee\thome\n"},
        {{"email", book, "o'neil"}, 0, "Bob O'Neil <bob@work.example>\n"},
        {{"email", book, "--", "--parsable"}, 1, ""},
        {{"email", "--parsable", book, "zebra"}, 1, "No address found\n"},
        {{"email", book, "zebra"}, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Result result = orv(c.arguments);
        EXPECT_EQ(result.exit, c.exit);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.err, "");
    }
    // A query in Latin-1 bytes finds the UTF-8 name.
    const std::string latin1 = "\"$ORV\" email --parsable people.xml \"$(printf 'm\\374ller')\"";
    EXPECT_EQ(script(latin1.c_str()).out, "1 address found\njm@example.de\tJ\xC3\xBCrgen M\xC3\xBCller\t\n");
}

TEST_P(InterchangeTest, EmailOfABookLaidOutOtherwiseOrDamagedReadsItWhole) {
    const QString book = three_people();
    std::string crlf;
    // Puts a carriage return before each line feed, so the book has the same content in another
    // layout and must give the same answer.
    for (const char c : read_bytes(book)) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    write_bytes(path("crlf.xml"), crlf);
    const Result fine = orv({"email", "--parsable", "crlf.xml", "bob"});
    EXPECT_EQ(fine.exit, 0);
    EXPECT_EQ(fine.out, "1 address found\nbob@work.example\tBob O'Neil\twork\n");

    // Damage in a contact the query reads is what the whole read reports.
    std::string text = read_bytes(book);
    // The 13 characters are the whole text searched for, so the replacement takes away just the
    // closing bracket of the tag.
    text.replace(text.find("value=\"Bob\"/>"), 13, "value=\"Bob\"/");
    write_bytes(path("damaged.xml"), text);
    const Result damaged = orv({"email", "--parsable", "damaged.xml", "bob"});
    EXPECT_EQ(damaged.exit, 1);
    EXPECT_EQ(damaged.out, "");
    // email must fail with the same words as check, whichever way it reads the book.
    EXPECT_EQ(damaged.err, orv({"check", "damaged.xml"}).err);
    // Without this line, the comparison above would also hold if both commands printed nothing.
    EXPECT_NE(damaged.err, "");

    const Result missing = orv({"email", "missing.xml", "bob"});
    EXPECT_EQ(missing.exit, 1);
    EXPECT_EQ(missing.err, "Cannot open missing.xml\n");
    // The calls and the reasons below are matched by position, so a new call needs its reason at
    // the same index and a higher loop bound.
    const Result wrong[] = {orv({"email", book}), orv({"email", book, "a", "b"}),
                            orv({"email", "--remove-first-line", book, "a"}), orv({"email", "--all", book, "a"})};
    const char* reasons[] = {"email takes BOOK and QUERY, not 1 argument",
                             "email takes BOOK and QUERY, not 3 arguments", "--remove-first-line goes with --parsable",
                             "email has no option '--all'"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(wrong[i].exit, 2);
        EXPECT_EQ(wrong[i].err, std::string("orv: ") + reasons[i] + "\n" + try_help);
    }
}

TEST_P(InterchangeTest, BirthdaysToComeInDateOrder) {
    const QString book = three_people();
    struct Case {
        QStringList options;
        std::string out;
    };
    // The window includes both ends: from 30 December, 3 days reach 2 January, and 0 days mean the
    // day itself. Ages are the year of the birthday less the year of birth, so Ann turns 2023 -
    // 1990 = 33. From 1 February 2024, 27 days end on the 28th, one day short of Jürgen's birthday
    // in a leap year. The 400 days from 29 February 2024 also contain 28 February 2025, yet he is
    // listed once, with the first date.
    const Case cases[] = {
        // Over the year's end; no age without the year.
        {{"--today", "2023-12-30", "--days", "3"}, "2023-12-31\tAnn Lee\t33\n2024-01-01\tBob O'Neil\t\n"},
        {{"--today", "2023-12-31", "--days", "0"}, "2023-12-31\tAnn Lee\t33\n"},
        {{"--today", "2024-01-02", "--days", "0"}, ""},
        // 29 February: on the 28th in a common year.
        {{"--today", "2023-02-01"}, "2023-02-28\tJ\xC3\xBCrgen M\xC3\xBCller\t23\n"},
        {{"--today", "2024-02-01", "--days", "27"}, ""},
        {{"--days", "400", "--today", "2024-02-29"},
         "2024-02-29\tJ\xC3\xBCrgen M\xC3\xBCller\t24\n2024-12-31\tAnn Lee\t34\n2025-01-01\tBob O'Neil\t\n"},
        // Past the year 9999 the year takes a fifth digit.
        {{"--today", "9999-12-30", "--days", "3"}, "9999-12-31\tAnn Lee\t8009\n10000-01-01\tBob O'Neil\t\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const Result result = orv(QStringList{"birthdays"} + c.options + QStringList{book});
        EXPECT_EQ(result.exit, 0);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.err, "");
    }
    // Today is the local date.
    const QDate today = QDate::currentDate();
    write_bytes(path("today.vcf"), "BEGIN:VCARD\nFN:Tod Ay\nBDAY:" +
                                       today.addYears(-20).toString(Qt::ISODate).toStdString() + "\nEND:VCARD\n");
    ASSERT_EQ(orv({"import", "today.xml", "today.vcf"}).exit, 0);
    EXPECT_EQ(orv({"birthdays", "--days", "0", "today.xml"}).out,
              today.toString(Qt::ISODate).toStdString() + "\tTod Ay\t20\n");

    // Each row holds an option, its value and the message. 2023-02-29 has the right form but is
    // refused, because 2023 has no such day.
    const char* wrong[][3] = {{"--days", "x", "--days takes a whole number of days, not 'x'"},
                              {"--days", "-1", "--days takes a whole number of days, not '-1'"},
                              {"--today", "2023-02-29", "not a day in the form YYYY-MM-DD: '2023-02-29'"},
                              {"--when", "now", "birthdays has no option '--when'"}};
    for (const auto& w : wrong) {
        const Result result = orv({"birthdays", w[0], w[1], book});
        EXPECT_EQ(result.exit, 2);
        EXPECT_EQ(result.err.substr(0, result.err.find('\n')), std::string("orv: ") + w[2]);
    }
    EXPECT_EQ(orv({"birthdays", book, book}).err, "orv: birthdays takes one BOOK, not 2\n" + try_help);
    EXPECT_EQ(orv({"birthdays", "missing.xml"}).err, "Cannot open missing.xml\n");
}

TEST_P(InterchangeTest, OutputThatCannotBeWrittenIsAFailure) {
    const QString book = three_people();
    // One call for each command here that prints a result. The query and the 400 days are chosen
    // so that there is something to write, since an empty result would not meet the full device.
    const QStringList calls[] = {{"email", "--parsable", book, "ann"},
                                 {"birthdays", "--days", "400", book},
                                 {"export", book, "-"},
                                 {"import", path("more.xml"), path("three.vcf")}};
    for (const QStringList& call : calls) {
        SCOPED_TRACE(call.join(' ').toStdString());
        // On Linux, a write to /dev/full fails as if the disk were full.
        const Result result = orv(call, QStringLiteral("/dev/full"));
        EXPECT_EQ(result.exit, 1);
        // By the time import prints its count, the book is already saved. Its message must say so,
        // or a user who sees status 1 might think that nothing was imported.
        if (call[0] == "import")
            EXPECT_EQ(result.err, "orv: the contacts were imported into " + path("more.xml").toStdString() +
                                      ", but their number cannot be written to standard output: No space left on "
                                      "device\n");
        else
            EXPECT_EQ(result.err, "orv: cannot write to standard output: No space left on device\n");
    }
}

// The short names are needed because the locale names contain characters that gtest does not allow
// in a test name.
INSTANTIATE_TEST_SUITE_P(Locales, InterchangeTest, testing::Values("C.UTF-8", "de_DE.UTF-8"),
                         [](const auto& locale) { return std::string(locale.param[0] == 'C' ? "C" : "German"); });

}  // namespace
}  // namespace orv::test
