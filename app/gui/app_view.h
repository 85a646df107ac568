#pragma once
// The program's only view: the document's contacts as a tree with columns,
// one root row per contact and under it a row per address and per event.
// It follows the document (the whole book through update hints, one contact
// at a time through the document's signals, which change only that
// contact's rows), reports the caret row to the document for the status
// bar, shows the context menu, and carries out the commands on the caret
// row: Add Contact, Add Event, Delete and Properties (also Enter and a
// double-click), Cut, Copy and Paste of a contact as its vCard, printing,
// Find (a filter field above the tree) and the order of the contacts (a
// click on the Contact header). vCard files and vCard text dropped on it are
// imported.

#include <QCollatorSortKey>
#include <QIcon>
#include <QList>
#include <QWidget>

#include <optional>
#include <unordered_map>
#include <vector>

#include "app/document/contact_edits.h"
#include "app/document/contact_search.h"
#include "app/document/document.h"
#include "app/gui/contact_tree_model.h"
#include "app/gui/row_printer.h"
#include "controls/column_tree_wnd.h"

class QLineEdit;
class QMenu;
class QPrinter;

namespace orv::doc {
class CAppDoc;
}  // namespace orv::doc

namespace orv::gui {

class CAppPrinter;
class CCommands;
class IUserPrompts;

class CAppView : public QWidget, public doc::CView {
    Q_OBJECT

public:
    // The orders a click on the Contact header goes through, in that order.
    enum class SortKey { Id, LastName, FirstName };

    // Dialogs go to `prompts`; every print goes to `printer`.
    CAppView(IUserPrompts& prompts, CAppPrinter& printer, QWidget* parent = nullptr);
    ~CAppView() override;

    // Shows this document from now on.
    void SetDocument(doc::CAppDoc* doc);
    // Carries out Add Contact, Add Event, Delete, Properties, Cut, Copy,
    // Paste, Find, Print and Print Preview; those on a row are enabled while
    // there is a caret row, Cut and Copy while it is a contact's, Paste while
    // the clipboard holds vCard text.
    void ConnectCommands(const CCommands& commands);
    // The menu a right click, the Menu key or Shift+F10 opens.
    void SetContextMenu(QMenu* menu) { m_pContextMenu = menu; }
    // The context menu while it is open, else null.
    QMenu* GetContextMenu() const;

    void OnUpdate(doc::CView* sender, int hint) override;

    // The column widths and the order from the per-user settings, and back.
    void LoadSettings();
    void SaveSettings() const;

    // The order of the contacts; the Contact header shows it.
    void SetSort(SortKey key, Qt::SortOrder order);
    Qt::SortOrder GetSortOrder() const { return m_sortOrder; }

    // Shows only the contacts that contain the text (every contact for an
    // empty one), as typing into the filter field does.
    void SetFindText(const QString& text);
    QLineEdit* GetFindEdit() const { return m_pFindEdit; }

    // The tree's rows; it outlives the tree that shows it.
    CContactTreeModel m_rows;
    controls::CColumnTreeWnd m_wndTree;
    QList<QIcon> m_ImageList;

signals:
    // What the message pane says while nothing else is shown there: how
    // many contacts match the filter, or nothing (the idle "Ready").
    void findStatusChanged(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // vCard files (.vcf) and vCard text are taken; each drop is one import.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Enter on a row, the keys that open the context menu, and Escape in
    // the filter field.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the caret row shows: a contact, or one of its addresses or
    // events.
    struct Target {
        quint32 key = 0;
        std::optional<doc::ChildRow> child;  // none: the contact row
    };
    std::optional<Target> CaretTarget() const;

    void Rebuild();
    void LayOut();
    // The model shows the book again in the order and with the filter;
    // the caret stays on its contact when that is still shown.
    void Reshow();
    // The order of the contacts as the model takes it; none for ids up.
    CContactTreeModel::Order CurrentOrder();
    // After one contact of the book was added, changed or removed.
    void OnContactAdded(quint32 key);
    void OnContactChanged(quint32 key);
    void OnContactRemoved(quint32 key);
    void OnTreeSelChanged(int id, const controls::CColumnTreeItem& newItem, const controls::CColumnTreeItem& oldItem);
    void OnTreeRClick(int id);
    void OnHeaderClick(int id, const controls::CColumnTreeWnd::HeaderHitTest& hit);
    // Opens the context menu at the caret row, for the keyboard.
    void OpenContextMenuAtCaret();
    void UpdateCommandStates();
    void UpdateFindStatus();
    void SetCaret(quint32 key, int child);
    void ShowHeaderSort();

    // Runs the contact editor; true when a contact was added.
    bool AddContact();
    // Runs the event editor for the caret row's contact.
    void OnAddEvent();
    void OnDelete();
    // The caret contact's vCard onto the clipboard; Cut then deletes it.
    void OnCopy();
    void OnCut();
    // Imports the vCard text on the clipboard as one step.
    void OnPaste();
    // The caret on the first of contacts just added.
    void ShowAdded(const std::vector<quint32>& keys);
    // The editor of the caret row: the contact editor, the address dialog
    // or the event editor.
    void OnProperties();
    void EditContactRow(quint32 key);
    void EditAddressRow(quint32 key, std::size_t index);
    void EditEventRow(quint32 key, std::size_t index);
    // Shows the filter field and puts the focus in it.
    void OnFind();
    void CloseFind();

    void OnFilePrint();
    void OnFilePrintPreview();
    // What a printout shows: the column titles and the rows that the tree
    // shows (children of collapsed rows are not shown).
    PrintSheet MakePrintSheet() const;
    // Draws the rows on the printer; returns the number of pages.
    int OnPrint(QPrinter& printer) const;

    // The names a contact sorts by, as collation keys.
    struct SortNames {
        QCollatorSortKey last;
        QCollatorSortKey first;
    };
    const SortNames& NamesOf(quint32 key);
    bool Before(quint32 a, quint32 b);

    IUserPrompts& m_prompts;
    CAppPrinter& m_printer;
    doc::CAppDoc* m_pDocument = nullptr;
    const CCommands* m_pCommands = nullptr;
    QMenu* m_pContextMenu = nullptr;

    QWidget* m_pFindBar;
    QLineEdit* m_pFindEdit;
    QString m_findText;
    std::vector<quint32> m_found;  // the contacts that matched it, ascending
    doc::ContactSearchIndex m_search;

    bool m_clipboardHasCards = false;  // Paste has something to take

    SortKey m_sortKey = SortKey::Id;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    std::unordered_map<quint32, SortNames> m_sortNames;
};

}  // namespace orv::gui
