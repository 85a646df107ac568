// SPDX-License-Identifier: MIT
// orv on a book that other writers share, on output that cannot be
// written, and under the limits a system sets: nothing is lost, and every
// failure is reported as one.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/cli/support.h"

namespace orv::test {
namespace {

// Fixture for the tests that set up their own scene. GoogleTest builds a new one for each test,
// and the tests reach their working folder through the inherited `dir`, `path()` and `names()`.
class SharingTest : public testing::Test, public Folder {
protected:
    Result orv(const QStringList& arguments) {
        Call call;
        call.arguments = arguments;
        return run_orv(dir.path(), call);
    }
};

// A book of `count` contacts whose names are long, `mark` in each.
std::string generated_book(int count, char mark) {
    // Contact i is a key entry K<i> followed by a value entry V<i>. The key is its id, i + 1,
    // while the last name carries i, so id 21 is the contact Last20. The tests on numbered books
    // rely on this offset of one.
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n<root version=\"1\">\n"
        "<map name=\"contacts\" count=\"" +
        std::to_string(count) + "\" >\n";
    // The XML below states length="200" as fixed text, so this size and that attribute have to
    // change together. The long name is there for bulk: a few hundred bytes for each contact.
    const std::string first(200, mark);
    for (int i = 0; i < count; ++i) {
        const std::string last = "Last" + std::to_string(i);
        text += "\t<unsigned_long name=\"K" + std::to_string(i) + "\" value=\"" + std::to_string(i + 1) +
                "\"/>\n\t<class derived_type=\"Contact\" name=\"V" + std::to_string(i) +
                "\" >\n\t\t<string name=\"m_first\" length=\"200\" value=\"" + first +
                "\"/>\n\t\t<string name=\"m_last\" length=\"" + std::to_string(last.size()) + "\" value=\"" + last +
                "\"/>\n\t\t<vector name=\"m_addresses\" count=\"0\" >\n\t\t\t</vector>\n"
                "\t\t<vector name=\"m_events\" count=\"0\" >\n\t\t\t</vector>\n\t\t</class>\n";
    }
    return text + "\t</map>\n</root>\n";
}

// --- Twenty writers at once on one book -------------------------------------

constexpr int writers = 20;

enum class Kind { xml, vdir, vcf };

// The book before the writers start.
enum class Start {
    sample,     // tests/data/book.xml: Ann (id 2) and Bob (id 5)
    numbered,   // 22 contacts, ids 1 to 22
    none,       // no book yet (for a vdir an empty folder): the first writer starts it
    no_folder,  // for a vdir: not even the folder; the writers make it
};

// Declared ahead because the three types form a chain: Writer's functions take the fixture, the
// fixture is parameterised by WriterRun, and WriterRun points to a Writer.
class ConcurrentWriters;

// A command that writes, run by `writers` processes at once. `call` gives
// the arguments of writer i (and makes what that writer reads); `check`
// looks at what they all left. Each writer exits 0 and says nothing on
// standard error, unless only one of them can succeed.
struct Writer {
    // Becomes part of the GoogleTest test name, so it may hold only letters, digits and
    // underscores and must differ from the other rows.
    const char* name;
    Start start;
    std::vector<Kind> kinds;
    // Called for all writers before the first process starts, so files it creates are ready and
    // count as expected in the leftover check.
    std::function<QStringList(ConcurrentWriters&, int)> call;
    // Runs after all writers have ended and the leftovers have been checked, so it can read
    // `results` and start orv on the book without racing anyone.
    std::function<void(ConcurrentWriters&)> check;
    // Switches off the common check for exit code 0 and an empty standard error. A row that sets
    // it has to judge the exit codes in its own `check`.
    bool only_one_succeeds = false;
    const char* writes = nullptr;                     // the file written, when it is not the book
    std::function<std::string(int)> input = nullptr;  // standard input of writer i, when it reads one
};

// One writer on one kind of book: a test of its own.
struct WriterRun {
    // Points into the every_writer array, which lives as long as the program, so nothing has to
    // own or free it.
    const Writer* writer;
    Kind kind;
    // GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter of
    // a test. Without it the struct would be printed as raw bytes.
    friend void PrintTo(const WriterRun& run, std::ostream* out) {
        *out << run.writer->name
             << (run.kind == Kind::xml    ? " on an XML file"
                 : run.kind == Kind::vdir ? " on a vdir folder"
                                          : " on a file of vCards");
    }
};

// Runs one row of every_writer on one kind of book. The test body sets `book` before it asks a row
// for its calls and fills `results` before it runs the row's check, so helpers that use either
// depend on that order.
class ConcurrentWriters : public testing::TestWithParam<WriterRun>, public Folder {
public:
    Result orv(const QStringList& arguments) {
        Call call;
        call.arguments = arguments;
        return run_orv(dir.path(), call);
    }
    // Gives standard output only. The exit code is dropped, so a failing show appears to the
    // caller as text that doesn't match.
    std::string shown(const QString& of) { return orv({"show", of}).out; }

    // Input book i: i + 1 contacts whose names no other input has.
    static QString input(int i) { return QStringLiteral("in%1.xml").arg(i); }
    // The number of contacts identifies the input: a book with 7 contacts can only be input 6. The
    // first names are made of the letter 'a' + i, which for 20 writers runs from 'a' to 't'; more
    // than 26 writers would leave the alphabet.
    QString make_input(int i) {
        write_bytes(path(input(i).toUtf8().constData()), generated_book(i + 1, char('a' + i)));
        return input(i);
    }

    QString book;                 // as the writers name it
    // Filled in the order of the writers, not in the order they finished, so results[i] belongs to
    // the call made for i.
    std::vector<Result> results;  // of writer i
};

// Moves on by one character after a hit, so overlapping hits count too: "aa" is found twice in
// "aaa". Callers end their pieces with a tab or newline where "Writer1" must not also match
// "Writer10".
std::size_t count(const std::string& text, const std::string& piece) {
    std::size_t n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
}

// Keeps repeated lines but not their order, so two listings can be compared when only the order
// may differ. Empty text gives no lines.
std::multiset<std::string> lines_in(const std::string& text) {
    std::multiset<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        // For a last line without a newline, find returns npos and min turns that into the end of
        // the text. A newline at the very end adds no empty line: "a\nb\n" gives "a" and "b".
        const std::size_t end = std::min(text.find('\n', at), text.size());
        lines.insert(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// For 0 to 99: 7 gives "07" and 12 gives "12". It has to agree with the zero-padded arg(..., 2,
// 10, '0') that builds the dates and phone numbers in the calls.
std::string two_digits(int i) { return (i < 10 ? "0" : "") + std::to_string(i); }

// Every writer's contact is stored under the id it printed, and the ids
// are the next ones from `first_id`.
void check_added_contacts(ConcurrentWriters& t, int first_id, int before) {
    // Sets make duplicates visible. If two writers both printed 6, `ids` would have 19 members and
    // differ from the 20 expected. For the sample book the expected ids are 6 to 25.
    std::set<std::string> ids, expected;
    for (const Result& result : t.results) ids.insert(result.out);
    for (int id = first_id; id < first_id + writers; ++id) expected.insert(std::to_string(id) + "\n");
    EXPECT_EQ(ids, expected);  // distinct, and every one of them stored
    const std::string found = t.orv({"find", t.book, "Same"}).out;
    for (int i = 0; i < writers; ++i) {
        std::string id = t.results[i].out;
        // Drops the newline after the printed id. A writer that failed printed nothing, and
        // pop_back on an empty string is undefined.
        if (!id.empty()) id.pop_back();
        // Ties the id to the name: the row under the id that writer i printed must be writer i's
        // own contact. This catches a writer that reports an id which went to somebody else.
        EXPECT_EQ(count(found, id + "\tContact\tWriter" + std::to_string(i) + ".Same\tw@example.org\t\n"), 1u) << i;
    }
    // The total catches what the single rows can't: a contact from before that got lost, or one
    // stored twice. For the sample book it is 2 + 20 = 22.
    EXPECT_EQ(t.orv({"check", t.book}).out, std::to_string(before + writers) + "\n");
}

void check_imported_cards(ConcurrentWriters& t, int before) {
    const std::string shown = t.shown(t.book);
    for (int i = 0; i < writers; ++i) {
        EXPECT_EQ(t.results[i].out, "1 contact imported\n");
        // The tab after the number keeps Card1 from also matching Card10 to Card19.
        EXPECT_EQ(count(shown, "Contact\tImported.Card" + std::to_string(i) + "\t"), 1u) << i;
    }
    EXPECT_EQ(t.orv({"check", t.book}).out, std::to_string(before + writers) + "\n");
}

// Writers that replace the whole book: it is one of their inputs, whole
// (input i has i + 1 contacts).
void check_one_input_whole(ConcurrentWriters& t) {
    const Result checked = t.orv({"check", t.book});
    // atoi gives 0 for output that is not a number, and the range check below then fails instead
    // of choosing an input that doesn't exist.
    const int contacts = std::atoi(checked.out.c_str());
    ASSERT_TRUE(contacts >= 1 && contacts <= writers) << checked.out << checked.err;
    // The count says which input must have won, so 7 contacts are compared with in6.xml. A mixture
    // of two inputs may reach a valid count but would differ in its names, since each input uses
    // its own letter.
    EXPECT_EQ(t.shown(t.book), t.shown(ConcurrentWriters::input(contacts - 1)));
}

const auto every_kind = std::vector<Kind>{Kind::xml, Kind::vdir, Kind::vcf};

// All writers share the last name "Same", so one find lists them together, and the first name
// tells them apart.
QStringList add_contact_call(ConcurrentWriters& t, int i) {
    return {"add-contact", t.book, QStringLiteral("Writer%1").arg(i), "Same", "w@example.org"};
}

// Each card has its own UID and name, so no two writers import the same person. In a vCard the N
// field puts the family name first, which is why "Card3;Imported" is later expected as
// Imported.Card3.
QStringList import_call(ConcurrentWriters& t, int i) {
    const std::string n = std::to_string(i);
    const std::string card = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Imported " + n + "\r\nN:Card" + n +
                             ";Imported;;;\r\nUID:import-" + n + "\r\nEND:VCARD\r\n";
    const QString file = QStringLiteral("card%1.vcf").arg(i);
    write_bytes(t.path(file.toUtf8().constData()), card);
    return {"import", t.book, file};
}

// One row per command that writes; each runs on every kind of book it names.
const Writer every_writer[] = {
    {"add_contact", Start::sample, every_kind, add_contact_call,
     [](ConcurrentWriters& t) { check_added_contacts(t, 6, 2); }},
    {"add_contact_to_a_new_book", Start::none, every_kind, add_contact_call,
     [](ConcurrentWriters& t) { check_added_contacts(t, 1, 0); }},
    {"add_event", Start::sample, every_kind,
     [](ConcurrentWriters& t, int i) -> QStringList {
         // Writer i takes day i + 1, so the twenty events fall on June 01 to June 20. The date
         // tells which writer's row is being read.
         return {"add-event",
                 t.book,
                 "5",
                 "Gig",
                 QStringLiteral("2024-06-%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                 "2000",
                 "00",
                 QStringLiteral("Writer%1").arg(i)};
     },
     [](ConcurrentWriters& t) {
         for (int i = 0; i < writers; ++i) {
             const std::string& row = t.results[i].out;
             // The row is matched in two pieces, the start up to the time and the part from the
             // month on. The weekday between them is left open because it changes with the day.
             EXPECT_EQ(row.rfind("\tGig\t20:00 ", 0), 0u) << row;
             EXPECT_NE(row.find(", June " + two_digits(i + 1) + ", 2024\tWriter" + std::to_string(i) + "\t\n"),
                       std::string::npos)
                 << row;
         }
         // All twenty on Bob, beside his own two.
         const std::string bob = t.orv({"edit", t.book, "5"}).out;
         // The newline ends the match, so Writer1 doesn't count Writer10 as well.
         for (int i = 0; i < writers; ++i) EXPECT_EQ(count(bob, "\tWriter" + std::to_string(i) + "\n"), 1u) << i;
         EXPECT_EQ(count(bob, "\nevent "), 2u + writers);
         // Events belong to a contact, so twenty new ones must leave the number of contacts at 2.
         EXPECT_EQ(t.orv({"check", t.book}).out, "2\n");
     }},
    {"edit", Start::sample, every_kind,
     [](ConcurrentWriters& t, int i) -> QStringList {
         // The writer's number fills the last two digits: writer 7 adds +44 20 7946 0007.
         return {"edit", t.book, "5", "--add-phone",
                 QStringLiteral("mobile:+44 20 7946 00%1").arg(i, 2, 10, QLatin1Char('0'))};
     },
     [](ConcurrentWriters& t) {
         const std::string bob = t.orv({"edit", t.book, "5"}).out;
         for (int i = 0; i < writers; ++i) {
             const std::string phone = "\tmobile\t+44 20 7946 00" + two_digits(i) + "\n";
             // Each writer must see its own phone in the contact it prints, and the next line
             // checks that the phone is also in the stored book, where a later writer could have
             // overwritten it.
             EXPECT_NE(t.results[i].out.find(phone), std::string::npos) << t.results[i].out;
             EXPECT_EQ(count(bob, phone), 1u) << i;
         }
         // Exactly the twenty added phones, which also means Bob has none in the sample book. The
         // events below show that editing phones left the rest of him alone.
         EXPECT_EQ(count(bob, "\nphone "), std::size_t(writers));
         EXPECT_EQ(count(bob, "\nevent "), 2u);
     }},
    {"delete", Start::numbered, every_kind,
     [](ConcurrentWriters& t, int i) -> QStringList {
         // Deletes ids 1 to 20 of the 22, one for each writer, so no two writers compete for the
         // same contact and every delete has to succeed.
         return {"delete", t.book, QString::number(i + 1)};
     },
     [](ConcurrentWriters& t) {
         for (const Result& result : t.results) EXPECT_EQ(result.out, "");
         // Ids 21 and 22 are left.
         const std::string shown = t.shown(t.book);
         EXPECT_EQ(count(shown, "Contact\t"), 2u) << shown;
         // Names count from 0 and ids from 1, so ids 21 and 22 are Last20 and Last21.
         EXPECT_EQ(count(shown, ".Last20\t"), 1u);
         EXPECT_EQ(count(shown, ".Last21\t"), 1u);
     }},
    // Each writer merges another contact into the first: a lost update
    // would bring a merged contact back.
    {"merge", Start::numbered, every_kind,
     [](ConcurrentWriters& t, int i) -> QStringList {
         // Writers merge ids 2 to 21 into contact 1, so all of them change the same contact.
         return {"merge", t.book, "1", QString::number(i + 2)};
     },
     [](ConcurrentWriters& t) {
         for (int i = 0; i < writers; ++i)
             EXPECT_EQ(t.results[i].out,
                       "Merged " + std::to_string(i + 2) + " into 1 " + std::string(200, 'n') + " Last0\n");
         const std::string shown = t.shown(t.book);
         // Of 22 contacts, 20 were merged away. What remains is the target, id 1 with the name
         // Last0, and the untouched id 22 with the name Last21.
         EXPECT_EQ(count(shown, "Contact\t"), 2u) << shown;
         EXPECT_EQ(count(shown, ".Last0\t"), 1u);
         EXPECT_EQ(count(shown, ".Last21\t"), 1u);
     }},
    {"import", Start::sample, every_kind, import_call, [](ConcurrentWriters& t) { check_imported_cards(t, 2); }},
    {"import_into_a_new_book", Start::none, every_kind, import_call,
     [](ConcurrentWriters& t) { check_imported_cards(t, 0); }},
    {"resave", Start::sample, every_kind,
     [](ConcurrentWriters& t, int i) -> QStringList {
         // Each writer replaces the book with a different input. No changes are combined here:
         // whichever save comes last decides the whole content.
         return {"resave", t.make_input(i), t.book};
     },
     check_one_input_whole},
    {"export_vdir",
     Start::sample,
     {Kind::vdir},
     [](ConcurrentWriters& t, int i) -> QStringList {
         return {"export", "--vdir", t.make_input(i), t.book};
     },
     check_one_input_whole},
    {"export_vdir_into_a_new_folder",
     Start::no_folder,
     {Kind::vdir},
     [](ConcurrentWriters& t, int i) -> QStringList {
         // The folder doesn't exist when the processes start, so besides writing the cards they
         // race to create it, and losing that race must not make a writer fail.
         return {"export", "--vdir", t.make_input(i), t.book};
     },
     check_one_input_whole},
    // Only the first finds the folder without cards.
    {"init_vdir",
     Start::none,
     {Kind::vdir},
     [](ConcurrentWriters& t, int i) -> QStringList {
         // Here the book comes before the input, the reverse of export --vdir.
         return {"init-vdir", t.book, t.make_input(i)};
     },
     [](ConcurrentWriters& t) {
         int winner = -1;
         for (int i = 0; i < writers; ++i)
             if (t.results[i].exit == 0) {
                 // A second success means two writers both took the folder for empty. The message
                 // names both of them.
                 EXPECT_EQ(winner, -1) << "both " << winner << " and " << i;
                 winner = i;
             }
         // Stops here if nobody won, because the messages and the comparison below are worked out
         // from the winner's number.
         ASSERT_NE(winner, -1);
         for (int i = 0; i < writers; ++i) {
             if (i == winner) continue;
             EXPECT_EQ(t.results[i].exit, 1);
             EXPECT_EQ(t.results[i].out, "");
             // Input `winner` has winner + 1 contacts, one file each. Expecting that exact number
             // means a loser must see the winner's complete set of cards, not a folder half
             // filled: if writer 4 wins, the others report 5.
             EXPECT_EQ(t.results[i].err, "book already holds contacts (" + std::to_string(winner + 1) +
                                             " .vcf files). orv export --vdir BOOK book writes a book over them.\n");
         }
         EXPECT_EQ(t.shown(t.book), t.shown(ConcurrentWriters::input(winner)));
     },
     true},
    {"export",
     Start::none,
     {Kind::xml},
     [](ConcurrentWriters& t, int i) -> QStringList {
         // The shared target is out.vcf and `book` is not touched, so this row names out.vcf in
         // `writes` for the leftover check.
         return {"export", t.make_input(i), "out.vcf"};
     },
     [](ConcurrentWriters& t) {
         const std::string written = read_bytes(t.path("out.vcf"));
         const std::size_t cards = count(written, "BEGIN:VCARD");
         // Guards the index below: with 0 cards or more than 20 there is no input to compare with.
         ASSERT_TRUE(cards >= 1 && cards <= std::size_t(writers)) << written;
         // Exports the input again, this time to standard output ("-"), and expects the same
         // bytes. This relies on an export of one book giving the same text each time.
         EXPECT_EQ(written, t.orv({"export", ConcurrentWriters::input(int(cards) - 1), "-"}).out);
     },
     false,
     "out.vcf"},
    {"add_email", Start::sample, every_kind,
     [](ConcurrentWriters& t, int) -> QStringList {
         // The index is unused because the arguments are the same for all; what sets the writers
         // apart comes through `input`.
         return {"add-email", t.book};
     },
     [](ConcurrentWriters& t) {
         std::set<std::string> ids, expected;
         std::string listed;
         for (int i = 0; i < writers; ++i) {
             const std::string& line = t.results[i].out;
             const std::string head =
                 "Added Writer" + std::to_string(i) + " Same <w" + std::to_string(i) + "@example.org> as contact ";
             EXPECT_EQ(line.rfind(head, 0), 0u) << line;
             // EXPECT_EQ above lets the test go on after a mismatch, so the prefix is tested
             // again. Otherwise substr would cut an id out of an unrelated line, or throw if the
             // line is shorter than `head`.
             if (line.rfind(head, 0) == 0) ids.insert(line.substr(head.size()));
             expected.insert(std::to_string(6 + i) + "\n");
             listed += "w" + std::to_string(i) + "@example.org\tWriter" + std::to_string(i) + " Same\t\n";
         }
         EXPECT_EQ(ids, expected);  // distinct, and every one of them stored
         // In id order, which is not the writers' order: compare sorted lines.
         const Result all = t.orv({"email", "--parsable", "--remove-first-line", t.book, "@example.org"});
         EXPECT_EQ(lines_in(all.out), lines_in(listed));
         EXPECT_EQ(t.orv({"check", t.book}).out, std::to_string(2 + writers) + "\n");
     },
     false, nullptr,
     [](int i) {
         // The empty line ends the mail headers; the sender's name and address in From are what
         // the check looks for afterwards.
         return "From: Writer" + std::to_string(i) + " Same <w" + std::to_string(i) + "@example.org>\n\nHello\n";
     }},
};

TEST_P(ConcurrentWriters, KeepEveryChange) {
    const Writer& writer = *GetParam().writer;
    const Kind kind = GetParam().kind;
    book = kind == Kind::xml    ? QStringLiteral("book.xml")
           : kind == Kind::vdir ? QStringLiteral("book")
                                : QStringLiteral("book.vcf");
    // Only the XML book is written directly. The other kinds are made from source.xml by orv
    // itself, and the source is then removed so that it doesn't show up among the names in the
    // folder.
    const QString source = kind == Kind::xml ? book : QStringLiteral("source.xml");
    switch (writer.start) {
        case Start::sample: copy_of("book.xml", source.toUtf8().constData()); break;
        case Start::numbered: write_bytes(path(source.toUtf8().constData()), generated_book(22, 'n')); break;
        case Start::none:
        case Start::no_folder: break;
    }
    if (kind == Kind::vdir) {
        if (writer.start == Start::none) {
            // Makes the empty folder that Start::none means for a vdir. With Start::no_folder
            // neither branch runs and the writers find nothing.
            ASSERT_TRUE(QDir(dir.path()).mkdir(book));
        } else if (writer.start != Start::no_folder) {
            const Result made = orv({"init-vdir", book, source});
            ASSERT_EQ(made.exit, 0) << made.err;
            ASSERT_TRUE(QFile::remove(path("source.xml")));
        }
    }
    if (kind == Kind::vcf && writer.start != Start::none) {
        const Result made = orv({"resave", source, book});
        ASSERT_EQ(made.exit, 0) << made.err;
        ASSERT_TRUE(QFile::remove(path("source.xml")));
    }

    std::vector<QStringList> calls;
    // All calls are built before any process starts, so no writer can look for an input file that
    // has not been written yet.
    for (int i = 0; i < writers; ++i) calls.push_back(writer.call(*this, i));
    // Taken after the calls have made their files and before the writers run. Taken later, it
    // could include a lock or temporary file and so hide one that is left behind.
    QStringList expected_names = names();
    std::vector<std::unique_ptr<QProcess>> processes;
    for (const QStringList& call : calls) {
        processes.push_back(std::make_unique<QProcess>());
        prepare(*processes.back(), dir.path(), Call());
        // start returns without waiting for the process to end, so the writers overlap. Waiting
        // inside this loop would run them one after the other and test nothing about sharing.
        processes.back()->start(QStringLiteral(ORV_BINARY), call);
    }
    if (writer.input) {
        for (int i = 0; i < writers; ++i) {
            const std::string input = writer.input(i);
            processes[i]->write(input.data(), static_cast<qint64>(input.size()));
            // Closing the channel gives the writer its end of file; without it a command that
            // reads all of standard input would go on waiting.
            processes[i]->closeWriteChannel();
        }
    }
    for (int i = 0; i < writers; ++i) results.push_back(finish(*processes[i], calls[i]));
    if (!writer.only_one_succeeds) {
        for (int i = 0; i < writers; ++i) {
            SCOPED_TRACE(calls[i].join(' ').toStdString());
            EXPECT_EQ(results[i].exit, 0) << results[i].err;
            EXPECT_EQ(results[i].err, "");
        }
    }

    // Nothing left behind: no lock, no temporary file, no card without its contact.
    const QString written = writer.writes != nullptr ? QLatin1String(writer.writes) : book;
    // Added only if it isn't there yet. The lists are compared entry by entry, so a name listed
    // twice would fail against a folder that holds it once.
    if (!expected_names.contains(written)) expected_names << written;
    // A file of vCards has its ids beside it.
    if (kind == Kind::vcf && !expected_names.contains(".book.vcf.orv-ids")) expected_names << ".book.vcf.orv-ids";
    QStringList after = names();
    after.sort();
    expected_names.sort();
    EXPECT_EQ(after, expected_names);
    if (kind == Kind::vdir) {
        // Hidden and system entries are included because locks and temporary files often have
        // names starting with a dot, which a plain listing leaves out.
        const QStringList entries =
            QDir(path("book")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        const QStringList cards = entries.filter(QRegularExpression(QStringLiteral("\\.vcf$")));
        // removeAll works on a temporary copy and returns how many entries it removed, so 1 means
        // that .orv-ids is there.
        EXPECT_EQ(QStringList(entries).removeAll(QStringLiteral(".orv-ids")), 1) << entries.join(' ').toStdString();
        // Apart from .orv-ids there may be only cards: 22 cards make 23 entries. Together with the
        // next check, which counts contacts, this finds a card file that has no contact.
        EXPECT_EQ(entries.size(), cards.size() + 1) << entries.join(' ').toStdString();
        EXPECT_EQ(orv({"check", book}).out, std::to_string(cards.size()) + "\n");
    }
    writer.check(*this);
}

std::vector<WriterRun> writer_runs() {
    std::vector<WriterRun> runs;
    // Taken by reference on purpose. The runs keep the address of the element, and the address of
    // a loop copy would be dangling once the loop moves on.
    for (const Writer& writer : every_writer)
        for (const Kind kind : writer.kinds) runs.push_back({&writer, kind});
    return runs;
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, ConcurrentWriters, testing::ValuesIn(writer_runs()),
                         [](const testing::TestParamInfo<WriterRun>& run) {
                             // GoogleTest allows only letters, digits and underscores here and
                             // wants each name once, so the kind is added as a suffix, as in
                             // delete_vcf_file. The text from PrintTo contains spaces and would
                             // not do.
                             return std::string(run.param.writer->name) + (run.param.kind == Kind::xml ? "_file"
                                                                           : run.param.kind == Kind::vdir
                                                                               ? "_folder"
                                                                               : "_vcf_file");
                         });

TEST_F(SharingTest, WritersWaitForALiveLockThenFailAndChangeNothing) {
    const QString book = copy_of("book.xml");
    // The test process itself holds the lock, under the book's name with ".lock" added. It stays
    // alive throughout, so the lock can't be taken for a stale one.
    QLockFile other(path("book.xml.lock"));
    ASSERT_TRUE(other.tryLock(0));
    const QStringList calls[] = {{"add-contact", "book.xml", "Eve", "Stone", ""},
                                 {"resave", data_path("book_crlf.xml"), "book.xml"}};
    // Both at once: each waits a few seconds.
    QProcess processes[2];
    // Both are started before either is waited for, so their waiting times overlap instead of
    // adding up.
    for (int i = 0; i < 2; ++i) {
        prepare(processes[i], dir.path(), Call());
        processes[i].start(QStringLiteral(ORV_BINARY), calls[i]);
    }
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(calls[i].join(' ').toStdString());
        const Result result = finish(processes[i], calls[i]);
        EXPECT_EQ(result.exit, 1);
        EXPECT_EQ(result.out, "");
        // The pid is that of this test, the holder of the lock, not that of the other orv process
        // waiting beside it.
        EXPECT_EQ(result.err, "book.xml is being changed by another program (pid " + std::to_string(getpid()) + ")\n");
    }
    EXPECT_EQ(read_bytes(book), read_bytes(data_path("book.xml")));
    EXPECT_EQ(orv({"show", "book.xml"}).out, book_rows);  // readers need no lock
}

TEST_F(SharingTest, BooksWithNamesOfAnyLengthAreSavedAndLocked) {
    // A file name on the usual Linux file systems holds at most 255 bytes. ".lock" needs 5 of
    // them, so 250 is the last length where the lock's name fits, and 251 is the first where it
    // doesn't.
    for (const int length : {235, 240, 250, 251, 255}) {
        SCOPED_TRACE(length);
        // The length counts the suffix: 255 is 251 letters and the 4 characters of ".xml".
        const QString name = QString(length - 4, QLatin1Char('b')) + QStringLiteral(".xml");
        const Result result = orv({"resave", data_path("book.xml"), name});
        EXPECT_EQ(result.exit, 0) << result.err;
        EXPECT_EQ(orv({"check", name}).out, "2\n");
        EXPECT_EQ(names(), QStringList{name});  // no lock or temporary file left
        // Clears the folder, so that names() in the next round can be compared with a single name.
        ASSERT_TRUE(QFile::remove(path(name.toUtf8().constData())));
    }
    // The lock of a name with no room for ".lock" still keeps writers apart.
    const QString longest = QString(251, QLatin1Char('b')) + QStringLiteral(".xml");
    ASSERT_EQ(orv({"resave", data_path("book.xml"), longest}).exit, 0);
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int i = 0; i < 8; ++i) {
        auto process = std::make_unique<QProcess>();
        prepare(*process, dir.path(), Call());
        process->start(QStringLiteral(ORV_BINARY), {"add-contact", longest, QStringLiteral("W%1").arg(i), "R", ""});
        processes.push_back(std::move(process));
    }
    std::set<std::string> ids;
    for (auto& process : processes) {
        const Result result = finish(*process, {"add-contact"});
        EXPECT_EQ(result.exit, 0) << result.err;
        ids.insert(result.out);
    }
    // The sample's highest id is 5, so eight writers get 6 to 13. If the lock failed to keep them
    // apart, two could print the same id and the set would be smaller.
    EXPECT_EQ(ids, (std::set<std::string>{"6\n", "7\n", "8\n", "9\n", "10\n", "11\n", "12\n", "13\n"}));
    EXPECT_EQ(orv({"check", longest}).out, "10\n");
    EXPECT_EQ(names(), QStringList{longest});
}

TEST_F(SharingTest, ImportReadsItsSourcesBeforeItTakesTheLock) {
    copy_of("book.xml");
    const QByteArray pipe = QFile::encodeName(path("cards.vcf"));
    // A named pipe stands in for the card file, because it lets the test hold the import at the
    // point where it reads its source.
    ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
    QProcess import;
    prepare(import, dir.path(), Call());
    import.start(QStringLiteral(ORV_BINARY), {"import", "book.xml", "cards.vcf"});
    // A writer opens the pipe without waiting once the import waits at it for one.
    int fd = -1;
    // Tries for about 30 seconds: 6000 times 5 ms.
    for (int tries = 0; tries < 6000 && fd < 0; ++tries) {
        // With O_NONBLOCK, opening a pipe for writing fails as long as nobody has it open for
        // reading. Success therefore proves that the import has reached its source. O_CLOEXEC
        // keeps the add-contact process started below from inheriting this end of the pipe.
        fd = open(pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) QThread::msleep(5);
    }
    ASSERT_GE(fd, 0) << "the import never opened the pipe";

    // Meanwhile another writer of the book goes through at once.
    const Result added = orv({"add-contact", "book.xml", "Eve", "Stone", ""});
    // The import can't finish yet, as its pipe is still empty. If it held the lock by now, this
    // command would wait and then fail.
    EXPECT_EQ(added.exit, 0) << added.err;
    EXPECT_EQ(added.out, "6\n");

    const std::string card = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:kim\r\nFN:Kim Ode\r\nN:Ode;Kim;;;\r\nEND:VCARD\r\n";
    EXPECT_EQ(write(fd, card.data(), card.size()), ssize_t(card.size()));
    // Closing the only writing end gives the import its end of file, and only then can it go on to
    // the book.
    close(fd);
    const Result imported = finish(import, {"import"});
    EXPECT_EQ(imported.exit, 0) << imported.err;
    EXPECT_EQ(imported.out, "1 contact imported\n");
    const Result shown = orv({"show", "book.xml"});
    // Eve was added while the import was waiting. An import that had loaded the book before its
    // sources and then saved that copy would have lost her.
    EXPECT_NE(shown.out.find("Contact\tEve.Stone\t"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("Contact\tKim.Ode\t"), std::string::npos) << shown.out;
}

// Whether the process waits in a read of its standard input.
bool reads_standard_input(qint64 pid) {
#if defined(__x86_64__)
    // The kernel shows the number of the system call and then its arguments in hexadecimal. On
    // this processor read is 0, and the first argument, 0x0, is the file descriptor. The space at
    // the end makes it match descriptor 0 exactly.
    const char* const read_of_fd_0 = "0 0x0 ";
#elif defined(__aarch64__)
    const char* const read_of_fd_0 = "63 0x0 ";
#else
#error "the number of the read system call on this processor"
#endif
    QFile syscall(QStringLiteral("/proc/%1/syscall").arg(pid));
    // False also when the file can't be opened, for instance because the process has ended. The
    // caller then keeps polling until its tries run out.
    return syscall.open(QIODevice::ReadOnly) && syscall.readAll().startsWith(read_of_fd_0);
}

TEST_F(SharingTest, AddEmailReadsTheMessageBeforeItTakesTheLock) {
    copy_of("book.xml");
    QProcess mail;
    prepare(mail, dir.path(), Call());
    mail.start(QStringLiteral(ORV_BINARY), {"add-email", "book.xml"});
    // processId is meaningful only once the process has started, and the loop below reads it.
    ASSERT_TRUE(mail.waitForStarted());
    bool waiting = false;
    // Waits until add-email is blocked in its read, for about 30 seconds at most. Looking for the
    // lock earlier would prove nothing, because the process might not have got that far.
    for (int tries = 0; tries < 6000 && !waiting; ++tries) {
        waiting = reads_standard_input(mail.processId());
        if (!waiting) QThread::msleep(5);
    }
    ASSERT_TRUE(waiting) << "add-email never read its standard input";
    EXPECT_FALSE(QFile::exists(path("book.xml.lock")));

    // Meanwhile another writer of the book goes through at once.
    QElapsedTimer timer;
    timer.start();
    const Result added = orv({"add-contact", "book.xml", "Eve", "Stone", ""});
    EXPECT_EQ(added.exit, 0) << added.err;
    EXPECT_EQ(added.out, "6\n");
    // A writer that meets a held lock waits a few seconds before it gives up, so a quick finish
    // shows that there was no lock to wait for.
    EXPECT_LT(timer.elapsed(), 4000);

    // The body is larger than the 64 KiB a Linux pipe holds by default, so the message can't
    // arrive in one piece and has to be read to its end in several.
    const std::string message = "From: Kim Ode <kim@example.org>\nSubject: hi\n\n" + std::string(200000, 'x') + "\n";
    mail.write(message.data(), static_cast<qint64>(message.size()));
    mail.closeWriteChannel();
    const Result done = finish(mail, {"add-email"});
    EXPECT_EQ(done.exit, 0) << done.err;
    // The id is 7 because Eve took 6 in the meantime. The id must come from the book as it is
    // after the message was read, not from an earlier look at it.
    EXPECT_EQ(done.out, "Added Kim Ode <kim@example.org> as contact 7\n");
    const Result shown = orv({"show", "book.xml"});
    EXPECT_NE(shown.out.find("Contact\tEve.Stone\t"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("Contact\tKim.Ode\tkim@example.org\t"), std::string::npos) << shown.out;
}

TEST_F(SharingTest, LockOfAWriterThatDiedIsTakenOver) {
    const QString book = copy_of("book.xml");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // On the heap and never deleted, because the destructor of QLockFile would unlock and
        // remove the file.
        QLockFile* lock = new QLockFile(path("book.xml.lock"));  // never unlocked: the process dies
        // _exit ends the child without running the exit handlers and output buffers it inherited
        // from the test program. Its status tells the parent whether the lock was taken.
        _exit(lock->tryLock(0) ? 0 : 1);
    }
    int status = 0;
    // Collecting the child matters beyond its status: until then it is a zombie, its pid still
    // exists, and the lock would look as if its owner were alive.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Makes sure the scene is right: without a leftover lock the command below would succeed for
    // the wrong reason.
    ASSERT_TRUE(QFile::exists(path("book.xml.lock")));

    const Result result = orv({"add-contact", book, "Eve", "Stone", ""});
    EXPECT_EQ(result.exit, 0) << result.err;
    EXPECT_EQ(result.out, "6\n");
    EXPECT_EQ(names(), QStringList{"book.xml"});
}

TEST_F(SharingTest, KilledSavesLeaveTheOldOrTheNewBookWhole) {
    // Two large books that differ, in the form orv writes them: 8 MB, or 2 MB
    // for the slower sanitizer build (the kills fall in proportion anyway).
#if defined(__SANITIZE_ADDRESS__)
    constexpr int contacts = 5000;
#else
    constexpr int contacts = 20000;
#endif
    write_bytes(path("a-in.xml"), generated_book(contacts, 'a'));
    // One contact more and another letter, so the two books differ in length as well as in content
    // and neither can pass for the other.
    write_bytes(path("b-in.xml"), generated_book(contacts + 1, 'b'));
    // The saves are judged byte by byte, so the inputs first go through orv once. Saving a.xml or
    // b.xml again then gives exactly the text read back here.
    ASSERT_EQ(orv({"resave", "a-in.xml", "a.xml"}).exit, 0);
    ASSERT_EQ(orv({"resave", "b-in.xml", "b.xml"}).exit, 0);
    const std::string texts[2] = {read_bytes(path("a.xml")), read_bytes(path("b.xml"))};
    ASSERT_GT(texts[0].size(), 2000000u);
    ASSERT_NE(texts[0], texts[1]);

    QElapsedTimer timer;
    timer.start();
    // This save does two jobs: it makes the book that the killed saves will replace, and it
    // measures how long a save takes on this machine.
    ASSERT_EQ(orv({"resave", "a.xml", "book.xml"}).exit, 0);
    // At least 20 ms, so that the random range below is never empty.
    const qint64 save_ms = std::max<qint64>(timer.elapsed(), 20);

    int killed = 0;
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        QProcess process;
        prepare(process, dir.path(), Call());
        // Takes turns: round 0 saves b over a, round 1 saves a again. The new text therefore
        // usually differs from what is already there.
        process.start(QStringLiteral(ORV_BINARY), {"resave", round % 2 ? "a.xml" : "b.xml", "book.xml"});
        ASSERT_TRUE(process.waitForStarted());
        // Waits from 0 up to a quarter longer than the measured save. With 400 ms that is 0 to 499
        // ms, so kills are spread over the whole save and some rounds may finish first.
        QThread::msleep(static_cast<unsigned long>(QRandomGenerator::global()->bounded(save_ms + save_ms / 4)));
        if (process.state() == QProcess::Running) {
            // SIGKILL can't be caught, so orv gets no chance to tidy up or finish what it is
            // writing.
            kill(static_cast<pid_t>(process.processId()), SIGKILL);
            ++killed;
        }
        // The process has to be gone before the book is read, or the file could still change, and
        // exitStatus below is settled only after this.
        process.waitForFinished();
        const std::string now = read_bytes(path("book.xml"));
        // Anything but one of the two complete texts, such as a shortened or empty file, is a
        // failure. Only the size is printed, as the books are megabytes long.
        EXPECT_TRUE(now == texts[0] || now == texts[1]) << "a book of " << now.size() << " bytes";
        if (process.exitStatus() == QProcess::NormalExit) {
            EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        }
    }
    EXPECT_GT(killed, 10);  // the kills fell inside the saves

    // The next writer is not blocked by what the killed ones left.
    const Result result = orv({"resave", "b.xml", "book.xml"});
    EXPECT_EQ(result.exit, 0) << result.err;
    EXPECT_EQ(read_bytes(path("book.xml")), texts[1]);
    // One save that goes through must also leave no lock or temporary file of the killed ones
    // behind.
    EXPECT_EQ(names(), (QStringList{"a-in.xml", "a.xml", "b-in.xml", "b.xml", "book.xml"}));
}

TEST_F(SharingTest, OutputThatCannotBeWrittenFailsTheCommand) {
    const QString book = copy_of("book.xml");
    struct Case {
        QStringList call;
        int exit;
        std::string err;
    };
    const std::string full = "No space left on device\n";
    // The order matters: add-event uses the contact with id 6 that the case before it saved, and
    // the copy is made last so that it includes both changes.
    const Case cases[] = {
        {{"check", book}, 1, "orv: cannot write to standard output: " + full},
        {{"show", book}, 1, "orv: cannot write to standard output: " + full},
        {{"--help"}, 1, "orv: cannot write to standard output: " + full},
        {{"add-contact", "book.xml", "Eve", "Stone", ""},
         1,
         "orv: the contact was saved in book.xml under the id 6, but the id cannot be written to standard output: " +
             full},
        {{"add-event", "book.xml", "6", "Gig", "2024-06-01", "2000", "00", "late"},
         1,
         "orv: the event was saved in book.xml, but its row cannot be written to standard output: " + full},
        {{"resave", "book.xml", "copy.xml"}, 0, ""},  // writes nothing there, so nothing is lost
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.call.join(' ').toStdString());
        Call call;
        call.arguments = test.call;
        // On Linux every write to /dev/full fails with "No space left on device", which gives a
        // full disk without having to fill one.
        call.output_file = QStringLiteral("/dev/full");
        const Result result = run_orv(dir.path(), call);
        EXPECT_EQ(result.exit, test.exit);
        EXPECT_EQ(result.err, test.err);
    }
    // The changes were saved all the same.
    EXPECT_EQ(orv({"show", book}).out,
              std::string(book_rows) + "Contact\tEve.Stone\t\t\n\tGig\t20:00 Saturday, June 01, 2024\tlate\t\n");
    // The copy was made after both changes, so equal bytes show that the failed output kept
    // neither of them out of the file.
    EXPECT_EQ(read_bytes(path("copy.xml")), read_bytes(book));
}

TEST_F(SharingTest, FileSizeLimitFailsTheSaveAndKeepsTheOldFile) {
    write_bytes(path("out.xml"), "old contents\n");
    Call call;
    call.arguments = QStringList{"resave", data_path("book.xml"), "out.xml"};
    // Limits set with setrlimit survive an exec, so this one holds for orv when it starts.
    call.before_exec = [] {
        // 1024 bytes as both the soft and the hard limit. The sample book must be larger than that
        // for the save to fail as expected.
        const rlimit limit{1024, 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    const Result result = run_orv(dir.path(), call);
    // Exceeding the limit raises SIGXFSZ, which ends a process by default. An ordinary exit code 1
    // with an error text means that orv survived the signal and saw the write fail.
    EXPECT_EQ(result.exit, 1);  // not killed by SIGXFSZ
    EXPECT_EQ(result.err, "Cannot save out.xml: File too large\n");
    EXPECT_EQ(read_bytes(path("out.xml")), "old contents\n");
    EXPECT_EQ(names(), QStringList{"out.xml"});
}

TEST_F(SharingTest, OutOfMemoryIsReportedNeverAnAbort) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit leaves";
#else
    write_bytes(path("big.xml"), generated_book(40000, 'm'));
    // Runs `check` on a file with the address space limited to so many megabytes; the shift by 20
    // turns them into bytes. The file is a parameter because the search uses the small book and
    // the real test the big one.
    const auto under_limit = [&](rlim_t megabytes, const char* file) {
        Call call;
        call.arguments = QStringList{"check", QLatin1String(file)};
        call.before_exec = [megabytes] {
            const rlimit limit{megabytes << 20, megabytes << 20};
            setrlimit(RLIMIT_AS, &limit);
        };
        return run_orv(dir.path(), call);
    };
    // The least address space in which orv starts and opens a small book.
    rlim_t low = 16, high = 4096;
    // The search below relies on its upper end working, so that is checked first.
    ASSERT_EQ(under_limit(high, data_path("book.xml").toUtf8().constData()).exit, 0);
    // Halves the range while `high` is a limit known to work and `low` moves up to limits that
    // failed. The first try is (16 + 4096) / 2 = 2056 MB. It ends with `high` at most 2 MB above a
    // failing limit, and the steps below start from there.
    while (high - low > 2) {
        const rlim_t middle = (low + high) / 2;
        (under_limit(middle, data_path("book.xml").toUtf8().constData()).exit == 0 ? high : low) = middle;
    }
    // From there up to room for the 20 MB book: every run either counts the
    // contacts or says that memory ran out, while reading or while parsing.
    int opened = 0, refused = 0;
    // Seventeen runs, from 0 to 48 MB extra in steps of 3.
    for (rlim_t extra = 0; extra <= 48; extra += 3) {
        SCOPED_TRACE(extra);
        const Result result = under_limit(high + extra, "big.xml");
        if (result.exit == 0) {
            EXPECT_EQ(result.out, "40000\n");
            ++opened;
        } else {
            EXPECT_EQ(result.exit, 1);  // -1 would be an abort
            EXPECT_TRUE(result.err == "Not enough memory to open big.xml\n" || result.err == "Not enough memory\n")
                << result.err;
            // The comparison counts as 0 or 1, so only refusals that name the file are added up.
            // The shorter message is accepted but not counted.
            refused += result.err == "Not enough memory to open big.xml\n";
        }
    }
    // Both outcomes have to occur. Otherwise the range of limits missed the border between too
    // little memory and enough, and the loop proved less than it seems to.
    EXPECT_GT(refused, 0);
    EXPECT_GT(opened, 0);
#endif
}

TEST_F(SharingTest, SavesKeepTheOwnerAndRefuseLinksPipesAndDevices) {
    const QString book = copy_of("book.xml");
    // A second name for the same file. A save that puts a new file in place of one name would
    // leave the other with the old contents.
    ASSERT_EQ(link(QFile::encodeName(book).constData(), QFile::encodeName(path("linked.xml")).constData()), 0);
    Result result = orv({"add-contact", "linked.xml", "Eve", "Stone", ""});
    EXPECT_EQ(result.exit, 1);
    EXPECT_EQ(result.err,
              "Cannot save linked.xml: it has 2 hard links, and saving would split them into separate files. Save it "
              "under another name with Save As, or remove its other links first.\n");
    EXPECT_EQ(read_bytes(book), read_bytes(data_path("book.xml")));
    // Brings the book back to one link, or the later saves to it would be refused as well.
    ASSERT_TRUE(QFile::remove(path("linked.xml")));

    ASSERT_EQ(mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
    result = orv({"resave", book, "fifo"});
    EXPECT_EQ(result.exit, 1);
    EXPECT_EQ(result.err, "Cannot save fifo: it is a pipe (FIFO), not a regular file\n");

    // Refused at once, before anything is read.
    result = orv({"check", "/dev/zero"});
    EXPECT_EQ(result.exit, 1);
    EXPECT_EQ(result.err, "Cannot open /dev/zero: it is a device, not a file\n");

    // Everything above has already been checked for an ordinary user. Making a device file and
    // giving a file to another owner need privileges, so the rest is skipped without them.
    if (geteuid() != 0) GTEST_SKIP() << "the owner and device cases need root";
    // A null device of its own, so that a fault here cannot break the system's.
    ASSERT_EQ(mknod(QFile::encodeName(path("null")).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
    result = orv({"resave", book, "null"});
    EXPECT_EQ(result.exit, 1);
    EXPECT_EQ(result.err, "Cannot save null: it is a device, not a regular file\n");
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(path("null")).constData(), &info), 0);
    // Still a character device, so the refused save did not put a regular file in its place.
    EXPECT_TRUE(S_ISCHR(info.st_mode));

    // Here orv runs as root, so a newly created file would belong to root. Owner 65534 and mode
    // 0640 can be there afterwards only if the save preserved them.
    ASSERT_EQ(chown(QFile::encodeName(book).constData(), 65534, 65534), 0);
    ASSERT_EQ(chmod(QFile::encodeName(book).constData(), 0640), 0);
    result = orv({"add-contact", "book.xml", "Eve", "Stone", ""});
    EXPECT_EQ(result.exit, 0) << result.err;
    ASSERT_EQ(stat(QFile::encodeName(book).constData(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
    // The mask keeps the permission bits and drops the file type, which st_mode holds as well.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(names(), (QStringList{"book.xml", "fifo", "null"}));
}

}  // namespace
}  // namespace orv::test
