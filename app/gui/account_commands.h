// SPDX-License-Identifier: MIT
#pragma once
// File > Add CardDAV Account...: the account dialog, a progress dialog while
// the server is asked and vdirsyncer sets the account up (the window stays
// live, Cancel takes everything back), the choice when the server has several
// address books, and then the new book opens and says what arrived. A setup
// that is refused says why and offers the dialog again with what was typed.

#include <QObject>
#include <QPointer>

#include <memory>

#include "app/gui/dlg_account.h"
#include "app/sync/account_setup.h"

class QProgressDialog;
class QWidget;

namespace orv::gui {

class CAppDocManager;
class CCommands;
class IUserPrompts;

class CAccountCommands : public QObject {
    Q_OBJECT

public:
    CAccountCommands(CAppDocManager& manager, IUserPrompts& prompts, QWidget* window);
    ~CAccountCommands() override;

    void ConnectCommands(const CCommands& commands);
    bool IsSettingUp() const { return m_setup != nullptr; }
    // Before the next setup starts (tests: the environment, short waits).
    void SetOptions(const sync::AccountOptions& options) { m_options = options; }

signals:
    // A setup ended: added (and the book opened), refused or cancelled.
    void setUpEnded(const sync::AccountResult& result);

private:
    void OnAddAccount();
    void OnProgress(const QString& text);
    void OnFinished(const sync::AccountResult& result);
    void CloseProgress();

    CAppDocManager& m_manager;
    IUserPrompts& m_prompts;
    QWidget* m_window;
    std::optional<sync::AccountOptions> m_options;
    std::unique_ptr<sync::AccountSetup> m_setup;
    QPointer<QProgressDialog> m_progress;
    // What the dialog showed last, for another try.
    QString m_url, m_user, m_password, m_passwordFile, m_passwordCommand, m_folder;
    int m_passwordFrom = CDlgAccount::FromKeyring;
};

}  // namespace orv::gui
