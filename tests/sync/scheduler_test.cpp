// SPDX-License-Identifier: MIT
// The periodic sync of an open book against the real peers, with short
// times instead of seconds and minutes: a burst of saves gives one sync
// after the delay, the clock gives one every interval, what comes due while
// vdirsyncer runs runs once after it, and a book that is no longer open
// gets none.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>
#include <memory>

#include "app/sync/sync_scheduler.h"
#include "tests/sync/sync_harness.h"
#include "tests/sync/vcard_peek.h"

using namespace orv::sync;

namespace orv::test {

namespace {

// Qt's coarse timers, which the scheduler's are, may fire up to 5 % early,
// counted from a due time cut to whole milliseconds; the test's clock reads
// whole milliseconds as well, so two readings lose one more.
constexpr qint64 Early(qint64 ms) { return ms * 95 / 100 - 2; }

class SchedulerTest : public testing::Test {
protected:
    void SetUp() override {
        QString error;
        ASSERT_TRUE(harness.SetUp(error)) << error.toStdString();
        SyncOptions options;
        options.environment = harness.Environment();
        scheduler = std::make_unique<SyncScheduler>(options);
        scheduler->SetInterval(0);
        QObject::connect(scheduler.get(), &SyncScheduler::started, [this] { starts << clock.elapsed(); });
        QObject::connect(scheduler.get(), &SyncScheduler::finished,
                         [this](const QString& folder, const SyncResult& result) {
                             EXPECT_EQ(folder, harness.VdirA());
                             results << result;
                         });
        clock.start();
    }

    // Turns the event loop for `ms`, as a window's would.
    static void Wait(int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // Turns it until `done` holds or 30 s have gone.
    static bool WaitFor(const std::function<bool()>& done) {
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < 30000) Wait(20);
        return done();
    }

    SyncHarness harness;
    std::unique_ptr<SyncScheduler> scheduler;
    QElapsedTimer clock;
    QList<qint64> starts;  // ms after the start of the test
    QList<SyncResult> results;
};

TEST_F(SchedulerTest, BurstOfSavesGivesOneSyncAfterTheDelay) {
    scheduler->SetFolder(harness.VdirA());
    scheduler->SetDelayAfterSave(400);
    ASSERT_TRUE(WriteCard(harness.VdirA(), QStringLiteral("ann-1"), QStringLiteral("Ann Lee")));
    qint64 lastSave = 0;
    for (int i = 0; i < 3; ++i) {
        scheduler->NoteSaved();
        lastSave = clock.elapsed();
        Wait(100);
    }
    ASSERT_TRUE(WaitFor([this] { return !results.isEmpty(); }));
    Wait(800);  // no second one comes
    ASSERT_EQ(starts.size(), 1);
    EXPECT_GE(starts[0], lastSave + Early(400));
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].status, SyncResult::Succeeded) << results[0].message.toStdString();
    EXPECT_EQ(results[0].sent, 1);
}

TEST_F(SchedulerTest, ClockGivesASyncEveryIntervalAndCardsArrive) {
    // The card is on the server before the clock starts: on a busy machine
    // B's sync may take longer than the interval.
    ASSERT_TRUE(WriteCard(harness.VdirB(), QStringLiteral("bob-2"), QStringLiteral("Bob Ray")));
    ASSERT_TRUE(harness.SyncB().Ok());
    scheduler->SetFolder(harness.VdirA());
    const qint64 set = clock.elapsed();
    scheduler->SetInterval(500);
    ASSERT_TRUE(WaitFor([this] { return results.size() >= 2; }));
    EXPECT_GE(starts[0] - set, Early(500));
    EXPECT_GE(starts[1] - starts[0], Early(500));
    EXPECT_EQ(results[0].received, 1) << results[0].message.toStdString();
    EXPECT_EQ(results[0].changedHere, QStringList{QStringLiteral("bob-2")});
    EXPECT_EQ(results[1].status, SyncResult::Succeeded);
    EXPECT_EQ(results[1].received, 0);
    EXPECT_EQ(NamesByUid(harness.VdirA()), NamesByUid(harness.VdirB()));
}

TEST_F(SchedulerTest, WhatComesDueWhileItRunsRunsOnceAfterIt) {
    scheduler->SetFolder(harness.VdirA());
    scheduler->SyncNow();
    ASSERT_TRUE(scheduler->IsRunning());
    // Saved three times while vdirsyncer runs: one more sync takes them all.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(WriteCard(harness.VdirA(), QStringLiteral("cy-%1").arg(i), QStringLiteral("Cy %1").arg(i)));
        scheduler->SyncNow();
    }
    EXPECT_TRUE(scheduler->IsPending());
    ASSERT_TRUE(WaitFor([this] { return results.size() >= 2; }));
    Wait(500);
    EXPECT_EQ(starts.size(), 2);
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(results[0].sent + results[1].sent, 3);
    ASSERT_TRUE(harness.SyncB().Ok());
    EXPECT_EQ(NamesByUid(harness.VdirB()).size(), 3);
}

TEST_F(SchedulerTest, BookThatIsNoLongerOpenGetsNone) {
    scheduler->SetFolder(harness.VdirA());
    scheduler->SetInterval(200);
    scheduler->SetDelayAfterSave(100);
    scheduler->NoteSaved();
    scheduler->SetFolder(QString());
    scheduler->NoteSaved();
    scheduler->SyncNow();
    Wait(700);
    EXPECT_TRUE(starts.isEmpty());
    EXPECT_TRUE(results.isEmpty());
}

TEST_F(SchedulerTest, CancelStopsTheRunAndWhatWasDue) {
    scheduler->SetFolder(harness.VdirA());
    scheduler->SyncNow();
    scheduler->SyncNow();
    ASSERT_TRUE(scheduler->IsPending());
    scheduler->Cancel();
    ASSERT_TRUE(WaitFor([this] { return !results.isEmpty(); }));
    Wait(500);
    EXPECT_EQ(starts.size(), 1);
    EXPECT_EQ(results[0].status, SyncResult::Cancelled);
}

TEST_F(SchedulerTest, FolderWithoutPairIsReportedAtOnce) {
    const QString other = harness.Root() + QStringLiteral("/other");
    ASSERT_TRUE(QDir().mkpath(other));
    QObject::disconnect(scheduler.get(), &SyncScheduler::finished, nullptr, nullptr);
    QString reported;
    QObject::connect(scheduler.get(), &SyncScheduler::finished,
                     [&reported](const QString& folder, const SyncResult& result) {
                         reported = folder + u'|' + QString::number(result.status);
                     });
    scheduler->SetFolder(other);
    scheduler->SyncNow();
    EXPECT_EQ(reported, other + u'|' + QString::number(SyncResult::NoPair));
    EXPECT_FALSE(scheduler->IsRunning());
}

}  // namespace

}  // namespace orv::test
