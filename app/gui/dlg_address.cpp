#include "app/gui/dlg_address.h"

#include "app/files/text_codec.h"
#include "app/gui/field_check.h"
#include "app/gui/resource.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

using namespace orv::files;

namespace orv::gui {

namespace {

struct AddressField {
    const char* label;
    orv::Bytes orv::Address::*member;
    orv::Field field;
};

constexpr AddressField kFields[8] = {
    {"&Number", &orv::Address::name_or_number, orv::Field::address_name_or_number},
    {"&Street", &orv::Address::street, orv::Field::address_street},
    {"&Town", &orv::Address::town, orv::Field::address_town},
    {"St&ate", &orv::Address::state, orv::Field::address_state},
    {"&Postal code", &orv::Address::code, orv::Field::address_code},
    {"&Country", &orv::Address::country, orv::Field::address_country},
    {"&Kind", &orv::Address::kind, orv::Field::address_kind},
    {"P&O box", &orv::Address::po_box, orv::Field::address_po_box},
};

}  // namespace

CDlgAddress::CDlgAddress(const QString& title, QWidget* parent) : CDialog(IDD_ADDRESS, parent) {
    setWindowTitle(title);
    AddOkCancel();
    auto* fields = new QFormLayout;
    for (std::size_t i = 0; i < m_edits.size(); ++i) {
        m_edits[i] = new QLineEdit(this);
        fields->addRow(QString::fromLatin1(kFields[i].label), m_edits[i]);
    }
    m_edits[6]->setPlaceholderText(QStringLiteral("home, work, ..."));
    SetTabOrder({m_edits[0], m_edits[1], m_edits[2], m_edits[3], m_edits[4], m_edits[5], m_edits[6], m_edits[7],
                 m_btnOk, m_btnCancel});
    fields->itemAt(0, QFormLayout::FieldRole)->widget()->setMinimumWidth(DialogUnits(160, 14).width());
    LayOutBesideButtons(fields);
    SetTemplateSize(240, 140);
}

void CDlgAddress::Load() {
    for (std::size_t i = 0; i < m_edits.size(); ++i) {
        m_loaded[i] = BytesToDisplay(m_address.*kFields[i].member);
        m_edits[i]->setText(m_loaded[i]);
    }
}

void CDlgAddress::Store() {
    for (std::size_t i = 0; i < m_edits.size(); ++i) {
        orv::Bytes& stored = m_address.*kFields[i].member;
        stored = EditedBytes(stored, m_edits[i]->text());
    }
}

bool CDlgAddress::Validate(IUserPrompts& prompts) {
    for (std::size_t i = 0; i < m_edits.size(); ++i) {
        const QString text = m_edits[i]->text();
        if (text != m_loaded[i] && !TextFits(prompts, kFields[i].field, text, m_edits[i])) return false;
    }
    return true;
}

}  // namespace orv::gui
