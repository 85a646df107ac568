// SPDX-License-Identifier: MIT
#include "app/gui/commands.h"

#include "app/gui/icons.h"
#include "app/gui/resource.h"

#include <QCoreApplication>
#include <QShortcut>
#include <QWidget>

using namespace orv::doc;

namespace orv::gui {

// Defines the program's commands in one table and turns each entry into a QAction of the main
// window. Menu text, keys, status prompt, tool tip, icon and checkability all come from the table,
// and the command number ties an entry to its action: FindCommandDef looks up the entry,
// CCommands::Find the action. Texts are only marked for translation in the table and are
// translated when CCommands is constructed. Actions start disabled, and while one is disabled a
// companion shortcut holds its keys.
const std::vector<CommandDef>& CommandTable() {
    // Built on the first call and never changed, so references and pointers into it stay valid
    // while the program runs. The values of an entry are positional: number, text, keys, prompt,
    // tool tip, icon, checkable. Those left out at the end are null or false, which is why a
    // checkable command without an icon has to spell out nullptr first. QT_TRANSLATE_NOOP leaves
    // the string as it is and only lets the translation tools find it under the context
    // "Commands".
    static const std::vector<CommandDef> table = {
        {ID_FILE_NEW,
         QT_TRANSLATE_NOOP("Commands", "&New"),
         {Qt::CTRL | Qt::Key_N},
         QT_TRANSLATE_NOOP("Commands", "Create a new document"),
         QT_TRANSLATE_NOOP("Commands", "New"),
         "file_new"},
        {ID_FILE_OPEN,
         QT_TRANSLATE_NOOP("Commands", "&Open..."),
         {Qt::CTRL | Qt::Key_O},
         QT_TRANSLATE_NOOP("Commands", "Open an existing document"),
         QT_TRANSLATE_NOOP("Commands", "Open"),
         "file_open"},
        {ID_FILE_SAVE,
         QT_TRANSLATE_NOOP("Commands", "&Save"),
         {Qt::CTRL | Qt::Key_S},
         QT_TRANSLATE_NOOP("Commands", "Save the active document"),
         QT_TRANSLATE_NOOP("Commands", "Save"),
         "file_save"},
        {ID_FILE_SAVE_AS,
         QT_TRANSLATE_NOOP("Commands", "Save &As..."),
         {},
         QT_TRANSLATE_NOOP("Commands", "Save the active document with a new name"),
         QT_TRANSLATE_NOOP("Commands", "Save As")},
        {ID_FILE_OPEN_FOLDER,
         QT_TRANSLATE_NOOP("Commands", "Open &Folder..."),
         {},
         QT_TRANSLATE_NOOP("Commands", "Open a folder of vCard files (a vdir) as the book"),
         QT_TRANSLATE_NOOP("Commands", "Open Folder")},
        {ID_FILE_SYNCHRONISE,
         QT_TRANSLATE_NOOP("Commands", "S&ynchronise"),
         {},
         QT_TRANSLATE_NOOP("Commands", "Bring the folder in step with its CardDAV server through vdirsyncer"),
         QT_TRANSLATE_NOOP("Commands", "Synchronise")},
        {ID_FILE_ADD_ACCOUNT,
         QT_TRANSLATE_NOOP("Commands", "Add &CardDAV Account..."),
         {},
         QT_TRANSLATE_NOOP("Commands", "Set up a book kept in step with an address book on a CardDAV server"),
         QT_TRANSLATE_NOOP("Commands", "Add CardDAV Account")},
        {ID_FILE_IMPORT,
         QT_TRANSLATE_NOOP("Commands", "&Import..."),
         {},
         QT_TRANSLATE_NOOP("Commands", "Add the contacts of vCard files to the book"),
         QT_TRANSLATE_NOOP("Commands", "Import")},
        {ID_FILE_EXPORT,
         QT_TRANSLATE_NOOP("Commands", "Expor&t..."),
         {},
         QT_TRANSLATE_NOOP("Commands", "Save the contacts as vCards or their events as a calendar"),
         QT_TRANSLATE_NOOP("Commands", "Export")},
        {ID_FILE_PRINT,
         QT_TRANSLATE_NOOP("Commands", "&Print..."),
         {Qt::CTRL | Qt::Key_P},
         QT_TRANSLATE_NOOP("Commands", "Print the active document"),
         QT_TRANSLATE_NOOP("Commands", "Print"),
         "file_print"},
        {ID_FILE_PRINT_PREVIEW,
         QT_TRANSLATE_NOOP("Commands", "Print Pre&view"),
         {},
         QT_TRANSLATE_NOOP("Commands", "Display full pages"),
         QT_TRANSLATE_NOOP("Commands", "Print Preview")},
        {ID_FILE_PRINT_SETUP,
         QT_TRANSLATE_NOOP("Commands", "P&rint Setup..."),
         {},
         QT_TRANSLATE_NOOP("Commands", "Change the printer and printing options"),
         QT_TRANSLATE_NOOP("Commands", "Print Setup")},
        {ID_APP_EXIT,
         QT_TRANSLATE_NOOP("Commands", "E&xit"),
         {},
         QT_TRANSLATE_NOOP("Commands", "Quit the application; prompts to save documents"),
         QT_TRANSLATE_NOOP("Commands", "Exit")},
        {ID_FILE_EXPORT_SELECTION,
         QT_TRANSLATE_NOOP("Commands", "Export Se&lection..."),
         {},
         QT_TRANSLATE_NOOP("Commands", "Save the selected contacts as vCards or their events as a calendar"),
         QT_TRANSLATE_NOOP("Commands", "Export Selection")},
        {ID_EDIT_UNDO,
         QT_TRANSLATE_NOOP("Commands", "&Undo"),
         {Qt::CTRL | Qt::Key_Z, Qt::ALT | Qt::Key_Backspace},
         QT_TRANSLATE_NOOP("Commands", "Undo the last action"),
         QT_TRANSLATE_NOOP("Commands", "Undo")},
        {ID_EDIT_REDO,
         QT_TRANSLATE_NOOP("Commands", "&Redo"),
         {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
         QT_TRANSLATE_NOOP("Commands", "Redo the previously undone action"),
         QT_TRANSLATE_NOOP("Commands", "Redo")},
        {ID_EDIT_CUT,
         QT_TRANSLATE_NOOP("Commands", "Cu&t"),
         {Qt::CTRL | Qt::Key_X, Qt::SHIFT | Qt::Key_Delete},
         QT_TRANSLATE_NOOP("Commands", "Cut the selection and put it on the Clipboard"),
         QT_TRANSLATE_NOOP("Commands", "Cut"),
         "edit_cut"},
        {ID_EDIT_COPY,
         QT_TRANSLATE_NOOP("Commands", "&Copy"),
         {Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_Insert},
         QT_TRANSLATE_NOOP("Commands", "Copy the selection and put it on the Clipboard"),
         QT_TRANSLATE_NOOP("Commands", "Copy"),
         "edit_copy"},
        {ID_EDIT_PASTE,
         QT_TRANSLATE_NOOP("Commands", "&Paste"),
         {Qt::CTRL | Qt::Key_V, Qt::SHIFT | Qt::Key_Insert},
         QT_TRANSLATE_NOOP("Commands", "Insert Clipboard contents"),
         QT_TRANSLATE_NOOP("Commands", "Paste"),
         "edit_paste"},
        {ID_ADD_CONTACT,
         QT_TRANSLATE_NOOP("Commands", "&Add"),
         {Qt::Key_Insert},
         QT_TRANSLATE_NOOP("Commands", "Add a contact"),
         QT_TRANSLATE_NOOP("Commands", "Add Contact"),
         "add_contact"},
        {ID_ADD_EVENT, QT_TRANSLATE_NOOP("Commands", "Add &Event"), {}, QT_TRANSLATE_NOOP("Commands", "Add an event")},
        // The text names the key itself, so that the context menu shows it too.
        {ID_DELETE_ITEM,
         QT_TRANSLATE_NOOP("Commands", "&Delete\tDel"),
         {Qt::Key_Delete},
         QT_TRANSLATE_NOOP("Commands", "Delete item"),
         QT_TRANSLATE_NOOP("Commands", "Delete"),
         "delete_item"},
        {ID_EDIT_PROPERTIES,
         QT_TRANSLATE_NOOP("Commands", "Pr&operties..."),
         {Qt::ALT | Qt::Key_Return},
         QT_TRANSLATE_NOOP("Commands", "Edit the selected item"),
         QT_TRANSLATE_NOOP("Commands", "Properties")},
        {ID_EDIT_FIND,
         QT_TRANSLATE_NOOP("Commands", "&Find..."),
         {Qt::CTRL | Qt::Key_F},
         QT_TRANSLATE_NOOP("Commands", "Find the contacts that contain a text"),
         QT_TRANSLATE_NOOP("Commands", "Find")},
        {ID_EDIT_FIND_DUPLICATES,
         QT_TRANSLATE_NOOP("Commands", "Fi&nd Duplicates..."),
         {},
         QT_TRANSLATE_NOOP("Commands", "List the contacts that look like one person, and merge them"),
         QT_TRANSLATE_NOOP("Commands", "Find Duplicates")},
        {ID_EDIT_SELECT_ALL,
         QT_TRANSLATE_NOOP("Commands", "Select A&ll"),
         {Qt::CTRL | Qt::Key_A},
         QT_TRANSLATE_NOOP("Commands", "Select every contact shown"),
         QT_TRANSLATE_NOOP("Commands", "Select All")},
        {ID_VIEW_TOOLBAR,
         QT_TRANSLATE_NOOP("Commands", "&Toolbar"),
         {},
         QT_TRANSLATE_NOOP("Commands", "Show or hide the toolbar"),
         QT_TRANSLATE_NOOP("Commands", "Toggle ToolBar"),
         nullptr,
         true},
        {ID_VIEW_STATUS_BAR,
         QT_TRANSLATE_NOOP("Commands", "&Status Bar"),
         {},
         QT_TRANSLATE_NOOP("Commands", "Show or hide the status bar"),
         QT_TRANSLATE_NOOP("Commands", "Toggle StatusBar"),
         nullptr,
         true},
        {ID_VIEW_CONTACT_CARD,
         QT_TRANSLATE_NOOP("Commands", "&Contact Card"),
         {},
         QT_TRANSLATE_NOOP("Commands", "Show or hide the card of the selected contact"),
         QT_TRANSLATE_NOOP("Commands", "Contact Card"),
         nullptr,
         true},
        {ID_VIEW_GROUPS,
         QT_TRANSLATE_NOOP("Commands", "&Groups"),
         {},
         QT_TRANSLATE_NOOP("Commands", "Show or hide the list of groups"),
         QT_TRANSLATE_NOOP("Commands", "Groups"),
         nullptr,
         true},
        {ID_VIEW_UPCOMING_BIRTHDAYS,
         QT_TRANSLATE_NOOP("Commands", "&Upcoming Birthdays"),
         {},
         QT_TRANSLATE_NOOP("Commands", "List the birthdays and anniversaries of the next 30 days"),
         QT_TRANSLATE_NOOP("Commands", "Upcoming Birthdays")},
        {ID_APP_ABOUT,
         QT_TRANSLATE_NOOP("Commands", "&About orv_gui..."),
         {},
         QT_TRANSLATE_NOOP("Commands", "Display program information, version number and copyright"),
         QT_TRANSLATE_NOOP("Commands", "About"),
         "app_about"},
        {ID_HELP_KEYBOARD,
         QT_TRANSLATE_NOOP("Commands", "&Keyboard Shortcuts"),
         {},
         QT_TRANSLATE_NOOP("Commands", "List the keys of every command"),
         QT_TRANSLATE_NOOP("Commands", "Keyboard Shortcuts")},
    };
    return table;
}

// Searches in table order and returns null for a number without an entry, so callers must check
// the result. Numbers have to be unique, because a second entry with the same one would never be
// found. The pointer refers into the static table and must not be deleted.
const CommandDef* FindCommandDef(int id) {
    for (const CommandDef& def : CommandTable())
        if (def.id == id) return &def;
    return nullptr;
}

// Creates the actions in table order with `window` as their parent. The window owns them and the
// shortcuts, while m_actions holds plain pointers that are valid only as long as the window lives.
CCommands::CCommands(QWidget* window, IUserPrompts& prompts) : m_prompts(prompts) {
    for (const CommandDef& def : CommandTable()) {
        // The context must be the one used in the table's QT_TRANSLATE_NOOP, or the lookup fails
        // and the source text is shown. Translation happens here once, so a translator installed
        // later does not change these actions.
        auto* action = new QAction(QCoreApplication::translate("Commands", def.text), window);
        // Find reads this number back, so it has to stay the action's data.
        action->setData(def.id);
        // The first key of the list is the primary one, which menus show; the others work as well.
        // Undo thus shows Ctrl+Z and also answers to Alt+Backspace.
        action->setShortcuts(def.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setShortcutVisibleInContextMenu(true);
        action->setStatusTip(QCoreApplication::translate("Commands", def.prompt));
        // Without a tool tip of its own an action falls back on its text with the mnemonic mark
        // removed, so "Add &Event" gives "Add Event".
        if (def.toolTip) action->setToolTip(QCoreApplication::translate("Commands", def.toolTip));
        if (def.icon) action->setIcon(CommandIcon(def.icon, window));
        // Icons are meant for the tool bar; in menus the commands appear as text only.
        action->setIconVisibleInMenu(false);
        action->setCheckable(def.checkable);
        // Enabled by Connect.
        action->setEnabled(false);
        // An action's shortcut works only once the action belongs to a widget. Adding it to the
        // window makes the keys work even for a command that is in no menu or tool bar.
        window->addAction(action);
        m_actions.push_back(action);
        if (!def.keys.isEmpty()) {
            // A disabled command keeps its keys: they do nothing rather
            // than reach the focused widget (Alt+Backspace would move the
            // tree's caret).
            auto* keys = new QShortcut(window);
            // One QShortcut takes all keys of the command, for Redo both Ctrl+Y and Ctrl+Shift+Z.
            // Nothing is connected to its activation, so it swallows the key without any effect.
            keys->setKeys(def.keys);
            keys->setContext(Qt::WindowShortcut);
            // Exactly one of the pair may be enabled: two enabled shortcuts on the same key in one
            // window are ambiguous to Qt, and the command would not run. A new QShortcut is
            // enabled and the action was disabled above, so they start out opposite, and each
            // later change of the action flips the shortcut. Code that enables an action need not
            // know of the shortcut.
            QObject::connect(action, &QAction::enabledChanged, keys, [keys](bool on) { keys->setEnabled(!on); });
        }
    }
}

// Finds the action by the number the constructor stored in its data. The result is null for a
// number that is not in the command table, and the action still belongs to the window.
QAction* CCommands::Find(int id) const {
    for (QAction* action : m_actions)
        if (action->data().toInt() == id) return action;
    return nullptr;
}

}  // namespace orv::gui
