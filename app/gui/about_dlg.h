// SPDX-License-Identifier: MIT
#pragma once
// The About box: the program's icon, name and version.

#include "app/gui/dialog.h"

namespace orv::gui {

class CAboutDlg : public CDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace orv::gui
