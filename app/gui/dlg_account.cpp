// SPDX-License-Identifier: MIT
#include "app/gui/dlg_account.h"

#include "app/gui/resource.h"
#include "app/gui/user_prompts.h"
#include "app/sync/carddav_discovery.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace orv::sync;

namespace orv::gui {

namespace {

// Builds and runs the form for a CardDAV account. The constructor makes and wires the controls;
// DoModal then has Load fill them from the members, Validate judge them on OK, and Store copy them
// back once Validate agrees. The checked radio button decides which password field is enabled and
// which one Validate insists on. The proposed folder follows the user name until m_folderTyped is
// set, by typing, by browsing or by a folder given in advance.
QHBoxLayout* Beside(QWidget* field, QWidget* button) {
    auto* row = new QHBoxLayout;
    row->addWidget(field, 1);
    row->addWidget(button);
    return row;
}

}  // namespace

CDlgAccount::CDlgAccount(QWidget* parent) : CDialog(IDD_ACCOUNT, parent) {
    setWindowTitle(QCoreApplication::translate("AccountDialog", "Add CardDAV Account"));
    // Comes first because the next lines relabel m_btnOk, and SetTabOrder and LayOutBesideButtons
    // below use both buttons.
    AddOkCancel();
    m_btnOk->setText(QCoreApplication::translate("AccountDialog", "&Add"));

    m_editUrl = new QLineEdit(this);
    m_editUrl->setPlaceholderText(QStringLiteral("https://dav.example.org/"));
    m_editUrl->setToolTip(
        QCoreApplication::translate("AccountDialog", "The server, your principal or the address book itself"));
    m_editUser = new QLineEdit(this);
    m_editPassword = new QLineEdit(this);
    m_editPassword->setEchoMode(QLineEdit::Password);

    m_radioKeyring = new QRadioButton(QCoreApplication::translate("AccountDialog", "in the &keyring"), this);
    m_radioFile = new QRadioButton(QCoreApplication::translate("AccountDialog", "read it from a f&ile:"), this);
    m_radioCommand = new QRadioButton(QCoreApplication::translate("AccountDialog", "from a co&mmand:"), this);
    m_passwordFrom = new QButtonGroup(this);
    // The ids are the PasswordFrom values, so checkedId() can be stored as m_nPasswordFrom and
    // button() finds the radio button again from it.
    m_passwordFrom->addButton(m_radioKeyring, FromKeyring);
    m_passwordFrom->addButton(m_radioFile, FromFile);
    m_passwordFrom->addButton(m_radioCommand, FromCommand);
    m_editPasswordFile = new QLineEdit(this);
    m_btnBrowseFile = new QPushButton(QCoreApplication::translate("AccountDialog", "Bro&wse..."), this);
    m_editPasswordCommand = new QLineEdit(this);
    m_editPasswordCommand->setPlaceholderText(QStringLiteral("pass show dav/me"));
    m_editFolder = new QLineEdit(this);
    m_btnBrowseFolder = new QPushButton(QCoreApplication::translate("AccountDialog", "Brow&se..."), this);

    auto* keep = new QVBoxLayout;
    keep->addWidget(m_radioKeyring);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_radioFile);
    fileRow->addWidget(m_editPasswordFile, 1);
    fileRow->addWidget(m_btnBrowseFile);
    keep->addLayout(fileRow);
    auto* commandRow = new QHBoxLayout;
    commandRow->addWidget(m_radioCommand);
    commandRow->addWidget(m_editPasswordCommand, 1);
    keep->addLayout(commandRow);

    auto* note =
        new QLabel(QCoreApplication::translate("AccountDialog",
                                               "orv writes the password into no file: vdirsyncer, which keeps the "
                                               "folder in step with the server, asks the keyring, or reads the file or "
                                               "runs the command, whenever it needs the password."),
                   this);
    note->setWordWrap(true);

    auto* fields = new QFormLayout;
    fields->addRow(QCoreApplication::translate("AccountDialog", "Ser&ver:"), m_editUrl);
    fields->addRow(QCoreApplication::translate("AccountDialog", "&User name:"), m_editUser);
    fields->addRow(QCoreApplication::translate("AccountDialog", "&Password:"), m_editPassword);
    fields->addRow(QCoreApplication::translate("AccountDialog", "Keep it:"), keep);
    // A row of a field and a button: its label names the field itself.
    auto* folderLabel = new QLabel(QCoreApplication::translate("AccountDialog", "&Folder:"), this);
    // QFormLayout makes a label the buddy of a field only when the field is a widget; here it is a
    // layout, so without this Alt+F would reach nothing.
    folderLabel->setBuddy(m_editFolder);
    fields->addRow(folderLabel, Beside(m_editFolder, m_btnBrowseFolder));
    fields->addRow(note);
    // Only the width is used. Where the font's base width is 8 pixels, 200 units come to 200 * 8 /
    // 4 = 400 pixels.
    m_editUrl->setMinimumWidth(DialogUnits(200, 14).width());

    // The first control here that takes Tab, the server's address, also gets the focus when the
    // dialog opens.
    SetTabOrder({m_editUrl, m_editUser, m_editPassword, m_radioKeyring, m_radioFile, m_editPasswordFile,
                 m_btnBrowseFile, m_radioCommand, m_editPasswordCommand, m_editFolder, m_btnBrowseFolder, m_btnOk,
                 m_btnCancel});
    LayOutBesideButtons(fields);
    SetTemplateSize(320, 150);

    // Names for the tests and for accessibility tools.
    // The radio buttons before them say what they are for.
    m_editPasswordFile->setAccessibleName(QCoreApplication::translate("AccountDialog", "Password file"));
    m_editPasswordCommand->setAccessibleName(QCoreApplication::translate("AccountDialog", "Password command"));
    m_editUrl->setObjectName(QStringLiteral("url"));
    m_editUser->setObjectName(QStringLiteral("user"));
    m_editPassword->setObjectName(QStringLiteral("password"));
    m_radioKeyring->setObjectName(QStringLiteral("fromKeyring"));
    m_radioFile->setObjectName(QStringLiteral("fromFile"));
    m_radioCommand->setObjectName(QStringLiteral("fromCommand"));
    m_editPasswordFile->setObjectName(QStringLiteral("passwordFile"));
    m_btnBrowseFile->setObjectName(QStringLiteral("browseFile"));
    m_editPasswordCommand->setObjectName(QStringLiteral("passwordCommand"));
    m_editFolder->setObjectName(QStringLiteral("folder"));
    m_btnBrowseFolder->setObjectName(QStringLiteral("browseFolder"));

    // Fires for the button that goes off as well as for the one that goes on. UpdatePasswordFields
    // works out every state anew from the group, so a second call changes nothing.
    connect(m_passwordFrom, &QButtonGroup::idToggled, this, [this] { UpdatePasswordFields(); });
    connect(m_btnBrowseFile, &QPushButton::clicked, this, &CDlgAccount::OnBrowseFile);
    connect(m_btnBrowseFolder, &QPushButton::clicked, this, &CDlgAccount::OnBrowseFolder);
    // textEdited comes from the user's typing but not from setText, so the folder proposed by the
    // connection below does not count as typed. With textChanged the first proposal would end the
    // following.
    connect(m_editFolder, &QLineEdit::textEdited, this, [this] { m_folderTyped = true; });
    connect(m_editUser, &QLineEdit::textChanged, this, [this](const QString& user) {
        if (!m_folderTyped) m_editFolder->setText(DefaultFolder(user));
    });
}

QString CDlgAccount::DefaultFolder(const QString& user) {
    QString name;
    // Other characters become "_", so that a slash cannot split the name into nested folders:
    // "a/b" gives "a_b".
    for (const QChar c : user.section(u'@', 0, 0))
        name += c.isLetterOrNumber() || c == u'.' || c == u'-' || c == u'_' ? c : u'_';
    // An empty name becomes "contacts". A leading dot would make a hidden folder, or for ".." the
    // parent one, so ".x" becomes "contacts.x".
    if (name.isEmpty() || name.startsWith(u'.')) name.prepend(QStringLiteral("contacts"));
    return QDir::homePath() + QStringLiteral("/.contacts/") + name;
}

// Setting the user name fires textChanged, which may write a proposal into the folder field. The
// folder is therefore set after it, and m_folderTyped is settled from m_strFolder rather than left
// over from an earlier run.
void CDlgAccount::Load() {
    m_editUrl->setText(m_strUrl);
    m_editUser->setText(m_strUser);
    m_editPassword->setText(m_strPassword);
    // button() gives null for a number that is no PasswordFrom value; the group then stays as it
    // was.
    if (QAbstractButton* button = m_passwordFrom->button(m_nPasswordFrom)) button->setChecked(true);
    m_editPasswordFile->setText(m_strPasswordFile);
    m_editPasswordCommand->setText(m_strPasswordCommand);
    m_folderTyped = !m_strFolder.isEmpty();
    m_editFolder->setText(m_strFolder.isEmpty() ? DefaultFolder(m_strUser) : m_strFolder);
    // Needed because idToggled stays silent when the right button was already checked.
    UpdatePasswordFields();
}

// User name and password are kept exactly as typed, since spaces may belong to them; the other
// texts lose the blanks around them. Fields of the ways not chosen are stored too, so a caller has
// to look at m_nPasswordFrom to know which one counts.
void CDlgAccount::Store() {
    m_strUrl = m_editUrl->text().trimmed();
    m_strUser = m_editUser->text();
    m_strPassword = m_editPassword->text();
    m_nPasswordFrom = m_passwordFrom->checkedId();
    m_strPasswordFile = m_editPasswordFile->text().trimmed();
    m_strPasswordCommand = m_editPasswordCommand->text().trimmed();
    m_strFolder = m_editFolder->text().trimmed();
}

// Checks from top to bottom and stops at the first field refused, so the user sees one message at
// a time. It runs twice for an accepted OK, in accept() and again in DoModal, and so must not
// change the controls' values.
bool CDlgAccount::Validate(IUserPrompts& prompts) {
    // Returns false so that a check can report, move the focus and leave in one statement.
    const auto refuse = [&prompts](QWidget* field, const QString& why) {
        prompts.ShowMessage(why);
        field->setFocus(Qt::OtherFocusReason);
        return false;
    };
    QUrl url;
    QString error;
    // Called for its verdict and its message; the parsed url is dropped, and Store keeps the text
    // of the field.
    if (!ParseServerAddress(m_editUrl->text(), url, error)) return refuse(m_editUrl, error);
    if (m_editUser->text().isEmpty())
        return refuse(m_editUser, QCoreApplication::translate("AccountDialog", "Give the user name of the account."));
    // Just the chosen way is checked: a blank password is no obstacle when a file or a command
    // supplies it.
    switch (m_passwordFrom->checkedId()) {
        case FromKeyring:
            if (m_editPassword->text().isEmpty())
                return refuse(m_editPassword, QCoreApplication::translate("AccountDialog", "Give the password."));
            break;
        case FromFile:
            // A blank path is no file either, so this refuses an empty field, a missing file and a
            // directory alike.
            if (!QFileInfo(m_editPasswordFile->text().trimmed()).isFile())
                return refuse(m_editPasswordFile,
                              QCoreApplication::translate("AccountDialog", "Give the file that holds the password."));
            break;
        // FromCommand arrives here. The command is not run, only required to be more than blanks.
        default:
            if (m_editPasswordCommand->text().trimmed().isEmpty())
                return refuse(
                    m_editPasswordCommand,
                    QCoreApplication::translate("AccountDialog", "Give the command that prints the password."));
    }
    // Whether the folder exists is not asked; only a blank one is refused.
    if (m_editFolder->text().trimmed().isEmpty())
        return refuse(m_editFolder,
                      QCoreApplication::translate("AccountDialog", "Give the folder that is to be the book."));
    return true;
}

// Disabled fields keep their text, so switching to another way and back loses nothing that was
// typed.
void CDlgAccount::UpdatePasswordFields() {
    const int from = m_passwordFrom->checkedId();
    // From a file or a command the password is read there, not typed.
    m_editPassword->setEnabled(from == FromKeyring);
    m_editPasswordFile->setEnabled(from == FromFile);
    m_btnBrowseFile->setEnabled(from == FromFile);
    m_editPasswordCommand->setEnabled(from == FromCommand);
}

void CDlgAccount::OnBrowseFile() {
    // Prompts() is null except while DoModal runs, and without it there is nobody to ask.
    if (!Prompts()) return;
    FileDialogRequest request;
    request.title = QCoreApplication::translate("AccountDialog", "File with the Password");
    request.open = true;
    request.fileMode = QFileDialog::ExistingFile;
    request.filters = {QCoreApplication::translate("AccountDialog", "All files (*)")};
    // No answer or an empty one leaves the field as it was.
    if (const std::optional<QString> file = Prompts()->AskFileName(request); file && !file->isEmpty())
        m_editPasswordFile->setText(*file);
}

void CDlgAccount::OnBrowseFolder() {
    if (!Prompts()) return;
    FileDialogRequest request;
    request.title = QCoreApplication::translate("AccountDialog", "Folder for the Book");
    request.open = true;
    request.fileMode = QFileDialog::Directory;
    if (const std::optional<QString> folder = Prompts()->AskFileName(request); folder && !folder->isEmpty()) {
        m_editFolder->setText(*folder);
        // setText emits no textEdited, so the flag is set by hand; otherwise the next change of
        // the user name would overwrite the folder just chosen.
        m_folderTyped = true;
    }
}

}  // namespace orv::gui
