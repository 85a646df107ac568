// SPDX-License-Identifier: MIT
#pragma once
// Edit > Find Duplicates: the groups of contacts that look like one person,
// one line each, with what they share. Merge (OK) hands the chosen group to
// the merge dialog; Close leaves.

#include <QStringList>

#include "app/gui/dialog.h"

class QListWidget;

namespace orv::gui {

class CDlgDuplicates : public CDialog {
    Q_OBJECT

public:
    // `groups`: "1 Ann Lee, 2 ann lee: e-mail ann@example.org", a line each.
    explicit CDlgDuplicates(const QStringList& groups, QWidget* parent = nullptr);

    int m_nChoice = 0;  // index into the groups
    QListWidget* m_listGroups = nullptr;

protected:
    void Load() override;
    void Store() override;
};

}  // namespace orv::gui
