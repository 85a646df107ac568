// SPDX-License-Identifier: MIT
// Fills a window with a few thousand rows, works it with mouse and keys as a
// user would, and saves what it shows as column_tree_demo.png in the build
// folder for a person to look at.

#include "tests/controls/demo_fill.h"
#include "tests/controls/test_support.h"

#include <QElapsedTimer>
#include <QtTest>

namespace orv::test {
namespace {

class TestColumnTreeDemo : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ORV_REQUIRE_FONT(); }

    void screenshot() {
        auto wnd = MakeWindow({});
        QVERIFY(wnd);
        QElapsedTimer timer;
        timer.start();
        FillDemo(*wnd, 1000);
        wnd->resize(720, 460);
        QApplication::processEvents();
        CColumnTreeCtrl& tree = wnd->GetTreeCtrl();
        int rows = 0;
        for (int i = 0; i < tree.topLevelItemCount(); ++i) rows += 1 + tree.topLevelItem(i).childCount();
        QCOMPARE(rows, 4000);

        // The first contact's second event, then the contact with Ctrl:
        // both rows highlighted, the contact is the caret.
        const CColumnTreeItem contact = tree.topLevelItem(0);
        const QRect eventRow = tree.visualItemRect(contact.child(2));
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, QPoint(300, eventRow.center().y()));
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::ControlModifier,
                          QPoint(300, tree.visualItemRect(contact).center().y()));
        QCOMPARE(tree.currentItem(), contact);
        QCOMPARE(tree.GetHighlightedCount(), 2);

        const QImage shot = wnd->grab().toImage();
        const QString path = QStringLiteral(ORV_TEST_OUTPUT_DIR "/column_tree_demo.png");
        QVERIFY2(shot.save(path), qPrintable(path));
        qInfo("saved %s (%dx%d) after %lld ms", qPrintable(path), shot.width(), shot.height(),
              static_cast<long long>(timer.elapsed()));
        QVERIFY(timer.elapsed() < 20000);
    }
};

}  // namespace
}  // namespace orv::test

QTEST_MAIN(orv::test::TestColumnTreeDemo)
#include "tst_column_tree_demo.moc"
