// SPDX-License-Identifier: MIT
#include "controls/column_tree_wnd.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QStyle>

#include <algorithm>

namespace orv::controls {

namespace {

constexpr int kLineStep = 15;

}  // namespace

CColumnTreeWnd::CColumnTreeWnd(QWidget* parent, int id)
    : QWidget(parent), m_Tree(this), m_Header(Qt::Horizontal, this), m_ScrollBar(Qt::Horizontal, this), m_nID(id) {
    m_Tree.setObjectName(QStringLiteral("tree"));
    m_Header.setObjectName(QStringLiteral("header"));

    m_Header.setModel(&m_HeaderModel);
    m_Header.setSectionsClickable(true);
    m_Header.setSectionsMovable(false);
    m_Header.setHighlightSections(false);
    m_Header.setStretchLastSection(false);
    m_Header.setSectionResizeMode(QHeaderView::Interactive);
    m_Header.setMinimumSectionSize(0);  // any width the caller asks for
    m_Header.setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_Header.viewport()->installEventFilter(this);
    m_Tree.verticalScrollBar()->installEventFilter(this);  // a stretched last column makes room for it
    m_Tree.SetColumnHeader(&m_Header);

    m_ScrollBar.setSingleStep(kLineStep);
    m_ScrollBar.hide();

    // The window paints nothing itself: header, tree and scroll bar cover it,
    // and the backing store double-buffers their painting, so nothing is
    // erased on screen and rows do not flicker.

    // Focus given to the window goes to the tree.
    setFocusProxy(&m_Tree);

    // Every width the header reports while a divider is dragged, so the
    // columns follow the mouse.
    connect(&m_Header, &QHeaderView::sectionResized, this,
            [this](int section, int, int width) { OnSectionResized(section, width); });
    connect(&m_Header, &QHeaderView::sectionHandleDoubleClicked, this, &CColumnTreeWnd::AutoSizeColumn);
    connect(&m_Header, &QHeaderView::sectionClicked, this, &CColumnTreeWnd::OnHeaderItemClick);
    connect(&m_ScrollBar, &QAbstractSlider::actionTriggered, this, &CColumnTreeWnd::OnScrollAction);

    connect(&m_Tree, &CColumnTreeCtrl::selChanged, this,
            [this](const CColumnTreeItem& newItem, const CColumnTreeItem& oldItem) {
                emit selChanged(m_nID, newItem, oldItem);
            });
    connect(&m_Tree, &CColumnTreeCtrl::dblClk, this, [this] { emit dblClk(m_nID); });
    connect(&m_Tree, &CColumnTreeCtrl::rClick, this, [this] { emit rClick(m_nID); });

    OnCreate();
}

CColumnTreeWnd::~CColumnTreeWnd() {
    // The header and the tree's scroll bar send events while they are torn
    // down; stop watching first.
    m_Header.viewport()->removeEventFilter(this);
    m_Tree.verticalScrollBar()->removeEventFilter(this);
}

bool CColumnTreeWnd::Create(QWidget* parent, int id, const QRect& rect) {
    setParent(parent);
    m_nID = id;
    setGeometry(rect);
    OnCreate();
    show();
    return true;
}

bool CColumnTreeWnd::IsThemedStyle(const QStyle* style) {
    // The classic Windows style draws plain bevelled sections, as the
    // unthemed common controls do; Fusion and the desktop styles pad their
    // sections like a visual-styles header.
    return style && style->name().compare(QLatin1String("windows"), Qt::CaseInsensitive) != 0;
}

void CColumnTreeWnd::OnCreate() {
    m_Header.setFont(m_Tree.font());
    const int textHeight = QFontMetrics(m_Tree.font()).size(Qt::TextSingleLine, QStringLiteral("A")).height();
    m_cyHeader = textHeight + (IsThemedStyle(m_Header.style()) ? 7 : 4);
    m_xPos = 0;
    UpdateColumns();
}

int CColumnTreeWnd::InsertColumn(int nCol, const QString& title, int width) {
    const int count = m_HeaderModel.columnCount();
    if (nCol < 0 || nCol > count) nCol = count;
    if (m_bStretchLast && count > 0) {
        // The last column gets its own width back before another follows it.
        m_bStretching = true;
        m_Header.resizeSection(count - 1, m_cxLastNatural);
        m_bStretching = false;
    }
    if (!m_HeaderModel.insertColumn(nCol)) return -1;
    m_HeaderModel.setHeaderData(nCol, Qt::Horizontal, title);
    if (m_bStretchLast) {
        // Stretched by the UpdateColumns that follows.
        const int last = m_Header.count() - 1;
        m_cxLastNatural = nCol == last ? std::max(0, width) : m_Header.sectionSize(last);
        m_bStretching = true;
    }
    m_Header.resizeSection(nCol, std::max(0, width));
    m_bStretching = false;
    return nCol;
}

void CColumnTreeWnd::SetStretchLastColumn(bool on) {
    if (on == m_bStretchLast) return;
    const int last = m_Header.count() - 1;
    if (on) {
        m_cxLastNatural = last >= 0 ? m_Header.sectionSize(last) : 0;
    } else if (last >= 0) {
        m_bStretching = true;
        m_Header.resizeSection(last, m_cxLastNatural);
        m_bStretching = false;
    }
    m_bStretchLast = on;
    UpdateColumns();
}

std::vector<int> CColumnTreeWnd::GetNaturalColumnWidths() const {
    std::vector<int> widths = m_Tree.GetColumnWidths();
    if (m_bStretchLast && !widths.empty()) widths.back() = m_cxLastNatural;
    return widths;
}

void CColumnTreeWnd::OnSectionResized(int section, int width) {
    if (m_bStretching) return;  // the caller goes on with the layout
    // A width the program or the user gave the last column is its own.
    if (m_bStretchLast && section == m_Header.count() - 1) m_cxLastNatural = width;
    UpdateColumns();
    m_Tree.viewport()->update();
}

void CColumnTreeWnd::StretchLastColumn() {
    const int last = m_Header.count() - 1;
    if (!m_bStretchLast || last < 0) return;
    int others = 0;
    for (int i = 0; i < last; ++i) others += m_Header.sectionSize(i);
    // One pixel short of the window: a scroll bar shows from a total as
    // wide as the window on. The tree's own scroll bar covers its right.
    const QScrollBar* vertical = m_Tree.verticalScrollBar();
    const int room = width() - 1 - (vertical->isVisibleTo(&m_Tree) ? vertical->width() : 0);
    const int wanted = std::max(m_cxLastNatural, room - others);
    if (m_Header.sectionSize(last) == wanted) return;
    m_bStretching = true;
    m_Header.resizeSection(last, wanted);
    m_bStretching = false;
}

QRect CColumnTreeWnd::GetClientRect() const {
    const int bar = m_ScrollBar.isHidden() ? 0 : m_ScrollBar.sizeHint().height();
    return QRect(0, 0, width(), std::max(0, height() - bar));
}

void CColumnTreeWnd::UpdateColumns() {
    StretchLastColumn();
    m_cxTotal = 0;
    for (int w : m_Tree.GetColumnWidths()) m_cxTotal += w;
    UpdateScroller();
    RepositionControls();
}

void CColumnTreeWnd::UpdateScroller() {
    const int cx = GetClientRect().width();
    if (m_xPos > m_cxTotal - cx) m_xPos = m_cxTotal - cx;
    if (m_xPos < 0) m_xPos = 0;

    // A scroll bar over [0, total] with page cx; it hides when the page
    // covers the whole range, which changes the client height.
    m_ScrollBar.setRange(0, std::max(0, m_cxTotal - cx));
    m_ScrollBar.setPageStep(cx);
    m_ScrollBar.setValue(m_xPos);
    m_ScrollBar.setHidden(m_cxTotal - std::max(cx - 1, 0) <= 0);
}

void CColumnTreeWnd::RepositionControls() {
    const QRect client = GetClientRect();
    int cx = client.width();
    const int cy = client.height();
    int s = 0;
    if (cx < m_cxTotal) {
        s = m_ScrollBar.value();
        cx += s;
    }
    // Shifted left by the scroll position and widened by it, so the right
    // edges stay at the client's right edge and columns start at x = 0.
    m_Header.setGeometry(-s, 0, cx, m_cyHeader);
    m_Tree.setGeometry(-s, m_cyHeader, cx, std::max(0, cy - m_cyHeader));
    m_ScrollBar.setGeometry(0, cy, width(), m_ScrollBar.sizeHint().height());
    m_Header.viewport()->update();
    m_Tree.viewport()->update();
}

void CColumnTreeWnd::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_bStretchLast) {
        UpdateColumns();
        return;
    }
    UpdateScroller();
    RepositionControls();
}

void CColumnTreeWnd::OnHScroll(ScrollCode code, int nPos) {
    const int cx = GetClientRect().width();
    const int p = m_xPos;
    int n = p;
    switch (code) {
        case ScrollCode::LineLeft: n = p - kLineStep; break;
        case ScrollCode::LineRight: n = p + kLineStep; break;
        case ScrollCode::PageLeft: n = p - cx; break;
        case ScrollCode::PageRight: n = p + cx; break;
        case ScrollCode::ThumbTrack: n = nPos; break;
        case ScrollCode::Left: n = 0; break;
        case ScrollCode::Right: n = m_cxTotal - cx; break;
        case ScrollCode::ThumbPosition:
        case ScrollCode::EndScroll: break;
    }
    if (n > m_cxTotal - cx) n = m_cxTotal - cx;
    if (n < 0) n = 0;
    if (n != p) {
        m_xPos = n;
        m_ScrollBar.setValue(n);
        RepositionControls();
    }
}

void CColumnTreeWnd::OnScrollAction(int action) {
    switch (action) {
        case QAbstractSlider::SliderSingleStepSub: OnHScroll(ScrollCode::LineLeft); break;
        case QAbstractSlider::SliderSingleStepAdd: OnHScroll(ScrollCode::LineRight); break;
        case QAbstractSlider::SliderPageStepSub: OnHScroll(ScrollCode::PageLeft); break;
        case QAbstractSlider::SliderPageStepAdd: OnHScroll(ScrollCode::PageRight); break;
        case QAbstractSlider::SliderToMinimum: OnHScroll(ScrollCode::Left); break;
        case QAbstractSlider::SliderToMaximum: OnHScroll(ScrollCode::Right); break;
        case QAbstractSlider::SliderMove: OnHScroll(ScrollCode::ThumbTrack, m_ScrollBar.sliderPosition()); break;
        default: break;
    }
    // The slider applies its own step after this; the window's position wins.
    m_ScrollBar.setSliderPosition(m_xPos);
}

int CColumnTreeWnd::MeasureColumn(int nCol) const {
    if (nCol < 0 || nCol >= m_Tree.GetColumnCount()) return 0;
    // The title, with the header's margins and room for a sort arrow.
    const QString title = m_Header.model() ? m_Header.model()->headerData(nCol, Qt::Horizontal).toString() : QString();
    const QStyle* style = m_Header.style();
    int w = m_Header.fontMetrics().horizontalAdvance(title) + 4 * style->pixelMetric(QStyle::PM_HeaderMargin);
    if (m_Header.isSortIndicatorShown() && m_Header.sortIndicatorSection() == nCol)
        w += style->pixelMetric(QStyle::PM_HeaderMarkSize) + style->pixelMetric(QStyle::PM_HeaderMargin);
    int rows = 0;
    for (CColumnTreeItem item = m_Tree.itemAt(QPoint(0, 0)); item && rows < kMeasuredRows;
         item = m_Tree.GetNextShownItem(item), ++rows)
        w = std::max(w, m_Tree.GetTextWidth(item, nCol));
    return w;
}

void CColumnTreeWnd::AutoSizeColumn(int nCol) {
    if (nCol < 0 || nCol >= m_Tree.GetColumnCount()) return;
    m_Header.resizeSection(nCol, MeasureColumn(nCol));  // reported back through sectionResized
}

CColumnTreeWnd::HeaderHitTest CColumnTreeWnd::HitTestHeader(const QPoint& pt) const {
    // A click only counts on a section: the header turns presses near a
    // divider into resizing, and presses outside its sections into nothing.
    HeaderHitTest hit;
    hit.pt = pt;
    hit.iItem = m_Header.viewport()->rect().contains(pt) ? m_Header.logicalIndexAt(pt) : -1;
    hit.flags = hit.iItem >= 0 ? HitOnHeader : HitNowhere;
    return hit;
}

bool CColumnTreeWnd::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_Tree.verticalScrollBar() && m_bStretchLast &&
        (event->type() == QEvent::Show || event->type() == QEvent::Hide || event->type() == QEvent::Resize))
        UpdateColumns();
    if (watched == m_Header.viewport()) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
                m_ptHeaderMouse = static_cast<QMouseEvent*>(event)->position().toPoint();
                break;
            default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CColumnTreeWnd::OnHeaderItemClick() {
    // The header reports a click on release; hit-test where that happened.
    emit headerItemClick(m_nID, HitTestHeader(m_ptHeaderMouse));
}

}  // namespace orv::controls
