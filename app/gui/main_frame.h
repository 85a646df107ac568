// SPDX-License-Identifier: MIT
#pragma once
// The main window: the commands with their menus, tool bar and keys, the
// status bar, and the view as the only pane. The frame owns the actions;
// the view, the document manager, the application and the frame itself
// connect the commands they carry out.

#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

#include "app/gui/commands.h"
#include "app/gui/lock_keys.h"
#include "app/gui/status_bar.h"
#include "app/gui/tool_bar.h"

class QDockWidget;
class QMenu;

namespace orv::gui {

class IUserPrompts;

class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    // A command that throws is reported to `prompts`; the lock-key panes
    // read `lockStates`.
    explicit CMainFrame(IUserPrompts& prompts, LockStateSource lockStates = QueryLockStates);
    ~CMainFrame() override;

    const CCommands& GetCommands() const { return m_commands; }
    // The action of a command or of a recent-file item, or null.
    QAction* FindAction(int id) const;
    QMenu* GetSubMenu(int index) const;
    // The contact view's context menu, made of the same actions.
    QMenu* GetContextMenu() const { return m_pContextMenu; }

    // Puts the view in as the frame's central pane.
    void SetView(QWidget* view);
    // A pane beside the view that the checkable command shows and hides,
    // shown unless the saved layout says otherwise.
    QDockWidget* AddDock(Qt::DockWidgetArea area, QWidget* content, int toggleId, const QString& title,
                         const QString& name);

    // Replaces the recent-file items of the File menu ("Recent File",
    // disabled, when there are none).
    void SetRecentFileMenu(const QStringList& displayNames);

    // The message pane, and the document's status in the first pane.
    void SetMessageText(const QString& text);
    // What the message pane shows while no prompt is shown there; empty:
    // "Ready".
    void SetIdleMessage(const QString& text);
    QString GetMessageText() const;
    void SetStatusText(const QString& text);

    // "<document title> - orv", with an asterisk after the document's
    // title while it is modified (setWindowModified).
    void OnUpdateFrameTitle(const QString& docTitle);

    // Size and place of the window and of its panes (their widths, whether
    // they show) from the per-user settings, and back.
    void LoadGeometry();
    void SaveGeometry() const;

    // Asked before the frame closes; false keeps it open.
    void SetCloseQuery(std::function<bool()> query) { m_closeQuery = std::move(query); }

    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;

signals:
    // A recent-file item was chosen: 0 is the first.
    void recentFileChosen(int index);

protected:
    bool event(QEvent* event) override;
    // Keeps the command of each pane checked while the pane shows.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    QMenu* createPopupMenu() override { return nullptr; }

private:
    CCommands m_commands;
    QMenu* m_pContextMenu;
    QAction* m_pRecentFiles;  // the separator after the recent files
    std::vector<QAction*> m_recentFileItems;
    std::function<bool()> m_closeQuery;
    QString m_idleMessage;
    std::vector<std::pair<QDockWidget*, QAction*>> m_dockToggles;
};

}  // namespace orv::gui
