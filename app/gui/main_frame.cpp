// SPDX-License-Identifier: MIT
#include "app/gui/main_frame.h"

#include "app/gui/icons.h"
#include "app/gui/lock_key_panes.h"
#include "app/gui/menus.h"
#include "app/gui/resource.h"
#include "app/gui/screen_room.h"
#include "app/gui/strings.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDockWidget>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusTipEvent>

#include <utility>

using namespace orv::doc;

namespace orv::gui {

// Assembles the window around one set of actions held in m_commands: the menus and the tool bar
// are filled from it, and handlers are connected to it by id. Text for the status bar goes to two
// of its panes, with prompts arriving as StatusTip events and giving way to the idle message when
// they end. Docks are added after construction through AddDock, and LoadGeometry matches a saved
// layout to them by object name, so a dock added after that call misses its saved place. Closing
// by command or by the window's button passes through closeEvent and its query.
CMainFrame::CMainFrame(IUserPrompts& prompts, LockStateSource lockStates)
    : m_wndStatusBar(this), m_wndToolBar(this), m_commands(this, prompts) {
    setObjectName(QStringLiteral("mainFrame"));
    setWindowIcon(AppIcon());
    setWindowTitle(LoadString(AFX_IDS_APP_TITLE));

    m_pRecentFiles = BuildMainMenu(*menuBar(), m_commands);
    // Needs the menu bar built: it finds the File menu at index 0 and inserts before
    // m_pRecentFiles, which was set just above.
    SetRecentFileMenu({});
    m_pContextMenu = BuildContextMenu(m_commands, this);
    BuildToolBar(m_wndToolBar, m_commands);
    addToolBar(Qt::TopToolBarArea, &m_wndToolBar);

    // ID_SEPARATOR names the message pane here, the second one, and SetMessageText and
    // GetMessageText look it up by that id. The panes must exist before the first message is set.
    m_wndStatusBar.SetIndicators({ID_STATUS, ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL});
    setStatusBar(&m_wndStatusBar);
    SetMessageText(LoadString(AFX_IDS_IDLEMESSAGE));
    new CLockKeyPanes(m_wndStatusBar, std::move(lockStates));  // owned by the bar

    for (auto [id, bar] : {std::pair<int, QWidget*>{ID_VIEW_TOOLBAR, &m_wndToolBar},
                           std::pair<int, QWidget*>{ID_VIEW_STATUS_BAR, &m_wndStatusBar}}) {
        // Both ids have to be commands that Find knows, because the action is used straight away.
        QAction* toggle = m_commands.Find(id);
        toggle->setChecked(true);
        m_commands.Connect(id, this, [toggle, bar] { bar->setVisible(toggle->isChecked()); });
    }
    m_commands.Connect(ID_APP_EXIT, this, [this] { close(); });

    // Three quarters of the screen, and never more than it has room for
    // with the title bar: also what a size saved at another scale factor
    // gives way to (restoreGeometry refuses one).
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // With 1920 by 1040 available this gives 1440 by 780; with 1024 by 768, three quarters is 768
    // by 576 and expandedTo raises the width to 860. boundedTo comes last, so the room on the
    // screen wins over the 860 by 520 minimum.
    resize(QSize(avail.width() * 3 / 4, avail.height() * 3 / 4).expandedTo(QSize(860, 520)).boundedTo(RoomOn(screen)));
}

CMainFrame::~CMainFrame() = default;

// A recent-file action returned here lives only until the next SetRecentFileMenu, which deletes
// it, so look it up again instead of keeping the pointer.
QAction* CMainFrame::FindAction(int id) const {
    if (QAction* action = m_commands.Find(id)) return action;
    for (QAction* item : m_recentFileItems)
        if (item->data().toInt() == id) return item;
    return nullptr;
}

// Counts the top-level menus from 0 in the order BuildMainMenu adds them, so File is 0 and Help is
// 3; an index outside the bar gives null.
QMenu* CMainFrame::GetSubMenu(int index) const {
    const QList<QAction*> top = menuBar()->actions();
    return index >= 0 && index < top.size() ? top[index]->menu() : nullptr;
}

// The frame takes ownership of the view, and setCentralWidget deletes a central widget set before.
void CMainFrame::SetView(QWidget* view) {
    view->setObjectName(QStringLiteral("view%1").arg(AFX_IDW_PANE_FIRST));
    setCentralWidget(view);
}

// The frame owns the dock and the dock owns its content. If toggleId is not a known command the
// dock is still added and returned, but no menu item follows it.
QDockWidget* CMainFrame::AddDock(Qt::DockWidgetArea area, QWidget* content, int toggleId, const QString& title,
                                 const QString& name) {
    auto* dock = new QDockWidget(title, this);
    dock->setObjectName(name);  // saveState knows the pane by it
    dock->setWidget(content);
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                      QDockWidget::DockWidgetFloatable);
    addDockWidget(area, dock);
    if (QAction* toggle = m_commands.Find(toggleId)) {
        toggle->setChecked(true);
        m_commands.Connect(toggleId, dock, [toggle, dock] { dock->setVisible(toggle->isChecked()); });
        // The pane's own close button, and a saved layout, uncheck it; a
        // pane hidden with the window stays checked.
        m_dockToggles.emplace_back(dock, toggle);
        dock->installEventFilter(this);
    }
    return dock;
}

void CMainFrame::SetRecentFileMenu(const QStringList& displayNames) {
    QMenu* file = GetSubMenu(0);
    // Deleting an action also takes it out of the menu, so the old items need no separate removal.
    for (QAction* item : m_recentFileItems) delete item;
    m_recentFileItems.clear();
    // Names beyond the id range are dropped, so that no item gets an id past ID_FILE_MRU_FILE16.
    const int count = std::min<int>(displayNames.size(), ID_FILE_MRU_FILE16 - ID_FILE_MRU_FILE1 + 1);
    // With no names the body still runs once, leaving the placeholder text and a disabled item.
    for (int i = 0; i < std::max(count, 1); ++i) {
        QString text = QCoreApplication::translate("Frame", "Recent File");
        if (count > 0) {
            QString name = displayNames[i];
            // A single ampersand would be taken as a shortcut mark: "R&D" becomes "R&&D" and shows
            // as "R&D".
            name.replace(QLatin1Char('&'), QLatin1String("&&"));
            // The name is filled in last, so a "%1" inside a file name is left alone. The first
            // item reads "&1 name"; the tenth reads "&10 name", with the 1 as its shortcut.
            text = QStringLiteral("&%1 %2").arg(i + 1).arg(name);
        }
        auto* item = new QAction(text, file);
        item->setData(ID_FILE_MRU_FILE1 + i);
        item->setStatusTip(QCoreApplication::translate("Frame", "Open this document"));
        item->setEnabled(count > 0);
        connect(item, &QAction::triggered, this, [this, i] { emit recentFileChosen(i); });
        // Each item goes in before the same separator and so after the earlier ones, which keeps
        // the order of the list.
        file->insertAction(m_pRecentFiles, item);
        m_recentFileItems.push_back(item);
    }
}

void CMainFrame::SetMessageText(const QString& text) {
    m_wndStatusBar.SetPaneText(m_wndStatusBar.CommandToIndex(ID_SEPARATOR), text);
}

void CMainFrame::SetIdleMessage(const QString& text) {
    const QString idle = LoadString(AFX_IDS_IDLEMESSAGE);
    // Must be worked out before m_idleMessage changes, since it compares the pane with the old
    // idle text. If a prompt is showing it stays, and the new idle text appears when the prompt
    // ends.
    const bool idleShown = GetMessageText() == (m_idleMessage.isEmpty() ? idle : m_idleMessage);
    m_idleMessage = text;
    if (idleShown) SetMessageText(text.isEmpty() ? idle : text);
}

QString CMainFrame::GetMessageText() const {
    return m_wndStatusBar.GetPaneText(m_wndStatusBar.CommandToIndex(ID_SEPARATOR));
}

void CMainFrame::SetStatusText(const QString& text) {
    m_wndStatusBar.SetPaneText(m_wndStatusBar.CommandToIndex(ID_STATUS), text);
}

void CMainFrame::OnUpdateFrameTitle(const QString& docTitle) {
    // "[*]" shows an asterisk while the book is modified; one in the file
    // name is doubled to be shown as it is.
    QString name = docTitle;
    name.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    // The marker is added after the doubling above, which would otherwise turn it into literal
    // text.
    setWindowTitle(name + QStringLiteral("[*] - ") + LoadString(AFX_IDS_APP_TITLE));
}

void CMainFrame::LoadGeometry() {
    const QSettings settings(QStringLiteral("Velmoth"), QStringLiteral("ORV_GUI"));
    const QByteArray saved = settings.value(QStringLiteral("Window/Geometry")).toByteArray();
    if (!saved.isEmpty() && restoreGeometry(saved)) {
        // Saved on a larger screen, or at a smaller scale: within the screen
        // the window opens on.
        const QScreen* on = QGuiApplication::screenAt(normalGeometry().center());
        // screenAt gives null when the window's centre lies on no screen, for instance after a
        // monitor was unplugged; the window's current screen is used then.
        const QRect fitted = FitOn(on ? on : screen(), normalGeometry());
        if (fitted != normalGeometry()) setGeometry(fitted);
    }
    const QByteArray state = settings.value(QStringLiteral("Window/State")).toByteArray();
    if (!state.isEmpty()) restoreState(state);
    // A bar or pane the saved layout hid is unchecked in the View menu.
    m_commands.Find(ID_VIEW_TOOLBAR)->setChecked(!m_wndToolBar.isHidden());
    // isHidden tells whether the dock itself was hidden. isVisible would be false for every dock
    // while the window is not shown yet, and would uncheck them all.
    for (const auto& [dock, toggle] : m_dockToggles) toggle->setChecked(!dock->isHidden());
}

void CMainFrame::SaveGeometry() const {
    QSettings settings(QStringLiteral("Velmoth"), QStringLiteral("ORV_GUI"));
    settings.setValue(QStringLiteral("Window/Geometry"), saveGeometry());
    settings.setValue(QStringLiteral("Window/State"), saveState());
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    // These two events report a change of the pane's own state relative to its parent, which Show
    // and Hide would mix with the showing and hiding of the whole window.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        for (const auto& [dock, toggle] : m_dockToggles)
            if (dock == watched) toggle->setChecked(!dock->isHidden());
    return QMainWindow::eventFilter(watched, event);
}

bool CMainFrame::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        // Prompts go to the message pane, not over the whole status bar.
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        SetMessageText(!tip.isEmpty()             ? tip
                       : !m_idleMessage.isEmpty() ? m_idleMessage
                                                  : LoadString(AFX_IDS_IDLEMESSAGE));
        // Ends the handling here; passed on, the event would reach QMainWindow, which shows the
        // tip as a temporary message across the bar.
        return true;
    }
    return QMainWindow::event(event);
}

// Without a query the frame just closes. An ignored event is what makes close() leave the window
// open.
void CMainFrame::closeEvent(QCloseEvent* event) {
    if (m_closeQuery && !m_closeQuery()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

}  // namespace orv::gui
