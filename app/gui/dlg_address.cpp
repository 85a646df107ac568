#include "app/gui/dlg_address.h"

#include "app/document/kind_text.h"
#include "app/files/text_codec.h"
#include "app/gui/field_check.h"
#include "app/gui/resource.h"
#include "interchange/address_label.h"
#include "interchange/kind.h"

#include <QFontMetrics>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

using namespace orv::files;
using namespace orv::doc;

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

CDlgAddress::CDlgAddress(const QString& title, QWidget* parent)
    : CDialog(IDD_ADDRESS, parent), m_editLabel(new QPlainTextEdit(this)) {
    setWindowTitle(title);
    AddOkCancel();
    auto* fields = new QFormLayout;
    for (std::size_t i = 0; i < m_edits.size(); ++i) {
        m_edits[i] = new QLineEdit(this);
        fields->addRow(QString::fromLatin1(kFields[i].label), m_edits[i]);
    }
    m_edits[6]->setPlaceholderText(QStringLiteral("home, work, ..."));
    fields->addRow(QStringLiteral("&Label"), m_editLabel);
    m_editLabel->setTabChangesFocus(true);
    m_editLabel->setPlaceholderText(QStringLiteral("the address as an envelope shows it"));
    m_editLabel->setFixedHeight(QFontMetrics(m_editLabel->font()).lineSpacing() * 3 +
                                2 * (m_editLabel->frameWidth() + int(m_editLabel->document()->documentMargin())));
    SetTabOrder({m_edits[0], m_edits[1], m_edits[2], m_edits[3], m_edits[4], m_edits[5], m_edits[6], m_edits[7],
                 m_editLabel, m_btnOk, m_btnCancel});
    fields->itemAt(0, QFormLayout::FieldRole)->widget()->setMinimumWidth(DialogUnits(160, 14).width());
    LayOutBesideButtons(fields);
    SetTemplateSize(240, 140);
}

void CDlgAddress::Load() {
    for (std::size_t i = 0; i < m_edits.size(); ++i) {
        const orv::Bytes& stored = m_address.*kFields[i].member;
        m_loaded[i] = i == 6 ? KindToDisplay(stored) : BytesToDisplay(stored);
        m_edits[i]->setText(m_loaded[i]);
    }
    m_editLabel->setPlainText(BytesToDisplay(interchange::kind_label(m_address.kind)));
    m_loadedLabel = m_editLabel->toPlainText();
}

void CDlgAddress::Store() {
    const orv::Address before = m_address;
    for (std::size_t i = 0; i < m_edits.size(); ++i) {
        orv::Bytes& stored = m_address.*kFields[i].member;
        stored = i == 6 ? EditedKind(stored, m_edits[i]->text()) : EditedBytes(stored, m_edits[i]->text());
    }
    const QString label = m_editLabel->toPlainText();
    if (label != m_loadedLabel)
        m_address.kind = interchange::kind_with_label(m_address.kind, UserToBytes(label));
    else
        interchange::update_address_label(before, m_address);
}

bool CDlgAddress::Validate(IUserPrompts& prompts) {
    for (std::size_t i = 0; i < m_edits.size(); ++i) {
        const QString text = m_edits[i]->text();
        if (text != m_loaded[i] && !TextFits(prompts, kFields[i].field, text, m_edits[i])) return false;
    }
    // The label is a part of the kind.
    const QString label = m_editLabel->toPlainText();
    return label == m_loadedLabel || TextFits(prompts, orv::Field::address_kind, label, m_editLabel);
}

}  // namespace orv::gui
