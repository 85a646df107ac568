// SPDX-License-Identifier: MIT
#include "app/gui/dlg_duplicates.h"

#include "app/gui/resource.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv::gui {

// Builds a dialog that lists groups of contacts, one line each, and lets the user pick one to
// merge. The texts come in through the constructor; m_nChoice carries the chosen row in through
// Load and back out through Store. Rows keep the order of `groups`, so a row number is also an
// index into the list the caller passed.
CDlgDuplicates::CDlgDuplicates(const QStringList& groups, QWidget* parent) : CDialog(IDD_DUPLICATES, parent) {
    setWindowTitle(QCoreApplication::translate("DuplicatesDialog", "Find Duplicates"));
    AddOkCancel();
    m_btnOk->setText(QCoreApplication::translate("DuplicatesDialog", "&Merge..."));
    m_btnCancel->setText(QCoreApplication::translate("DuplicatesDialog", "Close"));
    auto* text = new QLabel(
        groups.size() == 1
            ? QCoreApplication::translate("DuplicatesDialog", "1 group of contacts looks like one person:")
            : QCoreApplication::translate("DuplicatesDialog", "%1 groups of contacts look like one person each:")
                  .arg(groups.size()),
        this);
    text->setWordWrap(true);
    m_listGroups = new QListWidget(this);
    m_listGroups->addItems(groups);
    // The full text of a group is its tooltip too, for lines wider than the list.
    for (int i = 0; i < m_listGroups->count(); ++i) m_listGroups->item(i)->setToolTip(groups[i]);
    text->setBuddy(m_listGroups);
    m_listGroups->setAccessibleName(QCoreApplication::translate("DuplicatesDialog", "Groups of contacts"));
    // A double-click merges the group, as Merge does.
    connect(m_listGroups, &QListWidget::itemActivated, this, &QDialog::accept);

    auto* fields = new QVBoxLayout;
    fields->addWidget(text);
    fields->addWidget(m_listGroups, 1);
    SetTabOrder({m_listGroups, m_btnOk, m_btnCancel});
    LayOutBesideButtons(fields);
    SetTemplateSize(400, 160);
}

// The row is held inside the list: with 3 groups, a choice of 5 selects row 2.
void CDlgDuplicates::Load() { m_listGroups->setCurrentRow(qBound(0, m_nChoice, m_listGroups->count() - 1)); }

void CDlgDuplicates::Store() { m_nChoice = m_listGroups->currentRow(); }

}  // namespace orv::gui
