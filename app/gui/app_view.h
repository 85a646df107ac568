// SPDX-License-Identifier: MIT
#pragma once
// The program's only view: the document's contacts as a tree with columns,
// one root row per contact and under it a row per address and per event.
// It follows the document (the whole book through update hints, one contact
// at a time through the document's signals, which change only that
// contact's rows), reports the caret row to the document for the status
// bar, shows the context menu, and carries out the commands on the
// highlighted row (the caret's): Add Contact, Add Event, Delete and
// Properties (also Enter and a double-click), Cut, Copy and Paste of a
// contact as its vCard, printing, Find (a filter field above the tree) and
// the order of the contacts (a click on the Contact header). With several
// rows highlighted, Delete, Cut, Copy and Export Selection act on their
// contacts. vCard files and vCard text dropped on it are imported. Contacts
// that arrive (added, pasted, imported, brought back by Undo) become the
// highlight, the first of them the caret, scrolled into view.

#include <QCollator>
#include <QCollatorSortKey>
#include <QIcon>
#include <QList>
#include <QPoint>
#include <QWidget>

#include <optional>
#include <unordered_map>
#include <vector>

#include "app/document/contact_edits.h"
#include "app/document/contact_search.h"
#include "app/document/document.h"
#include "app/gui/address_list_printer.h"
#include "app/gui/app_printer.h"
#include "app/gui/contact_tree_model.h"
#include "app/gui/row_printer.h"
#include "controls/column_tree_wnd.h"

class QLineEdit;
class QMenu;
class QPrinter;
class QTimer;

namespace orv::doc {
class CAppDoc;
}  // namespace orv::doc

namespace orv::gui {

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
    // Paste, Select All, Export Selection, Find, Print and Print Preview;
    // those on a row are enabled while there is one, Cut and Copy while it
    // is a contact's or several rows are highlighted, Add Event and
    // Properties while one row is, Export Selection while several are, Paste
    // while the clipboard holds vCard text.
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
    // Shows only the group's contacts (none: every contact), together with
    // the filter field's text.
    void SetGroupFilter(const std::optional<orv::Bytes>& group);
    const std::optional<orv::Bytes>& GetGroupFilter() const { return m_group; }
    // The contacts the tree shows while Find or a group narrows it, in the
    // tree's order; none while it shows every contact.
    std::optional<std::vector<quint32>> GetNarrowedContacts() const;
    // Makes the contact the caret row and the highlight, showing every
    // contact again first when Find or a group hides it.
    void SelectContact(quint32 key);
    // The contact of the caret row, or 0.
    quint32 GetCaretContact() const;

    // The contacts a command on contacts acts on (Copy, Cut, Export
    // Selection, printing a selection): those of the highlighted rows while
    // several rows are highlighted, a highlighted address or event row
    // standing for its contact; else the contact of the highlighted row (the
    // caret's). In the order the tree shows them; none without a row.
    std::vector<quint32> GetTargetContacts() const;
    // Whether several rows are highlighted: commands on contacts then act on
    // all of theirs.
    bool HasSelection() const;

    // The tree's rows; it outlives the tree that shows it.
    CContactTreeModel m_rows;
    controls::CColumnTreeWnd m_wndTree;
    QList<QIcon> m_ImageList;

signals:
    // What the message pane says while nothing else is shown there: for a
    // few seconds what was just done ("14 contacts imported"), otherwise
    // how many contacts are selected and how many match the filter, or
    // nothing (the idle "Ready").
    void idleMessageChanged(const QString& text);
    // The caret moved to another contact's row (0: none), or the caret's
    // contact changed.
    void caretContactChanged(quint32 key);
    // The book changed (contacts added, changed or removed, another book
    // shown), once for all the changes before control returns to the event
    // loop.
    void bookChanged();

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
    // What a row shows: a contact, or one of its addresses or events.
    struct Target {
        quint32 key = 0;
        std::optional<doc::ChildRow> child;  // none: the contact row
    };
    std::optional<Target> TargetOf(const controls::CColumnTreeItem& item) const;
    // The row a command on one row acts on: the highlighted row, or the
    // caret's while none is; none while several rows are highlighted.
    std::optional<Target> RowTarget() const;
    // The contact and child row of a tree row, to find it again after the
    // rows were made anew.
    struct RowPlace {
        quint32 key = 0;
        int child = -1;  // -1: the contact row
    };
    std::optional<RowPlace> PlaceOf(const controls::CColumnTreeItem& item) const;
    controls::CColumnTreeItem ItemAt(const RowPlace& place) const;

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
    // A step that touches several contacts: the rows of the contacts it adds
    // and removes are brought in line once, at its end (or before a change
    // within it).
    void OnStepBegins();
    void OnStepEnds();
    void CatchUpWithStep();
    // After each step of the undo stack: the contacts it brought become the
    // highlight.
    void ShowArrivals();
    void OnHighlightChanged();
    void OnTreeSelChanged(int id, const controls::CColumnTreeItem& newItem, const controls::CColumnTreeItem& oldItem);
    void OnTreeRClick(int id);
    void OnHeaderClick(int id, const controls::CColumnTreeWnd::HeaderHitTest& hit);
    // Opens the context menu at the caret row, for the keyboard.
    void OpenContextMenuAtCaret();
    void UpdateCommandStates();
    // The idle message from the note, the selection and the filter.
    void UpdateIdleMessage();
    // Shows `text` in the message pane for a few seconds.
    void ShowNote(const QString& text);
    // Before the rows of `keys` go: the caret to where their removal would
    // leave it.
    void ParkCaretBeside(const std::vector<quint32>& keys);
    void SetCaret(quint32 key, int child);
    void ShowHeaderSort();
    // Tells of the caret's contact when it is another one, or always.
    void NotifyCaret(bool always = false);
    // bookChanged once control returns to the event loop.
    void NotifyBookChanged();
    // The contacts whose birthday is today, for the idle message; again
    // after each change of the book and at midnight.
    void UpdateBirthdaysToday();
    // A drag of the highlighted contacts (or the caret's) out of the tree.
    void StartDrag();

    // Runs the contact editor; true when a contact was added.
    bool AddContact();
    // Runs the event editor for the caret row's contact.
    void OnAddEvent();
    void OnDelete();
    // The target contacts' vCards onto the clipboard; Cut then deletes them.
    void OnCopy();
    void OnCut();
    // Imports the vCard text on the clipboard as one step; cards of
    // contacts the book has already are added again or replace them, as the
    // user answers.
    void OnPaste();
    // Every contact row highlighted.
    void OnSelectAll();
    // The selected contacts into a vCard or calendar file.
    void OnExportSelection();
    // The editor of the caret row: the contact editor, the address dialog
    // or the event editor.
    void OnProperties();
    void EditContactRow(quint32 key);
    void EditAddressRow(quint32 key, std::size_t index);
    void EditEventRow(quint32 key, std::size_t index);
    // Shows the filter field and puts the focus in it.
    void OnFind();
    // Edit > Find Duplicates: the groups, then the merge of the one chosen,
    // again until the user closes the list.
    void OnFindDuplicates();
    void CloseFind();

    // Print offers "Selection" while there are selected contacts to print;
    // Print and Print Preview print what CAppPrinter's layout says.
    void OnFilePrint();
    void OnFilePrintPreview();
    // What a printout is of.
    struct PrintJob {
        PrintLayout layout = PrintLayout::AddressList;
        std::vector<quint32> keys;  // contacts in the tree's order
        bool selection = false;     // the selected ones, not all shown
    };
    // The contacts the tree shows (those the find let through), in its order.
    std::vector<quint32> ShownContactsToPrint() const;
    // The contacts "Print selection" prints: the highlighted contacts in the
    // tree's order, or the caret row's; none without either.
    std::vector<quint32> SelectedContactsToPrint() const;
    // A tree printout: the column titles and the rows that the tree shows of
    // the job's contacts (children of collapsed rows are not shown).
    PrintSheet MakePrintSheet(const PrintJob& job) const;
    // An address list: the book's name, what is printed, a block a contact.
    AddressListSheet MakeAddressList(const PrintJob& job) const;
    // Draws the job on the printer; returns the number of pages.
    int OnPrint(QPrinter& printer, const PrintJob& job) const;

    // The names a contact sorts by, as collation keys of m_collator.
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
    std::vector<quint32> m_found;  // the contacts that matched it and the group, ascending
    std::optional<orv::Bytes> m_group;
    doc::ContactSearchIndex m_search;

    bool m_clipboardHasCards = false;  // Paste has something to take

    SortKey m_sortKey = SortKey::Id;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    // Made again with the sort names, so that it follows the locale.
    QCollator m_collator;
    std::unordered_map<quint32, SortNames> m_sortNames;

    // The contacts the current step of the undo stack has brought so far
    // (forgotten when control returns to the event loop).
    std::vector<quint32> m_arrived;
    // Within a step of several contacts: those added and removed so far.
    bool m_inStep = false;
    std::vector<quint32> m_stepAdded, m_stepRemoved;
    QString m_note;  // shown for a while after an import
    QTimer* m_pNoteTimer;

    quint32 m_caretShown = 0;  // told with caretContactChanged
    bool m_bookChangeDue = false;
    QString m_birthdaysToday;  // "Birthday today: Ada Quist", or empty
    QTimer* m_pMidnight;
    std::optional<QPoint> m_pressAt;  // where a drag may start
    const QObject* m_pTreeViewport = nullptr;
};

}  // namespace orv::gui
