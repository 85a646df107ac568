// SPDX-License-Identifier: MIT
#pragma once

namespace orv::gui {

// Numbers of the program's commands, status panes, dialogs and windows.
// A command's number is its action's data(); the menus, the tool bar and
// the tests find actions by it.

// Menus and dialog templates.
constexpr int IDR_CONTEXT_MENU = 134;
constexpr int IDD_ABOUTBOX = 100;
constexpr int IDD_EDITOR = 132;
constexpr int IDD_EVENT_EDITOR = 135;
constexpr int IDD_ADDRESS = 136;
constexpr int IDD_ACCOUNT = 137;              // Add CardDAV Account
constexpr int IDD_CHOOSE_ADDRESS_BOOK = 138;  // one of several address books
constexpr int IDD_SHORTCUTS = 139;            // Help > Keyboard Shortcuts
constexpr int IDD_DUPLICATES = 140;           // Find Duplicates
constexpr int IDD_MERGE = 141;                // the contacts of a group side by side

// Dialog results.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// The program's own commands.
constexpr int ID_ADD_CONTACT = 32771;
constexpr int ID_DELETE_ITEM = 32772;
constexpr int ID_ADD_EVENT = 32779;
constexpr int ID_EDIT_PROPERTIES = 32780;
constexpr int ID_FILE_OPEN_FOLDER = 32790;  // a vdir folder as the book
constexpr int ID_FILE_SYNCHRONISE = 32791;  // the vdir with its CardDAV server
constexpr int ID_FILE_IMPORT = 32792;
constexpr int ID_FILE_EXPORT = 32793;
constexpr int ID_FILE_ADD_ACCOUNT = 32794;       // a CardDAV account as a synchronised vdir
constexpr int ID_FILE_EXPORT_SELECTION = 32795;  // the selected contacts only
constexpr int ID_HELP_KEYBOARD = 32796;          // the keys of every command
constexpr int ID_EDIT_FIND_DUPLICATES = 32797;
constexpr int ID_VIEW_CONTACT_CARD = 32810;      // the card dock
constexpr int ID_VIEW_GROUPS = 32811;            // the groups dock
constexpr int ID_VIEW_UPCOMING_BIRTHDAYS = 32812;

// The framework's commands.
constexpr int ID_FILE_NEW = 57600;
constexpr int ID_FILE_OPEN = 57601;
constexpr int ID_FILE_SAVE = 57603;
constexpr int ID_FILE_SAVE_AS = 57604;
constexpr int ID_FILE_PRINT_SETUP = 57606;
constexpr int ID_FILE_PRINT = 57607;
constexpr int ID_FILE_PRINT_PREVIEW = 57609;
constexpr int ID_FILE_MRU_FILE1 = 57616;
constexpr int ID_FILE_MRU_FILE16 = 57631;
constexpr int ID_EDIT_COPY = 57634;
constexpr int ID_EDIT_CUT = 57635;
constexpr int ID_EDIT_PASTE = 57637;
constexpr int ID_EDIT_FIND = 57636;
constexpr int ID_EDIT_SELECT_ALL = 57642;
constexpr int ID_EDIT_UNDO = 57643;
constexpr int ID_EDIT_REDO = 57644;
constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_VIEW_TOOLBAR = 59392;
constexpr int ID_VIEW_STATUS_BAR = 59393;

// Status bar panes: the document's status, the message pane, the lock keys.
constexpr int ID_STATUS = 32776;
constexpr int ID_SEPARATOR = 0;
constexpr int ID_INDICATOR_CAPS = 59137;
constexpr int ID_INDICATOR_NUM = 59138;
constexpr int ID_INDICATOR_SCRL = 59139;

// Texts that are not command prompts.
constexpr int AFX_IDS_APP_TITLE = 57344;
constexpr int AFX_IDS_IDLEMESSAGE = 57345;

// Child window numbers.
constexpr int AFX_IDW_PANE_FIRST = 59648;
constexpr int IDC_TREE_WND = 100;  // the view's column tree window

}  // namespace orv::gui
