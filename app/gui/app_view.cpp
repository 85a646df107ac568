#include "app/gui/app_view.h"

#include "app/document/app_doc.h"
#include "app/document/contact_edits.h"
#include "app/document/text_codec.h"
#include "app/gui/app_printer.h"
#include "app/gui/commands.h"
#include "app/gui/dlg_edit.h"
#include "app/gui/dlg_event.h"
#include "app/gui/icons.h"
#include "app/gui/resource.h"
#include "app/gui/user_prompts.h"
#include "app/gui/wait_cursor.h"

#include <QCursor>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QResizeEvent>
#include <QScreen>

#include <optional>

namespace {

struct ColumnDef {
    const char* title;
    int width;
};
constexpr ColumnDef kColumns[] = {{"Contact", 200}, {"", 240}, {"", 160}, {"", 160}};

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

    connect(&m_wndTree, &CColumnTreeWnd::selChanged, this, &CAppView::OnTreeSelChanged);
    connect(&m_wndTree, &CColumnTreeWnd::rClick, this, &CAppView::OnTreeRClick);
    // Double-clicks and header clicks do nothing.
}

CAppView::~CAppView() {
    if (m_pDocument) m_pDocument->RemoveView(this);
}

void CAppView::SetDocument(CAppDoc* doc) {
    if (m_pDocument) m_pDocument->RemoveView(this);
    m_pDocument = doc;
    if (doc) doc->AddView(this);
}

void CAppView::ConnectCommands(const CCommands& commands) {
    commands.Connect(ID_ADD_CONTACT, this, &CAppView::AddContact);
    commands.Connect(ID_ADD_EVENT, this, &CAppView::OnAddEvent);
    commands.Connect(ID_FILE_PRINT, this, &CAppView::OnFilePrint);
    commands.Connect(ID_FILE_PRINT_PREVIEW, this, &CAppView::OnFilePrintPreview);
}

void CAppView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_wndTree.setGeometry(QRect(QPoint(0, 0), event->size()));
}

void CAppView::OnUpdate(CView*, int hint) {
    if (hint == CAppDoc::HINT_REBUILD)
        Rebuild();
    else if (hint == CAppDoc::HINT_CLEAR) {
        m_wndTree.GetTreeCtrl().DeleteAllItems();
        m_rows.SetBook(nullptr);
    }
}

void CAppView::Rebuild() {
    if (!m_pDocument) return;
    CWaitCursor wait;
    CColumnTreeCtrl& tree = m_wndTree.GetTreeCtrl();
    m_wndTree.setUpdatesEnabled(false);
    tree.DeleteAllItems();

    // Rows and their texts are made as the tree asks for them; contact rows
    // arrive expanded.
    m_rows.SetBook(&m_pDocument->m_contacts);
    tree.setModel(&m_rows);

    m_wndTree.setUpdatesEnabled(true);
    m_wndTree.repaint();
    m_wndTree.setFocus();
}

void CAppView::OnTreeSelChanged(int, const CColumnTreeItem& newItem, const CColumnTreeItem&) {
    if (!newItem || !m_pDocument) return;
    CColumnTreeCtrl& tree = m_wndTree.GetTreeCtrl();
    m_pDocument->SetStatus(tree.GetItemText(newItem, 0).value_or(QString()), tree.GetCellValue(newItem, 0));
}

void CAppView::OnTreeRClick(int) {
    // The menu opens whether or not the click was on a row.
    if (m_pContextMenu) m_pContextMenu->popup(QCursor::pos());
}

QMenu* CAppView::GetContextMenu() const {
    return m_pContextMenu && m_pContextMenu->isVisible() ? m_pContextMenu : nullptr;
}

bool CAppView::AddContact() {
    CDlgEdit dlg(QStringLiteral("Add a new contact"), window());
    if (dlg.DoModal(m_prompts) != IDOK || !m_pDocument) return false;
    return ::AddContact(*m_pDocument, UserToBytes(dlg.m_strFirst), UserToBytes(dlg.m_strLast),
                        UserToBytes(dlg.m_strEmail)) != 0;
}

void CAppView::OnAddEvent() {
    CColumnTreeCtrl& tree = m_wndTree.GetTreeCtrl();
    const CColumnTreeItem caret = tree.currentItem();
    std::optional<quint32> caretData;
    std::optional<quint32> parentData;
    if (caret) {
        caretData = static_cast<quint32>(tree.GetItemData(caret));
        if (caret.parent()) parentData = static_cast<quint32>(tree.GetItemData(caret.parent()));
    }
    if (AddEvent(EventTargetKey(caretData, parentData)) && m_pDocument) {
        m_pDocument->SetModifiedFlag();
        m_pDocument->UpdateAllViews(nullptr, CAppDoc::HINT_REBUILD);
    }
}

bool CAppView::AddEvent(quint32 key) {
    CDlgEvent dlg(window());
    if (dlg.DoModal(m_prompts) != IDOK || !m_pDocument) return false;
    EventInput input;
    input.type = UserToBytes(dlg.m_strType);
    input.year = dlg.m_dtDate.year();
    input.month = dlg.m_dtDate.month();
    input.day = dlg.m_dtDate.day();
    input.hour = UserToBytes(dlg.m_strHour);
    input.minute = UserToBytes(dlg.m_strMinute);
    input.details = UserToBytes(dlg.m_strDetails);
    return ::AddEvent(*m_pDocument, key, input);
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

    const auto add = [&](auto&& self, const CColumnTreeItem& item, int depth) -> void {
        PrintRow row;
        row.depth = depth;
        for (int i = 0; i < columns; ++i) row.texts << tree.GetItemText(item, i).value_or(QString());
        sheet.rows.push_back(std::move(row));
        if (tree.isExpanded(item))
            for (int c = 0; c < item.childCount(); ++c) self(self, item.child(c), depth + 1);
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
