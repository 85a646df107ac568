// SPDX-License-Identifier: MIT
// The column tree window: header height, columns, horizontal scrolling,
// divider double-clicks and what reaches the parent.

#include "tests/controls/test_support.h"

#include <QSignalSpy>
#include <QStyleFactory>
#include <QtTest>

// Drives a column tree window made by MakeWindow and checks its scroll position, scroll bar,
// column widths and child widgets against one another. The position is changed through OnHScroll,
// through the scroll bar itself, by resizing the window or by resizing a header section, and
// CheckLayout then tells whether header and tree moved with it. Slots ending in _data fill a
// table, and the slot of the same name fetches each row by its column names. The two types
// declared here can then travel in a QVariant, the first as a table value, the second as a
// recorded signal argument.
Q_DECLARE_METATYPE(orv::controls::CColumnTreeWnd::ScrollCode)
Q_DECLARE_METATYPE(orv::controls::CColumnTreeWnd::HeaderHitTest)

namespace orv::test {

using Code = CColumnTreeWnd::ScrollCode;
namespace {

// Qt Test runs the private slots one by one and leaves the static helpers above them alone. A
// failed QCOMPARE inside a helper marks the test as failed but by default returns from the helper
// only, so the calling slot carries on with its next line.
class TestColumnTreeWnd : public QObject {
    Q_OBJECT

    // Where the window's children must be for scroll position `s`.
    static void CheckLayout(CColumnTreeWnd& wnd, int s) {
        // The client area leaves out the horizontal scroll bar, so the tree's height below is what
        // remains after both the bar and the header.
        const QRect client = wnd.GetClientRect();
        const int cy = wnd.GetHeaderHeight();
        // While the columns are wider than the client, both children are moved left by s and made
        // wider by s, which keeps their right edge on the client's right edge. With a client of
        // 400, columns of 1000 and s = 600 they lie at x = -600 and are 1000 wide. When the
        // columns fit, the children simply take the client's width.
        const int cx = client.width() + (client.width() < wnd.GetTotalWidth() ? s : 0);
        QCOMPARE(wnd.GetHeaderCtrl().geometry(), QRect(-s, 0, cx, cy));
        QCOMPARE(wnd.GetTreeCtrl().geometry(), QRect(-s, cy, cx, client.height() - cy));
    }

    // Double-clicks the divider at the right end of `section`.
    static void DoubleClickDivider(CColumnTreeWnd& wnd, int section) {
        QHeaderView& header = wnd.GetHeaderCtrl();
        // The last pixel that still belongs to the section: one that starts at 0 and is 150 wide
        // is clicked at x = 149.
        const int x = header.sectionViewportPosition(section) + header.sectionSize(section) - 1;
        DoubleClick(header.viewport(), QPoint(x, header.height() / 2));
    }

private slots:
    void initTestCase() {
        ORV_REQUIRE_FONT();
        // QSignalSpy can only store an argument whose type is known at run time, and
        // headerItemClick carries this one.
        qRegisterMetaType<CColumnTreeWnd::HeaderHitTest>();
    }

    // The column `extra` is what the header adds to the height of the tree's font: for a font 16
    // pixels high the header must be 23 pixels under fusion and 20 under windows.
    void headerHeightFollowsTheStyle_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("extra");
        QTest::newRow("fusion draws themed sections") << "fusion" << 7;
        QTest::newRow("classic windows sections") << "windows" << 4;
    }
    void headerHeightFollowsTheStyle() {
        QFETCH(QString, style);
        QFETCH(int, extra);
        // The name is kept, not the pointer, because QApplication owns its style and deletes it
        // when another is set.
        const QString before = QApplication::style()->name();
        QApplication::setStyle(QStyleFactory::create(style));
        auto wnd = MakeWindow({100, 100});
        // Put back before the first check, since a failed QVERIFY returns at once and would leave
        // the other tests with the wrong style. The checks below therefore expect the height the
        // window took while `style` was in force.
        QApplication::setStyle(QStyleFactory::create(before));
        QVERIFY(wnd);

        const int expected = QFontMetrics(wnd->GetTreeCtrl().font()).height() + extra;
        QCOMPARE(wnd->GetHeaderHeight(), expected);
        // The reported height, the header's real height and the tree's top edge must agree, or a
        // gap or an overlap would show between header and tree.
        QCOMPARE(wnd->GetHeaderCtrl().height(), expected);
        QCOMPARE(wnd->GetTreeCtrl().y(), expected);
    }

    // Every expected position is start plus or minus a step, held between 0 and total minus client
    // width. A line is 15 pixels and a page is the client's 400, so 595 + 15 = 610 stops at 600,
    // and 300 - 400 = -100 stops at 0. `pos` matters for ThumbTrack, which sets the position
    // outright; the other codes ignore it.
    void scrollSteps_data() {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("start");
        QTest::addColumn<Code>("code");
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("expected");
        // Client width 400 throughout; 1000 pixels of columns scroll to 600.
        QTest::newRow("line right") << 1000 << 0 << Code::LineRight << 0 << 15;
        QTest::newRow("line left") << 1000 << 100 << Code::LineLeft << 0 << 85;
        QTest::newRow("line left stops at 0") << 1000 << 10 << Code::LineLeft << 0 << 0;
        QTest::newRow("line right stops at the end") << 1000 << 595 << Code::LineRight << 0 << 600;
        QTest::newRow("page right") << 1000 << 0 << Code::PageRight << 0 << 400;
        QTest::newRow("page right stops at the end") << 1000 << 300 << Code::PageRight << 0 << 600;
        QTest::newRow("page left") << 1000 << 500 << Code::PageLeft << 0 << 100;
        QTest::newRow("page left stops at 0") << 1000 << 300 << Code::PageLeft << 0 << 0;
        QTest::newRow("thumb track") << 1000 << 0 << Code::ThumbTrack << 250 << 250;
        QTest::newRow("thumb track past the end") << 1000 << 0 << Code::ThumbTrack << 900 << 600;
        QTest::newRow("thumb track below 0") << 1000 << 100 << Code::ThumbTrack << -5 << 0;
        QTest::newRow("left") << 1000 << 300 << Code::Left << 0 << 0;
        QTest::newRow("right") << 1000 << 0 << Code::Right << 0 << 600;
        // A position of 100 is passed on purpose: the view has to stay at 300, because the
        // tracking codes have already moved it by the time this one arrives.
        QTest::newRow("thumb position changes nothing") << 1000 << 300 << Code::ThumbPosition << 100 << 300;
        QTest::newRow("end scroll changes nothing") << 1000 << 300 << Code::EndScroll << 0 << 300;
        // Columns narrower than the client never scroll.
        QTest::newRow("narrow, line left") << 300 << 0 << Code::LineLeft << 0 << 0;
        // With 300 pixels of columns in 400 the end of the range is 0, so a step in either
        // direction leaves the position there.
        QTest::newRow("narrow, line right") << 300 << 0 << Code::LineRight << 0 << 0;
        QTest::newRow("narrow, right") << 300 << 0 << Code::Right << 0 << 0;
        QTest::newRow("narrow, thumb track") << 300 << 0 << Code::ThumbTrack << 50 << 0;
    }
    void scrollSteps() {
        QFETCH(int, total);
        QFETCH(int, start);
        QFETCH(Code, code);
        QFETCH(int, pos);
        QFETCH(int, expected);
        // Four equal columns make up the total, so it has to divide by four: 1000 gives 250 each
        // and 300 gives 75.
        auto wnd = MakeWindow({total / 4, total / 4, total / 4, total / 4}, QSize(400, 300));
        QVERIFY(wnd);
        QCOMPARE(wnd->GetClientRect().width(), 400);
        // ThumbTrack puts the window at the starting position directly. The check after it keeps a
        // bad start from being taken for a bad step.
        wnd->OnHScroll(Code::ThumbTrack, start);
        QCOMPARE(wnd->GetScrollPos(), start);

        wnd->OnHScroll(code, pos);

        QCOMPARE(wnd->GetScrollPos(), expected);
        QCOMPARE(wnd->GetScrollBar().value(), expected);
        // isHidden tells whether the bar was hidden itself, whatever the state of its parents. No
        // row has columns of exactly 400 pixels, so that border case is not covered here.
        QCOMPARE(wnd->GetScrollBar().isHidden(), total < 400);
        CheckLayout(*wnd, expected);
    }

    // The same steps as in scrollSteps, now asked of the scroll bar. This checks that its single
    // step is 15, its page step 400 and its maximum 600: 100 + 400 gives 500, while 300 + 400 is
    // cut to 600.
    void scrollBarActions_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("expected");
        QTest::newRow("arrow right") << 0 << int(QAbstractSlider::SliderSingleStepAdd) << 15;
        QTest::newRow("arrow left") << 100 << int(QAbstractSlider::SliderSingleStepSub) << 85;
        QTest::newRow("page right") << 100 << int(QAbstractSlider::SliderPageStepAdd) << 500;
        QTest::newRow("page right, clamped") << 300 << int(QAbstractSlider::SliderPageStepAdd) << 600;
        QTest::newRow("page left") << 500 << int(QAbstractSlider::SliderPageStepSub) << 100;
        QTest::newRow("to minimum") << 300 << int(QAbstractSlider::SliderToMinimum) << 0;
        QTest::newRow("to maximum") << 0 << int(QAbstractSlider::SliderToMaximum) << 600;
    }
    void scrollBarActions() {
        QFETCH(int, start);
        QFETCH(int, action);
        QFETCH(int, expected);
        auto wnd = MakeWindow({250, 250, 250, 250}, QSize(400, 300));
        QVERIFY(wnd);
        wnd->OnHScroll(Code::ThumbTrack, start);

        // The opposite direction to OnHScroll: here the bar moves first and the window has to
        // follow it.
        wnd->GetScrollBar().triggerAction(QAbstractSlider::SliderAction(action));

        QCOMPARE(wnd->GetScrollPos(), expected);
        QCOMPARE(wnd->GetScrollBar().value(), expected);
        CheckLayout(*wnd, expected);
    }

    void scrollBarMouse() {
        auto wnd = MakeWindow({250, 250, 250, 250}, QSize(400, 300));
        QVERIFY(wnd);
        QScrollBar& bar = wnd->GetScrollBar();
        QVERIFY(bar.isVisible());

        // The arrow at the right end steps by 15.
        QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() - 3, bar.height() / 2));
        QCOMPARE(wnd->GetScrollPos(), 15);

        // Dragging the handle tracks it.
        QStyleOptionSlider opt;
        // initFrom copies the general widget state only. Orientation, range, value and steps have
        // to be filled in by hand, or the style would work out the handle's rectangle for some
        // other bar.
        opt.initFrom(&bar);
        opt.orientation = Qt::Horizontal;
        opt.minimum = bar.minimum();
        opt.maximum = bar.maximum();
        // Read after the arrow click, so the rectangle is where the handle stands at position 15,
        // not at 0.
        opt.sliderPosition = bar.sliderPosition();
        opt.sliderValue = bar.value();
        opt.pageStep = bar.pageStep();
        opt.singleStep = bar.singleStep();
        const QRect handle = bar.style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, &bar);
        QTest::mousePress(&bar, Qt::LeftButton, {}, handle.center());
        QTest::mouseMove(&bar, handle.center() + QPoint(60, 0));
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, handle.center() + QPoint(60, 0));
        // How far 60 pixels of dragging scroll depends on the length of the style's groove, so the
        // test asks only that the position grew and that window and bar agree on it.
        QVERIFY(wnd->GetScrollPos() > 15);
        QCOMPARE(wnd->GetScrollPos(), bar.value());
        CheckLayout(*wnd, wnd->GetScrollPos());
    }

    void sizeChangesPullThePositionBack() {
        auto wnd = MakeWindow({250, 250, 250, 250}, QSize(400, 300));
        QVERIFY(wnd);
        wnd->OnHScroll(Code::Right);
        QCOMPARE(wnd->GetScrollPos(), 600);
        // The client is shorter than the window by the height of the horizontal bar. More than 0
        // proves that the bar takes room while the columns do not fit.
        const int barHeight = wnd->height() - wnd->GetClientRect().height();
        QVERIFY(barHeight > 0);
        CheckLayout(*wnd, 600);

        wnd->resize(700, 300);
        // The furthest position is now 1000 - 700 = 300, so the old 600 no longer exists and is
        // pulled back.
        QCOMPARE(wnd->GetScrollPos(), 300);
        CheckLayout(*wnd, 300);
        // QRect::right() is left + width - 1. The header lies at -300 with a width of 1000, which
        // gives 699, the window's last pixel.
        QCOMPARE(wnd->GetHeaderCtrl().geometry().right(), wnd->width() - 1);

        // Wide enough for every column: no scrolling, no scroll bar.
        wnd->resize(1100, 300);
        // 1100 pixels hold all 1000 of the columns, so the range shrinks to nothing, the bar goes
        // and the client gets back the full height of 300.
        QCOMPARE(wnd->GetScrollPos(), 0);
        QVERIFY(wnd->GetScrollBar().isHidden());
        QCOMPARE(wnd->GetClientRect().height(), 300);
        CheckLayout(*wnd, 0);
        QCOMPARE(wnd->GetTreeCtrl().width(), 1100);
    }

    void headerResizeUpdatesColumns() {
        auto wnd = MakeWindow({250, 250, 250, 250}, QSize(400, 300));
        QVERIFY(wnd);
        wnd->OnHScroll(Code::Right);

        wnd->GetHeaderCtrl().resizeSection(3, 50);

        const std::vector<int> widths{250, 250, 250, 50};
        QCOMPARE(wnd->GetColumnWidths(), widths);
        // Window and tree each report widths of their own. If the tree missed the change, its
        // cells would no longer stand under their titles.
        QCOMPARE(wnd->GetTreeCtrl().GetColumnWidths(), widths);
        QCOMPARE(wnd->GetTotalWidth(), 800);
        // The columns now add up to 800, so the end is 800 - 400 = 400 and the position of 600 has
        // to come back with it.
        QCOMPARE(wnd->GetScrollPos(), 400);  // clamped to the new end
        QCOMPARE(wnd->GetScrollBar().maximum(), 400);
        CheckLayout(*wnd, 400);
    }

    // A double-click on a divider makes the column as wide as its widest
    // text in the rows shown (column 0 from the tree's left, indentation
    // and image included) or its title, whichever is wider: wide enough
    // that nothing is cut, with little to spare.
    void dividerDoubleClickFitsTheColumnToItsTexts_data() {
        // Each row names a divider, a shape of tree and the text that must decide the width.
        // Column 3 starts at 260 and has to shrink, the columns of 60 have to grow, and a closed
        // parent takes its child's forty W out of the reckoning.
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("widest");  // the text the column must show whole
        QTest::newRow("column 1 widens to a child's text") << 1 << "open" << QString(40, QLatin1Char('W'));
        QTest::newRow("column 3 narrows to its title") << 3 << "open"
                                                       << "Extra";
        QTest::newRow("column 0 counts a grandchild's indentation") << 0 << "open"
                                                                    << "Grandchild text";
        QTest::newRow("rows of a closed parent do not count") << 1 << "closed"
                                                              << "Root text";
        QTest::newRow("empty tree: the title") << 2 << "empty"
                                               << "More";
    }
    void dividerDoubleClickFitsTheColumnToItsTexts() {
        QFETCH(int, section);
        QFETCH(QString, shape);
        QFETCH(QString, widest);
        auto wnd = MakeWindow({150, 60, 60, 260}, QSize(700, 300));
        QVERIFY(wnd);
        CColumnTreeCtrl& tree = wnd->GetTreeCtrl();
        CColumnTreeItem grandchild;
        if (shape != "empty") {
            CColumnTreeItem root = tree.InsertItem("Root text", 0, 0);
            tree.SetItemText(root, 1, "Root text");
            CColumnTreeItem child = tree.InsertItem("Child", 1, 1, root);
            tree.SetItemText(child, 1, QString(40, QLatin1Char('W')));
            tree.SetItemText(child, 3, "x");
            grandchild = tree.InsertItem("Grandchild text", 1, 1, child);
            // The child is opened in both shapes. In "closed" it is still hidden because its root
            // is shut, so the test tells rows that are shown from rows that are merely expanded.
            tree.expandItem(child);
            if (shape == "open") tree.expandItem(root);
            tree.InsertItem("Short", 0, 0);
        }
        QApplication::processEvents();

        DoubleClickDivider(*wnd, section);

        const QFontMetrics fm(tree.font());
        // The cell keeps 2 pixels free on either side of its text.
        int needed = fm.horizontalAdvance(widest) + 4;
        // The label's left edge already contains indentation and image, so adding it gives the
        // distance from the tree's left. The one table row for column 0 uses the open shape, where
        // the grandchild exists and is shown.
        if (section == 0) needed += tree.GetLabelRect(grandchild).left();
        // Where the title decides, its bare text width is the lower bound and the cell's margins
        // do not apply.
        if (shape == "empty" || widest == "Extra") needed = fm.horizontalAdvance(widest);
        const int width = wnd->GetHeaderCtrl().sectionSize(section);
        // Up to 24 pixels of slack are allowed: a text that needs 204 may get from 204 to 228.
        QVERIFY2(width >= needed && width <= needed + 24,
                 qPrintable(QStringLiteral("width %1 for %2 pixels of text").arg(width).arg(needed)));
        QCOMPARE(tree.GetColumnWidths().at(section), width);
    }

    // With the last column stretched it takes the room the others leave
    // (up to a pixel short of the window, where a scroll bar would start),
    // but never less than its own width, which the user may change.
    void lastColumnTakesTheRoomLeft() {
        auto wnd = MakeWindow({100, 100, 100}, QSize(600, 300));
        QVERIFY(wnd);
        wnd->SetStretchLastColumn(true);
        // 600 - 200 leaves 400, less the one pixel that keeps the scroll bar away: 399. At a width
        // of 900 the same sum gives 699.
        QCOMPARE(wnd->GetColumnWidths(), std::vector<int>({100, 100, 399}));
        QVERIFY(wnd->GetScrollBar().isHidden());
        wnd->resize(900, 300);
        QCOMPARE(wnd->GetColumnWidths(), std::vector<int>({100, 100, 699}));

        wnd->resize(250, 300);
        // Only 49 pixels would be left at a width of 250, less than the column's own 100. It keeps
        // the 100, the total becomes 300 and the scroll bar appears.
        QCOMPARE(wnd->GetColumnWidths(), std::vector<int>({100, 100, 100}));
        QVERIFY(!wnd->GetScrollBar().isHidden());
        QCOMPARE(wnd->GetTotalWidth(), 300);

        wnd->resize(600, 300);
        wnd->GetHeaderCtrl().resizeSection(1, 150);
        QCOMPARE(wnd->GetColumnWidths(), std::vector<int>({100, 150, 349}));
        wnd->GetHeaderCtrl().resizeSection(2, 500);
        QCOMPARE(wnd->GetColumnWidths(), std::vector<int>({100, 150, 500}));
        // The natural width is what the user chose, the other list is what is shown. They agree
        // here because 500 is more than the 349 on offer; after the next resize to 20 the column
        // is shown at 349 but remembers 20.
        QCOMPARE(wnd->GetNaturalColumnWidths(), std::vector<int>({100, 150, 500}));
        QVERIFY(!wnd->GetScrollBar().isHidden());
        wnd->GetHeaderCtrl().resizeSection(2, 20);
        QCOMPARE(wnd->GetColumnWidths(), std::vector<int>({100, 150, 349}));
        QCOMPARE(wnd->GetNaturalColumnWidths(), std::vector<int>({100, 150, 20}));
        CheckLayout(*wnd, 0);

        // Rows enough for the tree's own scroll bar: the column stops short of it.
        CColumnTreeCtrl& tree = wnd->GetTreeCtrl();
        for (int i = 0; i < 60; ++i) tree.InsertItem(QStringLiteral("row"), -1, -1);
        QApplication::processEvents();
        const QScrollBar* vertical = tree.verticalScrollBar();
        QVERIFY(vertical->isVisible());
        // Sixty rows do not fit in 300 pixels of height, and the vertical bar they bring takes its
        // width from the stretched column alone.
        QCOMPARE(wnd->GetColumnWidths(), std::vector<int>({100, 150, 349 - vertical->width()}));
        tree.DeleteAllItems();
        // The vertical bar may go only when later events are handled, so the comparison is
        // repeated until it holds or times out.
        QTRY_COMPARE(wnd->GetColumnWidths(), std::vector<int>({100, 150, 349}));

        // A column added after it is last now; the one before keeps its own width.
        QCOMPARE(wnd->InsertColumn(3, "Fourth", 50), 3);
        wnd->UpdateColumns();
        // The third column falls back to its own 20, and the new one gets 600 - 1 - 270 = 329 in
        // place of its 50.
        QCOMPARE(wnd->GetColumnWidths(), std::vector<int>({100, 150, 20, 329}));
        wnd->SetStretchLastColumn(false);
        QCOMPARE(wnd->GetColumnWidths(), std::vector<int>({100, 150, 20, 50}));
    }

    void headerClickReachesParentFromTheWindow_data() {
        QTest::addColumn<int>("scroll");
        QTest::addColumn<int>("section");
        QTest::newRow("unscrolled, column 1") << 0 << 1;
        QTest::newRow("scrolled, column 3") << 500 << 3;
    }
    void headerClickReachesParentFromTheWindow() {
        QFETCH(int, scroll);
        QFETCH(int, section);
        auto wnd = MakeWindow({250, 250, 250, 250}, QSize(400, 300));
        QVERIFY(wnd);
        wnd->OnHScroll(Code::ThumbTrack, scroll);
        QSignalSpy clicks(wnd.get(), &CColumnTreeWnd::headerItemClick);
        QHeaderView& header = wnd->GetHeaderCtrl();
        // The header widget itself is shifted by the scroll, so points inside it do not change
        // with the position. At scroll 500 column 3 starts at 750 and is clicked at 850, which the
        // user sees at x = 350.
        const QPoint at(header.sectionViewportPosition(section) + 100, header.height() / 2);
        QVERIFY(header.viewport()->rect().contains(at));

        QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, at);

        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0).at(0).toInt(), 100);
        const auto hit = clicks.at(0).at(1).value<CColumnTreeWnd::HeaderHitTest>();
        QCOMPARE(hit.iItem, section);
        QCOMPARE(hit.flags, unsigned(CColumnTreeWnd::HitOnHeader));
        // The point is reported in the header's own coordinates, without the scroll taken off.
        QCOMPARE(hit.pt, at);
    }

    void treeNotificationsCarryTheWindowId() {
        auto wnd = MakeWindow({150, 100});
        QVERIFY(wnd);
        CColumnTreeCtrl& tree = wnd->GetTreeCtrl();
        CColumnTreeItem first = tree.InsertItem("First", 0, 0);
        CColumnTreeItem second = tree.InsertItem("Second", 0, 0);
        QApplication::processEvents();
        // The spies listen to the window, not the tree, so each count proves that the window
        // passed the tree's notification on.
        QSignalSpy sel(wnd.get(), &CColumnTreeWnd::selChanged);
        QSignalSpy dbl(wnd.get(), &CColumnTreeWnd::dblClk);
        QSignalSpy rclick(wnd.get(), &CColumnTreeWnd::rClick);
        // x = 200 lies in the second column, past the 150 pixels of the first, so a row must react
        // to clicks beside its label too.
        auto rowPoint = [&](const CColumnTreeItem& item) {
            return QPoint(200, tree.visualItemRect(item).center().y());
        };

        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, rowPoint(first));
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, rowPoint(second));
        QCOMPARE(sel.count(), 2);
        QCOMPARE(sel.at(1).at(0).toInt(), 100);
        // The new item comes before the old one. The second click is used because only there are
        // both known rows.
        QCOMPARE(sel.at(1).at(1).value<CColumnTreeItem>(), second);
        QCOMPARE(sel.at(1).at(2).value<CColumnTreeItem>(), first);

        DoubleClick(tree.viewport(), rowPoint(first));
        QCOMPARE(dbl.count(), 1);
        QCOMPARE(dbl.at(0).at(0).toInt(), 100);

        QTest::mouseClick(tree.viewport(), Qt::RightButton, {}, rowPoint(second));
        QCOMPARE(rclick.count(), 1);
        QCOMPARE(rclick.at(0).at(0).toInt(), 100);

        // Focus given to the window lands in the tree.
        wnd->GetHeaderCtrl().setFocus();
        // The clicks above may have left the focus in the tree, so it is first moved to the
        // header; otherwise the check could pass without any forwarding.
        wnd->setFocus();
        QVERIFY(tree.hasFocus());
    }

    void twoStepCreation() {
        QWidget parent;
        parent.resize(500, 300);
        // Declared after `parent`, so it is destroyed first and leaves the parent's list of
        // children. The other way round the parent would delete an object that lives on the stack.
        CColumnTreeWnd wnd;
        QVERIFY(wnd.Create(&parent, 100, QRect(0, 0, 500, 300)));
        QCOMPARE(wnd.parentWidget(), &parent);
        QCOMPARE(wnd.GetDlgCtrlID(), 100);
        QCOMPARE(wnd.GetScrollPos(), 0);
        QCOMPARE(wnd.InsertColumn(0, "Name", 150), 0);
        wnd.UpdateColumns();
        QCOMPARE(wnd.GetTotalWidth(), 150);
        // 150 pixels of columns fit in 500, so no scroll bar takes height and the tree fills
        // everything under the header.
        QCOMPARE(wnd.GetTreeCtrl().geometry(), QRect(0, wnd.GetHeaderHeight(), 500, 300 - wnd.GetHeaderHeight()));
    }
};

}  // namespace
}  // namespace orv::test

// Makes a QApplication, which the widgets need, and runs the slots. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(orv::test::TestColumnTreeWnd)
#include "tst_column_tree_wnd.moc"
