#include "app/gui/strings.h"

#include "app/gui/resource.h"

#include <QStringList>

#include <map>

namespace {

const std::map<int, const char*>& table() {
    static const std::map<int, const char*> texts = {
        {IDR_MAINFRAME, "orv_gui\n\norv_gui\n\n\norvgui.Document\norv_gui.Document"},
        {ID_ADD_CONTACT, "Add a contact"},
        {ID_DELETE_ITEM, "Delete item"},
        {ID_STATUS, "Status message Status message Status message"},
        {ID_ADD_EVENT, "Add an event"},
        {AFX_IDS_APP_TITLE, "orv_gui"},
        {AFX_IDS_IDLEMESSAGE, "Ready"},
        {ID_FILE_NEW, "Create a new document\nNew"},
        {ID_FILE_OPEN, "Open an existing document\nOpen"},
        {ID_FILE_SAVE, "Save the active document\nSave"},
        {ID_FILE_SAVE_AS, "Save the active document with a new name\nSave As"},
        {ID_FILE_PRINT_SETUP, "Change the printer and printing options\nPrint Setup"},
        {ID_FILE_PRINT, "Print the active document\nPrint"},
        {ID_FILE_PRINT_PREVIEW, "Display full pages\nPrint Preview"},
        {ID_EDIT_COPY, "Copy the selection and put it on the Clipboard\nCopy"},
        {ID_EDIT_CUT, "Cut the selection and put it on the Clipboard\nCut"},
        {ID_EDIT_PASTE, "Insert Clipboard contents\nPaste"},
        {ID_EDIT_UNDO, "Undo the last action\nUndo"},
        {ID_WINDOW_SPLIT, "Split the active window into panes\nSplit"},
        {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
        {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
        {ID_NEXT_PANE, "Switch to the next window pane\nNext Pane"},
        {ID_PREV_PANE, "Switch back to the previous window pane\nPrevious Pane"},
        {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
        {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
        {ID_INDICATOR_EXT, "EXT"},
        {ID_INDICATOR_CAPS, "CAP"},
        {ID_INDICATOR_NUM, "NUM"},
        {ID_INDICATOR_SCRL, "SCRL"},
        {ID_INDICATOR_OVR, "OVR"},
        {ID_INDICATOR_REC, "REC"},
    };
    return texts;
}

}  // namespace

QString LoadString(int id) {
    if (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_FILE16) return QStringLiteral("Open this document");
    const auto& texts = table();
    const auto it = texts.find(id);
    return it == texts.end() ? QString() : QString::fromLatin1(it->second);
}

QString CommandPrompt(int id) { return LoadString(id).section(QLatin1Char('\n'), 0, 0); }

QString CommandToolTip(int id) {
    const QString text = LoadString(id);
    const qsizetype lf = text.indexOf(QLatin1Char('\n'));
    return lf < 0 ? QString() : text.mid(lf + 1);
}

QString TemplateString(const QString& templateText, DocStringIndex index) {
    const QStringList fields = templateText.split(QLatin1Char('\n'));
    const auto i = static_cast<qsizetype>(index);
    return i < fields.size() ? fields.at(i) : QString();
}
