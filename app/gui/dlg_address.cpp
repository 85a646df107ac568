// SPDX-License-Identifier: MIT
#include "app/gui/dlg_address.h"

#include "app/document/kind_text.h"
#include "app/files/text_codec.h"
#include "app/gui/edited_text.h"
#include "app/gui/field_check.h"
#include "app/gui/resource.h"
#include "interchange/address_label.h"
#include "interchange/kind.h"

#include <QCoreApplication>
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

// Edits the eight texts and the label of one postal address. A table ties each row of the form to
// the address member it shows and the field it is checked as. Load shows m_address, ReadBack
// builds an edited copy by comparing the controls with it, Validate checks what changed in that
// copy, and Store makes the copy the new m_address. Until Store runs, m_address has to stay as
// loaded, since it is what edits are measured against.
struct AddressField {
    const char* label;
    orv::Bytes orv::Address::*member;
    orv::Field field;
};

// The index is shared with m_edits, so order and count must match it, and kKind must name the row
// of the kind. The labels are only marked for translation here; the constructor translates them
// when the dialog is made.
constexpr AddressField kFields[8] = {
    {QT_TRANSLATE_NOOP("AddressEditor", "&Number"), &orv::Address::name_or_number, orv::Field::address_name_or_number},
    {QT_TRANSLATE_NOOP("AddressEditor", "&Street"), &orv::Address::street, orv::Field::address_street},
    {QT_TRANSLATE_NOOP("AddressEditor", "&Town"), &orv::Address::town, orv::Field::address_town},
    {QT_TRANSLATE_NOOP("AddressEditor", "St&ate"), &orv::Address::state, orv::Field::address_state},
    {QT_TRANSLATE_NOOP("AddressEditor", "&Postal code"), &orv::Address::code, orv::Field::address_code},
    {QT_TRANSLATE_NOOP("AddressEditor", "&Country"), &orv::Address::country, orv::Field::address_country},
    {QT_TRANSLATE_NOOP("AddressEditor", "&Kind"), &orv::Address::kind, orv::Field::address_kind},
    {QT_TRANSLATE_NOOP("AddressEditor", "P&O box"), &orv::Address::po_box, orv::Field::address_po_box},
};
// The kind shows as it reads, with its label in an editor of its own.
constexpr std::size_t kKind = 6;

}  // namespace

CDlgAddress::CDlgAddress(const QString& title, QWidget* parent)
    : CDialog(IDD_ADDRESS, parent), m_editLabel(new QPlainTextEdit(this)) {
    setWindowTitle(title);
    AddOkCancel();
    auto* fields = new QFormLayout;
    for (std::size_t i = 0; i < m_edits.size(); ++i) {
        m_edits[i] = new QLineEdit(this);
        fields->addRow(QCoreApplication::translate("AddressEditor", kFields[i].label), m_edits[i]);
    }
    m_edits[kKind]->setPlaceholderText(QCoreApplication::translate("AddressEditor", "home, work, ..."));
    fields->addRow(QCoreApplication::translate("AddressEditor", "&Label"), m_editLabel);
    // Otherwise Tab would be typed into the label and never lead on to the buttons.
    m_editLabel->setTabChangesFocus(true);
    m_editLabel->setPlaceholderText(
        QCoreApplication::translate("AddressEditor", "the address as an envelope shows it"));
    // Three lines of text plus frame and margin above and below: with a line spacing of 16, a
    // frame of 1 and a margin of 4 that is 48 + 2 * 5 = 58 pixels.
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
        m_edits[i]->setText(i == kKind ? KindToDisplay(stored) : BytesToDisplay(stored));
    }
    m_editLabel->setPlainText(BytesToDisplay(interchange::kind_label(m_address.kind)));
}

// Starts from a copy of m_address, then lays the controls' texts over it. The label is handled
// after the loop because it is put into the kind, which the loop overwrites.
orv::Address CDlgAddress::ReadBack() const {
    orv::Address address = m_address;
    for (std::size_t i = 0; i < m_edits.size(); ++i) {
        const orv::Bytes& stored = m_address.*kFields[i].member;
        address.*kFields[i].member =
            i == kKind ? EditedKind(stored, m_edits[i]->text()) : EditedBytes(stored, m_edits[i]->text());
    }
    // A label the user typed is the label; otherwise it follows the fields.
    const orv::Bytes label = interchange::kind_label(m_address.kind);
    // Compared with the label as loaded, so an untouched editor counts as no change even if other
    // fields were edited.
    const orv::Bytes shownLabel = EditedPlainText(label, m_editLabel->toPlainText());
    if (shownLabel != label)
        address.kind = interchange::kind_with_label(address.kind, shownLabel);
    else
        interchange::update_address_label(m_address, address);
    return address;
}

void CDlgAddress::Store() { m_address = ReadBack(); }

bool CDlgAddress::Validate(IUserPrompts& prompts) {
    // Texts that came with the book are not the user's doing.
    const orv::Address edited = ReadBack();
    for (std::size_t i = 0; i < m_edits.size(); ++i) {
        const orv::Bytes& text = edited.*kFields[i].member;
        if (text == m_address.*kFields[i].member) continue;
        // The label is a part of the kind.
        const bool labelOnly = i == kKind && EditedKind(m_address.kind, m_edits[i]->text()) == m_address.kind;
        // A new label alters the stored kind, so it is checked in the kind's row. If the kind's
        // own text reads back unchanged, the label editor is passed as the control concerned.
        if (!TextFits(prompts, kFields[i].field, text, labelOnly ? static_cast<QWidget*>(m_editLabel) : m_edits[i]))
            return false;
    }
    return true;
}

}  // namespace orv::gui
