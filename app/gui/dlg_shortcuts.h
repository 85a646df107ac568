// SPDX-License-Identifier: MIT
#pragma once
// Help > Keyboard Shortcuts: every command of the command table with its
// keys, as its menu names it, in the order of the table.

#include "app/gui/dialog.h"

class QTreeWidget;

namespace orv::gui {

class CShortcutsDlg : public CDialog {
    Q_OBJECT

public:
    explicit CShortcutsDlg(QWidget* parent = nullptr);

    QTreeWidget* m_listKeys;  // command, keys
};

}  // namespace orv::gui
