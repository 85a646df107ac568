#pragma once
// The main window: menu bar, accelerators, tool bar and status bar around
// the view. Every menu item, button and key of a command carries the
// command's number; the frame routes it to the view, the document, itself
// and the application in that order, and keeps each item enabled exactly
// while one of them handles the command.

#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QProxyStyle>
#include <QStatusBar>
#include <QStringList>
#include <QTimer>
#include <QToolBar>

#include <functional>
#include <vector>

#include "app/gui/cmd_target.h"
#include "app/gui/lock_keys.h"
#include "app/gui/user_prompts.h"

// Panes side by side, each showing the text of one command number; the pane
// with number 0 (ID_SEPARATOR) shows prompts and the idle message.
class CStatusBar : public QStatusBar {
    Q_OBJECT

public:
    explicit CStatusBar(QWidget* parent = nullptr);

    // One pane per number, from the left, each as wide as its text (the
    // text of its number), the message pane a quarter of the screen.
    bool SetIndicators(const int* ids, int count);
    int GetCount() const { return static_cast<int>(m_panes.size()); }
    int GetItemID(int index) const;
    int CommandToIndex(int id) const;

    // What the pane shows: nothing while it is disabled.
    QString GetPaneText(int index) const;
    void SetPaneText(int index, const QString& text);
    void EnablePane(int index, bool on);
    bool IsPaneEnabled(int index) const;
    QLabel* GetPane(int index) const;

private:
    struct Pane {
        int id = 0;
        QString text;
        bool enabled = true;
        QLabel* label = nullptr;
    };
    void Show(const Pane& pane);

    std::vector<Pane> m_panes;
};

// A status bar pane while it is being updated.
class CStatusCmdUI : public CCmdUI {
public:
    CStatusCmdUI(CStatusBar* bar, int index) : CCmdUI(bar->GetItemID(index)), m_pBar(bar), m_nIndex(index) {}

protected:
    void OnEnable(bool on) override { m_pBar->EnablePane(m_nIndex, on); }
    void OnSetText(const QString& text) override { m_pBar->SetPaneText(m_nIndex, text); }

private:
    CStatusBar* m_pBar;
    int m_nIndex;
};

class CToolBar : public QToolBar {
    Q_OBJECT

public:
    explicit CToolBar(QWidget* parent = nullptr);
    // The button of a command, or null.
    QAction* FindButton(int id) const;
};

// Menus in which disabled items can be highlighted too, so that their
// prompts show as for any other item.
class CMenuStyle : public QProxyStyle {
    Q_OBJECT

public:
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

class CMainFrame : public QMainWindow, public CCmdTarget {
    Q_OBJECT

public:
    // A command that fails unexpectedly is reported to `prompts`.
    explicit CMainFrame(IUserPrompts& prompts);
    ~CMainFrame() override;

    // Makes menus, accelerators, tool bar and status bar; false when the
    // tool bar or the status bar cannot be made.
    bool LoadFrame(int nIDResource);
    // Puts the view in as the frame's only pane.
    void SetView(QWidget* view, CCmdTarget* viewTarget);
    QWidget* GetActiveView() const { return m_pView; }

    // Whoever comes after the view in the routing: the view's document and
    // the application.
    void SetDocTarget(CCmdTarget* target) { m_pDocTarget = target; }
    void SetAppTarget(CCmdTarget* target) { m_pAppTarget = target; }
    CmdRoute GetRoute() const;

    // Runs a command as its menu item would: only while it is enabled.
    void OnCmdMsg(int id);

    // A menu item or button of the command; selecting it runs the command,
    // highlighting it shows the prompt.
    QAction* MakeCommandAction(int id, const QString& text, QObject* parent);
    // Updates the items of a menu before it opens.
    void UpdateMenuCmdUI(QMenu* menu);
    // Makes a menu show its items' prompts, disabled ones included, and the
    // idle message once it closes.
    void TrackMenu(QMenu* menu);
    // The main menu's item of a command, searching all menus, or null.
    QAction* FindMenuItem(int id) const;
    // The accelerator of a command, or null.
    QAction* FindAccelerator(int id) const;
    QMenu* GetSubMenu(int index) const;

    // Replaces the recent-file items of the File menu ("Recent File" when
    // there are none).
    void SetRecentFileMenu(const QStringList& displayNames);

    // Text of the message pane.
    void SetMessageText(const QString& text);
    QString GetMessageText() const;

    // Updates tool bar, menu items and status panes once the events that
    // are waiting have been handled, as after each burst of input.
    void RequestIdleUpdate();
    void OnIdleUpdateCmdUI();

    // "<document title> - orv_gui".
    void OnUpdateFrameTitle(const QString& docTitle);

    // Asked before the frame closes; false keeps it open.
    void SetCloseQuery(std::function<bool()> query) { m_closeQuery = std::move(query); }

    // Where the lock indicators come from; tests set their own.
    using LockStateSource = std::function<LockStates()>;
    static LockStateSource SetLockStateSource(LockStateSource source);

    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    QMenu* createPopupMenu() override { return nullptr; }

private:
    void OnCreate();
    void BuildMenus();
    void BuildAccelerators();
    void AddMenuItem(QMenu* menu, int id, const char* text);
    void OnUpdateKeyIndicator(CCmdUI& ui);

    IUserPrompts& m_prompts;
    QWidget* m_pView = nullptr;
    CCmdTarget* m_pViewTarget = nullptr;
    CCmdTarget* m_pDocTarget = nullptr;
    CCmdTarget* m_pAppTarget = nullptr;

    std::vector<QAction*> m_menuItems;  // every command item of the main menu
    std::vector<QAction*> m_accelerators;
    std::vector<QAction*> m_mruItems;
    QMenu* m_pFileMenu = nullptr;
    QAction* m_pMruAnchor = nullptr;  // the separator after the recent files
    QTimer m_idleTimer;
    CMenuStyle m_menuStyle;
    std::function<bool()> m_closeQuery;
};
