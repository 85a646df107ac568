#pragma once
// File > Open Folder... and File > Synchronise: a folder of vCard files (a
// vdir) as the book, and that folder kept in step with its CardDAV server by
// vdirsyncer. vdirsyncer runs beside the window, which stays live; a dialog
// shows its progress and can stop it, the result is shown, and the cards it
// changed are read again. Synchronise is offered while the open book is a
// vdir that the user's vdirsyncer configuration pairs with a server.

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

#include "app/sync/vdir_sync.h"

class QAction;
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
    bool IsSynchronising() const { return m_sync != nullptr; }

signals:
    // A synchronisation ended, its result shown and the book read again.
    void synchronised(const sync::SyncResult& result);

private:
    void OnOpenFolder();
    void OnSynchronise();
    void OnProgress(const QString& line);
    void OnFinished(const sync::SyncResult& result);
    bool CanSynchronise() const;

    CAppDocManager& m_manager;
    IUserPrompts& m_prompts;
    QWidget* m_window;
    QPointer<QAction> m_synchronise;
    std::unique_ptr<sync::VdirSync> m_sync;  // while vdirsyncer runs
    QString m_folder;                        // the folder being synchronised
    QPointer<QProgressDialog> m_progress;
};

}  // namespace orv::gui
