// SPDX-License-Identifier: MIT
// What the commands act on in the running program: the row drawn
// highlighted is the caret's and the one Delete, Properties, Copy and Add
// Event take, after every insert, removal, sort, find and undo; several
// contacts highlighted at once for Delete, Copy, Cut and Export Selection;
// the keys of the tree.

#include "tests/gui/gui_test_support.h"

#include "app/gui/dlg_edit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>

using namespace orv::doc;
using namespace orv::gui;

namespace orv::test {
namespace {

const QString kSample = QStringLiteral(ORV_SOURCE_DIR "/data/sample-contacts.xml");

// "Contact|Ada.Quist", "Birthday|00:00 Thursday, ...": a row by its first two cells.
QString NameOf(CColumnTreeCtrl& tree, const CColumnTreeItem& item) {
    if (!item) return QStringLiteral("none");
    return tree.GetItemText(item, 0).value_or(QString()) + QLatin1Char('|') +
           tree.GetItemText(item, 1).value_or(QString());
}

CColumnTreeItem ContactRow(CColumnTreeCtrl& tree, const QString& name) {
    for (int r = 0; r < tree.topLevelItemCount(); ++r)
        if (tree.GetItemText(tree.topLevelItem(r), 1) == name) return tree.topLevelItem(r);
    return {};
}

QStringList ContactNames(CColumnTreeCtrl& tree) {
    QStringList names;
    for (int r = 0; r < tree.topLevelItemCount(); ++r)
        names << tree.GetItemText(tree.topLevelItem(r), 1).value_or(QString());
    return names;
}

QStringList Highlighted(CColumnTreeCtrl& tree) {
    QStringList names;
    for (const CColumnTreeItem& item : tree.GetHighlightedItems()) names << NameOf(tree, item);
    return names;
}

// The rows in view that are drawn highlighted, read from the grabbed tree.
QStringList DrawnHighlighted(CColumnTreeCtrl& tree) {
    QApplication::processEvents();
    const QImage shot = tree.viewport()->grab().toImage();
    const QColor highlight(CColumnTreeCtrl::HighlightColor(tree.palette()).rgb());
    const int x = tree.GetColumnWidth(0) + tree.GetColumnWidth(1) + tree.GetColumnWidth(2) - 6;
    QStringList names;
    const auto check = [&](auto&& self, const CColumnTreeItem& item) -> void {
        const QRect rect = tree.visualItemRect(item);
        if (rect.isValid() && tree.viewport()->rect().contains(rect) &&
            QColor(shot.pixel(x, rect.center().y())) == highlight)
            names << NameOf(tree, item);
        if (tree.isExpanded(item))
            for (int c = 0; c < item.childCount(); ++c) self(self, item.child(c));
    };
    for (int r = 0; r < tree.topLevelItemCount(); ++r) check(check, tree.topLevelItem(r));
    return names;
}

// One row is caret, highlight and what shows as highlighted, and it is in view.
#define ONE_ROW(tree, expected)                                                             \
    do {                                                                                    \
        QCOMPARE(NameOf(tree, tree.currentItem()), QString(expected));                      \
        QCOMPARE(Highlighted(tree), QStringList{expected});                                 \
        QCOMPARE(DrawnHighlighted(tree), QStringList{expected});                            \
        QVERIFY(tree.viewport()->rect().contains(tree.visualItemRect(tree.currentItem()))); \
    } while (false)

void Click(CColumnTreeCtrl& tree, const CColumnTreeItem& item, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    tree.scrollTo(item.index());
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, mods, QPoint(300, tree.visualItemRect(item).center().y()));
}

std::function<int(CDialog&)> TypeContact(QString first, QString last) {
    return [=](CDialog& d) {
        auto& dlg = dynamic_cast<CDlgEdit&>(d);
        dlg.m_editFirst->setText(first);
        dlg.m_editLast->setText(last);
        return IDOK;
    };
}

class TestGuiSelection : public QObject {
    Q_OBJECT

    std::unique_ptr<TempSettings> m_settings;
    QTemporaryDir m_dir;

private slots:
    void initTestCase() {
        GUI_REQUIRE_FONT();
        m_settings = std::make_unique<TempSettings>();
    }

    void init() { QGuiApplication::clipboard()->clear(); }

    // Sorted by last name, Ada Quist's birthday clicked, "Aaron Aardvark"
    // added, then Del three times: each Del deletes the row drawn
    // highlighted, and only that row is ever drawn so.
    void addThenDeleteThreeTimes() {
        Hooks hooks;
        Program program(hooks, {kSample});
        QVERIFY(program.active);
        program.frame()->resize(1600, 1000);
        program.view()->SetSort(CAppView::SortKey::LastName, Qt::AscendingOrder);
        CColumnTreeCtrl& tree = program.tree();
        const CColumnTreeItem birthday = ContactRow(tree, QStringLiteral("Ada.Quist")).child(1);
        Click(tree, birthday);
        ONE_ROW(tree, "Birthday|00:00 Thursday, March 14, 1985");

        hooks.modalAnswers.push_back(TypeContact(QStringLiteral("Aaron"), QStringLiteral("Aardvark")));
        program.Command(ID_ADD_CONTACT);
        ONE_ROW(tree, "Contact|Aaron.Aardvark");
        // Properties opens the new contact.
        QString edited;
        hooks.modalAnswers.push_back([&](CDialog& d) {
            edited = dynamic_cast<CDlgEdit&>(d).m_editFirst->text();
            return IDCANCEL;
        });
        program.Command(ID_EDIT_PROPERTIES);
        QCOMPARE(edited, QStringLiteral("Aaron"));

        for (const char* name : {"Aaron.Aardvark", "Chiara.Bellandi", "\u00c9mile.Durand"}) {
            ONE_ROW(tree, QStringLiteral("Contact|") + QString::fromUtf8(name));
            QTest::keyClick(&tree, Qt::Key_Delete);
            QVERIFY(!ContactRow(tree, QString::fromUtf8(name)));
        }
        QCOMPARE(ContactNames(tree),
                 QStringList({"Zo\u00eb.Lindqvist", "Bruno.Okafor", "Ada.Quist", "Dmitri.Vasquez"}));
        ONE_ROW(tree, "Contact|Zo\u00eb.Lindqvist");
    }

    // After each change the caret, the highlight and what shows are one
    // row: the contact that arrived, or the row the caret was on, or the
    // one that takes its place.
    void oneRowAfterEachChange_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("row");
        QTest::newRow("add") << "add"
                             << "Contact|Aaron.Aardvark";
        QTest::newRow("paste") << "paste"
                               << "Contact|Cy.Pasted";
        QTest::newRow("import") << "import"
                                << "Contact|Cy.Pasted";
        QTest::newRow("undo of a delete") << "undo delete"
                                          << "Contact|Chiara.Bellandi";
        QTest::newRow("a row inserted above") << "insert above"
                                              << "Contact|Zo\u00eb.Lindqvist";
        QTest::newRow("sort") << "sort"
                              << "Contact|Bruno.Okafor";
        QTest::newRow("find") << "find"
                              << "Contact|Zo\u00eb.Lindqvist";
        QTest::newRow("delete") << "delete"
                                << "Contact|Dmitri.Vasquez";
        QTest::newRow("delete of an event") << "delete event"
                                            << "Address|Flat 3";
    }
    void oneRowAfterEachChange() {
        QFETCH(QString, change);
        QFETCH(QString, row);
        const QByteArray card =
            "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:cy-1\r\nFN:Cy Pasted\r\nN:Pasted;Cy;;;\r\nEND:VCARD\r\n";
        Hooks hooks;
        Program program(hooks, {kSample});
        QVERIFY(program.active);
        program.frame()->resize(1500, 400);  // rows out of view; the tree as wide as it was alone
        CColumnTreeCtrl& tree = program.tree();
        CColumnTreeItem bruno = ContactRow(tree, QStringLiteral("Bruno.Okafor"));
        Click(tree, bruno.child(1));  // his gig
        if (change == "add") {
            hooks.modalAnswers.push_back(TypeContact(QStringLiteral("Aaron"), QStringLiteral("Aardvark")));
            program.Command(ID_ADD_CONTACT);
        } else if (change == "paste") {
            QGuiApplication::clipboard()->setText(QString::fromLatin1(card));
            QApplication::processEvents();
            program.Command(ID_EDIT_PASTE);
        } else if (change == "import") {
            const QString path = m_dir.filePath(QStringLiteral("cy.vcf"));
            QVERIFY(WriteFile(path, card));
            hooks.choices.push_back(FileChoice{{path}, QString()});
            program.Command(ID_FILE_IMPORT);
        } else if (change == "undo delete") {
            Click(tree, ContactRow(tree, QStringLiteral("Chiara.Bellandi")));
            QTest::keyClick(&tree, Qt::Key_Delete);
            Click(tree, ContactRow(tree, QStringLiteral("Ada.Quist")));
            program.Command(ID_EDIT_UNDO);
        } else if (change == "insert above") {
            // Ada's address goes and comes back above the caret.
            Click(tree, ContactRow(tree, QStringLiteral("Ada.Quist")).child(0));
            QTest::keyClick(&tree, Qt::Key_Delete);
            Click(tree, ContactRow(tree, QStringLiteral("Zo\u00eb.Lindqvist")));
            program.Command(ID_EDIT_UNDO);
            QCOMPARE(NameOf(tree, ContactRow(tree, QStringLiteral("Ada.Quist")).child(0)),
                     QStringLiteral("Address|12"));
        } else if (change == "sort") {
            program.view()->SetSort(CAppView::SortKey::FirstName, Qt::DescendingOrder);
        } else if (change == "find") {
            Click(tree, ContactRow(tree, QStringLiteral("Zo\u00eb.Lindqvist")).child(2));
            program.view()->SetFindText(QStringLiteral("a"));
        } else if (change == "delete") {
            Click(tree, ContactRow(tree, QStringLiteral("Chiara.Bellandi")));
            QTest::keyClick(&tree, Qt::Key_Delete);
        } else if (change == "delete event") {
            QTest::keyClick(&tree, Qt::Key_Delete);
        }
        QApplication::processEvents();
        ONE_ROW(tree, row);
    }

    // Contacts that arrive from elsewhere (a sync brings them without a
    // step of the undo stack) leave the caret where the user has it, then
    // and at the user's next step.
    void contactsFromElsewhereLeaveTheCaret() {
        Hooks hooks;
        Program program(hooks, {kSample});
        QVERIFY(program.active);
        program.frame()->resize(1500, 700);  // the tree beside the panes as wide as it was alone
        CColumnTreeCtrl& tree = program.tree();
        Click(tree, ContactRow(tree, QStringLiteral("Bruno.Okafor")).child(0));
        program.doc()->m_contacts[40] = orv::Contact("Ann", "Aardvark", "");
        program.doc()->NotifyContactAdded(40);
        QApplication::processEvents();
        ONE_ROW(tree, "Address|Flat 3");
        QTest::keyClick(&tree, Qt::Key_Delete);
        ONE_ROW(tree, "Gig|20:00 Saturday, June 21, 2025");
    }

    // Ctrl and Shift pick several contacts: the status bar counts them, and
    // Copy, Export Selection, Delete, Undo and Cut take them all; a row
    // under a contact stands for it.
    void severalContacts() {
        Hooks hooks;
        Program program(hooks, {kSample});
        QVERIFY(program.active);
        program.frame()->resize(1500, 700);
        CColumnTreeCtrl& tree = program.tree();
        CAppView& view = *program.view();
        const auto enabled = [&](int id) { return program.frame()->FindAction(id)->isEnabled(); };
        Click(tree, ContactRow(tree, QStringLiteral("Ada.Quist")));
        QVERIFY(!view.HasSelection());
        QVERIFY(!enabled(ID_FILE_EXPORT_SELECTION));
        QCOMPARE(view.GetTargetContacts(), std::vector<quint32>({1}));
        Click(tree, ContactRow(tree, QStringLiteral("Zo\u00eb.Lindqvist")).child(2), Qt::ControlModifier);
        Click(tree, ContactRow(tree, QStringLiteral("Chiara.Bellandi")), Qt::ControlModifier);
        QCOMPARE(tree.GetHighlightedCount(), 3);
        QCOMPARE(view.GetTargetContacts(), std::vector<quint32>({1, 3, 6}));
        QCOMPARE(program.frame()->GetMessageText(), QStringLiteral("3 contacts selected"));
        for (int id : {ID_DELETE_ITEM, ID_EDIT_CUT, ID_EDIT_COPY, ID_FILE_EXPORT_SELECTION}) QVERIFY(enabled(id));
        for (int id : {ID_EDIT_PROPERTIES, ID_ADD_EVENT}) QVERIFY(!enabled(id));

        program.Command(ID_EDIT_COPY);
        const QByteArray copied = QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/vcard"));
        QCOMPARE(copied.count("BEGIN:VCARD"), 3);
        QVERIFY(copied.indexOf("FN:Ada Quist") < copied.indexOf("FN:Chiara Bellandi"));
        QVERIFY(copied.contains("FN:Zo\xc3\xab Lindqvist"));

        const QString out = m_dir.filePath(QStringLiteral("three.vcf"));
        hooks.fileAnswers.push_back(out);
        program.Command(ID_FILE_EXPORT_SELECTION);
        QCOMPARE(ReadFile(out).count("BEGIN:VCARD"), 3);
        QVERIFY(hooks.messages.isEmpty());

        // A sort keeps them highlighted.
        view.SetSort(CAppView::SortKey::LastName, Qt::DescendingOrder);
        QCOMPARE(view.GetTargetContacts(), std::vector<quint32>({1, 6, 3}));

        QTest::keyClick(&tree, Qt::Key_Delete);
        QCOMPARE(ContactNames(tree), QStringList({"Dmitri.Vasquez", "Bruno.Okafor", "\u00c9mile.Durand"}));
        QCOMPARE(program.frame()->FindAction(ID_EDIT_UNDO)->text(), QStringLiteral("&Undo Delete 3 Contacts"));
        QCOMPARE(tree.GetHighlightedCount(), 1);
        // The caret was on Chiara Bellandi, the last row: it goes to the row before.
        QCOMPARE(NameOf(tree, tree.currentItem()), QStringLiteral("Contact|\u00c9mile.Durand"));
        program.Command(ID_EDIT_UNDO);
        QCOMPARE(program.doc()->m_contacts.size(), std::size_t{6});
        // They come back highlighted, the first of them the caret.
        QCOMPARE(view.GetTargetContacts(), std::vector<quint32>({1, 6, 3}));
        QCOMPARE(NameOf(tree, tree.currentItem()), QStringLiteral("Contact|Ada.Quist"));

        // Select All, then Cut: every contact on the clipboard, the book empty.
        program.Command(ID_EDIT_SELECT_ALL);
        QCOMPARE(program.frame()->GetMessageText(), QStringLiteral("6 contacts selected"));
        program.Command(ID_EDIT_CUT);
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/vcard")).count("BEGIN:VCARD"), 6);
        QVERIFY(program.doc()->m_contacts.empty());
        QCOMPARE(program.frame()->GetMessageText(), QStringLiteral("Ready"));
        QCOMPARE(program.frame()->FindAction(ID_EDIT_UNDO)->text(), QStringLiteral("&Undo Cut 6 Contacts"));
        program.Command(ID_EDIT_UNDO);

        // Shift and the arrow keys from a contact through its rows: one contact.
        view.SetSort(CAppView::SortKey::Id, Qt::AscendingOrder);
        Click(tree, ContactRow(tree, QStringLiteral("Bruno.Okafor")));
        for (int i = 0; i < 2; ++i) QTest::keyClick(&tree, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(program.frame()->GetMessageText(), QStringLiteral("1 contact selected"));
        QTest::keyClick(&tree, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(view.GetTargetContacts(), std::vector<quint32>({2, 3}));
        QTest::keyClick(&tree, Qt::Key_Down);
        QVERIFY(!view.HasSelection());
        QCOMPARE(program.frame()->GetMessageText(), QStringLiteral("Ready"));
    }

    // Insert adds a contact; Left and Right close and open a contact's rows.
    void keysOfTheTree() {
        Hooks hooks;
        Program program(hooks, {kSample});
        QVERIFY(program.active);
        program.frame()->resize(1500, 700);  // the tree beside the panes as wide as it was alone
        CColumnTreeCtrl& tree = program.tree();
        const CColumnTreeItem ada = ContactRow(tree, QStringLiteral("Ada.Quist"));
        Click(tree, ada.child(1));
        QTest::keyClick(&tree, Qt::Key_Left);
        ONE_ROW(tree, "Contact|Ada.Quist");
        QTest::keyClick(&tree, Qt::Key_Left);
        QVERIFY(!tree.isExpanded(ada));
        QTest::keyClick(&tree, Qt::Key_Right);
        QVERIFY(tree.isExpanded(ada));
        QTest::keyClick(&tree, Qt::Key_Right);
        ONE_ROW(tree, "Address|12");

        hooks.modalAnswers.push_back(TypeContact(QStringLiteral("Ina"), QStringLiteral("Sert")));
        QTest::keyClick(&tree, Qt::Key_Insert);
        QCOMPARE(hooks.dialogs, QList<int>{IDD_EDITOR});
        ONE_ROW(tree, "Contact|Ina.Sert");
    }
};

}  // namespace
}  // namespace orv::test

QTEST_MAIN(orv::test::TestGuiSelection)
#include "tst_gui_selection.moc"
