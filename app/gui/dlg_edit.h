#pragma once
// The contact editor: first name, last name and e-mail address, as Add
// Contact asks for them, and below them what else a contact holds: the other
// parts of its name (prefix, middle names, suffix) and its display name (the
// card's FN, which follows the parts until it is typed itself), further
// e-mail addresses and phone numbers with their kinds, the postal addresses
// (added, changed and removed through the address dialog) and the note. The
// same dialog adds a contact and edits one.

#include <QList>
#include <QString>

#include <vector>

#include "app/gui/dialog.h"
#include "interchange/names.h"
#include "model/address.h"
#include "model/contact.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTreeWidget;

namespace orv::gui {

class CDlgEdit : public CDialog {
    Q_OBJECT

public:
    explicit CDlgEdit(const QString& title, QWidget* parent = nullptr);

    // The members from a contact being edited.
    void SetContact(const orv::Contact& contact);
    // The members as a contact: `original` with what the dialog shows put
    // in. Texts the user left alone keep their stored bytes (EditedBytes);
    // rows left empty are dropped.
    orv::Contact GetContact(const orv::Contact& original) const;

    // A row of the e-mail and phone tables; `source` is the stored row it
    // shows (-1 for a new one), so that a row keeps what the dialog does not
    // show of it when rows above it go.
    struct KindAndText {
        QString kind;
        QString text;
        int source = -1;
        friend bool operator==(const KindAndText&, const KindAndText&) = default;
    };

    QString m_strTitle;
    QString m_strFirst;
    QString m_strLast;
    QString m_strPrefix;
    QString m_strMiddle;
    QString m_strSuffix;
    QString m_strDisplay;
    QString m_strEmail;
    QString m_strEmailKind;
    QList<KindAndText> m_emails;  // after the first
    QList<KindAndText> m_phones;
    std::vector<orv::Address> m_addresses;
    QString m_strNote;

    QLineEdit* m_editFirst;
    QLineEdit* m_editLast;
    QLineEdit* m_editPrefix;
    QLineEdit* m_editMiddle;
    QLineEdit* m_editSuffix;
    QLineEdit* m_editDisplay;
    QLineEdit* m_editEmail;
    QComboBox* m_comboEmailKind;
    QTableWidget* m_tableEmails;  // kind, address
    QPushButton* m_btnAddEmail;
    QPushButton* m_btnRemoveEmail;
    QTableWidget* m_tablePhones;  // kind, number
    QPushButton* m_btnAddPhone;
    QPushButton* m_btnRemovePhone;
    QTreeWidget* m_listAddresses;
    QPushButton* m_btnAddAddress;
    QPushButton* m_btnChangeAddress;
    QPushButton* m_btnRemoveAddress;
    QPlainTextEdit* m_editNote;

protected:
    void Load() override;
    void Store() override;
    void OnInitDialog() override;
    // Every text the user changed must fit in the file.
    bool Validate(IUserPrompts& prompts) override;

private:
    void OnAddAddress();
    void OnChangeAddress();
    void OnRemoveAddress();
    void ShowAddresses();
    void UpdateButtons();
    // The name as the fields hold it.
    interchange::NameParts ShownName() const;
    // The display name follows the parts until the user types it.
    void FollowTheParts();

    // What Load showed, to tell typed texts from stored ones.
    QList<KindAndText> m_loadedEmails, m_loadedPhones;
    QString m_loadedFirst, m_loadedLast, m_loadedEmail, m_loadedEmailKind, m_noteShown;
    interchange::NameParts m_loadedName;
    bool m_displayTyped = false;
    // The addresses while the dialog is open; Store takes them.
    std::vector<orv::Address> m_editedAddresses;
};

}  // namespace orv::gui
