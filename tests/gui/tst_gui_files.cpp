// SPDX-License-Identifier: MIT
// Files the desktop program is handed: a book whose name is not UTF-8
// (opened, saved, in the recent-file list, from the command line and from
// Qt's file dialog), a vCard file so named on the command line, a pipe, and
// a file whose error message quotes a huge token.

#include "tests/gui/gui_test_support.h"

#include "tests/gui/byte_names.h"

#include "app/document/contact_edits.h"
#include "app/files/file_path.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

using namespace orv::doc;
using namespace orv::gui;
using namespace orv::files;

namespace orv::test {
namespace {

void OneContact(orv::ContactBook& book) { book[1] = orv::Contact("Ann", "Lee", ""); }

QStringList MruTexts(CMainFrame* frame) {
    QStringList texts;
    for (QAction* action : frame->GetSubMenu(0)->actions()) {
        const int id = action->data().toInt();
        if (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_FILE16 && action->isEnabled()) texts << action->text();
    }
    return texts;
}

// Answers the real dialogs that come up: every few milliseconds the
// visible file dialog or message box is handed to the test's function.
class DialogDriver : public QObject {
public:
    std::function<void(QFileDialog&)> onFileDialog;
    std::function<void(QMessageBox&)> onMessageBox;

    DialogDriver() {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (!widget->isVisible()) continue;
                if (auto* box = qobject_cast<QMessageBox*>(widget); box && onMessageBox) return onMessageBox(*box);
            }
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible() && onFileDialog)
                    return onFileDialog(*dialog);
        });
        m_timer.start(20);
    }

private:
    QTimer m_timer;
};

// Real message boxes, timed: each box is closed as soon as it shows, and
// the time from the start of the test's command to that moment is kept.
class RealBoxes : public Hooks {
public:
    void ShowMessage(const QString& text) override {
        messages << text;
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            shownAfterMs = clock.elapsed();
            boxTexts << box->text();
            box->accept();
        });
        CQtPrompts().ShowMessage(text);
    }

    QElapsedTimer clock;
    qint64 shownAfterMs = -1;
    QStringList boxTexts;
};

class TestGuiFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { GUI_REQUIRE_FONT(); }

    // A book named with Latin-1 bytes opens, saves under its name and
    // stays in the recent-file list under it, across a restart.
    void latin1NameInRecentFiles() {
        TempSettings settings;
        Hooks hooks;
        Folder dir;
        const QString book = dir.Named("caf\xe9.xml");
        QVERIFY(SaveBook(book, OneContact));
        {
            Program program(hooks, {book});
            QVERIFY(program.started);
            QCOMPARE(ShownTitle(program.frame()), QStringLiteral("caf\u00e9.xml - orv"));
            QVERIFY(AddContact(*program.doc(), "Bob", "Ray", "") != 0);
            program.Command(ID_FILE_SAVE);
            QVERIFY(hooks.fileRequests.empty());  // saved where it is, not as Save As
            QVERIFY(hooks.messages.isEmpty());
            QVERIFY(!program.doc()->IsModified());
            QCOMPARE(dir.Entries(), QList<QByteArray>{"caf\xe9.xml"});
            QCOMPARE(program.app->GetDocManager().GetRecentFileList().GetFiles(), QStringList{book});
            QCOMPARE(program.app->GetDocManager().GetRecentFileList().DisplayNames(dir.path()),
                     QStringList{QStringLiteral("caf\u00e9.xml")});
            const QStringList shown = MruTexts(program.frame());
            QCOMPARE(shown.size(), 1);
            QVERIFY2(shown[0].endsWith(QStringLiteral("caf\u00e9.xml")), qPrintable(shown[0]));
            // The name the settings hold.
            QSettings stored(QStringLiteral("Velmoth"), QStringLiteral("ORV_GUI"));
            QCOMPARE(stored.value(QStringLiteral("Recent File List/File1")).toByteArray(), PathToBytes(book));
        }
        Program restarted(hooks);
        QCOMPARE(restarted.app->GetDocManager().GetRecentFileList().GetFiles(), QStringList{book});
        restarted.Command(ID_FILE_MRU_FILE1);
        QVERIFY(hooks.messages.isEmpty());
        QCOMPARE(restarted.doc()->GetPathName(), book);
        QCOMPARE(restarted.doc()->m_contacts.size(), std::size_t(2));
        QCOMPARE(dir.Entries(), QList<QByteArray>{"caf\xe9.xml"});
    }

    // The entries earlier versions wrote as text still open.
    void recentFilesWrittenAsText() {
        TempSettings settings;
        Hooks hooks;
        Folder dir;
        const QString book = dir.filePath(QStringLiteral("\u00e4lter.xml"));
        QVERIFY(SaveBook(book, OneContact));
        {
            QSettings stored(QStringLiteral("Velmoth"), QStringLiteral("ORV_GUI"));
            stored.setValue(QStringLiteral("Recent File List/File1"), book);
        }
        Program program(hooks);
        QCOMPARE(program.app->GetDocManager().GetRecentFileList().GetFiles(), QStringList{book});
        program.Command(ID_FILE_MRU_FILE1);
        QCOMPARE(program.doc()->GetPathName(), book);
    }

    // Save under the name, or Save As: a name the system has and Qt cannot
    // spell is no reason for Save As.
    void saveOrSaveAs_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("asksForName");
        QTest::newRow("writable") << "writable" << false;
        QTest::newRow("read-only") << "read-only" << true;
        QTest::newRow("gone") << "gone" << true;
    }

    void saveOrSaveAs() {
        QFETCH(QString, state);
        QFETCH(bool, asksForName);
        if (state == QLatin1String("read-only") && geteuid() == 0) QSKIP("root may write a read-only file");
        TempSettings settings;
        Hooks hooks;
        Folder dir;
        const QString book = dir.Named("b\xf6se.xml");
        QVERIFY(SaveBook(book, OneContact));
        Program program(hooks, {book});
        QVERIFY(AddContact(*program.doc(), "Bob", "Ray", "") != 0);
        const QByteArray bytes = PathToBytes(book);
        if (state == QLatin1String("read-only")) QCOMPARE(chmod(bytes.constData(), 0400), 0);
        if (state == QLatin1String("gone")) QCOMPARE(unlink(bytes.constData()), 0);
        hooks.fileAnswers = {QString()};  // the Save As dialog is cancelled
        program.Command(ID_FILE_SAVE);
        QCOMPARE(hooks.fileRequests.size(), std::size_t(asksForName ? 1 : 0));
        QCOMPARE(program.doc()->IsModified(), asksForName);
        for (const QString& message : hooks.messages) QVERIFY2(!message.startsWith("Cannot save"), qPrintable(message));
    }

    // The real program, started with the name from a shell: it opens the
    // file and lists it under its bytes.
    void commandLineNameKeepsItsBytes() {
        Folder dir;
        QVERIFY(SaveBook(dir.Named("caf\xe9.xml"), OneContact));
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORV_GUI_QUIT_AFTER_SHOW"), QStringLiteral("1"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("ORV_GUI"), QStringLiteral(ORV_GUI_BINARY));
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(dir.path());
        program.start(QStringLiteral("/bin/sh"), {"-c", R"sh(exec "$ORV_GUI" "$(printf 'caf\351.xml')")sh"});
        // A name it changed would not open, and its message box would wait.
        if (!program.waitForFinished(30000)) {
            program.kill();
            program.waitForFinished();
            QFAIL("orv_gui did not open the file and quit");
        }
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(program.readAllStandardOutput().startsWith("shown at "));
        QSettings stored(dir.filePath(QStringLiteral("config/Velmoth/ORV_GUI.conf")), QSettings::IniFormat);
        QCOMPARE(stored.value(QStringLiteral("Recent File List/File1")).toByteArray(),
                 QFile::encodeName(dir.path()) + "/caf\xe9.xml");
        QCOMPARE(dir.Entries(), (QList<QByteArray>{"caf\xe9.xml", "config"}));
    }

    // The real program ends at once when its window is closed: nothing it
    // started (threads, timers, processes, the clipboard, the file watch)
    // keeps it alive.
    void closedWindowEndsTheProcess_data() {
        QTest::addColumn<QString>("book");
        QTest::newRow("untitled") << QString();
        QTest::newRow("sample book") << QStringLiteral(ORV_SOURCE_DIR "/data/sample-contacts.xml");
        QTest::newRow("folder of vCards") << QStringLiteral("cards");
    }

    void closedWindowEndsTheProcess() {
        QFETCH(QString, book);
        Folder dir;
        QStringList arguments;
        if (book == QLatin1String("cards")) {
            QVERIFY(QDir(dir.path()).mkdir(book));
            QVERIFY(WriteFile(dir.filePath(book + QStringLiteral("/ann.vcf")),
                              "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann Lee\r\nN:Lee;Ann;;;\r\nEND:VCARD\r\n"));
            arguments << dir.filePath(book);
        } else if (!book.isEmpty()) {
            const QString copy = dir.filePath(QStringLiteral("book.xml"));
            QVERIFY(QFile::copy(book, copy));
            arguments << copy;
        }
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORV_GUI_QUIT_AFTER_SHOW"), QStringLiteral("close"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(dir.path());
        program.start(QStringLiteral(ORV_GUI_BINARY), arguments);
        if (!program.waitForFinished(30000)) {
            program.kill();
            program.waitForFinished();
            QFAIL("orv_gui did not end after its window was closed");
        }
        const qint64 ended = QDateTime::currentMSecsSinceEpoch();
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        const QByteArray output = program.readAllStandardOutput();
        const qsizetype at = output.indexOf("closing at ");
        QVERIFY2(at >= 0, output.constData());
        const qint64 closed = output.mid(at + 11).split(' ').value(0).toLongLong();
        QVERIFY(closed > 0);
        QVERIFY2(ended - closed <= 200,
                 qPrintable(QStringLiteral("%1 ms from the close to the end").arg(ended - closed)));
    }

    // The real program, started on a vCard file as a file manager starts
    // it, name in Latin-1 bytes: it opens the file as the book and shows the
    // window without a message (one would wait for OK), leaving the file as
    // it was, with the ids of its cards beside it and its name in the recent
    // files.
    void commandLineVcardWithByteName() {
        Folder dir;
        const QByteArray cards = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann Lee\r\nN:Lee;Ann;;;\r\nEND:VCARD\r\n";
        const QByteArray name = QFile::encodeName(dir.path()) + "/caf\xe9.vcf";
        const auto bytesOf = [&name] {
            QByteArray bytes(4096, '\0');
            std::FILE* file = std::fopen(name.constData(), "rb");
            bytes.resize(file ? static_cast<qsizetype>(std::fread(bytes.data(), 1, bytes.size(), file)) : 0);
            if (file) std::fclose(file);
            return bytes;
        };
        std::FILE* file = std::fopen(name.constData(), "wb");
        QVERIFY(file);
        QCOMPARE(std::fwrite(cards.constData(), 1, cards.size(), file), std::size_t(cards.size()));
        QCOMPARE(std::fclose(file), 0);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORV_GUI_QUIT_AFTER_SHOW"), QStringLiteral("1"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("ORV_GUI"), QStringLiteral(ORV_GUI_BINARY));
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(dir.path());
        program.start(QStringLiteral("/bin/sh"), {"-c", R"sh(exec "$ORV_GUI" "$PWD/$(printf 'caf\351.vcf')")sh"});
        if (!program.waitForFinished(30000)) {
            program.kill();
            program.waitForFinished();
            QFAIL("orv_gui did not open the file and quit");
        }
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(program.readAllStandardOutput().startsWith("shown at "));
        QCOMPARE(bytesOf(), cards);
        QList<QByteArray> entries = dir.Entries();
        entries.removeAll("config");
        std::sort(entries.begin(), entries.end());
        QCOMPARE(entries, (QList<QByteArray>{".caf\xe9.vcf.orv-ids", "caf\xe9.vcf"}));
        QSettings stored(dir.filePath(QStringLiteral("config/Velmoth/ORV_GUI.conf")), QSettings::IniFormat);
        QCOMPARE(stored.value(QStringLiteral("Recent File List/File1")).toByteArray(), name);
    }

    // Qt's file dialog shows a Latin-1 byte as U+FFFD, and that name does
    // not exist: what the user picked is found by its true name.
    void fileDialogFindsTrueName_data() {
        QTest::addColumn<bool>("open");
        QTest::addColumn<QList<QByteArray>>("files");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("chosen");
        const QList<QByteArray> one{"caf\xe9.xml"};
        QTest::newRow("open") << true << one << QString() << true;
        QTest::newRow("save over it") << false << one
                                      << QStringLiteral("caf\u00e9.xml already exists.\nDo you want to replace it?")
                                      << true;
        QTest::newRow("two names shown alike") << true << QList<QByteArray>{"caf\xe8.xml", "caf\xe9.xml"}
                                               << QStringLiteral(
                                                      "Several files in this folder are shown as "
                                                      "caf\uFFFD.xml. Rename them so that their names "
                                                      "differ, then choose again.")
                                               << false;
    }

    void fileDialogFindsTrueName() {
        QFETCH(bool, open);
        QFETCH(QList<QByteArray>, files);
        QFETCH(QString, box);
        QFETCH(bool, chosen);
        TempSettings settings;
        Hooks hooks;
        hooks.realFileDialogs = true;
        Folder dir;
        for (const QByteArray& name : files)
            QVERIFY(SaveBook(dir.Named(name),
                             [&](orv::ContactBook& book) { book[1] = orv::Contact(name.toStdString(), "Lee", ""); }));
        Program program(hooks);
        QVERIFY(AddContact(*program.doc(), "Typed", "Here", "") != 0);

        QStringList boxes;
        bool typed = false;
        DialogDriver driver;
        driver.onMessageBox = [&](QMessageBox& shown) {
            boxes << shown.text();
            QAbstractButton* yes = shown.button(QMessageBox::Yes);
            (yes ? yes : shown.button(QMessageBox::Ok))->click();
        };
        driver.onFileDialog = [&](QFileDialog& dialog) {
            if (typed) return dialog.reject();
            typed = true;
            dialog.setDirectory(dir.path());  // not the folder an earlier dialog left
            dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("caf\uFFFD.xml"));
            // From outside this timer's call, so that the driver can answer
            // a box that the accept shows.
            QTimer::singleShot(0, &dialog, [&dialog] { static_cast<QDialog&>(dialog).accept(); });
        };
        hooks.answers = {Answer::No};  // New: "Save changes?"
        program.Command(open ? ID_FILE_OPEN : ID_FILE_SAVE_AS);

        QCOMPARE(boxes, box.isEmpty() ? QStringList() : QStringList{box});
        QVERIFY(hooks.messages.isEmpty());
        QCOMPARE(dir.Entries(), files);  // no file under the shown name
        const QString real = dir.Named(files.constLast());
        if (!chosen) {
            QVERIFY(program.doc()->GetPathName().isEmpty());
        } else if (open) {
            QCOMPARE(program.doc()->GetPathName(), real);
            QCOMPARE(program.doc()->m_contacts.find(1)->m_first, files.constLast().toStdString());
        } else {
            QCOMPARE(program.doc()->GetPathName(), real);
            CAppDoc again;
            QVERIFY(again.DoOpen(real));
            QCOMPARE(again.m_contacts.find(1)->m_first, std::string("Typed"));
        }
    }

    // A pipe without a writer is refused at once, before "Save changes?",
    // and the book that is open stays.
    void pipeIsRefusedAtOnce() {
        TempSettings settings;
        Hooks hooks;
        Folder dir;
        const QString book = dir.filePath(QStringLiteral("book.xml"));
        QVERIFY(SaveBook(book, OneContact));
        const QString pipe = dir.filePath(QStringLiteral("pipe.xml"));
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        Program program(hooks, {book});
        QVERIFY(AddContact(*program.doc(), "Bob", "Ray", "") != 0);

        // A reader that waits for a writer is let go after 3 s, and then
        // the test fails instead of hanging.
        std::atomic<bool> done{false};
        std::atomic<bool> released{false};
        std::thread writer([&] {
            for (int i = 0; i < 300 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (done) return;
            const int fd = open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                released = true;
                close(fd);
            }
        });
        QElapsedTimer clock;
        clock.start();
        hooks.fileAnswers = {pipe};
        hooks.answers = {Answer::No};  // were "Save changes?" asked, the open would go on
        program.Command(ID_FILE_OPEN);
        const qint64 took = clock.elapsed();
        done = true;
        writer.join();
        QVERIFY2(!released, "the open waited for a writer");
        QVERIFY2(took < 1000, qPrintable(QStringLiteral("%1 ms").arg(took)));
        QCOMPARE(hooks.messages, QStringList{QStringLiteral("Cannot open ") + pipe +
                                             QStringLiteral(": it is a pipe, not a file. Save what it carries to a "
                                                            "file first (orv resave reads a pipe), then open that "
                                                            "file.")});
        QVERIFY(hooks.questions.isEmpty());
        QCOMPARE(program.doc()->GetPathName(), book);
        QCOMPARE(program.doc()->m_contacts.size(), std::size_t(2));
        QCOMPARE(program.app->GetDocManager().GetRecentFileList().GetFiles(), QStringList{book});
    }

    // An open whose message quotes a 16 MB class name: the box, the real
    // one, shows within a second of the message and shows only the start
    // of the name; the prompts are handed the shortened text. The second
    // is counted from the moment the document has the message, which a
    // document of its own measures first (reading and parsing 16 MB). The
    // unoptimised sanitizer build gets five; the fault this guards against
    // took minutes.
    void hugeTokenShowsItsBoxAtOnce() {
        TempSettings settings;
        Folder dir;
        QByteArray text = ReadFile(QStringLiteral(ORV_SOURCE_DIR "/tests/data/unknown_event.xml"));
        const qsizetype at = text.indexOf("\"Party\"");
        QVERIFY(at > 0);
        text.replace(at + 1, 5, QByteArray(16 * 1024 * 1024, 'P'));
        const QString book = dir.filePath(QStringLiteral("huge.xml"));
        QVERIFY(WriteFile(book, text));

        QElapsedTimer bare;
        qint64 messageAfterMs = -1;
        CAppDoc doc([&](const QString&) { messageAfterMs = bare.elapsed(); });
        bare.start();
        QVERIFY(!doc.DoOpen(book));
        QVERIFY(messageAfterMs >= 0);

        RealBoxes boxes;
        Program program(boxes);
        boxes.fileAnswers = {book};
        boxes.clock.start();
        program.Command(ID_FILE_OPEN);
        const QString shortened = QStringLiteral("Cannot find ") + QString(300, QLatin1Char('P')) +
                                  QStringLiteral("\u2026 (16777216 characters) in root registry IEvent");
        QCOMPARE(boxes.messages, QStringList{shortened});
        QCOMPARE(boxes.boxTexts, QStringList{shortened});
        const QString times = QStringLiteral("the box showed %1 ms after Open began; the message alone took %2 ms")
                                  .arg(boxes.shownAfterMs)
                                  .arg(messageAfterMs);
#if defined(__SANITIZE_ADDRESS__)
        constexpr qint64 kWithinMs = 5000;
#else
        constexpr qint64 kWithinMs = 1000;
#endif
        QVERIFY2(boxes.shownAfterMs >= 0 && boxes.shownAfterMs - messageAfterMs < kWithinMs, qPrintable(times));
        qInfo("%s", qPrintable(times));
    }
    // File > Open of a file that is no book: the open book stays open, with
    // its change and unasked; the message names the file, says why in words
    // and shows at most three short lines of it.
    void openOfAFileThatIsNoBookKeepsTheBook_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("why");
        const QString x60 = QString(60, u'x') + QChar(0x2026);
        QTest::newRow("text") << "notes.txt" << QByteArray("hello world\r\n\r\nthis is text\n")
                              << " It begins with:\n    hello world\n    this is text";
        QTest::newRow("long lines, many of them") << "log.txt" << QByteArray(4000, 'x').append('\n').repeated(30)
                                                  << " It begins with:\n    " + x60 + "\n    " + x60 + "\n    " + x60;
        QTest::newRow("empty") << "empty.xml" << QByteArray() << " The file is empty.";
        QTest::newRow("XML of another kind")
            << "feed.xml" << QByteArray("<?xml version=\"1.0\"?>\n<rss><channel/></rss>\n")
            << " It begins with:\n    <?xml version=\"1.0\"?>\n    <rss><channel/></rss>";
        QTest::newRow("binary") << "photo.jpg" << QByteArray("\xff\xd8\xff\xe0\0\x10JFIF\0", 12)
                                << " It begins with bytes that are not text.";
    }

    void openOfAFileThatIsNoBookKeepsTheBook() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        TempSettings settings;
        QTemporaryDir dir;
        const QString book = dir.filePath(QStringLiteral("book.xml"));
        const QString other = dir.filePath(name);
        QVERIFY(SaveBook(book, OneContact));
        QVERIFY(WriteFile(other, bytes));
        Hooks hooks;
        Program program(hooks, {book});
        QVERIFY(AddContact(*program.doc(), "Bo", "Dee", "") != 0);
        const QStringList rows = Rows(program.tree());
        hooks.fileAnswers.push_back(other);
        program.Command(ID_FILE_OPEN);
        QCOMPARE(hooks.messages, QStringList{QStringLiteral("Cannot open %1 as a book.\n\nThis is not an orv contact "
                                                            "book: the file does not begin with <root>.")
                                                 .arg(name) +
                                             why});
        QVERIFY(hooks.questions.isEmpty());
        QCOMPARE(program.doc()->GetPathName(), book);
        QVERIFY(program.doc()->IsModified());
        QCOMPARE(program.doc()->m_contacts.size(), std::size_t(2));
        QCOMPARE(Rows(program.tree()), rows);
        QCOMPARE(ShownTitle(program.frame()), QStringLiteral("book.xml* - orv"));
        // Only the book is a recent file.
        const QStringList recent = MruTexts(program.frame());
        QVERIFY2(recent.size() == 1 && recent[0].endsWith(QLatin1String("book.xml")), qPrintable(recent.join(u'|')));
    }

    // A file of vCards is opened as the book, whatever its name: what it
    // holds tells. The modified book is asked about first; Cancel keeps it.
    void openOfAVcardFileOpensItAsTheBook_data() {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("saved first") << Answer::Yes;
        QTest::newRow("cancelled") << Answer::Cancel;
    }

    void openOfAVcardFileOpensItAsTheBook() {
        QFETCH(Answer, answer);
        TempSettings settings;
        QTemporaryDir dir;
        const QString book = dir.filePath(QStringLiteral("book.xml"));
        const QString cards = dir.filePath(QStringLiteral("cards.txt"));
        QVERIFY(SaveBook(book, OneContact));
        const QByteArray card("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Cy Dee\r\nN:Dee;Cy;;;\r\nEND:VCARD\r\n");
        QVERIFY(WriteFile(cards, card));
        Hooks hooks;
        Program program(hooks, {book});
        QVERIFY(AddContact(*program.doc(), "Bo", "Dee", "") != 0);
        hooks.fileAnswers.push_back(cards);
        hooks.answers.push_back(answer);
        program.Command(ID_FILE_OPEN);
        QCOMPARE(hooks.questions, QStringList{QStringLiteral("Save changes to book.xml?")});
        QVERIFY(hooks.messages.isEmpty());
        const bool opened = answer == Answer::Yes;
        QCOMPARE(program.doc()->GetPathName(), opened ? cards : book);
        QCOMPARE(Rows(program.tree()).size(), opened ? 1 : 2);
        QCOMPARE(program.doc()->IsModified(), !opened);
        QCOMPARE(ReadFile(cards), card);
    }
};

}  // namespace
}  // namespace orv::test

QTEST_MAIN(orv::test::TestGuiFiles)
#include "tst_gui_files.moc"
