#include "controls/column_tree_ctrl.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTreeWidgetItemIterator>

namespace {

constexpr int kDataRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kSelectedImageRole = Qt::UserRole + 2;

// Sunken edge on the right or bottom side of `r`: a mid line inside a light
// one, the way a sunken separator is shaded.
void DrawSunkenRight(QPainter* p, const QRect& r, const QPalette& pal) {
    p->fillRect(QRect(r.right(), r.top(), 1, r.height()), pal.color(QPalette::Active, QPalette::Light));
    if (r.width() > 1)
        p->fillRect(QRect(r.right() - 1, r.top(), 1, r.height()), pal.color(QPalette::Active, QPalette::Mid));
}

void DrawSunkenBottom(QPainter* p, const QRect& r, const QPalette& pal) {
    p->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), pal.color(QPalette::Active, QPalette::Light));
    if (r.height() > 1)
        p->fillRect(QRect(r.left(), r.bottom() - 1, r.width(), 1), pal.color(QPalette::Active, QPalette::Mid));
}

// A dotted rectangle that inverts what is under it, so it shows on any fill.
void DrawFocusRect(QPainter* p, const QRect& r) {
    p->save();
    p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const QBrush dots(Qt::white, Qt::Dense4Pattern);
    p->fillRect(QRect(r.left(), r.top(), r.width(), 1), dots);
    if (r.height() > 1) p->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), dots);
    if (r.height() > 2) {
        p->fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), dots);
        if (r.width() > 1) p->fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), dots);
    }
    p->restore();
}

}  // namespace

// The tree draws hierarchy, buttons and images only. Its own selection and
// focus marks would show through around the cells, so they never reach the
// style; the control draws highlight and focus itself. The caret row shows
// its selected image.
class CColumnTreeCtrl::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(CColumnTreeCtrl* tree) : QStyledItemDelegate(tree), m_tree(tree) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt(option);
        opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        QStyledItemDelegate::paint(painter, opt, index);
    }

    // Where the style would put the item's text inside `option.rect`.
    QRect TextRect(const QStyleOptionViewItem& option, const QModelIndex& index) const {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        return m_tree->style()->subElementRect(QStyle::SE_ItemViewItemText, &opt, m_tree);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.isValid() && index == m_tree->currentIndex()) {
            const QTreeWidgetItem* item = m_tree->itemFromIndex(index);
            if (item->data(0, kImageRole).isValid())
                option->icon = m_tree->ImageIcon(m_tree->GetItemSelectedImage(item));
        }
    }

private:
    CColumnTreeCtrl* m_tree;
};

CColumnTreeCtrl::CColumnTreeCtrl(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(1);
    setHeaderHidden(true);
    header()->setStretchLastSection(true);
    setFrameShape(QFrame::NoFrame);  // columns start at the widget's own x = 0
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformRowHeights(true);
    setRootIsDecorated(true);
    setItemsExpandable(true);
    // The caret is the current item; what looks selected is m_setHighlighted.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setItemDelegate(new Delegate(this));

    connect(this, &QTreeWidget::currentItemChanged, this, &CColumnTreeCtrl::selChanged);
}

CColumnTreeCtrl::~CColumnTreeCtrl() = default;

QTreeWidgetItem* CColumnTreeCtrl::InsertItem(const QString& text, int nImage, int nSelectedImage,
                                             QTreeWidgetItem* parent, QTreeWidgetItem* insertAfter) {
    int row = parent ? parent->childCount() : topLevelItemCount();
    if (insertAfter) {
        const int after = parent ? parent->indexOfChild(insertAfter) : indexOfTopLevelItem(insertAfter);
        if (after < 0) return nullptr;
        row = after + 1;
    }

    auto* item = new QTreeWidgetItem;
    item->setData(0, kDataRole, QVariant::fromValue<quintptr>(0));
    item->setData(0, kImageRole, nImage);
    item->setData(0, kSelectedImageRole, nSelectedImage);
    ApplyIcon(item);
    // A handle freed elsewhere may come back for this item; it must not
    // inherit the cells or highlight of the row that had it before.
    m_mapCells.erase(item);
    m_setHighlighted.erase(item);

    if (parent)
        parent->insertChild(row, item);
    else
        insertTopLevelItem(row, item);

    SetItemText(item, 0, text);
    return item;
}

bool CColumnTreeCtrl::SetItemText(QTreeWidgetItem* item, int nCol, const QString& text) {
    if (!item || nCol < 0 || nCol >= ColumnCount()) return false;
    auto it = m_mapCells.find(item);
    if (it == m_mapCells.end()) {
        Cell blank;
        blank.bkColor = palette().color(QPalette::Active, QPalette::Base);
        it = m_mapCells.emplace(item, std::vector<Cell>(ColumnCount(), blank)).first;
    }
    // Columns added after the item got its cells have none of their own.
    if (nCol >= static_cast<int>(it->second.size())) return false;
    it->second[nCol].strText = text;
    return true;
}

std::optional<QString> CColumnTreeCtrl::GetItemText(QTreeWidgetItem* item, int nCol) const {
    if (nCol < 0 || nCol >= ColumnCount()) return std::nullopt;
    const auto it = m_mapCells.find(item);
    if (it == m_mapCells.end() || nCol >= static_cast<int>(it->second.size())) return std::nullopt;
    return it->second[nCol].strText;
}

int CColumnTreeCtrl::GetCellValue(QTreeWidgetItem* item, int nCol) const {
    if (nCol < 0 || nCol >= ColumnCount()) return 0;
    const auto it = m_mapCells.find(item);
    if (it == m_mapCells.end() || nCol >= static_cast<int>(it->second.size())) return 0;
    return it->second[nCol].nValue;
}

bool CColumnTreeCtrl::DeleteAllItems() {
    clear();
    m_mapCells.clear();
    m_setHighlighted.clear();
    return true;
}

void CColumnTreeCtrl::SetItemData(QTreeWidgetItem* item, quintptr nData) {
    if (item) item->setData(0, kDataRole, QVariant::fromValue(nData));
}

quintptr CColumnTreeCtrl::GetItemData(const QTreeWidgetItem* item) const {
    return item ? item->data(0, kDataRole).value<quintptr>() : 0;
}

void CColumnTreeCtrl::SetImageList(const QList<QIcon>& images) {
    m_images = images;
    for (QTreeWidgetItemIterator it(this); *it; ++it) ApplyIcon(*it);
}

namespace {

// Rows made without InsertItem have no image.
int ImageIndex(const QTreeWidgetItem* item, int role) {
    const QVariant v = item ? item->data(0, role) : QVariant();
    return v.isValid() ? v.toInt() : -1;
}

}  // namespace

int CColumnTreeCtrl::GetItemImage(const QTreeWidgetItem* item) const { return ImageIndex(item, kImageRole); }

int CColumnTreeCtrl::GetItemSelectedImage(const QTreeWidgetItem* item) const {
    return ImageIndex(item, kSelectedImageRole);
}

QIcon CColumnTreeCtrl::ImageIcon(int nImage) const {
    return nImage >= 0 && nImage < m_images.size() ? m_images.at(nImage) : QIcon();
}

void CColumnTreeCtrl::ApplyIcon(QTreeWidgetItem* item) {
    if (item->data(0, kImageRole).isValid()) item->setIcon(0, ImageIcon(GetItemImage(item)));
}

QRect CColumnTreeCtrl::GetLabelRect(QTreeWidgetItem* item) const {
    const QModelIndex index = indexFromItem(item);
    const QRect itemRect = visualRect(index);
    if (itemRect.isEmpty()) return {};
    const auto* delegate = dynamic_cast<const Delegate*>(itemDelegate());
    if (!delegate) return itemRect;
    QStyleOptionViewItem opt;
    initViewItemOption(&opt);
    opt.rect = itemRect;
    const QRect text = delegate->TextRect(opt, index);
    return QRect(QPoint(text.left(), itemRect.top()), itemRect.bottomRight());
}

QTreeWidgetItem* CColumnTreeCtrl::ItemOnPoint(const QPoint& pos) const {
    QTreeWidgetItem* item = itemAt(pos);
    if (!item) return nullptr;
    // The expand button, placed as the tree view places it: the last
    // indentation step before the item, for items that have children.
    const bool hasButton = item->childCount() > 0 || item->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
    if (hasButton && (rootIsDecorated() || item->parent())) {
        const QRect r = visualItemRect(item);
        QStyleOption opt;
        opt.initFrom(this);
        opt.rect = QRect(r.left() - indentation(), r.top(), indentation(), r.height());
        if (style()->subElementRect(QStyle::SE_TreeViewDisclosureItem, &opt, this).contains(pos)) return nullptr;
    }
    return item;
}

void CColumnTreeCtrl::RedrawNow() { viewport()->repaint(); }

void CColumnTreeCtrl::mousePressEvent(QMouseEvent* event) {
    const Qt::MouseButton button = event->button();
    const QPoint pos = event->position().toPoint();
    QTreeWidgetItem* item = ItemOnPoint(pos);
    if (button != Qt::LeftButton && itemAt(pos) && (!item || button != Qt::RightButton)) {
        // Only the left button works the expand button, and only the left
        // and right buttons pick a row.
        event->accept();
        return;
    }
    if (!item) {
        QTreeWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    if (!hasFocus()) setFocus(Qt::MouseFocusReason);

    if (button == Qt::LeftButton) {
        setCurrentItem(item);
        if (m_setHighlighted.count(item)) return;  // nothing changes on screen
        m_setHighlighted.clear();
        m_setHighlighted.insert(item);
        RedrawNow();
        return;
    }

    // A right click on a highlighted row keeps a multi-row highlight intact.
    if (!m_setHighlighted.count(item)) {
        m_setHighlighted.clear();
        m_setHighlighted.insert(item);
    }
    setCurrentItem(item);
    RedrawNow();
}

void CColumnTreeCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (ItemOnPoint(event->position().toPoint())) {
            event->accept();
            emit dblClk();  // and no expanding or collapsing
            return;
        }
        QTreeWidget::mouseDoubleClickEvent(event);
        return;
    }
    // Rows toggle on left double-clicks only.
    event->accept();
}

void CColumnTreeCtrl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        emit rClick();
        return;
    }
    QTreeWidget::mouseReleaseEvent(event);
}

void CColumnTreeCtrl::keyPressEvent(QKeyEvent* event) {
    const size_t before = m_setHighlighted.size();
    bool changed = false;

    switch (event->key()) {
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_End:
        case Qt::Key_Home:
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (!m_setHighlighted.empty()) {
                m_setHighlighted.clear();
                changed = true;
            }
            QTreeWidget::keyPressEvent(event);
            break;
        case Qt::Key_Left:
        case Qt::Key_Right:
            event->accept();  // neither move the caret nor expand or collapse
            break;
        case Qt::Key_Backspace:
            // A tree moves the caret to the parent on backspace.
            if (QTreeWidgetItem* caret = currentItem(); caret && caret->parent()) setCurrentItem(caret->parent());
            event->accept();
            break;
        default: QTreeWidget::keyPressEvent(event); break;
    }

    if (QTreeWidgetItem* caret = currentItem(); caret && !m_setHighlighted.count(caret)) m_setHighlighted.insert(caret);
    if (changed || m_setHighlighted.size() != before) RedrawNow();
}

void CColumnTreeCtrl::focusInEvent(QFocusEvent* event) {
    // Qt's item views make the first row current when they take the focus
    // without one; a tree leaves the caret alone until the user moves it.
    // Otherwise a row nobody chose becomes the caret, reports a selection
    // change and is drawn in the caret's text colour without a highlight.
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void CColumnTreeCtrl::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QTreeWidget::drawRow(painter, option, index);
    DrawCells(painter, option.rect, itemFromIndex(index), index);
}

void CColumnTreeCtrl::DrawCells(QPainter* painter, const QRect& rowRect, QTreeWidgetItem* item,
                                const QModelIndex& index) const {
    QRect R = rowRect;
    if (R.isEmpty() || !item) return;
    const QPalette& pal = palette();
    const QRect L = GetLabelRect(item);
    const bool highlighted = m_setHighlighted.count(item) != 0;
    const QColor highlight = pal.color(QPalette::Active, QPalette::Highlight);

    painter->save();
    if (!highlighted) painter->fillRect(L, pal.color(QPalette::Active, QPalette::Base));

    // Grid. The tree never scrolls sideways, so column ends are plain sums.
    int x = 0;
    for (int w : m_arrColWidths) {
        x += w;
        R.setRight(x - 1);
        if (R.width() > 0) DrawSunkenRight(painter, R, pal);
    }
    if (R.width() > 0) DrawSunkenBottom(painter, R, pal);

    const auto cells = m_mapCells.find(item);
    if (cells == m_mapCells.end()) {
        painter->restore();
        return;
    }

    // The texts take the colour the tree gives the row's own text: the
    // caret of a focused tree is drawn as selected.
    const bool focused = index == currentIndex() && hasFocus();
    painter->setPen(pal.color(focused ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(font());
    const QFontMetrics fm(font());

    // Cell i spans [left, right); column 0 starts at the label, so a label
    // right of the end of column 0 leaves that cell without width.
    int left = L.left();
    int right = 0;
    const int n = std::min(ColumnCount(), static_cast<int>(cells->second.size()));
    for (int i = 0; i < ColumnCount(); ++i) {
        right += m_arrColWidths[i];
        if (i < n && right > left) {
            const Cell& cell = cells->second[i];
            const QRect C(left, L.top(), right - left, L.height());
            painter->fillRect(C, highlighted ? highlight : cell.bkColor);
            const QRect textRect = C.adjusted(2, 1, -2, -1);
            if (textRect.width() > 0 && textRect.height() > 0) {
                const QString shown = fm.elidedText(cell.strText, Qt::ElideRight, textRect.width(), Qt::TextSingleLine);
                painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
            }
        }
        left = right;
    }

    if (focused && right > L.left())
        DrawFocusRect(painter, QRect(QPoint(L.left(), L.top()), QPoint(right - 1, L.bottom())));
    painter->restore();
}
