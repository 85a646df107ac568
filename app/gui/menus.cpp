// SPDX-License-Identifier: MIT
#include "app/gui/menus.h"

#include "app/gui/commands.h"
#include "app/gui/menu_style.h"
#include "app/gui/resource.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStatusTipEvent>
#include <QToolBar>

#include <initializer_list>

using namespace orv::doc;

namespace orv::gui {

namespace {

// An item of a menu layout: a command, or a separator (ID_SEPARATOR). A
// label replaces the command's text in this menu only.
struct Item {
    int id;
    // Source text that AddItems translates in the "Menus" context; null keeps the command's own
    // text.
    const char* label = nullptr;
};

// Highlighted items show their prompts, disabled ones too; once the menu
// closes, an empty prompt brings the idle message back.
void ShowPrompts(QMenu* menu, QWidget* window) {
    auto* style = new CMenuStyle;
    style->setParent(menu);  // the menu must not outlive its style
    menu->setStyle(style);
    // The window is the context object, so the connection ends with it and the lambda cannot run
    // on a destroyed window.
    QObject::connect(menu, &QMenu::aboutToHide, window, [window] {
        // sendEvent delivers before it returns, so the event can live on the stack.
        // CMainFrame::event takes the empty tip as the sign to show the idle message.
        QStatusTipEvent tip{QString()};
        QCoreApplication::sendEvent(window, &tip);
    });
}

// While this menu is open the action shows the label; a menu sizes its
// items by their actions' texts.
void ShowUnderLabel(QMenu* menu, QAction* action, const QString& label) {
    // Read once, while the menu is being built; this is the text put back at each closing. It has
    // to be put back because the same action also shows in other menus and in the tool bar.
    const QString text = action->text();
    QObject::connect(menu, &QMenu::aboutToShow, action, [action, label] { action->setText(label); });
    QObject::connect(menu, &QMenu::aboutToHide, action, [action, text] { action->setText(text); });
}

// The menus receive the actions themselves, not copies, so enabling or checking a command shows
// wherever it appears. Each id other than ID_SEPARATOR must be one that Find knows.
void AddItems(QMenu* menu, const CCommands& commands, std::initializer_list<Item> items) {
    for (const Item& item : items) {
        if (item.id == ID_SEPARATOR) {
            menu->addSeparator();
            continue;
        }
        QAction* action = commands.Find(item.id);
        menu->addAction(action);
        if (item.label) ShowUnderLabel(menu, action, QCoreApplication::translate("Menus", item.label));
    }
}

}  // namespace

QAction* BuildMainMenu(QMenuBar& bar, const CCommands& commands) {
    // The bar must already sit in its frame, since prompts are later sent to the window found
    // here.
    QWidget* window = bar.window();
    // File has to be the first menu added, because CMainFrame::SetRecentFileMenu fetches it as
    // submenu 0.
    QMenu* file = bar.addMenu(QCoreApplication::translate("Menus", "&File"));
    AddItems(file, commands,
             {{ID_FILE_NEW},
              {ID_FILE_OPEN},
              {ID_FILE_OPEN_FOLDER},
              {ID_FILE_SAVE},
              {ID_FILE_SAVE_AS},
              {ID_SEPARATOR},
              {ID_FILE_IMPORT},
              {ID_FILE_EXPORT},
              {ID_FILE_EXPORT_SELECTION},
              {ID_FILE_ADD_ACCOUNT},
              {ID_FILE_SYNCHRONISE},
              {ID_SEPARATOR},
              {ID_FILE_PRINT},
              {ID_FILE_PRINT_PREVIEW},
              {ID_FILE_PRINT_SETUP},
              {ID_SEPARATOR}});
    // Added on its own because the caller needs the pointer. The list above also ends in a
    // separator, so the recent files stand between the two, with Exit below.
    QAction* recentFiles = file->addSeparator();
    AddItems(file, commands, {{ID_APP_EXIT}});

    QMenu* edit = bar.addMenu(QCoreApplication::translate("Menus", "&Edit"));
    AddItems(edit, commands,
             {{ID_EDIT_UNDO},
              {ID_EDIT_REDO},
              {ID_SEPARATOR},
              {ID_EDIT_CUT},
              {ID_EDIT_COPY},
              {ID_EDIT_PASTE},
              {ID_SEPARATOR},
              {ID_ADD_CONTACT},
              {ID_DELETE_ITEM},
              {ID_EDIT_PROPERTIES},
              {ID_SEPARATOR},
              {ID_EDIT_SELECT_ALL},
              {ID_EDIT_FIND},
              {ID_EDIT_FIND_DUPLICATES}});
    QMenu* view = bar.addMenu(QCoreApplication::translate("Menus", "&View"));
    AddItems(view, commands,
             {{ID_VIEW_TOOLBAR},
              {ID_VIEW_STATUS_BAR},
              {ID_VIEW_CONTACT_CARD},
              {ID_VIEW_GROUPS},
              {ID_SEPARATOR},
              {ID_VIEW_UPCOMING_BIRTHDAYS}});
    QMenu* help = bar.addMenu(QCoreApplication::translate("Menus", "&Help"));
    AddItems(help, commands, {{ID_HELP_KEYBOARD}, {ID_SEPARATOR}, {ID_APP_ABOUT}});

    for (QMenu* menu : {file, edit, view, help}) ShowPrompts(menu, window);
    return recentFiles;
}

// Contact adding reads "&Add Contact" only while this menu is open. QT_TRANSLATE_NOOP merely marks
// the label for the translation tools; AddItems does the translating, so both must name the same
// "Menus" context.
QMenu* BuildContextMenu(const CCommands& commands, QWidget* window) {
    auto* menu = new QMenu(window);
    menu->setObjectName(QStringLiteral("contextMenu%1").arg(IDR_CONTEXT_MENU));
    AddItems(menu, commands,
             {{ID_EDIT_UNDO},
              {ID_SEPARATOR},
              {ID_EDIT_CUT},
              {ID_EDIT_COPY},
              {ID_EDIT_PASTE},
              {ID_SEPARATOR},
              {ID_ADD_CONTACT, QT_TRANSLATE_NOOP("Menus", "&Add Contact")},
              {ID_ADD_EVENT},
              {ID_DELETE_ITEM},
              {ID_SEPARATOR},
              {ID_EDIT_PROPERTIES}});
    ShowPrompts(menu, window);
    return menu;
}

// The buttons share the menus' actions, so a disabled command is greyed in both and a click runs
// the same handler. ID_SEPARATOR is tested first because it stands for a gap, not for a command to
// look up.
void BuildToolBar(QToolBar& bar, const CCommands& commands) {
    for (int id : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_SEPARATOR, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE,
                   ID_SEPARATOR, ID_ADD_CONTACT, ID_DELETE_ITEM, ID_SEPARATOR, ID_FILE_PRINT, ID_APP_ABOUT}) {
        if (id == ID_SEPARATOR)
            bar.addSeparator();
        else
            bar.addAction(commands.Find(id));
    }
}

}  // namespace orv::gui
