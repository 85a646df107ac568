// SPDX-License-Identifier: MIT
// The application: command line (a book, or a vCard file to import), file
// dialogs, opening a file that is already open, the recent-file list across
// restarts, and the questions New, Open and Exit ask about unsaved changes.

#include "tests/gui/gui_test_support.h"

#include "app/gui/dlg_edit.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QUndoStack>

#include "app/gui/startup.h"

using namespace orv::doc;
using namespace orv::gui;

namespace orv::test {
namespace {

// The contact goes in under key 1, replacing one already there, so a saved book of this kind shows
// a single row: with "Quote" as the first name it reads "0|Contact|Quote.Test||", the part after
// the name empty because no e-mail is given.
void OneContact(orv::ContactBook& book, const char* first) { book[1] = orv::Contact(first, "Test", ""); }

const QByteArray kTwoCards =
    "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ann Lee\r\nN:Lee;Ann;;;\r\nEMAIL:ann@example.org\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Bob Stone\r\nN:Stone;Bob;;;\r\nEND:VCARD\r\n";

// OK in the contact editor, once a name is typed.
std::function<int(CDialog&)> Ok() {
    // The cast lets one answer serve dialogs of other kinds too: they are closed with OK and
    // nothing is typed. In the contact editor a first name goes in before IDOK, so the new contact
    // is not blank.
    return [](CDialog& d) {
        if (auto* editor = dynamic_cast<CDlgEdit*>(&d)) editor->m_editFirst->setText(QStringLiteral("Added"));
        return IDOK;
    };
}

// Walks the first submenu of the frame and picks entries by command id, from ID_FILE_MRU_FILE1 to
// ID_FILE_MRU_FILE16, in menu order. A disabled entry gets " (off)" added, which tells the
// placeholder of an empty list apart from a file that can be opened.
QStringList MruTexts(CMainFrame* frame) {
    QStringList texts;
    QMenu* file = frame->GetSubMenu(0);
    for (QAction* action : file->actions()) {
        const int id = action->data().toInt();
        if (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_FILE16)
            texts << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
    }
    return texts;
}

// Tests that start the program declare TempSettings and Hooks before Program. Locals are destroyed
// in reverse order, so both outlive the program that uses them. Answers are queued in Hooks before
// the command that needs them, and requests, questions and messages are read from it afterwards.
// The books share one temporary folder, so two tests that must not disturb each other need
// different file names.
class TestGuiApp : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    // Saves a one-contact book in the shared folder and returns its full path, or an empty string
    // when SaveBook fails. Data-driven tests call it again with the same name for the next row,
    // which puts the file back to one contact whatever the row before did to it.
    QString MakeFile(const QString& name, const char* first) {
        const QString path = m_dir->filePath(name);
        return SaveBook(path, [&](orv::ContactBook& book) { OneContact(book, first); }) ? path : QString();
    }

private slots:
    // Qt Test runs this once before the first test function. The folder is created here and is
    // removed with its contents when the test object goes.
    void initTestCase() {
        GUI_REQUIRE_FONT();
        m_dir = std::make_unique<QTemporaryDir>();
    }

    void commandLineOpensFile_data() {
        QTest::addColumn<bool>("quoted");
        QTest::newRow("plain path") << false;
        QTest::newRow("path in double quotes") << true;
    }

    // In the quoted row the double quotes are part of the argument itself, not something a shell
    // strips. The path the document reports must come out without them, and the space in the name
    // must not split it in two.
    void commandLineOpensFile() {
        QFETCH(bool, quoted);
        TempSettings settings;
        Hooks hooks;
        const QString path = MakeFile(QStringLiteral("with space.xml"), "Quote");
        Program program(hooks, {quoted ? QLatin1Char('"') + path + QLatin1Char('"') : path});
        QVERIFY(program.started);
        QVERIFY(hooks.messages.isEmpty());
        QCOMPARE(program.doc()->GetPathName(), path);
        QCOMPARE(Rows(program.tree()), QStringList{"0|Contact|Quote.Test||"});
        QCOMPARE(ShownTitle(program.frame()), QStringLiteral("with space.xml - orv"));
        QVERIFY(program.frame()->isVisible());
    }

    // Started with a file, the program opens it as the book of its kind: a
    // file of vCards by its text or, empty, by its name, an XML book under
    // any name, a folder as a vdir.
    void startFileKinds_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");  // "book": an XML book; "dir": a folder
        QTest::addColumn<QString>("kind");      // "vcf", "xml" or "vdir"
        QTest::newRow(".vcf") << "cards.vcf" << kTwoCards << "vcf";
        QTest::newRow(".VCF") << "CARDS.VCF" << kTwoCards << "vcf";
        QTest::newRow(".vcard") << "cards.vcard" << kTwoCards << "vcf";
        // Nothing in this name hints at vCards, so the text has to decide.
        QTest::newRow("vCard text, no suffix") << "phone-export" << kTwoCards << "vcf";
        // No text to go by here, so the suffix decides.
        QTest::newRow("empty .vcf") << "new.vcf" << QByteArray("") << "vcf";
        QTest::newRow("book .xml") << "book.xml" << QByteArray("book") << "xml";
        QTest::newRow("book, no suffix") << "contacts" << QByteArray("book") << "xml";
        // The reverse conflict: the name says vCard and the text says XML, and the text wins.
        QTest::newRow("book named .vcf") << "book.vcf" << QByteArray("book") << "xml";
        QTest::newRow("vdir folder") << "folder" << QByteArray("dir") << "vdir";
    }

    // The value of bytes chooses how the file is made: "book" saves and renames an XML book, "dir"
    // makes a folder with one .vcf file in it, and other values are written out as they stand.
    void startFileKinds() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, kind);
        TempSettings settings;
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // An XML book made under a name of its own, then renamed: saved as
        // "book.vcf", it would be a file of vCards.
        if (bytes == "book")
            QVERIFY(SaveBook(dir.filePath(QStringLiteral("made.xml")),
                             [](orv::ContactBook& book) { OneContact(book, "Book"); }) &&
                    QFile::rename(dir.filePath(QStringLiteral("made.xml")), path));
        else if (bytes == "dir")
            QVERIFY(QDir().mkpath(path) && WriteFile(path + QStringLiteral("/a.vcf"), kTwoCards));
        else
            QVERIFY(WriteFile(path, bytes));
        Hooks hooks;
        Program program(hooks, {path});
        QVERIFY(program.started);
        QCOMPARE(hooks.messages, QStringList());
        QCOMPARE(program.doc()->GetPathName(), path);
        // For an XML book both this and the next check expect false; there is no third flag to
        // ask.
        QCOMPARE(program.doc()->IsVcardFile(), kind == QLatin1String("vcf"));
        QCOMPARE(program.doc()->IsVdir(), kind == QLatin1String("vdir"));
        // Expected rows by case: an XML book has its one contact, the empty .vcf none, and the
        // rest two. The folder also gives two, since its single file a.vcf holds both cards.
        QCOMPARE(Rows(program.tree()).size(), bytes == "book" ? 1 : bytes.isEmpty() ? 0 : 2);
    }

    // Started with a vCard file, the program opens it as the book, the
    // file's name its title, and names a card it cannot read; a file that
    // is not there leaves nothing to show.
    void commandLineOpensVcardFileAsTheBook_data() {
        QTest::addColumn<QByteArray>("bytes");  // null: no such file
        QTest::addColumn<bool>("quoted");
        QTest::addColumn<bool>("started");
        QTest::addColumn<QStringList>("rows");  // the contact rows
        QTest::addColumn<QStringList>("messages");
        const QStringList both{"0|Contact|Ann.Lee|ann@example.org|", "0|Contact|Bob.Stone||"};
        QTest::newRow("two cards") << kTwoCards << false << true << both << QStringList();
        QTest::newRow("in double quotes") << kTwoCards << true << true << both << QStringList();
        QTest::newRow("a card cut off") << kTwoCards + "BEGIN:VCARD\r\nFN:Cut Off\r\n"
                                        << false << true << both
                                        << QStringList{
                                               "Cannot read a card of %1: line 12: the card has no END:VCARD "
                                               "and was skipped. The card stays in the file as it is."};
        // An empty but non-null array: the file is created with no bytes, and it opens as a book
        // without contacts.
        QTest::newRow("no card") << QByteArray("") << false << true << QStringList() << QStringList();
        // A null array tells the test to create no file, which is how this row differs from the
        // one above.
        QTest::newRow("no such file") << QByteArray() << false << false << QStringList()
                                      << QStringList{"Cannot open %1"};
    }

    void commandLineOpensVcardFileAsTheBook() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, quoted);
        QFETCH(bool, started);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, messages);
        TempSettings settings;
        Hooks hooks;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cards.vcf"));
        if (!bytes.isNull()) QVERIFY(WriteFile(path, bytes));
        Program program(hooks, {quoted ? QLatin1Char('"') + path + QLatin1Char('"') : path});
        // The data rows are built before the temporary folder exists, so they carry %1 where the
        // path belongs; it is filled in here.
        for (QString& message : messages) message = message.arg(path);
        // Compared before the started flag, so that when start-up goes wrong the failure shows the
        // message the program gave.
        QCOMPARE(hooks.messages, messages);
        QCOMPARE(program.started, started);
        // Without a started program there is no frame, and the checks below would have no window
        // or document to look at.
        if (!program.started) {
            QVERIFY(!program.frame());
            return;
        }
        QCOMPARE(Rows(program.tree()), rows);
        QCOMPARE(program.doc()->GetPathName(), path);
        QCOMPARE(ShownTitle(program.frame()), QStringLiteral("cards.vcf - orv"));
        QVERIFY(!program.doc()->IsModified());
        QCOMPARE(program.app->GetDocManager().GetRecentFileList().GetFiles(), QStringList{path});
        // Opening must not write: the file keeps its exact bytes, the card that was cut off
        // included.
        QCOMPARE(ReadFile(path), bytes);
    }

    void commandLineMissingFileEndsStartUp() {
        TempSettings settings;
        Hooks hooks;
        const QString path = m_dir->filePath(QStringLiteral("missing.xml"));
        Program program(hooks, {path});
        QVERIFY(!program.started);
        QCOMPARE(hooks.messages, QStringList{QStringLiteral("Cannot open ") + path});
        QVERIFY(!program.frame());
        // Beyond frame() being null, no main window may be left over among the application's
        // top-level widgets. The list includes hidden ones, so a frame that was created and not
        // shown would be found too.
        for (QWidget* window : QApplication::topLevelWidgets()) QVERIFY(!qobject_cast<CMainFrame*>(window));
    }

    // The added contact makes the open book differ from the file, so reading the file again would
    // lose it. Two contacts with "First" still in front show that the book in memory was kept, and
    // the empty question list that the user was not asked about it.
    void openAlreadyOpenActivatesIt() {
        TempSettings settings;
        Hooks hooks;
        const QString path = MakeFile(QStringLiteral("open.xml"), "First");
        Program program(hooks, {path});
        hooks.modalAnswers.push_back(Ok());
        program.Command(ID_ADD_CONTACT);
        QVERIFY(program.doc()->IsModified());
        // The file changes on disk; opening it again neither reads it nor asks.
        QVERIFY(SaveBook(path, [](orv::ContactBook& book) { OneContact(book, "Changed"); }));
        // The "./" stays in the string, as QDir::filePath does not tidy paths. The name therefore
        // differs from the one the book was opened under, and a plain comparison of strings would
        // take it for another file.
        hooks.fileAnswers.push_back(QDir(m_dir->path()).filePath(QStringLiteral("./open.xml")));
        program.Command(ID_FILE_OPEN);
        QVERIFY(hooks.questions.isEmpty());
        QCOMPARE(program.doc()->m_contacts.size(), std::size_t(2));
        QCOMPARE(Rows(program.tree()).constFirst(), QStringLiteral("0|Contact|First.Test||"));
        // Opening by path returns the very document that is already open, not a second one.
        QCOMPARE(program.app->GetDocManager().OpenDocumentFile(path), program.doc());
    }

    // No file answers are queued, so both commands end without a file and the document keeps its
    // path, as the last check confirms. What is tested is the request each of the two commands
    // makes.
    void fileDialogRequests() {
        TempSettings settings;
        Hooks hooks;
        const QString path = MakeFile(QStringLiteral("named.xml"), "Named");
        Program program(hooks, {path});
        program.Command(ID_FILE_OPEN);
        program.Command(ID_FILE_SAVE_AS);
        QCOMPARE(hooks.fileRequests.size(), std::size_t(2));
        // Taken after both commands have run, so that a request added later cannot move the
        // element this reference points to.
        const FileDialogRequest& open = hooks.fileRequests[0];
        QVERIFY(open.open);
        QCOMPARE(open.filters, QStringList({"XML Files (*.xml)", "vCard files (*.vcf *.vcard)", "All files (*.*)"}));
        QCOMPARE(open.fileMode, QFileDialog::ExistingFile);
        QCOMPARE(open.acceptMode, QFileDialog::AcceptOpen);
        // Opening adds no suffix to a typed name, unlike saving below.
        QVERIFY(open.defaultSuffix.isEmpty());
        QVERIFY(open.initialName.isEmpty());
        const FileDialogRequest& save = hooks.fileRequests[1];
        QVERIFY(!save.open);
        // Save As alone offers the Windows program's layout, second.
        QCOMPARE(save.filters,
                 QStringList({"XML Files (*.xml)", "Contact book for the Windows program (layout 1) (*.xml)",
                              "vCard files (*.vcf *.vcard)", "All files (*.*)"}));
        QCOMPARE(save.acceptMode, QFileDialog::AcceptSave);
        QCOMPARE(save.fileMode, QFileDialog::AnyFile);
        // A typed name takes the suffix of the filter chosen; "xml" for all files.
        QVERIFY(save.suffixFromFilter);
        QCOMPARE(save.defaultSuffix, QStringLiteral("xml"));
        QVERIFY(save.confirmOverwrite);
        // The document has a name, and still none is proposed.
        QVERIFY(save.initialName.isEmpty());
        QCOMPARE(program.doc()->GetPathName(), path);
    }

    // Each file dialog is titled with what it does and starts in the folder
    // of the open book, not in the working folder.
    void fileDialogTitlesAndFolders_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("title");
        QTest::newRow("open") << ID_FILE_OPEN << "Open Contact Book";
        QTest::newRow("save as") << ID_FILE_SAVE_AS << "Save Contact Book As";
        QTest::newRow("import") << ID_FILE_IMPORT << "Import Contacts";
        QTest::newRow("export") << ID_FILE_EXPORT << "Export Contacts";
        QTest::newRow("open folder") << ID_FILE_OPEN_FOLDER << "Open Folder";
    }

    // The book lies in a subfolder of its own, and one command per row must lead to exactly one
    // file dialog. No answer is queued, as the title and the starting folder are known from the
    // request.
    void fileDialogTitlesAndFolders() {
        QFETCH(int, command);
        QFETCH(QString, title);
        TempSettings settings;
        Hooks hooks;
        // The subfolder has to exist before MakeFile saves into it.
        QDir(m_dir->path()).mkpath(QStringLiteral("books"));
        const QString path = MakeFile(QStringLiteral("books/titled.xml"), "Titled");
        Program program(hooks, {path});
        QVERIFY(program.started);
        // A guard on the test itself: if the working folder were the book's folder, the directory
        // check at the end would pass whichever of the two the program used.
        QVERIFY(QDir::currentPath() != QFileInfo(path).absolutePath());
        program.Command(command);
        QCOMPARE(hooks.fileRequests.size(), std::size_t(1));
        QCOMPARE(hooks.fileRequests[0].title, title);
        QCOMPARE(hooks.fileRequests[0].directory, QFileInfo(path).absolutePath());
    }

    // Real boxes: titled with the program's name, the icon of what they tell.
    void messageBoxTitleAndIcon_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("icon");
        QTest::newRow("warning") << 0 << int(QMessageBox::Warning);
        QTest::newRow("information") << 1 << int(QMessageBox::Information);
        QTest::newRow("question") << 2 << int(QMessageBox::Question);
    }

    // The prompts block until their box closes, so the box is inspected from a timer queued
    // beforehand, which fires in the event loop the box runs. If no box turns up, title stays
    // empty and shown stays -1, and the comparisons fail.
    void messageBoxTitleAndIcon() {
        QFETCH(int, kind);
        QFETCH(int, icon);
        QString title;
        int shown = -1;
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                title = box->windowTitle();
                shown = int(box->icon());
                // Closes the box and lets the blocked call below return.
                box->reject();
            }
        });
        CQtPrompts prompts;
        if (kind == 0) prompts.ShowMessage(QStringLiteral("Not saved."));
        if (kind == 1) prompts.ShowInformation(QStringLiteral("Synchronised."));
        if (kind == 2) prompts.Ask(QStringLiteral("Save?"), {Answer::Yes, Answer::Cancel});
        QCOMPARE(title, QStringLiteral("orv"));
        QCOMPARE(shown, icon);
    }

    // The real save dialog adds ".xml" to a name typed without one.
    // It starts, titled, in the folder of the newest recent book when the
    // book has no file yet, whatever the working folder.
    void realSaveDialogAddsSuffix() {
        TempSettings settings;
        Hooks hooks;
        // Opening this book puts it first in the recent-file list. The New that follows leaves a
        // book without a path, so the list is what the dialog's folder can come from.
        Program program(hooks, {MakeFile(QStringLiteral("recent.xml"), "Recent")});
        program.Command(ID_FILE_NEW);
        hooks.modalAnswers.push_back(Ok());
        program.Command(ID_ADD_CONTACT);
        // From here the file dialog is a real widget and not a recorded request. The contact
        // editor above is still answered by the queue.
        hooks.realFileDialogs = true;
        QString title;
        QString folder;
        // Queued before the Save command, because that command does not return until the dialog is
        // closed.
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible()) {
                    title = dialog->windowTitle();
                    folder = dialog->directory().absolutePath();
                    // "fileNameEdit" is the object name of the name field inside Qt's own file
                    // dialog. A native dialog has no such child, so this depends on the Qt one
                    // being shown.
                    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("typed"));
                    // QFileDialog declares accept() protected while QDialog has it public. The
                    // call through the base class is allowed, and being virtual it still runs the
                    // file dialog's version, suffix handling included.
                    static_cast<QDialog*>(dialog)->accept();
                }
            }
        });
        program.Command(ID_FILE_SAVE);
        hooks.realFileDialogs = false;
        QCOMPARE(title, QStringLiteral("Save Contact Book As"));
        QCOMPARE(folder, QDir(m_dir->path()).absolutePath());
        const QString expected = QDir(m_dir->path()).filePath(QStringLiteral("typed.xml"));
        QCOMPARE(program.doc()->GetPathName(), expected);
        QVERIFY(QFile::exists(expected));
        QVERIFY(!program.doc()->IsModified());
    }

    void filterParsing_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("defExt");
        QTest::addColumn<QStringList>("qtFilters");
        // The semicolon after "*.xml" must not produce an empty second pattern. The default
        // extension comes from the first pattern, here "xml".
        QTest::newRow("program's") << "XML Files (*.xml)|*.xml;|All files (*.*)|*.*||"
                                   << "xml" << QStringList{"XML Files (*.xml)", "All files (*.*)"};
        // Names without patterns get them added in brackets, with semicolons turned into the
        // spaces Qt expects: "Logs" with "*.log;*.out" becomes "Logs (*.log *.out)".
        QTest::newRow("name without patterns") << "Text|*.txt|Logs|*.log;*.out||"
                                               << "txt" << QStringList{"Text (*.txt)", "Logs (*.log *.out)"};
        // A name with no pattern after it gives neither a filter nor a default extension.
        QTest::newRow("no pattern field") << "Nothing"
                                          << "" << QStringList{};
    }

    void filterParsing() {
        QFETCH(QString, filter);
        QFETCH(QString, defExt);
        QFETCH(QStringList, qtFilters);
        Hooks hooks;
        const CAppDocManager manager(filter, hooks);
        QCOMPARE(manager.m_strFilter, filter);
        QCOMPARE(manager.m_strDefExt, defExt);
        QCOMPARE(manager.QtFilters(), qtFilters);
    }

    // The list holds nine files, so eleven books are enough to push some out. The index is one
    // less than the number in the name: paths[2] is r3.xml and paths[10] is r11.xml.
    void recentFilesAcrossRestart() {
        TempSettings settings;
        Hooks hooks;
        QStringList paths;
        for (int i = 1; i <= 11; ++i) paths << MakeFile(QStringLiteral("r%1.xml").arg(i), "R");
        QStringList expected;
        {
            // The block ends the first program before the second starts, while the settings
            // outlive both. The list can then reach the second program through what the first one
            // stored.
            Program program(hooks);
            QCOMPARE(MruTexts(program.frame()), QStringList{"Recent File (off)"});
            for (int i = 0; i < 10; ++i) {
                hooks.fileAnswers.push_back(paths[i]);
                program.Command(ID_FILE_OPEN);
            }
            // Opening r3 again moves it to the front; saving adds the new name
            // and pushes the oldest out.
            hooks.fileAnswers.push_back(paths[2]);
            program.Command(ID_FILE_OPEN);
            hooks.fileAnswers.push_back(paths[10]);
            program.Command(ID_FILE_SAVE_AS);
            QVERIFY(hooks.messages.isEmpty());
            // After ten opens the list runs from r10 down to r2, r1 having dropped out. Opening r3
            // again gives r3, r10 to r4, r2. Saving as r11 puts that in front and drops r2, which
            // leaves r11, r3, r10 to r4.
            expected =
                QStringList{paths[10], paths[2], paths[9], paths[8], paths[7], paths[6], paths[5], paths[4], paths[3]};
            QCOMPARE(program.app->GetDocManager().GetRecentFileList().GetFiles(), expected);
        }
        Program restarted(hooks);
        QCOMPARE(restarted.app->GetDocManager().GetRecentFileList().GetFiles(), expected);
        // Paths longer than the menu allows are shortened in the middle.
        const QStringList shown = MruTexts(restarted.frame());
        QCOMPARE(shown.size(), 9);
        for (int i = 0; i < 9; ++i) {
            // Entries are numbered from 1, the ampersand making the digit the access key. With the
            // file name checked at the other end, the shortened middle can differ with the length
            // of the temporary folder's path.
            QVERIFY2(shown[i].startsWith(QStringLiteral("&%1 ").arg(i + 1)), qPrintable(shown[i]));
            QVERIFY2(shown[i].endsWith(QFileInfo(expected[i]).fileName()), qPrintable(shown[i]));
        }

        // The second entry opens from the menu and moves to the front.
        restarted.Command(ID_FILE_MRU_FILE1 + 1);
        QCOMPARE(restarted.doc()->GetPathName(), paths[2]);
        QCOMPARE(restarted.app->GetDocManager().GetRecentFileList().GetFiles().constFirst(), paths[2]);
    }

    void recentFileThatIsGoneLeavesList() {
        TempSettings settings;
        Hooks hooks;
        const QString keep = MakeFile(QStringLiteral("keep.xml"), "K");
        const QString gone = MakeFile(QStringLiteral("gone.xml"), "G");
        Program program(hooks, {keep});
        hooks.fileAnswers.push_back(gone);
        program.Command(ID_FILE_OPEN);
        // New leaves gone.xml first in the list but no longer the open document. Without it the
        // menu entry would name a book that is already open, and the missing file would not be
        // noticed.
        program.Command(ID_FILE_NEW);
        QVERIFY(QFile::remove(gone));
        program.Command(ID_FILE_MRU_FILE1);
        QCOMPARE(hooks.messages, QStringList{QStringLiteral("Cannot open ") + gone});
        QCOMPARE(program.app->GetDocManager().GetRecentFileList().GetFiles(), QStringList{keep});
        // The menu follows the list: one entry remains, for keep.xml.
        QCOMPARE(MruTexts(program.frame()).size(), 1);
    }

    // A modified document: each of New, Open and Exit asks first.
    void askToSave_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("proceeded");
        // Three commands with three answers each make nine rows. Yes saves and goes on, No goes on
        // without saving, and Cancel does neither.
        for (int command : {ID_FILE_NEW, ID_FILE_OPEN, ID_APP_EXIT}) {
            const QString name = command == ID_FILE_NEW ? "new" : command == ID_FILE_OPEN ? "open" : "exit";
            QTest::newRow(qPrintable(name + " yes")) << command << Answer::Yes << true << true;
            QTest::newRow(qPrintable(name + " no")) << command << Answer::No << false << true;
            QTest::newRow(qPrintable(name + " cancel")) << command << Answer::Cancel << false << false;
        }
    }

    // The added contact is the unsaved change. It gives the book two contacts in memory and one on
    // disk, so the file shows whether the answer led to a save.
    void askToSave() {
        QFETCH(int, command);
        QFETCH(Answer, answer);
        QFETCH(bool, saved);
        QFETCH(bool, proceeded);
        TempSettings settings;
        Hooks hooks;
        const QString path = MakeFile(QStringLiteral("ask.xml"), "Ask");
        const QString other = MakeFile(QStringLiteral("other.xml"), "Other");
        Program program(hooks, {path});
        hooks.modalAnswers.push_back(Ok());
        program.Command(ID_ADD_CONTACT);
        // Queued just for Open, as New and Exit do not ask which file to open.
        if (command == ID_FILE_OPEN) hooks.fileAnswers.push_back(other);
        hooks.answers.push_back(answer);
        program.Command(command);

        QCOMPARE(hooks.questions, QStringList{QStringLiteral("Save changes to ask.xml?")});
        orv::Bytes onDisk;
        QVERIFY(CAppDoc::read_file(path, onDisk));
        // The stored count tells the two states apart: the file was written with one contact and
        // has two if the changed book was saved.
        QCOMPARE(onDisk.find("count=\"2\"") != orv::Bytes::npos, saved);
        // Exit is judged by the window, which stays visible when the user cancels. New and Open
        // are judged by the document below.
        if (command == ID_APP_EXIT) {
            QCOMPARE(program.frame()->isVisible(), !proceeded);
        } else if (!proceeded) {
            QCOMPARE(program.doc()->GetPathName(), path);
            QVERIFY(program.doc()->IsModified());
            QCOMPARE(program.tree().topLevelItemCount(), 2);
        } else {
            // After Open the document has the other book's path, after New it has none.
            QCOMPARE(program.doc()->GetPathName(), command == ID_FILE_OPEN ? other : QString());
            QVERIFY(!program.doc()->IsModified());
        }
    }

    // Yes on an untitled book asks for a name; cancelling that cancels New.
    void askToSaveUntitledCancelledSaveAs() {
        TempSettings settings;
        Hooks hooks;
        Program program(hooks);
        hooks.modalAnswers.push_back(Ok());
        program.Command(ID_ADD_CONTACT);
        hooks.answers.push_back(Answer::Yes);
        // The empty path stands for a save dialog that was cancelled.
        hooks.fileAnswers.push_back(QString());
        program.Command(ID_FILE_NEW);
        QCOMPARE(hooks.questions, QStringList{QStringLiteral("Save changes to Untitled?")});
        QCOMPARE(hooks.fileRequests.size(), std::size_t(1));
        // The contact is still there and still unsaved, so the cancelled dialog cost the user
        // nothing.
        QVERIFY(program.doc()->IsModified());
        QCOMPARE(program.doc()->m_contacts.size(), std::size_t(1));
    }

    // A newly started, untouched book does not count as modified, so Exit closes the window
    // without a question.
    void unmodifiedExitClosesWithoutAsking() {
        TempSettings settings;
        Hooks hooks;
        Program program(hooks);
        program.Command(ID_APP_EXIT);
        QVERIFY(hooks.questions.isEmpty());
        QVERIFY(!program.frame()->isVisible());
    }

    // After an open that fails part-way the tree shows what was read, under
    // no name, and the list of recent files is left alone.
    void failedOpenShowsWhatWasRead() {
        TempSettings settings;
        Hooks hooks;
        const QString good = MakeFile(QStringLiteral("good.xml"), "Good");
        const QString broken = m_dir->filePath(QStringLiteral("broken.xml"));
        QVERIFY(SaveBook(broken, [](orv::ContactBook& book) {
            book[1] = orv::Contact("One", "A", "");
            book[2] = orv::Contact("Two", "B", "");
        }));
        QByteArray bytes = ReadFile(broken);
        // The cut falls at the last m_events list, which belongs to the second contact. The first
        // is complete before that point and the second is not, hence the single row "One.A" below.
        bytes.truncate(bytes.lastIndexOf("<vector name=\"m_events\""));
        QVERIFY(WriteFile(broken, bytes));
        Program program(hooks, {good});
        hooks.fileAnswers.push_back(broken);
        program.Command(ID_FILE_OPEN);
        QCOMPARE(hooks.messages.size(), 1);
        QCOMPARE(Rows(program.tree()), QStringList{"0|Contact|One.A||"});
        // What was read is nowhere on disk: the book is modified.
        QCOMPARE(ShownTitle(program.frame()), QStringLiteral("Untitled* - orv"));
        // The book opened at start stays the sole entry; the broken file is not added.
        QCOMPARE(program.app->GetDocManager().GetRecentFileList().GetFiles(), QStringList{good});
    }
};

}  // namespace
}  // namespace orv::test

// The class is in an unnamed namespace but can still be named from this same file. As it is
// declared in a .cpp file, the generated moc code has to be included here, after the class.
QTEST_MAIN(orv::test::TestGuiApp)
#include "tst_gui_app.moc"
