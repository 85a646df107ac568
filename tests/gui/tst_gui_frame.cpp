// SPDX-License-Identifier: MIT
// The main frame: menus, accelerators, tool bar and status bar, the rule
// that a command nothing handles is disabled wherever it appears, and the
// prompts of the message pane.

#include "tests/gui/gui_test_support.h"

#include "app/gui/dlg_edit.h"
#include "app/gui/strings.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QToolButton>

#include <memory>
#include <stdexcept>

using namespace orv::gui;

namespace orv::test {
namespace {

// Gives one string per entry: "-" for a separator, otherwise the command id kept in the action's
// data, a space and the shown text, as in "57600 &New\tCtrl+N". The ampersand stays in, so a
// comparison also covers mnemonics. A submenu counts as a single entry; its own items are not
// walked.
QStringList MenuItems(QMenu* menu) {
    QStringList items;
    for (QAction* action : menu->actions())
        items << (action->isSeparator()
                      ? QStringLiteral("-")
                      : QString::number(action->data().toInt()) + QLatin1Char(' ') + ShownText(action));
    return items;
}

// Apart from the temporary settings, the tests share nothing: each builds its own Hooks and then
// its own Program or CCommands on it. Hooks comes first because the test reads from it what the
// program asked or showed, and reverse destruction then ends the program before the hooks it was
// given.
class TestGuiFrame : public QObject {
    Q_OBJECT

    std::unique_ptr<TempSettings> m_settings;

private slots:
    // QtTest calls this once, before the first test. The settings are made here and held by a
    // member, so the same instance outlasts every Program the tests create.
    void initTestCase() {
        GUI_REQUIRE_FONT();
        m_settings = std::make_unique<TempSettings>();
    }

    void menus() {
        Hooks hooks;
        Program program(hooks);
        QMenuBar* bar = program.frame()->menuBar();
        QStringList titles;
        // The titles are compared in order, and that order is what makes the indexes 0 to 3 of
        // GetSubMenu mean File, Edit, View and Help below. menuPrompts relies on the same match
        // between bar position and submenu index.
        for (QAction* top : bar->actions()) titles << top->text();
        QCOMPARE(titles, QStringList({"&File", "&Edit", "&View", "&Help"}));
        // Ids are written as plain numbers, so the test also fails when a constant changes its
        // value, not only when an item moves or is renamed. Where a command has several keys, only
        // one is part of the text: Undo shows Ctrl+Z and not Alt+Backspace.
        QCOMPARE(MenuItems(program.frame()->GetSubMenu(0)),
                 QStringList({"57600 &New\tCtrl+N", "57601 &Open...\tCtrl+O", "32790 Open &Folder...",
                              "57603 &Save\tCtrl+S", "57604 Save &As...", "-", "32792 &Import...", "32793 Expor&t...",
                              "32795 Export Se&lection...", "32794 Add &CardDAV Account...", "32791 S&ynchronise", "-",
                              "57607 &Print...\tCtrl+P", "57609 Print Pre&view", "57606 P&rint Setup...", "-",
                              "57616 Recent File", "-", "57665 E&xit"}));
        QCOMPARE(MenuItems(program.frame()->GetSubMenu(1)),
                 QStringList({"57643 &Undo\tCtrl+Z", "57644 &Redo\tCtrl+Y", "-", "57635 Cu&t\tCtrl+X",
                              "57634 &Copy\tCtrl+C", "57637 &Paste\tCtrl+V", "-", "32771 &Add\tIns",
                              "32772 &Delete\tDel", "32780 Pr&operties...\tAlt+Return", "-",
                              "57642 Select A&ll\tCtrl+A", "57636 &Find...\tCtrl+F", "32797 Fi&nd Duplicates..."}));
        QCOMPARE(MenuItems(program.frame()->GetSubMenu(2)),
                 QStringList({"59392 &Toolbar", "59393 &Status Bar", "32810 &Contact Card", "32811 &Groups", "-",
                              "32812 &Upcoming Birthdays"}));
        QCOMPARE(MenuItems(program.frame()->GetSubMenu(3)),
                 QStringList({"32796 &Keyboard Shortcuts", "-", "57664 &About orv_gui..."}));
    }

    // A menu item is enabled exactly while something carries out its
    // command.
    void menuItemStates_data() {
        // The rows describe a program just started without a file: no rows in the tree, nothing to
        // undo and no recent files. A row is named after its id and state, such as "57600 on", so
        // a failure tells which command it was.
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("enabled");
        // Undo and Redo with nothing to undo or redo, Delete, Properties and
        // Add Event without a row, Synchronise without a vdir.
        // Select All without rows, Export Selection without several, Find
        // Duplicates without two contacts.
        for (int id : {ID_EDIT_UNDO, ID_EDIT_REDO, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_DELETE_ITEM,
                       ID_EDIT_PROPERTIES, ID_ADD_EVENT, ID_FILE_MRU_FILE1, ID_FILE_SYNCHRONISE, ID_EDIT_SELECT_ALL,
                       ID_FILE_EXPORT_SELECTION, ID_EDIT_FIND_DUPLICATES})
            QTest::newRow(qPrintable(QStringLiteral("%1 off").arg(id))) << id << false;
        // These need neither a selection nor a contact, so they must work on an empty, untitled
        // book too. The row name is a temporary, which is enough because newRow copies it.
        for (int id : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_OPEN_FOLDER, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_PRINT,
                       ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, ID_FILE_IMPORT, ID_FILE_EXPORT, ID_FILE_ADD_ACCOUNT,
                       ID_APP_EXIT, ID_ADD_CONTACT, ID_EDIT_FIND, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, ID_APP_ABOUT,
                       ID_HELP_KEYBOARD})
            QTest::newRow(qPrintable(QStringLiteral("%1 on").arg(id))) << id << true;
    }

    void menuItemStates() {
        QFETCH(int, id);
        QFETCH(bool, enabled);
        Hooks hooks;
        Program program(hooks);
        QAction* item = program.frame()->FindAction(id);
        // QVERIFY returns from the test when it fails, so an id that no menu action has is
        // reported here instead of being dereferenced as null below.
        QVERIFY(item);
        QCOMPARE(item->isEnabled(), enabled);
    }

    void toolBar() {
        Hooks hooks;
        Program program(hooks);
        CToolBar& bar = program.frame()->m_wndToolBar;
        QStringList buttons;
        // Each button becomes "id tooltip on|off image|no-image", so one list comparison covers
        // order, separators, tips, states and icons. Cut without a selection, for instance, must
        // read "57635 Cut off image".
        for (QAction* action : bar.actions())
            buttons << (action->isSeparator() ? QStringLiteral("-")
                                              : QStringLiteral("%1 %2 %3 %4")
                                                    .arg(action->data().toInt())
                                                    .arg(action->toolTip())
                                                    .arg(action->isEnabled() ? "on" : "off")
                                                    .arg(action->icon().isNull() ? "no-image" : "image"));
        QCOMPARE(buttons, QStringList({"57600 New on image", "57601 Open on image", "57603 Save on image", "-",
                                       "57635 Cut off image", "57634 Copy off image", "57637 Paste off image", "-",
                                       "32771 Add Contact on image", "32772 Delete off image", "-",
                                       "57607 Print on image", "57664 About on image"}));
        QCOMPARE(program.frame()->toolBarArea(&bar), Qt::TopToolBarArea);
        QVERIFY(bar.isMovable());
        QCOMPARE(bar.allowedAreas(), Qt::AllToolBarAreas);
        QCOMPARE(bar.iconSize(), QSize(16, 15));
        // The action's state was checked above; this looks at the widget the tool bar made for it.
        // The cast gives null if that widget is not a QToolButton, hence the check of the pointer
        // before its state.
        auto* cut = qobject_cast<QToolButton*>(bar.widgetForAction(bar.FindButton(ID_EDIT_CUT)));
        QVERIFY(cut && !cut->isEnabled());
        QVERIFY(cut->autoRaise());
    }

    void accelerators_data() {
        QTest::addColumn<int>("id");
        // Order counts, as the lists are compared as they stand. Qt treats the first shortcut of
        // an action as its primary one, so Ctrl+Z has to come before Alt+Backspace for the Edit
        // menu to show it.
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("new") << ID_FILE_NEW << QStringList{"Ctrl+N"};
        QTest::newRow("open") << ID_FILE_OPEN << QStringList{"Ctrl+O"};
        QTest::newRow("save") << ID_FILE_SAVE << QStringList{"Ctrl+S"};
        QTest::newRow("print") << ID_FILE_PRINT << QStringList{"Ctrl+P"};
        QTest::newRow("undo") << ID_EDIT_UNDO << QStringList{"Ctrl+Z", "Alt+Backspace"};
        QTest::newRow("redo") << ID_EDIT_REDO << QStringList{"Ctrl+Y", "Ctrl+Shift+Z"};
        QTest::newRow("delete") << ID_DELETE_ITEM << QStringList{"Del"};
        QTest::newRow("properties") << ID_EDIT_PROPERTIES << QStringList{"Alt+Return"};
        QTest::newRow("find") << ID_EDIT_FIND << QStringList{"Ctrl+F"};
        QTest::newRow("cut") << ID_EDIT_CUT << QStringList{"Ctrl+X", "Shift+Del"};
        QTest::newRow("copy") << ID_EDIT_COPY << QStringList{"Ctrl+C", "Ctrl+Ins"};
        QTest::newRow("paste") << ID_EDIT_PASTE << QStringList{"Ctrl+V", "Shift+Ins"};
    }

    void accelerators() {
        QFETCH(int, id);
        QFETCH(QStringList, keys);
        Hooks hooks;
        Program program(hooks);
        QAction* accel = program.frame()->FindAction(id);
        QVERIFY(accel);
        QStringList actual;
        // PortableText spells keys the same on every platform and in every language, so the
        // expected "Ctrl+N" does not depend on where the test runs.
        for (const QKeySequence& key : accel->shortcuts()) actual << key.toString(QKeySequence::PortableText);
        QCOMPARE(actual, keys);
    }

    // Keys reach their command: Ctrl+S on an untitled book asks for a name,
    // Ctrl+X (nothing carries it out) does nothing.
    void acceleratorKeysRunCommands() {
        Hooks hooks;
        Program program(hooks);
        // Qt matches shortcuts only for the active window. Without this check, the two keys that
        // should do nothing would appear to pass simply because no key arrived.
        QVERIFY(program.active);
        QTest::keyClick(program.frame(), Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(program.frame(), Qt::Key_Delete);
        QVERIFY(hooks.fileRequests.empty());
        QTest::keyClick(program.frame(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(hooks.fileRequests.size(), std::size_t(1));
        // The one request has to be for saving. A request with open set would mean the key had
        // reached the Open command.
        QVERIFY(!hooks.fileRequests[0].open);
    }

    // Every key of the command table runs its own command, and only that
    // one (two commands sharing a key would make Qt run neither).
    void tableKeysRunTheirCommands() {
        // A bare window with its own CCommands stands in for the program, so all commands can be
        // connected to a recorder. In a real program many are disabled for lack of a selection,
        // and their keys could not be tried.
        Hooks hooks;
        QWidget window;
        CCommands commands(&window, hooks);
        QList<int> ran;
        // The id is copied into the lambda, since def refers to the table entry of this loop pass
        // only. Connecting also enables the command; a disabled one would ignore its key.
        for (const CommandDef& def : CommandTable())
            commands.Connect(def.id, &window, [&ran, id = def.id] { ran << id; });
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        for (const CommandDef& def : CommandTable()) {
            for (const QKeySequence& key : def.keys) {
                // The list is emptied before every key, so the comparison catches a key that runs
                // nothing, the wrong command, or its command twice. Undo is tried with both of its
                // keys, and each must give just ID_EDIT_UNDO.
                ran.clear();
                QTest::keySequence(&window, key);
                QCOMPARE(ran, QList<int>{def.id});
            }
        }
    }

    // A command is enabled exactly while something that carries it out
    // exists; until then choosing it does nothing. What a command throws is
    // shown, not passed on.
    void commandsWorkWhileConnected() {
        // Goes through three states of the same commands: nothing connected, connected to a
        // receiver, and receiver destroyed. Enabled state and effect are checked in each.
        Hooks hooks;
        QWidget window;
        CCommands commands(&window, hooks);
        for (QAction* action : commands.Actions()) QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
        int added = 0;
        // The receiver is on the heap so that the test can destroy it at a chosen moment while the
        // commands live on.
        auto receiver = std::make_unique<QObject>();
        commands.Connect(ID_ADD_CONTACT, receiver.get(), [&added] { ++added; });
        commands.Connect(ID_ADD_EVENT, receiver.get(), [] { throw std::runtime_error("no event today"); });
        // An int is not a std::exception and has no text of its own, so it must end in the general
        // message "Unknown exception!", whereas the runtime_error above is shown with its what()
        // text.
        commands.Connect(ID_DELETE_ITEM, receiver.get(), [] { throw 42; });
        QAction* add = commands.Find(ID_ADD_CONTACT);
        QVERIFY(add->isEnabled());
        QVERIFY(!commands.Find(ID_EDIT_CUT)->isEnabled());
        add->trigger();
        // Cut was never connected. Triggering its disabled action must run nothing, which the
        // count of 1 and the exact list of two messages confirm.
        commands.Find(ID_EDIT_CUT)->trigger();
        QCOMPARE(added, 1);
        commands.Find(ID_ADD_EVENT)->trigger();
        commands.Find(ID_DELETE_ITEM)->trigger();
        QCOMPARE(hooks.messages, QStringList({"no event today", "Unknown exception!"}));
        // Destroying the receiver is the only disconnect there is here. The add pointer is still
        // good afterwards, because the action belongs to the commands and not to the receiver.
        receiver.reset();
        QVERIFY(!add->isEnabled());
        add->trigger();
        QCOMPARE(added, 1);
    }

    void editAddRunsAddContact() {
        Hooks hooks;
        Program program(hooks);
        // The answer is queued before the command runs, because the dialog is answered while
        // trigger() is still executing. The lambda plays the user: it types a last name and
        // returns IDOK. The cast to a reference throws if some other dialog comes up.
        hooks.modalAnswers.push_back([](CDialog& d) {
            dynamic_cast<CDlgEdit&>(d).m_editLast->setText(QStringLiteral("Lee"));
            return IDOK;
        });
        program.frame()->FindAction(ID_ADD_CONTACT)->trigger();
        // Exactly one dialog, the editor, may have been shown, and its OK must have put one
        // contact into the book, which started empty.
        QCOMPARE(hooks.dialogs, QList<int>{IDD_EDITOR});
        QCOMPARE(program.doc()->m_contacts.size(), std::size_t(1));
    }

    void helpAboutShowsAboutBox() {
        Hooks hooks;
        Program program(hooks);
        hooks.modalAnswers.push_back([](CDialog&) { return IDOK; });
        program.frame()->FindAction(ID_APP_ABOUT)->trigger();
        QCOMPARE(hooks.dialogs, QList<int>{IDD_ABOUTBOX});
    }

    void statusPanes() {
        Hooks hooks;
        Program program(hooks);
        CStatusBar& bar = program.frame()->m_wndStatusBar;
        QCOMPARE(bar.GetCount(), 5);
        QList<int> ids;
        QStringList texts;
        for (int i = 0; i < bar.GetCount(); ++i) {
            ids << bar.GetItemID(i);
            texts << bar.GetPaneText(i);
        }
        QCOMPARE(ids, QList<int>({ID_STATUS, ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL}));
        // Pane 0 is as wide as its resource text, which the first update
        // replaces with the document's status: empty until a row is selected.
        QCOMPARE(texts.mid(0, 2), QStringList({QString(), "Ready"}));
        const QFontMetrics fm(bar.font());
        // Widths are measured in the bar's own font, so the check holds for whatever font the
        // system has. They are lower bounds, since a pane may add a margin around its text.
        QVERIFY(bar.GetPane(0)->width() >=
                fm.horizontalAdvance(QStringLiteral("Status message Status message Status message")));
        // The message pane must be exactly a quarter of the primary screen, rounded down by
        // integer division: 1366 pixels give 341.
        QCOMPARE(bar.GetPane(1)->width(), QGuiApplication::primaryScreen()->geometry().width() / 4);
        QVERIFY(bar.GetPane(2)->width() >= fm.horizontalAdvance(QStringLiteral("CAP")));
    }

    void lockIndicators_data() {
        QTest::addColumn<bool>("caps");
        QTest::addColumn<bool>("num");
        QTest::addColumn<bool>("scroll");
        QTest::newRow("all off") << false << false << false;
        QTest::newRow("caps") << true << false << false;
        QTest::newRow("num and scroll") << false << true << true;
    }

    void lockIndicators() {
        QFETCH(bool, caps);
        QFETCH(bool, num);
        QFETCH(bool, scroll);
        Hooks hooks;
        // The program starts with the opposite of what the row wants, so each pane has to change
        // to pass. For "caps" the start is off, on, on and the end on, off, off. The lambda
        // captures states by reference, so the later assignment is what the program reads next,
        // whatever the real keyboard's locks are.
        LockStates states{!caps, !num, !scroll};
        Program program(hooks, {}, [&] { return states; });
        CMainFrame* frame = program.frame();
        CStatusBar& bar = frame->m_wndStatusBar;
        QCOMPARE(bar.GetPaneText(2), caps ? QString() : QStringLiteral("CAP"));
        states = LockStates{caps, num, scroll};
        // A key press is what makes the panes look again; the window system
        // hands it to the window.
        QTest::keyClick(frame->windowHandle(), Qt::Key_CapsLock);
        // Lets the key press and any update it has queued be handled before the panes are read.
        QApplication::processEvents();
        QCOMPARE(bar.GetPaneText(2), caps ? QStringLiteral("CAP") : QString());
        QCOMPARE(bar.GetPaneText(3), num ? QStringLiteral("NUM") : QString());
        QCOMPARE(bar.GetPaneText(4), scroll ? QStringLiteral("SCRL") : QString());
    }

    // A highlighted menu item shows its prompt; closing the menu brings
    // "Ready" back.
    void menuPrompts_data() {
        // The menu column is both the position in the menu bar and the index for GetSubMenu.
        QTest::addColumn<int>("menu");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("new") << 0 << ID_FILE_NEW << "Create a new document";
        QTest::newRow("setup") << 0 << ID_FILE_PRINT_SETUP << "Change the printer and printing options";
        QTest::newRow("exit") << 0 << ID_APP_EXIT << "Quit the application; prompts to save documents";
        QTest::newRow("add") << 1 << ID_ADD_CONTACT << "Add a contact";
        QTest::newRow("delete") << 1 << ID_DELETE_ITEM << "Delete item";
        QTest::newRow("undo") << 1 << ID_EDIT_UNDO << "Undo the last action";
        QTest::newRow("toolbar") << 2 << ID_VIEW_TOOLBAR << "Show or hide the toolbar";
        QTest::newRow("about") << 3 << ID_APP_ABOUT << "Display program information, version number and copyright";
    }

    void menuPrompts() {
        QFETCH(int, menu);
        QFETCH(int, id);
        QFETCH(QString, prompt);
        Hooks hooks;
        Program program(hooks);
        CMainFrame* frame = program.frame();
        QMenuBar* bar = frame->menuBar();
        QMenu* popup = frame->GetSubMenu(menu);
        // A menu ignores moves close to where the pointer was when it opened.
        const QPoint title = bar->actionGeometry(bar->actions().at(menu)).center();
        QTest::mouseMove(bar, title);
        QTest::mouseClick(bar, Qt::LeftButton, {}, title);
        // The menu opens and reports its highlighted item through the event loop, so these steps
        // are retried until they hold or time out. Item positions are asked for only once the
        // popup is visible.
        QTRY_VERIFY(popup->isVisible());
        QAction* item = frame->FindAction(id);
        QTest::mouseMove(popup, popup->actionGeometry(item).center());
        QTRY_COMPARE(frame->GetMessageText(), prompt);
        popup->close();
        QTRY_COMPARE(frame->GetMessageText(), QStringLiteral("Ready"));
    }

    void toolBarPrompt() {
        Hooks hooks;
        Program program(hooks);
        CMainFrame* frame = program.frame();
        QWidget* button = frame->m_wndToolBar.widgetForAction(frame->m_wndToolBar.FindButton(ID_FILE_OPEN));
        QCOMPARE(button->toolTip(), QStringLiteral("Open"));
        QEvent enter(QEvent::Enter);
        // sendEvent delivers the event before it returns, so the message can be compared at once,
        // without the retries the menu tests need. The pointer itself does not move.
        QApplication::sendEvent(button, &enter);
        QCOMPARE(frame->GetMessageText(), QStringLiteral("Open an existing document"));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
        QCOMPARE(frame->GetMessageText(), QStringLiteral("Ready"));
    }

    // The context menu's items show their prompts like the main menu's,
    // disabled ones too; closing it brings "Ready" back, and the item it
    // shows under its own label reads as before in the Edit menu.
    void contextMenuPrompts_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("add contact") << ID_ADD_CONTACT << "Add a contact";
        QTest::newRow("add event") << ID_ADD_EVENT << "Add an event";
        QTest::newRow("delete, disabled") << ID_DELETE_ITEM << "Delete item";
        QTest::newRow("paste, disabled") << ID_EDIT_PASTE << "Insert Clipboard contents";
    }

    void contextMenuPrompts() {
        QFETCH(int, id);
        QFETCH(QString, prompt);
        Hooks hooks;
        Program program(hooks);
        CMainFrame* frame = program.frame();
        CColumnTreeCtrl& tree = program.tree();
        // The tree is empty, so the click hits no row. That is why Delete and Paste are disabled
        // in this menu, and their prompts must appear all the same.
        QTest::mouseClick(tree.viewport(), Qt::RightButton, {}, QPoint(20, 20));
        QMenu* menu = program.view()->GetContextMenu();
        QVERIFY(menu);
        QAction* item = frame->FindAction(id);
        // The menu has to hold the very action object that the frame finds, not a copy. Text and
        // state are therefore shared with the main menu, and a label changed for the context menu
        // must be put back when it closes, as the last check requires.
        QVERIFY(menu->actions().contains(item));
        QTest::mouseMove(menu, menu->actionGeometry(item).center());
        QTRY_COMPARE(frame->GetMessageText(), prompt);
        menu->close();
        QTRY_COMPARE(frame->GetMessageText(), QStringLiteral("Ready"));
        QCOMPARE(frame->FindAction(ID_ADD_CONTACT)->text(), QStringLiteral("&Add"));
    }

    void viewToggles_data() {
        QTest::addColumn<int>("id");
        QTest::newRow("toolbar") << ID_VIEW_TOOLBAR;
        QTest::newRow("status bar") << ID_VIEW_STATUS_BAR;
    }

    void viewToggles() {
        QFETCH(int, id);
        Hooks hooks;
        Program program(hooks);
        CMainFrame* frame = program.frame();
        // One branch is cast to QWidget* because the two bar types have no common pointer type
        // that the conditional operator would find by itself.
        QWidget* bar = id == ID_VIEW_TOOLBAR ? static_cast<QWidget*>(&frame->m_wndToolBar) : &frame->m_wndStatusBar;
        QAction* item = frame->FindAction(id);
        QVERIFY(item->isChecked());
        program.Command(id);
        // isHidden tells whether the bar itself was hidden, independent of whether its window is
        // on screen at the moment.
        QVERIFY(bar->isHidden());
        QVERIFY(!item->isChecked());
        program.Command(id);
        QVERIFY(!bar->isHidden());
    }
};

}  // namespace
}  // namespace orv::test

// Supplies main(), which runs the private slots in the order declared, each once per row of its
// _data slot if it has one. The .moc file is included below because the Q_OBJECT class is defined
// in this source file and not in a header.
QTEST_MAIN(orv::test::TestGuiFrame)
#include "tst_gui_frame.moc"
