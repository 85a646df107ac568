// SPDX-License-Identifier: MIT
#pragma once
// The tool bar: small flat buttons that can be moved to any side of the
// frame or float.

#include <QToolBar>

namespace orv::gui {

class CToolBar : public QToolBar {
    Q_OBJECT

public:
    explicit CToolBar(QWidget* parent = nullptr);
    // The button of a command, or null.
    QAction* FindButton(int id) const;
};

}  // namespace orv::gui
