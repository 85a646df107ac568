// SPDX-License-Identifier: MIT
#pragma once
// File > Open Folder... and File > Synchronise: a folder of vCard files (a
// vdir) as the book, and that folder kept in step with its CardDAV server by
// vdirsyncer. vdirsyncer runs beside the window, which stays live; a dialog
// shows its progress and can stop it, the result is shown, and the cards it
// changed are read again. Synchronise is offered while the open book is a
// vdir that the user's vdirsyncer configuration pairs with a server.
//
// While such a book is open it is also kept in step without being asked: a
// few seconds after each save and every so often (the settings
// Synchronise/SecondsAfterSave, default 5, and Synchronise/IntervalMinutes,
// default 15, 0 for never). Those runs show no dialog: a pane of the status
// bar says how the last one went, and a failure waits there for the next.

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

#include "app/sync/sync_scheduler.h"
#include "app/sync/vdir_sync.h"

class QAction;
class QLabel;
class QProgressDialog;
class QWidget;

namespace orv::gui {

class CAppDocManager;
class CCommands;
class IUserPrompts;

class CVdirCommands : public QObject {
    Q_OBJECT

public:
    // The dialogs stand over `window`.
    CVdirCommands(CAppDocManager& manager, IUserPrompts& prompts, QWidget* window);
    ~CVdirCommands() override;

    // Carries out Open Folder and Synchronise.
    void ConnectCommands(const CCommands& commands);
    // Offers Synchronise or not, as the open book and the configuration are now.
    void UpdateSynchronise();
    bool IsSynchronising() const { return m_scheduler.IsRunning(); }
    // The runs by the clock and after saves (tests set shorter times).
    sync::SyncScheduler& Scheduler() { return m_scheduler; }

signals:
    // A synchronisation ended, its result shown and the book read again.
    void synchronised(const sync::SyncResult& result);
    // vdirsyncer writes the open book's folder (true), or has ended and
    // what it wrote was read in where it could be (false): a change seen
    // meanwhile is not another program's to ask about until then.
    void writingBook(bool writing);

private:
    void OnOpenFolder();
    void OnSynchronise();
    void OnProgress(const QString& line);
    void OnFinished(const QString& folder, const sync::SyncResult& result);
    // The open book is a vdir that a pair names (or the configuration says
    // what is wrong with it).
    bool IsPaired() const;
    void ShowProgress();
    void ShowSyncStatus(const QString& text, const QString& details);

    CAppDocManager& m_manager;
    IUserPrompts& m_prompts;
    QWidget* m_window;
    QPointer<QAction> m_synchronise;
    sync::SyncScheduler m_scheduler;
    bool m_asked = false;  // the user asked for the run: a dialog, and the result in a box
    QString m_folder;      // the folder the user asked to synchronise
    QPointer<QProgressDialog> m_progress;
    QPointer<QLabel> m_statusPane;
};

}  // namespace orv::gui
