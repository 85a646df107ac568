// The contact view in the running program: what the tree shows after
// start-up and open, Add Contact and Add Event through their dialogs, the
// status text of the selected row, the context menu and double-clicks.

#include "tests/gui/gui_test_support.h"

#include "app/gui/dlg_edit.h"
#include "app/gui/dlg_event.h"
#include "app/gui/strings.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace orv::test {
namespace {

// Two contacts: 2 with an address and two events, 10 with nothing.
void TwoContacts(orv::ContactBook& book) {
    orv::Contact& c = book[10];
    c = orv::Contact("Zed", "Last", "");
    orv::Contact& b = book[2];
    b = orv::Contact("Bea", "Ohm", "");
    b.m_addresses.push_back({"4", "Elm Row", "Leith", "Lothian", "EH6", "UK"});
    b.m_events.push_back(MakeEvent("Birthday", 1970, 1, 2, 0, 0, "cake"));
    b.m_events.push_back(MakeEvent("Gig", 2025, 6, 21, 20, 0, "Pavilion"));
}

std::function<int(CDialog&)> TypeContact(QString first, QString last, QString email) {
    return [=](CDialog& d) {
        auto& dlg = dynamic_cast<CDlgEdit&>(d);
        dlg.m_editFirst->setText(first);
        dlg.m_editLast->setText(last);
        dlg.m_editEmail->setText(email);
        return IDOK;
    };
}

std::function<int(CDialog&)> ChooseEvent(QString type, QString hour, QString minute, QDate day, QString details) {
    return [=](CDialog& d) {
        auto& dlg = dynamic_cast<CDlgEvent&>(d);
        dlg.m_calendar->setSelectedDate(day);
        const auto pick = [&](QComboBox* combo, const QString& text) { combo->setCurrentIndex(combo->findText(text)); };
        pick(dlg.m_comboType, type);
        pick(dlg.m_comboHour, hour);
        pick(dlg.m_comboMinute, minute);
        dlg.m_editDetails->setPlainText(details);
        return IDOK;
    };
}

QPoint RowPoint(CColumnTreeCtrl& tree, const CColumnTreeItem& item, int x = 300) {
    return QPoint(x, tree.visualItemRect(item).center().y());
}

class TestGuiView : public QObject {
    Q_OBJECT

    std::unique_ptr<TempSettings> m_settings;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_twoContacts;

private slots:
    void initTestCase() {
        GUI_REQUIRE_FONT();
        m_settings = std::make_unique<TempSettings>();
        m_dir = std::make_unique<QTemporaryDir>();
        m_twoContacts = m_dir->filePath(QStringLiteral("two.xml"));
        QVERIFY(SaveBook(m_twoContacts, TwoContacts));
    }

    void startWithoutArguments() {
        Hooks hooks;
        Program program(hooks);
        QVERIFY(program.started);
        QCOMPARE(program.tree().topLevelItemCount(), 0);
        QCOMPARE(program.frame()->windowTitle(), QStringLiteral("Untitled - orv_gui"));
        QVERIFY(!program.doc()->IsModified());
        QVERIFY(hooks.messages.isEmpty());
        CColumnTreeWnd& wnd = program.view()->m_wndTree;
        QCOMPARE(wnd.GetDlgCtrlID(), IDC_TREE_WND);
        QCOMPARE(wnd.GetColumnWidths(), std::vector<int>({200, 240, 160, 160}));
        QCOMPARE(wnd.GetHeaderCtrl().model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Contact"));
        QCOMPARE(wnd.geometry(), program.view()->rect());
    }

    void startWithFileShowsRows() {
        Hooks hooks;
        Program program(hooks, {m_twoContacts});
        QVERIFY(program.started);
        QVERIFY(hooks.messages.isEmpty());
        QCOMPARE(program.frame()->windowTitle(), QStringLiteral("two.xml - orv_gui"));
        CColumnTreeCtrl& tree = program.tree();
        QCOMPARE(Rows(tree), QStringList({
                                 "0|Contact|Bea.Ohm||",
                                 "1|Address|4|Elm Row|Leith",
                                 "1|Birthday|00:00 Friday, January 02, 1970|cake|",
                                 "1|Gig|20:00 Saturday, June 21, 2025|Pavilion|",
                                 "0|Contact|Zed.Last||",
                             }));
        QCOMPARE(tree.GetItemData(tree.topLevelItem(0)), quintptr(2));
        QCOMPARE(tree.GetItemData(tree.topLevelItem(1)), quintptr(10));
        QCOMPARE(tree.GetItemData(tree.topLevelItem(0).child(0)), quintptr(0));
        QVERIFY(tree.isExpanded(tree.topLevelItem(0)));
        QCOMPARE(tree.GetItemImage(tree.topLevelItem(0)), 0);
        QCOMPARE(tree.GetItemImage(tree.topLevelItem(0).child(2)), 1);
    }

    // Once the tree has the focus its first row is the caret without being
    // highlighted; its texts must still show.
    void openingLeavesNoCaretAndTheFirstRowReadable() {
        Hooks hooks;
        Program program(hooks, {m_twoContacts});
        CColumnTreeCtrl& tree = program.tree();
        QVERIFY(tree.hasFocus());
        // Taking the focus chooses no row: no caret, no status text.
        QCOMPARE(tree.currentItem(), nullptr);
        QCOMPARE(program.doc()->OnUpdateStatus(), QString());
        QApplication::processEvents();
        const QImage shot = tree.viewport()->grab().toImage();
        const QRect row = tree.visualItemRect(tree.topLevelItem(0));
        const QColor background = tree.palette().color(QPalette::Base);
        int dark = 0;
        for (int x = 205; x < 435; ++x)
            for (int y = row.top() + 2; y < row.bottom() - 1; ++y)
                dark += QColor(shot.pixel(x, y)).lightness() < background.lightness() - 100;
        QVERIFY2(dark > 20, "the first row's column 1 text (Bea.Ohm) is not visible");
    }

    void newClearsTree() {
        Hooks hooks;
        Program program(hooks, {m_twoContacts});
        program.Command(ID_FILE_NEW);
        QCOMPARE(program.tree().topLevelItemCount(), 0);
        QVERIFY(program.doc()->m_contacts.empty());
        QCOMPARE(program.frame()->windowTitle(), QStringLiteral("Untitled - orv_gui"));
        QVERIFY(hooks.questions.isEmpty());
    }

    void addContact_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<int>("newKey");
        QTest::addColumn<QString>("row");
        QTest::newRow("empty book") << QList<int>{} << QStringList{"Ada", "Quist", "ada@example.org"} << 1
                                    << "0|Contact|Ada.Quist|ada@example.org|";
        QTest::newRow("after 3 and 7") << QList<int>{3, 7} << QStringList{"Ada", "Quist", ""} << 8
                                       << "0|Contact|Ada.Quist||";
        QTest::newRow("all fields empty") << QList<int>{} << QStringList{"", "", ""} << 1 << "0|Contact|.||";
        QTest::newRow("typed non-ASCII") << QList<int>{5} << QStringList{QStringLiteral("Zo\u00eb"), "L", ""} << 6
                                         << QStringLiteral("0|Contact|Zo\u00eb.L||");
    }

    void addContact() {
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, typed);
        QFETCH(int, newKey);
        QFETCH(QString, row);
        const QString path = m_dir->filePath(QStringLiteral("keys.xml"));
        QVERIFY(SaveBook(path, [&](orv::ContactBook& book) {
            for (int key : keys) book[quint32(key)] = orv::Contact("K", QByteArray::number(key).toStdString(), "");
        }));
        Hooks hooks;
        Program program(hooks, {path});
        hooks.modalAnswers.push_back(TypeContact(typed[0], typed[1], typed[2]));
        program.Command(ID_ADD_CONTACT);
        QCOMPARE(hooks.dialogs, QList<int>{IDD_EDITOR});
        QVERIFY(program.doc()->IsModified());
        QCOMPARE(program.doc()->m_contacts.size(), std::size_t(keys.size() + 1));
        const orv::Contact* added = program.doc()->m_contacts.find(quint32(newKey));
        QVERIFY(added);
        // Typed text reaches the model as UTF-8.
        QCOMPARE(added->m_first, typed[0].toUtf8().toStdString());
        CColumnTreeCtrl& tree = program.tree();
        const CColumnTreeItem last = tree.topLevelItem(tree.topLevelItemCount() - 1);
        QCOMPARE(tree.GetItemData(last), quintptr(newKey));
        QCOMPARE(Rows(tree).constLast(), row);
    }

    void addContactCancelled() {
        Hooks hooks;
        Program program(hooks, {m_twoContacts});
        const QStringList before = Rows(program.tree());
        hooks.modalAnswers.push_back([](CDialog& d) {
            d.findChild<QLineEdit*>()->setText(QStringLiteral("typed, then cancelled"));
            return IDCANCEL;
        });
        program.Command(ID_ADD_CONTACT);
        QCOMPARE(hooks.dialogs.size(), 1);
        QVERIFY(!program.doc()->IsModified());
        QCOMPARE(program.doc()->m_contacts.size(), std::size_t(2));
        QCOMPARE(Rows(program.tree()), before);
    }

    void addEvent_data() {
        QTest::addColumn<int>("caretRow");  // index in tree order of the first contact's rows
        QTest::addColumn<QString>("hour");
        QTest::addColumn<QString>("minute");
        QTest::addColumn<QString>("row");
        const QString at0830 = "1|Meeting|08:30 Monday, May 06, 2024|line one\nline two|";
        QTest::newRow("caret on contact") << 0 << "0800"
                                          << "30" << at0830;
        QTest::newRow("caret on address") << 1 << "0800"
                                          << "30" << at0830;
        QTest::newRow("caret on event") << 3 << "0800"
                                        << "30" << at0830;
        QTest::newRow("2400 is invalid") << 0 << "2400"
                                         << "00"
                                         << "1|Meeting|Invalid DateTime|line one\nline two|";
        QTest::newRow("01 is hour 0") << 2 << "01"
                                      << "45"
                                      << "1|Meeting|00:45 Monday, May 06, 2024|line one\nline two|";
        QTest::newRow("empty hour is 0") << 2 << ""
                                         << "15"
                                         << "1|Meeting|00:15 Monday, May 06, 2024|line one\nline two|";
    }

    void addEvent() {
        QFETCH(int, caretRow);
        QFETCH(QString, hour);
        QFETCH(QString, minute);
        QFETCH(QString, row);
        Hooks hooks;
        Program program(hooks, {m_twoContacts});
        CColumnTreeCtrl& tree = program.tree();
        const CColumnTreeItem bea = tree.topLevelItem(0);
        tree.setCurrentItem(caretRow == 0 ? bea : bea.child(caretRow - 1));
        hooks.modalAnswers.push_back(ChooseEvent("Meeting", hour, minute, QDate(2024, 5, 6), "line one\nline two"));
        program.Command(ID_ADD_EVENT);
        QCOMPARE(hooks.dialogs, QList<int>{IDD_EVENT_EDITOR});
        QVERIFY(hooks.messages.isEmpty());
        QVERIFY(program.doc()->IsModified());
        const orv::Contact* contact = program.doc()->m_contacts.find(2);
        QCOMPARE(contact->m_events.size(), std::size_t(3));
        QCOMPARE(program.doc()->m_contacts.find(10)->m_events.size(), std::size_t(0));
        // The details keep their line break in the model.
        const auto* event = dynamic_cast<const orv::Event*>(contact->m_events.back().get());
        QCOMPARE(event->m_details, orv::Bytes("line one\nline two"));
        QCOMPARE(Rows(tree).at(4), row);
        QCOMPARE(Rows(tree).size(), 6);
    }

    void addEventUnknownType_data() {
        QTest::addColumn<QString>("type");
        for (const char* type : {"Party", "Pool", "None", "Address"}) QTest::newRow(type) << QString::fromLatin1(type);
    }

    void addEventUnknownType() {
        QFETCH(QString, type);
        Hooks hooks;
        Program program(hooks, {m_twoContacts});
        program.tree().setCurrentItem(program.tree().topLevelItem(1));
        const QStringList before = Rows(program.tree());
        hooks.modalAnswers.push_back(ChooseEvent(type, "1200", "00", QDate(2024, 5, 6), ""));
        program.Command(ID_ADD_EVENT);
        QCOMPARE(hooks.messages, QStringList{QStringLiteral("Cannot find %1 in root registry IEvent").arg(type)});
        QVERIFY(!program.doc()->IsModified());
        QCOMPARE(Rows(program.tree()), before);
    }

    void addEventWithoutRows() {
        Hooks hooks;
        Program program(hooks);
        int rebuilds = 0;
        struct Counter : CView {
            int* n;
            explicit Counter(int* c) : n(c) {}
            void OnUpdate(CView*, int hint) override { *n += hint == CAppDoc::HINT_REBUILD; }
        } counter(&rebuilds);
        program.doc()->AddView(&counter);
        hooks.modalAnswers.push_back(ChooseEvent("Birthday", "1200", "00", QDate(2024, 5, 6), ""));
        program.Command(ID_ADD_EVENT);
        program.doc()->RemoveView(&counter);
        QCOMPARE(hooks.dialogs, QList<int>{IDD_EVENT_EDITOR});
        QVERIFY(program.doc()->m_contacts.empty());
        QVERIFY(program.doc()->IsModified());
        QCOMPARE(rebuilds, 1);
    }

    void addEventCancelled() {
        Hooks hooks;
        Program program(hooks, {m_twoContacts});
        program.tree().setCurrentItem(program.tree().topLevelItem(0));
        hooks.modalAnswers.push_back([](CDialog&) { return IDCANCEL; });
        program.Command(ID_ADD_EVENT);
        QCOMPARE(hooks.dialogs.size(), 1);
        QVERIFY(!program.doc()->IsModified());
        QCOMPARE(program.doc()->m_contacts.find(2)->m_events.size(), std::size_t(2));
    }

    void selectionShowsStatus_data() {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("child");  // -1: the contact row itself
        QTest::addColumn<QString>("status");
        QTest::newRow("contact") << 1 << -1 << "Contact [0]";
        QTest::newRow("address") << 0 << 0 << "Address [0]";
        QTest::newRow("event") << 0 << 1 << "Birthday [0]";
    }

    void selectionShowsStatus() {
        QFETCH(int, top);
        QFETCH(int, child);
        QFETCH(QString, status);
        Hooks hooks;
        Program program(hooks, {m_twoContacts});
        CColumnTreeCtrl& tree = program.tree();
        const CColumnTreeItem item = child < 0 ? tree.topLevelItem(top) : tree.topLevelItem(top).child(child);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, RowPoint(tree, item));
        QApplication::processEvents();
        QCOMPARE(tree.currentItem(), item);
        QCOMPARE(program.doc()->OnUpdateStatus(), status);
        QCOMPARE(program.frame()->m_wndStatusBar.GetPaneText(0), status);
    }

    // The keys of commands that nothing carries out (Undo, Cut, Copy,
    // Paste, the pane keys) do nothing, not even what the tree would do with
    // them: Alt+Backspace would move the caret to the parent row, Ctrl+C
    // and Ctrl+Insert would copy the row's text.
    void keysOfDisabledCommandsDoNothing_data() {
        QTest::addColumn<QKeySequence>("key");
        for (const char* key : {"Alt+Backspace", "Ctrl+Z", "Ctrl+C", "Ctrl+Ins", "Ctrl+X", "Shift+Del", "Ctrl+V",
                                "Shift+Ins", "F6", "Shift+F6"})
            QTest::newRow(key) << QKeySequence(QString::fromLatin1(key));
    }

    void keysOfDisabledCommandsDoNothing() {
        QFETCH(QKeySequence, key);
        Hooks hooks;
        Program program(hooks, {m_twoContacts});
        QVERIFY(program.active);
        CColumnTreeCtrl& tree = program.tree();
        const CColumnTreeItem address = tree.topLevelItem(0).child(0);
        tree.setCurrentItem(address);
        tree.setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::keySequence(&tree, key);
        QApplication::processEvents();
        QCOMPARE(tree.currentItem(), address);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        QVERIFY(!program.doc()->IsModified());
    }

    void doubleClickDoesNothing() {
        Hooks hooks;
        Program program(hooks, {m_twoContacts});
        CColumnTreeCtrl& tree = program.tree();
        const QPoint at = RowPoint(tree, tree.topLevelItem(0));
        QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, at);
        QApplication::processEvents();
        QVERIFY(tree.isExpanded(tree.topLevelItem(0)));
        QVERIFY(hooks.dialogs.isEmpty());
        QVERIFY(!program.doc()->IsModified());
    }

    void contextMenu_data() {
        QTest::addColumn<bool>("onRow");
        QTest::newRow("on a row") << true;
        QTest::newRow("below the rows") << false;
    }

    void contextMenu() {
        QFETCH(bool, onRow);
        Hooks hooks;
        Program program(hooks, {m_twoContacts});
        CColumnTreeCtrl& tree = program.tree();
        tree.setCurrentItem(tree.topLevelItem(1));
        // A right click on a row makes it the caret; below the rows the caret stays.
        const QPoint at = onRow ? RowPoint(tree, tree.topLevelItem(0).child(1)) : QPoint(300, 280);
        QTest::mouseClick(tree.viewport(), Qt::RightButton, {}, at);
        QApplication::processEvents();
        QMenu* menu = program.view()->GetContextMenu();
        QVERIFY(menu);
        QStringList items;
        for (QAction* action : menu->actions())
            items << (action->isSeparator() ? QStringLiteral("-")
                                            : QStringLiteral("%1 %2 %3")
                                                  .arg(action->data().toInt())
                                                  .arg(ShownText(action, true), action->isEnabled() ? "on" : "off"));
        QCOMPARE(items, QStringList({"57643 &Undo\tCtrl+Z off", "-", "57635 Cu&t\tCtrl+X off",
                                     "57634 &Copy\tCtrl+C off", "57637 &Paste\tCtrl+V off", "-",
                                     "32771 &Add Contact on", "32779 Add &Event on", "32772 Delete\tDel off"}));
        QCOMPARE(menu->parentWidget(), program.frame());

        // Its Add Event goes to the caret's contact.
        hooks.modalAnswers.push_back(ChooseEvent("Gig", "0900", "15", QDate(2025, 1, 1), "from the menu"));
        menu->actions().at(7)->trigger();
        QApplication::processEvents();
        QCOMPARE(hooks.dialogs, QList<int>{IDD_EVENT_EDITOR});
        QCOMPARE(program.doc()->m_contacts.find(2)->m_events.size(), std::size_t(onRow ? 3 : 2));
        QCOMPARE(program.doc()->m_contacts.find(10)->m_events.size(), std::size_t(onRow ? 0 : 1));
        menu->close();
    }

    // Bytes are shown as UTF-8 or Windows-1252 and saved back unchanged.
    void displayKeepsBytes() {
        const QString path = m_dir->filePath(QStringLiteral("bytes.xml"));
        QVERIFY(SaveBook(path, [](orv::ContactBook& book) {
            book[1] = orv::Contact("M\xfcller", "\x80\x81", "");       // Windows-1252
            book[2] = orv::Contact("Zo\xc3\xab", "\xe2\x82\xac", "");  // UTF-8
            book[2].m_addresses.push_back({"1",
                                           "Stra\xdf"
                                           "e",
                                           "T\xc3\xa4l", "", "", ""});
        }));
        Hooks hooks;
        Program program(hooks, {path});
        QCOMPARE(Rows(program.tree()), QStringList({
                                           QStringLiteral("0|Contact|M\u00fcller.\u20ac\ufffd||"),
                                           QStringLiteral("0|Contact|Zo\u00eb.\u20ac||"),
                                           QStringLiteral("1|Address|1|Stra\u00dfe|T\u00e4l"),
                                       }));
        const QString copy = m_dir->filePath(QStringLiteral("bytes-copy.xml"));
        hooks.fileAnswers.push_back(copy);
        program.Command(ID_FILE_SAVE_AS);
        QVERIFY(hooks.messages.isEmpty());
        QCOMPARE(ReadFile(copy), ReadFile(path));
    }
};

}  // namespace
}  // namespace orv::test

QTEST_MAIN(orv::test::TestGuiView)
#include "tst_gui_view.moc"
