// SPDX-License-Identifier: MIT
#include "app/gui/print_options.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace orv::gui {

// Offers the print layouts in a combo box whose item data hold the PrintLayout values, so
// GetLayout and SetLayout go by value and not by position. A change of selection, by the user or
// through SetLayout, goes out as layoutChanged. The constructor selects the initial layout before
// it connects the signal, so that first selection is not announced.
CPrintOptions::CPrintOptions(PrintLayout layout, Place place, QWidget* parent)
    : QWidget(parent), m_pComboLayout(new QComboBox(this)) {
    setWindowTitle(QCoreApplication::translate("Print", "Contents"));  // the print dialog's tab
    setObjectName(QStringLiteral("printOptions"));
    m_pComboLayout->setObjectName(QStringLiteral("printLayout"));
    m_pComboLayout->addItem(QCoreApplication::translate("Print", "Address list"), int(PrintLayout::AddressList));
    m_pComboLayout->addItem(QCoreApplication::translate("Print", "Tree as shown"), int(PrintLayout::Tree));
    SetLayout(layout);
    // Alt+A is free in Qt's print dialog and preview.
    auto* label = new QLabel(QCoreApplication::translate("Print", "Print &as"), this);
    // The label's shortcut moves the focus to the combo box only through this link.
    label->setBuddy(m_pComboLayout);

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_pComboLayout);
    row->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(row);
    const QString about = QCoreApplication::translate(
        "Print",
        "Address list: a block per contact with every field, in two columns where the paper is "
        "wide enough.\nTree as shown: the rows the window shows, in its columns.");
    // The tab has room to spell the explanation out; in the tool bar it becomes a tooltip, with
    // narrow margins.
    if (place == DialogTab) {
        auto* words = new QLabel(about, this);
        words->setWordWrap(true);
        column->addWidget(words);
        column->addStretch(1);
    } else {
        column->setContentsMargins(4, 0, 4, 0);
        m_pComboLayout->setToolTip(about);
    }

    connect(m_pComboLayout, &QComboBox::currentIndexChanged, this, [this] { emit layoutChanged(GetLayout()); });
}

PrintLayout CPrintOptions::GetLayout() const { return PrintLayout(m_pComboLayout->currentData().toInt()); }

void CPrintOptions::SetLayout(PrintLayout layout) {
    // A value not in the list gives index -1 and clears the selection, after which GetLayout reads
    // the missing data as 0. Setting the layout already selected emits nothing.
    m_pComboLayout->setCurrentIndex(m_pComboLayout->findData(int(layout)));
}

}  // namespace orv::gui
