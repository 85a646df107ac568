// SPDX-License-Identifier: MIT
// The desktop program sharing its book with other programs (orv writers
// in real processes): it notices a change made elsewhere on return to its
// window and while its window is active, offers a reload, asks before Save
// overwrites such a change, loses none of twenty orv writers' contacts
// while it saves among them, and survives a file-size limit at Save.

#include "tests/gui/gui_test_support.h"

#include "tests/gui/byte_names.h"

#include "app/document/contact_edits.h"
#include "app/files/file_path.h"
#include "app/gui/startup.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QWidget>

#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>

using namespace orv::doc;
using namespace orv::gui;
using namespace orv::files;

namespace orv::test {
namespace {

// Ann Lee (id 2) and Bob O'Neil (id 5).
const QString kSampleBook = QStringLiteral(ORV_SOURCE_DIR "/tests/data/book.xml");
const char* const kSaveUnderLimit = "--save-under-file-size-limit";

// Answers every question through `decide` when it is set, else from the
// queue; keeps each question's offered answers too.
class Prompts : public Hooks {
public:
    Answer Ask(const QString& text, const QList<Answer>& offered) override {
        offers << offered;
        if (!decide) return Hooks::Ask(text, offered);
        questions << text;
        return decide(text);
    }

    std::function<Answer(const QString&)> decide;
    QList<QList<Answer>> offers;
};

void PrepareOrv(QProcess& process, const QString& folder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
}

// orv's exit status, or -1 when it did not end by itself.
int RunOrv(const QString& folder, const QStringList& arguments) {
    QProcess process;
    PrepareOrv(process, folder);
    process.start(QStringLiteral(ORV_BINARY), arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// "id:First.Last" of every contact, in id order.
QStringList Names(const orv::ContactBook& book) {
    QStringList names;
    for (const auto& [id, contact] : book)
        names << QStringLiteral("%1:%2.%3")
                     .arg(id)
                     .arg(QString::fromUtf8(contact.m_first.data(), qsizetype(contact.m_first.size())),
                          QString::fromUtf8(contact.m_last.data(), qsizetype(contact.m_last.size())));
    return names;
}

QStringList NamesOnDisk(const QString& path) {
    QStringList messages;
    CAppDoc doc([&messages](const QString& text) { messages << text; });
    if (!doc.DoOpen(path)) return QStringList{QStringLiteral("<cannot open: %1>").arg(messages.join(' '))};
    return Names(doc.m_contacts);
}

bool HasName(const QStringList& names, const QString& name) {
    return std::any_of(names.begin(), names.end(), [&](const QString& n) { return n.endsWith(':' + name); });
}

// The user works in another window, then comes back to the program's.
struct Elsewhere {
    QWidget other;
    bool Leave(Program& program) {
        other.setWindowTitle(QStringLiteral("another program"));
        other.resize(200, 100);
        other.show();
        other.activateWindow();
        const bool left = QTest::qWaitForWindowActive(&other) && !program.frame()->isActiveWindow();
        QApplication::processEvents();
        return left;
    }
    bool Return(Program& program) {
        program.frame()->activateWindow();
        const bool back = QTest::qWaitForWindowActive(program.frame());
        QApplication::processEvents();  // the check runs once the activation is done
        return back;
    }
};

// What the program has to say once a change has settled (the watch waits
// for a writer's steps to end).
void Settle() { QTest::qWait(400); }

class TestGuiSharing : public QObject {
    Q_OBJECT

    std::unique_ptr<Folder> m_dir;

    QString Copy(const QString& name) {
        const QString path = m_dir->filePath(name);
        QFile::remove(path);
        return QFile::copy(kSampleBook, path) && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner)
                   ? path
                   : QString();
    }

private slots:
    void initTestCase() {
        GUI_REQUIRE_FONT();
        m_dir = std::make_unique<Folder>();
    }

    // Save after another program rewrote the file: the question, and what
    // each answer leaves on disk.
    void saveAsksBeforeOverwriting_data() {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("cancel") << Answer::Cancel;
        QTest::newRow("overwrite") << Answer::Overwrite;
    }

    void saveAsksBeforeOverwriting() {
        QFETCH(Answer, answer);
        TempSettings settings;
        Prompts hooks;
        const QString book = Copy(QStringLiteral("asked.xml"));
        Program program(hooks, {book});
        QVERIFY(program.started);
        QVERIFY(AddContact(*program.doc(), "Gui", "Mine", "") != 0);
        QCOMPARE(RunOrv(m_dir->path(), {"add-contact", "asked.xml", "Cli", "Other", "c@example.org"}), 0);
        const QByteArray other = ReadFile(book);

        hooks.answers = {answer};
        program.Command(ID_FILE_SAVE);
        QCOMPARE(hooks.questions, QStringList{"asked.xml was changed by another program. Overwrite it?"});
        QCOMPARE(hooks.offers.constLast(), (QList<Answer>{Answer::Cancel, Answer::Overwrite}));
        QVERIFY(hooks.messages.isEmpty());
        if (answer == Answer::Cancel) {
            QCOMPARE(ReadFile(book), other);  // byte for byte the other program's
            QVERIFY(program.doc()->IsModified());
            QCOMPARE(Names(program.doc()->m_contacts), QStringList({"2:Ann.Lee", "5:Bob.O'Neil", "6:Gui.Mine"}));
        } else {
            QVERIFY(!program.doc()->IsModified());
            QCOMPARE(NamesOnDisk(book), QStringList({"2:Ann.Lee", "5:Bob.O'Neil", "6:Gui.Mine"}));
        }
        // Save As works whatever the answer was.
        const QString copy = m_dir->filePath(QStringLiteral("asked-copy.xml"));
        hooks.fileAnswers = {copy};
        program.Command(ID_FILE_SAVE_AS);
        QCOMPARE(hooks.questions.size(), 1);
        QCOMPARE(NamesOnDisk(copy), QStringList({"2:Ann.Lee", "5:Bob.O'Neil", "6:Gui.Mine"}));
    }

    // The other program rewrites the file while the user works elsewhere.
    // On return the user keeps the changes made here; Save asks and is
    // cancelled, which leaves the other program's text; the next return
    // offers the reload again, and the reload shows the other program's
    // contacts.
    void cancelThenReloadShowsOtherProgramsContacts() {
        TempSettings settings;
        Prompts hooks;
        const QString book = Copy(QStringLiteral("shared.xml"));
        Program program(hooks, {book});
        QVERIFY(AddContact(*program.doc(), "Gui", "Mine", "") != 0);
        Elsewhere elsewhere;
        QVERIFY(elsewhere.Leave(program));
        QCOMPARE(RunOrv(m_dir->path(), {"add-contact", "shared.xml", "Cli", "Other", ""}), 0);
        const QByteArray other = ReadFile(book);
        Settle();
        QVERIFY(hooks.questions.isEmpty());  // nothing is asked while the user is elsewhere

        const QString reload =
            QStringLiteral("shared.xml was changed by another program. Reload it and lose the changes made here?");
        hooks.answers = {Answer::No, Answer::Cancel, Answer::Yes};
        QVERIFY(elsewhere.Return(program));
        QCOMPARE(hooks.questions, QStringList{reload});
        QCOMPARE(hooks.offers.constLast(), (QList<Answer>{Answer::No, Answer::Yes}));  // No is the default
        QVERIFY(program.doc()->IsModified());

        program.Command(ID_FILE_SAVE);
        QCOMPARE(hooks.questions.constLast(),
                 QStringLiteral("shared.xml was changed by another program. Overwrite it?"));
        QCOMPARE(ReadFile(book), other);  // byte for byte
        QVERIFY(program.doc()->IsModified());

        QVERIFY(elsewhere.Leave(program));
        QVERIFY(elsewhere.Return(program));
        QCOMPARE(hooks.questions.size(), 3);
        QCOMPARE(hooks.questions.constLast(), reload);
        QVERIFY(!program.doc()->IsModified());
        QCOMPARE(Names(program.doc()->m_contacts), QStringList({"2:Ann.Lee", "5:Bob.O'Neil", "6:Cli.Other"}));
        QCOMPARE(Rows(program.tree()).constLast(), QStringLiteral("0|Contact|Cli.Other||"));
        QCOMPARE(ReadFile(book), other);
        QVERIFY(hooks.messages.isEmpty());
    }

    // Return to the window after a change: what is asked, and what each
    // answer does.
    void returnToWindowOffersReload_data() {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("reloaded");
        const QString plain = QStringLiteral("back.xml was changed by another program. Reload it?");
        const QString losing =
            QStringLiteral("back.xml was changed by another program. Reload it and lose the changes made here?");
        QTest::newRow("saved, yes") << false << Answer::Yes << plain << true;
        QTest::newRow("saved, no") << false << Answer::No << plain << false;
        QTest::newRow("unsaved, no") << true << Answer::No << losing << false;
        QTest::newRow("unsaved, yes") << true << Answer::Yes << losing << true;
    }

    void returnToWindowOffersReload() {
        QFETCH(bool, modified);
        QFETCH(Answer, answer);
        QFETCH(QString, question);
        QFETCH(bool, reloaded);
        TempSettings settings;
        Prompts hooks;
        const QString book = Copy(QStringLiteral("back.xml"));
        Program program(hooks, {book});
        if (modified) QVERIFY(AddContact(*program.doc(), "Gui", "Mine", "") != 0);
        const QStringList before = Names(program.doc()->m_contacts);
        Elsewhere elsewhere;
        QVERIFY(elsewhere.Leave(program));
        QCOMPARE(RunOrv(m_dir->path(), {"add-contact", "back.xml", "Cli", "Other", ""}), 0);
        hooks.answers = {answer};
        QVERIFY(elsewhere.Return(program));
        QCOMPARE(hooks.questions, QStringList{question});
        QCOMPARE(hooks.offers.constFirst().constFirst(), modified ? Answer::No : Answer::Yes);  // the default
        if (reloaded) {
            QCOMPARE(Names(program.doc()->m_contacts), QStringList({"2:Ann.Lee", "5:Bob.O'Neil", "6:Cli.Other"}));
            QCOMPARE(Rows(program.tree()).constLast(), QStringLiteral("0|Contact|Cli.Other||"));
            QVERIFY(!program.doc()->IsModified());
        } else {
            QCOMPARE(Names(program.doc()->m_contacts), before);
            QCOMPARE(program.doc()->IsModified(), modified);
        }
        // Nothing more is asked about the same version of the file.
        QVERIFY(elsewhere.Leave(program));
        QVERIFY(elsewhere.Return(program));
        QCOMPARE(hooks.questions.size(), 1);
        QVERIFY(hooks.messages.isEmpty());
    }

    // What is no change, and a file that is gone.
    void returnToWindowAfterOtherChanges() {
        TempSettings settings;
        Prompts hooks;
        const QString book = Copy(QStringLiteral("other.xml"));
        Program program(hooks, {book});
        Elsewhere elsewhere;

        // The same bytes under a new time and inode are the same book.
        QVERIFY(elsewhere.Leave(program));
        QCOMPARE(RunOrv(m_dir->path(), {"resave", "other.xml", "other.xml"}), 0);
        QVERIFY(elsewhere.Return(program));
        QVERIFY(hooks.questions.isEmpty());

        // Gone: told once; Save then asks for a name.
        QVERIFY(elsewhere.Leave(program));
        QVERIFY(QFile::rename(book, m_dir->filePath(QStringLiteral("renamed.xml"))));
        QVERIFY(elsewhere.Return(program));
        const QString gone = QStringLiteral(
            "other.xml was deleted or renamed by another program. Save asks for a name to save the "
            "book under.");
        QCOMPARE(hooks.messages, QStringList{gone});
        QVERIFY(elsewhere.Leave(program));
        QVERIFY(elsewhere.Return(program));
        QCOMPARE(hooks.messages, QStringList{gone});
        program.Command(ID_FILE_SAVE);
        QCOMPARE(hooks.fileRequests.size(), std::size_t(1));
        QVERIFY(hooks.questions.isEmpty());
    }

    // While the window is active the watch notices each change: a rename
    // over the file, and, after the user kept the book as it was, one
    // written in place (the watch of the old file ended with the rename). A
    // folder and a file whose names Qt cannot spell are watched through the
    // folder, which sees the rename.
    void watchNoticesChangesWhileActive_data() {
        QTest::addColumn<QByteArray>("folder");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("UTF-8 names") << QByteArray("w\xc3\xa4tched") << QByteArray("watched.xml");
        QTest::newRow("Latin-1 names") << QByteArray("w\xe4tched") << QByteArray("b\xf6se.xml");
    }

    void watchNoticesChangesWhileActive() {
        QFETCH(QByteArray, folder);
        QFETCH(QByteArray, name);
        TempSettings settings;
        Prompts hooks;
        hooks.decide = [&hooks](const QString&) { return hooks.questions.size() == 1 ? Answer::No : Answer::Yes; };
        const QByteArray dir = QFile::encodeName(m_dir->path()) + '/' + folder;
        QVERIFY(mkdir(dir.constData(), 0700) == 0 || errno == EEXIST);
        const QString book = PathFromBytes(dir + '/' + name);
        QVERIFY(SaveBook(book, [](orv::ContactBook& contacts) { contacts[1] = orv::Contact("Ann", "Lee", ""); }));
        Program program(hooks, {book});
        QVERIFY(program.active);
        const QString title = program.doc()->GetTitle();

        // Another writer of this program's kind: lock, rename over the file.
        CAppDoc other;
        QVERIFY(other.DoOpen(book));
        QVERIFY(AddContact(other, "Cli", "Renamed", "") != 0);
        QVERIFY(other.DoSave(book));
        QTRY_COMPARE_WITH_TIMEOUT(hooks.questions.size(), 1, 5000);
        QCOMPARE(hooks.questions.constLast(), title + QStringLiteral(" was changed by another program. Reload it?"));
        QVERIFY(!HasName(Names(program.doc()->m_contacts), QStringLiteral("Cli.Renamed")));  // No

        // In place, as an editor that writes over the file does.
        if (QFile::encodeName(QFile::decodeName(name)) == name) {
            QByteArray text = ReadFile(book);
            text.replace("value=\"Ann\"", "value=\"Anx\"");
            QFile file(book);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QCOMPARE(file.write(text), text.size());
            file.close();
            QTRY_COMPARE_WITH_TIMEOUT(hooks.questions.size(), 2, 5000);
            QVERIFY(HasName(Names(program.doc()->m_contacts), QStringLiteral("Anx.Lee")));  // Yes
            QVERIFY(HasName(Names(program.doc()->m_contacts), QStringLiteral("Cli.Renamed")));
        }

        // Its own saves are no change.
        const qsizetype asked = hooks.questions.size();
        QVERIFY(AddContact(*program.doc(), "Gui", "Mine", "") != 0);
        hooks.decide = [](const QString&) { return Answer::Overwrite; };  // the Latin-1 row kept the old book
        program.Command(ID_FILE_SAVE);
        QVERIFY(!program.doc()->IsModified());
        const qsizetype saved = hooks.questions.size();
        Settle();
        QCOMPARE(hooks.questions.size(), saved);
        QCOMPARE(saved - asked, qsizetype(QFile::encodeName(QFile::decodeName(name)) == name ? 0 : 1));
        QVERIFY(hooks.messages.isEmpty());
    }

    // Twenty orv writers add a contact each while the desktop program adds
    // and saves its own in a loop. When Save finds the file changed the
    // user answers Cancel, takes the other program's version (the reload
    // question, Yes) and adds the contact again. Nothing anyone saved is
    // lost. The writers start all at once, or one every 50 ms, which gives
    // the program's saves more turns between theirs.
    void savingAmongTwentyWriters_data() {
        QTest::addColumn<int>("everyMs");
        QTest::newRow("all at once") << 0;
        QTest::newRow("one every 50 ms") << 50;
    }

    void savingAmongTwentyWriters() {
        QFETCH(int, everyMs);
        TempSettings settings;
        Prompts hooks;
        hooks.decide = [](const QString& text) {
            return text.endsWith(QStringLiteral("Overwrite it?")) ? Answer::Cancel : Answer::Yes;
        };
        const QString book = Copy(QStringLiteral("busy.xml"));
        Program program(hooks, {book});
        CAppDoc& doc = *program.doc();

        constexpr int kWriters = 20;
        std::vector<std::unique_ptr<QProcess>> writers;
        QElapsedTimer clock;
        clock.start();
        const auto startDue = [&] {
            while (int(writers.size()) < kWriters && clock.elapsed() >= qint64(writers.size()) * everyMs) {
                auto process = std::make_unique<QProcess>();
                PrepareOrv(*process, m_dir->path());
                process->start(QStringLiteral(ORV_BINARY),
                               {"add-contact", "busy.xml", QStringLiteral("Writer%1").arg(writers.size()), "Cli", ""});
                writers.push_back(std::move(process));
            }
        };
        const auto running = [&] {
            return int(writers.size()) < kWriters || std::any_of(writers.begin(), writers.end(), [](const auto& p) {
                       return p->state() != QProcess::NotRunning;
                   });
        };

        QStringList saved;  // the program's contacts that a save of its own wrote
        int conflicts = 0;
        int next = 0;
        int savedAmongWriters = 0;
        bool lastSaved = false;
        // The last save must come after every writer ended: one that wrote
        // between that save and the end of the loop would be on disk only.
        bool savedAfterAll = false;
        startDue();
        while (!savedAfterAll && clock.elapsed() < 60000) {
            startDue();
            const bool writersDone = !running();
            const QString name = QStringLiteral("Gui%1").arg(next);
            QVERIFY(AddContact(doc, name.toUtf8().toStdString(), "Mine", "") != 0);
            const qsizetype asked = hooks.questions.size();
            program.Command(ID_FILE_SAVE);
            lastSaved = !doc.IsModified() && HasName(Names(doc.m_contacts), name + ".Mine");
            if (lastSaved) {
                saved << name + ".Mine";
                ++next;
                savedAfterAll = writersDone;
                if (running()) ++savedAmongWriters;
            } else {
                ++conflicts;
                QVERIFY(hooks.questions.size() > asked);
                // What return to the window does.
                program.app->GetDocManager().CheckDiskChanges();
                QVERIFY(!doc.IsModified());
            }
        }
        QVERIFY2(savedAfterAll, "the program's last save did not succeed within a minute");

        const QStringList onDisk = NamesOnDisk(book);
        std::set<QByteArray> ids;
        for (int i = 0; i < kWriters; ++i) {
            QProcess& writer = *writers[i];
            if (writer.state() != QProcess::NotRunning) QVERIFY(writer.waitForFinished(60000));
            QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
            QVERIFY2(writer.exitCode() == 0, writer.readAllStandardError().constData());
            const QByteArray id = writer.readAllStandardOutput().trimmed();
            ids.insert(id);
            // Stored under the id it printed.
            const QString entry = QStringLiteral("%1:Writer%2.Cli").arg(QString::fromUtf8(id)).arg(i);
            QVERIFY2(onDisk.contains(entry), qPrintable(entry));
        }
        QCOMPARE(ids.size(), std::size_t(kWriters));
        for (const QString& name : saved) QVERIFY2(HasName(onDisk, name), qPrintable(name));
        QCOMPARE(onDisk.size(), 2 + kWriters + saved.size());
        QCOMPARE(Names(doc.m_contacts), onDisk);
        QVERIFY2(hooks.messages.isEmpty(), qPrintable(hooks.messages.join('\n')));
        qInfo(
            "%lld saves of the program's own: %d cancelled because a writer had changed the file, %d done while "
            "writers ran",
            static_cast<long long>(saved.size() + conflicts), conflicts, savedAmongWriters);
    }

    // Save past a file-size limit in a process of its own set up as the
    // program's: the save fails with the message, the process lives on
    // with the book open and modified, and the old file is intact.
    void saveUnderFileSizeLimit() {
        const QString book = m_dir->filePath(QStringLiteral("big.xml"));
        QVERIFY(SaveBook(book, [](orv::ContactBook& contacts) {
            for (int id = 1; id <= 2000; ++id) contacts[id] = orv::Contact("Someone", "With A Long Name", "");
        }));
        const QByteArray old = ReadFile(book);
        QVERIFY(old.size() > 4 * 65536);

        QProcess child;
        child.setChildProcessModifier([] {
            const rlimit limit{65536, 65536};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kSaveUnderLimit), book});
        QVERIFY(child.waitForFinished(120000));
        const QByteArray out = child.readAllStandardOutput();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit, "the program was killed by its save");
        QVERIFY2(child.exitCode() == 0, (out + child.readAllStandardError()).constData());
        // The system's text for EFBIG ("File too large"), in the language of the locale.
        QCOMPARE(out, "message: Cannot save " + book.toUtf8() + ": " + qt_error_string(EFBIG).toUtf8() +
                          "\nmodified: yes\nwindow: shown\ncontacts: 2001\n");
        QCOMPARE(ReadFile(book), old);
        QCOMPARE(QDir(m_dir->path()).entryList({"*big.xml*"}, QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("big.xml")});
    }
};

// The child of saveUnderFileSizeLimit: the program's set-up, the book
// opened, a contact added, Save; then what it shows.
int SaveUnderLimit(int argc, char** argv) {
    SetUpProcess();
    QApplication application(argc, argv);
    TempSettings settings;
    Hooks hooks;
    Program program(hooks, {FileArguments(argc, argv).value(1)});
    if (!program.started) return 2;
    if (AddContact(*program.doc(), "Past", "Limit", "") == 0) return 3;
    program.Command(ID_FILE_SAVE);
    std::printf("message: %s\nmodified: %s\nwindow: %s\ncontacts: %zu\n", qPrintable(hooks.messages.join('|')),
                program.doc()->IsModified() ? "yes" : "no", program.frame()->isVisible() ? "shown" : "gone",
                program.doc()->m_contacts.size());
    return 0;
}

}  // namespace
}  // namespace orv::test

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], orv::test::kSaveUnderLimit) == 0)
        return orv::test::SaveUnderLimit(argc, argv);
    QApplication application(argc, argv);
    orv::test::TestGuiSharing suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "tst_gui_sharing.moc"
