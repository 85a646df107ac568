#pragma once
// The program's only view: the document's contacts as a tree with columns,
// one root row per contact and under it a row per address and per event.
// It rebuilds or clears the tree when the document asks, reports the caret
// row to the document for the status bar, and runs Add Contact, Add Event
// and printing.

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QWidget>

#include "app/document/document.h"
#include "app/gui/cmd_target.h"
#include "app/gui/contact_tree_model.h"
#include "app/gui/row_printer.h"
#include "controls/column_tree_wnd.h"

class CAppDoc;
class CMainFrame;
class QMenu;
class QPrinter;

class CAppView : public QWidget, public CView, public CCmdTarget {
    Q_OBJECT

public:
    explicit CAppView(QWidget* parent = nullptr);
    ~CAppView() override;

    // Shows this document from now on.
    void SetDocument(CAppDoc* doc);
    CAppDoc* GetDocument() const { return m_pDocument; }

    void OnUpdate(CView* sender, int hint) override;
    void OnInitialUpdate() { OnUpdate(nullptr, 0); }

    // Runs the contact editor; true when a contact was added.
    bool AddContact();
    // Runs the event editor for the caret row's contact, then marks the
    // document modified and rebuilds when it may have changed.
    void OnAddEvent();
    bool AddEvent(quint32 key);

    void OnTreeSelChanged(int id, const CColumnTreeItem& newItem, const CColumnTreeItem& oldItem);
    void OnTreeRClick(int id);
    // The context menu while it is open, else null.
    QMenu* GetContextMenu() const { return m_pContextMenu; }

    // What a printout shows: the column titles and the rows that the tree
    // shows (children of collapsed rows are not shown).
    PrintSheet MakePrintSheet() const;
    // Draws the rows on the printer; returns the number of pages.
    int OnPrint(QPrinter& printer) const;

    // The tree's rows; it outlives the tree that shows it.
    CContactTreeModel m_rows;
    CColumnTreeWnd m_wndTree;
    QList<QIcon> m_ImageList;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Rebuild();
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();
    CMainFrame* GetParentFrame() const;

    CAppDoc* m_pDocument = nullptr;
    QPointer<QMenu> m_pContextMenu;
};
