#include "app/gui/dlg_duplicates.h"

#include "app/gui/resource.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv::gui {

CDlgDuplicates::CDlgDuplicates(const QStringList& groups, QWidget* parent) : CDialog(IDD_DUPLICATES, parent) {
    setWindowTitle(tr("Find Duplicates"));
    AddOkCancel();
    m_btnOk->setText(tr("&Merge..."));
    m_btnCancel->setText(tr("Close"));
    auto* text = new QLabel(groups.size() == 1 ? tr("1 group of contacts looks like one person:")
                                               : tr("%n groups of contacts look like one person each:", nullptr,
                                                    static_cast<int>(groups.size())),
                            this);
    text->setWordWrap(true);
    m_listGroups = new QListWidget(this);
    m_listGroups->addItems(groups);
    for (int i = 0; i < m_listGroups->count(); ++i) m_listGroups->item(i)->setToolTip(groups[i]);
    text->setBuddy(m_listGroups);
    // A double-click merges the group, as Merge does.
    connect(m_listGroups, &QListWidget::itemActivated, this, &QDialog::accept);

    auto* fields = new QVBoxLayout;
    fields->addWidget(text);
    fields->addWidget(m_listGroups, 1);
    SetTabOrder({m_listGroups, m_btnOk, m_btnCancel});
    LayOutBesideButtons(fields);
    SetTemplateSize(400, 160);
}

void CDlgDuplicates::Load() { m_listGroups->setCurrentRow(qBound(0, m_nChoice, m_listGroups->count() - 1)); }

void CDlgDuplicates::Store() { m_nChoice = m_listGroups->currentRow(); }

}  // namespace orv::gui
