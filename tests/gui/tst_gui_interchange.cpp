// SPDX-License-Identifier: MIT
// Contacts in and out of the desktop program: File > Import and Export
// through the scripted file dialog, Cut, Copy and Paste of a contact as its
// vCard, vCard files and text dropped on the window; each import one step
// on the undo stack, its warnings in one message.

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <QUrl>

#include <memory>

#include "app/document/book_uids.h"
#include "app/document/contact_edits.h"
#include "interchange/vcard_writer.h"
#include "tests/gui/gui_test_support.h"

using namespace orv::test;

namespace {

const QByteArray kTwoCards =
    "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:ann-1\r\nFN:Ann Lee\r\nN:Lee;Ann;;;\r\nEMAIL:ann@example.org\r\n"
    "BDAY:19900412\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:bob-2\r\nFN:Bob Stone\r\nN:Stone;Bob;;;\r\nEND:VCARD\r\n";

// Keeps the rows whose text begins with "0|", so rows below a contact, such as the one for Ann's
// birthday, don't enter the comparison.
QStringList ContactRowsOf(CColumnTreeCtrl& tree) {
    QStringList rows;
    for (const QString& row : Rows(tree))
        if (row.startsWith(QLatin1String("0|"))) rows << row;
    return rows;
}

}  // namespace

// Each test builds its own Hooks and then its Program. The order of declaration matters: the
// Program refers to the hooks, and being declared later it is destroyed first. What a dialog or
// question should answer is queued in the hooks before the command that opens it runs; afterwards
// the hooks hold the requests, questions and messages that came up.
class TestGuiInterchange : public QObject {
    Q_OBJECT

    std::unique_ptr<TempSettings> m_settings;
    // One directory serves all the tests, and files stay in it from one test to the next. A name
    // that must not exist, such as gone.vcf, therefore must not be written by any other test.
    QTemporaryDir m_dir;

    // Returns the full path of the file it has written. A failure ends the program through qFatal,
    // because QVERIFY returns without a value and can't be used in a function that returns a
    // string.
    QString File(const char* name, const QByteArray& bytes) {
        const QString path = m_dir.filePath(QLatin1String(name));
        if (!WriteFile(path, bytes)) qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    void initTestCase() {
        GUI_REQUIRE_FONT();
        m_settings = std::make_unique<TempSettings>();
    }

    // Qt Test calls this before each test and before each data row. The clipboard belongs to the
    // whole process, so without clearing it a card copied by one test would still be there for the
    // next.
    void init() { QGuiApplication::clipboard()->clear(); }

    void importIsOneStepThatUndoTakesBack() {
        Hooks hooks;
        Program program(hooks);
        QVERIFY(program.started);
        const QString first = File("two.vcf", kTwoCards);
        // This card has bare line feeds and neither VERSION, UID nor N. With no N to split the
        // name, the row shows FN whole, "Cid Moss", where the cards with N show "Ann.Lee" and
        // "Bob.Stone".
        const QString second = File("one.vcf", "BEGIN:VCARD\nFN:Cid Moss\nEND:VCARD\n");
        hooks.choices.push_back(FileChoice{{first, second}, QStringLiteral("vCard Files (*.vcf *.vcard)")});
        program.Command(ID_FILE_IMPORT);
        // Both files come from a single dialog, which has to allow several existing files to be
        // picked.
        QCOMPARE(hooks.fileRequests.size(), std::size_t{1});
        QCOMPARE(hooks.fileRequests[0].fileMode, QFileDialog::ExistingFiles);
        QCOMPARE(ContactRowsOf(program.tree()),
                 QStringList({"0|Contact|Ann.Lee|ann@example.org|", "0|Contact|Bob.Stone||", "0|Contact|Cid Moss||"}));
        QVERIFY(hooks.messages.isEmpty());
        QVERIFY(program.doc()->IsModified());
        QAction* undo = program.frame()->FindAction(ID_EDIT_UNDO);
        // The count covers both files, 2 cards from the first and 1 from the second, so one undo
        // has to remove all three.
        QCOMPARE(undo->text(), QStringLiteral("&Undo Import 3 Contacts"));
        undo->trigger();
        QApplication::processEvents();
        QVERIFY(ContactRowsOf(program.tree()).isEmpty());
        // Undoing the import brings the document back to its unmodified state, not merely to an
        // empty list.
        QVERIFY(!program.doc()->IsModified());
        program.Command(ID_EDIT_REDO);
        QCOMPARE(ContactRowsOf(program.tree()).size(), 3);

        // Cancelled: nothing happens.
        program.Command(ID_FILE_IMPORT);
        // The one queued choice was used up by the first import, so this dialog returns nothing
        // and the three contacts brought back by redo stay as they are.
        QCOMPARE(program.doc()->m_contacts.size(), std::size_t{3});
    }

    // An import that left nothing out says in the status bar for a few
    // seconds how many contacts arrived; one with warnings says it in its
    // message.
    void importSaysHowManyArrived() {
        Hooks hooks;
        Program program(hooks);
        hooks.choices.push_back(FileChoice{{File("two.vcf", kTwoCards)}, QString()});
        program.Command(ID_FILE_IMPORT);
        QVERIFY(hooks.messages.isEmpty());
        // Checked right after the command, while the passing message is still shown; the wait of
        // up to 8000 ms that follows covers the time until it gives way.
        QCOMPARE(program.frame()->GetMessageText(), QStringLiteral("2 contacts imported"));
        // Then what the status bar says of the contacts that arrived, highlighted.
        QTRY_COMPARE_WITH_TIMEOUT(program.frame()->GetMessageText(), QStringLiteral("2 contacts selected"), 8000);

        // The file repeats the two known cards and adds Cid, who has no UID to clash. Two cards
        // are skipped with a warning each and one is added, hence "1 contact imported, with 2
        // warnings".
        hooks.choices.push_back(
            FileChoice{{File("again.vcf", kTwoCards + "BEGIN:VCARD\nFN:Cid Moss\nEND:VCARD\n")}, QString()});
        program.Command(ID_FILE_IMPORT);
        QCOMPARE(hooks.messages.size(), 1);
        QVERIFY(hooks.messages[0].startsWith(QLatin1String("1 contact imported, with 2 warnings:")));
        // With warnings the count goes into the message box, so the status bar must not show it as
        // well.
        QCOMPARE(program.frame()->GetMessageText(), QStringLiteral("Ready"));
    }

    void importWarningsComeInOneShortenedMessage() {
        Hooks hooks;
        Program program(hooks);
        QByteArray cards = kTwoCards;
        for (int i = 0; i < 200; ++i) cards += "BEGIN:VCARD\nFN:Never Ended\n";
        const QString path = File("many.vcf", cards);
        hooks.choices.push_back(FileChoice{{path}, QString()});
        program.Command(ID_FILE_IMPORT);
        QCOMPARE(program.doc()->m_contacts.size(), std::size_t{2});
        QCOMPARE(hooks.messages.size(), 1);
        const QString message = hooks.messages[0];
        QVERIFY2(
            message.startsWith(QLatin1String("2 contacts imported, with 200 warnings:\nmany.vcf: line 15: the card "
                                             "has no END:VCARD and was skipped\n")),
            qPrintable(message.left(300)));
        // The shortened message says how many lines there were in all, so that the cut is visible
        // to the user.
        QVERIFY2(message.contains(QLatin1String("lines in all")), qPrintable(message.right(300)));
        // At most 31 line breaks means at most 32 lines, the heading included. Uncut, the heading
        // and 200 warnings would take 201 lines.
        QVERIFY(message.count(QLatin1Char('\n')) <= 31);

        // Known UIDs are left out the same way; nothing new, nothing changed.
        hooks.messages.clear();
        hooks.choices.push_back(FileChoice{{File("again.vcf", kTwoCards)}, QString()});
        program.Command(ID_FILE_IMPORT);
        QCOMPARE(hooks.messages,
                 QStringList{"0 contacts imported, with 2 warnings:\n"
                             "again.vcf: line 1: the card has the UID of a contact already in the book and was "
                             "skipped\n"
                             "again.vcf: line 9: the card has the UID of a contact already in the book and was "
                             "skipped"});
        // The top of the undo stack is still the first import: one that adds nothing must not push
        // an empty step.
        QCOMPARE(program.frame()->FindAction(ID_EDIT_UNDO)->text(), QStringLiteral("&Undo Import 2 Contacts"));
    }

    // Whatever the file is called: a Google CSV named .txt and an LDIF
    // named .vcf are read by what they hold.
    void importReadsCsvAndLdifByTheirContent() {
        Hooks hooks;
        Program program(hooks);
        const QString csv = File("google.txt",
                                 "First Name,Last Name,E-mail 1 - Label,E-mail 1 - Value\r\n"
                                 "Ann,Lee,* Work,ann@example.org\r\n");
        const QString ldif = File("thunderbird.vcf",
                                  "dn: cn=Bob Ray,mail=bob@example.org\nobjectclass: top\n"
                                  "givenName: Bob\nsn: Ray\nmail: bob@example.org\n\n");
        // The order of the files decides the ids: the CSV comes first, so Ann becomes contact 1
        // and Bob contact 2.
        hooks.choices.push_back(FileChoice{{csv, ldif}, QString()});
        program.Command(ID_FILE_IMPORT);
        QCOMPARE(hooks.messages, QStringList());
        const orv::ContactBook& book = program.doc()->m_contacts;
        QCOMPARE(book.size(), std::size_t{2});
        QCOMPARE(book.find(1)->m_first, orv::Bytes("Ann"));
        QCOMPARE(book.find(1)->m_email, orv::Bytes("ann@example.org"));
        QCOMPARE(book.find(2)->m_last, orv::Bytes("Ray"));
        QCOMPARE(book.find(2)->m_email, orv::Bytes("bob@example.org"));
        // Asked of the stack itself, the text lacks the "&Undo " that the menu action puts before
        // it. Two files of different formats still make one step.
        QCOMPARE(program.doc()->GetUndoStack().undoText(), QStringLiteral("Import 2 Contacts"));
    }

    void importOfAFileThatCannotBeReadAddsNothing() {
        Hooks hooks;
        Program program(hooks);
        // The good file comes first, so its two cards could already have been read when the
        // missing one fails. They must be dropped too: an import with an unreadable file is all or
        // nothing.
        hooks.choices.push_back(FileChoice{{File("good.vcf", kTwoCards), m_dir.filePath("gone.vcf")}, QString()});
        program.Command(ID_FILE_IMPORT);
        // The message gives the file name without its directory.
        QCOMPARE(hooks.messages, QStringList{"Cannot open gone.vcf"});
        QVERIFY(program.doc()->m_contacts.empty());
        QVERIFY(!program.doc()->IsModified());
        QVERIFY(!program.doc()->GetUndoStack().canUndo());
    }

    // The number in each row is an index into the list of filters in the test below, so the two
    // must be kept in the same order.
    void exportWritesWhatTheFilterSays_data() {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("start");
        QTest::newRow("vCard 4.0") << 0 << QStringLiteral("BEGIN:VCARD\r\nVERSION:4.0\r\n");
        QTest::newRow("vCard 3.0") << 1 << QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\n");
        QTest::newRow("iCalendar") << 2 << QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n");
        QTest::newRow("CSV") << 3 << QStringLiteral("First Name,Middle Name,Last Name,");
        QTest::newRow("LDIF") << 4 << QStringLiteral("dn: cn=Ann Lee,mail=ann@example.org\n");
    }

    void exportWritesWhatTheFilterSays() {
        QFETCH(int, filter);
        QFETCH(QString, start);
        Hooks hooks;
        const QString book = m_dir.filePath("book.xml");
        // The birthday has a time and a details text besides its date, which lets the checks below
        // show what each format keeps of them.
        QVERIFY(SaveBook(book, [](orv::ContactBook& b) {
            b[1] = orv::Contact("Ann", "Lee", "ann@example.org");
            b[1].m_events.push_back(MakeEvent("Birthday", 1990, 4, 12, 8, 30, "cake"));
        }));
        Program program(hooks, {book});
        // The name has no extension, for example "out0", so the format can come from nothing but
        // the chosen filter.
        const QString out = m_dir.filePath(QStringLiteral("out%1").arg(filter));
        const QStringList filters = {"vCard 4.0 (*.vcf)", "vCard 3.0 (*.vcf)", "iCalendar, the events (*.ics)",
                                     "CSV, as Google Contacts writes it (*.csv)",
                                     "LDIF, as Thunderbird writes it (*.ldif)"};
        hooks.choices.push_back(FileChoice{{out}, filters[filter]});
        program.Command(ID_FILE_EXPORT);
        // The suggested name is that of the open book with its extension changed, book.xml to
        // book.vcf.
        QCOMPARE(hooks.fileRequests.back().initialName, m_dir.filePath("book.vcf"));
        QVERIFY(hooks.fileRequests.back().suffixFromFilter);
        const QByteArray text = ReadFile(out);
        QVERIFY2(text.startsWith(start.toUtf8()), text.left(80).constData());
        // Version 4.0 writes date and time in the compact form, 19900412T083000. Version 3.0
        // writes the same moment with separators and names the value type. Both carry the details
        // in a parameter.
        if (filter == 0) QVERIFY(text.contains("BDAY;X-ORV-DETAILS=cake:19900412T083000\r\n"));
        if (filter == 1) QVERIFY(text.contains("BDAY;VALUE=date-time;X-ORV-DETAILS=cake:1990-04-12T08:30:00\r\n"));
        // The CSV row holds the date without the time. The leading line break ties the match to
        // the start of a row after the header.
        if (filter == 3) QVERIFY(text.contains("\r\nAnn,,Lee,,,,,,,,,,,1990-04-12,"));
        // LDIF splits the date into three attributes, with the month padded to two digits: 4
        // becomes 04.
        if (filter == 4) QVERIFY(text.contains("\nbirthyear: 1990\nbirthmonth: 04\nbirthday: 12\n"));
        QVERIFY(hooks.messages.isEmpty());
        // Exporting is not saving: it must leave the state of the document alone.
        QVERIFY(!program.doc()->IsModified());
    }

    void exportSaysWhatItLeftOut() {
        Hooks hooks;
        Program program(hooks);
        // Written straight into the book rather than through an edit, so an event with an invalid
        // time can be set up.
        program.doc()->m_contacts[1] = orv::Contact("Ann", "Lee", "");
        // Hours run from 0 to 23, so 24 makes the event invalid.
        program.doc()->m_contacts[1].m_events.push_back(MakeEvent("Gig", 2024, 1, 1, 24, 0, "late"));  // invalid
        const QString out = m_dir.filePath("events.ics");
        hooks.choices.push_back(FileChoice{{out}, QStringLiteral("iCalendar, the events (*.ics)")});
        program.Command(ID_FILE_EXPORT);
        // The file is saved all the same; the warning names the contact by id and name, and the
        // event, so the user can find what is missing.
        QCOMPARE(hooks.messages, QStringList{"events.ics was saved, with 1 warning:\ncontact 1 (Ann Lee): the event "
                                             "\"Gig\" has an invalid date and was left out"});
        QVERIFY(ReadFile(out).startsWith("BEGIN:VCALENDAR"));
    }

    void copyAndCutPutTheContactsVcardOnTheClipboard() {
        Hooks hooks;
        Program program(hooks);
        hooks.choices.push_back(FileChoice{{File("two.vcf", kTwoCards)}, QString()});
        program.Command(ID_FILE_IMPORT);
        CColumnTreeCtrl& tree = program.tree();
        QAction* copy = program.frame()->FindAction(ID_EDIT_COPY);
        QAction* cut = program.frame()->FindAction(ID_EDIT_CUT);
        tree.setCurrentItem(tree.topLevelItem(0).child(0));  // Ann's birthday
        // Copy and Cut work on contacts, so with an event as the current row both are disabled.
        QVERIFY(!copy->isEnabled() && !cut->isEnabled());
        tree.setCurrentItem(tree.topLevelItem(0));
        QVERIFY(copy->isEnabled() && cut->isEnabled());
        program.Command(ID_EDIT_COPY);
        const orv::Contact& ann = *program.doc()->m_contacts.find(1);
        // The expected card comes from the writer itself, given the same contact and id, so the
        // test holds whatever the exact layout of a card is.
        const QByteArray card = QByteArray::fromStdString(orv::interchange::write_vcard(ann, 1).text);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        // The same card is offered twice, as text/vcard for programs that know the type and as
        // plain text for the others.
        QCOMPARE(data->data(QStringLiteral("text/vcard")), card);
        QCOMPARE(data->text(), QString::fromUtf8(card));

        tree.setCurrentItem(tree.topLevelItem(1));
        program.Command(ID_EDIT_CUT);
        QCOMPARE(ContactRowsOf(tree), QStringList{"0|Contact|Ann.Lee|ann@example.org|"});
        // The card must still be on the clipboard once the contact has left the book, or Cut would
        // lose it.
        QVERIFY(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/vcard")).contains("FN:Bob Stone"));
        QCOMPARE(program.frame()->FindAction(ID_EDIT_UNDO)->text(), QStringLiteral("&Undo Cut Bob Stone"));
    }

    void pasteImportsTheVcardTextAsOneStep() {
        Hooks hooks;
        Program program(hooks);
        QAction* paste = program.frame()->FindAction(ID_EDIT_PASTE);
        QGuiApplication::clipboard()->setText(QStringLiteral("just words"));
        // Gives the program a chance to handle the clipboard's change before the state of the
        // action is read.
        QApplication::processEvents();
        QVERIFY(!paste->isEnabled());
        // setText offers plain text without a vCard type, so Paste has to recognise the cards by
        // their content.
        QGuiApplication::clipboard()->setText(QString::fromUtf8(kTwoCards));
        QApplication::processEvents();
        QVERIFY(paste->isEnabled());
        program.Command(ID_EDIT_PASTE);
        QCOMPARE(program.doc()->m_contacts.size(), std::size_t{2});
        QCOMPARE(program.frame()->FindAction(ID_EDIT_UNDO)->text(), QStringLiteral("&Undo Paste 2 Contacts"));
        // The first of the pasted contacts becomes the current row.
        QCOMPARE(program.tree().GetItemText(program.tree().currentItem(), 1), QStringLiteral("Ann.Lee"));

        // A contact copied and pasted in the same book: asked, it becomes a
        // copy that stores no UID, and outside the book it has one of its own.
        program.tree().setCurrentItem(program.tree().topLevelItem(1));
        program.Command(ID_EDIT_COPY);
        hooks.answers.push_back(Answer::AddNew);
        program.Command(ID_EDIT_PASTE);
        // One question for two pastes: the first met no known UID and asked nothing.
        QCOMPARE(hooks.questions.size(), 1);
        QCOMPARE(ContactRowsOf(program.tree()),
                 QStringList({"0|Contact|Ann.Lee|ann@example.org|", "0|Contact|Bob.Stone||", "0|Contact|Bob.Stone||"}));
        QCOMPARE(program.doc()->m_contacts.find(2)->m_uid, orv::Bytes("bob-2"));
        QCOMPARE(program.doc()->m_contacts.find(3)->m_uid, orv::Bytes());
        // The copy stores an empty UID, yet the one worked out for it with its id must differ from
        // Bob's, or other programs would take the two for the same contact.
        QVERIFY(EffectiveUid(*program.doc()->m_contacts.find(3), 3) != orv::Bytes("bob-2"));
        QVERIFY(hooks.messages.isEmpty());
    }

    // Pasting cards of contacts the book has asks whether they are added
    // as new contacts (the default: copies with UIDs of their own) or
    // replace those contacts, which keep their ids; Cancel adds nothing.
    // Ann and Bob change after they are copied.
    void pasteOfCardsTheBookHasAsks_data() {
        QTest::addColumn<bool>("both");  // both cards pasted, else Bob's alone
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("undo");
        const QString ann = QStringLiteral("0|Contact|Ann.Lee|ann@example.org|");
        // The new copy gets the next id, 3, and so comes after Robert, who keeps his changed name.
        QTest::newRow("added as new") << false << Answer::AddNew
                                      << QStringList{ann, "0|Contact|Robert.Stone||", "0|Contact|Bob.Stone||"}
                                      << "&Undo Paste 1 Contact";
        QTest::newRow("replacing") << false << Answer::Replace << QStringList{ann, "0|Contact|Bob.Stone||"}
                                   << "&Undo Paste 1 Contact";
        // Cancelling leaves the earlier edit on top of the undo stack. Its text names the contact
        // as he was before the edit, Bob and not Robert.
        QTest::newRow("cancelled") << false << Answer::Cancel << QStringList{ann, "0|Contact|Robert.Stone||"}
                                   << "&Undo Edit Bob Stone";
        // Ann's row shows her e-mail again although it was cleared after the copy, which proves
        // that her card replaced her too.
        QTest::newRow("two cards replacing")
            << true << Answer::Replace << QStringList{ann, "0|Contact|Bob.Stone||"} << "&Undo Paste 2 Contacts";
    }
    void pasteOfCardsTheBookHasAsks() {
        QFETCH(bool, both);
        QFETCH(Answer, answer);
        QFETCH(QStringList, rows);
        QFETCH(QString, undo);
        Hooks hooks;
        Program program(hooks);
        hooks.choices.push_back(FileChoice{{File("two.vcf", kTwoCards)}, QString()});
        program.Command(ID_FILE_IMPORT);
        CColumnTreeCtrl& tree = program.tree();
        tree.setCurrentItem(tree.topLevelItem(both ? 0 : 1));
        if (both) program.Command(ID_EDIT_SELECT_ALL);
        program.Command(ID_EDIT_COPY);
        // Changed after the copy: Ann loses her e-mail, Bob is Robert.
        orv::Contact ann = *program.doc()->m_contacts.find(1);
        ann.m_email.clear();
        orv::Contact bob = *program.doc()->m_contacts.find(2);
        bob.m_first = "Robert";
        // Ann changes only when her card is pasted as well. In the other rows she must come
        // through untouched, with her e-mail.
        if (both) QVERIFY(EditContact(*program.doc(), 1, ann));
        // Bob is edited last, so that his edit is the step on top when the paste is cancelled.
        QVERIFY(EditContact(*program.doc(), 2, bob));

        hooks.answers.push_back(answer);
        program.Command(ID_EDIT_PASTE);
        // The question names contacts as the book has them now, so it says Robert Stone although
        // the card on the clipboard says Bob.
        QCOMPARE(hooks.questions,
                 QStringList{both ? QStringLiteral("The book already has 2 of the pasted cards (the same UIDs): Ann "
                                                   "Lee, Robert Stone.\n\nAdd them as new contacts, or replace the "
                                                   "existing contacts with them?")
                                  : QStringLiteral("The book already has Robert Stone, with the UID of the pasted "
                                                   "card.\n\nAdd the card as a new contact, or replace the existing "
                                                   "contact with it?")});
        const QList<Answer> offered{Answer::AddNew, Answer::Replace, Answer::Cancel};
        // One list of offers, because a paste asks once however many of its cards are known.
        QCOMPARE(hooks.offers, QList<QList<Answer>>{offered});
        QCOMPARE(ContactRowsOf(tree), rows);
        QCOMPARE(program.frame()->FindAction(ID_EDIT_UNDO)->text(), undo);
        // A replaced contact keeps its UID; a copy has one of its own.
        QCOMPARE(program.doc()->m_contacts.find(2)->m_uid, orv::Bytes("bob-2"));
        if (answer == Answer::AddNew) QVERIFY(program.doc()->m_contacts.find(3)->m_uid != orv::Bytes("bob-2"));
        QVERIFY(hooks.messages.isEmpty());
        if (answer == Answer::Replace) {
            // A single undo takes the replacement back and returns to the edited contact, not to
            // the one first imported.
            program.Command(ID_EDIT_UNDO);
            QCOMPARE(program.doc()->m_contacts.find(2)->m_first, orv::Bytes("Robert"));
        }
    }

    void droppedFilesAndTextAreImported() {
        Hooks hooks;
        Program program(hooks);
        CAppView* view = program.view();
        QMimeData files;
        // notes.txt holds no card. It adds no contact, and the check for messages further down
        // shows that it brings up no warning either, while the cards beside it are imported.
        files.setUrls({QUrl::fromLocalFile(File("two.vcf", kTwoCards)), QUrl::fromLocalFile(File("notes.txt", "x"))});
        // The events are built by hand and sent straight to the view, with no real drag. The mime
        // data is passed by pointer, so it has to outlive both the enter and the drop event.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &drop);
        QApplication::processEvents();
        QCOMPARE(program.doc()->m_contacts.size(), std::size_t{2});
        QCOMPARE(program.frame()->FindAction(ID_EDIT_UNDO)->text(), QStringLiteral("&Undo Import 2 Contacts"));

        QMimeData text;
        // Data dragged without a file, under the older name of the vCard type.
        text.setData(QStringLiteral("text/x-vcard"), "BEGIN:VCARD\nFN:Cid Moss\nEND:VCARD\n");
        QDragEnterEvent enterText(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &enterText);
        QVERIFY(enterText.isAccepted());
        QDropEvent dropText(QPointF(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &dropText);
        QApplication::processEvents();
        // Covers both drops, since the messages aren't cleared in between.
        QVERIFY2(hooks.messages.isEmpty(), qPrintable(hooks.messages.join('|')));
        // Two contacts from the dropped file and one from the dropped text.
        QCOMPARE(program.doc()->m_contacts.size(), std::size_t{3});

        QMimeData other;
        other.setUrls({QUrl::fromLocalFile(File("picture.png", "png"))});
        QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &refused);
        // With nothing but a picture in the drag, the view must refuse it on entering, before a
        // drop can happen.
        QVERIFY(!refused.isAccepted());
    }
};

// Creates the QApplication that widgets need before the tests run. The include after it brings in
// the generated meta-object code, which a Q_OBJECT class defined in a .cpp file needs.
QTEST_MAIN(TestGuiInterchange)
#include "tst_gui_interchange.moc"

using namespace orv::doc;
using namespace orv::gui;
