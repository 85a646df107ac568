// SPDX-License-Identifier: MIT
#include "app/sync/sync_scheduler.h"

#include <utility>

namespace orv::sync {

SyncScheduler::SyncScheduler(SyncOptions options, QObject* parent) : QObject(parent), m_options(std::move(options)) {
    m_afterSave.setSingleShot(true);
    connect(&m_clock, &QTimer::timeout, this, &SyncScheduler::Due);
    connect(&m_afterSave, &QTimer::timeout, this, &SyncScheduler::Due);
}

SyncScheduler::~SyncScheduler() {
    // m_sync is destroyed only after this body has run; a signal from it then would reach a
    // scheduler that is partly gone.
    if (m_sync) m_sync->disconnect(this);
}

void SyncScheduler::SetFolder(const QString& folder) {
    if (folder == m_folder) return;
    m_folder = folder;
    m_pending = false;
    m_afterSave.stop();
    SetInterval(m_interval);
}

void SyncScheduler::SetInterval(int milliseconds) {
    m_interval = milliseconds;
    m_clock.stop();
    if (m_interval > 0 && !m_folder.isEmpty()) m_clock.start(m_interval);
}

void SyncScheduler::NoteSaved() {
    // start() on a timer that is already running begins its delay afresh.
    if (!m_folder.isEmpty()) m_afterSave.start(qMax(0, m_delayAfterSave));
}

void SyncScheduler::SyncNow() {
    if (!m_folder.isEmpty()) Due();
}

void SyncScheduler::Cancel() {
    m_pending = false;
    if (m_sync) m_sync->Cancel();
}

void SyncScheduler::Due() {
    m_afterSave.stop();
    if (m_sync) {
        // A flag and not a count: five requests during one run give one run after it.
        m_pending = true;
        return;
    }
    Begin();
}

void SyncScheduler::Begin() {
    m_pending = false;
    if (m_folder.isEmpty()) return;
    m_sync = std::make_unique<VdirSync>(m_options);
    connect(m_sync.get(), &VdirSync::progress, this, &SyncScheduler::progress);
    connect(m_sync.get(), &VdirSync::finished, this, &SyncScheduler::OnFinished);
    // Kept apart from m_folder, which SetFolder may change during the run; the signals must name
    // the folder that was synchronised.
    m_running = m_folder;
    const bool began = m_sync->Start(m_running);
    // The clock counts from the latest sync's start, once vdirsyncer is
    // running: starting it can take a while on a busy machine.
    if (m_interval > 0) m_clock.start(m_interval);
    if (!began) {
        // Copied out before reset() destroys the runner.
        const SyncResult result = m_sync->Result();
        m_sync.reset();
        emit finished(m_running, result);
        return;
    }
    emit started(m_running);
}

void SyncScheduler::OnFinished(const SyncResult& result) {
    // Not inside the runner's own signal: it goes later.
    m_sync.release()->deleteLater();
    // Read before finished goes out, because a listener may call SyncNow() or Cancel(). If it
    // began a run itself, m_sync is set again and no second run starts below.
    const bool again = m_pending && result.status != SyncResult::Cancelled;
    emit finished(m_running, result);
    if (again && !m_sync) Begin();
}

}  // namespace orv::sync
