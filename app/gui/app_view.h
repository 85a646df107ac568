#pragma once
// The program's only view: the document's contacts as a tree with columns,
// one root row per contact and under it a row per address and per event.
// It rebuilds or clears the tree when the document asks, reports the caret
// row to the document for the status bar, shows the context menu, and
// carries out Add Contact, Add Event and printing.

#include <QIcon>
#include <QList>
#include <QWidget>

#include "app/document/document.h"
#include "app/gui/contact_tree_model.h"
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
    // Carries out Add Contact, Add Event, Print and Print Preview.
    void ConnectCommands(const CCommands& commands);
    // The menu a right click opens.
    void SetContextMenu(QMenu* menu) { m_pContextMenu = menu; }
    // The context menu while it is open, else null.
    QMenu* GetContextMenu() const;

    void OnUpdate(CView* sender, int hint) override;

    // The tree's rows; it outlives the tree that shows it.
    CContactTreeModel m_rows;
    CColumnTreeWnd m_wndTree;
    QList<QIcon> m_ImageList;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Rebuild();
    void OnTreeSelChanged(int id, const CColumnTreeItem& newItem, const CColumnTreeItem& oldItem);
    void OnTreeRClick(int id);

    // Runs the contact editor; true when a contact was added.
    bool AddContact();
    // Runs the event editor for the caret row's contact, then marks the
    // document modified and rebuilds when it may have changed.
    void OnAddEvent();
    bool AddEvent(quint32 key);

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
    QMenu* m_pContextMenu = nullptr;
};
