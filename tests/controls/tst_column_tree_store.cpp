// SPDX-License-Identifier: MIT
// The column tree's own store under Qt's model tester: after a row is
// inserted before, between or after rows that have children, every row
// reports its own place, every child its parent's, and a changed cell is
// announced at the row where it now is. Persistent indexes would follow a
// wrongly numbered row anyway, so the checks ask the store itself.

#include "controls/column_tree_store.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <QtTest>

#include <vector>

namespace orv::test {

using namespace orv::controls;

namespace {

constexpr int kColumns = 3;

// What a row of the store should be: its text and its children in order.
struct Node {
    QString name;
    std::vector<Node> children;
    QPersistentModelIndex handle;  // kept from the row's making, as a column tree item keeps it
};

QString TextAt(const QModelIndex& index) { return index.data(ColumnTree::CellTextRole).toString(); }

class TestColumnTreeStore : public QObject {
    Q_OBJECT

    // Makes the rows of `nodes` under `parent`, each with its text in column 0.
    static void Fill(CColumnTreeStore& store, const QModelIndex& parent, std::vector<Node>& nodes) {
        for (Node& node : nodes) {
            const QModelIndex made = store.Insert(parent, -1, false, -1, -1);
            QVERIFY(made.isValid());
            QVERIFY(store.SetText(made, 0, node.name, kColumns, Qt::white));
            node.handle = made;
            Fill(store, made, node.children);
        }
    }

    // Walks the store beside the expected rows: each row is where it should
    // be, names its parent, and its handle followed it there.
    static void Compare(const CColumnTreeStore& store, const QModelIndex& parent, const std::vector<Node>& nodes) {
        QCOMPARE(store.rowCount(parent), int(nodes.size()));
        for (int r = 0; r < int(nodes.size()); ++r) {
            const QModelIndex index = store.index(r, 0, parent);
            QVERIFY(index.isValid());
            QCOMPARE(TextAt(index), nodes[r].name);
            QCOMPARE(index.row(), r);
            QCOMPARE(store.parent(index), parent);
            QCOMPARE(QModelIndex(nodes[r].handle), index);
            for (int c = 0; c < store.rowCount(index); ++c) {
                const QModelIndex child = store.index(c, 0, index);
                QCOMPARE(store.parent(child).row(), r);
                QCOMPARE(TextAt(store.parent(child)), nodes[r].name);
            }
            Compare(store, index, nodes[r].children);
            if (QTest::currentTestFailed()) return;
        }
    }

    // Sets column 1 of every row through the handle kept from its making;
    // the one dataChanged names that row's cell where it now is.
    static void ChangeEachRow(CColumnTreeStore& store, const QModelIndex& parent, const std::vector<Node>& nodes) {
        QSignalSpy changed(&store, &QAbstractItemModel::dataChanged);
        for (int r = 0; r < int(nodes.size()); ++r) {
            changed.clear();
            QVERIFY(store.SetText(nodes[r].handle, 1, nodes[r].name + QStringLiteral(" changed"), kColumns, Qt::white));
            QCOMPARE(changed.count(), 1);
            const QModelIndex cell = store.index(r, 1, parent);
            QCOMPARE(changed[0][0].value<QModelIndex>(), cell);
            QCOMPARE(changed[0][1].value<QModelIndex>(), cell);
            QCOMPARE(changed[0][2].value<QList<int>>(), QList<int>{ColumnTree::CellTextRole});
            QCOMPARE(TextAt(cell), nodes[r].name + QStringLiteral(" changed"));
            ChangeEachRow(store, store.index(r, 0, parent), nodes[r].children);
            if (QTest::currentTestFailed()) return;
        }
    }

private slots:
    void insertAmongRowsWithChildren_data() {
        QTest::addColumn<bool>("underARow");  // among the children of a top-level row, else among the top-level rows
        QTest::addColumn<int>("row");         // where Insert is asked to put it
        QTest::addColumn<int>("place");       // where it lands
        QTest::newRow("top level, first") << false << 0 << 0;
        QTest::newRow("top level, middle") << false << 2 << 2;
        QTest::newRow("top level, last") << false << -1 << 4;
        QTest::newRow("children, first") << true << 0 << 0;
        QTest::newRow("children, middle") << true << 1 << 1;
        QTest::newRow("children, past the end: last") << true << 99 << 3;
    }

    void insertAmongRowsWithChildren() {
        QFETCH(bool, underARow);
        QFETCH(int, row);
        QFETCH(int, place);

        CColumnTreeStore store;
        QAbstractItemModelTester tester(&store, QAbstractItemModelTester::FailureReportingMode::QtTest);
        store.SetColumnCount(kColumns);
        // Four top-level rows of three children each, and every child has two.
        std::vector<Node> top;
        for (int t = 0; t < 4; ++t) {
            Node node{QStringLiteral("T%1").arg(t), {}, {}};
            for (int c = 0; c < 3; ++c) {
                Node child{QStringLiteral("T%1.%2").arg(t).arg(c), {}, {}};
                for (int g = 0; g < 2; ++g)
                    child.children.push_back({QStringLiteral("T%1.%2.%3").arg(t).arg(c).arg(g), {}, {}});
                node.children.push_back(std::move(child));
            }
            top.push_back(std::move(node));
        }
        Fill(store, QModelIndex(), top);
        Compare(store, QModelIndex(), top);
        if (QTest::currentTestFailed()) return;

        std::vector<Node>& siblings = underARow ? top[1].children : top;
        const QModelIndex parent = underARow ? QModelIndex(top[1].handle) : QModelIndex();
        const QModelIndex made = store.Insert(parent, row, true, 1, 2);
        QVERIFY(made.isValid());
        QCOMPARE(made.row(), place);
        QCOMPARE(store.parent(made), parent);
        QVERIFY(store.SetText(made, 0, QStringLiteral("New"), kColumns, Qt::white));
        siblings.insert(siblings.begin() + place, Node{QStringLiteral("New"), {}, made});

        Compare(store, QModelIndex(), top);
        ChangeEachRow(store, QModelIndex(), top);
    }
};

}  // namespace
}  // namespace orv::test

QTEST_GUILESS_MAIN(orv::test::TestColumnTreeStore)
#include "tst_column_tree_store.moc"
