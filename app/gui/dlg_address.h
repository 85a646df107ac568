#pragma once
// Asks for one postal address of a contact: all eight of its texts.

#include <QString>

#include <array>

#include "app/gui/dialog.h"
#include "model/address.h"

class QLineEdit;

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

protected:
    void Load() override;
    void Store() override;
    bool Validate(IUserPrompts& prompts) override;

private:
    std::array<QString, 8> m_loaded;  // what Load showed
};

}  // namespace orv::gui
