#pragma once

// A tree whose rows are split into columns. The tree view keeps the
// hierarchy, expand buttons, branch lines, images and the caret; the control
// draws each row's cells after the view has drawn the row, at the widths of
// the header it is given. It also keeps its own set of highlighted rows,
// which is what the user sees as the selection.
//
// The rows come from a model that answers the roles of column_tree_roles.h.
// By default that is the control's own store, filled through InsertItem and
// SetItemText; setModel shows any other such model instead, which the
// control then only reads.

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

    // Where the row's own text would start (after indentation, button and
    // image), spanning the row's height.
    QRect GetLabelRect(const Item& item) const;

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
    bool IsHighlightedIndex(const QModelIndex& index) const;
    QRect LabelRect(const QModelIndex& index) const;
    bool OwnsRow(const Item& item) const { return ShowsOwnRows() && m_store.Owns(item.index()); }
    void ExpandArrivals(const QModelIndex& parent, int first, int last);
    void HideExtraSections();
    void OnRowsRemoved(const QModelIndex& parent, int first, int last);
    void ShowChildrenAgain(const QModelIndex& parent);
    void Highlight(const QModelIndex& index);
    void ForgetVanishedHighlights();

    CColumnTreeStore m_store;
    QPointer<QHeaderView> m_columns;
    QList<QMetaObject::Connection> m_modelConnections;
    // Whether the view's own handling of removed rows is ours to call, and
    // the expanded parent whose rows are being removed.
    bool m_relayOutRemovals = false;
    QPersistentModelIndex m_shrinking;
    // A few rows at most; entries of removed rows turn invalid.
    QList<QPersistentModelIndex> m_highlighted;
    QList<QIcon> m_images;
};

}  // namespace orv::controls
