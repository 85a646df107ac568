#include "app/gui/app_view.h"

#include "app/document/app_doc.h"
#include "app/document/contact_edits.h"
#include "app/document/text_codec.h"
#include "app/gui/app_printer.h"
#include "app/gui/commands.h"
#include "app/gui/dlg_address.h"
#include "app/gui/dlg_edit.h"
#include "app/gui/dlg_event.h"
#include "app/gui/icons.h"
#include "app/gui/resource.h"
#include "app/gui/user_prompts.h"
#include "app/gui/wait_cursor.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QResizeEvent>
#include <QScreen>
#include <QSet>
#include <QSettings>

#include <algorithm>
#include <optional>

namespace {

struct ColumnDef {
    const char* title;
    int width;
};
constexpr ColumnDef kColumns[] = {{"Contact", 200}, {"", 240}, {"", 160}, {"", 160}};

// What the event editor hands over; details the user left alone keep their
// stored bytes.
EventInput EventFromDialog(const CDlgEvent& dlg, const orv::Bytes* storedDetails) {
    EventInput input;
    input.type = UserToBytes(dlg.m_strType);
    input.year = dlg.m_dtDate.year();
    input.month = dlg.m_dtDate.month();
    input.day = dlg.m_dtDate.day();
    // The hour shown is the hour: "08" is 8.
    input.hour = dlg.m_strHour.toInt();
    input.minute = dlg.m_strMinute.toInt();
    input.details = storedDetails ? EditedBytes(*storedDetails, dlg.m_strDetails) : UserToBytes(dlg.m_strDetails);
    return input;
}

}  // namespace

CAppView::CAppView(IUserPrompts& prompts, CAppPrinter& printer, QWidget* parent)
    : QWidget(parent), m_wndTree(nullptr, IDC_TREE_WND), m_prompts(prompts), m_printer(printer) {
    m_wndTree.Create(this, IDC_TREE_WND, QRect());
    m_ImageList = TreeImages();
    CColumnTreeCtrl& tree = m_wndTree.GetTreeCtrl();
    tree.SetImageList(m_ImageList);
    for (int i = 0; i < int(std::size(kColumns)); ++i) {
        if (m_wndTree.InsertColumn(i, QString::fromLatin1(kColumns[i].title), kColumns[i].width) >= 0)
            m_wndTree.UpdateColumns();
    }
    setFocusProxy(&m_wndTree);
    tree.installEventFilter(this);

    connect(&m_wndTree, &CColumnTreeWnd::selChanged, this, &CAppView::OnTreeSelChanged);
    connect(&m_wndTree, &CColumnTreeWnd::rClick, this, &CAppView::OnTreeRClick);
    // A double-click on a row opens its editor, as Enter does.
    connect(&m_wndTree, &CColumnTreeWnd::dblClk, this, [this] {
        if (QAction* properties = m_pCommands ? m_pCommands->Find(ID_EDIT_PROPERTIES) : nullptr) properties->trigger();
    });
}

CAppView::~CAppView() {
    if (m_pDocument) m_pDocument->RemoveView(this);
}

void CAppView::SetDocument(CAppDoc* doc) {
    if (m_pDocument) {
        m_pDocument->RemoveView(this);
        disconnect(m_pDocument, nullptr, this, nullptr);
    }
    m_pDocument = doc;
    if (!doc) return;
    doc->AddView(this);
    for (auto signal : {&CAppDoc::contactAdded, &CAppDoc::contactChanged, &CAppDoc::contactRemoved})
        connect(doc, signal, this, &CAppView::OnContactChanged);
}

void CAppView::ConnectCommands(const CCommands& commands) {
    m_pCommands = &commands;
    commands.Connect(ID_ADD_CONTACT, this, &CAppView::AddContact);
    commands.Connect(ID_ADD_EVENT, this, &CAppView::OnAddEvent);
    commands.Connect(ID_DELETE_ITEM, this, &CAppView::OnDelete);
    commands.Connect(ID_EDIT_PROPERTIES, this, &CAppView::OnProperties);
    commands.Connect(ID_FILE_PRINT, this, &CAppView::OnFilePrint);
    commands.Connect(ID_FILE_PRINT_PREVIEW, this, &CAppView::OnFilePrintPreview);
    UpdateCommandStates();
}

void CAppView::LoadSettings() {
    QSettings settings(QStringLiteral("Velmoth"), QStringLiteral("ORV_GUI"));
    const QStringList widths = settings.value(QStringLiteral("View/ColumnWidths")).toStringList();
    QHeaderView& header = m_wndTree.GetHeaderCtrl();
    for (int i = 0; i < widths.size() && i < header.count(); ++i) {
        bool number = false;
        const int width = widths[i].toInt(&number);
        if (number && width >= 0 && width <= 10000) header.resizeSection(i, width);
    }
    m_wndTree.UpdateColumns();
}

void CAppView::SaveSettings() const {
    QSettings settings(QStringLiteral("Velmoth"), QStringLiteral("ORV_GUI"));
    QStringList widths;
    for (const int width : m_wndTree.GetColumnWidths()) widths << QString::number(width);
    settings.setValue(QStringLiteral("View/ColumnWidths"), widths);
}

void CAppView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_wndTree.setGeometry(QRect(QPoint(0, 0), event->size()));
}

bool CAppView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_wndTree.GetTreeCtrl()) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (enter && key->modifiers() == Qt::NoModifier && m_pCommands) {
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

void CAppView::OnUpdate(CView*, int hint) {
    if (hint == CAppDoc::HINT_REBUILD) {
        Rebuild();
    } else if (hint == CAppDoc::HINT_CLEAR) {
        m_wndTree.GetTreeCtrl().DeleteAllItems();
        UpdateCommandStates();
    }
}

void CAppView::Rebuild() {
    if (!m_pDocument) return;
    CWaitCursor wait;
    CColumnTreeCtrl& tree = m_wndTree.GetTreeCtrl();
    m_wndTree.setUpdatesEnabled(false);
    tree.DeleteAllItems();

    QTreeWidgetItem* contact = nullptr;
    for (const ContactRow& row : ContactRows(m_pDocument->m_contacts)) {
        const bool isContact = row.kind == ContactRow::Contact;
        const int image = isContact ? 0 : 1;
        QTreeWidgetItem* item =
            tree.InsertItem(BytesToDisplay(row.columns[0]), image, image, isContact ? nullptr : contact);
        if (!item) continue;
        tree.SetItemData(item, row.itemData);
        for (int col = 1; col < int(row.columns.size()); ++col)
            if (!row.columns[col].empty()) tree.SetItemText(item, col, BytesToDisplay(row.columns[col]));
        if (isContact) {
            if (contact) contact->setExpanded(true);
            contact = item;
        }
    }
    if (contact) contact->setExpanded(true);

    m_wndTree.setUpdatesEnabled(true);
    m_wndTree.repaint();
    m_wndTree.setFocus();
    UpdateCommandStates();
}

void CAppView::OnContactChanged(quint32 key) {
    // The tree is built again, and the caret goes back to where it was:
    // the same row of the same contact, or when that contact is gone the
    // contact now at its place.
    CColumnTreeCtrl& tree = m_wndTree.GetTreeCtrl();
    QTreeWidgetItem* caret = tree.currentItem();
    std::optional<quint32> caretKey;
    int caretChild = -1;
    int caretTop = -1;
    QSet<quint32> collapsed;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        if (!tree.topLevelItem(i)->isExpanded()) collapsed.insert(quint32(tree.GetItemData(tree.topLevelItem(i))));
    if (caret) {
        QTreeWidgetItem* top = caret->parent() ? caret->parent() : caret;
        caretKey = quint32(tree.GetItemData(top));
        caretChild = caret->parent() ? top->indexOfChild(caret) : -1;
        caretTop = tree.indexOfTopLevelItem(top);
    }
    Rebuild();
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        if (collapsed.contains(quint32(tree.GetItemData(tree.topLevelItem(i)))))
            tree.topLevelItem(i)->setExpanded(false);
    if (!caretKey) return;
    if (m_pDocument->m_contacts.find(*caretKey)) {
        SetCaret(*caretKey, caretChild);
    } else if (tree.topLevelItemCount() > 0 && key == *caretKey) {
        QTreeWidgetItem* next = tree.topLevelItem(std::min(caretTop, tree.topLevelItemCount() - 1));
        SetCaret(quint32(tree.GetItemData(next)), -1);
    }
}

void CAppView::SetCaret(quint32 key, int child) {
    CColumnTreeCtrl& tree = m_wndTree.GetTreeCtrl();
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = tree.topLevelItem(i);
        if (quint32(tree.GetItemData(top)) != key) continue;
        QTreeWidgetItem* row = top;
        if (child >= 0 && top->childCount() > 0) row = top->child(std::min(child, top->childCount() - 1));
        tree.setCurrentItem(row);
        tree.scrollToItem(row);
        return;
    }
}

std::optional<CAppView::Target> CAppView::CaretTarget() const {
    if (!m_pDocument) return std::nullopt;
    auto& tree = const_cast<CColumnTreeWnd&>(m_wndTree).GetTreeCtrl();
    QTreeWidgetItem* caret = tree.currentItem();
    if (!caret) return std::nullopt;
    QTreeWidgetItem* top = caret->parent() ? caret->parent() : caret;
    Target target;
    target.key = quint32(tree.GetItemData(top));
    const orv::Contact* contact = m_pDocument->m_contacts.find(target.key);
    if (!contact) return std::nullopt;
    if (caret != top) {
        target.child = ChildOfRow(*contact, top->indexOfChild(caret));
        if (!target.child) return std::nullopt;
    }
    return target;
}

void CAppView::UpdateCommandStates() {
    if (!m_pCommands) return;
    // Commands on a row need one; before a row is chosen Add Event would
    // have no contact to go to.
    const bool row = CaretTarget().has_value();
    for (int id : {ID_ADD_EVENT, ID_DELETE_ITEM, ID_EDIT_PROPERTIES})
        if (QAction* action = m_pCommands->Find(id)) action->setEnabled(row);
}

void CAppView::OnTreeSelChanged(int, QTreeWidgetItem* newItem, QTreeWidgetItem*) {
    UpdateCommandStates();
    if (!newItem || !m_pDocument) return;
    CColumnTreeCtrl& tree = m_wndTree.GetTreeCtrl();
    m_pDocument->SetStatus(tree.GetItemText(newItem, 0).value_or(QString()), tree.GetCellValue(newItem, 0));
}

void CAppView::OnTreeRClick(int) {
    // The menu opens whether or not the click was on a row.
    if (m_pContextMenu) m_pContextMenu->popup(QCursor::pos());
}

void CAppView::OpenContextMenuAtCaret() {
    if (!m_pContextMenu) return;
    CColumnTreeCtrl& tree = m_wndTree.GetTreeCtrl();
    QPoint at(0, 0);
    if (QTreeWidgetItem* caret = tree.currentItem()) {
        tree.scrollToItem(caret);
        const QRect row = tree.GetLabelRect(caret);
        at = QPoint(row.left(), row.bottom());
    }
    m_pContextMenu->popup(tree.viewport()->mapToGlobal(at));
}

QMenu* CAppView::GetContextMenu() const {
    return m_pContextMenu && m_pContextMenu->isVisible() ? m_pContextMenu : nullptr;
}

bool CAppView::AddContact() {
    CDlgEdit dlg(QStringLiteral("Add a new contact"), window());
    if (dlg.DoModal(m_prompts) != IDOK || !m_pDocument) return false;
    const quint32 key = ::AddContact(*m_pDocument, dlg.GetContact(orv::Contact()));
    if (key == 0) return false;
    SetCaret(key, -1);
    return true;
}

void CAppView::OnAddEvent() {
    const std::optional<Target> target = CaretTarget();
    if (!target || !m_pDocument) return;
    CDlgEvent dlg(window());
    if (dlg.DoModal(m_prompts) != IDOK) return;
    const EventInput input = EventFromDialog(dlg, nullptr);
    if (::AddEvent(*m_pDocument, target->key, input)) {
        const orv::Contact* contact = m_pDocument->m_contacts.find(target->key);
        SetCaret(target->key, contact ? int(contact->m_addresses.size() + contact->m_events.size()) - 1 : -1);
    }
}

void CAppView::OnDelete() {
    const std::optional<Target> target = CaretTarget();
    if (!target || !m_pDocument) return;
    if (!target->child)
        DeleteContact(*m_pDocument, target->key);
    else if (target->child->kind == ContactRow::Address)
        DeleteAddress(*m_pDocument, target->key, target->child->index);
    else
        DeleteEvent(*m_pDocument, target->key, target->child->index);
}

void CAppView::OnProperties() {
    const std::optional<Target> target = CaretTarget();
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
    CDlgEdit dlg(QStringLiteral("Edit Contact"), window());
    dlg.SetContact(*contact);
    if (dlg.DoModal(m_prompts) != IDOK) return;
    // Taken again: nothing keeps a pointer into the book across a dialog.
    contact = m_pDocument->m_contacts.find(key);
    if (contact) EditContact(*m_pDocument, key, dlg.GetContact(*contact));
}

void CAppView::EditAddressRow(quint32 key, std::size_t index) {
    const orv::Contact* contact = m_pDocument->m_contacts.find(key);
    if (!contact || index >= contact->m_addresses.size()) return;
    CDlgAddress dlg(QStringLiteral("Change the address"), window());
    dlg.m_address = contact->m_addresses[index];
    if (dlg.DoModal(m_prompts) != IDOK) return;
    contact = m_pDocument->m_contacts.find(key);
    if (!contact || index >= contact->m_addresses.size()) return;
    orv::Contact edited = *contact;
    edited.m_addresses[index] = dlg.m_address;
    EditContact(*m_pDocument, key, edited);
}

void CAppView::EditEventRow(quint32 key, std::size_t index) {
    const orv::Contact* contact = m_pDocument->m_contacts.find(key);
    if (!contact || index >= contact->m_events.size()) return;
    const orv::IEvent& event = *contact->m_events[index];
    const auto* known = dynamic_cast<const orv::Event*>(&event);
    const orv::Bytes details = known ? known->m_details : orv::Bytes();
    CDlgEvent dlg(window());
    dlg.SetEvent(event);
    if (dlg.DoModal(m_prompts) != IDOK) return;
    EditEvent(*m_pDocument, key, index, EventFromDialog(dlg, known ? &details : nullptr));
}

PrintSheet CAppView::MakePrintSheet() const {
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

    const auto add = [&](auto&& self, QTreeWidgetItem* item, int depth) -> void {
        PrintRow row;
        row.depth = depth;
        for (int i = 0; i < columns; ++i) row.texts << tree.GetItemText(item, i).value_or(QString());
        sheet.rows.push_back(std::move(row));
        if (item->isExpanded())
            for (int c = 0; c < item->childCount(); ++c) self(self, item->child(c), depth + 1);
    };
    sheet.rows.reserve(static_cast<std::size_t>(tree.topLevelItemCount()) * 4);
    for (int i = 0; i < tree.topLevelItemCount(); ++i) add(add, tree.topLevelItem(i), 0);
    return sheet;
}

int CAppView::OnPrint(QPrinter& printer) const {
    CWaitCursor wait;
    return PrintRows(printer, MakePrintSheet());
}

void CAppView::OnFilePrint() {
    QPrinter& printer = m_printer.Get();
    QPrintDialog dialog(&printer, window());
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (m_prompts.RunModal(dialog) == QDialog::Accepted) OnPrint(printer);
}

void CAppView::OnFilePrintPreview() {
    QPrintPreviewDialog dialog(&m_printer.Get(), window());
    dialog.setWindowTitle(QString::fromLatin1(FindCommandDef(ID_FILE_PRINT_PREVIEW)->toolTip));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) { OnPrint(*target); });
    m_prompts.RunModal(dialog);
}
