// SPDX-License-Identifier: MIT
#pragma once
// Keeps an open vdir book in step with its server while it is open: a sync
// a few seconds after each save (later saves move it on, so a burst of
// saves gives one), one every interval, and one whenever asked. One
// vdirsyncer runs at a time; what comes due meanwhile runs once, after it.
// vdirsyncer is a child process, so the caller's thread only reads its
// output.

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

#include "app/sync/vdir_sync.h"

namespace orv::sync {

class SyncScheduler : public QObject {
    Q_OBJECT

public:
    static constexpr int default_interval_ms = 15 * 60 * 1000;
    static constexpr int default_delay_after_save_ms = 5000;

    explicit SyncScheduler(SyncOptions options = {}, QObject* parent = nullptr);
    ~SyncScheduler() override;

    // The folder kept in step; empty for none. A new folder starts the
    // interval anew; a run already going ends as it would.
    void SetFolder(const QString& folder);
    const QString& Folder() const { return m_folder; }
    // 0 or less: no sync by the clock.
    void SetInterval(int milliseconds);
    int Interval() const { return m_interval; }
    void SetDelayAfterSave(int milliseconds) { m_delayAfterSave = milliseconds; }
    int DelayAfterSave() const { return m_delayAfterSave; }

    // The book was saved: a sync after the delay.
    void NoteSaved();
    // A sync now, or right after the one that runs.
    void SyncNow();
    // Stops the run (Cancelled) and what was due after it.
    void Cancel();
    bool IsRunning() const { return m_sync != nullptr; }
    // A sync is due after the one that runs.
    bool IsPending() const { return m_pending; }

signals:
    void started(const QString& folder);
    void progress(const QString& line);
    // Also for a run that could not start (its plan's error).
    void finished(const QString& folder, const SyncResult& result);

private:
    void Due();
    void Begin();
    void OnFinished(const SyncResult& result);

    SyncOptions m_options;
    QString m_folder;
    int m_interval = default_interval_ms;
    int m_delayAfterSave = default_delay_after_save_ms;
    QTimer m_clock;
    QTimer m_afterSave;
    std::unique_ptr<VdirSync> m_sync;
    QString m_running;  // the folder of the run
    bool m_pending = false;
};

}  // namespace orv::sync
