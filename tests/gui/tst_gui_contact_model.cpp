// SPDX-License-Identifier: MIT
// The contact book as the column tree's rows: the rows a full rebuild shows,
// and that being told of one contact's change at a time gives the same rows,
// while the caret, the highlight and the expansion of the other rows stay.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

#include "app/document/contact_edits.h"
#include "app/files/text_codec.h"
#include "app/gui/contact_tree_model.h"
#include "controls/column_tree_wnd.h"
#include "model/registrations.h"
#include "tests/gui/gui_test_support.h"

using namespace orv::doc;
using namespace orv::gui;
using namespace orv::files;

namespace orv::test {
namespace {

// Events from elsewhere that describe themselves with no text (no row) or
// with one text only (a row with empty cells after column 0).
template <int Texts>
class PlainEvent final : public orv::IEvent {
public:
    const char* class_name() const override { return "PlainEvent"; }
    void serialize(orv::IArchive&) override {}
    std::unique_ptr<orv::IEvent> clone() const override { return std::make_unique<PlainEvent>(*this); }
    void set(orv::DateTime, const orv::Bytes&) override {}
    std::size_t describe(std::vector<orv::Bytes>& texts) const override {
        for (int i = 0; i < Texts; ++i) texts.push_back("Plain");
        return texts.size();
    }
};

orv::Contact Person(const char* first, const char* last, int addresses, int events) {
    orv::Contact c(first, last, std::string(first) + "@example.org");
    for (int i = 0; i < addresses; ++i)
        c.m_addresses.push_back({std::to_string(i + 1), std::string("Street ") + last, "Town", "", "", ""});
    for (int i = 0; i < events; ++i)
        c.m_events.push_back(MakeEvent(i % 2 ? "Meeting" : "Birthday", 1990 + i, 1 + i, 1 + i, 9, 30, "note"));
    return c;
}

void Fill(orv::ContactBook& book) {
    book[2] = Person("Ann", "Ash", 1, 2);
    book[4] = Person("Bob", "Birch", 2, 0);
    book[6] = Person("Cid", "Cedar", 0, 0);
    book[8] = Person("Dee", "Dogwood", 0, 3);
    book[8].m_events.insert(book[8].m_events.begin() + 1, std::make_unique<PlainEvent<0>>());
    book[8].m_events.push_back(std::make_unique<PlainEvent<1>>());
    book[10] = Person("Eve", "Elm", 3, 1);
    book[12] = orv::Contact("M\xfcller", "\x80", "");           // Windows-1252
    book[14] = orv::Contact("Zo\xc3\xab", "\xe2\x82\xac", "");  // UTF-8
}

// The book has no erase of its own.
void Erase(orv::ContactBook& book, quint32 key) {
    orv::ContactBook rest;
    for (auto& [id, contact] : book)
        if (id != key) rest[id] = std::move(contact);
    book = std::move(rest);
}

// What the tree shows of a row: depth, key, image and the four cell texts.
QString Line(const QModelIndex& row, int depth) {
    QStringList cells{QString::number(depth), QString::number(row.data(ColumnTree::ItemDataRole).value<quintptr>()),
                      QString::number(row.data(ColumnTree::ImageRole).toInt())};
    for (int col = 0; col < CContactTreeModel::kColumns; ++col) {
        const QVariant text = row.siblingAtColumn(col).data(ColumnTree::CellTextRole);
        cells << (text.isValid() ? text.toString() : QStringLiteral("<none>"));
    }
    return cells.join(QLatin1Char('|'));
}

QStringList Lines(const QAbstractItemModel& model) {
    QStringList lines;
    for (int r = 0; r < model.rowCount(); ++r) {
        const QModelIndex contact = model.index(r, 0);
        lines << Line(contact, 0);
        for (int c = 0; c < model.rowCount(contact); ++c) lines << Line(model.index(c, 0, contact), 1);
    }
    return lines;
}

// The rows of the full rebuild, from the document's own row texts.
QStringList Expected(const orv::ContactBook& book) {
    QStringList lines;
    for (const ContactRow& row : ContactRows(book)) {
        const bool contact = row.kind == ContactRow::Contact;
        QStringList cells{contact ? "0" : "1", QString::number(row.itemData), contact ? "0" : "1"};
        for (const orv::Bytes& text : row.columns) cells << BytesToDisplay(text);
        lines << cells.join(QLatin1Char('|'));
    }
    return lines;
}

// The rows as the tree shows them, top to bottom, and as they should be:
// children of collapsed rows left out.
QStringList ShownLines(const CColumnTreeCtrl& tree) {
    QStringList lines;
    for (QModelIndex row = tree.model()->index(0, 0); row.isValid(); row = tree.indexBelow(row))
        lines << Line(row, row.parent().isValid() ? 1 : 0);
    return lines;
}

QStringList ExpectedShownLines(const CColumnTreeCtrl& tree) {
    QStringList lines;
    const QAbstractItemModel& model = *tree.model();
    for (int r = 0; r < model.rowCount(); ++r) {
        const QModelIndex contact = model.index(r, 0);
        lines << Line(contact, 0);
        if (tree.isExpanded(contact))
            for (int c = 0; c < model.rowCount(contact); ++c) lines << Line(model.index(c, 0, contact), 1);
    }
    return lines;
}

// The signals of a spy on rowsInserted or rowsRemoved that concern contact rows.
int TopLevelSignals(const QSignalSpy& spy) {
    int count = 0;
    for (const QList<QVariant>& arguments : spy) count += !arguments.value(0).toModelIndex().isValid();
    return count;
}

struct Step {
    const char* name;
    std::function<void(orv::ContactBook&, CContactTreeModel&)> change;
};

class TestGuiContactModel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        GUI_REQUIRE_FONT();
        orv::register_model_classes();
    }

    void rowsAreTheRebuildsRows() {
        orv::ContactBook book;
        Fill(book);
        CContactTreeModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.SetBook(&book);
        QCOMPARE(Lines(model), Expected(book));
        // Spot checks of what the comparison relies on.
        QCOMPARE(Lines(model).at(0), QStringLiteral("0|2|0|Contact|Ann.Ash|Ann@example.org|"));
        QVERIFY(Lines(model).contains(QStringLiteral("1|0|1|Plain|||")));
        QVERIFY(Lines(model).contains(QStringLiteral("0|12|0|Contact|M\u00fcller.\u20ac||")));
        QCOMPARE(Lines(model).constLast(), QStringLiteral("0|14|0|Contact|Zo\u00eb.\u20ac||"));
        QCOMPARE(model.rowCount(model.ContactIndex(8)), 4);  // the event without texts has no row

        model.SetBook(nullptr);
        QCOMPARE(model.rowCount(), 0);
    }

    // Each step changes the book and tells the model; after every step the
    // rows equal those of a model built afresh, and the tree keeps its
    // caret, highlight and expansion wherever the step did not touch them.
    void incrementalChangesGiveTheRebuildsRows() {
        orv::ContactBook book;
        Fill(book);
        CContactTreeModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.SetBook(&book);

        CColumnTreeWnd wnd(nullptr, 100);
        for (int i = 0; i < CContactTreeModel::kColumns; ++i) wnd.InsertColumn(i, QString(), 120);
        wnd.UpdateColumns();
        wnd.resize(600, 400);
        wnd.show();
        CColumnTreeCtrl& tree = wnd.GetTreeCtrl();
        tree.setModel(&model);
        QApplication::processEvents();
        for (int r = 0; r < tree.topLevelItemCount(); ++r) QVERIFY(tree.isExpanded(tree.topLevelItem(r)));

        // Bob stays collapsed; the caret sits on Eve's third address, the
        // user's click highlights it.
        tree.setExpanded(model.ContactIndex(4), false);
        const CColumnTreeItem eve(model.ContactIndex(10));
        const CColumnTreeItem caret = eve.child(2);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(caret).center());
        QCOMPARE(tree.currentItem(), caret);
        QVERIFY(tree.IsHighlighted(caret));

        const Step steps[] = {
            {"add a contact at the end",
             [](orv::ContactBook& b, CContactTreeModel& m) {
                 b[20] = Person("Fay", "Fir", 1, 1);
                 m.ContactAdded(20);
             }},
            {"add a contact between others",
             [](orv::ContactBook& b, CContactTreeModel& m) {
                 b[5] = Person("Gus", "Gum", 0, 2);
                 m.ContactAdded(5);
             }},
            {"add a contact before all others",
             [](orv::ContactBook& b, CContactTreeModel& m) {
                 b[1] = Person("Hal", "Hazel", 1, 0);
                 m.ContactAdded(1);
             }},
            {"append an event",
             [](orv::ContactBook& b, CContactTreeModel& m) {
                 b[2].m_events.push_back(MakeEvent("Gig", 2025, 6, 21, 20, 0, "Pavilion"));
                 m.ContactChanged(2);
             }},
            {"remove the first address",
             [](orv::ContactBook& b, CContactTreeModel& m) {
                 b[4].m_addresses.erase(b[4].m_addresses.begin());
                 m.ContactChanged(4);
             }},
            {"rename a contact",
             [](orv::ContactBook& b, CContactTreeModel& m) {
                 b[6].m_first = "Cyd";
                 m.ContactChanged(6);
             }},
            {"give a contact without rows an address and an event",
             [](orv::ContactBook& b, CContactTreeModel& m) {
                 b[6].m_addresses.push_back({"9", "Yew Lane", "Kendal", "", "", ""});
                 b[6].m_events.push_back(MakeEvent("Meeting", 2024, 5, 6, 8, 30, "x"));
                 m.ContactChanged(6);
             }},
            {"an event without texts adds no row",
             [](orv::ContactBook& b, CContactTreeModel& m) {
                 b[8].m_events.push_back(std::make_unique<PlainEvent<0>>());
                 m.ContactChanged(8);
             }},
            {"remove every event",
             [](orv::ContactBook& b, CContactTreeModel& m) {
                 b[8].m_events.clear();
                 m.ContactChanged(8);
             }},
            {"an address after the caret's",
             [](orv::ContactBook& b, CContactTreeModel& m) {
                 b[10].m_addresses.insert(b[10].m_addresses.begin() + 3, {"0", "Oak Row", "Ripon", "", "", ""});
                 m.ContactChanged(10);
             }},
            {"the caret's contact loses events",
             [](orv::ContactBook& b, CContactTreeModel& m) {
                 b[10].m_events.clear();
                 m.ContactChanged(10);
             }},
            {"remove a contact",
             [](orv::ContactBook& b, CContactTreeModel& m) {
                 Erase(b, 5);
                 m.ContactRemoved(5);
             }},
            {"a change to an id the book no longer holds removes its row",
             [](orv::ContactBook& b, CContactTreeModel& m) {
                 Erase(b, 12);
                 m.ContactChanged(12);
             }},
            {"an add of a shown id is a change",
             [](orv::ContactBook& b, CContactTreeModel& m) {
                 b[20].m_addresses.clear();
                 m.ContactAdded(20);
             }},
            {"several contacts added at once: neighbours in one signal, a shown one changed",
             [](orv::ContactBook& b, CContactTreeModel& m) {
                 b[21] = Person("Ike", "Ivy", 1, 0);
                 b[22] = Person("Jo", "Juniper", 0, 1);
                 b[3] = Person("Kit", "Kauri", 0, 0);
                 b[20].m_addresses.push_back({"7", "Elm Row", "Leeds", "", "", ""});
                 QSignalSpy inserted(&m, &QAbstractItemModel::rowsInserted);
                 m.ContactsAdded({21, 3, 20, 22});
                 QCOMPARE(TopLevelSignals(inserted), 2);
             }},
            {"several contacts removed at once: neighbours in one signal",
             [](orv::ContactBook& b, CContactTreeModel& m) {
                 for (const quint32 key : {22u, 3u, 21u}) Erase(b, key);
                 QSignalSpy removed(&m, &QAbstractItemModel::rowsRemoved);
                 m.ContactsRemoved({22, 3, 21, 99});
                 QCOMPARE(TopLevelSignals(removed), 2);
             }},
            {"telling of an id that is in neither changes nothing",
             [](orv::ContactBook&, CContactTreeModel& m) {
                 m.ContactRemoved(99);
                 m.ContactChanged(99);
             }},
        };
        for (const Step& step : steps) {
            step.change(book, model);
            CContactTreeModel rebuilt;
            rebuilt.SetBook(&book);
            QCOMPARE(Lines(model), Lines(rebuilt));
            QCOMPARE(Lines(model), Expected(book));
            QCOMPARE(ShownLines(tree), ExpectedShownLines(tree));

            // Bob collapsed, every other contact expanded, new ones too.
            for (int r = 0; r < tree.topLevelItemCount(); ++r) {
                const CColumnTreeItem row = tree.topLevelItem(r);
                QVERIFY2(tree.isExpanded(row) == (tree.GetItemData(row) != 4), step.name);
            }
            QVERIFY2(tree.currentItem() == caret, step.name);
            QVERIFY2(tree.IsHighlighted(caret) && tree.GetHighlightedCount() == 1, step.name);
            QCOMPARE(tree.GetItemData(caret.parent()), quintptr(10));
            QCOMPARE(caret.row(), 2);
            QCOMPARE(tree.GetItemText(caret, 1), BytesToDisplay(book[10].m_addresses[2].name_or_number));
            QApplication::processEvents();
        }
    }

    // In an order and with a choice of contacts of the view's, the rows
    // follow them; a contact added or changed shows whether chosen or not,
    // and one whose place in the order changed moves there with its caret
    // and expansion.
    void orderedAndFilteredRows() {
        orv::ContactBook book;
        Fill(book);
        CContactTreeModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // By first name, descending; only the contacts with an e-mail address.
        const auto order = [&book](quint32 a, quint32 b) { return book[b].m_first < book[a].m_first; };
        std::vector<quint32> withEmail;
        for (const auto& [key, contact] : book)
            if (!contact.m_email.empty()) withEmail.push_back(key);
        model.SetBook(&book);
        model.SetOrderAndShown(order, withEmail);
        const auto keys = [&model] {
            QList<quintptr> shown;
            for (int r = 0; r < model.rowCount(); ++r)
                shown << model.index(r, 0).data(ColumnTree::ItemDataRole).value<quintptr>();
            return shown;
        };
        QCOMPARE(keys(), QList<quintptr>({10, 8, 6, 4, 2}));  // Eve, Dee, Cid, Bob, Ann
        QCOMPARE(model.ShownCount(), 5);

        CColumnTreeWnd wnd(nullptr, 100);
        for (int i = 0; i < CContactTreeModel::kColumns; ++i) wnd.InsertColumn(i, QString(), 120);
        wnd.UpdateColumns();
        wnd.resize(600, 400);
        wnd.show();
        CColumnTreeCtrl& tree = wnd.GetTreeCtrl();
        tree.setModel(&model);
        tree.setExpanded(model.ContactIndex(4), false);
        const CColumnTreeItem caret = CColumnTreeItem(model.ContactIndex(2)).child(1);
        tree.setCurrentItem(caret);

        book[16] = orv::Contact("Ida", "Ivy", "");  // no e-mail, yet it is what the user just added
        model.ContactAdded(16);
        QCOMPARE(keys(), QList<quintptr>({16, 10, 8, 6, 4, 2}));
        book[2].m_first = "Zak";  // Ann moves to the top, her caret row with her
        model.ContactChanged(2);
        QCOMPARE(keys(), QList<quintptr>({2, 16, 10, 8, 6, 4}));
        QCOMPARE(tree.currentItem(), caret);
        QCOMPARE(caret.parent().row(), 0);
        book[4].m_first = "Abe";  // Bob stays last, and collapsed
        model.ContactChanged(4);
        QCOMPARE(keys(), QList<quintptr>({2, 16, 10, 8, 6, 4}));
        book[10].m_first = "Ace";  // Eve moves down past Bob's place
        model.ContactChanged(10);
        QCOMPARE(keys(), QList<quintptr>({2, 16, 8, 6, 10, 4}));
        QVERIFY(!tree.isExpanded(model.ContactIndex(4)));
        QVERIFY(tree.isExpanded(model.ContactIndex(10)));
        book.erase(8);
        model.ContactRemoved(8);
        QCOMPARE(keys(), QList<quintptr>({2, 16, 6, 10, 4}));
        QCOMPARE(ShownLines(tree), ExpectedShownLines(tree));
        // Each contact's rows are those of the book.
        const QStringList all = Expected(book);
        for (const QString& line : Lines(model)) QVERIFY2(all.contains(line), qPrintable(line));

        // Shown afresh, only those asked for show; the book again shows all.
        model.SetOrderAndShown(order, withEmail);
        QCOMPARE(keys(), QList<quintptr>({2, 6, 10, 4}));
        model.SetOrderAndShown({}, std::nullopt);
        QCOMPARE(Lines(model), Expected(book));
        model.SetOrderAndShown(order, std::vector<quint32>{4, 6});
        QCOMPARE(keys(), QList<quintptr>({6, 4}));
        model.SetBook(&book);
        QCOMPARE(model.ShownCount(), int(book.size()));
        QCOMPARE(keys().constLast(), quintptr(4));  // still in the order: Abe last
    }
};

}  // namespace
}  // namespace orv::test

QTEST_MAIN(orv::test::TestGuiContactModel)
#include "tst_gui_contact_model.moc"
