// SPDX-License-Identifier: MIT
#pragma once

// A header above a column tree, scrolled sideways together. The header owns
// the columns (titles and widths), and the tree reads them from it; the
// window lays both out, fits a column to its texts on a divider
// double-click, can let the last column take the room left, and passes the
// tree's notifications and header clicks on to its parent as its own
// signals, carrying its own id.

#include "controls/column_tree_ctrl.h"

#include <QHeaderView>
#include <QPoint>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QWidget>

#include <vector>

namespace orv::controls {

class CColumnTreeWnd : public QWidget {
    Q_OBJECT

public:
    // The steps a horizontal scroll bar asks for.
    enum class ScrollCode {
        LineLeft,
        LineRight,
        PageLeft,
        PageRight,
        ThumbPosition,
        ThumbTrack,
        Left,
        Right,
        EndScroll,
    };

    // Where a header click landed, in header coordinates.
    enum HitFlag : unsigned {
        HitNowhere = 0x0001,
        HitOnHeader = 0x0002,
    };
    struct HeaderHitTest {
        QPoint pt;
        unsigned flags = HitNowhere;
        int iItem = -1;
    };

    explicit CColumnTreeWnd(QWidget* parent = nullptr, int id = 0);
    ~CColumnTreeWnd() override;

    // Two-step creation: makes this window a child of `parent` with the given
    // id and geometry, measures the header again in the parent's font and
    // shows the window. Always succeeds.
    virtual bool Create(QWidget* parent, int id, const QRect& rect = QRect());

    int GetDlgCtrlID() const { return m_nID; }

    // Call after every change to the header's columns: the scroll range and
    // the layout follow the widths.
    void UpdateColumns();

    // Appends or inserts a header column; call UpdateColumns afterwards.
    // Returns the new column's index, or -1.
    int InsertColumn(int nCol, const QString& title, int width);

    CColumnTreeCtrl& GetTreeCtrl() { return m_Tree; }
    QHeaderView& GetHeaderCtrl() { return m_Header; }
    QScrollBar& GetScrollBar() { return m_ScrollBar; }

    // One step of the horizontal scroll bar; `nPos` counts for ThumbTrack.
    void OnHScroll(ScrollCode code, int nPos = 0);

    // Fits a column to its texts, as a double-click on its divider does.
    void AutoSizeColumn(int nCol);
    // The width that shows the column's title and the texts of the rows
    // shown from the top of the view on, without cutting them. At most
    // kMeasuredRows rows are measured, so a large tree costs no more than a
    // few pages of it.
    int MeasureColumn(int nCol) const;
    static constexpr int kMeasuredRows = 1000;

    // With `on`, the last column is at least as wide as the room the others
    // leave, so that no empty band stays at the right; its own width (what
    // the program or the user set) counts when it is wider.
    void SetStretchLastColumn(bool on);
    // The widths the columns were given: the last one's before it stretched.
    std::vector<int> GetNaturalColumnWidths() const;

    HeaderHitTest HitTestHeader(const QPoint& pt) const;

    std::vector<int> GetColumnWidths() const { return m_Tree.GetColumnWidths(); }
    int GetTotalWidth() const { return m_cxTotal; }
    int GetScrollPos() const { return m_xPos; }
    int GetHeaderHeight() const { return m_cyHeader; }
    // The area for header and tree: the window minus its scroll bar.
    QRect GetClientRect() const;

    // Whether `style` draws header sections the themed way, with the extra
    // room that needs.
    static bool IsThemedStyle(const QStyle* style);

signals:
    void selChanged(int id, CColumnTreeItem newItem, CColumnTreeItem oldItem);
    void dblClk(int id);
    void rClick(int id);
    void headerItemClick(int id, const CColumnTreeWnd::HeaderHitTest& hit);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnCreate();
    void StretchLastColumn();
    void OnSectionResized(int section, int width);
    void UpdateScroller();
    void RepositionControls();
    void OnScrollAction(int action);
    void OnHeaderItemClick();

    // The header's sections come from this model; it outlives the header.
    QStandardItemModel m_HeaderModel;

    CColumnTreeCtrl m_Tree;
    QHeaderView m_Header;
    int m_cyHeader = 0;
    int m_cxTotal = 0;
    int m_xPos = 0;

    QScrollBar m_ScrollBar;
    int m_nID = 0;
    bool m_bStretchLast = false;
    bool m_bStretching = false;  // the window itself is resizing the last column
    int m_cxLastNatural = 0;
    QPoint m_ptHeaderMouse;  // last button position on the header
};

}  // namespace orv::controls
