// SPDX-License-Identifier: MIT
#include "app/gui/account_commands.h"

#include "app/files/file_path.h"
#include "app/gui/commands.h"
#include "app/gui/dlg_choose_book.h"
#include "app/gui/doc_manager.h"
#include "app/gui/resource.h"
#include "app/gui/user_prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QProgressDialog>
#include <QTimer>

using namespace orv::doc;
using namespace orv::files;
using namespace orv::sync;

namespace orv::gui {

namespace {

// Runs one account setup at a time, from the dialog to the opened book. OnAddAccount fills the
// dialog from the remembered fields, turns the answers into a request and starts m_setup, whose
// signals lead to OnProgress and OnFinished. OnFinished either hands a chosen book back to the
// same setup or lets the setup go and emits setUpEnded. A non-null m_setup marks a setup as going.
QString ExpandHome(const QString& path) {
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/"))) return QDir::homePath() + path.mid(1);
    return path;
}

}  // namespace

CAccountCommands::CAccountCommands(CAppDocManager& manager, IUserPrompts& prompts, QWidget* window)
    : QObject(window), m_manager(manager), m_prompts(prompts), m_window(window) {}

CAccountCommands::~CAccountCommands() {
    // A setup still going is taken back; nothing here is told.
    if (m_setup) m_setup->disconnect(this);
}

void CAccountCommands::ConnectCommands(const CCommands& commands) {
    commands.Connect(ID_FILE_ADD_ACCOUNT, this, &CAccountCommands::OnAddAccount);
}

void CAccountCommands::OnAddAccount() {
    // Starting again would replace m_setup and destroy the one that is running.
    if (m_setup) return;
    CDlgAccount dialog(m_window);
    dialog.m_strUrl = m_url;
    dialog.m_strUser = m_user;
    dialog.m_strPassword = m_password;
    dialog.m_nPasswordFrom = m_passwordFrom;
    dialog.m_strPasswordFile = m_passwordFile;
    dialog.m_strPasswordCommand = m_passwordCommand;
    dialog.m_strFolder = m_folder;
    if (dialog.DoModal(m_prompts) != IDOK) {
        // The other fields keep their last accepted values, as nothing has been copied from the
        // dialog yet.
        m_password.clear();
        return;
    }
    m_url = dialog.m_strUrl;
    m_user = dialog.m_strUser;
    m_password = dialog.m_strPassword;
    m_passwordFrom = dialog.m_nPasswordFrom;
    m_passwordFile = dialog.m_strPasswordFile;
    m_passwordCommand = dialog.m_strPasswordCommand;
    m_folder = dialog.m_strFolder;

    AccountRequest request;
    request.url = m_url;
    request.user = m_user;
    // No shell expands the path here: with the home /home/u, "~/cards" becomes "/home/u/cards",
    // while "~bob/cards" stays as typed.
    request.folder = AbsolutePath(ExpandHome(m_folder));
    switch (m_passwordFrom) {
        case CDlgAccount::FromFile:
            request.password.kind = PasswordSource::File;
            request.password.file = AbsolutePath(ExpandHome(m_passwordFile));
            break;
        case CDlgAccount::FromCommand:
            // One line, as a shell takes it.
            request.password.kind = PasswordSource::Command;
            // A list of one element: "pass show dav" is passed on whole, not split at its spaces.
            request.password.command = QStringList{m_passwordCommand};
            break;
        // FromKeyring lands here too, with the password from the dialog; preferKeyring below tells
        // it apart.
        default: request.password.kind = PasswordSource::Typed; request.password.password = m_password;
    }

    // What the dialog chose is what vdirsyncer is told.
    request.preferKeyring = m_passwordFrom == CDlgAccount::FromKeyring;
    m_setup = std::make_unique<AccountSetup>(m_options.value_or(AccountOptions{}));
    connect(m_setup.get(), &AccountSetup::progress, this, &CAccountCommands::OnProgress);
    // Handled once the setup's own signal has returned: the handling shows
    // dialogs and lets the setup go.
    connect(m_setup.get(), &AccountSetup::finished, this, [this](const AccountResult& result) {
        // The result is copied because the signal's reference may not outlive the emission.
        QTimer::singleShot(0, this, [this, result] { OnFinished(result); });
    });
    m_setup->Start(request);
    // A setup that ended inside Start needs no progress dialog; a finish it signalled is already
    // posted.
    if (!m_setup->IsRunning()) return;

    m_progress = new QProgressDialog(m_window);
    m_progress->setObjectName(QStringLiteral("accountProgress"));
    m_progress->setWindowTitle(QCoreApplication::translate("Account", "Add CardDAV Account"));
    m_progress->setLabelText(QCoreApplication::translate("Account", "Setting up the account of %1 ...").arg(m_user));
    // An empty range shows a busy bar, as the amount of work is not known.
    m_progress->setRange(0, 0);
    m_progress->setMinimumDuration(0);
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    m_progress->setWindowModality(Qt::WindowModal);
    // Wide enough for its title and the steps' lines from the start.
    m_progress->setMinimumWidth(m_progress->fontMetrics().averageCharWidth() * 60);
    connect(m_progress, &QProgressDialog::canceled, m_setup.get(), &AccountSetup::Cancel);
    m_progress->show();
}

void CAccountCommands::OnProgress(const QString& text) {
    // Null while Start is still running. The two-argument arg fills both places at once, so a "%2"
    // in the user name stays as it is.
    if (m_progress)
        m_progress->setLabelText(
            QCoreApplication::translate("Account", "Setting up the account of %1 ...\n%2").arg(m_user, text));
}

void CAccountCommands::CloseProgress() {
    if (m_progress) {
        m_progress->hide();
        m_progress->deleteLater();
    }
    m_progress = nullptr;
}

void CAccountCommands::OnFinished(const AccountResult& result) {
    // A finish posted earlier can arrive once the setup is gone, such as one signalled by Cancel
    // below.
    if (!m_setup) return;
    if (result.status == AccountResult::ChooseBook) {
        if (m_progress) m_progress->hide();
        CDlgChooseBook choose(m_url, result.books, m_window);
        // m_setup is tested again because events handled while the dialog was open may have let it
        // go.
        if (choose.DoModal(m_prompts) == IDOK && m_setup) {
            if (m_progress) m_progress->show();
            m_setup->Choose(choose.m_nChoice);
            // The setup stays alive, and its next finish comes through here again.
            return;
        }
        if (m_setup) m_setup->Cancel();
        CloseProgress();
        m_setup.reset();
        AccountResult cancelled = result;
        cancelled.status = AccountResult::Cancelled;
        emit setUpEnded(cancelled);
        return;
    }
    CloseProgress();
    // Let go before any message, so that IsSettingUp is false and a new attempt can start.
    m_setup.reset();
    switch (result.status) {
        case AccountResult::Added:
        case AccountResult::SyncFailed: {
            // The user name and the password source stay for the next account.
            m_password.clear();
            m_url.clear();
            m_folder.clear();
            QString message = result.message;
            const bool opened = m_manager.OpenDocumentFile(result.folder) != nullptr;
            if (!opened)
                message += QCoreApplication::translate("Account", "\nOpen %1 with File > Open Folder to see the book.")
                               .arg(DisplayPath(result.folder));
            // An added book that did not open is told with ShowMessage, as a failed sync is.
            if (opened && result.status == AccountResult::Added)
                m_prompts.ShowInformation(message);
            else
                m_prompts.ShowMessage(message);
            break;
        }
        case AccountResult::Refused:
            // The password is kept for the retry, which the timer delays until setUpEnded has gone
            // out.
            m_prompts.ShowMessage(result.message);
            // Another try, with what was typed.
            QTimer::singleShot(0, this, &CAccountCommands::OnAddAccount);
            break;
        default: m_password.clear(); break;
    }
    emit setUpEnded(result);
}

}  // namespace orv::gui
