// SPDX-License-Identifier: MIT
#pragma once
// Where the commands show: the main menu, the contact view's context menu
// and the tool bar, all made of the same actions. Every menu shows the
// prompts of its items in the status bar, disabled items' too, and the idle
// message again once it closes.

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

namespace orv::gui {

class CCommands;

// File, Edit, View and Help. Returns the separator in the File menu before
// which the recent files go.
QAction* BuildMainMenu(QMenuBar& bar, const CCommands& commands);
// Menu 134, owned by `window`.
QMenu* BuildContextMenu(const CCommands& commands, QWidget* window);
void BuildToolBar(QToolBar& bar, const CCommands& commands);

}  // namespace orv::gui
