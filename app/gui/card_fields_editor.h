// SPDX-License-Identifier: MIT
#pragma once
// The part of the contact editor for what a card says beyond names,
// e-mail addresses, phones, addresses and note: nicknames, organisation
// (units after ";"), title and role, web and IM addresses with their kinds,
// groups (completed from the book's groups) and the photo (chosen from a
// file, pasted or dropped; shown scaled; removed).
//
// It shows a contact's fields (Load) and puts what it shows back into them
// (ReadBack): texts the user left alone keep their stored bytes, a photo
// left alone stays as it was (its URI and parameters too).

#include <QStringList>
#include <QWidget>

#include <functional>

#include "model/contact.h"

class QLabel;
class QLineEdit;
class QMimeData;
class QPushButton;
class QTableWidget;

namespace orv {
class ContactBook;
}

namespace orv::gui {

class IUserPrompts;

class CCardFieldsEditor : public QWidget {
    Q_OBJECT

public:
    explicit CCardFieldsEditor(QWidget* parent = nullptr);

    // The book's groups, which the groups field completes, and the kinds its
    // web addresses use, which their list offers.
    void SetBook(const orv::ContactBook& book);
    // Where Choose asks for a file: the dialog's prompts while it runs.
    void SetPrompts(std::function<IUserPrompts*()> prompts) { m_prompts = std::move(prompts); }

    void Load(const orv::CardFields& fields);
    // `fields` with what the controls show put in.
    void ReadBack(const orv::CardFields& stored, orv::CardFields& fields) const;

    // The photo from image bytes (a file's, the clipboard's, a drop's);
    // false, with nothing changed, when they are no image Qt reads.
    bool SetPhotoBytes(const orv::Bytes& bytes);
    // The photo from what was pasted or dropped: an image file, image
    // bytes or an image.
    bool SetPhotoFrom(const QMimeData* mime);
    void RemovePhoto();
    // Whether the photo shows an image of its own now (not the stored one).
    bool HasNewPhoto() const { return m_photoChanged && !m_photoBytes.empty(); }

    QLineEdit* m_editNicknames;
    QLineEdit* m_editOrg;
    QLineEdit* m_editTitle;
    QLineEdit* m_editRole;
    QTableWidget* m_tableUrls;
    QTableWidget* m_tableImpps;
    QLineEdit* m_editGroups;
    QLabel* m_picture;
    QPushButton* m_btnChoosePhoto;
    QPushButton* m_btnPastePhoto;
    QPushButton* m_btnRemovePhoto;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowPhoto();
    void OnChoosePhoto();

    std::function<IUserPrompts*()> m_prompts;
    orv::CardFields m_stored;  // as Load gave them
    QStringList m_urlKinds, m_imppKinds;
    // The photo shown: the stored one until changed.
    bool m_photoChanged = false;
    orv::Bytes m_photoBytes;
};

}  // namespace orv::gui
