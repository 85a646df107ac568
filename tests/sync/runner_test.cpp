// SPDX-License-Identifier: MIT
// The runner against real peers: it finds the pair of a vdir in the
// configuration where vdirsyncer keeps it, runs the sync, reports progress
// and tells success from failure.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include "app/sync/vdir_sync.h"
#include "tests/sync/silent_server.h"
#include "tests/sync/sync_harness.h"
#include "tests/sync/vcard_peek.h"

using namespace orv::sync;

namespace orv::test {

namespace {

using Names = QMap<QString, QString>;

// Drives VdirSync against two vdirs, A and B, that meet only on the server: a card written in A
// goes up with a run on A and reaches B with a later run on B, so the order of runs is part of
// each test. The fixture starts the harness and copies its environment into options. Every Run
// builds a new VdirSync from options as they are at that moment, so tests change them beforehand.
// Derived fixtures replace SetUp to start the harness with other settings.
class RunnerTest : public testing::Test {
protected:
    void SetUp() override { StartHarness({}); }

    // ASSERT_TRUE leaves only this function, and needs it to return void. As the failure is fatal
    // and happens within SetUp, googletest then skips the test body.
    void StartHarness(const SyncHarness::Options& harnessOptions) {
        QString error;
        ASSERT_TRUE(harness.SetUp(harnessOptions, error)) << error.toStdString();
        // No -c: the runner looks where vdirsyncer looks, in the test's HOME.
        options.environment = harness.Environment();
    }

    // Runs the runner on `folder`, collecting its progress lines.
    SyncResult Run(const QString& folder, QStringList* progress = nullptr) {
        VdirSync sync(options);
        QStringList lines;
        QObject::connect(&sync, &VdirSync::progress, [&lines](const QString& line) { lines << line; });
        const SyncResult result = sync.Run(folder);
        // Copied after the run has ended, so the caller gets all lines, also those of a failed
        // run.
        if (progress) *progress = lines;
        return result;
    }

    static std::string Describe(const SyncResult& result) {
        return (result.message + QStringLiteral("\noutput:\n") + result.output.join(u'\n')).toStdString();
    }

    SyncHarness harness;
    SyncOptions options;
};

// Goes through one life of a pair: two cards up from A, both down to B, a failed run while the
// server is stopped, and the late card up once it is back.
TEST_F(RunnerTest, SyncsTheFolderThroughItsPairThenFailsClearlyWithoutServer) {
    ASSERT_TRUE(WriteCard(harness.VdirA(), QStringLiteral("ann-1"), QStringLiteral("Ann Lee")));
    ASSERT_TRUE(WriteCard(harness.VdirA(), QStringLiteral("bob-2"), QStringLiteral("Bob O'Neil")));

    QStringList progress;
    SyncResult result = Run(harness.VdirA(), &progress);
    ASSERT_EQ(result.status, SyncResult::Succeeded) << Describe(result);
    EXPECT_EQ(result.exitCode, 0);
    // Both cards are new to the server and it has none of its own, so two go up and none comes
    // down.
    EXPECT_EQ(result.sent, 2);
    EXPECT_EQ(result.received, 0);
    EXPECT_TRUE(progress.contains(QStringLiteral("Syncing book_a"))) << progress.join(u'\n').toStdString();
    EXPECT_TRUE(progress.contains(QStringLiteral("Copying (uploading) item bob-2 to server_a")))
        << progress.join(u'\n').toStdString();
    // The two lists agree only because no line here has control characters; progress shows those
    // escaped, output keeps them raw.
    EXPECT_EQ(progress, result.output);

    // B receives both, and the runner says which contacts changed there.
    result = Run(harness.VdirB());
    ASSERT_EQ(result.status, SyncResult::Succeeded) << Describe(result);
    EXPECT_EQ(result.received, 2);
    // Sorted because the order in which the cards arrive is not what is checked.
    QStringList changed = result.changedHere;
    changed.sort();
    EXPECT_EQ(changed, (QStringList{QStringLiteral("ann-1"), QStringLiteral("bob-2")}));
    EXPECT_EQ(NamesByUid(harness.VdirB()), NamesByUid(harness.VdirA()));

    harness.Server().Stop();
    ASSERT_TRUE(WriteCard(harness.VdirA(), QStringLiteral("cy-3"), QStringLiteral("Cy Twombly")));
    result = Run(harness.VdirA());
    EXPECT_EQ(result.status, SyncResult::Failed) << Describe(result);
    EXPECT_TRUE(result.message.contains(QStringLiteral("could not synchronise ") + harness.VdirA()))
        << Describe(result);
    // Stop leaves the port number in place, so Port() still gives the one that the runner tried.
    EXPECT_TRUE(
        result.message.contains(QStringLiteral("Cannot connect to host 127.0.0.1:%1").arg(harness.Server().Port())))
        << Describe(result);

    // Nothing was lost: with the server back the card goes up.
    QString error;
    // Restart keeps the port, so the configuration already written still points at the server.
    ASSERT_TRUE(harness.Server().Restart(error)) << error.toStdString();
    result = Run(harness.VdirA());
    EXPECT_EQ(result.status, SyncResult::Succeeded) << Describe(result);
    // Exactly one: cy-3 was still waiting, while ann-1 and bob-2 are not sent again.
    EXPECT_EQ(result.sent, 1);
}

TEST_F(RunnerTest, OutputIsReadRightUnderALatin1Locale) {
    ASSERT_TRUE(WriteCard(harness.VdirA(), QStringLiteral("zoë-1"), QStringLiteral("Zoë Ångström")));
    // Set after the harness has started, so only the runner's own environment changes. In Latin-1
    // the "ë" of zoë-1 is one byte (EB), in UTF-8 two (C3 AB); if writer and reader disagreed, the
    // expected line would not be found.
    options.environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE"));
    options.environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE"));
    const SyncResult result = Run(harness.VdirA());
    ASSERT_EQ(result.status, SyncResult::Succeeded) << Describe(result);
    EXPECT_TRUE(result.output.contains(QStringLiteral("Copying (uploading) item zoë-1 to server_a")))
        << Describe(result);
    ASSERT_TRUE(harness.SyncB().Ok());
    EXPECT_EQ(NamesByUid(harness.VdirB()), NamesByUid(harness.VdirA()));
}

TEST_F(RunnerTest, FolderThroughASymlinkFindsItsPair) {
    // The link's path differs from the one in the configuration, so comparing the two as plain
    // text would find no pair.
    const QString link = harness.Root() + QStringLiteral("/link-to-a");
    ASSERT_TRUE(QFile::link(harness.VdirA(), link));
    const SyncResult result = Run(link);
    EXPECT_EQ(result.status, SyncResult::Succeeded) << Describe(result);
    EXPECT_TRUE(result.output.contains(QStringLiteral("Syncing book_a"))) << Describe(result);
}

TEST_F(RunnerTest, FolderOfNoPairNamesThePairs) {
    // The folder exists but belongs to no pair, so the status cannot come from a missing folder.
    const QString other = harness.Root() + QStringLiteral("/C");
    ASSERT_TRUE(QDir().mkpath(other));
    const SyncResult result = Run(other);
    EXPECT_EQ(result.status, SyncResult::NoPair) << Describe(result);
    // The message has to list every configured pair, with its storages and folder, so that the
    // user can see what would have worked.
    EXPECT_TRUE(result.message.contains(QStringLiteral("book_a (server_a and folder_a; folder ") + harness.VdirA()))
        << Describe(result);
    EXPECT_TRUE(result.message.contains(QStringLiteral("book_b"))) << Describe(result);
}

// The configuration a user gets from the runner, filled in as its comments
// say, works as it is: discover, then sync.
TEST_F(RunnerTest, SampleConfigurationWorksOnceFilledIn) {
    const QString home = harness.Root() + QStringLiteral("/newhome");
    const QString book = home + QStringLiteral("/.contacts/family");
    ASSERT_TRUE(QDir().mkpath(book));
    // A second HOME without any vdirsyncer configuration, while the harness's server goes on and
    // is used below.
    options.environment = PeerEnvironment(home);
    SyncResult result = Run(book);
    ASSERT_EQ(result.status, SyncResult::NoConfig) << Describe(result);
    const qsizetype start = result.message.indexOf(QStringLiteral("# vdirsyncer:"));
    // Without this check a missing sample would give -1, and mid(-1) would return the whole
    // message as the configuration.
    ASSERT_GE(start, 0) << Describe(result);
    QString config = result.message.mid(start);
    // The whole URL is replaced first because it contains USER too. The next two replacements
    // match only the quoted values.
    config.replace(QStringLiteral("https://dav.example.org/USER/contacts/"), harness.BookUrl());
    config.replace(QStringLiteral("\"USER\""), QStringLiteral("\"user\""));
    config.replace(QStringLiteral("\"PASSWORD\""), QStringLiteral("\"x\""));
    const QString file = home + QStringLiteral("/.config/vdirsyncer/config");
    ASSERT_TRUE(result.message.contains(QStringLiteral("Save this as ") + file)) << Describe(result);
    ASSERT_TRUE(QDir().mkpath(home + QStringLiteral("/.config/vdirsyncer")));
    {
        // The block closes the file, and so writes out its buffer, before the runner reads it.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(config.toUtf8());
    }

    result = Run(book);
    // The runner now finds the configuration and the pair, but vdirsyncer has not yet discovered
    // the collections.
    ASSERT_EQ(result.status, SyncResult::NeedsDiscover) << Describe(result);
    EXPECT_TRUE(result.message.contains(QStringLiteral("Run once:\n  vdirsyncer discover family\n")))
        << Describe(result);
    // Runs exactly the command that the message gave, in the same environment, so that it finds
    // the configuration in the new HOME.
    const ProcessResult discovered = RunProcess(
        QStringLiteral("vdirsyncer"), {QStringLiteral("discover"), QStringLiteral("family")}, options.environment);
    ASSERT_TRUE(discovered.Ok()) << discovered.Describe();

    // A card sent from A by the harness must come out in the new folder, which shows that the
    // filled-in sample reaches the same address book.
    ASSERT_TRUE(WriteCard(harness.VdirA(), QStringLiteral("ann-1"), QStringLiteral("Ann Lee")));
    ASSERT_TRUE(harness.SyncA().Ok());
    result = Run(book);
    ASSERT_EQ(result.status, SyncResult::Succeeded) << Describe(result);
    EXPECT_EQ(NamesByUid(book), NamesByUid(harness.VdirA()));
}

class RunnerConflictTest : public RunnerTest {
protected:
    void SetUp() override {
        SyncHarness::Options noRule;
        // The text null in the configuration means that vdirsyncer has no rule for conflicts and
        // reports them instead of choosing a side.
        noRule.conflictResolution = QStringLiteral("null");
        StartHarness(noRule);
    }
};

TEST_F(RunnerConflictTest, TwoSidedChangeWithoutRuleIsReportedAndLeftAlone) {
    ASSERT_TRUE(WriteCard(harness.VdirA(), QStringLiteral("kim-3"), QStringLiteral("Kim Park")));
    ASSERT_TRUE(WriteCard(harness.VdirA(), QStringLiteral("lou-4"), QStringLiteral("Lou Reed")));
    // Both sides must first hold the same kim-3. Only then do the two edits below count as changes
    // to a known card on each side, which makes the conflict.
    ASSERT_EQ(Run(harness.VdirA()).status, SyncResult::Succeeded);
    ASSERT_EQ(Run(harness.VdirB()).status, SyncResult::Succeeded);

    ASSERT_TRUE(WriteCard(harness.VdirA(), QStringLiteral("kim-3"), QStringLiteral("Kim from A")));
    // The card came to B through the sync, so its file is looked up by UID instead of guessing the
    // name. Removing it first leaves the new file as the only one with kim-3.
    ASSERT_TRUE(
        QFile::remove(QDir(harness.VdirB()).filePath(PeekCards(harness.VdirB()).value(QStringLiteral("kim-3")).file)));
    ASSERT_TRUE(WriteCard(harness.VdirB(), QStringLiteral("kim-3"), QStringLiteral("Kim from B")));
    ASSERT_TRUE(WriteCard(harness.VdirB(), QStringLiteral("max-5"), QStringLiteral("Max Ernst")));
    // A goes first, without trouble, and puts "Kim from A" on the server. The run on B then meets
    // a change on both sides.
    ASSERT_EQ(Run(harness.VdirA()).status, SyncResult::Succeeded);

    const SyncResult result = Run(harness.VdirB());
    EXPECT_EQ(result.status, SyncResult::Conflicts) << Describe(result);
    // Only kim-3 may be listed: lou-4 did not change, and max-5 is new on one side only.
    EXPECT_EQ(result.conflicts, QStringList{QStringLiteral("kim-3")});
    EXPECT_TRUE(result.message.contains(QStringLiteral("[pair book_b] of ") + harness.ConfigFile()))
        << Describe(result);
    // The conflict stays as it was on each side; the rest went through.
    EXPECT_EQ(NamesByUid(harness.VdirB()).value(QStringLiteral("kim-3")), QStringLiteral("Kim from B"));
    EXPECT_EQ(NamesByUid(harness.VdirA()).value(QStringLiteral("kim-3")), QStringLiteral("Kim from A"));
    // This run brings down max-5, which shows that the run on B sent it in spite of the conflict.
    EXPECT_EQ(Run(harness.VdirA()).status, SyncResult::Succeeded);
    EXPECT_EQ(NamesByUid(harness.VdirA()).value(QStringLiteral("max-5")), QStringLiteral("Max Ernst"));
}

// Starts with the configuration in place but without the discovery step, the state of a user who
// has only just written the file.
class RunnerDiscoverTest : public RunnerTest {
protected:
    void SetUp() override {
        SyncHarness::Options noDiscover;
        noDiscover.discover = false;
        StartHarness(noDiscover);
    }
};

TEST_F(RunnerDiscoverTest, SyncBeforeDiscoverTellsWhatToRun) {
    const SyncResult result = Run(harness.VdirA());
    EXPECT_EQ(result.status, SyncResult::NeedsDiscover) << Describe(result);
    EXPECT_TRUE(result.message.contains(QStringLiteral("vdirsyncer discover book_a"))) << Describe(result);
}

TEST_F(RunnerTest, HangingServerTimesOutAndCancelStops) {
    ASSERT_TRUE(WriteCard(harness.VdirA(), QStringLiteral("ann-1"), QStringLiteral("Ann Lee")));
    // Frees the port for the silent server, so the configured address stays right while nothing
    // behind it speaks HTTP.
    harness.Server().Stop();
    SilentServer silent;
    ASSERT_TRUE(silent.Listen(harness.Server().Port()));

    // The message gives the limit in seconds, so 1500 ms must appear as "1.5 s".
    options.timeoutMs = 1500;
    QElapsedTimer clock;
    clock.start();
    SyncResult result = Run(harness.VdirA());
    EXPECT_EQ(result.status, SyncResult::TimedOut) << Describe(result);
    EXPECT_TRUE(result.message.contains(QStringLiteral("did not finish within 1.5 s"))) << Describe(result);
    // Leaves ample room above the 1.5 s limit for ending the process on a slow machine.
    EXPECT_LT(clock.elapsed(), 10000);

    // Far above the 10 s checked at the end, so only Cancel can make the second run end in time.
    options.timeoutMs = 60000;
    VdirSync sync(options);
    // Cancel is called from within the progress signal, while Run has not yet returned, so the
    // runner must cope with being stopped from its own callback.
    QObject::connect(&sync, &VdirSync::progress, &sync, [&sync](const QString& line) {
        if (line.startsWith(QLatin1String("Syncing"))) sync.Cancel();
    });
    clock.restart();
    result = sync.Run(harness.VdirA());
    EXPECT_EQ(result.status, SyncResult::Cancelled) << Describe(result);
    EXPECT_FALSE(sync.IsRunning());
    EXPECT_LT(clock.elapsed(), 10000);
}

TEST_F(RunnerTest, ProgressAndMessagesShowControlCharactersEscaped) {
    // A vdirsyncer that passes on what a hostile server or card said.
    const QString program = harness.Root() + QStringLiteral("/vdirsyncer");
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The doubled backslashes reach the shell as \033 and \007, which its printf turns into the
    // ESC and BEL bytes. The lines imitate vdirsyncer's own, so the runner parses them as usual.
    script.write(
        "#!/bin/sh\nprintf 'Syncing book_a\\n'\n"
        "printf 'Copying (uploading) item \\033[2Jzap to server_a\\n'\n"
        "printf 'error: Unknown error occurred for book_a: \\033]0;owned\\007\\n'\nexit 1\n");
    // Has to come before the run: it writes out the buffer, and Linux refuses to execute a file
    // that is still open for writing.
    script.close();
    ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    options.program = program;

    QStringList progress;
    const SyncResult result = Run(harness.VdirA(), &progress);
    // Each control byte becomes four visible characters, ESC as \x1b and BEL as \x07, so a
    // terminal does not act on them.
    EXPECT_EQ(progress, (QStringList{QStringLiteral("Syncing book_a"),
                                     QStringLiteral("Copying (uploading) item \\x1b[2Jzap to server_a"),
                                     QStringLiteral("error: Unknown error occurred for book_a: \\x1b]0;owned\\x07")}));
    EXPECT_EQ(result.status, SyncResult::Failed) << Describe(result);
    EXPECT_TRUE(result.message.endsWith(QStringLiteral("Unknown error occurred for book_a: \\x1b]0;owned\\x07")))
        << Describe(result);
    // The upload line counts although the program then exits with 1.
    EXPECT_EQ(result.sent, 1);
    EXPECT_EQ(result.output.at(1), QStringLiteral("Copying (uploading) item \x1b[2Jzap to server_a"));  // as it came
}

TEST_F(RunnerTest, StartSignalsFinishedOnceAndRefusesASecondStart) {
    VdirSync sync(options);
    QList<SyncResult> finished;
    QEventLoop loop;
    // Collects every signal instead of just noting one, so that a second would show in the count.
    QObject::connect(&sync, &VdirSync::finished, &loop, [&](const SyncResult& result) {
        finished << result;
        loop.quit();
    });
    ASSERT_TRUE(sync.Start(harness.VdirA())) << sync.Result().message.toStdString();
    EXPECT_TRUE(sync.IsRunning());
    // Refused although the folder is another one: a VdirSync runs one sync at a time.
    EXPECT_FALSE(sync.Start(harness.VdirB()));
    // If the signal never came, the loop would run for ever; after 30 s the count below fails
    // instead.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    // Lets a second signal that is still queued arrive before the count.
    QCoreApplication::processEvents();
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.first().status, SyncResult::Succeeded) << finished.first().message.toStdString();
    EXPECT_EQ(sync.Result().status, SyncResult::Succeeded);
    EXPECT_FALSE(sync.IsRunning());
}

}  // namespace

}  // namespace orv::test
