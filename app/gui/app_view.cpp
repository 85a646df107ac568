// SPDX-License-Identifier: MIT
#include "app/gui/app_view.h"

#include "app/document/app_doc.h"
#include "app/document/contact_block.h"
#include "app/document/contact_groups.h"
#include "app/document/contact_merge.h"
#include "app/document/duplicates.h"
#include "app/document/upcoming_events.h"
#include "app/files/message_text.h"
#include "app/files/text_codec.h"
#include "app/gui/app_printer.h"
#include "app/gui/commands.h"
#include "app/gui/contact_transfer.h"
#include "app/gui/date_texts.h"
#include "app/gui/dlg_address.h"
#include "app/gui/dlg_duplicates.h"
#include "app/gui/dlg_edit.h"
#include "app/gui/dlg_event.h"
#include "app/gui/dlg_merge.h"
#include "app/gui/icons.h"
#include "app/gui/name_collation.h"
#include "app/gui/print_options.h"
#include "app/gui/resource.h"
#include "app/gui/user_prompts.h"
#include "app/gui/wait_cursor.h"
#include "interchange/names.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCollator>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QResizeEvent>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>

#include <algorithm>
#include <optional>

using namespace orv::controls;
using namespace orv::doc;
using namespace orv::files;

namespace orv::gui {

namespace {

// Shows a contact book as a tree of contacts with their addresses and events, and carries out the
// commands on its rows. Changes signalled by the document go straight to the rows model, or are
// collected during an undo step and passed on together. Search text, group and sort order are
// shared state, which Reshow turns into the rows shown. Commands find what they act on through
// RowTarget or GetTargetContacts, ask through dialogs and call document functions; the document's
// signals then bring rows, caret and messages up to date.
struct ColumnDef {
    const char* title;
    int width;
};
// What each column holds for a contact row, an address row and an event
// row.
constexpr ColumnDef kColumns[] = {{QT_TRANSLATE_NOOP("View", "Contact"), 200},
                                  {QT_TRANSLATE_NOOP("View", "Name / Number / Date"), 240},
                                  {QT_TRANSLATE_NOOP("View", "E-mail / Street / Details"), 160},
                                  {QT_TRANSLATE_NOOP("View", "Town"), 160}};

// What the contacts of a duplicate group share, by DuplicateSign::Kind.
constexpr const char* kSignKinds[] = {QT_TRANSLATE_NOOP("View", "UID"), QT_TRANSLATE_NOOP("View", "e-mail"),
                                      QT_TRANSLATE_NOOP("View", "phone"), QT_TRANSLATE_NOOP("View", "name")};

// How long the message pane shows a note.
constexpr int kNoteMs = 5000;

// The orders a click on the Contact header steps through, from the book's
// own (ids ascending).
struct SortStep {
    CAppView::SortKey key;
    Qt::SortOrder order;
};
constexpr SortStep kSortSteps[] = {
    {CAppView::SortKey::Id, Qt::AscendingOrder},         {CAppView::SortKey::LastName, Qt::AscendingOrder},
    {CAppView::SortKey::LastName, Qt::DescendingOrder},  {CAppView::SortKey::FirstName, Qt::AscendingOrder},
    {CAppView::SortKey::FirstName, Qt::DescendingOrder}, {CAppView::SortKey::Id, Qt::DescendingOrder},
};

// These names are the values SaveSettings writes and LoadSettings compares, so they stay
// untranslated. Changing one would make a stored choice unknown, and an unknown name sorts by id.
const char* SortName(CAppView::SortKey key) {
    switch (key) {
        case CAppView::SortKey::LastName: return "last name";
        case CAppView::SortKey::FirstName: return "first name";
        case CAppView::SortKey::Id: break;
    }
    return "id";
}

// What the event editor hands over.
EventInput EventFromDialog(const CDlgEvent& dlg) {
    EventInput input;
    input.type = UserToBytes(dlg.m_strType);
    input.year = dlg.m_dtDate.year();
    input.month = dlg.m_dtDate.month();
    input.day = dlg.m_dtDate.day();
    // The hour shown is the hour: "08" is 8.
    input.hour = dlg.m_strHour.toInt();
    // toInt gives 0 for text that is no number, so an empty field counts as 0.
    input.minute = dlg.m_strMinute.toInt();
    input.details = dlg.GetDetails();
    return input;
}

}  // namespace

// Builds the tree, the hidden Find bar and the timers. The document and the commands come later,
// through SetDocument and ConnectCommands, so what can run before that tests m_pDocument or
// m_pCommands for null. The printer cannot be copied and is shared with the rest of the program,
// so it has to outlive the view.
CAppView::CAppView(IUserPrompts& prompts, CAppPrinter& printer, QWidget* parent)
    : QWidget(parent), m_wndTree(nullptr, IDC_TREE_WND), m_prompts(prompts), m_printer(printer),
      m_pFindBar(new QWidget(this)), m_pFindEdit(new QLineEdit(m_pFindBar)), m_collator(NameCollator()),
      m_pNoteTimer(new QTimer(this)), m_pMidnight(new QTimer(this)) {
    m_wndTree.Create(this, IDC_TREE_WND, QRect());
    m_ImageList = TreeImages();
    CColumnTreeCtrl& tree = m_wndTree.GetTreeCtrl();
    tree.setAccessibleName(QCoreApplication::translate("View", "Contacts"));
    tree.SetImageList(m_ImageList);
    for (int i = 0; i < int(std::size(kColumns)); ++i) {
        if (m_wndTree.InsertColumn(i, QCoreApplication::translate("View", kColumns[i].title), kColumns[i].width) >= 0)
            m_wndTree.UpdateColumns();
    }
    // The last column takes the room the others leave.
    m_wndTree.SetStretchLastColumn(true);
    // Focus given to the view lands on the tree window, so others can focus the view without
    // knowing what it holds.
    setFocusProxy(&m_wndTree);
    tree.installEventFilter(this);
    tree.viewport()->installEventFilter(this);  // drags of contacts start there
    m_pTreeViewport = tree.viewport();
    m_wndTree.GetHeaderCtrl().setToolTip(
        QCoreApplication::translate("View", "Click Contact to sort by last name, first name or id, up or down"));

    // The filter field, shown by Find above the tree.
    m_pFindBar->setObjectName(QStringLiteral("findBar"));
    m_pFindEdit->setObjectName(QStringLiteral("findEdit"));
    m_pFindEdit->setPlaceholderText(QCoreApplication::translate(
        "View", "Any field: names, organisation, e-mail, phones, addresses, web, groups, notes, events"));
    m_pFindEdit->setClearButtonEnabled(true);
    m_pFindEdit->installEventFilter(this);
    // Alt+F stays the File menu's.
    auto* label = new QLabel(QCoreApplication::translate("View", "F&ind:"), m_pFindBar);
    label->setBuddy(m_pFindEdit);
    auto* bar = new QHBoxLayout(m_pFindBar);
    bar->setContentsMargins(4, 2, 4, 2);
    bar->addWidget(label);
    bar->addWidget(m_pFindEdit, 1);
    m_pFindBar->hide();
    // Typing, the clear button and CloseFind all reach the filter by this one path, so m_findText
    // keeps in step with the field.
    connect(m_pFindEdit, &QLineEdit::textChanged, this, &CAppView::SetFindText);

    connect(&m_wndTree, &CColumnTreeWnd::selChanged, this, &CAppView::OnTreeSelChanged);
    connect(&tree, &CColumnTreeCtrl::highlightChanged, this, &CAppView::OnHighlightChanged);
    m_pNoteTimer->setSingleShot(true);
    connect(m_pNoteTimer, &QTimer::timeout, this, [this] {
        m_note.clear();
        UpdateIdleMessage();
    });
    // The day changed: other birthdays are today.
    m_pMidnight->setSingleShot(true);
    connect(m_pMidnight, &QTimer::timeout, this, [this] {
        UpdateBirthdaysToday();
        UpdateIdleMessage();
    });
    connect(&m_wndTree, &CColumnTreeWnd::rClick, this, &CAppView::OnTreeRClick);
    connect(&m_wndTree, &CColumnTreeWnd::headerItemClick, this, &CAppView::OnHeaderClick);
    // A double-click on a row opens its editor, as Enter does.
    connect(&m_wndTree, &CColumnTreeWnd::dblClk, this, [this] {
        if (QAction* properties = m_pCommands ? m_pCommands->Find(ID_EDIT_PROPERTIES) : nullptr) properties->trigger();
    });

    setAcceptDrops(true);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Whether Paste applies is worked out when the clipboard changes, and once here for what it
    // already holds. UpdateCommandStates runs at every move of the caret and reads just the flag
    // instead of parsing the clipboard each time.
    const auto follow = [this, clipboard] {
        m_clipboardHasCards = !VcardBytesOf(clipboard->mimeData()).isEmpty();
        UpdateCommandStates();
    };
    connect(clipboard, &QClipboard::dataChanged, this, follow);
    follow();
}

// The document would otherwise still have this view in its list of views.
CAppView::~CAppView() {
    if (m_pDocument) m_pDocument->RemoveView(this);
}

// Moves the view to another document; null just detaches it. The rows are not touched here: they
// are filled or emptied by the hints that OnUpdate gets.
void CAppView::SetDocument(CAppDoc* doc) {
    if (m_pDocument) {
        m_pDocument->RemoveView(this);
        disconnect(m_pDocument, nullptr, this, nullptr);
    }
    m_pDocument = doc;
    if (!doc) return;
    doc->AddView(this);
    connect(doc, &CAppDoc::contactAdded, this, &CAppView::OnContactAdded);
    connect(doc, &CAppDoc::contactChanged, this, &CAppView::OnContactChanged);
    connect(doc, &CAppDoc::contactRemoved, this, &CAppView::OnContactRemoved);
    connect(doc, &CAppDoc::stepBegins, this, &CAppView::OnStepBegins);
    connect(doc, &CAppDoc::stepEnds, this, &CAppView::OnStepEnds);
    // The undo stack reports its new index after the command has run, so by then OnContactAdded
    // has collected the step's contacts in m_arrived.
    connect(&doc->GetUndoStack(), &QUndoStack::indexChanged, this, &CAppView::ShowArrivals);
    connect(doc, &CAppDoc::noteShown, this, &CAppView::ShowNote);
}

// Keeps a pointer to the commands, which must therefore stay alive as long as the view uses them.
// The states are set at once because the calls to UpdateCommandStates made before this had no
// commands to work on.
void CAppView::ConnectCommands(const CCommands& commands) {
    m_pCommands = &commands;
    commands.Connect(ID_ADD_CONTACT, this, &CAppView::AddContact);
    commands.Connect(ID_ADD_EVENT, this, &CAppView::OnAddEvent);
    commands.Connect(ID_DELETE_ITEM, this, &CAppView::OnDelete);
    commands.Connect(ID_EDIT_CUT, this, &CAppView::OnCut);
    commands.Connect(ID_EDIT_COPY, this, &CAppView::OnCopy);
    commands.Connect(ID_EDIT_PASTE, this, &CAppView::OnPaste);
    commands.Connect(ID_EDIT_PROPERTIES, this, &CAppView::OnProperties);
    commands.Connect(ID_EDIT_SELECT_ALL, this, &CAppView::OnSelectAll);
    commands.Connect(ID_FILE_EXPORT_SELECTION, this, &CAppView::OnExportSelection);
    commands.Connect(ID_EDIT_FIND, this, &CAppView::OnFind);
    commands.Connect(ID_EDIT_FIND_DUPLICATES, this, &CAppView::OnFindDuplicates);
    commands.Connect(ID_FILE_PRINT, this, &CAppView::OnFilePrint);
    commands.Connect(ID_FILE_PRINT_PREVIEW, this, &CAppView::OnFilePrintPreview);
    UpdateCommandStates();
}

// Stored values are taken as text that may be damaged or from a window with other columns. Surplus
// widths are ignored, columns without a stored width keep theirs, and an unknown sort name or
// order gives ids ascending.
void CAppView::LoadSettings() {
    const QSettings settings(QStringLiteral("Velmoth"), QStringLiteral("ORV_GUI"));
    const QStringList widths = settings.value(QStringLiteral("View/ColumnWidths")).toStringList();
    QHeaderView& header = m_wndTree.GetHeaderCtrl();
    for (int i = 0; i < widths.size() && i < header.count(); ++i) {
        bool number = false;
        const int width = widths[i].toInt(&number);
        // The limits keep a damaged entry from hiding the other columns far off the screen; "abc",
        // -5 or 20000 leave the column as it is.
        if (number && width >= 0 && width <= 10000) header.resizeSection(i, width);
    }
    m_wndTree.UpdateColumns();

    const QString key = settings.value(QStringLiteral("View/SortBy")).toString();
    const bool down = settings.value(QStringLiteral("View/SortOrder")).toString() == QLatin1String("descending");
    SortKey sort = SortKey::Id;
    for (const SortKey each : {SortKey::LastName, SortKey::FirstName})
        if (key == QLatin1String(SortName(each))) sort = each;
    // SetSort runs even for the default order, because it also sets the header's title and arrow.
    SetSort(sort, down ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void CAppView::SaveSettings() const {
    QSettings settings(QStringLiteral("Velmoth"), QStringLiteral("ORV_GUI"));
    QStringList widths;
    // The natural widths are stored, not the widths shown, which printing uses: the last column is
    // stretched to fill the window, and its stretched width would depend on the size the window
    // happened to have.
    for (const int width : m_wndTree.GetNaturalColumnWidths()) widths << QString::number(width);
    settings.setValue(QStringLiteral("View/ColumnWidths"), widths);
    settings.setValue(QStringLiteral("View/SortBy"), QString::fromLatin1(SortName(m_sortKey)));
    settings.setValue(QStringLiteral("View/SortOrder"),
                      m_sortOrder == Qt::DescendingOrder ? QStringLiteral("descending") : QStringLiteral("ascending"));
}

void CAppView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
}

// The two children are placed by hand, not by a Qt layout, so whoever shows or hides the Find bar
// has to call this afterwards, as OnFind and CloseFind do.
void CAppView::LayOut() {
    // The tree covers the view, below the filter field while that shows.
    const int bar = m_pFindBar->isVisible() ? m_pFindBar->sizeHint().height() : 0;
    m_pFindBar->setGeometry(0, 0, width(), bar);
    // Without the lower limit a view lower than the bar would give a negative height: 20 pixels
    // with a bar of 28 would be -8, and become 0 here.
    m_wndTree.setGeometry(0, bar, width(), std::max(0, height() - bar));
}

// Sees the events of the Find field, the tree and the tree's viewport before they do. Returning
// true keeps an event from its widget; what is not handled here goes on as usual. The Escape test
// comes first because it holds for the field and the tree alike.
bool CAppView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && m_pFindBar->isVisible() &&
            (watched == m_pFindEdit || watched == &m_wndTree.GetTreeCtrl())) {
            CloseFind();
            return true;
        }
        if (watched == m_pFindEdit &&
            (key->key() == Qt::Key_Down || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // On to the rows found.
            CColumnTreeCtrl& tree = m_wndTree.GetTreeCtrl();
            // A caret that survived the filtering stays where it is; the first row is taken if
            // there is none, so that the arrow keys have a place to start from.
            if (!tree.currentItem() && tree.topLevelItemCount() > 0) tree.setCurrentItem(tree.topLevelItem(0));
            tree.setFocus();
            return true;
        }
    }
    const QEvent::Type type = event->type();
    // The viewport as it was when watched: the tree's own calls may not be
    // made while it is torn down.
    if (watched == m_pTreeViewport &&
        (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseMove)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        // A drag can begin only from a plain left press. A press with Shift or Ctrl, or with
        // another button, clears the remembered point, so a later move starts nothing.
        if (type == QEvent::MouseButtonPress)
            m_pressAt = mouse->button() == Qt::LeftButton && mouse->modifiers() == Qt::NoModifier
                            ? std::optional<QPoint>(at)
                            : std::nullopt;
        else if (type == QEvent::MouseButtonRelease)
            m_pressAt.reset();
        else if ((mouse->buttons() & Qt::LeftButton) && m_pressAt &&
                 (at - *m_pressAt).manhattanLength() >= QApplication::startDragDistance()) {
            // The point is forgotten before the drag starts, because the drag runs its own event
            // loop and the release that ends it need not arrive here. With a start distance of 10,
            // a press at (100, 50) and a move to (106, 54) give 6 + 4 = 10 and start the drag.
            // Consuming the move keeps the tree from treating it as its own.
            m_pressAt.reset();
            StartDrag();
            return true;
        }
    }
    if (watched == &m_wndTree.GetTreeCtrl()) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (enter && key->modifiers() == Qt::NoModifier && m_pCommands) {
                // Going through the action, not calling OnProperties, means a disabled Properties
                // command stays without effect on Enter too, since trigger does nothing on a
                // disabled action.
                if (QAction* properties = m_pCommands->Find(ID_EDIT_PROPERTIES)) properties->trigger();
                return true;
            }
            if (key->key() == Qt::Key_Menu || (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier)) {
                OpenContextMenuAtCaret();
                return true;
            }
        } else if (event->type() == QEvent::ContextMenu &&
                   static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
            OpenContextMenuAtCaret();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Takes up the two hints that concern the whole book and ignores others. Changes to single
// contacts come through the document's signals instead.
void CAppView::OnUpdate(CView*, int hint) {
    if (hint == CAppDoc::HINT_REBUILD) {
        Rebuild();
    } else if (hint == CAppDoc::HINT_CLEAR) {
        // The search texts and sort names are cached by contact id. The ids of the next book may
        // be the same ones, so entries left here would describe the wrong contacts.
        m_search.Clear();
        m_sortNames.clear();
        m_arrived.clear();
        CColumnTreeCtrl& tree = m_wndTree.GetTreeCtrl();
        tree.DeleteAllItems();
        // The empty book, so that contacts added to it show.
        if (m_pDocument) {
            m_rows.SetBook(&m_pDocument->m_contacts);
            tree.setModel(&m_rows);
        }
        UpdateBirthdaysToday();
        UpdateIdleMessage();
        UpdateCommandStates();
        // The notice is forced: the id in m_caretShown may equal the new one although the contact
        // behind it is gone or another.
        NotifyCaret(true);
        NotifyBookChanged();
    }
}

// Takes the whole book in afresh: caches are dropped, the model gets the book, and a search or
// group still in force is applied again. Painting is off in between, so the steps are not seen one
// by one; each path after setUpdatesEnabled(false) must reach the call that turns it on again.
void CAppView::Rebuild() {
    if (!m_pDocument) return;
    CWaitCursor wait;
    m_search.Clear();
    m_sortNames.clear();
    // Made again so that names follow the current collation. The cached sort keys are cleared with
    // it, because keys are comparable only when the same collator made them.
    m_collator = NameCollator();
    m_arrived.clear();
    CColumnTreeCtrl& tree = m_wndTree.GetTreeCtrl();
    m_wndTree.setUpdatesEnabled(false);
    tree.DeleteAllItems();

    // Rows and their texts are made as the tree asks for them; contact rows
    // arrive expanded.
    m_rows.SetBook(&m_pDocument->m_contacts);
    tree.setModel(&m_rows);
    // Comes after setModel, since Reshow puts the caret back only in a tree that already shows
    // m_rows.
    if (!m_findText.isEmpty() || m_group) Reshow();

    m_wndTree.setUpdatesEnabled(true);
    m_wndTree.repaint();
    m_wndTree.setFocus();
    UpdateBirthdaysToday();
    UpdateIdleMessage();
    UpdateCommandStates();
    NotifyCaret(true);
    NotifyBookChanged();
}

// Works out which contacts pass the search and the group, hands that and the sort order to the
// rows model, and restores caret and highlight. Everything that changes m_findText, m_group or the
// sort comes through here. Places are noted as contact ids, because tree items do not survive the
// change of rows.
void CAppView::Reshow() {
    if (!m_pDocument) return;
    CColumnTreeCtrl& tree = m_wndTree.GetTreeCtrl();
    // Just the contact is noted, so a caret on an address or event comes back on its contact's
    // row. If that contact is no longer shown, SetCaret does nothing.
    std::optional<quint32> caret;
    if (const CColumnTreeItem item = tree.currentItem(); item && tree.model() == &m_rows) {
        const CColumnTreeItem top = item.parent() ? item.parent() : item;
        caret = quint32(tree.GetItemData(top));
    }
    // Several rows highlighted stay highlighted where they are still shown.
    std::vector<RowPlace> selected;
    if (HasSelection())
        for (const CColumnTreeItem& item : tree.GetHighlightedItems())
            if (const std::optional<RowPlace> place = PlaceOf(item)) selected.push_back(*place);
    // Left without a value, this means every contact; an empty list means that none matched. The
    // two must not be confused.
    CContactTreeModel::Shown shown;
    const orv::ContactBook& book = m_pDocument->m_contacts;
    if (!m_findText.isEmpty() && m_group)
        shown = KeepGroup(book, m_search.Find(ContactFinder(m_findText), book), *m_group);
    else if (!m_findText.isEmpty())
        shown = m_search.Find(ContactFinder(m_findText), book);
    else if (m_group)
        shown = GroupMembers(book, *m_group);
    // Copied before the list is moved into the model. m_found is read only while a search or group
    // is in force, so it may keep old ids otherwise. It has to be ascending, since
    // OnContactRemoved looks ids up in it by binary search.
    if (shown) m_found = *shown;
    m_rows.SetOrderAndShown(CurrentOrder(), std::move(shown));
    if (caret) SetCaret(*caret, -1);
    // Set after the caret, so that the highlight stands whatever moving the caret did to it.
    if (!selected.empty()) {
        QList<CColumnTreeItem> rows;
        for (const RowPlace& place : selected)
            if (const CColumnTreeItem item = ItemAt(place)) rows.append(item);
        tree.SetHighlightedItems(rows);
    }
    UpdateIdleMessage();
    UpdateCommandStates();
}

// An empty order stands for the book's own, ids ascending, and spares the model a comparison per
// pair. Otherwise the function reads the sort key and direction when it is called, so after
// changing them the order must be handed over again, as SetSort does.
CContactTreeModel::Order CAppView::CurrentOrder() {
    if (m_sortKey == SortKey::Id && m_sortOrder == Qt::AscendingOrder) return {};
    return [this](quint32 a, quint32 b) { return Before(a, b); };
}

// The id may be one that was used before, as when a deletion is undone, so cached texts for it are
// dropped first. Within a step the id just joins m_stepAdded, and CatchUpWithStep adds the rows
// together.
void CAppView::OnContactAdded(quint32 key) {
    m_search.Forget(key);
    m_sortNames.erase(key);
    if (m_inStep)
        m_stepAdded.push_back(key);
    else
        m_rows.ContactAdded(key);
    // A step of the undo stack says it is done before control returns to
    // the event loop; what arrives otherwise (a sync) leaves the caret alone.
    if (m_arrived.empty()) QTimer::singleShot(0, this, [this] { m_arrived.clear(); });
    // ShowArrivals takes this list when the undo stack reports the step. If no report comes, the
    // timer armed with the first entry empties it, so a later step does not move the caret to
    // these contacts.
    m_arrived.push_back(key);
    NotifyBookChanged();
    if (!m_inStep) UpdateIdleMessage();
}

// Until OnStepEnds, additions and removals are collected, so that deleting or importing many
// contacts changes the rows once and not once for each contact.
void CAppView::OnStepBegins() {
    CatchUpWithStep();
    m_inStep = true;
}

// The collected changes go in first, because the caret, the counts and the command states below
// are read from the finished rows.
void CAppView::OnStepEnds() {
    CatchUpWithStep();
    m_inStep = false;
    // The caret's row may have gone or come with the step.
    NotifyCaret();
    UpdateIdleMessage();
    UpdateCommandStates();
}

// Passes the collected changes of a step to the rows model, removals before additions. Each list
// is swapped into a local one first, so that anything the model sets off finds the members empty
// and cannot apply the same ids twice. Calling it with nothing collected does nothing.
void CAppView::CatchUpWithStep() {
    if (!m_stepRemoved.empty()) {
        std::vector<quint32> removed;
        removed.swap(m_stepRemoved);
        // Has to come before the removal, as it looks up the rows that are about to go.
        ParkCaretBeside(removed);
        m_rows.ContactsRemoved(removed);
    }
    if (!m_stepAdded.empty()) {
        std::vector<quint32> added;
        added.swap(m_stepAdded);
        m_rows.ContactsAdded(added);
    }
}

// Puts the caret on the uppermost contact the step brought and highlights them all if there are
// several. Contacts hidden by a search or group have no row and are left out; if none is shown,
// the caret stays.
void CAppView::ShowArrivals() {
    if (m_arrived.empty()) return;
    std::vector<quint32> arrived;
    arrived.swap(m_arrived);
    CColumnTreeCtrl& tree = m_wndTree.GetTreeCtrl();
    if (tree.model() != &m_rows) return;
    QList<CColumnTreeItem> rows;
    for (const quint32 key : arrived)
        if (const QModelIndex index = m_rows.ContactIndex(key); index.isValid()) rows.append(CColumnTreeItem(index));
    if (rows.isEmpty()) return;
    // The ids arrive in the order they were added, which need not be the order on the screen, so
    // the lowest row number decides.
    const auto first = std::min_element(
        rows.begin(), rows.end(), [](const CColumnTreeItem& a, const CColumnTreeItem& b) { return a.row() < b.row(); });
    SetCaret(quint32(tree.GetItemData(*first)), -1);
    if (rows.size() > 1) tree.SetHighlightedItems(rows);
}

// Drops what is cached for the contact before the model is told, since the model may ask Before
// for its place, and that must read the new name. The caret notice is forced because the id is
// unchanged while its content is not.
void CAppView::OnContactChanged(quint32 key) {
    // A contact may be added and then changed within one step; its row must exist before the
    // change is passed on.
    CatchUpWithStep();
    m_search.Forget(key);
    m_sortNames.erase(key);
    m_rows.ContactChanged(key);
    UpdateCommandStates();
    if (key == m_caretShown) NotifyCaret(true);
    NotifyBookChanged();
}

// Within a step just the caches and m_found are brought up to date, and the row waits for
// CatchUpWithStep. Outside one the row goes at once and the caret is moved here.
void CAppView::OnContactRemoved(quint32 key) {
    if (m_inStep) {
        m_search.Forget(key);
        m_sortNames.erase(key);
        if (const auto found = std::lower_bound(m_found.begin(), m_found.end(), key);
            found != m_found.end() && *found == key)
            m_found.erase(found);
        m_stepRemoved.push_back(key);
        NotifyBookChanged();
        return;
    }
    // The caret goes to the contact that takes the removed one's place.
    CColumnTreeCtrl& tree = m_wndTree.GetTreeCtrl();
    const CColumnTreeItem caret = tree.currentItem();
    const CColumnTreeItem top = caret && caret.parent() ? caret.parent() : caret;
    const bool caretGoes = top && quint32(tree.GetItemData(top)) == key;
    // Read before the row goes, when the contact can still be found in the tree.
    const int row = caretGoes ? tree.indexOfTopLevelItem(top) : -1;
    m_search.Forget(key);
    m_sortNames.erase(key);
    if (const auto found = std::lower_bound(m_found.begin(), m_found.end(), key);
        found != m_found.end() && *found == key)
        m_found.erase(found);
    m_rows.ContactRemoved(key);
    if (caretGoes && tree.topLevelItemCount() > 0) {
        // The next contact has moved up into the same row number. If the last row was removed, the
        // new last one is taken: of rows 0 to 4, removing 4 leaves four rows, and min(4, 3) gives
        // 3.
        const CColumnTreeItem next = tree.topLevelItem(std::min(row, tree.topLevelItemCount() - 1));
        SetCaret(quint32(tree.GetItemData(next)), -1);
    }
    NotifyCaret();
    NotifyBookChanged();
    UpdateIdleMessage();
    UpdateCommandStates();
}

// Turns an item into a contact id and a child number, -1 for the contact's own row. Unlike the
// item, this stays meaningful when the rows are made anew; ItemAt turns it back.
std::optional<CAppView::RowPlace> CAppView::PlaceOf(const CColumnTreeItem& item) const {
    if (!item) return std::nullopt;
    auto& tree = const_cast<CColumnTreeWnd&>(m_wndTree).GetTreeCtrl();
    const CColumnTreeItem top = item.parent() ? item.parent() : item;
    return RowPlace{quint32(tree.GetItemData(top)), item == top ? -1 : item.row()};
}

// The result is an invalid item if the contact is not shown, so callers test it before use.
CColumnTreeItem CAppView::ItemAt(const RowPlace& place) const {
    const CColumnTreeItem contact(m_rows.ContactIndex(place.key));
    return place.child < 0 ? contact : contact.child(place.child);
}

void CAppView::ParkCaretBeside(const std::vector<quint32>& keys) {
    // Were the caret on one of them, each removal would move it to the next
    // and the tree would lay out all its rows again for every one. It goes
    // at once where it would end: the first row after it that stays, else
    // the last before it, while the rows are all still there.
    CColumnTreeCtrl& tree = m_wndTree.GetTreeCtrl();
    const CColumnTreeItem caret = tree.currentItem();
    if (tree.model() != &m_rows || keys.empty() || !caret) return;
    // Contacts hidden by the filter give row -1 and are skipped. The list is sorted because goes
    // searches it by halving.
    std::vector<int> rows;
    rows.reserve(keys.size());
    for (const quint32 key : keys)
        if (const int row = m_rows.ContactIndex(key).row(); row >= 0) rows.push_back(row);
    std::sort(rows.begin(), rows.end());
    const auto goes = [&rows](int row) { return std::binary_search(rows.begin(), rows.end(), row); };
    const int start = (caret.parent() ? caret.parent() : caret).row();
    if (!goes(start)) return;
    // With rows 0 to 7, the caret on 4 and rows 3, 4 and 5 going, this stops at 6. With the caret
    // on 6 and rows 5, 6 and 7 going, it runs off the end, starts again from 6 and walks up to 4.
    // If all rows go, it ends at -1 and the caret is left alone.
    int place = start;
    while (place < tree.topLevelItemCount() && goes(place)) ++place;
    if (place >= tree.topLevelItemCount())
        for (place = start; place >= 0 && goes(place);) --place;
    if (place < 0) return;
    SetCaret(quint32(tree.GetItemData(tree.topLevelItem(place))), -1);
}

// Moves the caret to a contact, or to its child row if child is 0 or more, and scrolls there. An
// id that is not shown changes nothing, so callers need not check first.
void CAppView::SetCaret(quint32 key, int child) {
    CColumnTreeCtrl& tree = m_wndTree.GetTreeCtrl();
    const QModelIndex contact = m_rows.ContactIndex(key);
    if (!contact.isValid() || tree.model() != &m_rows) return;
    CColumnTreeItem row(contact);
    // A child number past the end means the last child: 4 on a contact with three child rows gives
    // 2. Without child rows the contact's own row is taken.
    if (child >= 0 && row.childCount() > 0) row = row.child(std::min(child, row.childCount() - 1));
    tree.setCurrentItem(row);
    tree.scrollTo(row.index());
}

// Resolves a row to what a command works on: the contact's id and, for a child row, which address
// or event it is. No value comes back if the contact is no longer in the book or the child row
// matches nothing in it, so commands do not act on a stale row.
std::optional<CAppView::Target> CAppView::TargetOf(const CColumnTreeItem& item) const {
    if (!m_pDocument || !item) return std::nullopt;
    auto& tree = const_cast<CColumnTreeWnd&>(m_wndTree).GetTreeCtrl();
    const CColumnTreeItem top = item.parent() ? item.parent() : item;
    Target target;
    target.key = quint32(tree.GetItemData(top));
    const orv::Contact* contact = m_pDocument->m_contacts.find(target.key);
    if (!contact) return std::nullopt;
    if (!(item == top)) {
        target.child = ChildOfRow(*contact, top.indexOfChild(item));
        if (!target.child) return std::nullopt;
    }
    return target;
}

// The one row a command acts on: the highlighted one if there is exactly one, the caret's if none
// is highlighted. Several rows give no value, which is why commands that can take many ask
// HasSelection first.
std::optional<CAppView::Target> CAppView::RowTarget() const {
    auto& tree = const_cast<CColumnTreeWnd&>(m_wndTree).GetTreeCtrl();
    switch (tree.GetHighlightedCount()) {
        case 0: return TargetOf(tree.currentItem());
        case 1: return TargetOf(tree.GetHighlightedItems().constFirst());
        default: return std::nullopt;
    }
}

// Counts rows, not contacts: a contact and its address highlighted together are a selection,
// though just one contact is in it.
bool CAppView::HasSelection() const {
    return const_cast<CColumnTreeWnd&>(m_wndTree).GetTreeCtrl().GetHighlightedCount() > 1;
}

// With contact 7, its address and contact 9 highlighted, this gives 7 and 9. Without a selection
// it gives the contact of the single row, also when that row is an address or event, so callers
// for which this matters check RowTarget themselves.
std::vector<quint32> CAppView::GetTargetContacts() const {
    std::vector<quint32> keys;
    if (!HasSelection()) {
        if (const std::optional<Target> target = RowTarget()) keys.push_back(target->key);
        return keys;
    }
    auto& tree = const_cast<CColumnTreeWnd&>(m_wndTree).GetTreeCtrl();
    // In tree order a contact's rows come together: one key each.
    for (const CColumnTreeItem& item : tree.GetHighlightedItems())
        if (const std::optional<Target> target = TargetOf(item); target && (keys.empty() || keys.back() != target->key))
            keys.push_back(target->key);
    return keys;
}

void CAppView::UpdateCommandStates() {
    if (!m_pCommands) return;
    // Commands on a row need one; before a row is chosen Add Event would
    // have no contact to go to. With several rows highlighted, the
    // commands on contacts take theirs.
    const std::optional<Target> target = RowTarget();
    const bool selection = m_pDocument && HasSelection();
    const bool row = target.has_value();
    const auto enable = [this](int id, bool on) {
        if (QAction* action = m_pCommands->Find(id)) action->setEnabled(on);
    };
    enable(ID_ADD_EVENT, row);
    enable(ID_EDIT_PROPERTIES, row);
    enable(ID_DELETE_ITEM, row || selection);
    // A contact travels as its vCard; an address or an event alone is none.
    const bool contact = (row && !target->child) || selection;
    enable(ID_EDIT_CUT, contact);
    enable(ID_EDIT_COPY, contact);
    // Rows play no part in Paste: it adds to the book, so a document and cards on the clipboard
    // are enough.
    enable(ID_EDIT_PASTE, m_pDocument && m_clipboardHasCards);
    enable(ID_EDIT_SELECT_ALL, m_pDocument && m_wndTree.GetTreeCtrl().topLevelItemCount() > 0);
    enable(ID_EDIT_FIND_DUPLICATES, m_pDocument && m_pDocument->m_contacts.size() > 1);
    enable(ID_FILE_EXPORT_SELECTION, selection);
}

// Puts together the text shown while nothing else is: a note alone as long as it lasts, else
// selection, filter counts and birthdays, joined by semicolons. Searching within a group may give
// "3 of 120 contacts match in Family; Birthday today: Ann Lee". With nothing to say it sends an
// empty text, which clears the previous one.
void CAppView::UpdateIdleMessage() {
    if (!m_note.isEmpty()) {
        emit idleMessageChanged(m_note);
        return;
    }
    QStringList parts;
    if (m_pDocument && HasSelection()) {
        const std::size_t selected = GetTargetContacts().size();
        parts << (selected == 1 ? QCoreApplication::translate("View", "1 contact selected")
                                : QCoreApplication::translate("View", "%1 contacts selected").arg(selected));
    }
    if (!m_findText.isEmpty() && m_pDocument) {
        const auto total = qsizetype(m_pDocument->m_contacts.size());
        parts << (m_found.size() == 1 ? QCoreApplication::translate("View", "%1 of %2 contacts matches")
                                      : QCoreApplication::translate("View", "%1 of %2 contacts match"))
                     .arg(m_found.size())
                     .arg(total);
        // Added to the search's own part, so that both filters read as one phrase and not as two
        // counts.
        if (m_group) parts.back() += QCoreApplication::translate("View", " in %1").arg(BytesToDisplay(*m_group));
    } else if (m_group && m_pDocument) {
        parts << QCoreApplication::translate("View", "%1 of %2 contacts in %3")
                     .arg(m_found.size())
                     .arg(qsizetype(m_pDocument->m_contacts.size()))
                     .arg(BytesToDisplay(*m_group));
    }
    if (!m_birthdaysToday.isEmpty()) parts << m_birthdaysToday;
    emit idleMessageChanged(parts.join(QStringLiteral("; ")));
}

void CAppView::ShowNote(const QString& text) {
    m_note = text;
    // Starting a running timer begins its time again, so a second note is shown for its full time
    // and not for what the first had left.
    m_pNoteTimer->start(kNoteMs);
    UpdateIdleMessage();
}

void CAppView::OnHighlightChanged() {
    UpdateCommandStates();
    UpdateIdleMessage();
}

void CAppView::OnTreeSelChanged(int, const CColumnTreeItem& newItem, const CColumnTreeItem&) {
    UpdateCommandStates();
    NotifyCaret();
    // The tree also reports that no row is current any more, for example when the rows are
    // emptied; there is nothing to describe then.
    if (!newItem || !m_pDocument) return;
    CColumnTreeCtrl& tree = m_wndTree.GetTreeCtrl();
    m_pDocument->SetStatus(tree.GetItemText(newItem, 0).value_or(QString()), tree.GetCellValue(newItem, 0));
}

void CAppView::OnTreeRClick(int) {
    // The menu opens whether or not the click was on a row.
    if (m_pContextMenu) m_pContextMenu->popup(QCursor::pos());
}

// The keyboard's way to the menu: it opens under the caret's row, or at the top left corner of the
// rows if there is no caret, since the mouse may be anywhere.
void CAppView::OpenContextMenuAtCaret() {
    if (!m_pContextMenu) return;
    CColumnTreeCtrl& tree = m_wndTree.GetTreeCtrl();
    QPoint at(0, 0);
    if (const CColumnTreeItem caret = tree.currentItem()) {
        // Scrolls first, because the rectangle asked for next depends on the scroll position.
        tree.scrollTo(caret.index());
        const QRect row = tree.GetLabelRect(caret);
        at = QPoint(row.left(), row.bottom());
    }
    m_pContextMenu->popup(tree.viewport()->mapToGlobal(at));
}

// Gives the menu only while it is open, else null.
QMenu* CAppView::GetContextMenu() const {
    return m_pContextMenu && m_pContextMenu->isVisible() ? m_pContextMenu : nullptr;
}

void CAppView::OnHeaderClick(int, const CColumnTreeWnd::HeaderHitTest& hit) {
    // Just the Contact column sorts; clicks on the others, or beside the header's items, do
    // nothing.
    if (!(hit.flags & CColumnTreeWnd::HitOnHeader) || hit.iItem != 0) return;
    // The next order in the cycle.
    std::size_t at = 0;
    while (at < std::size(kSortSteps) && !(kSortSteps[at].key == m_sortKey && kSortSteps[at].order == m_sortOrder))
        ++at;
    // The steps cover each pair of key and direction, so the current one is found. From last name
    // descending, step 2, the next is first name ascending, step 3; from ids descending, step 5,
    // (5 + 1) % 6 leads back to step 0, the book's own order.
    const SortStep& next = kSortSteps[(at + 1) % std::size(kSortSteps)];
    SetSort(next.key, next.order);
    SaveSettings();
}

// Takes the new order and sorts the rows again if the tree shows a book. LoadSettings may call it
// before there is one; the order is then left with the model.
void CAppView::SetSort(SortKey key, Qt::SortOrder order) {
    if (key == m_sortKey && order == m_sortOrder) {
        // The order may be unchanged while the header has not been set up yet, as at the start, so
        // the header is set all the same.
        ShowHeaderSort();
        return;
    }
    CWaitCursor wait;
    m_sortKey = key;
    m_sortOrder = order;
    // Sort keys of the old collator must not be compared with those of the new one, so both are
    // replaced together.
    m_sortNames.clear();
    m_collator = NameCollator();
    ShowHeaderSort();
    if (m_wndTree.GetTreeCtrl().model() == &m_rows)
        Reshow();
    else
        m_rows.SetOrderAndShown(CurrentOrder(), std::nullopt);  // for the book still to come
}

void CAppView::ShowHeaderSort() {
    QHeaderView& header = m_wndTree.GetHeaderCtrl();
    QAbstractItemModel* titles = header.model();
    const bool own = m_sortKey == SortKey::Id && m_sortOrder == Qt::AscendingOrder;
    const QString title = m_sortKey == SortKey::LastName ? QCoreApplication::translate("View", "Contact by last name")
                          : m_sortKey == SortKey::FirstName
                              ? QCoreApplication::translate("View", "Contact by first name")
                              : QCoreApplication::translate("View", kColumns[0].title);
    // The title names the key because the arrow shows just the direction. Sorting by ids keeps the
    // plain title, and then descending order is told by the arrow alone.
    if (titles) titles->setHeaderData(0, Qt::Horizontal, title);
    // The book's own order, ids ascending, shows no arrow.
    header.setSortIndicatorShown(!own);
    header.setSortIndicator(own ? -1 : 0, m_sortOrder);
}

// Gives the contact's two sort keys, made at the first comparison and kept in m_sortNames, since a
// sort asks for each contact many times. Whoever changes a contact must erase its entry, as the
// document's signal handlers do. An id that is not in the book gets empty names.
const CAppView::SortNames& CAppView::NamesOf(quint32 key) {
    auto found = m_sortNames.find(key);
    if (found != m_sortNames.end()) return found->second;
    const orv::Contact* contact = m_pDocument ? m_pDocument->m_contacts.find(key) : nullptr;
    const QCollator& collator = m_collator;
    // Folded first, so that case does not count even where the collator
    // compares code points (the C locale).
    const auto folded = [&collator](const orv::Bytes& name) {
        return collator.sortKey(BytesToDisplay(name).toCaseFolded());
    };
    // A card without names sorts by what it is called (its FN, its
    // organisation) under both names.
    orv::Bytes last = contact ? contact->m_last : orv::Bytes(), first = contact ? contact->m_first : orv::Bytes();
    if (contact && first.empty() && last.empty()) first = last = interchange::shown_name(*contact);
    SortNames names{folded(last), folded(first)};
    return m_sortNames.emplace(key, std::move(names)).first->second;
}

// Whether contact a stands above contact b: by the chosen name, then the other name, then the id.
bool CAppView::Before(quint32 a, quint32 b) {
    // Descending swaps the two sides, which also turns the order of ties. For ids 3 and 5 the
    // question becomes whether 5 is less than 3, so 3 does not come before 5.
    if (m_sortOrder == Qt::DescendingOrder) std::swap(a, b);
    if (m_sortKey == SortKey::Id) return a < b;
    // This reference is still used after the next call, which may add an entry, so m_sortNames has
    // to be a container whose insertions leave references to its elements valid.
    const SortNames& x = NamesOf(a);
    const SortNames& y = NamesOf(b);
    const bool last = m_sortKey == SortKey::LastName;
    if (const int c = (last ? x.last : x.first).compare(last ? y.last : y.first)) return c < 0;
    if (const int c = (last ? x.first : x.last).compare(last ? y.first : y.last)) return c < 0;
    // The id makes the order total: two contacts of the same name keep a definite order, which a
    // sort needs to give the same result each time.
    return a < b;
}

void CAppView::OnFind() {
    // The search texts of every contact, made once before the first key.
    if (m_pDocument && !m_search.IsBuilt()) {
        CWaitCursor wait;
        m_search.Build(m_pDocument->m_contacts);
    }
    if (!m_pFindBar->isVisible()) {
        // LayOut reads whether the bar is visible, so the bar is shown first; otherwise it would
        // get no height.
        m_pFindBar->show();
        LayOut();
    }
    m_pFindEdit->setFocus(Qt::ShortcutFocusReason);
    m_pFindEdit->selectAll();
}

// Lists groups of contacts that look like one person and offers to merge the chosen one. After
// each merge the groups are searched afresh, since a merge changes or removes contacts the old
// groups name. It ends when the list is dismissed, no group is left or the document is gone.
void CAppView::OnFindDuplicates() {
    int choice = 0;
    while (m_pDocument) {
        std::vector<DuplicateGroup> groups;
        {
            CWaitCursor wait;
            groups = FindDuplicates(m_pDocument->m_contacts);
        }
        if (groups.empty()) {
            m_prompts.ShowMessage(QCoreApplication::translate("View", "No contacts look like one person."));
            return;
        }
        QStringList lines;
        for (const DuplicateGroup& group : groups) {
            QStringList names, signs;
            for (const quint32 key : group.keys)
                names << QStringLiteral("%1 %2").arg(key).arg(ContactName(key, *m_pDocument->m_contacts.find(key)));
            for (const DuplicateSign& sign : group.signs)
                signs << EscapeControls(QCoreApplication::translate("View", kSignKinds[sign.kind]) + QLatin1Char(' ') +
                                        BytesToDisplay(sign.value));
            lines << names.join(QStringLiteral(", ")) + QStringLiteral(": ") + signs.join(QStringLiteral(", "));
        }
        CDlgDuplicates list(lines, window());
        // Keeps the place in the list from round to round. If the last of five groups, number 4,
        // was merged and four are left, min(4, 3) chooses the new last one.
        list.m_nChoice = qMin(choice, static_cast<int>(groups.size()) - 1);
        if (list.DoModal(m_prompts) != IDOK || list.m_nChoice < 0) return;
        choice = list.m_nChoice;
        const DuplicateGroup& group = groups[static_cast<std::size_t>(choice)];
        std::vector<std::pair<quint32, const orv::Contact*>> contacts;
        for (const quint32 key : group.keys) contacts.emplace_back(key, m_pDocument->m_contacts.find(key));
        CDlgMerge merge(std::move(contacts), window());
        // Leaving the merge dialog goes back to the list with the same group chosen; it does not
        // end the command.
        if (merge.DoModal(m_prompts) != IDOK) continue;
        MergeContacts(*m_pDocument, merge.Keys(), merge.Choices());
    }
}

// Clearing the field sends textChanged, through which SetFindText shows the rows again. The focus
// goes to the tree so that it does not stay in a hidden field.
void CAppView::CloseFind() {
    m_pFindEdit->clear();  // shows every contact again
    m_pFindBar->hide();
    LayOut();
    m_wndTree.setFocus();
}

// No value means no group filter. Asking for the group already set does nothing, which spares the
// new layout of the rows.
void CAppView::SetGroupFilter(const std::optional<orv::Bytes>& group) {
    if (group == m_group) return;
    m_group = group;
    Reshow();
}

// No value means that neither search nor group is in force; an empty list means that they let no
// contact through.
std::optional<std::vector<quint32>> CAppView::GetNarrowedContacts() const {
    if (m_findText.isEmpty() && !m_group) return std::nullopt;
    return ShownContactsToPrint();
}

// Gives the contact the caret is in, also from one of its child rows. 0 stands for none, so it
// must not be the id of a contact.
quint32 CAppView::GetCaretContact() const {
    auto& tree = const_cast<CColumnTreeWnd&>(m_wndTree).GetTreeCtrl();
    const CColumnTreeItem item = tree.currentItem();
    if (!item || tree.model() != &m_rows) return 0;
    const CColumnTreeItem top = item.parent() ? item.parent() : item;
    return quint32(tree.GetItemData(top));
}

// Brings a contact into view from outside the tree, lifting the filters if they hide it. An id
// that is not in the book changes nothing, not even the filters.
void CAppView::SelectContact(quint32 key) {
    if (!m_pDocument || !m_pDocument->m_contacts.find(key)) return;
    if (!m_rows.ContactIndex(key).isValid()) {
        // Hidden by Find or a group: every contact again.
        m_group.reset();
        if (m_pFindBar->isVisible())
            CloseFind();
        else
            m_pFindEdit->clear();
        // Clearing an empty field sends no textChanged, so where just the group hid the contact
        // this call is what shows it. The group is reset first, so that the rows made by clearing
        // the text are already free of it.
        Reshow();
        NotifyBookChanged();  // the groups list shows "All contacts" again
    }
    SetCaret(key, -1);
    CColumnTreeCtrl& tree = m_wndTree.GetTreeCtrl();
    if (const QModelIndex index = m_rows.ContactIndex(key); index.isValid())
        tree.SetHighlightedItems({CColumnTreeItem(index)});
    m_wndTree.setFocus();
}

// Tells listeners when the caret enters another contact; moves between the rows of one contact
// stay silent. With always set it also speaks for the same id, for when the content behind it has
// changed.
void CAppView::NotifyCaret(bool always) {
    const quint32 key = GetCaretContact();
    if (key == m_caretShown && !always) return;
    m_caretShown = key;
    emit caretContactChanged(key);
}

// Joins the many changes of one step into a single notice, sent once control is back in the event
// loop. Importing 500 contacts calls this 500 times and emits bookChanged once.
void CAppView::NotifyBookChanged() {
    if (m_bookChangeDue) return;
    m_bookChangeDue = true;
    QTimer::singleShot(0, this, [this] {
        // Reset before the signal, so that a change made by a listener asks for a new notice and
        // is not lost.
        m_bookChangeDue = false;
        UpdateBirthdaysToday();
        UpdateIdleMessage();
        emit bookChanged();
    });
}

// Works out who has a birthday today and sets the timer for the next day. Since it also runs after
// each change of the book, the timer is started again each time, which replaces the earlier wait.
void CAppView::UpdateBirthdaysToday() {
    const QDateTime now = QDateTime::currentDateTime();
    m_birthdaysToday.clear();
    if (m_pDocument) {
        QStringList names;
        const orv::ContactBook& book = m_pDocument->m_contacts;
        for (const UpcomingEvent& each : UpcomingEvents(book, now.date(), 0))
            if (const orv::Contact* contact = book.find(each.key); contact && each.birthday)
                names << ContactName(each.key, *contact);
        // The text shows names alone, so two contacts called the same would look like one name
        // repeated.
        names.removeDuplicates();
        if (!names.isEmpty())
            m_birthdaysToday =
                QCoreApplication::translate("View", "Birthday today: %1").arg(names.join(QStringLiteral(", ")));
    }
    // Again just after midnight.
    const QDateTime midnight(now.date().addDays(1), QTime(0, 0, 1));
    // At 23:59:00 the wait is 61 seconds. A day on which the clocks go back can last 25 hours, so
    // the limit of 24 may end the wait too early; this method then runs again on the same date and
    // waits for the rest.
    m_pMidnight->start(int(std::min<qint64>(now.msecsTo(midnight), 24 * 3600 * 1000)));
}

// Takes the contacts a command would act on, so a drag from an address row carries its contact.
// The data has a form of its own that DraggedContactsOf recognises, by which the drop handlers
// below turn away contacts of this tree.
void CAppView::StartDrag() {
    if (!m_pDocument) return;
    const std::vector<quint32> keys = GetTargetContacts();
    if (keys.empty()) return;
    auto* drag = new QDrag(this);
    drag->setMimeData(DraggedContactsMimeData(m_pDocument->m_contacts, keys));
    drag->exec(Qt::CopyAction);
}

// Serves both callers in code and the field itself. A text that differs from the field's is put
// there first and comes back through textChanged, where both agree and the filter is applied; so
// field and filter cannot differ.
void CAppView::SetFindText(const QString& text) {
    if (m_pFindEdit->text() != text) {
        m_pFindEdit->setText(text);  // comes back here through textChanged
        return;
    }
    if (text == m_findText) return;
    m_findText = text;
    Reshow();
}
// Gives true only if the contact was added; leaving the dialog or an id of 0 from the document
// gives false. The leading :: on the call is needed, since the plain name would find this method
// and not the document's function.
bool CAppView::AddContact() {
    CDlgEdit dlg(QCoreApplication::translate("View", "Add a new contact"), window());
    if (m_pDocument) dlg.SetBookKinds(m_pDocument->m_contacts);
    if (dlg.DoModal(m_prompts) != IDOK || !m_pDocument) return false;
    // The caret goes to it as to every contact that arrives.
    return ::AddContact(*m_pDocument, dlg.GetContact(orv::Contact())) != 0;
}

void CAppView::OnAddEvent() {
    const std::optional<Target> target = RowTarget();
    if (!target || !m_pDocument) return;
    CDlgEvent dlg(window());
    if (dlg.DoModal(m_prompts) != IDOK) return;
    const EventInput input = EventFromDialog(dlg);
    if (::AddEvent(*m_pDocument, target->key, input)) {
        const orv::Contact* contact = m_pDocument->m_contacts.find(target->key);
        // Goes to the contact's last child row: with 2 addresses and 3 events, counting the new
        // one, that is number 4, counted from 0.
        SetCaret(target->key, contact ? int(contact->m_addresses.size() + contact->m_events.size()) - 1 : -1);
    }
}

// With several rows highlighted their whole contacts go, also where just an address or event is
// highlighted. A single row removes exactly what it shows: the contact, one address or one event.
void CAppView::OnDelete() {
    if (!m_pDocument) return;
    if (HasSelection()) {
        DeleteContacts(*m_pDocument, GetTargetContacts());
        return;
    }
    const std::optional<Target> target = RowTarget();
    if (!target) return;
    if (!target->child)
        DeleteContact(*m_pDocument, target->key);
    else if (target->child->kind == ContactRow::Address)
        DeleteAddress(*m_pDocument, target->key, target->child->index);
    else
        DeleteEvent(*m_pDocument, target->key, target->child->index);
}

void CAppView::OnCopy() {
    if (!m_pDocument) return;
    if (!HasSelection()) {
        // One row: a contact's; an address or an event alone is no card.
        const std::optional<Target> target = RowTarget();
        if (!target || target->child) return;
    }
    const std::vector<quint32> keys = GetTargetContacts();
    if (!keys.empty()) QGuiApplication::clipboard()->setMimeData(ContactsMimeData(m_pDocument->m_contacts, keys));
}

// Takes the same rows as OnCopy and then deletes their contacts. The copy comes first because the
// cards are made from the contacts in the book.
void CAppView::OnCut() {
    if (!m_pDocument) return;
    if (!HasSelection()) {
        const std::optional<Target> target = RowTarget();
        if (!target || target->child) return;
    }
    const std::vector<quint32> keys = GetTargetContacts();
    if (keys.empty()) return;
    OnCopy();
    // Undo says what the user did: "Undo Cut Ann Lee".
    DeleteContacts(*m_pDocument, keys, QStringLiteral("Cut"));
}

void CAppView::OnPaste() {
    if (!m_pDocument) return;
    // Read from the clipboard again and not judged by m_clipboardHasCards, so that what is
    // imported is what is there now.
    const QByteArray cards = VcardBytesOf(QGuiApplication::clipboard()->mimeData());
    if (!cards.isEmpty()) ImportText(*m_pDocument, cards, m_prompts);
}

void CAppView::OnSelectAll() {
    CColumnTreeCtrl& tree = m_wndTree.GetTreeCtrl();
    const int count = tree.topLevelItemCount();
    if (count == 0) return;
    CWaitCursor wait;
    // A tree without a caret gets one on the first row. This comes before the highlight is set, so
    // that moving the caret cannot undo it.
    if (!tree.currentItem()) SetCaret(quint32(tree.GetItemData(tree.topLevelItem(0))), -1);
    QList<CColumnTreeItem> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) rows.append(tree.topLevelItem(i));
    tree.SetHighlightedItems(rows);
}

void CAppView::OnExportSelection() {
    if (!m_pDocument || !HasSelection()) return;
    // The contacts are fixed before the file dialog opens, so what is written is what was selected
    // when the command was given.
    const std::vector<quint32> keys = GetTargetContacts();
    FileDialogRequest request;
    request.open = false;
    request.filters = ExportFilters();
    request.suffixFromFilter = true;
    request.fileMode = QFileDialog::AnyFile;
    request.acceptMode = QFileDialog::AcceptSave;
    request.confirmOverwrite = true;
    // Beside the book, named after it.
    if (!m_pDocument->GetPathName().isEmpty()) {
        QString name = m_pDocument->GetPathName();
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        // The dot counts only after the last slash. "/home/ann/book.vcf" becomes "/home/ann/book",
        // while "/home/a.b/book" has its dot at 7 and its last slash at 9 and stays whole; cutting
        // there would lose part of the folder's name.
        if (dot > name.lastIndexOf(QLatin1Char('/'))) name.truncate(dot);
        request.initialName = QCoreApplication::translate("View", "%1 selection.vcf").arg(name);
    }
    const std::optional<FileChoice> choice = m_prompts.ChooseFiles(request);
    if (!choice || choice->paths.isEmpty()) return;
    ExportToFile(*m_pDocument, choice->paths.constFirst(), FormatOfFilter(choice->filter), keys);
}

void CAppView::dragEnterEvent(QDragEnterEvent* event) {
    // Contacts dragged out of this tree go to a group, not in again.
    if (!DraggedContactsOf(event->mimeData()).empty()) return;
    if (m_pDocument && (!VcardFilesOf(event->mimeData()).isEmpty() || !VcardBytesOf(event->mimeData()).isEmpty()))
        event->acceptProposedAction();
}

// Gives the same answer as dragEnterEvent at each move, so that the drop stays allowed all the way
// over the view.
void CAppView::dragMoveEvent(QDragMoveEvent* event) {
    if (!DraggedContactsOf(event->mimeData()).empty()) return;
    if (m_pDocument && (!VcardFilesOf(event->mimeData()).isEmpty() || !VcardBytesOf(event->mimeData()).isEmpty()))
        event->acceptProposedAction();
}

void CAppView::dropEvent(QDropEvent* event) {
    if (!m_pDocument || !DraggedContactsOf(event->mimeData()).empty()) return;
    const QStringList files = VcardFilesOf(event->mimeData());
    // Files come before text: if a drop carries both, just the files are imported, so the same
    // cards do not come in twice. Files and cards are copied here because the event and its data
    // are gone when the import runs.
    const QByteArray cards = files.isEmpty() ? VcardBytesOf(event->mimeData()) : QByteArray();
    if (files.isEmpty() && cards.isEmpty()) return;
    event->acceptProposedAction();
    // The drag's source waits until the drop returns: the import runs after it.
    QMetaObject::invokeMethod(
        this,
        [this, files, cards] {
            if (files.isEmpty())
                ImportText(*m_pDocument, cards, m_prompts);
            else
                ImportFiles(*m_pDocument, files);
        },
        Qt::QueuedConnection);
}

// Opens the editor that fits the row: contact, address or event. With several rows highlighted
// RowTarget gives nothing, so nothing opens.
void CAppView::OnProperties() {
    const std::optional<Target> target = RowTarget();
    if (!target) return;
    if (!target->child)
        EditContactRow(target->key);
    else if (target->child->kind == ContactRow::Address)
        EditAddressRow(target->key, target->child->index);
    else
        EditEventRow(target->key, target->child->index);
}

void CAppView::EditContactRow(quint32 key) {
    const orv::Contact* contact = m_pDocument->m_contacts.find(key);
    if (!contact) return;
    CDlgEdit dlg(QCoreApplication::translate("View", "Edit Contact"), window());
    dlg.SetContact(*contact);
    dlg.SetBookKinds(m_pDocument->m_contacts);
    if (dlg.DoModal(m_prompts) != IDOK) return;
    // Taken again: nothing keeps a pointer into the book across a dialog.
    contact = m_pDocument->m_contacts.find(key);
    // The dialog's entries are laid over the contact as it is now, not as it was when the dialog
    // opened. If it has been removed in the meantime, the entries are dropped.
    if (contact) EditContact(*m_pDocument, key, dlg.GetContact(*contact));
}

void CAppView::EditAddressRow(quint32 key, std::size_t index) {
    const orv::Contact* contact = m_pDocument->m_contacts.find(key);
    if (!contact || index >= contact->m_addresses.size()) return;
    CDlgAddress dlg(QCoreApplication::translate("View", "Change the address"), window());
    dlg.m_address = contact->m_addresses[index];
    if (dlg.DoModal(m_prompts) != IDOK) return;
    contact = m_pDocument->m_contacts.find(key);
    // The contact may have changed while the dialog was open, so the index is checked again before
    // it is used.
    if (!contact || index >= contact->m_addresses.size()) return;
    // The change is made on a copy and handed over as a whole, so that it goes through the
    // document, which signals it to its views, and not past it.
    orv::Contact edited = *contact;
    edited.m_addresses[index] = dlg.m_address;
    EditContact(*m_pDocument, key, edited);
}

void CAppView::EditEventRow(quint32 key, std::size_t index) {
    const orv::Contact* contact = m_pDocument->m_contacts.find(key);
    if (!contact || index >= contact->m_events.size()) return;
    CDlgEvent dlg(window());
    dlg.SetEvent(*contact->m_events[index]);
    if (dlg.DoModal(m_prompts) != IDOK) return;
    EditEvent(*m_pDocument, key, index, EventFromDialog(dlg));
}

// The contacts as the tree lists them, in its order and under its filters, without those that are
// hidden. GetNarrowedContacts uses the same list.
std::vector<quint32> CAppView::ShownContactsToPrint() const {
    auto& tree = const_cast<CColumnTreeWnd&>(m_wndTree).GetTreeCtrl();
    std::vector<quint32> keys;
    if (!m_pDocument || tree.model() != &m_rows) return keys;
    keys.reserve(std::size_t(tree.topLevelItemCount()));
    for (int i = 0; i < tree.topLevelItemCount(); ++i) keys.push_back(quint32(tree.GetItemData(tree.topLevelItem(i))));
    return keys;
}

std::vector<quint32> CAppView::SelectedContactsToPrint() const {
    // What a command on contacts would act on: the highlighted ones.
    return GetTargetContacts();
}

// Copies the tree as it stands into a sheet that no longer depends on it: titles, widths, font and
// the rows of the job's contacts. The titles are read from the header, so a sorted tree prints
// "Contact by last name". Contacts without a row are left out.
PrintSheet CAppView::MakePrintSheet(const PrintJob& job) const {
    PrintSheet sheet;
    auto& wnd = const_cast<CColumnTreeWnd&>(m_wndTree);
    CColumnTreeCtrl& tree = wnd.GetTreeCtrl();
    const QAbstractItemModel* header = wnd.GetHeaderCtrl().model();
    const int columns = int(wnd.GetColumnWidths().size());
    for (int i = 0; i < columns; ++i)
        sheet.titles << (header ? header->headerData(i, Qt::Horizontal).toString() : QString());
    sheet.widths = wnd.GetColumnWidths();
    sheet.indent = tree.indentation();
    sheet.font = tree.font();
    if (const QScreen* screen = this->screen()) sheet.screenDpi = screen->logicalDotsPerInchX();

    // Takes itself as its first argument, since a lambda cannot call itself by name. A collapsed
    // contact gives just its own row, so the print shows what the screen shows.
    const auto add = [&](auto&& self, const CColumnTreeItem& item, int depth) -> void {
        PrintRow row;
        row.depth = depth;
        for (int i = 0; i < columns; ++i) row.texts << tree.GetItemText(item, i).value_or(QString());
        sheet.rows.push_back(std::move(row));
        if (tree.isExpanded(item))
            for (int c = 0; c < item.childCount(); ++c) self(self, item.child(c), depth + 1);
    };
    sheet.rows.reserve(job.keys.size() * 4);
    for (const quint32 key : job.keys)
        if (const QModelIndex contact = m_rows.ContactIndex(key); contact.isValid() && tree.model() == &m_rows)
            add(add, CColumnTreeItem(contact), 0);
    return sheet;
}

// Makes a block for each contact of the job, read from the book and not from the tree, so
// collapsed rows make no difference. Ids no longer in the book are skipped, and the heading counts
// the blocks made, not the ids asked for.
AddressListSheet CAppView::MakeAddressList(const PrintJob& job) const {
    AddressListSheet sheet;
    if (!m_pDocument) return sheet;
    sheet.title = m_pDocument->GetTitle();
    sheet.font = const_cast<CColumnTreeWnd&>(m_wndTree).GetTreeCtrl().font();
    sheet.blocks.reserve(job.keys.size());
    for (const quint32 key : job.keys)
        if (const orv::Contact* contact = m_pDocument->m_contacts.find(key))
            sheet.blocks.push_back(ContactBlockOf(*contact, [](const orv::DateTime& date, bool withoutYear) {
                return LocalizedDate(date, withoutYear, TextLocale());
            }));
    const qsizetype count = qsizetype(sheet.blocks.size());
    const QString contacts = count == 1 ? QCoreApplication::translate("View", "1 contact")
                                        : QCoreApplication::translate("View", "%1 contacts").arg(count);
    // The heading says how the contacts were chosen: by selection, by search or all. In the plural
    // search text the count fills %1 first and the search text then %2; in the singular text,
    // which holds no count, the search text is %1. A group is named after a search or the whole
    // list, but not after a selection, which was picked by hand.
    if (job.selection)
        sheet.subtitle = count == 1 ? QCoreApplication::translate("View", "1 selected contact")
                                    : QCoreApplication::translate("View", "%1 selected contacts").arg(count);
    else if (!m_findText.isEmpty())
        sheet.subtitle =
            (count == 1 ? QCoreApplication::translate("View", "1 contact matching \u201c%1\u201d")
                        : QCoreApplication::translate("View", "%1 contacts matching \u201c%2\u201d").arg(count))
                .arg(m_findText);
    else
        sheet.subtitle = contacts;
    if (!job.selection && m_group)
        sheet.subtitle += QCoreApplication::translate("View", " in %1").arg(BytesToDisplay(*m_group));
    return sheet;
}

// The one way to paper for both the Print command and the preview, so that they cannot differ in
// content. The layout is read from the job, not from the printer, and the result is that of the
// print function called.
int CAppView::OnPrint(QPrinter& printer, const PrintJob& job) const {
    CWaitCursor wait;
    if (job.layout == PrintLayout::Tree) return PrintRows(printer, MakePrintSheet(job));
    return PrintAddressList(printer, MakeAddressList(job));
}

void CAppView::OnFilePrint() {
    QPrinter& printer = m_printer.Get();
    // Every print starts with all pages of all contacts; Selection is
    // offered while there is one.
    printer.setPrintRange(QPrinter::AllPages);
    QPrintDialog dialog(&printer, window());
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile |
                                                       QAbstractPrintDialog::PrintShowPageSize |
                                                       QAbstractPrintDialog::PrintPageRange;
    // Without highlighted rows the caret's contact counts as the selection, so Selection is also
    // offered then, for that one contact.
    if (!SelectedContactsToPrint().empty()) options |= QAbstractPrintDialog::PrintSelection;
    dialog.setOptions(options);
    auto* contents = new CPrintOptions(m_printer.GetLayout(), CPrintOptions::DialogTab);
    dialog.setOptionTabs({contents});  // the dialog owns it from now on
    if (m_prompts.RunModal(dialog) != QDialog::Accepted) return;
    // Kept only when the dialog is accepted, so leaving it does not change what the next print or
    // preview shows.
    m_printer.SetLayout(contents->GetLayout());

    PrintJob job;
    job.layout = m_printer.GetLayout();
    // Taken now: the book may have changed while the dialog was open.
    job.selection = printer.printRange() == QPrinter::Selection;
    job.keys = job.selection ? SelectedContactsToPrint() : ShownContactsToPrint();
    OnPrint(printer, job);
}

void CAppView::OnFilePrintPreview() {
    QPrinter& printer = m_printer.Get();
    printer.setPrintRange(QPrinter::AllPages);  // the preview shows every page
    QPrintPreviewDialog dialog(&printer, window());
    dialog.setWindowTitle(QCoreApplication::translate("Commands", FindCommandDef(ID_FILE_PRINT_PREVIEW)->toolTip));
    // Pages are read here: most of the screen, where Qt would open a small window.
    if (const QScreen* screen = window()->screen()) {
        // On a screen with 1920 by 1040 usable pixels this asks for 1536 by 832. The dialog's own
        // size wins if it is larger, but not beyond the usable area.
        const QSize room = screen->availableGeometry().size() * 0.8;
        dialog.resize(dialog.sizeHint().expandedTo(room).boundedTo(screen->availableGeometry().size()));
    }
    // Qt asks for the pages when the preview opens and after each updatePreview. The job is made
    // anew each time, so a layout chosen in the tool bar takes effect at once.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
        PrintJob job;
        job.layout = m_printer.GetLayout();
        job.keys = ShownContactsToPrint();
        OnPrint(*target, job);
    });
    // The choice of what is printed, beside the preview's own tools.
    auto* bar = dialog.findChild<QToolBar*>();
    auto* preview = dialog.findChild<QPrintPreviewWidget*>();
    // The dialog has no access function for its tool bar and pages, so they are looked up among
    // its children. If either is not found, the choice is left out and the preview still opens
    // with the layout chosen last.
    if (bar && preview) {
        bar->addSeparator();
        auto* contents = new CPrintOptions(m_printer.GetLayout(), CPrintOptions::ToolBar);
        bar->addWidget(contents);
        connect(contents, &CPrintOptions::layoutChanged, preview, [this, preview](PrintLayout layout) {
            m_printer.SetLayout(layout);
            preview->updatePreview();
        });
    }
    m_prompts.RunModal(dialog);
}

}  // namespace orv::gui
