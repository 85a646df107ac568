#pragma once
// The program's only view: the document's contacts as a tree with columns,
// one root row per contact and under it a row per address and per event.
// It follows the document (the whole book through update hints, one contact
// through the document's signals), reports the caret row to the document
// for the status bar, shows the context menu, and carries out the commands
// on the caret row: Add Contact, Add Event, Delete and Properties (also
// Enter and a double-click), and printing.

#include <QIcon>
#include <QList>
#include <QWidget>

#include <optional>

#include "app/document/contact_edits.h"
#include "app/document/document.h"
#include "app/gui/row_printer.h"
#include "controls/column_tree_wnd.h"

class CAppDoc;
class CAppPrinter;
class CCommands;
class IUserPrompts;
class QMenu;
class QPrinter;

class CAppView : public QWidget, public CView {
    Q_OBJECT

public:
    // Dialogs go to `prompts`; every print goes to `printer`.
    CAppView(IUserPrompts& prompts, CAppPrinter& printer, QWidget* parent = nullptr);
    ~CAppView() override;

    // Shows this document from now on.
    void SetDocument(CAppDoc* doc);
    // Carries out Add Contact, Add Event, Delete, Properties, Print and
    // Print Preview; those on a row are enabled while there is a caret row.
    void ConnectCommands(const CCommands& commands);
    // The menu a right click, the Menu key or Shift+F10 opens.
    void SetContextMenu(QMenu* menu) { m_pContextMenu = menu; }
    // The context menu while it is open, else null.
    QMenu* GetContextMenu() const;

    void OnUpdate(CView* sender, int hint) override;

    // The column widths from the per-user settings, and back.
    void LoadSettings();
    void SaveSettings() const;

    CColumnTreeWnd m_wndTree;
    QList<QIcon> m_ImageList;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Enter on a row, and the keys that open the context menu.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the caret row shows: a contact, or one of its addresses or
    // events.
    struct Target {
        quint32 key = 0;
        std::optional<ChildRow> child;  // none: the contact row
    };
    std::optional<Target> CaretTarget() const;

    void Rebuild();
    // After a change of one contact.
    void OnContactChanged(quint32 key);
    void OnTreeSelChanged(int id, QTreeWidgetItem* newItem, QTreeWidgetItem* oldItem);
    void OnTreeRClick(int id);
    // Opens the context menu at the caret row, for the keyboard.
    void OpenContextMenuAtCaret();
    void UpdateCommandStates();
    void SetCaret(quint32 key, int child);

    // Runs the contact editor; true when a contact was added.
    bool AddContact();
    // Runs the event editor for the caret row's contact.
    void OnAddEvent();
    void OnDelete();
    // The editor of the caret row: the contact editor, the address dialog
    // or the event editor.
    void OnProperties();
    void EditContactRow(quint32 key);
    void EditAddressRow(quint32 key, std::size_t index);
    void EditEventRow(quint32 key, std::size_t index);

    void OnFilePrint();
    void OnFilePrintPreview();
    // What a printout shows: the column titles and the rows that the tree
    // shows (children of collapsed rows are not shown).
    PrintSheet MakePrintSheet() const;
    // Draws the rows on the printer; returns the number of pages.
    int OnPrint(QPrinter& printer) const;

    IUserPrompts& m_prompts;
    CAppPrinter& m_printer;
    CAppDoc* m_pDocument = nullptr;
    const CCommands* m_pCommands = nullptr;
    QMenu* m_pContextMenu = nullptr;
};
