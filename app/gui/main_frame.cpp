#include "app/gui/main_frame.h"

#include "app/document/message_box.h"
#include "app/gui/icons.h"
#include "app/gui/resource.h"
#include "app/gui/strings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QMenuBar>
#include <QScreen>
#include <QStatusTipEvent>

#include <utility>

namespace {

constexpr int kIndicators[] = {ID_STATUS, ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
constexpr int kToolBarButtons[] = {ID_FILE_NEW,  ID_FILE_OPEN,  ID_FILE_SAVE, ID_SEPARATOR,  ID_EDIT_CUT,
                                   ID_EDIT_COPY, ID_EDIT_PASTE, ID_SEPARATOR, ID_FILE_PRINT, ID_APP_ABOUT};

CMainFrame::LockStateSource& lockStateSource() {
    static CMainFrame::LockStateSource source;
    return source;
}

}  // namespace

// ---------------------------------------------------------------------------

CStatusBar::CStatusBar(QWidget* parent) : QStatusBar(parent) { setObjectName(QStringLiteral("statusBar")); }

bool CStatusBar::SetIndicators(const int* ids, int count) {
    for (Pane& pane : m_panes) delete pane.label;
    m_panes.clear();
    const QFontMetrics fm(font());
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int quarter = screen ? screen->geometry().width() / 4 : 200;
    for (int i = 0; i < count; ++i) {
        Pane pane;
        pane.id = ids[i];
        pane.label = new QLabel(this);
        pane.label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane.label->setTextFormat(Qt::PlainText);
        pane.label->setObjectName(QStringLiteral("pane%1").arg(i));
        const int margins = 2 * (pane.label->frameWidth() + 4);
        if (pane.id != ID_SEPARATOR) {
            pane.text = LoadString(pane.id);
            pane.label->setFixedWidth(fm.horizontalAdvance(pane.text) + margins);
        } else {
            pane.label->setFixedWidth(quarter);
        }
        addWidget(pane.label);
        Show(pane);
        m_panes.push_back(pane);
    }
    return true;
}

int CStatusBar::GetItemID(int index) const { return index >= 0 && index < GetCount() ? m_panes[index].id : -1; }

int CStatusBar::CommandToIndex(int id) const {
    for (int i = 0; i < GetCount(); ++i)
        if (m_panes[i].id == id) return i;
    return -1;
}

QString CStatusBar::GetPaneText(int index) const {
    return index >= 0 && index < GetCount() ? m_panes[index].label->text() : QString();
}

void CStatusBar::SetPaneText(int index, const QString& text) {
    if (index < 0 || index >= GetCount() || m_panes[index].text == text) return;
    m_panes[index].text = text;
    Show(m_panes[index]);
}

void CStatusBar::EnablePane(int index, bool on) {
    if (index < 0 || index >= GetCount() || m_panes[index].enabled == on) return;
    m_panes[index].enabled = on;
    Show(m_panes[index]);
}

bool CStatusBar::IsPaneEnabled(int index) const { return index >= 0 && index < GetCount() && m_panes[index].enabled; }

QLabel* CStatusBar::GetPane(int index) const {
    return index >= 0 && index < GetCount() ? m_panes[index].label : nullptr;
}

void CStatusBar::Show(const Pane& pane) { pane.label->setText(pane.enabled ? pane.text : QString()); }

// ---------------------------------------------------------------------------

CToolBar::CToolBar(QWidget* parent) : QToolBar(parent) {
    setObjectName(QStringLiteral("toolBar"));
    setWindowTitle(QStringLiteral("Standard"));
    setIconSize(QSize(16, 15));
    setMovable(true);
    setFloatable(true);
    setAllowedAreas(Qt::AllToolBarAreas);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

QAction* CToolBar::FindButton(int id) const {
    for (QAction* action : actions())
        if (!action->isSeparator() && action->data().toInt() == id) return action;
    return nullptr;
}

// ---------------------------------------------------------------------------

CMainFrame::LockStateSource CMainFrame::SetLockStateSource(LockStateSource source) {
    return std::exchange(lockStateSource(), std::move(source));
}

CMainFrame::CMainFrame(IUserPrompts& prompts) : m_wndStatusBar(this), m_wndToolBar(this), m_prompts(prompts) {
    setObjectName(QStringLiteral("mainFrame"));
    setWindowIcon(AppIcon());
    m_idleTimer.setSingleShot(true);
    m_idleTimer.setInterval(0);
    connect(&m_idleTimer, &QTimer::timeout, this, &CMainFrame::OnIdleUpdateCmdUI);

    OnCommand(ID_VIEW_TOOLBAR, [this] { m_wndToolBar.setVisible(m_wndToolBar.isHidden()); });
    OnUpdateCommandUI(ID_VIEW_TOOLBAR, [this](CCmdUI& ui) { ui.SetCheck(!m_wndToolBar.isHidden()); });
    OnCommand(ID_VIEW_STATUS_BAR, [this] { m_wndStatusBar.setVisible(m_wndStatusBar.isHidden()); });
    OnUpdateCommandUI(ID_VIEW_STATUS_BAR, [this](CCmdUI& ui) { ui.SetCheck(!m_wndStatusBar.isHidden()); });
    for (int id : {ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL})
        OnUpdateCommandUI(id, [this](CCmdUI& ui) { OnUpdateKeyIndicator(ui); });
}

CMainFrame::~CMainFrame() {
    qApp->removeEventFilter(this);
    // Menus are deleted with the widget, after the members: they must not
    // keep the member style.
    for (QMenu* menu : findChildren<QMenu*>()) menu->setStyle(nullptr);
}

bool CMainFrame::LoadFrame(int nIDResource) {
    setWindowTitle(TemplateString(LoadString(nIDResource), DocStringIndex::windowTitle));
    OnCreate();
    return true;
}

void CMainFrame::OnCreate() {
    BuildMenus();
    BuildAccelerators();

    for (int id : kToolBarButtons) {
        if (id == ID_SEPARATOR) {
            m_wndToolBar.addSeparator();
            continue;
        }
        // The button is the menu item's action, so both look the same.
        QAction* item = FindMenuItem(id);
        m_wndToolBar.addAction(item);
    }
    addToolBar(Qt::TopToolBarArea, &m_wndToolBar);

    m_wndStatusBar.SetIndicators(kIndicators, int(std::size(kIndicators)));
    setStatusBar(&m_wndStatusBar);
    SetMessageText(LoadString(AFX_IDS_IDLEMESSAGE));

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    resize(QSize(avail.width() * 3 / 4, avail.height() * 3 / 4).expandedTo(QSize(860, 520)).boundedTo(avail.size()));

    // Input of any kind may change what the commands look like.
    qApp->installEventFilter(this);
    RequestIdleUpdate();
}

void CMainFrame::AddMenuItem(QMenu* menu, int id, const char* text) {
    QAction* action = MakeCommandAction(id, QString::fromLatin1(text), menu);
    menu->addAction(action);
    m_menuItems.push_back(action);
}

void CMainFrame::BuildMenus() {
    QMenuBar* bar = menuBar();
    m_pFileMenu = bar->addMenu(QStringLiteral("&File"));
    AddMenuItem(m_pFileMenu, ID_FILE_NEW, "&New\tCtrl+N");
    AddMenuItem(m_pFileMenu, ID_FILE_OPEN, "&Open...\tCtrl+O");
    AddMenuItem(m_pFileMenu, ID_FILE_SAVE, "&Save\tCtrl+S");
    AddMenuItem(m_pFileMenu, ID_FILE_SAVE_AS, "Save &As...");
    m_pFileMenu->addSeparator();
    AddMenuItem(m_pFileMenu, ID_FILE_PRINT, "&Print...\tCtrl+P");
    AddMenuItem(m_pFileMenu, ID_FILE_PRINT_PREVIEW, "Print Pre&view");
    AddMenuItem(m_pFileMenu, ID_FILE_PRINT_SETUP, "P&rint Setup...");
    m_pFileMenu->addSeparator();
    m_pMruAnchor = m_pFileMenu->addSeparator();
    AddMenuItem(m_pFileMenu, ID_APP_EXIT, "E&xit");
    SetRecentFileMenu({});

    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    AddMenuItem(edit, ID_EDIT_UNDO, "&Undo\tCtrl+Z");
    edit->addSeparator();
    AddMenuItem(edit, ID_EDIT_CUT, "Cu&t\tCtrl+X");
    AddMenuItem(edit, ID_EDIT_COPY, "&Copy\tCtrl+C");
    AddMenuItem(edit, ID_EDIT_PASTE, "&Paste\tCtrl+V");
    edit->addSeparator();
    AddMenuItem(edit, ID_ADD_CONTACT, "&Add");
    AddMenuItem(edit, ID_DELETE_ITEM, "Delete\tDel");

    QMenu* view = bar->addMenu(QStringLiteral("&View"));
    AddMenuItem(view, ID_VIEW_TOOLBAR, "&Toolbar");
    AddMenuItem(view, ID_VIEW_STATUS_BAR, "&Status Bar");
    AddMenuItem(view, ID_WINDOW_SPLIT, "S&plit");

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    AddMenuItem(help, ID_APP_ABOUT, "&About orv_gui...");

    for (QMenu* menu : {m_pFileMenu, edit, view, help}) {
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateMenuCmdUI(menu); });
        TrackMenu(menu);
    }
}

int CMenuStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const {
    if (hint == QStyle::SH_Menu_AllowActiveAndDisabled) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void CMainFrame::TrackMenu(QMenu* menu) {
    menu->setStyle(&m_menuStyle);
    connect(menu, &QMenu::aboutToHide, this, [this] { SetMessageText(LoadString(AFX_IDS_IDLEMESSAGE)); });
}

void CMainFrame::BuildAccelerators() {
    const struct {
        int id;
        std::initializer_list<QKeySequence> keys;
    } table[] = {
        {ID_FILE_NEW, {QKeySequence(Qt::CTRL | Qt::Key_N)}},
        {ID_FILE_OPEN, {QKeySequence(Qt::CTRL | Qt::Key_O)}},
        {ID_FILE_SAVE, {QKeySequence(Qt::CTRL | Qt::Key_S)}},
        {ID_FILE_PRINT, {QKeySequence(Qt::CTRL | Qt::Key_P)}},
        {ID_EDIT_UNDO, {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)}},
        {ID_EDIT_CUT, {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)}},
        {ID_EDIT_COPY, {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}},
        {ID_EDIT_PASTE, {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}},
        {ID_NEXT_PANE, {QKeySequence(Qt::Key_F6)}},
        {ID_PREV_PANE, {QKeySequence(Qt::SHIFT | Qt::Key_F6)}},
    };
    for (const auto& entry : table) {
        auto* accel = new QAction(this);
        accel->setData(entry.id);
        accel->setShortcuts(QList<QKeySequence>(entry.keys));
        accel->setShortcutContext(Qt::WindowShortcut);
        const int id = entry.id;
        connect(accel, &QAction::triggered, this, [this, id] { OnCmdMsg(id); });
        addAction(accel);
        m_accelerators.push_back(accel);
    }
}

QAction* CMainFrame::MakeCommandAction(int id, const QString& text, QObject* parent) {
    auto* action = new QAction(text, parent);
    action->setData(id);
    action->setStatusTip(CommandPrompt(id));
    const QString tip = CommandToolTip(id);
    if (!tip.isEmpty()) action->setToolTip(tip);
    action->setIcon(ToolBarIcon(id));
    action->setIconVisibleInMenu(false);
    connect(action, &QAction::triggered, this, [this, id] { OnCmdMsg(id); });
    return action;
}

void CMainFrame::SetRecentFileMenu(const QStringList& displayNames) {
    if (!m_pFileMenu) return;
    for (QAction* item : m_mruItems) {
        m_menuItems.erase(std::remove(m_menuItems.begin(), m_menuItems.end(), item), m_menuItems.end());
        m_pFileMenu->removeAction(item);
        delete item;
    }
    m_mruItems.clear();
    QStringList texts;
    if (displayNames.isEmpty()) {
        texts << QStringLiteral("Recent File");
    } else {
        for (int i = 0; i < displayNames.size() && i <= ID_FILE_MRU_FILE16 - ID_FILE_MRU_FILE1; ++i) {
            QString name = displayNames[i];
            name.replace(QLatin1Char('&'), QLatin1String("&&"));
            texts << QStringLiteral("&%1 %2").arg(i + 1).arg(name);
        }
    }
    for (int i = 0; i < texts.size(); ++i) {
        QAction* item = MakeCommandAction(ID_FILE_MRU_FILE1 + i, texts[i], m_pFileMenu);
        m_pFileMenu->insertAction(m_pMruAnchor, item);
        m_mruItems.push_back(item);
        m_menuItems.push_back(item);
    }
    RequestIdleUpdate();
}

CmdRoute CMainFrame::GetRoute() const {
    return {m_pViewTarget, m_pDocTarget, const_cast<CMainFrame*>(this), m_pAppTarget};
}

void CMainFrame::OnCmdMsg(int id) {
    // An item may look enabled while its command is not (an accelerator, or
    // an item updated before the last change): run only what is enabled.
    const CmdRoute route = GetRoute();
    if (IsCommandEnabled(route, id)) {
        try {
            RouteCommand(route, id);
        } catch (...) {
            m_prompts.ShowMessage(CaughtExceptionText());
        }
    }
    RequestIdleUpdate();
}

void CMainFrame::UpdateMenuCmdUI(QMenu* menu) {
    const CmdRoute route = GetRoute();
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || action->menu()) continue;
        CActionCmdUI ui(action->data().toInt(), action);
        RouteUpdate(route, ui, true);
    }
}

QAction* CMainFrame::FindMenuItem(int id) const {
    for (QAction* action : m_menuItems)
        if (action->data().toInt() == id) return action;
    return nullptr;
}

QAction* CMainFrame::FindAccelerator(int id) const {
    for (QAction* action : m_accelerators)
        if (action->data().toInt() == id) return action;
    return nullptr;
}

QMenu* CMainFrame::GetSubMenu(int index) const {
    const QList<QAction*> top = menuBar()->actions();
    return index >= 0 && index < top.size() ? top[index]->menu() : nullptr;
}

void CMainFrame::SetMessageText(const QString& text) {
    m_wndStatusBar.SetPaneText(m_wndStatusBar.CommandToIndex(ID_SEPARATOR), text);
}

QString CMainFrame::GetMessageText() const {
    return m_wndStatusBar.GetPaneText(m_wndStatusBar.CommandToIndex(ID_SEPARATOR));
}

void CMainFrame::RequestIdleUpdate() {
    if (!m_idleTimer.isActive()) m_idleTimer.start();
}

void CMainFrame::OnIdleUpdateCmdUI() {
    const CmdRoute route = GetRoute();
    // Menu items and buttons share their actions.
    for (QAction* action : m_menuItems) {
        CActionCmdUI ui(action->data().toInt(), action);
        RouteUpdate(route, ui, true);
    }
    for (int i = 0; i < m_wndStatusBar.GetCount(); ++i) {
        if (m_wndStatusBar.GetItemID(i) == ID_SEPARATOR) continue;
        CStatusCmdUI ui(&m_wndStatusBar, i);
        RouteUpdate(route, ui, false);
    }
}

void CMainFrame::OnUpdateKeyIndicator(CCmdUI& ui) {
    const LockStates states = lockStateSource() ? lockStateSource()() : QueryLockStates();
    switch (ui.GetID()) {
        case ID_INDICATOR_CAPS: ui.Enable(states.caps); break;
        case ID_INDICATOR_NUM: ui.Enable(states.num); break;
        case ID_INDICATOR_SCRL: ui.Enable(states.scroll); break;
        default: break;
    }
}

void CMainFrame::OnUpdateFrameTitle(const QString& docTitle) {
    setWindowTitle(docTitle + QStringLiteral(" - ") + LoadString(AFX_IDS_APP_TITLE));
}

void CMainFrame::SetView(QWidget* view, CCmdTarget* viewTarget) {
    m_pView = view;
    m_pViewTarget = viewTarget;
    view->setObjectName(QStringLiteral("view%1").arg(AFX_IDW_PANE_FIRST));
    setCentralWidget(view);
    RequestIdleUpdate();
}

bool CMainFrame::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        // Prompts go to the message pane, not over the whole status bar.
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        SetMessageText(tip.isEmpty() ? LoadString(AFX_IDS_IDLEMESSAGE) : tip);
        return true;
    }
    return QMainWindow::event(event);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease:
        case QEvent::FocusIn:
        case QEvent::WindowActivate:
        case QEvent::ApplicationStateChange: RequestIdleUpdate(); break;
        default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (m_closeQuery && !m_closeQuery()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
