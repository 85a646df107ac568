// SPDX-License-Identifier: MIT
// Books kept as vdir folders in the desktop program: File > Open Folder...,
// and File > Synchronise against a real Radicale through a real vdirsyncer,
// which runs beside the window while a dialog shows its progress; and the
// syncs by the clock and after saves while such a book is open.

#include "tests/gui/gui_test_support.h"

#include "app/document/contact_edits.h"
#include "app/gui/file_watch.h"
#include "app/gui/vdir_commands.h"
#include "tests/sync/silent_server.h"
#include "tests/sync/sync_harness.h"
#include "tests/sync/vcard_peek.h"

#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

using namespace orv::doc;
using namespace orv::gui;
using namespace orv::sync;

namespace orv::test {
namespace {

// This process's environment becomes the harness's (HOME, the XDG folders,
// no proxy), so the program finds the harness's vdirsyncer configuration the
// way it finds the user's.
void UseEnvironment(const QProcessEnvironment& environment) {
    // The loop below only sets variables, so these must be removed first. A configuration path or
    // proxy inherited from the user's shell would otherwise survive wherever the harness's
    // environment doesn't name it.
    for (const char* name :
         {"VDIRSYNCER_CONFIG", "http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(name);
    // This changes the whole process, not just one program object; cleanup() puts it back after
    // the test.
    for (const QString& name : environment.keys()) qputenv(name.toLocal8Bit(), environment.value(name).toLocal8Bit());
}

// Returns null both when there is no such dialog and when it exists but is hidden, so callers can
// test for "not shown" without caring which. Look it up afresh instead of keeping the pointer
// across a run.
QProgressDialog* ShownProgress(CMainFrame* frame) {
    auto* dialog = frame->findChild<QProgressDialog*>(QStringLiteral("synchroniseProgress"));
    return dialog != nullptr && dialog->isVisible() ? dialog : nullptr;
}

class TestGuiVdir : public QObject {
    Q_OBJECT

    std::unique_ptr<TempSettings> m_settings;
    // Taken when the test object is constructed, before any slot has changed the environment.
    QProcessEnvironment m_original = QProcessEnvironment::systemEnvironment();

    // The id must be one the frame has an action for, as the result is used directly.
    bool Enabled(const Program& program, int id) { return program.frame()->FindAction(id)->isEnabled(); }

private slots:
    void initTestCase() {
        GUI_REQUIRE_FONT();
        m_settings = std::make_unique<TempSettings>();
    }
    // Qt Test calls this after each test function, even a failed one, so one harness's environment
    // doesn't leak into the next test.
    void cleanup() {
        // Two passes are needed: this one removes names the test added, the next restores values
        // it overwrote or unset.
        for (const QString& name : QProcessEnvironment::systemEnvironment().keys())
            if (!m_original.contains(name)) qunsetenv(name.toLocal8Bit());
        for (const QString& name : m_original.keys()) qputenv(name.toLocal8Bit(), m_original.value(name).toLocal8Bit());
    }

    void openFolderAsksForAFolderAndShowsItsCards() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("family"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(WriteCard(folder, QStringLiteral("ann-1"), QStringLiteral("Ann Lee"),
                          QStringLiteral("EMAIL:ann@example.org")));
        QVERIFY(WriteCard(folder, QStringLiteral("bob-2"), QStringLiteral("Bob Ray")));
        Hooks hooks;
        Program program(hooks);
        QVERIFY(program.started);
        QVERIFY(Enabled(program, ID_FILE_OPEN_FOLDER));

        hooks.fileAnswers.push_back(folder);
        program.Command(ID_FILE_OPEN_FOLDER);
        QCOMPARE(hooks.fileRequests.size(), std::size_t(1));
        QCOMPARE(hooks.fileRequests.front().fileMode, QFileDialog::Directory);
        QVERIFY(hooks.fileRequests.front().open);
        QVERIFY(program.doc()->IsVdir());
        QCOMPARE(program.doc()->GetPathName(), folder);
        QCOMPARE(Rows(program.tree()), QStringList({"0|Contact|.Ann Lee|ann@example.org|", "0|Contact|.Bob Ray||"}));
        QCOMPARE(program.frame()->windowTitle(), QStringLiteral("family[*] - orv"));
        QVERIFY(!program.frame()->isWindowModified());
        QVERIFY(hooks.messages.isEmpty());
        QCOMPARE(program.app->GetDocManager().GetRecentFileList().GetFiles().value(0), folder);

        // A cancelled dialog changes nothing; the command line takes a folder too.
        program.Command(ID_FILE_OPEN_FOLDER);
        QCOMPARE(program.doc()->GetPathName(), folder);
        Program started(hooks, {folder});
        QVERIFY(started.started);
        QVERIFY(started.doc()->IsVdir());
        QCOMPARE(Rows(started.tree()).size(), 2);
    }

    // As for a book file: Save asks before it overwrites a card another
    // program changed, and a change made elsewhere is offered for reload
    // while the window is active.
    void changesMadeElsewhereAreAskedAbout() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("family"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(WriteCard(folder, QStringLiteral("ann-1"), QStringLiteral("Ann Lee")));
        QVERIFY(WriteCard(folder, QStringLiteral("bob-2"), QStringLiteral("Bob Ray")));
        Hooks hooks;
        Program program(hooks, {folder});
        QVERIFY(program.started);
        QVERIFY(program.active);
        // The field is written directly, without an edit command, so the modified flag has to be
        // set by hand.
        program.doc()->m_contacts[1].m_note = "written here";
        program.doc()->SetModifiedFlag();
        // Written after the program has loaded the folder, so the card on disk no longer matches
        // what was read.
        QVERIFY(WriteCard(folder, QStringLiteral("ann-1"), QStringLiteral("Ann Other")));
        const QByteArray theirs = ReadFile(folder + QStringLiteral("/ann-1.vcf"));

        // Answers are used in the order the questions come: Cancel for the overwrite question,
        // then No for the reload.
        hooks.answers.push_back(Answer::Cancel);
        hooks.answers.push_back(Answer::No);  // no reload either
        program.Command(ID_FILE_SAVE);
        QCOMPARE(hooks.questions.value(0), QStringLiteral("ann-1.vcf was changed by another program. Overwrite it?"));
        QCOMPARE(ReadFile(folder + QStringLiteral("/ann-1.vcf")), theirs);
        QVERIFY(program.doc()->IsModified());
        // The reload question comes from the event loop and not from the Save command, so it has
        // to be waited for. That is why only the first question was compared above.
        QTRY_COMPARE(hooks.questions.size(), 2);
        // Emptied so that the next comparison can be against the full list: exactly one question
        // for the second Save.
        hooks.questions.clear();
        hooks.answers.push_back(Answer::Overwrite);
        program.Command(ID_FILE_SAVE);
        QCOMPARE(hooks.questions,
                 QStringList{QStringLiteral("ann-1.vcf was changed by another program. Overwrite it?")});
        QVERIFY(ReadFile(folder + QStringLiteral("/ann-1.vcf")).contains("NOTE:written here"));
        QVERIFY(!program.doc()->IsModified());

        // A card another program adds: the folder is watched.
        hooks.questions.clear();
        // The answer must be waiting before the card is written, since the question can come as
        // soon as events are processed.
        hooks.answers.push_back(Answer::Yes);
        QVERIFY(WriteCard(folder, QStringLiteral("cy-3"), QStringLiteral("Cy Dee")));
        QTRY_COMPARE(hooks.questions, QStringList{QStringLiteral("family was changed by another program. Reload it?")});
        // The reload follows the answer, so the rows are polled too: Ann, Bob and the new Cy.
        QTRY_COMPARE(Rows(program.tree()).size(), 3);
    }

    // A folder's version is that of its cards: the lock and the index that
    // every writer and sync touch make no new one, or the reload a user
    // declined would be offered again after each sync.
    void aFolderChangesWithItsCardsOnly() {
        QTemporaryDir dir;
        const QString folder = dir.path();
        const auto put = [&folder](const char* name, const QByteArray& bytes) {
            QFile file(folder + QLatin1Char('/') + QLatin1String(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), bytes.size());
        };
        put("a.vcf", "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:A\r\nEND:VCARD\r\n");
        const FileStamp first = StampOf(folder);
        put(".orv-ids.lock", "123\n");
        put(".orv-ids", "orv contact ids 1\nnext 2\n");
        QVERIFY(QFile::remove(folder + QStringLiteral("/.orv-ids.lock")));
        QCOMPARE(StampOf(folder), first);
        put("b.vcf", "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:B\r\nEND:VCARD\r\n");
        const FileStamp second = StampOf(folder);
        QVERIFY(!(second == first));
        put("a.vcf", "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ann\r\nEND:VCARD\r\n");
        QVERIFY(!(StampOf(folder) == second));
    }

    // One window opens a book file, a paired folder, an unpaired one and the pair's other folder
    // in turn; the action must follow the current document each time.
    void synchroniseIsOfferedForAVdirThatAPairNames() {
        SyncHarness harness;
        QString error;
        SyncHarness::Options options;
        // Nothing is synchronised in this test, so the discover step is left out of the set-up.
        options.discover = false;
        QVERIFY2(harness.SetUp(options, error), qPrintable(error));
        UseEnvironment(harness.Environment());
        const QString book = harness.Root() + QStringLiteral("/book.xml");
        QVERIFY(SaveBook(book, [](orv::ContactBook& contacts) { contacts[1] = orv::Contact("Ann", "Lee", ""); }));
        const QString unpaired = harness.Root() + QStringLiteral("/other");
        QVERIFY(QDir().mkpath(unpaired));

        Hooks hooks;
        Program program(hooks, {book});
        QVERIFY(program.started);
        QVERIFY(!Enabled(program, ID_FILE_SYNCHRONISE));  // not a vdir
        QVERIFY(program.app->GetDocManager().OpenDocumentFile(harness.VdirA()));
        QVERIFY(Enabled(program, ID_FILE_SYNCHRONISE));
        QVERIFY(program.app->GetDocManager().OpenDocumentFile(unpaired));
        QVERIFY(!Enabled(program, ID_FILE_SYNCHRONISE));  // no pair names it
        // The configuration has gone when the user comes back: no more offered.
        QVERIFY(program.app->GetDocManager().OpenDocumentFile(harness.VdirB()));
        QVERIFY(Enabled(program, ID_FILE_SYNCHRONISE));
        QVERIFY(QFile::remove(harness.ConfigFile()));
        // Called directly in place of the user returning to the window. Removing the file alone is
        // not what is tested here, but that a new check notices it.
        program.frame()->findChild<CVdirCommands*>()->UpdateSynchronise();
        QVERIFY(!Enabled(program, ID_FILE_SYNCHRONISE));
    }

    void synchroniseRunsBesideTheWindowAndReloadsWhatChanged() {
        SyncHarness harness;
        QString error;
        QVERIFY2(harness.SetUp(error), qPrintable(error));
        UseEnvironment(harness.Environment());
        QVERIFY(WriteCard(harness.VdirA(), QStringLiteral("ann-1"), QStringLiteral("Ann Lee")));
        const ProcessResult up = harness.SyncA();
        QVERIFY2(up.Ok(), up.Describe().c_str());

        Hooks hooks;
        Program program(hooks, {harness.VdirB()});
        QVERIFY(program.started);
        QVERIFY(Rows(program.tree()).isEmpty());
        auto* commands = program.frame()->findChild<CVdirCommands*>();
        QVERIFY(commands);
        QSignalSpy done(commands, &CVdirCommands::synchronised);
        // The window goes on: its event loop turns while vdirsyncer runs.
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(10);

        program.Command(ID_FILE_SYNCHRONISE);
        QVERIFY(commands->IsSynchronising());
        QProgressDialog* progress = ShownProgress(program.frame());
        QVERIFY(progress);
        QVERIFY(progress->labelText().startsWith(QStringLiteral("Synchronising ") + harness.VdirB()));
        QVERIFY(!Enabled(program, ID_FILE_SYNCHRONISE));  // one at a time
        QVERIFY(done.wait(60000));
        QVERIFY(ticks > 0);
        QVERIFY(!ShownProgress(program.frame()));
        QCOMPARE(hooks.messages,
                 QStringList{
                     QStringLiteral("Synchronised %1: 1 card(s) changed here, 0 on the server.").arg(harness.VdirB())});
        QCOMPARE(hooks.informations, hooks.messages);  // good news, not a warning
        QCOMPARE(Rows(program.tree()), QStringList{"0|Contact|.Ann Lee||"});
        QVERIFY(!program.doc()->IsModified());
        QVERIFY(Enabled(program, ID_FILE_SYNCHRONISE));

        // Unsaved changes: saved first, or nothing happens.
        AddContact(*program.doc(), "Cy", "Dee", "cy@example.org");
        hooks.answers.push_back(Answer::Cancel);
        program.Command(ID_FILE_SYNCHRONISE);
        QCOMPARE(hooks.questions, QStringList{QStringLiteral("Save the changes to B before synchronising?")});
        QVERIFY(!commands->IsSynchronising());
        QVERIFY(program.doc()->IsModified());
        program.tree().setCurrentItem(program.tree().topLevelItem(0));
        QCOMPARE(program.frame()->m_wndStatusBar.GetPaneText(0), QStringLiteral("Contact [0]"));
        hooks.answers.push_back(Answer::Yes);
        program.Command(ID_FILE_SYNCHRONISE);
        QVERIFY(done.wait(60000));
        QVERIFY(!program.doc()->IsModified());
        // Pane 0 no longer tells of a row as it was before the sync; the
        // sync's own pane says how it went.
        QCOMPARE(program.frame()->m_wndStatusBar.GetPaneText(0), QString());
        QVERIFY2(program.frame()->findChild<QLabel*>(QStringLiteral("syncPane"))->text().startsWith("Synchronised at "),
                 qPrintable(program.frame()->findChild<QLabel*>(QStringLiteral("syncPane"))->text()));
        QVERIFY2(hooks.messages.last().endsWith(QStringLiteral("0 card(s) changed here, 1 on the server.")),
                 qPrintable(hooks.messages.last()));
        const ProcessResult down = harness.SyncA();
        QVERIFY2(down.Ok(), down.Describe().c_str());
        QVERIFY(NamesByUid(harness.VdirA()).values().contains(QStringLiteral("Cy Dee")));
    }

    void progressShowsControlCharactersEscaped() {
        SyncHarness harness;
        QString error;
        QVERIFY2(harness.SetUp(error), qPrintable(error));
        UseEnvironment(harness.Environment());
        // A vdirsyncer that passes on what a hostile server said, then waits.
        const QString bin = harness.Root() + QStringLiteral("/bin");
        QVERIFY(QDir().mkpath(bin));
        QFile script(bin + QStringLiteral("/vdirsyncer"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(
            "#!/bin/sh\nprintf 'Copying (uploading) item \\033]0;owned\\007\\033[2Jzap to server_a\\n'\n"
            "exec sleep 30\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("PATH", (bin + u':' + harness.Environment().value(QStringLiteral("PATH"))).toLocal8Bit());

        Hooks hooks;
        Program program(hooks, {harness.VdirA()});
        QVERIFY(program.started);
        auto* commands = program.frame()->findChild<CVdirCommands*>();
        QSignalSpy done(commands, &CVdirCommands::synchronised);
        program.Command(ID_FILE_SYNCHRONISE);
        QProgressDialog* progress = ShownProgress(program.frame());
        QVERIFY(progress);
        QTRY_VERIFY(progress->labelText().contains(QStringLiteral("zap")));
        QVERIFY2(
            progress->labelText().endsWith(QStringLiteral("\nCopying (uploading) item \\x1b]0;owned\\x07\\x1b[2Jzap "
                                                          "to server_a")),
            qPrintable(progress->labelText()));
        auto* stop = progress->findChild<QPushButton*>();
        QVERIFY(stop);
        QTest::mouseClick(stop, Qt::LeftButton);
        QVERIFY(done.wait(20000));
    }

    void cancelStopsASyncThatHangs() {
        SyncHarness harness;
        QString error;
        QVERIFY2(harness.SetUp(error), qPrintable(error));
        UseEnvironment(harness.Environment());
        QVERIFY(WriteCard(harness.VdirA(), QStringLiteral("ann-1"), QStringLiteral("Ann Lee")));
        harness.Server().Stop();
        SilentServer silent;
        QVERIFY(silent.Listen(harness.Server().Port()));

        Hooks hooks;
        Program program(hooks, {harness.VdirA()});
        QVERIFY(program.started);
        auto* commands = program.frame()->findChild<CVdirCommands*>();
        QSignalSpy done(commands, &CVdirCommands::synchronised);
        program.Command(ID_FILE_SYNCHRONISE);
        QProgressDialog* progress = ShownProgress(program.frame());
        QVERIFY(progress);
        QTest::qWait(300);
        QVERIFY(done.isEmpty());  // still waiting for the server
        auto* stop = progress->findChild<QPushButton*>();
        QVERIFY(stop);
        QCOMPARE(stop->text(), QStringLiteral("Cancel"));
        QTest::mouseClick(stop, Qt::LeftButton);
        QVERIFY(done.wait(20000));
        QCOMPARE(hooks.messages, QStringList{QStringLiteral("Synchronisation cancelled: vdirsyncer was stopped. What "
                                                            "it had done stays; synchronise again to finish.")});
        QVERIFY(hooks.informations.isEmpty());
        QCOMPARE(Rows(program.tree()), QStringList{"0|Contact|.Ann Lee||"});
        QVERIFY(!ShownProgress(program.frame()));
        QVERIFY(Enabled(program, ID_FILE_SYNCHRONISE));
    }

    // While the synchronised book is open it is kept in step without being
    // asked: by the clock and a little after each save, beside the window,
    // with the status bar saying how it went and a failure interrupting
    // nothing. Changes from the server come in as the reload rules say.
    void periodicSyncKeepsTheOpenBookInStep() {
        SyncHarness harness;
        QString error;
        QVERIFY2(harness.SetUp(error), qPrintable(error));
        UseEnvironment(harness.Environment());
        Hooks hooks;
        Program program(hooks, {harness.VdirB()});
        QVERIFY(program.started);
        auto* commands = program.frame()->findChild<CVdirCommands*>();
        SyncScheduler& scheduler = commands->Scheduler();
        QCOMPARE(scheduler.Folder(), harness.VdirB());
        QCOMPARE(scheduler.Interval(), 15 * 60 * 1000);
        QCOMPARE(scheduler.DelayAfterSave(), 5000);
        auto* pane = program.frame()->findChild<QLabel*>(QStringLiteral("syncPane"));
        QVERIFY(pane && pane->isVisibleTo(program.frame()));
        QCOMPARE(pane->text(), QStringLiteral("Kept in step with the server"));
        scheduler.SetInterval(400);
        scheduler.SetDelayAfterSave(200);
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(10);

        // A card from another device comes by the clock.
        QVERIFY(WriteCard(harness.VdirA(), QStringLiteral("ann-1"), QStringLiteral("Ann Lee")));
        QVERIFY(harness.SyncA().Ok());
        QTRY_COMPARE_WITH_TIMEOUT(Rows(program.tree()), QStringList{"0|Contact|.Ann Lee||"}, 20000);
        // The clock may have started the next run meanwhile; it ends as well.
        QTRY_VERIFY2_WITH_TIMEOUT(pane->text().startsWith(QStringLiteral("Synchronised at ")), qPrintable(pane->text()),
                                  20000);
        QVERIFY(ticks > 10);
        QVERIFY(!program.doc()->IsModified());

        // A save goes up shortly after.
        AddContact(*program.doc(), "Cy", "Dee", "cy@example.org");
        program.Command(ID_FILE_SAVE);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                harness.SyncA();
                return NamesByUid(harness.VdirA()).values().contains(QStringLiteral("Cy Dee"));
            }(),
            20000);

        // Over unsaved changes a card that arrives is not read in; the
        // reload is offered, and No keeps the changes.
        AddContact(*program.doc(), "Di", "Ez", "");
        QVERIFY(WriteCard(harness.VdirA(), QStringLiteral("ed-3"), QStringLiteral("Ed Fox")));
        QVERIFY(harness.SyncA().Ok());
        hooks.answers.push_back(Answer::No);
        QTRY_COMPARE_WITH_TIMEOUT(hooks.questions,
                                  QStringList{QStringLiteral("B was changed by another program. "
                                                             "Reload it and lose the changes made "
                                                             "here?")},
                                  20000);
        QVERIFY(program.doc()->IsModified());
        QCOMPARE(Rows(program.tree()).size(), 3);

        // A sync that fails says so in the status bar, and nothing else.
        harness.Server().Stop();
        QTRY_VERIFY_WITH_TIMEOUT(pane->text().startsWith(QStringLiteral("Not synchronised at ")), 20000);
        QVERIFY2(pane->toolTip().contains(QStringLiteral("Cannot connect to host")), qPrintable(pane->toolTip()));
        QVERIFY(hooks.messages.isEmpty());
        QVERIFY(program.frame()->isEnabled());

        // Another book: no more syncs for this one, and no pane.
        hooks.answers.push_back(Answer::No);  // do not save the changes
        QVERIFY(program.app->GetDocManager().OnFileNew());
        QCOMPARE(hooks.questions.value(1), QStringLiteral("Save changes to B?"));
        QVERIFY(scheduler.Folder().isEmpty());
        QVERIFY(!pane->isVisibleTo(program.frame()));
        QVERIFY(!Enabled(program, ID_FILE_SYNCHRONISE));
    }

    // What vdirsyncer writes into the open folder is for the end of its run
    // to take up: a check while it runs (the window activated, the folder
    // settled) asks nothing, the run's end reads the card in, and over
    // unsaved changes the reload is offered once, when the run has ended.
    void cardsArrivingDuringARunAreTakenUpAtItsEnd() {
        SyncHarness harness;
        QString error;
        QVERIFY2(harness.SetUp(error), qPrintable(error));
        UseEnvironment(harness.Environment());
        // A vdirsyncer that moves the card waiting in `incoming` into the
        // folder, as the real one renames a card it downloaded, then runs
        // on until the test lets it end.
        const QString root = harness.Root();
        const QString incoming = root + QStringLiteral("/incoming");
        const QString bin = root + QStringLiteral("/bin");
        QVERIFY(QDir().mkpath(incoming) && QDir().mkpath(bin));
        const QString go = root + QStringLiteral("/go");
        QVERIFY(WriteFile(bin + QStringLiteral("/vdirsyncer"),
                          QStringLiteral("#!/bin/sh\nmv '%1'/*.vcf '%2'/\n"
                                         "while [ ! -e '%3' ]; do sleep 0.02; done\nrm '%3'\n")
                              .arg(incoming, harness.VdirB(), go)
                              .toLocal8Bit()));
        QVERIFY(QFile::setPermissions(bin + QStringLiteral("/vdirsyncer"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("PATH", (bin + u':' + harness.Environment().value(QStringLiteral("PATH"))).toLocal8Bit());

        Hooks hooks;
        Program program(hooks, {harness.VdirB()});
        QVERIFY(program.started);
        auto* commands = program.frame()->findChild<CVdirCommands*>();
        QSignalSpy done(commands, &CVdirCommands::synchronised);
        const auto runWithCard = [&](const char* uid, const char* name) {
            QVERIFY(WriteCard(incoming, QLatin1String(uid), QLatin1String(name)));
            commands->Scheduler().SyncNow();
            QVERIFY(commands->IsSynchronising());
            QTRY_VERIFY(QFile::exists(harness.VdirB() + u'/' + QLatin1String(uid) + QStringLiteral(".vcf")));
            // The user comes back to the window while vdirsyncer still runs.
            QEvent activate(QEvent::WindowActivate);
            QApplication::sendEvent(program.frame(), &activate);
            QApplication::processEvents();
            QVERIFY2(hooks.questions.isEmpty(), qPrintable(hooks.questions.join(u'\n')));
            QVERIFY(commands->IsSynchronising());
            QVERIFY(WriteFile(go, {}));
            QVERIFY(done.wait(20000));
        };

        runWithCard("ann-1", "Ann Lee");
        if (QTest::currentTestFailed()) return;
        QCOMPARE(Rows(program.tree()), QStringList{"0|Contact|.Ann Lee||"});
        QVERIFY(!program.doc()->IsModified());
        QTest::qWait(400);  // what the watch saw meanwhile has settled
        QVERIFY2(hooks.questions.isEmpty(), qPrintable(hooks.questions.join(u'\n')));

        AddContact(*program.doc(), "Di", "Ez", "");
        hooks.answers.push_back(Answer::No);
        runWithCard("ed-3", "Ed Fox");
        if (QTest::currentTestFailed()) return;
        QTRY_COMPARE(hooks.questions, QStringList{QStringLiteral("B was changed by another program. Reload it and "
                                                                 "lose the changes made here?")});
        QVERIFY(program.doc()->IsModified());
        QCOMPARE(Rows(program.tree()).size(), 2);
        // Declined: not offered again for the same cards.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(program.frame(), &activate);
        QApplication::processEvents();
        QCOMPARE(hooks.questions.size(), 1);
    }

    // Synchronise while a run by the clock goes on takes it over: its dialog
    // and its result, once.
    void synchroniseTakesOverARunByTheClock() {
        SyncHarness harness;
        QString error;
        QVERIFY2(harness.SetUp(error), qPrintable(error));
        UseEnvironment(harness.Environment());
        // The times are settings; no clock at all here.
        QSettings settings(QStringLiteral("Velmoth"), QStringLiteral("ORV_GUI"));
        settings.setValue(QStringLiteral("Synchronise/IntervalMinutes"), 0);
        settings.setValue(QStringLiteral("Synchronise/SecondsAfterSave"), 2);
        Hooks hooks;
        Program program(hooks, {harness.VdirA()});
        settings.remove(QStringLiteral("Synchronise"));
        auto* commands = program.frame()->findChild<CVdirCommands*>();
        QCOMPARE(commands->Scheduler().Interval(), 0);
        QCOMPARE(commands->Scheduler().DelayAfterSave(), 2000);
        QSignalSpy done(commands, &CVdirCommands::synchronised);
        commands->Scheduler().SyncNow();
        QVERIFY(commands->IsSynchronising());
        QVERIFY(Enabled(program, ID_FILE_SYNCHRONISE));
        program.Command(ID_FILE_SYNCHRONISE);
        QVERIFY(ShownProgress(program.frame()));
        QVERIFY(!Enabled(program, ID_FILE_SYNCHRONISE));
        QVERIFY(done.wait(30000));
        QTest::qWait(200);
        QCOMPARE(done.size(), 1);
        QCOMPARE(hooks.messages,
                 QStringList{QStringLiteral("%1 was already in step with the server.").arg(harness.VdirA())});
        QVERIFY(!ShownProgress(program.frame()));
        QVERIFY(Enabled(program, ID_FILE_SYNCHRONISE));
    }
};

}  // namespace
}  // namespace orv::test

// Creates a full QApplication, which the windows, dialogs and timers here depend on.
QTEST_MAIN(orv::test::TestGuiVdir)
#include "tst_gui_vdir.moc"
