#pragma once

// A tree whose rows are split into columns. The tree keeps the hierarchy,
// expand buttons, branch lines, images and the caret item; the texts live in
// the control's own cells and the control draws them after the tree has drawn
// each row. It also keeps its own set of highlighted rows, which is what the
// user sees as the selection.

#include <QColor>
#include <QIcon>
#include <QList>
#include <QString>
#include <QTreeWidget>

#include <map>
#include <optional>
#include <set>
#include <vector>

class CColumnTreeWnd;

class CColumnTreeCtrl : public QTreeWidget {
    Q_OBJECT
    friend class CColumnTreeWnd;

public:
    struct Cell {
        QString strText;
        QColor bkColor;
        int nValue = 0;
    };

    explicit CColumnTreeCtrl(QWidget* parent = nullptr);
    ~CColumnTreeCtrl() override;

    // Inserts a row without tree text of its own and puts `text` into its
    // column 0. `parent` null means a root row; `insertAfter` null means last
    // among the parent's children. Returns null when `insertAfter` is not a
    // child of `parent`.
    QTreeWidgetItem* InsertItem(const QString& text, int nImage, int nSelectedImage, QTreeWidgetItem* parent = nullptr,
                                QTreeWidgetItem* insertAfter = nullptr);
    bool SetItemText(QTreeWidgetItem* item, int nCol, const QString& text);
    // No value when there are no columns, the column is out of range or the
    // item has no cells; an item with cells gives its (possibly empty) text.
    std::optional<QString> GetItemText(QTreeWidgetItem* item, int nCol) const;
    int GetCellValue(QTreeWidgetItem* item, int nCol) const;
    bool DeleteAllItems();

    // The view's per-row key. Rows start with 0; a null item reads as 0.
    void SetItemData(QTreeWidgetItem* item, quintptr nData);
    quintptr GetItemData(const QTreeWidgetItem* item) const;

    // Images are referred to by index into this list, as in an image list.
    // The caret row shows its selected image, every other row its image.
    void SetImageList(const QList<QIcon>& images);
    const QList<QIcon>& GetImageList() const { return m_images; }
    int GetItemImage(const QTreeWidgetItem* item) const;
    int GetItemSelectedImage(const QTreeWidgetItem* item) const;

    const std::vector<int>& GetColumnWidths() const { return m_arrColWidths; }
    bool IsHighlighted(QTreeWidgetItem* item) const { return m_setHighlighted.count(item) != 0; }
    int GetHighlightedCount() const { return static_cast<int>(m_setHighlighted.size()); }

    // Where the row's own text would start (after indentation, button and
    // image), spanning the row's height.
    QRect GetLabelRect(QTreeWidgetItem* item) const;

    // The row at `pos` (viewport coordinates), or null when `pos` is on no
    // row or on the row's expand button, which keeps the tree's handling.
    QTreeWidgetItem* ItemOnPoint(const QPoint& pos) const;

signals:
    void dblClk();
    void rClick();
    void selChanged(QTreeWidgetItem* newItem, QTreeWidgetItem* oldItem);

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    class Delegate;

    void DrawCells(QPainter* painter, const QRect& rowRect, QTreeWidgetItem* item, const QModelIndex& index) const;
    void RedrawNow();
    void ApplyIcon(QTreeWidgetItem* item);
    QIcon ImageIcon(int nImage) const;
    int ColumnCount() const { return static_cast<int>(m_arrColWidths.size()); }

    std::vector<int> m_arrColWidths;
    std::map<QTreeWidgetItem*, std::vector<Cell>> m_mapCells;
    std::set<QTreeWidgetItem*> m_setHighlighted;
    QList<QIcon> m_images;
};
