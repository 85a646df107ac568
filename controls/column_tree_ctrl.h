// SPDX-License-Identifier: MIT
#pragma once

// A tree whose rows are split into columns. The tree view keeps the
// hierarchy, expand buttons, branch lines, images and the caret; the control
// draws each row's cells after the view has drawn the row, at the widths of
// the header it is given. It also keeps its own set of highlighted rows,
// which is what the user sees as the selection: the caret's row alone,
// unless the user adds rows with Ctrl or Shift and a click or (Shift) a
// navigation key. Whenever the caret moves otherwise (a plain click or key,
// the program, the caret's row going away) the highlight goes with it.
//
// The rows come from a model that answers the roles of column_tree_roles.h.
// By default that is the control's own store, filled through InsertItem and
// SetItemText; setModel shows any other such model instead, which the
// control then only reads.

#include "controls/column_tree_highlight.h"
#include "controls/column_tree_item.h"
#include "controls/column_tree_roles.h"
#include "controls/column_tree_store.h"

#include <QIcon>
#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>
#include <QTreeView>

#include <optional>
#include <vector>

class QHeaderView;

namespace orv::controls {

class CColumnTreeCtrl : public QTreeView {
    Q_OBJECT

public:
    using Item = CColumnTreeItem;

    explicit CColumnTreeCtrl(QWidget* parent = nullptr);
    ~CColumnTreeCtrl() override;

    // Shows `model`; null shows the control's own rows again. The model must
    // outlive its time on show. Rows that answer StartExpandedRole arrive
    // expanded. The highlight is forgotten.
    void setModel(QAbstractItemModel* model) override;
    // Whether the control's own rows are on show (they are the ones that
    // InsertItem and SetItemText fill).
    bool ShowsOwnRows() const { return model() == &m_store; }

    // The columns are the sections of this header; their widths are read
    // from it whenever they are needed. Without a header there are none.
    void SetColumnHeader(QHeaderView* header);
    int GetColumnCount() const;
    int GetColumnWidth(int nCol) const;
    std::vector<int> GetColumnWidths() const;

    // Inserts one of the control's own rows, without tree text, and puts
    // `text` into its column 0. `parent` null means a root row;
    // `insertAfter` null means last among the parent's children. Returns
    // null when `insertAfter` is not a child of `parent`, when `parent` is
    // not one of the control's rows, or while another model is on show.
    Item InsertItem(const QString& text, int nImage, int nSelectedImage, const Item& parent = Item(),
                    const Item& insertAfter = Item());
    // A row without cells and images, last under `parent`: what a plain tree
    // insert makes.
    Item InsertBareItem(const Item& parent = Item());
    bool SetItemText(const Item& item, int nCol, const QString& text);
    // No value when there are no columns, the column is out of range or the
    // item has no cells; an item with cells gives its (possibly empty) text.
    std::optional<QString> GetItemText(const Item& item, int nCol) const;
    int GetCellValue(const Item& item, int nCol) const;
    // Empties the control's own rows and the highlight, and shows them.
    bool DeleteAllItems();

    // The view's per-row key. Rows start with 0; a null item reads as 0.
    void SetItemData(const Item& item, quintptr nData);
    quintptr GetItemData(const Item& item) const;

    // Images are referred to by index into this list, as in an image list.
    // The caret row shows its selected image, every other row its image.
    void SetImageList(const QList<QIcon>& images);
    int GetItemImage(const Item& item) const;

    bool IsHighlighted(const Item& item) const;
    int GetHighlightedCount() const;
    // The highlighted rows in the order the tree shows them.
    QList<Item> GetHighlightedItems() const;
    // Highlights these rows and no others; the caret stays where it is.
    void SetHighlightedItems(const QList<Item>& items);

    // The colour of the grid between the cells and below the rows, from the
    // palette's base and text: a faint line in a light palette and in a
    // dark one alike.
    static QColor GridColor(const QPalette& palette);
    // The colour highlighted rows are drawn in: the palette's highlight,
    // darker or lighter in its hue where its text would be hard to read on
    // it (ReadableHighlight).
    static QColor HighlightColor(const QPalette& palette);

    // Where the row's own text would start (after indentation, button and
    // image), spanning the row's height.
    QRect GetLabelRect(const Item& item) const;
    // How wide column `nCol` must be to show the row's text in it whole
    // (column 0 from the left of the tree, as it starts there); 0 without a
    // text.
    int GetTextWidth(const Item& item, int nCol) const;
    // The row shown below `item` (the next one of an expanded parent's
    // rows, then of its siblings and theirs), or null after the last.
    Item GetNextShownItem(const Item& item) const { return Item(NextShown(item.index())); }

    // The row at `pos` (viewport coordinates), or null when `pos` is on no
    // row or on the row's expand button, which keeps the tree's handling.
    Item ItemOnPoint(const QPoint& pos) const;

    // Rows as a tree widget offers them.
    Item currentItem() const { return Item(currentIndex()); }
    void setCurrentItem(const Item& item) { setCurrentIndex(item.index()); }
    int topLevelItemCount() const;
    Item topLevelItem(int row) const;
    int indexOfTopLevelItem(const Item& item) const;
    Item itemAt(const QPoint& pos) const { return Item(indexAt(pos)); }
    QRect visualItemRect(const Item& item) const { return visualRect(item.index()); }
    void expandItem(const Item& item) { expand(item.index()); }

signals:
    void dblClk();
    void rClick();
    void selChanged(CColumnTreeItem newItem, CColumnTreeItem oldItem);
    // The set of highlighted rows changed.
    void highlightChanged();

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

private:
    class Delegate;

    void DrawCells(QPainter* painter, const QRect& rowRect, const QModelIndex& index) const;
    void RedrawNow();
    QIcon ImageIcon(int nImage) const;
    QIcon RowIcon(const QModelIndex& index) const;
    int SelectedImageOf(const QModelIndex& index) const;
    QRect LabelRect(const QModelIndex& index) const;
    bool OwnsRow(const Item& item) const { return ShowsOwnRows() && m_store.Owns(item.index()); }
    void ExpandArrivals(const QModelIndex& parent, int first, int last);
    void HideExtraSections();
    void OnRowsRemoved(const QModelIndex& parent, int first, int last);
    void ShowChildrenAgain(const QModelIndex& parent);

    // Moves the caret for the user's click or key, leaving the highlight to
    // the caller.
    void MoveCaret(const QModelIndex& index);
    // After the caret moved by a key: with `extend` the rows from the anchor
    // to the caret, otherwise the caret's row alone. True when the
    // highlight changed.
    bool FollowCaret(bool extend);
    bool HighlightOnly(const QModelIndex& index);
    // The rows shown from `a` to `b` (either may come first), both included.
    QList<QModelIndex> ShownRowsBetween(const QModelIndex& a, const QModelIndex& b) const;
    // The row shown after `index`, in the order of the tree.
    QModelIndex NextShown(const QModelIndex& index) const;
    // Redraws at once and says so, when `changed`.
    void HighlightDone(bool changed);

    CColumnTreeStore m_store;
    QPointer<QHeaderView> m_columns;
    QList<QMetaObject::Connection> m_modelConnections;
    // Whether the view's own handling of removed rows is ours to call, and
    // the expanded parent whose rows are being removed.
    bool m_relayOutRemovals = false;
    QPersistentModelIndex m_shrinking;
    CColumnTreeHighlight m_highlight;
    int m_highlightedBeforeRemoval = 0;
    // Where a Shift click or key starts the rows it highlights.
    QPersistentModelIndex m_anchor;
    // While set, a caret move is the user's and the highlight is decided by
    // the handler of the click or key.
    bool m_caretByUser = false;
    QList<QIcon> m_images;
};

}  // namespace orv::controls
