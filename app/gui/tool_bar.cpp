// SPDX-License-Identifier: MIT
#include "app/gui/tool_bar.h"

#include <QAction>
#include <QCoreApplication>

namespace orv::gui {

// Fixes the look and docking of a tool bar and finds its buttons by the command number in each
// action's data.
CToolBar::CToolBar(QWidget* parent) : QToolBar(parent) {
    setObjectName(QStringLiteral("toolBar"));
    setWindowTitle(QCoreApplication::translate("Menus", "Standard"));
    setIconSize(QSize(16, 15));
    setMovable(true);
    setFloatable(true);
    setAllowedAreas(Qt::AllToolBarAreas);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

QAction* CToolBar::FindButton(int id) const {
    // A separator's unset data would read as 0 and match an id of 0.
    for (QAction* action : actions())
        if (!action->isSeparator() && action->data().toInt() == id) return action;
    return nullptr;
}

}  // namespace orv::gui
