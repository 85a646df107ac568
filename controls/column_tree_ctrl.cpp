// SPDX-License-Identifier: MIT
#include "controls/column_tree_ctrl.h"

#include "controls/column_tree_colours.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>

#include <algorithm>

namespace orv::controls {

namespace {

// A line on the right or bottom side of `r`.
void DrawRightLine(QPainter* p, const QRect& r, const QColor& c) {
    p->fillRect(QRect(r.right(), r.top(), 1, r.height()), c);
}

void DrawBottomLine(QPainter* p, const QRect& r, const QColor& c) {
    p->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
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

// An image index from a role; no answer is no image.
int ImageIndex(const QModelIndex& index, int role) {
    const QVariant v = index.isValid() ? index.data(role) : QVariant();
    return v.isValid() ? v.toInt() : -1;
}

}  // namespace

// The tree draws hierarchy, buttons and images only. Its own selection and
// focus marks would show through around the cells, so they never reach the
// style; the control draws highlight and focus itself. Images come from the
// control's list by the row's index roles, the caret showing its selected
// image.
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
        if (index.column() != 0) return;
        const QIcon icon = m_tree->RowIcon(index);
        if (icon.isNull()) return;
        // As the delegate sizes an icon from the decoration role.
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->icon = icon;
        const QIcon::Mode mode = !(option->state & QStyle::State_Enabled)   ? QIcon::Disabled
                                 : (option->state & QStyle::State_Selected) ? QIcon::Selected
                                                                            : QIcon::Normal;
        const QIcon::State state = option->state & QStyle::State_Open ? QIcon::On : QIcon::Off;
        const QSize actual = icon.actualSize(option->decorationSize, mode, state);
        option->decorationSize = option->decorationSize.boundedTo(actual);
    }

private:
    CColumnTreeCtrl* m_tree;
};

CColumnTreeCtrl::CColumnTreeCtrl(QWidget* parent) : QTreeView(parent) {
    setHeaderHidden(true);
    header()->setStretchLastSection(true);
    setFrameShape(QFrame::NoFrame);  // columns start at the widget's own x = 0
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformRowHeights(true);
    setRootIsDecorated(true);
    setItemsExpandable(true);
    setAnimated(false);
    // The caret is the current item; what looks selected is m_highlight.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setItemDelegate(new Delegate(this));
    // The view draws only column 0, across the row; the control draws the
    // cells of every column over it.
    connect(header(), &QHeaderView::sectionCountChanged, this, &CColumnTreeCtrl::HideExtraSections);
    setModel(&m_store);
}

CColumnTreeCtrl::~CColumnTreeCtrl() {
    for (const auto& connection : m_modelConnections) disconnect(connection);
    m_highlight.Clear();
    // The view lets go of the model before the store goes, telling no one.
    blockSignals(true);
    QTreeView::setModel(nullptr);
}

void CColumnTreeCtrl::setModel(QAbstractItemModel* model) {
    if (!model) model = &m_store;
    if (model == this->model()) return;
    for (const auto& connection : m_modelConnections) disconnect(connection);
    m_modelConnections.clear();
    m_highlight.Clear();
    m_anchor = QPersistentModelIndex();

    // The view makes a selection model for every model and keeps the old
    // one until it is destroyed itself.
    QItemSelectionModel* old = selectionModel();
    QTreeView::setModel(model);
    if (old && old != selectionModel()) delete old;
    HideExtraSections();

    // The view lays out every shown row again after any removal; this
    // control decides first whether the rows of one parent will do. The
    // view connects by signature, so only that form takes the connection
    // away; should neither match, the view keeps its own handling.
    m_relayOutRemovals =
        disconnect(model, SIGNAL(rowsRemoved(QModelIndex, int, int)), this, SLOT(rowsRemoved(QModelIndex, int, int))) ||
        disconnect(model, &QAbstractItemModel::rowsRemoved, this, &CColumnTreeCtrl::rowsRemoved);
    m_shrinking = QPersistentModelIndex();
    const auto rowsChanged = [this] { m_highlight.ModelChanged(); };
    m_modelConnections = {
        connect(model, &QAbstractItemModel::rowsInserted, this, &CColumnTreeCtrl::ExpandArrivals),
        connect(model, &QAbstractItemModel::modelReset, this,
                [this] { ExpandArrivals(QModelIndex(), 0, this->model()->rowCount() - 1); }),
        connect(model, &QAbstractItemModel::rowsRemoved, this, &CColumnTreeCtrl::OnRowsRemoved),
        connect(model, &QAbstractItemModel::rowsInserted, this, rowsChanged),
        connect(model, &QAbstractItemModel::rowsMoved, this, rowsChanged),
        connect(model, &QAbstractItemModel::layoutChanged, this, rowsChanged),
        connect(model, &QAbstractItemModel::modelReset, this,
                [this] {
                    m_highlight.Clear();
                    m_anchor = QPersistentModelIndex();
                }),
    };
    ExpandArrivals(QModelIndex(), 0, model->rowCount() - 1);
}

void CColumnTreeCtrl::ExpandArrivals(const QModelIndex& parent, int first, int last) {
    // Connected after the view's own handling, which has just scheduled a
    // layout; until it runs, expanding a row only records it.
    const QAbstractItemModel* m = model();
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = m->index(row, 0, parent);
        if (index.data(ColumnTree::StartExpandedRole).toBool()) expand(index);
    }
}

// QTreeView answers any insert or removal under a shown, expanded row by
// laying out every shown row again, which takes tens of milliseconds at
// hundreds of thousands of rows. Only that row's children changed, and
// collapsing it and expanding it again lays out exactly those: the collapse
// drops as many rows as the view had shown under it, the expand shows what
// the model has now. Other changes keep the view's own handling.
void CColumnTreeCtrl::rowsInserted(const QModelIndex& parent, int start, int end) {
    if (!parent.isValid() || !isExpanded(parent)) {
        QTreeView::rowsInserted(parent, start, end);
        return;
    }
    QAbstractItemView::rowsInserted(parent, start, end);
    ShowChildrenAgain(parent);
}

void CColumnTreeCtrl::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    m_highlightedBeforeRemoval = m_highlight.Count();
    if (!m_relayOutRemovals || !parent.isValid() || !isExpanded(parent)) {
        QTreeView::rowsAboutToBeRemoved(parent, start, end);
        return;
    }
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
    // The rows are still there: the collapse takes away what was shown.
    const QSignalBlocker quiet(this);
    collapse(parent);
    m_shrinking = parent;
}

void CColumnTreeCtrl::OnRowsRemoved(const QModelIndex& parent, int first, int last) {
    if (m_shrinking.isValid() && m_shrinking == parent) {
        m_shrinking = QPersistentModelIndex();
        {
            const QSignalBlocker quiet(this);
            expand(parent);
        }
        setState(NoState);
        dataChanged(parent, parent);  // the view learns whether it still has children
    } else if (m_relayOutRemovals) {
        rowsRemoved(parent, first, last);
    }
    m_highlight.ModelChanged();
    if (m_highlight.Count() != m_highlightedBeforeRemoval) emit highlightChanged();
}

void CColumnTreeCtrl::ShowChildrenAgain(const QModelIndex& parent) {
    {
        const QSignalBlocker quiet(this);
        collapse(parent);
        expand(parent);
    }
    dataChanged(parent, parent);  // the view learns whether it has children now
}

void CColumnTreeCtrl::HideExtraSections() {
    QHeaderView* own = header();
    for (int i = 1; i < own->count(); ++i)
        if (!own->isSectionHidden(i)) own->setSectionHidden(i, true);
}

void CColumnTreeCtrl::SetColumnHeader(QHeaderView* header) {
    if (m_columns) disconnect(m_columns, nullptr, this, nullptr);
    m_columns = header;
    const auto follow = [this] {
        m_store.SetColumnCount(GetColumnCount());
        viewport()->update();
    };
    if (header) {
        connect(header, &QHeaderView::sectionCountChanged, this, follow);
        connect(header, &QHeaderView::sectionResized, this, [this] { viewport()->update(); });
    }
    follow();
}

int CColumnTreeCtrl::GetColumnCount() const { return m_columns ? m_columns->count() : 0; }

int CColumnTreeCtrl::GetColumnWidth(int nCol) const {
    return m_columns && nCol >= 0 && nCol < m_columns->count() ? m_columns->sectionSize(nCol) : 0;
}

std::vector<int> CColumnTreeCtrl::GetColumnWidths() const {
    std::vector<int> widths(static_cast<std::size_t>(GetColumnCount()));
    for (std::size_t i = 0; i < widths.size(); ++i) widths[i] = GetColumnWidth(static_cast<int>(i));
    return widths;
}

CColumnTreeCtrl::Item CColumnTreeCtrl::InsertItem(const QString& text, int nImage, int nSelectedImage,
                                                  const Item& parent, const Item& insertAfter) {
    if (!ShowsOwnRows() || (parent && !m_store.Owns(parent.index()))) return {};
    int row = -1;
    if (insertAfter) {
        if (!m_store.Owns(insertAfter.index()) || insertAfter.parent() != parent) return {};
        row = insertAfter.row() + 1;
    }
    const Item item(m_store.Insert(parent.index(), row, true, nImage, nSelectedImage));
    SetItemText(item, 0, text);
    return item;
}

CColumnTreeCtrl::Item CColumnTreeCtrl::InsertBareItem(const Item& parent) {
    if (!ShowsOwnRows() || (parent && !m_store.Owns(parent.index()))) return {};
    return Item(m_store.Insert(parent.index(), -1, false, -1, -1));
}

bool CColumnTreeCtrl::SetItemText(const Item& item, int nCol, const QString& text) {
    if (!OwnsRow(item) || nCol < 0 || nCol >= GetColumnCount()) return false;
    return m_store.SetText(item.index(), nCol, text, GetColumnCount(),
                           palette().color(QPalette::Active, QPalette::Base));
}

std::optional<QString> CColumnTreeCtrl::GetItemText(const Item& item, int nCol) const {
    if (!item || nCol < 0 || nCol >= GetColumnCount()) return std::nullopt;
    const QVariant text = item.index().siblingAtColumn(nCol).data(ColumnTree::CellTextRole);
    if (!text.isValid()) return std::nullopt;
    return text.toString();
}

int CColumnTreeCtrl::GetCellValue(const Item& item, int nCol) const {
    if (!item || nCol < 0 || nCol >= GetColumnCount()) return 0;
    return item.index().siblingAtColumn(nCol).data(ColumnTree::CellValueRole).toInt();
}

bool CColumnTreeCtrl::DeleteAllItems() {
    setModel(&m_store);
    m_highlight.Clear();
    m_anchor = QPersistentModelIndex();
    m_store.Clear();
    return true;
}

void CColumnTreeCtrl::SetItemData(const Item& item, quintptr nData) {
    if (OwnsRow(item)) m_store.SetKey(item.index(), nData);
}

quintptr CColumnTreeCtrl::GetItemData(const Item& item) const {
    return item ? item.index().data(ColumnTree::ItemDataRole).value<quintptr>() : 0;
}

void CColumnTreeCtrl::SetImageList(const QList<QIcon>& images) {
    m_images = images;
    viewport()->update();
}

int CColumnTreeCtrl::GetItemImage(const Item& item) const { return ImageIndex(item.index(), ColumnTree::ImageRole); }

int CColumnTreeCtrl::SelectedImageOf(const QModelIndex& index) const {
    const QVariant v = index.isValid() ? index.data(ColumnTree::SelectedImageRole) : QVariant();
    return v.isValid() ? v.toInt() : ImageIndex(index, ColumnTree::ImageRole);
}

QIcon CColumnTreeCtrl::ImageIcon(int nImage) const {
    return nImage >= 0 && nImage < m_images.size() ? m_images.at(nImage) : QIcon();
}

QIcon CColumnTreeCtrl::RowIcon(const QModelIndex& index) const {
    return ImageIcon(index == currentIndex() ? SelectedImageOf(index) : ImageIndex(index, ColumnTree::ImageRole));
}

bool CColumnTreeCtrl::IsHighlighted(const Item& item) const { return m_highlight.Contains(item.index()); }

int CColumnTreeCtrl::GetHighlightedCount() const { return m_highlight.Count(); }

QList<CColumnTreeCtrl::Item> CColumnTreeCtrl::GetHighlightedItems() const {
    QList<Item> items;
    const QList<QModelIndex> rows = m_highlight.Rows();
    items.reserve(rows.size());
    for (const QModelIndex& row : rows) items.append(Item(row));
    return items;
}

void CColumnTreeCtrl::SetHighlightedItems(const QList<Item>& items) {
    QList<QModelIndex> rows;
    rows.reserve(items.size());
    for (const Item& item : items)
        if (item && item.index().model() == model()) rows.append(item.index());
    if (!m_highlight.Assign(rows)) return;
    viewport()->update();
    emit highlightChanged();
}

QColor CColumnTreeCtrl::HighlightColor(const QPalette& palette) {
    return ReadableHighlight(palette.color(QPalette::Active, QPalette::Highlight),
                             palette.color(QPalette::Active, QPalette::HighlightedText));
}

QColor CColumnTreeCtrl::GridColor(const QPalette& palette) {
    // A quarter of the way from the background to the text: it shows on
    // either and never outshines the text.
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    const auto mix = [](int from, int to) { return from + (to - from) / 4; };
    return QColor(mix(base.red(), text.red()), mix(base.green(), text.green()), mix(base.blue(), text.blue()));
}

bool CColumnTreeCtrl::HighlightOnly(const QModelIndex& index) {
    if (!index.isValid()) return m_highlight.Clear();
    if (m_highlight.IsOnly(index)) return false;
    m_highlight.Clear();
    return m_highlight.Add(index);
}

void CColumnTreeCtrl::HighlightDone(bool changed) {
    if (!changed) return;
    RedrawNow();
    emit highlightChanged();
}

void CColumnTreeCtrl::MoveCaret(const QModelIndex& index) {
    const bool was = m_caretByUser;
    m_caretByUser = true;
    setCurrentIndex(index);
    m_caretByUser = was;
}

bool CColumnTreeCtrl::FollowCaret(bool extend) {
    const QModelIndex caret = currentIndex();
    if (extend && m_anchor.isValid() && caret.isValid()) return m_highlight.Assign(ShownRowsBetween(m_anchor, caret));
    m_anchor = caret;
    return HighlightOnly(caret);
}

QModelIndex CColumnTreeCtrl::NextShown(const QModelIndex& index) const {
    const QAbstractItemModel* m = model();
    if (isExpanded(index) && m->rowCount(index) > 0) return m->index(0, 0, index);
    for (QModelIndex at = index; at.isValid(); at = at.parent()) {
        const QModelIndex next = at.siblingAtRow(at.row() + 1);
        if (next.isValid()) return next;
    }
    return {};
}

QList<QModelIndex> CColumnTreeCtrl::ShownRowsBetween(const QModelIndex& a, const QModelIndex& b) const {
    const QModelIndex first = CColumnTreeHighlight::InTreeOrder(b, a) ? b.siblingAtColumn(0) : a.siblingAtColumn(0);
    const QModelIndex last = first == a.siblingAtColumn(0) ? b.siblingAtColumn(0) : a.siblingAtColumn(0);
    QList<QModelIndex> rows;
    for (QModelIndex at = first; at.isValid(); at = NextShown(at)) {
        rows.append(at);
        if (at == last) break;
    }
    return rows;
}

int CColumnTreeCtrl::topLevelItemCount() const { return model()->rowCount(rootIndex()); }

CColumnTreeCtrl::Item CColumnTreeCtrl::topLevelItem(int row) const {
    return row < 0 ? Item() : Item(model()->index(row, 0, rootIndex()));
}

int CColumnTreeCtrl::indexOfTopLevelItem(const Item& item) const {
    return item && item.index().model() == model() && item.parent() == Item(rootIndex()) ? item.row() : -1;
}

QRect CColumnTreeCtrl::GetLabelRect(const Item& item) const { return LabelRect(item.index()); }

QRect CColumnTreeCtrl::LabelRect(const QModelIndex& index) const {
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

int CColumnTreeCtrl::GetTextWidth(const Item& item, int nCol) const {
    if (!item || nCol < 0 || nCol >= GetColumnCount()) return 0;
    const QString text = item.index().siblingAtColumn(nCol).data(ColumnTree::CellTextRole).toString();
    if (text.isEmpty()) return 0;
    // The text's padding in its cell (see DrawCells), and as much again
    // for air.
    constexpr int padding = 2 * 2 + 4;
    const int width = QFontMetrics(font()).horizontalAdvance(text) + padding;
    if (nCol != 0) return width;
    const QRect label = LabelRect(item.index());
    return (label.isValid() ? label.left() : 0) + width;
}

CColumnTreeCtrl::Item CColumnTreeCtrl::ItemOnPoint(const QPoint& pos) const {
    const QModelIndex index = indexAt(pos).siblingAtColumn(0);
    if (!index.isValid()) return {};
    // The expand button, placed as the tree view places it: the last
    // indentation step before the item, for items that have children.
    if (model()->hasChildren(index) && (rootIsDecorated() || index.parent().isValid())) {
        const QRect r = visualRect(index);
        QStyleOption opt;
        opt.initFrom(this);
        opt.rect = QRect(r.left() - indentation(), r.top(), indentation(), r.height());
        if (style()->subElementRect(QStyle::SE_TreeViewDisclosureItem, &opt, this).contains(pos)) return {};
    }
    return Item(index);
}

void CColumnTreeCtrl::RedrawNow() { viewport()->repaint(); }

void CColumnTreeCtrl::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTreeView::currentChanged(current, previous);
    if (!m_caretByUser) {
        // Moved by the program, or the caret's row went: the highlight is
        // where the caret is, so that what a command acts on is what shows.
        m_anchor = current;
        if (HighlightOnly(current)) {
            viewport()->update();
            emit highlightChanged();
        }
    }
    emit selChanged(Item(current), Item(previous));
}

void CColumnTreeCtrl::mousePressEvent(QMouseEvent* event) {
    const Qt::MouseButton button = event->button();
    const QPoint pos = event->position().toPoint();
    const Item item = ItemOnPoint(pos);
    if (button != Qt::LeftButton && indexAt(pos).isValid() && (!item || button != Qt::RightButton)) {
        // Only the left button works the expand button, and only the left
        // and right buttons pick a row.
        event->accept();
        return;
    }
    if (!item) {
        QTreeView::mousePressEvent(event);
        return;
    }
    event->accept();
    if (!hasFocus()) setFocus(Qt::MouseFocusReason);

    if (button == Qt::LeftButton) {
        const Qt::KeyboardModifiers mods = event->modifiers();
        MoveCaret(item);
        bool changed = false;
        if (mods & Qt::ShiftModifier) {
            // The rows from the anchor to this one, with Ctrl added to those
            // highlighted already.
            QList<QModelIndex> rows = ShownRowsBetween(m_anchor.isValid() ? QModelIndex(m_anchor) : item.index(), item);
            if (mods & Qt::ControlModifier) rows += m_highlight.Rows();
            changed = m_highlight.Assign(rows);
        } else if (mods & Qt::ControlModifier) {
            // Toggles the row; the last highlighted row stays.
            changed = m_highlight.Contains(item) ? m_highlight.Count() > 1 && m_highlight.Remove(item)
                                                 : m_highlight.Add(item);
            m_anchor = item.index();
        } else {
            m_anchor = item.index();
            changed = HighlightOnly(item);  // unchanged: nothing to draw again
        }
        HighlightDone(changed);
        return;
    }

    // A right click on a highlighted row keeps a multi-row highlight intact.
    const bool changed = !IsHighlighted(item) && HighlightOnly(item);
    if (changed) m_anchor = item.index();
    MoveCaret(item);
    RedrawNow();
    if (changed) emit highlightChanged();
}

void CColumnTreeCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (ItemOnPoint(event->position().toPoint())) {
            event->accept();
            emit dblClk();  // and no expanding or collapsing
            return;
        }
        QTreeView::mouseDoubleClickEvent(event);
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
    QTreeView::mouseReleaseEvent(event);
}

void CColumnTreeCtrl::keyPressEvent(QKeyEvent* event) {
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const QModelIndex caret = currentIndex();
    bool changed = false;

    switch (event->key()) {
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_End:
        case Qt::Key_Home:
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const bool was = m_caretByUser;
            m_caretByUser = true;
            QTreeView::keyPressEvent(event);  // the tree moves the caret
            m_caretByUser = was;
            changed = FollowCaret(extend);
            break;
        }
        case Qt::Key_Left:
        case Qt::Key_Right:
            // As every tree: Left closes an open row or goes to the parent,
            // Right opens a closed row or goes to its first child.
            event->accept();
            if (!caret.isValid()) break;
            if (event->key() == Qt::Key_Left) {
                if (model()->hasChildren(caret) && isExpanded(caret))
                    collapse(caret);
                else if (caret.parent().isValid())
                    MoveCaret(caret.parent());
            } else if (model()->hasChildren(caret)) {
                if (!isExpanded(caret))
                    expand(caret);
                else
                    MoveCaret(model()->index(0, 0, caret));
            }
            changed = currentIndex() != caret && FollowCaret(extend);
            break;
        case Qt::Key_Backspace:
            // A tree moves the caret to the parent on backspace.
            event->accept();
            if (caret.isValid() && caret.parent().isValid()) {
                MoveCaret(caret.parent());
                changed = FollowCaret(false);
            }
            break;
        default: {
            const bool was = m_caretByUser;
            m_caretByUser = true;
            QTreeView::keyPressEvent(event);
            m_caretByUser = was;
            if (currentIndex() != caret) changed = FollowCaret(false);
            break;
        }
    }

    // The caret a key finds without a highlight takes it.
    if (m_highlight.IsEmpty() && currentIndex().isValid()) changed = m_highlight.Add(currentIndex()) || changed;
    HighlightDone(changed);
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
    QTreeView::drawRow(painter, option, index);
    DrawCells(painter, option.rect, index.siblingAtColumn(0));
}

void CColumnTreeCtrl::DrawCells(QPainter* painter, const QRect& rowRect, const QModelIndex& index) const {
    QRect R = rowRect;
    if (R.isEmpty() || !index.isValid()) return;
    const QPalette& pal = palette();
    const QRect L = LabelRect(index);
    const bool highlighted = m_highlight.Contains(index);
    const QColor highlight = HighlightColor(pal);
    const QColor base = pal.color(QPalette::Active, QPalette::Base);
    const int columns = GetColumnCount();

    painter->save();
    if (!highlighted) painter->fillRect(L, base);

    // Grid. The tree never scrolls sideways, so column ends are plain sums.
    const QColor grid = GridColor(pal);
    int x = 0;
    for (int i = 0; i < columns; ++i) {
        x += GetColumnWidth(i);
        R.setRight(x - 1);
        if (R.width() > 0) DrawRightLine(painter, R, grid);
    }
    if (R.width() > 0) DrawBottomLine(painter, R, grid);

    if (columns == 0 || !index.data(ColumnTree::CellTextRole).isValid()) {
        painter->restore();
        return;
    }

    // Texts on the highlight take its text colour, the others the text
    // colour, whichever row is the caret.
    const bool focused = index == currentIndex() && hasFocus();
    painter->setPen(pal.color(highlighted ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(font());
    const QFontMetrics fm(font());

    // Cell i spans [left, right); column 0 starts at the label, so a label
    // right of the end of column 0 leaves that cell without width.
    int left = L.left();
    int right = 0;
    for (int i = 0; i < columns; ++i) {
        right += GetColumnWidth(i);
        const QModelIndex cell = index.siblingAtColumn(i);
        const QVariant text = cell.data(ColumnTree::CellTextRole);
        if (text.isValid() && right > left) {
            const QRect C(left, L.top(), right - left, L.height());
            QColor fill = highlight;
            if (!highlighted) {
                const QVariant background = cell.data(ColumnTree::CellBackgroundRole);
                fill = background.isValid() ? background.value<QColor>() : base;
            }
            painter->fillRect(C, fill);
            const QRect textRect = C.adjusted(2, 1, -2, -1);
            if (textRect.width() > 0 && textRect.height() > 0) {
                const QString shown =
                    fm.elidedText(text.toString(), Qt::ElideRight, textRect.width(), Qt::TextSingleLine);
                painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
            }
        }
        left = right;
    }

    if (focused && right > L.left())
        DrawFocusRect(painter, QRect(QPoint(L.left(), L.top()), QPoint(right - 1, L.bottom())));
    painter->restore();
}

}  // namespace orv::controls
