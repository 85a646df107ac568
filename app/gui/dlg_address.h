// SPDX-License-Identifier: MIT
#pragma once
// Asks for one postal address of a contact: all eight of its texts, the
// kind as its caption, and the label the card came with (the address as an
// envelope shows it), which follows the fields when they change and the
// label does not.

#include <QString>

#include <array>

#include "app/gui/dialog.h"
#include "model/address.h"

class QLineEdit;
class QPlainTextEdit;

namespace orv::gui {

class CDlgAddress : public CDialog {
    Q_OBJECT

public:
    // "Add an address" or "Change the address".
    CDlgAddress(const QString& title, QWidget* parent = nullptr);

    // The address being changed, as it is stored; after OK the texts the
    // user left alone keep their bytes (EditedBytes).
    orv::Address m_address;

    // In file order: name or number, street, town, state, postal code,
    // country, kind, post office box.
    std::array<QLineEdit*, 8> m_edits{};
    QPlainTextEdit* m_editLabel;

protected:
    void Load() override;
    void Store() override;
    bool Validate(IUserPrompts& prompts) override;

private:
    // The address the controls hold, read back against m_address.
    orv::Address ReadBack() const;
};

}  // namespace orv::gui
