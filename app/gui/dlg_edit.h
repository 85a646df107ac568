// SPDX-License-Identifier: MIT
#pragma once
// The contact editor: first name, last name and e-mail address, as Add
// Contact asks for them, and below them what else a contact holds: the other
// parts of its name (prefix, middle names, suffix) and its display name (the
// card's FN, which follows the parts until it is typed itself), further
// e-mail addresses and phone numbers with their kinds, the postal addresses
// (added, changed and removed through the address dialog) and the note. The
// same dialog adds a contact and edits one.
//
// The controls hold what is shown: they are filled from the contact when the
// dialog opens, and read back against it (ReadBack) for OK's check of the
// texts the user changed and for the contact after OK. A contact needs a
// name, an organisation or an e-mail address; an e-mail address or a phone
// number that does not look like one is marked, and kept as typed.

#include <QString>
#include <QStringList>

#include <vector>

#include "app/gui/dialog.h"
#include "interchange/names.h"
#include "model/address.h"
#include "model/contact.h"
#include "model/field_limits.h"

class QAction;
class QToolButton;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTreeWidget;

namespace orv {
class ContactBook;
}

namespace orv::gui {

class CCardFieldsEditor;

class CDlgEdit : public CDialog {
    Q_OBJECT

public:
    explicit CDlgEdit(const QString& title, QWidget* parent = nullptr);

    // The contact to edit, which the controls show when the dialog opens.
    void SetContact(const orv::Contact& contact);
    // The kinds the book's e-mail addresses and phones have, which the kind
    // lists offer after home, work and other.
    void SetBookKinds(const orv::ContactBook& book);
    // After OK: `original` with what the controls hold put in, read back
    // against it. Texts the user left alone keep their stored bytes
    // (EditedBytes); rows left empty are dropped.
    orv::Contact GetContact(const orv::Contact& original) const;

    // The caption, and the three texts Add Contact asks for, which go into
    // their controls when the dialog opens and come back out after OK.
    QString m_strTitle;
    QString m_strFirst;
    QString m_strLast;
    QString m_strEmail;

    QLineEdit* m_editFirst;
    QLineEdit* m_editLast;
    QLineEdit* m_editPrefix;
    QLineEdit* m_editMiddle;
    QLineEdit* m_editSuffix;
    QLineEdit* m_editDisplay;
    QLineEdit* m_editEmail;
    QAction* m_markEmail;  // in the field while the address does not look like one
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
    // Prefix, middle names, suffix and display name, shown by "More name
    // fields" (at once for a contact that has any of them).
    QToolButton* m_btnMoreNames;
    QWidget* m_moreNames;
    // Nicknames, organisation, title, role, web and IM addresses, groups, photo.
    CCardFieldsEditor* m_cardFields;

protected:
    void Load() override;
    void Store() override;
    void OnInitDialog() override;
    // Every text the user changed must fit in the file.
    bool Validate(IUserPrompts& prompts) override;

private:
    // A single-line text of the contact as the controls hold it: the bytes
    // it will be stored as, whether those are the stored ones, and where it
    // is shown (the row and column of a table).
    struct ShownText {
        orv::Field field;
        orv::Bytes bytes;
        bool stored;
        QWidget* control;
        int row = -1, column = 0;
    };
    // The contact the controls hold, read back against `original`, and, when
    // `texts` is given, its single-line texts.
    orv::Contact ReadBack(const orv::Contact& original, std::vector<ShownText>* texts) const;

    // A new row of a table, editing its address or number.
    void AddRow(QTableWidget* table);
    // The warning marks of the e-mail addresses and phone numbers.
    void MarkEmail();
    void MarkCell(QTableWidget* table, int row);
    // Insert and Delete in the lists add and remove rows.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnAddAddress();
    void OnChangeAddress();
    void OnRemoveAddress();
    void ShowAddresses();
    void UpdateButtons();
    // The name as the fields hold it.
    interchange::NameParts ShownName() const;
    // The display name follows the parts until the user types it.
    void FollowTheParts();

    orv::Contact m_contact;               // as SetContact gave it
    interchange::NameParts m_loadedName;  // as the fields showed it when the dialog opened
    bool m_displayTyped = false;
    bool m_editing = false;  // an existing contact, not a new one
    QStringList m_emailKinds, m_phoneKinds;
    // The address list while the dialog is open.
    std::vector<orv::Address> m_editedAddresses;
};

}  // namespace orv::gui
