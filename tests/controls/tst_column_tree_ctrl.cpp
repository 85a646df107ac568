// SPDX-License-Identifier: MIT
// The column tree control: cells, mouse and key rules, and what it draws.

#include "tests/controls/test_support.h"

#include "controls/column_tree_colours.h"

#include <QSignalSpy>
#include <QtTest>

namespace orv::test {

using Item = CColumnTreeCtrl::Item;

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // The widget does not own the counter. Qt drops an event filter when the filter object is
    // destroyed, so a counter on the stack stops listening at the end of its test without an
    // explicit removal.
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

protected:
    // Returning false passes the event on, so the widget still paints as usual while it is being
    // counted.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++count;
        return false;
    }
};

// The text of a cell, or "<none>" when the control has none to give.
QString TextOf(const std::optional<QString>& text) { return text ? *text : QStringLiteral("<none>"); }

// The pixmap is filled edge to edge, so a test can sample one pixel anywhere inside a drawn icon
// and tell by its colour which image was used.
QPixmap SolidPixmap(const QColor& c) {
    QPixmap pm(16, 16);
    pm.fill(c);
    return pm;
}

// Qt Test calls init() and cleanup() around each test function and each of its data rows, so every
// case starts from the same fresh window. The rows shown at the start are, from top to bottom,
// Ann, Address, Birthday, Bob and Cid; Meeting is hidden because Bob is closed. Expected lists and
// key targets in the tables below rely on that order.
class TestColumnTreeCtrl : public QObject {
    Q_OBJECT

    std::unique_ptr<CColumnTreeWnd> m_wnd;
    // Points into m_wnd and does not own the tree. It has to be set again whenever m_wnd is
    // replaced, as one of the drawing tests does.
    CColumnTreeCtrl* m_tree = nullptr;
    Item m_ann;      // root, expanded, two children
    Item m_address;  // child of Ann
    Item m_birthday;
    Item m_bob;  // root, collapsed, one child
    // Child of Bob, so not shown unless a test opens Bob. Row() does not know it; Highlighted()
    // handles it separately.
    Item m_meeting;
    Item m_cid;  // root without children

    // Turns a name from a data table into the item of the current fixture. The tables hold names
    // because Qt Test runs a _data function before init(), when the items of the coming case do
    // not exist yet. An unknown name gives an empty Item.
    Item Row(const QString& name) const {
        if (name == "ann") return m_ann;
        if (name == "address") return m_address;
        if (name == "birthday") return m_birthday;
        if (name == "bob") return m_bob;
        if (name == "cid") return m_cid;
        return {};
    }
    // Takes y from the middle of the row and x from the caller, both in viewport coordinates. The
    // item must be shown, with its ancestors expanded, or its rectangle is empty. Callers that
    // only want the y of a row pass 0 for x.
    QPoint RowPoint(const Item& item, int x) const { return QPoint(x, m_tree->visualItemRect(item).center().y()); }
    // The expand button sits in the indentation step just left of the item's rectangle, and this
    // aims at the middle of that step. With an indentation of 20 and a row starting at 40, the
    // point is at x = 30.
    QPoint ButtonPoint(const Item& item) const {
        return RowPoint(item, m_tree->visualItemRect(item).left() - m_tree->indentation() / 2);
    }
    // The default x of 300 lies in column 2, which spans 250 to 350 in the fixture, well away from
    // labels and expand buttons. The events go to the viewport, since that is the widget that
    // receives mouse input in a Qt scroll area.
    void Click(const Item& item, int x = 300, Qt::MouseButton b = Qt::LeftButton,
               Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::mouseClick(m_tree->viewport(), b, mods, RowPoint(item, x));
    }
    // Names come out in the order in which GetHighlightedItems() lists the rows. The tests compare
    // whole lists and expect display order, not the order of the clicks, so this order is part of
    // what they check.
    QStringList Highlighted() const {
        QStringList names;
        for (const Item& item : m_tree->GetHighlightedItems())
            for (const char* name : {"ann", "address", "birthday", "bob", "meeting", "cid"})
                if (item == (QString(name) == "meeting" ? m_meeting : Row(name))) names << name;
        return names;
    }

private slots:
    // When this check fails, Qt Test runs none of the test functions, so a missing font is
    // reported once instead of as many puzzling pixel results.
    void initTestCase() { ORV_REQUIRE_FONT(); }

    void init() {
        // The columns end at x = 150, 250, 350 and 470 inside a window 600 wide. The fixed x
        // values in the tests are chosen against these ends: 200 is in column 1, 300 in column 2,
        // 420 in column 3, and 560 is right of them all.
        m_wnd = MakeWindow({150, 100, 100, 120});
        // MakeWindow() returns null when the window does not become active in time. Stopping here
        // keeps the next line from dereferencing it, and a failed init() also skips the test
        // function.
        QVERIFY(m_wnd);
        m_tree = &m_wnd->GetTreeCtrl();
        // Image 0 is red and image 1 is green; the two numbers given to InsertItem() below index
        // this list.
        m_tree->SetImageList({QIcon(SolidPixmap(Qt::red)), QIcon(SolidPixmap(Qt::green))});
        m_ann = m_tree->InsertItem("Ann", 0, 0);
        m_tree->SetItemText(m_ann, 1, "ann@example.org");
        m_address = m_tree->InsertItem("Address", 1, 1, m_ann);
        m_tree->SetItemText(m_address, 2, "High Street");
        m_birthday = m_tree->InsertItem("Birthday", 1, 1, m_ann);
        m_bob = m_tree->InsertItem("Bob", 0, 0);
        m_meeting = m_tree->InsertItem("Meeting", 1, 1, m_bob);
        m_cid = m_tree->InsertItem("Cid", 0, 0);
        // Only Ann is opened. Bob stays closed so that tests have one parent of each kind.
        m_tree->expandItem(m_ann);
        // Lets pending layout and painting finish, so that tests read settled row positions.
        QApplication::processEvents();
    }

    // Runs after failed tests too. The Item members are left as they are and refer to rows of a
    // destroyed tree until the next init() assigns them again.
    void cleanup() {
        m_wnd.reset();
        m_tree = nullptr;
    }

    // --- cells ------------------------------------------------------------

    // A highlight too close to its text colour is drawn darker or lighter
    // in its own hue until the text reaches 4.5:1; a readable one stays.
    void highlightIsKeptReadable_data() {
        QTest::addColumn<QColor>("highlight");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<bool>("changes");
        QTest::newRow("Fusion's light blue, white text") << QColor(0x30, 0x8c, 0xc6) << QColor(Qt::white) << true;
        QTest::newRow("pale yellow, white text") << QColor(0xff, 0xf0, 0x80) << QColor(Qt::white) << true;
        QTest::newRow("dark blue, black text") << QColor(0x26, 0x4f, 0x78) << QColor(Qt::black) << true;
        // The same blue as in the row above, with the other text colour. By the WCAG formula it
        // reaches about 2.5:1 against black and 8.5:1 against white, so only the first case has to
        // change.
        QTest::newRow("dark blue, white text") << QColor(0x26, 0x4f, 0x78) << QColor(Qt::white) << false;
        QTest::newRow("cyan, black text") << QColor(0x1a, 0xeb, 0xff) << QColor(Qt::black) << false;
    }
    // Checks four things: the result is readable, it differs from the input exactly when the table
    // says so, it keeps the hue, and it moved no further than needed.
    void highlightIsKeptReadable() {
        QFETCH(QColor, highlight);
        QFETCH(QColor, text);
        QFETCH(bool, changes);
        const QColor drawn = ReadableHighlight(highlight, text);
        QVERIFY2(ContrastRatio(drawn, text) >= 4.5, qPrintable(QString::number(ContrastRatio(drawn, text))));
        QCOMPARE(drawn != highlight, changes);
        // Hue runs from 0 to 1 around the colour circle, so 0.01 allows a drift of 3.6 degrees,
        // enough for rounding to 8-bit channels.
        QVERIFY2(std::abs(drawn.hslHueF() - highlight.hslHueF()) < 0.01, qPrintable(drawn.name()));
        // No further than it must: a little nearer the original is too close.
        if (changes) {
            // Light text is helped by darkening the highlight, so the way back to the original is
            // lighter, +0.01; for dark text it is the reverse. The clamp below keeps the lightness
            // in the range that fromHslF() accepts.
            const double step = text.lightnessF() > 0.5 ? 0.01 : -0.01;
            const QColor nearer = QColor::fromHslF(drawn.hslHueF(), drawn.hslSaturationF(),
                                                   std::clamp(drawn.lightnessF() + step, 0.0, 1.0));
            QVERIFY2(ContrastRatio(nearer, text) < 4.5, qPrintable(drawn.name()));
        }
    }

    void insertedItemHasOneCellPerColumn() {
        QCOMPARE(TextOf(m_tree->GetItemText(m_ann, 0)), QString("Ann"));
        QCOMPARE(TextOf(m_tree->GetItemText(m_ann, 1)), QString("ann@example.org"));
        QCOMPARE(TextOf(m_tree->GetItemText(m_ann, 2)), QString(""));
        QCOMPARE(TextOf(m_tree->GetItemText(m_ann, 3)), QString(""));
        // With four columns the valid indices are 0 to 3. One past the end and -1 give no value at
        // all, which TextOf() keeps apart from the empty text of an unset cell in columns 2 and 3.
        QCOMPARE(TextOf(m_tree->GetItemText(m_ann, 4)), QString("<none>"));
        QCOMPARE(TextOf(m_tree->GetItemText(m_ann, -1)), QString("<none>"));
        for (int col = 0; col < 4; ++col) QCOMPARE(m_tree->GetCellValue(m_ann, col), 0);
        // The tree's own text stays empty; the key starts at 0.
        QCOMPARE(m_ann.index().data(Qt::DisplayRole).toString(), QString());
        QCOMPARE(m_tree->GetItemData(m_ann), quintptr(0));
        m_tree->SetItemData(m_ann, 42);
        QCOMPARE(m_tree->GetItemData(m_ann), quintptr(42));
        // An empty Item is a permitted argument and reads as key 0, the same as a row whose key
        // was not set.
        QCOMPARE(m_tree->GetItemData(Item()), quintptr(0));
        QCOMPARE(m_tree->GetItemImage(m_address), 1);
    }

    // Covers both limits of the column index, then a row that starts without any cells.
    void setItemTextOutOfRangeStoresNothing() {
        QVERIFY(!m_tree->SetItemText(m_cid, 4, "x"));
        QVERIFY(!m_tree->SetItemText(m_cid, -1, "x"));
        QCOMPARE(TextOf(m_tree->GetItemText(m_cid, 3)), QString(""));

        // A row that never got a text through the control has no cells.
        const Item raw = m_tree->InsertBareItem();
        QCOMPARE(TextOf(m_tree->GetItemText(raw, 0)), QString("<none>"));
        // The value reads 0 here although there is no cell, so a 0 from GetCellValue() does not
        // tell whether the row has cells; GetItemText() does.
        QCOMPARE(m_tree->GetCellValue(raw, 0), 0);
        // The first successful text gives the row its cells for the whole width: column 0 goes
        // from no value to an empty text although only column 2 was written.
        QVERIFY(m_tree->SetItemText(raw, 2, "late"));
        QCOMPARE(TextOf(m_tree->GetItemText(raw, 0)), QString(""));
        QCOMPARE(TextOf(m_tree->GetItemText(raw, 2)), QString("late"));
    }

    // Uses its own window, without columns and not shown. The row itself is still inserted and
    // valid; it is only the text that has nowhere to go, both at insertion and through
    // SetItemText().
    void withoutColumnsNothingIsStored() {
        CColumnTreeWnd bare;
        CColumnTreeCtrl& tree = bare.GetTreeCtrl();
        Item item = tree.InsertItem("lonely", 0, 0);
        QVERIFY(item);
        QCOMPARE(TextOf(tree.GetItemText(item, 0)), QString("<none>"));
        QVERIFY(!tree.SetItemText(item, 0, "x"));
    }

    void insertAfterPlacesTheRow() {
        // Ann's children become Address at 0, Between at 1 and Birthday at 2, so the new row goes
        // directly behind the given one and pushes the rest down.
        Item between = m_tree->InsertItem("Between", 1, 1, m_ann, m_address);
        QCOMPARE(m_ann.indexOfChild(between), 1);
        QCOMPARE(m_ann.indexOfChild(m_birthday), 2);
        // An empty parent means the top level. Placed behind Ann, the row takes index 1 and Bob
        // moves to 2.
        Item root = m_tree->InsertItem("Root2", 0, 0, Item(), m_ann);
        QCOMPARE(m_tree->indexOfTopLevelItem(root), 1);
        // An insert-after row that is not a child of the parent fails.
        QCOMPARE(m_tree->InsertItem("Bad", 0, 0, m_bob, m_address), nullptr);
        // Bob still has Meeting alone, so the refused call left no half-made row behind.
        QCOMPARE(m_bob.childCount(), 1);
    }

    void deleteAllItemsForgetsCellsAndHighlights() {
        // Gives the tree a highlight to lose; without it the count of 0 below would prove nothing.
        Click(m_bob);
        QVERIFY(m_tree->IsHighlighted(m_bob));
        // From here on the fixture's items stand for removed rows, so the rest of the test uses
        // only the tree and a newly inserted item.
        QVERIFY(m_tree->DeleteAllItems());
        QCOMPARE(m_tree->topLevelItemCount(), 0);
        QCOMPARE(m_tree->GetHighlightedCount(), 0);
        // A new row never inherits the cells of one that went before.
        Item fresh = m_tree->InsertItem("Fresh", 0, 0);
        QCOMPARE(TextOf(m_tree->GetItemText(fresh, 1)), QString(""));
        QVERIFY(!m_tree->IsHighlighted(fresh));
    }

    // --- mouse ------------------------------------------------------------

    void clickOnRowSelectsWithoutToggling_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("x");
        QTest::newRow("expanded parent, label") << "ann" << 50;
        QTest::newRow("expanded parent, column 2") << "ann" << 300;
        QTest::newRow("expanded parent, right of the columns") << "ann" << 560;
        QTest::newRow("collapsed parent, column 3") << "bob" << 420;
        // The x values 5 and 30 both lie left of Address's label. Since Address has no children
        // there is no button to hit, and such a click has to count as a click on the row.
        QTest::newRow("child, indent left of its slot") << "address" << 5;
        QTest::newRow("child, button slot without children") << "address" << 30;
        QTest::newRow("child, column 1") << "birthday" << 200;
    }
    void clickOnRowSelectsWithoutToggling() {
        QFETCH(QString, row);
        QFETCH(int, x);
        const Item item = Row(row);
        const bool expandedBefore = m_tree->isExpanded(item);
        // The spy must exist before the click, as it records only signals sent after it was
        // connected.
        QSignalSpy sel(m_tree, &CColumnTreeCtrl::selChanged);

        Click(item, x);

        QCOMPARE(m_tree->currentItem(), item);
        QCOMPARE(m_tree->isExpanded(item), expandedBefore);
        QVERIFY(m_tree->IsHighlighted(item));
        // Together with the check above, a count of 1 shows that this row and no other is
        // highlighted.
        QCOMPARE(m_tree->GetHighlightedCount(), 1);
        QCOMPARE(sel.count(), 1);
        QCOMPARE(sel.at(0).at(0).value<Item>(), item);
    }

    void clickOnExpandButtonToggles_data() {
        QTest::addColumn<QString>("row");
        QTest::newRow("expanded") << "ann";
        QTest::newRow("collapsed") << "bob";
    }
    void clickOnExpandButtonToggles() {
        QFETCH(QString, row);
        const Item item = Row(row);
        // Puts caret and highlight on a row that is neither clicked nor inside a toggled branch.
        // If the button click moved either of them, the checks on Cid and on the item would show
        // it.
        Click(m_cid);
        const bool expandedBefore = m_tree->isExpanded(item);

        QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, {}, ButtonPoint(item));

        QCOMPARE(m_tree->isExpanded(item), !expandedBefore);
        QCOMPARE(m_tree->currentItem(), m_cid);
        QVERIFY(!m_tree->IsHighlighted(item));

        // The right button leaves the button alone.
        QTest::mouseClick(m_tree->viewport(), Qt::RightButton, {}, ButtonPoint(item));
        // Compared with the state before the left click, so the value must still be the toggled
        // one: for Ann, open at first, closed by the left button and still closed after the right.
        QCOMPARE(m_tree->isExpanded(item), !expandedBefore);
    }

    // The column "reports" is the number of dblClk signals expected. "toggles" is false in all
    // rows: a double-click on a row reports but does not open or close it.
    void doubleClick_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("onButton");
        QTest::addColumn<int>("reports");
        QTest::addColumn<bool>("toggles");
        QTest::newRow("expanded parent, row") << "ann" << false << 1 << false;
        QTest::newRow("collapsed parent, row") << "bob" << false << 1 << false;
        QTest::newRow("childless row") << "cid" << false << 1 << false;
        // Two presses on the button toggle twice: back where it started.
        QTest::newRow("expand button") << "bob" << true << 0 << false;
    }
    void doubleClick() {
        QFETCH(QString, row);
        QFETCH(bool, onButton);
        QFETCH(int, reports);
        QFETCH(bool, toggles);
        const Item item = Row(row);
        const bool expandedBefore = m_tree->isExpanded(item);
        QSignalSpy dbl(m_tree, &CColumnTreeCtrl::dblClk);

        DoubleClick(m_tree->viewport(), onButton ? ButtonPoint(item) : RowPoint(item, 200));

        QCOMPARE(dbl.count(), reports);
        QCOMPARE(m_tree->isExpanded(item), toggles ? !expandedBefore : expandedBefore);
    }

    // The rClick counts add up through the test, 1, 2 and 3, because the same spy stays connected.
    void rightButton() {
        QSignalSpy rclick(m_tree, &CColumnTreeCtrl::rClick);

        // On a row that is not highlighted: it alone becomes highlighted.
        Click(m_ann);
        QTest::mousePress(m_tree->viewport(), Qt::RightButton, {}, RowPoint(m_cid, 200));
        QCOMPARE(m_tree->currentItem(), m_cid);
        QVERIFY(m_tree->IsHighlighted(m_cid));
        QCOMPARE(m_tree->GetHighlightedCount(), 1);
        // The press already moves caret and highlight, but the signal waits for the release. A
        // listener therefore finds the new highlight in place when it is told.
        QCOMPARE(rclick.count(), 0);
        QTest::mouseRelease(m_tree->viewport(), Qt::RightButton, {}, RowPoint(m_cid, 200));
        QCOMPARE(rclick.count(), 1);

        // On one of two highlighted rows: the set stays, the caret moves.
        Click(m_birthday);
        // The Ctrl click leaves the caret on Ann with both rows highlighted, so the right click on
        // Birthday has a caret to move and a set to preserve.
        Click(m_ann, 300, Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(m_tree->GetHighlightedCount(), 2);
        QTest::mouseClick(m_tree->viewport(), Qt::RightButton, {}, RowPoint(m_birthday, 200));
        QCOMPARE(m_tree->currentItem(), m_birthday);
        QCOMPARE(m_tree->GetHighlightedCount(), 2);
        QCOMPARE(rclick.count(), 2);

        // Released below the rows: still reported, nothing else changes.
        QTest::mouseClick(m_tree->viewport(), Qt::RightButton, {}, QPoint(200, 250));
        QCOMPARE(rclick.count(), 3);
        QCOMPARE(m_tree->currentItem(), m_birthday);
        QCOMPARE(m_tree->GetHighlightedCount(), 2);
    }

    void clickRedraws_data() {
        QTest::addColumn<bool>("alreadyHighlighted");
        QTest::newRow("highlighted row: no redraw") << true;
        QTest::newRow("other row: redrawn at once") << false;
    }
    void clickRedraws() {
        QFETCH(bool, alreadyHighlighted);
        Click(m_ann);
        // Works off the paints caused by the first click before the counter is attached, so they
        // are not charged to the second one.
        QApplication::processEvents();
        PaintCounter paints(m_tree->viewport());

        QTest::mousePress(m_tree->viewport(), Qt::LeftButton, {}, RowPoint(alreadyHighlighted ? m_ann : m_cid, 300));
        // Read before the release and before any wait. A repaint that was merely scheduled would
        // come later, in the event loop, and would be missing from this number.
        const int duringPress = paints.count;
        QTest::mouseRelease(m_tree->viewport(), Qt::LeftButton, {}, RowPoint(alreadyHighlighted ? m_ann : m_cid, 300));
        // Gives scheduled paints time to arrive; otherwise a count of 0 in the first case could
        // just mean that it was read too early.
        QTest::qWait(50);

        if (alreadyHighlighted) {
            QCOMPARE(paints.count, 0);
        } else {
            QVERIFY(duringPress >= 1);  // painted before the press returned
        }
    }

    // --- keys -------------------------------------------------------------

    // Left closes an open row or goes to the parent, Right opens a closed
    // row or goes to its first child; the highlight goes with the caret.
    void leftAndRightCloseOpenAndMove_data() {
        // "annOpen" and "bobOpen" are the states after the key. The fixture starts with Ann open
        // and Bob closed, that is true and false.
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("annOpen");
        QTest::addColumn<bool>("bobOpen");
        QTest::newRow("left on an open parent closes it") << "ann" << int(Qt::Key_Left) << "ann" << false << false;
        QTest::newRow("left on a closed root stays") << "bob" << int(Qt::Key_Left) << "bob" << true << false;
        QTest::newRow("left on a child goes to the parent")
            << "birthday" << int(Qt::Key_Left) << "ann" << true << false;
        QTest::newRow("right on a closed parent opens it") << "bob" << int(Qt::Key_Right) << "bob" << true << true;
        QTest::newRow("right on an open parent goes to its first child")
            << "ann" << int(Qt::Key_Right) << "address" << true << false;
        QTest::newRow("right on a childless root stays") << "cid" << int(Qt::Key_Right) << "cid" << true << false;
        QTest::newRow("right on a child stays") << "address" << int(Qt::Key_Right) << "address" << true << false;
    }
    void leftAndRightCloseOpenAndMove() {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        QFETCH(bool, annOpen);
        QFETCH(bool, bobOpen);
        Click(Row(from));

        // Keys are sent to the tree, which holds the focus, whereas mouse events go to its
        // viewport.
        QTest::keyClick(m_tree, Qt::Key(key));

        QCOMPARE(m_tree->currentItem(), Row(to));
        QCOMPARE(m_tree->isExpanded(m_ann), annOpen);
        QCOMPARE(m_tree->isExpanded(m_bob), bobOpen);
        // Also covers the cases where the caret stays: the row remains highlighted, alone.
        QCOMPARE(Highlighted(), QStringList{to});
    }

    // Wherever the program puts the caret, the highlight goes with it; a
    // key finds the caret highlighted when nothing else is.
    void caretMovedByTheProgramTakesTheHighlight() {
        Click(m_ann);
        QSignalSpy changes(m_tree, &CColumnTreeCtrl::highlightChanged);
        m_tree->setCurrentItem(m_cid);
        QCOMPARE(Highlighted(), QStringList{"cid"});
        // Moving the highlight from Ann to Cid is announced once, not as a removal followed by an
        // addition.
        QCOMPARE(changes.count(), 1);
        const QImage img = Grab(*m_tree);
        // The colour passes through rgb() so that it has the 8-bit form of a grabbed pixel and can
        // be compared exactly.
        const QColor highlight = QColor(CColumnTreeCtrl::HighlightColor(m_tree->palette()).rgb());
        // This is x = 345, near the end of column 2. Both rows are empty there, so the pixel shows
        // the fill and not a letter.
        const int x = ColumnEnd(*m_tree, 2) - 5;
        QCOMPARE(Pixel(img, x, RowPoint(m_cid, 0).y()), highlight);
        QVERIFY(Pixel(img, x, RowPoint(m_ann, 0).y()) != highlight);

        // Clears the highlight but leaves the caret on Cid. Left has nowhere to go from a closed
        // root, so the highlight that follows comes from the key finding the caret, not from a
        // move.
        m_tree->SetHighlightedItems({});
        QCOMPARE(m_tree->GetHighlightedCount(), 0);
        QTest::keyClick(m_tree, Qt::Key_Left);
        QCOMPARE(Highlighted(), QStringList{"cid"});
    }

    // Qt's item views normally make the first row current when they get the focus by keyboard and
    // have no current item. This control must not, or tabbing into the tree would count as
    // choosing a row.
    void takingTheFocusLeavesTheCaretAlone() {
        QSignalSpy changes(m_wnd.get(), &CColumnTreeWnd::selChanged);
        // MakeWindow() has already focused the tree, so it must lose the focus first for
        // setFocus() to produce a focus event.
        m_tree->clearFocus();
        m_tree->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QVERIFY(m_tree->hasFocus());
        QCOMPARE(m_tree->currentItem(), nullptr);
        QCOMPARE(changes.count(), 0);
        // The first navigation key chooses the first row.
        QTest::keyClick(m_tree, Qt::Key_Down);
        QCOMPARE(m_tree->currentItem(), m_ann);
        QVERIFY(m_tree->IsHighlighted(m_ann));
    }

    void navigationKeysMoveAndReplaceHighlight_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("down into children") << "ann" << int(Qt::Key_Down) << "address";
        QTest::newRow("up to parent row") << "address" << int(Qt::Key_Up) << "ann";
        QTest::newRow("down skips collapsed children") << "bob" << int(Qt::Key_Down) << "cid";
        QTest::newRow("home") << "birthday" << int(Qt::Key_Home) << "ann";
        QTest::newRow("end") << "address" << int(Qt::Key_End) << "cid";
        // All five shown rows fit into the window, so a page reaches the last row, and page up the
        // first.
        QTest::newRow("page down") << "ann" << int(Qt::Key_PageDown) << "cid";
        QTest::newRow("page up") << "cid" << int(Qt::Key_PageUp) << "ann";
    }
    void navigationKeysMoveAndReplaceHighlight() {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        // Two rows highlighted, the caret on one: navigation clears the set
        // and highlights where the caret lands.
        Click(from == "birthday" ? m_cid : m_birthday);
        Click(Row(from), 300, Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(m_tree->currentItem(), Row(from));
        QCOMPARE(m_tree->GetHighlightedCount(), 2);
        // Connected after the two clicks, so the single signal expected below belongs to the key.
        QSignalSpy sel(m_tree, &CColumnTreeCtrl::selChanged);

        QTest::keyClick(m_tree, Qt::Key(key));

        QCOMPARE(m_tree->currentItem(), Row(to));
        QCOMPARE(m_tree->GetHighlightedCount(), 1);
        QVERIFY(m_tree->IsHighlighted(Row(to)));
        QCOMPARE(sel.count(), 1);
    }

    void backspaceMovesCaretAndHighlightToTheParent() {
        Click(m_birthday);
        QSignalSpy sel(m_tree, &CColumnTreeCtrl::selChanged);
        QTest::keyClick(m_tree, Qt::Key_Backspace);

        QCOMPARE(m_tree->currentItem(), m_ann);
        QCOMPARE(sel.count(), 1);
        QCOMPARE(Highlighted(), QStringList{"ann"});

        // The parent shows as highlighted, the row left behind does not.
        const QImage img = Grab(*m_tree);
        const QColor highlight = QColor(CColumnTreeCtrl::HighlightColor(m_tree->palette()).rgb());
        const int x = ColumnEnd(*m_tree, 2) - 5;
        QCOMPARE(Pixel(img, x, RowPoint(m_ann, 0).y()), highlight);
        QVERIFY(Pixel(img, x, RowPoint(m_birthday, 0).y()) != highlight);

        // Backspace on a root row goes nowhere and changes nothing.
        QTest::keyClick(m_tree, Qt::Key_Backspace);
        QCOMPARE(m_tree->currentItem(), m_ann);
        QCOMPARE(Highlighted(), QStringList{"ann"});
    }

    // --- several rows -----------------------------------------------------

    // Ctrl adds a row or takes it away, Shift highlights the rows shown
    // from the last plain or Ctrl click on, Ctrl+Shift adds those; a plain
    // click or key leaves its row alone highlighted.
    void severalRowsByMouseAndKeys_data() {
        // A step is a row name, or "Down" or "Up" for a key, with an optional prefix and a space
        // before it. "ctrl cid" is a Ctrl click on Cid, "right ann" a right click on Ann, "shift
        // Down" a key press with Shift.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("highlighted");
        QTest::addColumn<QString>("caret");
        QTest::newRow("ctrl adds") << QStringList{"ann", "ctrl cid"} << QStringList{"ann", "cid"} << "cid";
        // Traced: Ann, then Ann and Cid, then Bob joins, then Cid is taken away. The caret ends on
        // Cid although Cid is no longer highlighted, so the caret need not be a member of the set.
        QTest::newRow("ctrl takes away") << QStringList{"ann", "ctrl cid", "ctrl bob", "ctrl cid"}
                                         << QStringList{"ann", "bob"} << "cid";
        QTest::newRow("ctrl leaves the last row") << QStringList{"bob", "ctrl bob"} << QStringList{"bob"} << "bob";
        // Meeting lies between Bob and Cid in the tree but is hidden under the closed Bob, so the
        // range passes over it.
        QTest::newRow("shift goes through shown rows only")
            << QStringList{"birthday", "shift cid"} << QStringList{"birthday", "bob", "cid"} << "cid";
        QTest::newRow("shift upwards") << QStringList{"bob", "shift address"}
                                       << QStringList{"address", "birthday", "bob"} << "address";
        QTest::newRow("shift from the last ctrl click")
            << QStringList{"ann", "ctrl bob", "shift cid"} << QStringList{"bob", "cid"} << "cid";
        // Bob, the last Ctrl click, is where the range starts. It covers Bob and Cid, and Address
        // stays from before; with Shift alone Address would be dropped.
        QTest::newRow("ctrl+shift adds the rows")
            << QStringList{"address", "ctrl bob", "ctrl+shift cid"} << QStringList{"address", "bob", "cid"} << "cid";
        QTest::newRow("shift+down extends, shift+up shrinks")
            << QStringList{"ann", "shift Down", "shift Down", "shift Down", "shift Up"}
            << QStringList{"ann", "address", "birthday"} << "birthday";
        QTest::newRow("a plain click ends it") << QStringList{"ann", "ctrl cid", "bob"} << QStringList{"bob"} << "bob";
        QTest::newRow("a plain key ends it") << QStringList{"ann", "shift bob", "Down"} << QStringList{"cid"} << "cid";
        QTest::newRow("a right click on one of them keeps them")
            << QStringList{"ann", "ctrl cid", "right ann"} << QStringList{"ann", "cid"} << "ann";
    }
    void severalRowsByMouseAndKeys() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, highlighted);
        QFETCH(QString, caret);
        QSignalSpy changes(m_tree, &CColumnTreeCtrl::highlightChanged);
        for (const QString& step : steps) {
            // Section -1 is the last word, so a step without a prefix yields the step itself here
            // and leaves "how" empty below.
            const QString what = step.section(QLatin1Char(' '), -1);
            const QString how = step.contains(QLatin1Char(' ')) ? step.section(QLatin1Char(' '), 0, 0) : QString();
            // Keys are told from rows by their capital letter. Shift is the only prefix passed on
            // to a key.
            if (what == "Down" || what == "Up") {
                QTest::keyClick(m_tree, what == "Down" ? Qt::Key_Down : Qt::Key_Up,
                                how == "shift" ? Qt::ShiftModifier : Qt::NoModifier);
                continue;
            }
            Qt::KeyboardModifiers mods;
            // A substring test, so that "ctrl+shift" sets both modifiers. "right" matches neither
            // and only changes the button below.
            if (how.contains("ctrl")) mods |= Qt::ControlModifier;
            if (how.contains("shift")) mods |= Qt::ShiftModifier;
            Click(Row(what), 300, how == "right" ? Qt::RightButton : Qt::LeftButton, mods);
        }
        QCOMPARE(Highlighted(), highlighted);
        QCOMPARE(m_tree->currentItem(), Row(caret));
        QVERIFY(changes.count() > 0);

        // What shows is what is highlighted.
        const QImage img = Grab(*m_tree);
        const QColor highlight = QColor(CColumnTreeCtrl::HighlightColor(m_tree->palette()).rgb());
        const int x = ColumnEnd(*m_tree, 2) - 5;
        // Requires equality in both directions: highlighted rows show the colour and the others do
        // not. Meeting is left out because it is not shown and has no row to sample.
        for (const char* name : {"ann", "address", "birthday", "bob", "cid"})
            QCOMPARE(Pixel(img, x, RowPoint(Row(name), 0).y()) == highlight, highlighted.contains(name));
    }

    void highlightSetByTheProgram() {
        Click(m_cid);
        QSignalSpy changes(m_tree, &CColumnTreeCtrl::highlightChanged);
        // The list is out of order, names Ann twice and ends with an empty Item. What remains is
        // each real row once, with the caret untouched and a single signal.
        m_tree->SetHighlightedItems({m_cid, m_ann, m_bob, m_ann, Item()});
        QCOMPARE(Highlighted(), QStringList({"ann", "bob", "cid"}));
        QCOMPARE(m_tree->currentItem(), m_cid);
        QCOMPARE(changes.count(), 1);
        m_tree->SetHighlightedItems({m_bob, m_cid, m_ann});
        QCOMPARE(changes.count(), 1);  // the same rows: no change

        // Rows inserted above keep it on its rows; a row removed leaves it.
        m_tree->InsertItem("Before", 0, 0, Item(), Item());
        QCOMPARE(Highlighted(), QStringList({"ann", "bob", "cid"}));
        // Bob is the parent argument, so this removes Meeting, his only child, and not one of the
        // highlighted rows.
        m_tree->model()->removeRows(0, 1, m_bob);
        QCOMPARE(Highlighted(), QStringList({"ann", "bob", "cid"}));
    }

    // --- drawing ----------------------------------------------------------

    void highlightedRowFilledInEveryColumn() {
        Click(m_bob);
        const QImage img = Grab(*m_tree);
        const QColor highlight = QColor(CColumnTreeCtrl::HighlightColor(m_tree->palette()).rgb());
        const QRect label = m_tree->GetLabelRect(m_bob);
        const int y = label.center().y();
        // From the label to the end of the last column, text aside.
        QCOMPARE(Pixel(img, label.left() + 1, y), highlight);
        for (int col = 0; col < 4; ++col) {
            const int end = ColumnEnd(*m_tree, col);
            // Samples the last pixels of each column, for column 0 from 142 to 148. It stops short
            // of end - 1, where the grid line stands.
            for (int x = end - 8; x < end - 1; ++x) QCOMPARE(Pixel(img, x, y), highlight);
        }
        // Five pixels beyond the last column, at 475, the fill must have stopped, although a click
        // there would still select the row.
        QVERIFY(Pixel(img, ColumnEnd(*m_tree, 3) + 5, y) != highlight);
    }

    void rowShowsEachCellsBackground() {
        // Cells keep the window colour they were made with.
        const QColor madeWith = PaletteColor(*m_tree, QPalette::Base);
        Item row = m_tree->InsertItem("Dana", 0, 0);
        m_tree->SetItemText(row, 1, QString(60, QLatin1Char('W')));  // far wider than its cell
        QPalette pal = m_tree->palette();
        const QColor later(250, 240, 200);
        pal.setColor(QPalette::Base, later);
        m_tree->setPalette(pal);
        // Keeps the highlight on another row, so that the sampled pixels show Dana's own cell
        // backgrounds.
        Click(m_ann);

        const QImage img = Grab(*m_tree);
        const QRect label = m_tree->GetLabelRect(row);
        // Column 2 is empty: the long text of column 1 stops at its cell.
        for (int y = label.top(); y <= label.bottom(); ++y)
            for (int x = ColumnEnd(*m_tree, 1); x < ColumnEnd(*m_tree, 3); ++x) QCOMPARE(Pixel(img, x, y), madeWith);
        // Column 1 carries its own background around the text.
        QCOMPARE(Pixel(img, ColumnEnd(*m_tree, 0) + 1, label.top()), madeWith);
        QCOMPARE(Pixel(img, ColumnEnd(*m_tree, 1) - 1, label.bottom()), madeWith);
        // Right of the columns the tree's current background shows.
        QCOMPARE(Pixel(img, ColumnEnd(*m_tree, 3) + 5, label.center().y()), later);
    }

    void gridStandsAtColumnEnds() {
        // Cells paint their own background over the place of the vertical lines, as the previous
        // test expects, so the lines are checked on a row that has none.
        const Item bare = m_tree->InsertBareItem();  // a row without cells
        QApplication::processEvents();
        const QImage img = Grab(*m_tree);
        const QRect r = m_tree->visualItemRect(bare);
        // The middle of the row is clear of the line along the bottom, so only vertical lines can
        // turn up at this height.
        const int y = r.center().y();
        const QColor base = PaletteColor(*m_tree, QPalette::Base);
        // One line at the end of each column and along the bottom, all of
        // one colour.
        const QColor grid = Pixel(img, 200, r.bottom());
        QVERIFY(grid != base);
        for (int col = 0; col < 4; ++col) {
            const int end = ColumnEnd(*m_tree, col);
            // The line is one pixel wide and is the last pixel of its column: for column 0 that is
            // x = 149, with plain background at 148 and 150.
            QCOMPARE(Pixel(img, end - 1, y), grid);
            QCOMPARE(Pixel(img, end - 2, y), base);
            QCOMPARE(Pixel(img, end, y), base);
        }
        const int last = ColumnEnd(*m_tree, 3);
        QCOMPARE(Pixel(img, 200, r.bottom() - 1), base);
        QCOMPARE(Pixel(img, last - 3, r.bottom()), grid);
        // The bottom line ends with the columns, so the area right of them stays free of grid.
        QCOMPARE(Pixel(img, last + 3, r.bottom()), base);
        QCOMPARE(Pixel(img, last + 3, y), base);
    }

    void focusRectangleNeedsCells_data() {
        QTest::addColumn<bool>("withCells");
        QTest::newRow("row with cells") << true;
        QTest::newRow("row without cells") << false;
    }
    void focusRectangleNeedsCells() {
        QFETCH(bool, withCells);
        // Inserted in both cases, since the case with cells also needs a bare row to read the grid
        // colour from.
        const Item bare = m_tree->InsertBareItem();
        Item row = withCells ? m_cid : bare;
        QApplication::processEvents();
        Click(row);
        QVERIFY(m_tree->hasFocus());
        QCOMPARE(m_tree->currentItem(), row);

        const QImage img = Grab(*m_tree);
        const QRect label = m_tree->GetLabelRect(row);
        // A bare row can take the caret, but with no cells to fill it keeps the plain background
        // even when clicked.
        const QColor fill = withCells ? QColor(CColumnTreeCtrl::HighlightColor(m_tree->palette()).rgb())
                                      : PaletteColor(*m_tree, QPalette::Base);
        // The grid, as the row without cells shows it at its bottom.
        const QColor grid = Pixel(img, 200, m_tree->visualItemRect(bare).bottom());
        int marked = 0;
        const int end = ColumnEnd(*m_tree, 3);
        // Walks along the top edge of the label to the end of the columns and counts pixels that
        // are neither fill nor grid; those belong to the focus rectangle. For a label starting at
        // 50 the line is 420 pixels long and more than 140 must be marked, so the frame need not
        // be solid. Without cells not one may be.
        for (int x = label.left(); x < end; ++x) {
            const QColor c = Pixel(img, x, label.top());
            if (c != fill && c != grid) ++marked;
        }
        if (withCells)
            QVERIFY2(marked > (end - label.left()) / 3, qPrintable(QString::number(marked)));
        else
            QCOMPARE(marked, 0);
    }

    void labelRightOfColumnZeroShowsNoColumnZeroText() {
        // Column 0 ends before the grandchild's label starts.
        m_wnd = MakeWindow({50, 40, 40, 40});
        QVERIFY(m_wnd);
        m_tree = &m_wnd->GetTreeCtrl();
        Item root = m_tree->InsertItem("il", -1, -1);
        Item middle = m_tree->InsertItem("il", -1, -1, root);
        Item child = m_tree->InsertItem(QString(30, QLatin1Char('M')), -1, -1, middle);
        m_tree->expandItem(root);
        m_tree->expandItem(middle);
        QApplication::processEvents();
        // These two checks guard the set-up: the grandchild's label must start beyond column 0,
        // while the root's must leave at least 20 pixels for text. With another indentation the
        // pixel checks below could pass without testing anything.
        QVERIFY(m_tree->GetLabelRect(child).left() > ColumnEnd(*m_tree, 0));
        QVERIFY(m_tree->GetLabelRect(root).left() + 20 < ColumnEnd(*m_tree, 0));

        const QImage img = Grab(*m_tree);
        const QColor base = PaletteColor(*m_tree, QPalette::Base);
        const QRect r = m_tree->visualItemRect(child);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = ColumnEnd(*m_tree, 0); x < img.width(); ++x) QCOMPARE(Pixel(img, x, y), base);
        // The root row's column 0 does show (part of) its text.
        const QRect rootLabel = m_tree->GetLabelRect(root);
        // Adds 1 for each pixel that differs from the background. It shows that column 0 text is
        // drawn at all, so the empty grandchild row above is not just a tree that draws no text.
        int inked = 0;
        for (int y = rootLabel.top(); y <= rootLabel.bottom(); ++y)
            for (int x = rootLabel.left(); x < ColumnEnd(*m_tree, 0); ++x) inked += Pixel(img, x, y) != base;
        QVERIFY(inked > 0);
    }

    void caretShowsItsSelectedImage() {
        Item row = m_tree->InsertItem("Eve", 0, 1);
        QApplication::processEvents();
        const QRect r = m_tree->visualItemRect(row);
        // Ten pixels in lies within the 16-pixel icon. The point is computed once and stays right,
        // because none of the clicks below opens, closes or inserts a row.
        const QPoint icon(r.left() + 10, r.center().y());
        QCOMPARE(Pixel(Grab(*m_tree), icon.x(), icon.y()), QColor(Qt::red));
        Click(row);
        QCOMPARE(Pixel(Grab(*m_tree), icon.x(), icon.y()), QColor(Qt::green));
        Click(m_ann);
        // The plain image has to come back when the caret leaves, not only change when it arrives.
        QCOMPARE(Pixel(Grab(*m_tree), icon.x(), icon.y()), QColor(Qt::red));
    }
};

}  // namespace
}  // namespace orv::test

// Supplies main() with a QApplication and runs the private slots as tests. The include after it is
// needed because the Q_OBJECT class is defined in this source file, so its moc output has to be
// compiled here.
QTEST_MAIN(orv::test::TestColumnTreeCtrl)
#include "tst_column_tree_ctrl.moc"
