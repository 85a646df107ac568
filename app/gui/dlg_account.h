// SPDX-License-Identifier: MIT
#pragma once
// Asks for a CardDAV account: the server's address, the user name, the
// password and where vdirsyncer is to get it (the keyring, a file or a
// command), and the folder that becomes the book.

#include <QString>

#include "app/gui/dialog.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orv::gui {

class CDlgAccount : public CDialog {
    Q_OBJECT

public:
    enum PasswordFrom { FromKeyring, FromFile, FromCommand };

    explicit CDlgAccount(QWidget* parent = nullptr);

    // The folder proposed for a user: ~/.contacts/USER.
    static QString DefaultFolder(const QString& user);

    QString m_strUrl;
    QString m_strUser;
    QString m_strPassword;
    int m_nPasswordFrom = FromKeyring;
    QString m_strPasswordFile;
    QString m_strPasswordCommand;
    QString m_strFolder;  // empty: DefaultFolder(m_strUser)

    QLineEdit* m_editUrl = nullptr;
    QLineEdit* m_editUser = nullptr;
    QLineEdit* m_editPassword = nullptr;
    QRadioButton* m_radioKeyring = nullptr;
    QRadioButton* m_radioFile = nullptr;
    QRadioButton* m_radioCommand = nullptr;
    QLineEdit* m_editPasswordFile = nullptr;
    QPushButton* m_btnBrowseFile = nullptr;
    QLineEdit* m_editPasswordCommand = nullptr;
    QLineEdit* m_editFolder = nullptr;
    QPushButton* m_btnBrowseFolder = nullptr;

protected:
    void Load() override;
    void Store() override;
    bool Validate(IUserPrompts& prompts) override;

private:
    void UpdatePasswordFields();
    void OnBrowseFile();
    void OnBrowseFolder();
    QButtonGroup* m_passwordFrom = nullptr;
    bool m_folderTyped = false;  // the folder no longer follows the user name
};

}  // namespace orv::gui
