// SPDX-License-Identifier: MIT
// CAppDoc through the File menu's sequences: open, save, new, and what each
// failure leaves behind.

#include <QFileInfo>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <thread>

#include "app/document/contact_edits.h"
#include "app/files/file_path.h"
#include "tests/document/support.h"

using namespace orv::doc;
using namespace orv::files;

namespace orv::test {
namespace {

// The whole text of a saved empty book.
const char* const empty_book_text =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
    "<root version=\"1\">\n"
    "<map name=\"contacts\" count=\"0\" >\n"
    "\t</map>\n"
    "</root>\n";

// Gives the ids in the book's own iteration order, so the lists they are compared with have to use
// that order too.
std::vector<orv::UnsignedLong> ids_of(const orv::ContactBook& book) {
    std::vector<orv::UnsignedLong> ids;
    for (const auto& entry : book) ids.push_back(entry.first);
    return ids;
}

using AppDocTest = DocumentTest;

TEST_F(AppDocTest, OpensTheSampleBookAndItsWindowsCopy) {
    for (const char* name : {"book.xml", "book_crlf.xml"}) {
        SCOPED_TRACE(name);
        std::vector<QString> opened;
        // The lambda holds a reference to `opened`, which lives for one turn of the loop. The
        // connection is therefore cut at the end of the turn, or the next file would write through
        // a dead reference.
        const auto connection =
            QObject::connect(&doc, &CDocument::fileOpened, [&](const QString& file) { opened.push_back(file); });
        // Set beforehand so that the cleared flag further down is the work of DoOpen and not just
        // the initial state.
        doc.SetModifiedFlag();
        view.hints.clear();

        EXPECT_TRUE(doc.DoOpen(data_path(name)));
        // Both files must give the same book, so the line endings of the copy may not reach any
        // value.
        EXPECT_EQ(doc.m_contacts, sample_book());
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(view.hints, std::vector<int>{CAppDoc::HINT_REBUILD});
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(doc.GetPathName(), data_path(name));
        EXPECT_EQ(doc.GetTitle(), QLatin1String(name));
        EXPECT_EQ(opened, std::vector<QString>{data_path(name)});
        QObject::disconnect(connection);
    }
}

// One file that cannot be opened properly, with the single message it must cause. `kept` decides
// which half of the test applies.
struct FailedOpen {
    const char* file;     // in tests/data, in the temporary folder when it starts with '@', or absolute
    const char* message;  // "@" stands for the path
    // The ids read before the damage. Empty means that nothing was read and the book already open
    // must stay.
    std::vector<orv::UnsignedLong> kept;
};

// A file of which nothing can be read leaves the open book as it was; what
// was read of a damaged book becomes the book, untitled.
TEST_F(AppDocTest, FailedOpenShowsTheReasonAndKeepsTheBookOrWhatWasRead) {
    // A class name in Windows-1252 with terminal controls after it.
    orv::Bytes hostile = read_bytes(data_path("unknown_event.xml"));
    // Swaps the seven characters of the quoted name for one with a byte above ASCII and control
    // characters. The expected message shows byte EA as its UTF-8 letter and the controls as
    // visible \x1b and \x07, so a terminal that prints it does not obey them.
    hostile.replace(hostile.find("\"Party\""), 7, "\"F\xeate\x1b]0;x\x07\"");
    write_bytes(path("hostile.xml"), hostile);
    const FailedOpen cases[] = {
        {"/dev/zero", "Cannot open @: it is a device, not a file", {}},  // at once, nothing read
        {"@hostile.xml", "Cannot find F\xc3\xaate\\x1b]0;x\\x07 in root registry IEvent", {2}},
        {"empty.xml", "unexpected end of file looking for tag root", {}},
        {"wrong_root.xml", "unexpected end of file looking for tag root", {}},
        {"@missing.xml", "Cannot open @", {}},
        {"/proc/self/mem", "Cannot read @: Input/output error", {}},  // opens, then fails to read
        {"truncated.xml", "unexpected end of file looking for tag: string", {2}},
        {"unknown_event.xml", "Cannot find Party in root registry IEvent", {2}},
        {"wrong_tag.xml", "tag check fails... wanted: string: value got: signed_int at line: 44", {2}},
    };
    for (const FailedOpen& test : cases) {
        SCOPED_TRACE(test.file);
        // "@missing.xml" becomes missing.xml in the temporary folder, "/dev/zero" is used as it
        // stands, and a plain name is looked up in the test data.
        const QString file = test.file[0] == '@'   ? path(test.file + 1)
                             : test.file[0] == '/' ? QString::fromUtf8(test.file)
                                                   : data_path(test.file);
        ASSERT_TRUE(doc.DoOpen(data_path("book.xml")));
        // With contact 2 gone, the open book differs from the sample on disk. A contact 2 found
        // after a failed opening can only have come from the damaged file.
        ASSERT_TRUE(DeleteContact(doc, 2));  // an undo step, and a change not saved
        ASSERT_TRUE(doc.IsModified());
        messages.clear();
        view.hints.clear();

        EXPECT_FALSE(doc.DoOpen(file));
        // Exactly one message is expected, with the full path in place of the sign, so a reason
        // reported twice fails as well.
        EXPECT_EQ(messages, std::vector<std::string>{QString::fromUtf8(test.message).replace("@", file).toStdString()});
        if (test.kept.empty()) {
            // The open book, its file, its change and its undo step stay.
            orv::ContactBook open = sample_book();
            open.erase(2);
            EXPECT_EQ(doc.m_contacts, open);
            EXPECT_TRUE(view.hints.empty());
            EXPECT_EQ(doc.GetPathName(), data_path("book.xml"));
            EXPECT_TRUE(doc.IsModified());
            EXPECT_TRUE(doc.GetUndoStack().canUndo());
            continue;
        }
        EXPECT_EQ(ids_of(doc.m_contacts), test.kept);
        for (const orv::UnsignedLong id : test.kept) EXPECT_EQ(doc.m_contacts[id], sample_book()[id]);
        // The tree shows what the book holds, and nothing can be saved over the
        // damaged file by accident; what was read can be saved under a new name.
        EXPECT_EQ(view.hints, std::vector<int>{CAppDoc::HINT_REBUILD});
        EXPECT_TRUE(doc.GetPathName().isEmpty());
        EXPECT_EQ(doc.GetTitle(), QStringLiteral("Untitled"));
        // What was read exists nowhere as a file of its own, so it counts as unsaved. The undo
        // step is gone because it belonged to the book that was replaced.
        EXPECT_TRUE(doc.IsModified());
        EXPECT_FALSE(doc.GetUndoStack().canUndo());
    }
}

TEST_F(AppDocTest, ReadsAPipeToItsEnd) {
    const QByteArray fifo = QFile::encodeName(path("fifo"));
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    // Opening a pipe for writing blocks until someone opens it for reading, so the writer needs
    // its own thread; on this one the test would wait for itself forever.
    std::thread writer([&] {
        QFile file(path("fifo"));
        if (!file.open(QIODevice::WriteOnly)) return;
        const orv::Bytes text = read_bytes(data_path("book.xml"));
        // The last piece is whatever is left: 250 bytes would go out as 100, 100 and 50. The
        // reader sees the end when the QFile closes on leaving the lambda.
        for (std::size_t at = 0; at < text.size(); at += 100)
            file.write(text.data() + at, qMin<qint64>(100, qint64(text.size() - at)));
    });
    EXPECT_EQ(KindOfFile(path("fifo")), FileKind::Pipe);  // what the desktop program asks before it reads
    // EXPECT and not ASSERT: returning from here would destroy a thread that is still joinable,
    // which ends the whole program.
    EXPECT_TRUE(doc.DoOpen(path("fifo")));
    writer.join();
    EXPECT_EQ(doc.m_contacts, sample_book());
    // Nothing to compare: no reload is offered, which would wait on the pipe again.
    EXPECT_EQ(doc.CheckDisk(), DiskState::Unchanged);
}

TEST_F(AppDocTest, OutOfMemoryWhileOpeningSaysSo) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit leaves";
#else
    const QString big = path("big.xml");
    {
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 3 GiB stays below the size at which a file is refused outright, so the opening gets as
        // far as asking for memory.
        ASSERT_TRUE(file.resize(qint64{3} << 30));  // sparse
    }
    // The limit applies to the whole process that sets it, so the attempt runs through in_child
    // and its outcome comes back as text to be compared here.
    const std::string report = in_child([&] {
        long pages = 0;
        if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
            // The first number in statm is the size of the address space in pages. A failed read
            // leaves 0, which is reported below as a failed set-up.
            if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
            std::fclose(statm);
        }
        // Allows what is in use now plus 512 MiB. 50000 pages of 4096 bytes would give 204800000 +
        // 536870912 = 741670912 bytes, far too little for the file.
        const rlim_t room = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t{512} << 20);
        const rlimit limit{room, room};
        // This text differs from the expected report, so a limit that could not be set fails the
        // test instead of passing unnoticed.
        if (pages == 0 || setrlimit(RLIMIT_AS, &limit) != 0) return std::string("cannot limit memory");
        std::string result = doc.DoOpen(big) ? "opened" : "failed";
        for (const std::string& message : messages) result += "\n" + message;
        return result;
    });
    EXPECT_EQ(report, "failed\nNot enough memory to open " + big.toStdString());
#endif
}

TEST_F(AppDocTest, RefusesAFileLargerThanFourGigabytesWithoutReadingIt) {
    const QString big = path("big.xml");
    {
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 2 to the power 32 is 4294967296, one byte more than the largest size named in the
        // message. The qint64 is needed because the shift would overflow an int.
        ASSERT_TRUE(file.resize(qint64{1} << 32));  // sparse: nothing is really written
    }
    EXPECT_FALSE(doc.DoOpen(big));
    EXPECT_EQ(messages, std::vector<std::string>{"Cannot open " + big.toStdString() +
                                                 ": the file is larger than 4294967295 bytes"});
    // No book was open before, so an empty one shows that nothing was taken from the file.
    EXPECT_TRUE(doc.m_contacts.empty());
}

TEST_F(AppDocTest, SavesAnEmptyBookAsFiveLinesAndOpensItAgain) {
    ASSERT_TRUE(doc.DoNew());
    EXPECT_TRUE(doc.DoSave(path("empty.xml")));
    // Compared byte for byte, so the spaces before the closing brackets and the tab before the
    // closing map tag count as well.
    EXPECT_EQ(read_bytes(path("empty.xml")), empty_book_text);
    // A successful save makes the new file the document's own, although the book had no name
    // before.
    EXPECT_EQ(doc.GetPathName(), path("empty.xml"));

    CAppDoc again(capture());
    EXPECT_TRUE(again.DoOpen(path("empty.xml")));
    EXPECT_TRUE(again.m_contacts.empty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(AppDocTest, SavingWritesLineFeedsOnlyWhateverTheInput) {
    for (const char* name : {"book.xml", "book_crlf.xml"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(doc.DoOpen(data_path(name)));
        ASSERT_TRUE(doc.DoSave(path("out.xml")));
        // book.xml is the measure for both inputs. The second turn writes over the first one's
        // out.xml, so an old file must be replaced completely.
        EXPECT_EQ(read_bytes(path("out.xml")), read_bytes(data_path("book.xml")));
    }
}

TEST_F(AppDocTest, SaveAndReopenKeepsIdsContactsAddressesEventsAndTheEmail) {
    orv::ContactBook book;
    // Ids 3 and 7 leave gaps, so a reader that numbered the contacts afresh would be found out.
    book[3] = orv::Contact("Cy", "Dee", "cy@example.org");
    book[3].m_addresses.push_back({"1", "Main St", "Springfield", "IL", "62701", "USA"});
    // Line break, quotes, angle brackets and a ready-made entity in one value: each would come
    // back changed if it were escaped or decoded once too often or too seldom.
    book[3].m_events.push_back(event<orv::Gig>(at(2001, 2, 3, 4, 5), "two\r\nlines, \"quoted\" <b>&amp;</b>"));
    // Hour 24 is outside 0 to 23. Such a date has to survive the file as it is, not be corrected
    // or dropped.
    book[3].m_events.push_back(event<orv::Birthday>(at(2000, 1, 1, 24, 0), "invalid date"));
    // A contact without any name must still be written and read, with empty texts and not missing
    // ones.
    book[7] = orv::Contact("", "", "no-name@example.org");
    doc.m_contacts = book;
    doc.SetModifiedFlag();
    std::vector<QString> saved;
    QObject::connect(&doc, &CDocument::fileSaved, [&](const QString& file) { saved.push_back(file); });

    ASSERT_TRUE(doc.DoSave(path("book.xml")));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(saved, std::vector<QString>{path("book.xml")});

    // The e-mail addresses need layout 2.
    EXPECT_NE(read_bytes(path("book.xml")).find("<root version=\"2\">\n"), std::string::npos);
    CAppDoc reopened(capture());
    ASSERT_TRUE(reopened.DoOpen(path("book.xml")));
    EXPECT_EQ(reopened.m_contacts, book);
    EXPECT_TRUE(messages.empty());
}

// What the model's later layouts hold survives the document's save and
// open, and a second save writes the same bytes.
TEST_F(AppDocTest, LaterLayoutBooksSavedOpenedAndSavedAgainAreByteIdentical) {
    // Each turn starts again from the sample book, so nothing from the first is left in the
    // second. The fields set for both need layout 3; the card fields added in the second turn
    // raise it to 4.
    for (const int layout : {3, 4}) {
        SCOPED_TRACE(layout);
        doc.m_contacts = sample_book();
        orv::Contact& ann = doc.m_contacts[2];
        ann.m_email = "ann@example.org";
        ann.m_phones = {{"cell", "+44 7700 900123"}};
        ann.m_emails = {{"work", "ann@work.example"}};
        ann.m_note = "Two\nlines, \"quoted\"";
        ann.m_uid = "urn:uuid:0e8a4b2c-5d1f-4e3a-9b7c-2f6d8e1a3c5b";
        // Over 100000 characters in one kept line, far beyond the 16144 bytes a first name may
        // take, so long lines must not fall under that limit.
        ann.m_kept = {"KEY;ENCODING=b:" + orv::Bytes(100000, 'Q')};
        ann.m_addresses[0].po_box = "PO Box 7";
        ann.m_events.push_back(event<orv::Anniversary>(at(2015, 6, 20, 15, 0), "wedding"));
        if (layout == 4) {
            // Bytes such as FF can never be part of valid UTF-8, although the file declares that
            // encoding. The photo must come back unchanged all the same.
            ann.change_card().m_photo = {"image/jpeg", "\xFF\xD8\xFF" + orv::Bytes(100000, '\x80'), "", ""};
            ann.change_card().m_nicknames = {"Annie"};
            ann.change_card().m_urls = {{"blog", "https://ann.example"}};
        }
        const std::string first = "first" + std::to_string(layout) + ".xml",
                          second = "second" + std::to_string(layout) + ".xml";
        ASSERT_TRUE(doc.DoSave(path(first.c_str())));
        // rfind with a start of 0 can only match at the very beginning, so this asks whether the
        // file starts with the text, without searching through the large values.
        EXPECT_EQ(read_bytes(path(first.c_str()))
                      .rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
                             "<root version=\"" +
                                 std::to_string(layout) + "\">\n",
                             0),
                  0u);

        CAppDoc reopened;
        ASSERT_TRUE(reopened.DoOpen(path(first.c_str())));
        EXPECT_EQ(reopened.m_contacts, doc.m_contacts);
        ASSERT_TRUE(reopened.DoSave(path(second.c_str())));
        // Equal books alone would not show a changed order or spelling in the file; equal bytes
        // do.
        EXPECT_EQ(read_bytes(path(second.c_str())), read_bytes(path(first.c_str())));
        EXPECT_TRUE(messages.empty());
    }
}

// A book the earlier program wrote, whose contacts keep their cards' FN, N,
// NICKNAME, ORG, URL, PHOTO, ... as lines: opened, they are the fields,
// and saving writes layout 4.
TEST_F(AppDocTest, ABookOfTheEarlierLayoutOpensWithItsKeptLinesAsFields) {
    ASSERT_TRUE(doc.DoOpen(data_path("layout3_fields.xml")));
    // The result of find is used without a check, so the data file has to contain a contact with
    // id 1.
    const orv::Contact& john = *doc.m_contacts.find(1);
    EXPECT_EQ(john.card().m_nicknames, (std::vector<orv::Bytes>{"Johnny", "JQ"}));
    EXPECT_EQ(john.card().m_title, "Director, Research");
    EXPECT_EQ(john.card().m_photo.m_media_type, "image/png");
    // A line that has no field of its own stays among the kept lines, while those turned into
    // fields must have left the list.
    EXPECT_EQ(john.m_kept, std::vector<orv::Bytes>{"X-FOO:bar"});
    // Turning lines into fields on opening does not count as a change by the user, so closing the
    // book would not ask to save it.
    EXPECT_FALSE(doc.IsModified());
    ASSERT_TRUE(doc.DoSave(path("now.xml")));
    EXPECT_NE(read_bytes(path("now.xml")).find("<root version=\"4\">\n"), std::string::npos);
    CAppDoc reopened;
    ASSERT_TRUE(reopened.DoOpen(path("now.xml")));
    EXPECT_EQ(reopened.m_contacts, doc.m_contacts);
    EXPECT_TRUE(messages.empty());
}

TEST_F(AppDocTest, FileOfALaterLayoutIsRefusedWithItsNumber) {
    orv::Bytes text = read_bytes(data_path("book.xml"));
    // 18 is the length of the text searched for. The new text is just as long, so the number is
    // the only difference from a good book.
    text.replace(text.find("<root version=\"1\">"), 18, "<root version=\"5\">");
    write_bytes(path("later.xml"), text);
    EXPECT_FALSE(doc.DoOpen(path("later.xml")));
    EXPECT_EQ(messages, std::vector<std::string>{"This book uses file layout 5; this program reads layouts 1 to 4"});
    // A later layout is refused as a whole. Unlike a damaged file, it leaves no contacts that were
    // read before the error.
    EXPECT_TRUE(doc.m_contacts.empty());
}

TEST_F(AppDocTest, WindowsLineBreakInsideDetailsReadsBackAsStored) {
    // The Windows program stores a typed CR LF through a text-mode stream.
    orv::Bytes text = read_bytes(data_path("book_crlf.xml"));
    const orv::Bytes from = "value=\"Budget review\"";
    ASSERT_NE(text.find(from), orv::Bytes::npos);
    // A text-mode stream writes CR LF for every LF, so a stored CR LF becomes CR CR LF. The value
    // grows from 13 to 15 bytes, and nothing else on the line is touched.
    text.replace(text.find(from), from.size(), "value=\"Budget\r\r\nreview\"");
    write_bytes(path("windows.xml"), text);

    ASSERT_TRUE(doc.DoOpen(path("windows.xml")));
    const auto* meeting = dynamic_cast<const orv::Event*>(doc.m_contacts[5].m_events.at(0).get());
    // The cast gives null if the first entry of contact 5 is of another kind, so the test must
    // stop here before the pointer is used.
    ASSERT_NE(meeting, nullptr);
    // Both carriage returns stay. XML's usual rule of turning line breaks into a single LF must
    // not be applied to values.
    EXPECT_EQ(meeting->m_details, "Budget\r\r\nreview");
}

TEST_F(AppDocTest, ByteOrderMarkAndValuesStoredByteForByteOpenAsStoredAndSurviveASave) {
    // Some editors put a UTF-8 byte-order mark first; the Windows program
    // stores values byte for byte, reference texts included.
    orv::Bytes text = read_bytes(data_path("book.xml"));
    const orv::Bytes from = "length=\"13\" value=\"Budget review\"";
    ASSERT_NE(text.find(from), orv::Bytes::npos);
    // The length goes up with the text: "Budget &#38; review" has 6 + 1 + 5 + 1 + 6 = 19
    // characters, counting the reference as the five it is written with.
    text.replace(text.find(from), from.size(), "length=\"19\" value=\"Budget &#38; review\"");
    write_bytes(path("windows.xml"), "\xEF\xBB\xBF" + text);

    ASSERT_TRUE(doc.DoOpen(path("windows.xml")));
    EXPECT_TRUE(messages.empty());
    const auto* meeting = dynamic_cast<const orv::Event*>(doc.m_contacts[5].m_events.at(0).get());
    ASSERT_NE(meeting, nullptr);
    // The reference is not turned into an ampersand, because the value is taken as stored.
    EXPECT_EQ(meeting->m_details, "Budget &#38; review");

    // The saver has to write the text so that the next opening gives the five characters of the
    // reference again, and not the sign they stand for.
    ASSERT_TRUE(doc.DoSave(path("saved.xml")));
    CAppDoc reopened;
    ASSERT_TRUE(reopened.DoOpen(path("saved.xml")));
    EXPECT_EQ(reopened.m_contacts, doc.m_contacts);
}

TEST_F(AppDocTest, NewAfterOpenLeavesAnEmptyUntitledBookAndClearsTheTree) {
    ASSERT_TRUE(doc.DoOpen(data_path("book.xml")));
    doc.SetModifiedFlag();
    view.hints.clear();

    EXPECT_TRUE(doc.DoNew());
    EXPECT_TRUE(doc.m_contacts.empty());
    // A new book sends the clearing hint, not the rebuilding one that goes with an opening.
    EXPECT_EQ(view.hints, std::vector<int>{CAppDoc::HINT_CLEAR});
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("Untitled"));

    ASSERT_TRUE(doc.DoSave(path("new.xml")));
    // The saved bytes show that nothing of the book opened before is left, neither a contact nor a
    // count.
    EXPECT_EQ(read_bytes(path("new.xml")), empty_book_text);
}

TEST_F(AppDocTest, TextTooLongForTheFormatLeavesTheOldFileAndTheFlag) {
    write_bytes(path("book.xml"), "old contents\n");
    // 16200 bytes are 56 more than the 16144 that fit.
    doc.m_contacts[1] = orv::Contact(orv::Bytes(16200, 'x'), "Long", "");
    doc.SetModifiedFlag();

    EXPECT_FALSE(doc.DoSave(path("book.xml")));
    // The message names the contact by id and by the first 40 characters of its name, so an
    // overlong name does not fill the message box.
    EXPECT_EQ(messages, std::vector<std::string>{"Cannot save contact 1 (" + std::string(40, 'x') +
                                                 "...): the first name takes 16200 bytes in the file; at most 16144 "
                                                 "fit"});
    EXPECT_EQ(read_bytes(path("book.xml")), "old contents\n");
    EXPECT_TRUE(doc.IsModified());
    // A save that failed does not make its target the document's file; a later save would
    // otherwise go there without asking.
    EXPECT_TRUE(doc.GetPathName().isEmpty());
    // The folder holds only the old file, so no half-written or temporary one is left behind.
    EXPECT_EQ(files(), QStringList{"book.xml"});
}

TEST_F(AppDocTest, StatusTextIsTheTextAndTheValueInBrackets) {
    std::vector<QString> shown;
    QObject::connect(&doc, &CDocument::statusChanged, [&](const QString& text) { shown.push_back(text); });
    EXPECT_TRUE(doc.OnUpdateStatus().isEmpty());
    struct Case {
        const char* text;
        qint32 value;
        const char* status;
    };
    // Covers a negative value, the largest qint32, an empty text, which leaves the space in front
    // of the bracket, and a text containing %1, which must not be taken for a placeholder when the
    // status is put together.
    for (const Case& test : {Case{"Contact", 0, "Contact [0]"}, Case{"Address", -12, "Address [-12]"},
                             Case{"", 2147483647, " [2147483647]"}, Case{"50%1 off", 3, "50%1 off [3]"}}) {
        doc.SetStatus(QString::fromUtf8(test.text), test.value);
        EXPECT_EQ(doc.OnUpdateStatus(), QString::fromUtf8(test.status));
        // back() on an empty vector is undefined, so the test stops here if no signal came.
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), QString::fromUtf8(test.status));
    }
}

TEST(CDocumentTest, TellsEveryViewButTheSender) {
    CDocument doc;
    RecordingView first, second;
    doc.AddView(&first);
    doc.AddView(&second);
    doc.AddView(&first);  // once only
    // The sender already shows its own change, so it is skipped: hint 8 reaches the second view
    // alone. With no sender, 11 reaches both, and the first view gets it once although it was
    // added twice.
    doc.UpdateAllViews(&first, 8);
    doc.UpdateAllViews(nullptr, 11);
    EXPECT_EQ(first.hints, std::vector<int>{11});
    EXPECT_EQ(second.hints, (std::vector<int>{8, 11}));
    EXPECT_EQ(second.senders, (std::vector<CView*>{&first, nullptr}));

    doc.RemoveView(&second);
    doc.UpdateAllViews(nullptr, 8);
    // Still the two hints from before: a removed view hears nothing more.
    EXPECT_EQ(second.hints.size(), 2u);
    EXPECT_EQ(first.hints, (std::vector<int>{11, 8}));
}

TEST(CDocumentTest, TitleFollowsThePathAndSignalsReportChangesOnly) {
    CDocument doc;
    std::vector<QString> titles;
    std::vector<bool> flags;
    QObject::connect(&doc, &CDocument::titleChanged, [&](const QString& title) { titles.push_back(title); });
    QObject::connect(&doc, &CDocument::modifiedChanged, [&](bool modified) { flags.push_back(modified); });

    EXPECT_EQ(doc.GetTitle(), QStringLiteral("Untitled"));
    doc.SetPathName("/home/ann/contacts/friends.xml");
    doc.SetPathName("/home/ann/contacts/friends.xml");
    // Three calls so far but one titleChanged, because the title is the file name alone and stays
    // friends.xml when only the folder differs.
    doc.SetPathName("/home/ann/old/friends.xml");  // same title
    EXPECT_EQ(doc.GetPathName(), QStringLiteral("/home/ann/old/friends.xml"));
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("friends.xml"));
    doc.SetPathName("relative.xml");
    // A relative path is completed with the current folder when it is set, so a later change of
    // folder does not move the document's file.
    EXPECT_EQ(doc.GetPathName(), QDir::current().absoluteFilePath("relative.xml"));
    EXPECT_TRUE(doc.DoNew());
    EXPECT_EQ(titles, (std::vector<QString>{"friends.xml", "relative.xml", "Untitled"}));

    doc.SetModifiedFlag();
    doc.SetModifiedFlag(true);
    doc.SetModifiedFlag(false);
    // The repeated true sends nothing. The list also shows that neither DoNew nor the paths set
    // above reported a change to a flag that was already false.
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace orv::test
