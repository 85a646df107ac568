#include "app/gui/commands.h"

#include "app/gui/icons.h"
#include "app/gui/resource.h"

#include <QShortcut>
#include <QWidget>

using namespace orv::doc;

namespace orv::gui {

const std::vector<CommandDef>& CommandTable() {
    static const std::vector<CommandDef> table = {
        {ID_FILE_NEW, "&New", {Qt::CTRL | Qt::Key_N}, "Create a new document", "New", "file_new"},
        {ID_FILE_OPEN, "&Open...", {Qt::CTRL | Qt::Key_O}, "Open an existing document", "Open", "file_open"},
        {ID_FILE_SAVE, "&Save", {Qt::CTRL | Qt::Key_S}, "Save the active document", "Save", "file_save"},
        {ID_FILE_SAVE_AS, "Save &As...", {}, "Save the active document with a new name", "Save As"},
        {ID_FILE_OPEN_FOLDER,
         "Open &Folder...",
         {},
         "Open a folder of vCard files (a vdir) as the book",
         "Open Folder"},
        {ID_FILE_SYNCHRONISE,
         "S&ynchronise",
         {},
         "Bring the folder in step with its CardDAV server through vdirsyncer",
         "Synchronise"},
        {ID_FILE_ADD_ACCOUNT,
         "Add &CardDAV Account...",
         {},
         "Set up a book kept in step with an address book on a CardDAV server",
         "Add CardDAV Account"},
        {ID_FILE_IMPORT, "&Import...", {}, "Add the contacts of vCard files to the book", "Import"},
        {ID_FILE_EXPORT, "Expor&t...", {}, "Save the contacts as vCards or their events as a calendar", "Export"},
        {ID_FILE_PRINT, "&Print...", {Qt::CTRL | Qt::Key_P}, "Print the active document", "Print", "file_print"},
        {ID_FILE_PRINT_PREVIEW, "Print Pre&view", {}, "Display full pages", "Print Preview"},
        {ID_FILE_PRINT_SETUP, "P&rint Setup...", {}, "Change the printer and printing options", "Print Setup"},
        {ID_APP_EXIT, "E&xit", {}, "Quit the application; prompts to save documents", "Exit"},
        {ID_FILE_EXPORT_SELECTION,
         "Export Se&lection...",
         {},
         "Save the selected contacts as vCards or their events as a calendar",
         "Export Selection"},
        {ID_EDIT_UNDO, "&Undo", {Qt::CTRL | Qt::Key_Z, Qt::ALT | Qt::Key_Backspace}, "Undo the last action", "Undo"},
        {ID_EDIT_REDO,
         "&Redo",
         {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
         "Redo the previously undone action",
         "Redo"},
        {ID_EDIT_CUT,
         "Cu&t",
         {Qt::CTRL | Qt::Key_X, Qt::SHIFT | Qt::Key_Delete},
         "Cut the selection and put it on the Clipboard",
         "Cut",
         "edit_cut"},
        {ID_EDIT_COPY,
         "&Copy",
         {Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_Insert},
         "Copy the selection and put it on the Clipboard",
         "Copy",
         "edit_copy"},
        {ID_EDIT_PASTE,
         "&Paste",
         {Qt::CTRL | Qt::Key_V, Qt::SHIFT | Qt::Key_Insert},
         "Insert Clipboard contents",
         "Paste",
         "edit_paste"},
        {ID_ADD_CONTACT, "&Add", {Qt::Key_Insert}, "Add a contact", "Add Contact", "add_contact"},
        {ID_ADD_EVENT, "Add &Event", {}, "Add an event"},
        // The text names the key itself, so that the context menu shows it too.
        {ID_DELETE_ITEM, "Delete\tDel", {Qt::Key_Delete}, "Delete item", "Delete", "delete_item"},
        {ID_EDIT_PROPERTIES, "P&roperties...", {Qt::ALT | Qt::Key_Return}, "Edit the selected item", "Properties"},
        {ID_EDIT_FIND, "&Find...", {Qt::CTRL | Qt::Key_F}, "Find the contacts that contain a text", "Find"},
        {ID_EDIT_SELECT_ALL, "Select A&ll", {Qt::CTRL | Qt::Key_A}, "Select every contact shown", "Select All"},
        {ID_VIEW_TOOLBAR, "&Toolbar", {}, "Show or hide the toolbar", "Toggle ToolBar", nullptr, true},
        {ID_VIEW_STATUS_BAR, "&Status Bar", {}, "Show or hide the status bar", "Toggle StatusBar", nullptr, true},
        {ID_VIEW_CONTACT_CARD,
         "&Contact Card",
         {},
         "Show or hide the card of the selected contact",
         "Contact Card",
         nullptr,
         true},
        {ID_VIEW_GROUPS, "&Groups", {}, "Show or hide the list of groups", "Groups", nullptr, true},
        {ID_VIEW_UPCOMING_BIRTHDAYS,
         "&Upcoming Birthdays",
         {},
         "List the birthdays and anniversaries of the next 30 days",
         "Upcoming Birthdays"},
        {ID_APP_ABOUT,
         "&About orv_gui...",
         {},
         "Display program information, version number and copyright",
         "About",
         "app_about"},
    };
    return table;
}

const CommandDef* FindCommandDef(int id) {
    for (const CommandDef& def : CommandTable())
        if (def.id == id) return &def;
    return nullptr;
}

CCommands::CCommands(QWidget* window, IUserPrompts& prompts) : m_prompts(prompts) {
    for (const CommandDef& def : CommandTable()) {
        auto* action = new QAction(QString::fromLatin1(def.text), window);
        action->setData(def.id);
        action->setShortcuts(def.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setShortcutVisibleInContextMenu(true);
        action->setStatusTip(QString::fromLatin1(def.prompt));
        if (def.toolTip) action->setToolTip(QString::fromLatin1(def.toolTip));
        if (def.icon) action->setIcon(CommandIcon(def.icon, window));
        action->setIconVisibleInMenu(false);
        action->setCheckable(def.checkable);
        // Enabled by Connect.
        action->setEnabled(false);
        window->addAction(action);
        m_actions.push_back(action);
        if (!def.keys.isEmpty()) {
            // A disabled command keeps its keys: they do nothing rather
            // than reach the focused widget (Alt+Backspace would move the
            // tree's caret).
            auto* keys = new QShortcut(window);
            keys->setKeys(def.keys);
            keys->setContext(Qt::WindowShortcut);
            QObject::connect(action, &QAction::enabledChanged, keys, [keys](bool on) { keys->setEnabled(!on); });
        }
    }
}

QAction* CCommands::Find(int id) const {
    for (QAction* action : m_actions)
        if (action->data().toInt() == id) return action;
    return nullptr;
}

}  // namespace orv::gui
