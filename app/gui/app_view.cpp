#include "app/gui/app_view.h"

#include "app/document/app_doc.h"
#include "app/document/contact_edits.h"
#include "app/gui/app.h"
#include "app/gui/dlg_edit.h"
#include "app/gui/dlg_event.h"
#include "app/gui/icons.h"
#include "app/gui/main_frame.h"
#include "app/gui/message_boxes.h"
#include "app/gui/resource.h"
#include "app/gui/strings.h"
#include "app/gui/text_codec.h"

#include <QCursor>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>

#include <optional>

namespace {

struct ColumnDef {
    const char* title;
    int width;
};
constexpr ColumnDef kColumns[] = {{"Contact", 200}, {"", 240}, {"", 160}, {"", 160}};

}  // namespace

CAppView::CAppView(QWidget* parent) : QWidget(parent), m_wndTree(nullptr, IDC_TREE_WND) {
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

    OnCommand(ID_ADD_CONTACT, [this] { AddContact(); });
    OnCommand(ID_ADD_EVENT, [this] { OnAddEvent(); });
    OnCommand(ID_FILE_PRINT, [this] { OnFilePrint(); });
    OnCommand(ID_FILE_PRINT_DIRECT, [this] { OnFilePrintDirect(); });
    OnCommand(ID_FILE_PRINT_PREVIEW, [this] { OnFilePrintPreview(); });
}

CAppView::~CAppView() {
    if (m_pDocument) m_pDocument->RemoveView(this);
}

void CAppView::SetDocument(CAppDoc* doc) {
    if (m_pDocument) m_pDocument->RemoveView(this);
    m_pDocument = doc;
    if (doc) doc->AddView(this);
}

CMainFrame* CAppView::GetParentFrame() const { return qobject_cast<CMainFrame*>(window()); }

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
    CMainFrame* frame = GetParentFrame();
    if (!frame) return;
    if (m_pContextMenu) m_pContextMenu->close();
    // Owned by the frame, so that prompts and commands take the frame's way.
    auto* menu = new QMenu(frame);
    menu->setObjectName(QStringLiteral("contextMenu%1").arg(IDR_CONTEXT_MENU));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const struct {
        int id;
        const char* text;
    } items[] = {
        {ID_EDIT_UNDO, "&Undo\tCtrl+Z"},   {0, nullptr},
        {ID_EDIT_CUT, "Cu&t\tCtrl+X"},     {ID_EDIT_COPY, "&Copy\tCtrl+C"},
        {ID_EDIT_PASTE, "&Paste\tCtrl+V"}, {0, nullptr},
        {ID_ADD_CONTACT, "&Add Contact"},  {ID_ADD_EVENT, "Add &Event"},
        {ID_DELETE_ITEM, "Delete\tDel"},
    };
    for (const auto& item : items) {
        if (!item.text)
            menu->addSeparator();
        else
            menu->addAction(frame->MakeCommandAction(item.id, QString::fromLatin1(item.text), menu));
    }
    frame->UpdateMenuCmdUI(menu);
    frame->TrackMenu(menu);
    m_pContextMenu = menu;
    menu->popup(QCursor::pos());
}

bool CAppView::AddContact() {
    CDlgEdit dlg(QStringLiteral("Add a new contact"));
    if (dlg.DoModal() != IDOK || !m_pDocument) return false;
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
    CDlgEvent dlg;
    if (dlg.DoModal() != IDOK || !m_pDocument) return false;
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
    QPrinter& printer = AfxGetApp()->GetPrinter();
    QPrintDialog dialog(&printer, window());
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (RunQtDialog(dialog) == QDialog::Accepted) OnPrint(printer);
}

void CAppView::OnFilePrintDirect() { OnPrint(AfxGetApp()->GetPrinter()); }

void CAppView::OnFilePrintPreview() {
    QPrinter& printer = AfxGetApp()->GetPrinter();
    QPrintPreviewDialog dialog(&printer, window());
    dialog.setWindowTitle(CommandToolTip(ID_FILE_PRINT_PREVIEW));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) { OnPrint(*target); });
    RunQtDialog(dialog);
}
