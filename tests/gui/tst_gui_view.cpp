// SPDX-License-Identifier: MIT
// The contact view in the running program: what the tree shows after
// start-up and open, Add Contact and Add Event through their dialogs, the
// status text of the selected row, the context menu and double-clicks.

#include "tests/gui/gui_test_support.h"

#include "app/gui/dlg_address.h"
#include "app/gui/dlg_edit.h"
#include "app/gui/dlg_event.h"
#include "app/gui/strings.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

using namespace orv::doc;
using namespace orv::gui;

namespace orv::test {
namespace {

// Two contacts: 2 with an address and two events, 10 with nothing.
void TwoContacts(orv::ContactBook& book) {
    // Contact 10 is stored before contact 2, yet the tests expect Bea's row on top, so the fixture
    // also shows that the unsorted tree goes by id and not by the order of insertion.
    orv::Contact& c = book[10];
    c = orv::Contact("Zed", "Last", "");
    orv::Contact& b = book[2];
    b = orv::Contact("Bea", "Ohm", "");
    // An address row shows the first three fields, here 4, Elm Row and Leith. Lothian, the fourth,
    // never reaches the tree; editEventAndAddressRows reads it from the model as state, to prove
    // that changing the town leaves its neighbours alone.
    b.m_addresses.push_back({"4", "Elm Row", "Leith", "Lothian", "EH6", "UK"});
    // The numbers are year, month, day, hour and minute. With the address as child 0, this
    // birthday becomes child 1 of Bea's row and the gig child 2; the tests pick their rows by
    // these positions.
    b.m_events.push_back(MakeEvent("Birthday", 1970, 1, 2, 0, 0, "cake"));
    b.m_events.push_back(MakeEvent("Gig", 2025, 6, 21, 20, 0, "Pavilion"));
}

// Builds the answer a test queues in hooks.modalAnswers before it runs the command that opens the
// contact editor. The strings are captured by value because the parameters are gone by the time
// the dialog calls the lambda.
std::function<int(CDialog&)> TypeContact(QString first, QString last, QString email) {
    return [=](CDialog& d) {
        // The cast to a reference throws std::bad_cast if some other dialog asks for an answer, so
        // a wrong dialog can't be filled in unnoticed.
        auto& dlg = dynamic_cast<CDlgEdit&>(d);
        dlg.m_editFirst->setText(first);
        dlg.m_editLast->setText(last);
        dlg.m_editEmail->setText(email);
        return IDOK;
    };
}

// The counterpart of TypeContact for the event editor: it picks a day, a kind, an hour and a
// minute, types the details and answers OK. The hour and minute are texts as the combo boxes list
// them, with two digits, such as "08" and "30".
std::function<int(CDialog&)> ChooseEvent(QString type, QString hour, QString minute, QDate day, QString details) {
    return [=](CDialog& d) {
        auto& dlg = dynamic_cast<CDlgEvent&>(d);
        dlg.m_calendar->setSelectedDate(day);
        // Choosing goes by the text shown and not by an index, so the tests don't depend on the
        // order of the entries. A text the box doesn't hold gives -1, which leaves the box with
        // nothing chosen.
        const auto pick = [&](QComboBox* combo, const QString& text) { combo->setCurrentIndex(combo->findText(text)); };
        pick(dlg.m_comboType, type);
        pick(dlg.m_comboHour, hour);
        pick(dlg.m_comboMinute, minute);
        dlg.m_editDetails->setPlainText(details);
        return IDOK;
    };
}

// Gives a point in viewport coordinates, so clicks must be sent to tree.viewport() and not to the
// tree. The default x of 300 falls in the second column, which spans 200 to 440 at the natural
// widths, well away from the expand arrows at the left.
QPoint RowPoint(CColumnTreeCtrl& tree, const CColumnTreeItem& item, int x = 300) {
    return QPoint(x, tree.visualItemRect(item).center().y());
}

// Qt Test runs each private slot as a test, once for each row of the slot with the same name and
// _data at its end. The tests share the book two.xml and must not save over it; those that save
// work on files of their own. Each one declares Hooks before Program, so that the program, which
// uses the hooks, is destroyed first.
class TestGuiView : public QObject {
    Q_OBJECT

    std::unique_ptr<TempSettings> m_settings;
    // Holds the books the tests write. The directory is removed together with this object, so it
    // has to live as long as the last test that opens a file from it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_twoContacts;

private slots:
    // Runs once, ahead of the tests. If writing the shared book fails here, Qt Test runs none of
    // them, which spares a long list of failures that all stem from one missing file.
    void initTestCase() {
        GUI_REQUIRE_FONT();
        m_settings = std::make_unique<TempSettings>();
        m_dir = std::make_unique<QTemporaryDir>();
        m_twoContacts = m_dir->filePath(QStringLiteral("two.xml"));
        QVERIFY(SaveBook(m_twoContacts, TwoContacts));
    }

    // The state of an empty start: no rows, an untitled and unmodified book, no message, and the
    // four columns at the widths and titles the other tests build on.
    void startWithoutArguments() {
        Hooks hooks;
        Program program(hooks);
        QVERIFY(program.started);
        QCOMPARE(program.tree().topLevelItemCount(), 0);
        QCOMPARE(ShownTitle(program.frame()), QStringLiteral("Untitled - orv"));
        QVERIFY(!program.doc()->IsModified());
        QVERIFY(hooks.messages.isEmpty());
        CColumnTreeWnd& wnd = program.view()->m_wndTree;
        QCOMPARE(wnd.GetDlgCtrlID(), IDC_TREE_WND);
        QCOMPARE(wnd.GetNaturalColumnWidths(), std::vector<int>({200, 240, 160, 160}));
        // The last column takes the room the others leave.
        QCOMPARE(wnd.GetTotalWidth(), std::max(760, wnd.width() - 1));
        QStringList titles;
        for (int i = 0; i < 4; ++i) titles << wnd.GetHeaderCtrl().model()->headerData(i, Qt::Horizontal).toString();
        QCOMPARE(titles, QStringList({"Contact", "Name / Number / Date", "E-mail / Street / Details", "Town"}));
        // With the filter field hidden the tree covers the whole view. findNarrowsTheTree expects
        // the same again after Escape.
        QCOMPARE(wnd.geometry(), program.view()->rect());
    }

    void startWithFileShowsRows() {
        Hooks hooks;
        Program program(hooks, {m_twoContacts});
        QVERIFY(program.started);
        QVERIFY(hooks.messages.isEmpty());
        QCOMPARE(ShownTitle(program.frame()), QStringLiteral("two.xml - orv"));
        CColumnTreeCtrl& tree = program.tree();
        // Each string is the row's depth followed by its four columns: 0 is a contact, 1 an
        // address or event beneath it. Empty columns keep their bars, so Bea, who has no e-mail
        // address, ends in two.
        QCOMPARE(Rows(tree), QStringList({
                                 "0|Contact|Bea.Ohm||",
                                 "1|Address|4|Elm Row|Leith",
                                 "1|Birthday|00:00 Friday, January 02, 1970|cake|",
                                 "1|Gig|20:00 Saturday, June 21, 2025|Pavilion|",
                                 "0|Contact|Zed.Last||",
                             }));
        // A contact's row carries the contact's id as item data, while the address row below it
        // carries 0. Later tests rely on this to tell which contact a row stands for once sorting
        // or filtering has moved it.
        QCOMPARE(tree.GetItemData(tree.topLevelItem(0)), quintptr(2));
        QCOMPARE(tree.GetItemData(tree.topLevelItem(1)), quintptr(10));
        QCOMPARE(tree.GetItemData(tree.topLevelItem(0).child(0)), quintptr(0));
        QVERIFY(tree.isExpanded(tree.topLevelItem(0)));
        // Contacts carry image 0 and events image 1; child 2 is the gig, after the address and the
        // birthday.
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
        // Lets pending layout and paint events run first, so that the picture taken next shows the
        // tree as a user would see it.
        QApplication::processEvents();
        const QImage shot = tree.viewport()->grab().toImage();
        const QRect row = tree.visualItemRect(tree.topLevelItem(0));
        const QColor background = tree.palette().color(QPalette::Base);
        int dark = 0;
        // The scan covers x from 205 to 434, inside the second column (200 to 440), and leaves out
        // the row's edges so that lines and frames there aren't taken for text. A pixel counts
        // when it is more than 100 darker than the background: on white, 255, that means a
        // lightness below 155.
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
        QCOMPARE(ShownTitle(program.frame()), QStringLiteral("Untitled - orv"));
        // An unmodified book is replaced without asking whether to save it.
        QVERIFY(hooks.questions.isEmpty());
    }

    // The new id is expected to be one above the highest in use: 1 in an empty book, 6 after 5,
    // and 8 after 3 and 7. The gaps at 1, 2 and 4 to 6 stay unused.
    void addContact_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<int>("newKey");
        QTest::addColumn<QString>("row");
        QTest::newRow("empty book") << QList<int>{} << QStringList{"Ada", "Quist", "ada@example.org"} << 1
                                    << "0|Contact|Ada.Quist|ada@example.org|";
        QTest::newRow("after 3 and 7") << QList<int>{3, 7} << QStringList{"Ada", "Quist", ""} << 8
                                       << "0|Contact|Ada.Quist||";
        // Without a name the contact needs an e-mail address (an empty one is asked about).
        QTest::newRow("an e-mail address only")
            << QList<int>{} << QStringList{"", "", "ann@example.org"} << 1 << "0|Contact|.|ann@example.org|";
        QTest::newRow("typed non-ASCII") << QList<int>{5} << QStringList{QStringLiteral("Zo\u00eb"), "L", ""} << 6
                                         << QStringLiteral("0|Contact|Zo\u00eb.L||");
    }

    void addContact() {
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, typed);
        QFETCH(int, newKey);
        QFETCH(QString, row);
        const QString path = m_dir->filePath(QStringLiteral("keys.xml"));
        // Each data row writes keys.xml anew with its own ids. The contacts are named after their
        // keys, for example K 3 and K 7, which keeps them apart from the one being added.
        QVERIFY(SaveBook(path, [&](orv::ContactBook& book) {
            for (int key : keys) book[quint32(key)] = orv::Contact("K", QByteArray::number(key).toStdString(), "");
        }));
        Hooks hooks;
        Program program(hooks, {path});
        // The answer must be queued before the command runs, because the dialog opens and closes
        // within Command. The tests below keep to this order.
        hooks.modalAnswers.push_back(TypeContact(typed[0], typed[1], typed[2]));
        program.Command(ID_ADD_CONTACT);
        QCOMPARE(hooks.dialogs, QList<int>{IDD_EDITOR});
        QVERIFY(program.doc()->IsModified());
        QCOMPARE(program.doc()->m_contacts.size(), std::size_t(keys.size() + 1));
        const orv::Contact* added = program.doc()->m_contacts.find(quint32(newKey));
        // find gives a pointer, so a missing contact has to stop the test here, before the pointer
        // is followed.
        QVERIFY(added);
        // Typed text reaches the model as UTF-8.
        QCOMPARE(added->m_first, typed[0].toUtf8().toStdString());
        CColumnTreeCtrl& tree = program.tree();
        // Having the highest id, the new contact must come last among the contacts; as it has no
        // addresses or events, its row is also the last row of the whole tree.
        const CColumnTreeItem last = tree.topLevelItem(tree.topLevelItemCount() - 1);
        QCOMPARE(tree.GetItemData(last), quintptr(newKey));
        QCOMPARE(Rows(tree).constLast(), row);
    }

    void addContactCancelled() {
        Hooks hooks;
        Program program(hooks, {m_twoContacts});
        const QStringList before = Rows(program.tree());
        // Something is typed before Cancel so that the test shows typed text being dropped, and
        // not merely an untouched dialog being closed. The size, the rows and the modified flag
        // must all be as before.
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
        // The line break in the details is expected in the row's text as well, not only in the
        // model.
        const QString at0830 = "1|Meeting|08:30 Monday, May 06, 2024|line one\nline two|";
        QTest::newRow("caret on contact") << 0 << "08"
                                          << "30" << at0830;
        QTest::newRow("caret on address") << 1 << "08"
                                          << "30" << at0830;
        QTest::newRow("caret on event") << 3 << "08"
                                        << "30" << at0830;
        // The hour shown is the hour stored.
        QTest::newRow("01 is hour 1") << 2 << "01"
                                      << "45"
                                      << "1|Meeting|01:45 Monday, May 06, 2024|line one\nline two|";
        QTest::newRow("00 is midnight") << 2 << "00"
                                        << "15"
                                        << "1|Meeting|00:15 Monday, May 06, 2024|line one\nline two|";
        QTest::newRow("23") << 0 << "23"
                            << "00"
                            << "1|Meeting|23:00 Monday, May 06, 2024|line one\nline two|";
    }

    // Whichever of Bea's rows has the caret, the event must go to Bea herself: an address or event
    // row stands for the contact above it.
    void addEvent() {
        QFETCH(int, caretRow);
        QFETCH(QString, hour);
        QFETCH(QString, minute);
        QFETCH(QString, row);
        Hooks hooks;
        Program program(hooks, {m_twoContacts});
        CColumnTreeCtrl& tree = program.tree();
        const CColumnTreeItem bea = tree.topLevelItem(0);
        // caretRow counts the contact's own row as 0, so child indexes are one lower: caretRow 3
        // is child 2, the gig.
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
        // Row 4 comes after Bea, her address, the birthday and the gig, and Zed makes six rows.
        // The meeting of 2024 stands below the gig of 2025, so events are listed in the order they
        // were added and not by date.
        QCOMPARE(Rows(tree).at(4), row);
        QCOMPARE(Rows(tree).size(), 6);
    }

    // The kinds the editor used to offer that name no event class are not
    // offered; OK without choosing adds an event of the kind preselected.
    void addEventOffersOnlyEventClasses_data() {
        QTest::addColumn<QString>("type");
        for (const char* type : {"Party", "Pool", "None", "Address"}) QTest::newRow(type) << QString::fromLatin1(type);
    }

    void addEventOffersOnlyEventClasses() {
        QFETCH(QString, type);
        Hooks hooks;
        Program program(hooks, {m_twoContacts});
        program.tree().setCurrentItem(program.tree().topLevelItem(1));
        // Starts as true so that the test fails if the dialog never opens; the lambda is the one
        // place that can turn it to false.
        bool offered = true;
        hooks.modalAnswers.push_back([&](CDialog& d) {
            offered = dynamic_cast<CDlgEvent&>(d).m_comboType->findText(type) >= 0;
            // Nothing is chosen before OK, so the event that results shows which kind the dialog
            // preselects: the check at the end expects Birthday.
            return IDOK;
        });
        program.Command(ID_ADD_EVENT);
        QVERIFY(!offered);
        QVERIFY(hooks.messages.isEmpty());
        QVERIFY(program.doc()->IsModified());
        const orv::Contact* zed = program.doc()->m_contacts.find(10);
        QCOMPARE(zed->m_events.size(), std::size_t(1));
        QCOMPARE(zed->m_events[0]->class_name(), "Birthday");
    }

    // Add Event is disabled until a row is chosen: it used to drop the
    // event and still mark the book modified.
    void addEventWithoutRows() {
        Hooks hooks;
        Program program(hooks);
        int rebuilds = 0;
        // A second view on the same document. It does nothing but count rebuild hints, which would
        // reveal a command that changed no contact but still made the views start over. The
        // comparison adds 1 for a rebuild and 0 for any other hint.
        struct Counter : CView {
            int* n;
            explicit Counter(int* c) : n(c) {}
            void OnUpdate(CView*, int hint) override { *n += hint == CAppDoc::HINT_REBUILD; }
        } counter(&rebuilds);
        program.doc()->AddView(&counter);
        QVERIFY(!program.frame()->FindAction(ID_ADD_EVENT)->isEnabled());
        // An answer is queued although no dialog should open. If the command ran after all, the
        // dialog would be answered with OK and the event added, which the checks on dialogs,
        // contacts and the modified flag would show.
        hooks.modalAnswers.push_back(ChooseEvent("Birthday", "12", "00", QDate(2024, 5, 6), ""));
        program.Command(ID_ADD_EVENT);
        // The counter has to leave the document before the checks, since a failing check returns
        // at once. The counter is declared after the program and so is destroyed first; still
        // attached, it would leave the document with a pointer to a dead view.
        program.doc()->RemoveView(&counter);
        QVERIFY(hooks.dialogs.isEmpty());
        QVERIFY(program.doc()->m_contacts.empty());
        QVERIFY(!program.doc()->IsModified());
        QCOMPARE(rebuilds, 0);
    }

    // Cancel in the event editor must leave Bea with her two events and the book unmodified, even
    // though the dialog did open.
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
        // A real click is sent instead of setting the caret in code, so the whole way is tested:
        // from the mouse to the caret, to the document's status text, and on to the first pane of
        // the status bar.
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, RowPoint(tree, item));
        QApplication::processEvents();
        QCOMPARE(tree.currentItem(), item);
        QCOMPARE(program.doc()->OnUpdateStatus(), status);
        QCOMPARE(program.frame()->m_wndStatusBar.GetPaneText(0), status);
    }

    // The keys of commands that nothing carries out (Undo, Cut, Copy,
    // Paste) do nothing, not even what the tree would do with
    // them: Alt+Backspace would move the caret to the parent row, Ctrl+C
    // and Ctrl+Insert would copy the row's text.
    void keysOfDisabledCommandsDoNothing_data() {
        QTest::addColumn<QKeySequence>("key");
        for (const char* key :
             {"Alt+Backspace", "Ctrl+Z", "Ctrl+C", "Ctrl+Ins", "Ctrl+X", "Shift+Del", "Ctrl+V", "Shift+Ins"})
            QTest::newRow(key) << QKeySequence(QString::fromLatin1(key));
    }

    void keysOfDisabledCommandsDoNothing() {
        QFETCH(QKeySequence, key);
        Hooks hooks;
        Program program(hooks, {m_twoContacts});
        // Shortcuts reach only an active window. Without this check the test would pass on a
        // window that never got the keys, as it expects nothing to happen.
        QVERIFY(program.active);
        CColumnTreeCtrl& tree = program.tree();
        // An address row serves twice here: Cut and Copy are disabled on it, as they take a
        // contact, and it has a parent, so a caret moved by Alt+Backspace would be noticed.
        const CColumnTreeItem address = tree.topLevelItem(0).child(0);
        tree.setCurrentItem(address);
        tree.setFocus();
        // Known text is put on the clipboard first; a copy made by the tree itself would replace
        // it.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::keySequence(&tree, key);
        QApplication::processEvents();
        QCOMPARE(tree.currentItem(), address);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        QVERIFY(!program.doc()->IsModified());
    }

    // A double-click opens the row's editor instead of doing nothing, and
    // still neither expands nor collapses the row.
    void doubleClickOpensTheEditor_data() {
        QTest::addColumn<int>("child");  // under Bea; -1: her own row
        QTest::addColumn<int>("dialog");
        QTest::newRow("contact") << -1 << IDD_EDITOR;
        QTest::newRow("address") << 0 << IDD_ADDRESS;
        QTest::newRow("event") << 2 << IDD_EVENT_EDITOR;
    }

    void doubleClickOpensTheEditor() {
        QFETCH(int, child);
        QFETCH(int, dialog);
        Hooks hooks;
        Program program(hooks, {m_twoContacts});
        CColumnTreeCtrl& tree = program.tree();
        const CColumnTreeItem bea = tree.topLevelItem(0);
        const CColumnTreeItem row = child < 0 ? bea : bea.child(child);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, RowPoint(tree, row));
        // No answer is queued, as the test asks only which dialog opened and whether the row kept
        // its state. A tree widget would by default collapse an expanded row on a double-click,
        // which the check on Bea's row rules out.
        QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, RowPoint(tree, row));
        QApplication::processEvents();
        QVERIFY(tree.isExpanded(bea));
        QCOMPARE(hooks.dialogs, QList<int>{dialog});
        QVERIFY(!program.doc()->IsModified());
    }

    void contextMenu_data() {
        QTest::addColumn<bool>("onRow");
        QTest::newRow("on a row") << true;
        QTest::newRow("below the rows") << false;
    }

    // The caret starts on Zed, and the right click lands either on Bea's birthday or on the empty
    // space below the rows. Both the menu's enabled entries and the contact its Add Event changes
    // must follow from where the caret ends up.
    void contextMenu() {
        QFETCH(bool, onRow);
        Hooks hooks;
        Program program(hooks, {m_twoContacts});
        CColumnTreeCtrl& tree = program.tree();
        tree.setCurrentItem(tree.topLevelItem(1));
        // A right click on a row makes it the caret; below the rows the caret stays.
        const QPoint at = onRow ? RowPoint(tree, tree.topLevelItem(0).child(1)) : QPoint(300, 280);
        // The menu doesn't block: the click returns while it is open, and the test can then look
        // at its actions through GetContextMenu.
        QTest::mouseClick(tree.viewport(), Qt::RightButton, {}, at);
        QApplication::processEvents();
        QMenu* menu = program.view()->GetContextMenu();
        QVERIFY(menu);
        QStringList items;
        // Each entry is written as command id, text with its shortcut, and on or off, with a dash
        // for a separator. One comparison thus covers the order, grouping, ids and enabled state
        // of the whole menu.
        for (QAction* action : menu->actions())
            items << (action->isSeparator() ? QStringLiteral("-")
                                            : QStringLiteral("%1 %2 %3")
                                                  .arg(action->data().toInt())
                                                  .arg(ShownText(action, true), action->isEnabled() ? "on" : "off"));
        // Cut and Copy take a contact: the caret below the rows is one, the event row is not.
        const QString copy = onRow ? QStringLiteral("off") : QStringLiteral("on");
        QCOMPARE(items, QStringList({"57643 &Undo\tCtrl+Z off", "-", "57635 Cu&t\tCtrl+X " + copy,
                                     "57634 &Copy\tCtrl+C " + copy, "57637 &Paste\tCtrl+V off", "-",
                                     "32771 &Add Contact\tIns on", "32779 Add &Event on", "32772 &Delete\tDel on", "-",
                                     "32780 Pr&operties...\tAlt+Return on"}));
        QCOMPARE(menu->parentWidget(), program.frame());

        // Its Add Event goes to the caret's contact.
        hooks.modalAnswers.push_back(ChooseEvent("Gig", "09", "15", QDate(2025, 1, 1), "from the menu"));
        // Index 7 is Add Event, counting the separators: Undo 0, separator 1, Cut 2, Copy 3, Paste
        // 4, separator 5, Add Contact 6. Adding an entry above it shifts this number.
        menu->actions().at(7)->trigger();
        QApplication::processEvents();
        QCOMPARE(hooks.dialogs, QList<int>{IDD_EVENT_EDITOR});
        // With the click on Bea's birthday she goes from two events to three and Zed keeps none;
        // with the click below the rows she keeps two and Zed gets his first.
        QCOMPARE(program.doc()->m_contacts.find(2)->m_events.size(), std::size_t(onRow ? 3 : 2));
        QCOMPARE(program.doc()->m_contacts.find(10)->m_events.size(), std::size_t(onRow ? 0 : 1));
        // An open popup menu goes on taking mouse and key input, so it is closed before the test
        // ends.
        menu->close();
    }

    // Enter, Properties and the editor's OK change the contact; the row
    // shows it, the caret stays, and Undo and Redo say what they undo.
    void editContactThroughEnter() {
        Hooks hooks;
        Program program(hooks, {m_twoContacts});
        QVERIFY(program.active);
        CColumnTreeCtrl& tree = program.tree();
        tree.setCurrentItem(tree.topLevelItem(0));
        tree.setFocus();
        QStringList shown;
        // The lambda first notes what the dialog was filled with and only then changes it. The
        // values are compared after the dialog has closed, outside the callback.
        hooks.modalAnswers.push_back([&](CDialog& d) {
            auto& dlg = dynamic_cast<CDlgEdit&>(d);
            shown << d.windowTitle() << dlg.m_editFirst->text() << dlg.m_editLast->text()
                  << dlg.m_listAddresses->topLevelItem(0)->text(1);
            dlg.m_editLast->setText(QStringLiteral("Ohm-Smith"));
            // The phone table has no row yet, so the button must be clicked before item(0, 1) can
            // be used; it creates the row whose second cell takes the number.
            dlg.m_btnAddPhone->click();
            dlg.m_tablePhones->item(0, 1)->setText(QStringLiteral("555 0100"));
            return IDOK;
        });
        QTest::keyClick(&tree, Qt::Key_Return);
        QApplication::processEvents();
        QCOMPARE(shown, QStringList({"Edit Contact", "Bea", "Ohm", "Elm Row"}));
        const orv::Contact* bea = program.doc()->m_contacts.find(2);
        QCOMPARE(bea->m_last, orv::Bytes("Ohm-Smith"));
        QCOMPARE(bea->m_phones.size(), std::size_t(1));
        QCOMPARE(Rows(tree).constFirst(), QStringLiteral("0|Contact|Bea.Ohm-Smith||"));
        QCOMPARE(tree.currentItem(), tree.topLevelItem(0));
        QCOMPARE(ShownTitle(program.frame()), QStringLiteral("two.xml* - orv"));

        QAction* undo = program.frame()->FindAction(ID_EDIT_UNDO);
        QAction* redo = program.frame()->FindAction(ID_EDIT_REDO);
        // The step is named after the contact as it was before the edit, so it still says Bea Ohm
        // although the last name is now Ohm-Smith.
        QCOMPARE(undo->text(), QStringLiteral("&Undo Edit Bea Ohm"));
        QVERIFY(undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        QTest::keyClick(&tree, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Rows(tree).constFirst(), QStringLiteral("0|Contact|Bea.Ohm||"));
        // Undoing the only edit returns the book to its saved state, so the asterisk must leave
        // the title and the modified flag be cleared as well.
        QCOMPARE(ShownTitle(program.frame()), QStringLiteral("two.xml - orv"));
        QVERIFY(!program.doc()->IsModified());
        QCOMPARE(redo->text(), QStringLiteral("&Redo Edit Bea Ohm"));
        QCOMPARE(undo->text(), QStringLiteral("&Undo"));
        QVERIFY(!undo->isEnabled());
        // From here both pairs of keys are tried in turn. Ctrl+Y redoes, giving Ohm-Smith;
        // Ctrl+Shift+Z then finds nothing left; Alt+Backspace undoes, giving Ohm; and
        // Ctrl+Shift+Z, now with a step to redo, gives Ohm-Smith again.
        QTest::keyClick(&tree, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Rows(tree).constFirst(), QStringLiteral("0|Contact|Bea.Ohm-Smith||"));
        QTest::keyClick(&tree, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);  // nothing left to redo
        QTest::keyClick(&tree, Qt::Key_Backspace, Qt::AltModifier);                  // Undo too
        QCOMPARE(Rows(tree).constFirst(), QStringLiteral("0|Contact|Bea.Ohm||"));
        QTest::keyClick(&tree, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Rows(tree).constFirst(), QStringLiteral("0|Contact|Bea.Ohm-Smith||"));
        QVERIFY(hooks.messages.isEmpty());
    }

    // Properties on an event row opens the event editor filled with it;
    // on an address row the address dialog.
    void editEventAndAddressRows() {
        Hooks hooks;
        Program program(hooks, {m_twoContacts});
        CColumnTreeCtrl& tree = program.tree();
        const CColumnTreeItem bea = tree.topLevelItem(0);
        tree.setCurrentItem(bea.child(2));  // the gig, 20:00 on 21 June 2025
        QStringList shown;
        hooks.modalAnswers.push_back([&](CDialog& d) {
            auto& dlg = dynamic_cast<CDlgEvent&>(d);
            // The dialog's values are recorded before the hour is changed, so the comparison below
            // expects 20 while the row afterwards shows 21:00.
            shown << dlg.m_calendar->selectedDate().toString(Qt::ISODate) << dlg.m_comboHour->currentText()
                  << dlg.m_comboMinute->currentText() << dlg.m_comboType->currentText()
                  << dlg.m_editDetails->toPlainText();
            dlg.m_comboHour->setCurrentIndex(dlg.m_comboHour->findText(QStringLiteral("21")));
            return IDOK;
        });
        program.Command(ID_EDIT_PROPERTIES);
        QCOMPARE(shown, QStringList({"2025-06-21", "20", "00", "Gig", "Pavilion"}));
        QCOMPARE(Rows(tree).at(3), QStringLiteral("1|Gig|21:00 Saturday, June 21, 2025|Pavilion|"));
        QCOMPARE(program.frame()->FindAction(ID_EDIT_UNDO)->text(), QStringLiteral("&Undo Edit Gig"));
        // The row is looked up anew instead of through bea, so the check doesn't lean on an item
        // taken before the edit refreshed the tree.
        QCOMPARE(tree.currentItem(), tree.topLevelItem(0).child(2));

        tree.setCurrentItem(tree.topLevelItem(0).child(0));
        hooks.modalAnswers.push_back([](CDialog& d) {
            // The third field is the town, so only Leith may change, to Edinburgh.
            dynamic_cast<CDlgAddress&>(d).m_edits[2]->setText(QStringLiteral("Edinburgh"));
            return IDOK;
        });
        program.Command(ID_EDIT_PROPERTIES);
        QCOMPARE(hooks.dialogs, QList<int>({IDD_EVENT_EDITOR, IDD_ADDRESS}));
        QCOMPARE(Rows(tree).at(1), QStringLiteral("1|Address|4|Elm Row|Edinburgh"));
        QCOMPARE(program.doc()->m_contacts.find(2)->m_addresses[0].state, orv::Bytes("Lothian"));
    }

    // The Delete key deletes the caret's contact, address or event; Undo
    // brings it back.
    void deleteRows_data() {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("child");  // -1: the contact row
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("undo");
        // Deleting a contact takes its address and events along: of five rows only Zed's is left.
        // The other two cases remove a single row and leave its neighbours in their order.
        QTest::newRow("contact") << 0 << -1 << QStringList{"0|Contact|Zed.Last||"} << "&Undo Delete Bea Ohm";
        QTest::newRow("address") << 0 << 0
                                 << QStringList{"0|Contact|Bea.Ohm||",
                                                "1|Birthday|00:00 Friday, January 02, 1970|cake|",
                                                "1|Gig|20:00 Saturday, June 21, 2025|Pavilion|", "0|Contact|Zed.Last||"}
                                 << "&Undo Delete Address";
        QTest::newRow("event") << 0 << 1
                               << QStringList{"0|Contact|Bea.Ohm||", "1|Address|4|Elm Row|Leith",
                                              "1|Gig|20:00 Saturday, June 21, 2025|Pavilion|", "0|Contact|Zed.Last||"}
                               << "&Undo Delete Birthday";
    }

    void deleteRows() {
        QFETCH(int, top);
        QFETCH(int, child);
        QFETCH(QStringList, rows);
        QFETCH(QString, undo);
        Hooks hooks;
        Program program(hooks, {m_twoContacts});
        QVERIFY(program.active);
        CColumnTreeCtrl& tree = program.tree();
        // Kept to compare with the tree after Undo, which must bring back the deleted rows at
        // their old places and not at the end.
        const QStringList before = Rows(tree);
        tree.setCurrentItem(child < 0 ? tree.topLevelItem(top) : tree.topLevelItem(top).child(child));
        tree.setFocus();
        QTest::keyClick(&tree, Qt::Key_Delete);
        QApplication::processEvents();
        QCOMPARE(Rows(tree), rows);
        QVERIFY(program.doc()->IsModified());
        QCOMPARE(program.frame()->FindAction(ID_EDIT_UNDO)->text(), undo);
        // The caret stays with the contact, or moves to the next one.
        QVERIFY(tree.currentItem());
        program.Command(ID_EDIT_UNDO);
        QCOMPARE(Rows(tree), before);
        QVERIFY(!program.doc()->IsModified());
        // Delete opens no dialog; Undo is the way back.
        QVERIFY(hooks.dialogs.isEmpty());
    }

    // A name with an ampersand shows as it is in the Edit menu.
    void undoTextOfANameWithAnAmpersand() {
        Hooks hooks;
        Program program(hooks);
        hooks.modalAnswers.push_back(TypeContact(QStringLiteral("Tom & Jerry"), QString(), QString()));
        program.Command(ID_ADD_CONTACT);
        QCOMPARE(program.frame()->FindAction(ID_EDIT_UNDO)->text(), QStringLiteral("&Undo Add Contact"));
        program.tree().setCurrentItem(program.tree().topLevelItem(0));
        program.Command(ID_DELETE_ITEM);
        // In the text of an action a single ampersand marks the next character as the shortcut
        // letter and isn't drawn, so it must be doubled to appear as one. The name has no last
        // part, and no blank may trail behind it.
        QCOMPARE(program.frame()->FindAction(ID_EDIT_UNDO)->text(), QStringLiteral("&Undo Delete Tom && Jerry"));
        QCOMPARE(program.tree().topLevelItemCount(), 0);
        // Adding and deleting are two separate steps on the undo stack.
        QCOMPARE(program.doc()->GetUndoStack().count(), 2);
    }

    // The context menu opens from the keyboard too, at the caret's row.
    void contextMenuFromTheKeyboard_data() {
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("menu key") << QKeySequence(Qt::Key_Menu);
        QTest::newRow("shift+f10") << QKeySequence(Qt::SHIFT | Qt::Key_F10);
    }

    void contextMenuFromTheKeyboard() {
        QFETCH(QKeySequence, key);
        Hooks hooks;
        Program program(hooks, {m_twoContacts});
        QVERIFY(program.active);
        CColumnTreeCtrl& tree = program.tree();
        const CColumnTreeItem row = tree.topLevelItem(0).child(1);
        tree.setCurrentItem(row);
        tree.setFocus();
        QTest::keySequence(&tree, key);
        QApplication::processEvents();
        QMenu* menu = program.view()->GetContextMenu();
        QVERIFY(menu);
        // A menu's position is in screen coordinates while the row's rectangle is in those of the
        // viewport, so the rectangle is converted before the two are compared.
        const QRect shownRow(tree.viewport()->mapToGlobal(tree.visualItemRect(row).topLeft()),
                             tree.visualItemRect(row).size());
        // QRect::bottom() is the last pixel inside the rectangle, so a menu placed directly below
        // is off by one: a row from 20 with a height of 18 has bottom 37, and the menu starts at
        // 38. The tolerance of 2 covers this.
        QVERIFY2(qAbs(menu->pos().y() - shownRow.bottom()) <= 2,
                 qPrintable(QStringLiteral("menu at %1, row bottom %2").arg(menu->pos().y()).arg(shownRow.bottom())));
        menu->close();
    }

    // Pane 0 shows nothing of the previous book after New and Open.
    void newAndOpenClearTheStatus() {
        Hooks hooks;
        Program program(hooks, {m_twoContacts});
        CColumnTreeCtrl& tree = program.tree();
        tree.setCurrentItem(tree.topLevelItem(0).child(0));
        QCOMPARE(program.frame()->m_wndStatusBar.GetPaneText(0), QStringLiteral("Address [0]"));
        program.Command(ID_FILE_NEW);
        QCOMPARE(program.frame()->m_wndStatusBar.GetPaneText(0), QString());
        QCOMPARE(program.doc()->OnUpdateStatus(), QString());
        hooks.fileAnswers.push_back(m_twoContacts);
        program.Command(ID_FILE_OPEN);
        program.tree().setCurrentItem(program.tree().topLevelItem(1));
        QCOMPARE(program.frame()->m_wndStatusBar.GetPaneText(0), QStringLiteral("Contact [0]"));
        // The file name can be queued ahead of New because New asks for no file; Open is the one
        // that takes it. The status stays empty afterwards, as opening puts the caret on no row.
        hooks.fileAnswers.push_back(m_twoContacts);
        program.Command(ID_FILE_NEW);
        program.Command(ID_FILE_OPEN);
        QCOMPARE(program.frame()->m_wndStatusBar.GetPaneText(0), QString());
    }

    // Column widths and the window's place come back at the next start.
    void windowAndColumnsAreRemembered() {
        // These settings live through both starts, so the second program reads what the first
        // stored. They are separate from those of the class, as a column left at 123 would upset
        // tests that count on the natural widths.
        TempSettings settings;
        QRect placed;
        {
            // The first program lives in a block of its own, so it has exited and been destroyed
            // before the second one starts and reads the settings.
            Hooks hooks;
            Program program(hooks);
            program.view()->m_wndTree.GetHeaderCtrl().resizeSection(1, 123);
            // Within the offscreen screen of 800 x 800, as a larger one is made to fit.
            program.frame()->setGeometry(QRect(40, 50, 720, 540));
            // The geometry is read back instead of reusing the rectangle asked for, since the
            // window may have adjusted it. At the next start only the size is compared, not the
            // position.
            placed = program.frame()->geometry();
            program.Command(ID_APP_EXIT);
        }
        Hooks hooks;
        Program program(hooks);
        QCOMPARE(program.view()->m_wndTree.GetNaturalColumnWidths(), std::vector<int>({200, 123, 160, 160}));
        QCOMPARE(program.frame()->geometry().size(), placed.size());
    }

    // Ctrl+F shows the filter field; typing narrows the tree to the
    // contacts that contain the text, expanded; the status bar counts them;
    // Escape shows every contact again.
    void findNarrowsTheTree() {
        Hooks hooks;
        Program program(hooks, {m_twoContacts});
        QVERIFY(program.active);
        CColumnTreeCtrl& tree = program.tree();
        // Bea is collapsed first; otherwise the later check that a match expands its contact would
        // pass without the filter doing anything.
        tree.setExpanded(tree.topLevelItem(0), false);
        QLineEdit* find = program.view()->GetFindEdit();
        QVERIFY(!find->isVisible());
        QTest::keyClick(&tree, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(find->isVisible());
        QVERIFY(find->hasFocus());
        // The tree moves down to make room, and still fills the rest.
        QCOMPARE(program.view()->m_wndTree.geometry().bottom(), program.view()->rect().bottom());
        QVERIFY(program.view()->m_wndTree.geometry().top() >= find->height());

        QTest::keyClicks(find, QStringLiteral("PAV"));  // Bea's gig, in a row under her
        // One match in a row below Bea keeps her with all her rows, not only the gig, and capital
        // PAV finds Pavilion, so case doesn't count. Zed contains no such text and disappears.
        QCOMPARE(Rows(tree), QStringList({"0|Contact|Bea.Ohm||", "1|Address|4|Elm Row|Leith",
                                          "1|Birthday|00:00 Friday, January 02, 1970|cake|",
                                          "1|Gig|20:00 Saturday, June 21, 2025|Pavilion|"}));
        QVERIFY(tree.isExpanded(tree.topLevelItem(0)));
        QCOMPARE(program.frame()->GetMessageText(), QStringLiteral("1 of 2 contacts matches"));
        // keyClicks adds to what is there, so the filter is now "PAVx" and finds nothing. setText
        // below replaces the whole text instead.
        QTest::keyClicks(find, QStringLiteral("x"));
        QCOMPARE(tree.topLevelItemCount(), 0);
        // The verb follows the number found: "1 of 2 contacts matches", but "match" for 0 and 2.
        QCOMPARE(program.frame()->GetMessageText(), QStringLiteral("0 of 2 contacts match"));
        find->setText(QStringLiteral("a"));  // Bea, Zed.Last
        QCOMPARE(tree.topLevelItemCount(), 2);
        QCOMPARE(program.frame()->GetMessageText(), QStringLiteral("2 of 2 contacts match"));
        find->setText(QStringLiteral("zed"));

        // Down goes on to the rows found.
        QTest::keyClick(find, Qt::Key_Down);
        QVERIFY(tree.hasFocus());
        QCOMPARE(tree.GetItemData(tree.currentItem()), quintptr(10));

        // Escape is pressed in the tree, not in the field, and must still close the filter: the
        // field is hidden and emptied, the tree takes back the full view, and the count gives way
        // to "Ready".
        QTest::keyClick(&tree, Qt::Key_Escape);
        QVERIFY(!find->isVisible());
        QVERIFY(find->text().isEmpty());
        QVERIFY(tree.hasFocus());
        QCOMPARE(tree.topLevelItemCount(), 2);
        QCOMPARE(program.view()->m_wndTree.geometry(), program.view()->rect());
        QCOMPARE(program.frame()->GetMessageText(), QStringLiteral("Ready"));
        // The caret stayed on its contact.
        QCOMPARE(tree.GetItemData(tree.currentItem()), quintptr(10));
        QVERIFY(!program.doc()->IsModified());
    }

    // What the count says follows deletions of contacts found.
    void findCountFollowsDeletions() {
        Hooks hooks;
        Program program(hooks, {m_twoContacts});
        program.view()->SetFindText(QStringLiteral("zed"));
        QCOMPARE(program.frame()->GetMessageText(), QStringLiteral("1 of 2 contacts matches"));
        CColumnTreeCtrl& tree = program.tree();
        tree.setCurrentItem(tree.topLevelItem(0));
        program.Command(ID_DELETE_ITEM);
        QCOMPARE(tree.topLevelItemCount(), 0);
        // Both numbers go down: the contact deleted was the one found, and it also leaves the
        // total.
        QCOMPARE(program.frame()->GetMessageText(), QStringLiteral("0 of 1 contacts match"));
        program.Command(ID_EDIT_UNDO);
        QCOMPARE(tree.topLevelItemCount(), 1);  // what undo brings back shows
    }

    // OK in an editor that changed nothing is no step; an edit taken back
    // leaves a book of the Windows program's layout as it was, byte for
    // byte.
    void editsTakenBackLeaveTheFileAsItWas() {
        const QString path = m_dir->filePath(QStringLiteral("layout1.xml"));
        QVERIFY(QFile::copy(m_twoContacts, path));
        // A copied file takes over the permissions of its source, so the owner's right to write is
        // set outright; DoSave needs it at the end.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        const QByteArray before = ReadFile(path);
        QVERIFY(before.contains("<root version=\"1\">"));
        Hooks hooks;
        Program program(hooks, {path});
        CColumnTreeCtrl& tree = program.tree();
        // Opens the editors for Bea, her address and her birthday in turn and answers OK without
        // touching them. None of these may add an undo step, or the book would count as modified
        // for having been looked at.
        for (int child : {-1, 0, 1}) {
            tree.setCurrentItem(child < 0 ? tree.topLevelItem(0) : tree.topLevelItem(0).child(child));
            hooks.modalAnswers.push_back([](CDialog&) { return IDOK; });
            program.Command(ID_EDIT_PROPERTIES);
        }
        QCOMPARE(hooks.dialogs, QList<int>({IDD_EDITOR, IDD_ADDRESS, IDD_EVENT_EDITOR}));
        QCOMPARE(program.doc()->GetUndoStack().count(), 0);
        QVERIFY(!program.doc()->IsModified());

        tree.setCurrentItem(tree.topLevelItem(1));
        hooks.modalAnswers.push_back(TypeContact(QStringLiteral("Zed"), QStringLiteral("Later"), QString()));
        program.Command(ID_EDIT_PROPERTIES);
        // The caret stays on Zed after the edit, so this deletes the contact just renamed. The two
        // undos then go back in reverse order: first the contact returns as Zed Later, then the
        // name becomes Last again.
        program.Command(ID_DELETE_ITEM);
        program.Command(ID_EDIT_UNDO);
        program.Command(ID_EDIT_UNDO);
        QVERIFY(!program.doc()->IsModified());
        // The file is written even though the book is unmodified, because the comparison is about
        // the bytes a save produces after steps were taken back.
        QVERIFY(program.doc()->DoSave(path));
        QCOMPARE(ReadFile(path), before);
        QVERIFY(hooks.messages.isEmpty());
    }

    // Keys typed into the filter field edit the text, even those that are
    // commands elsewhere (Delete, Undo).
    void findFieldKeepsItsKeys() {
        Hooks hooks;
        Program program(hooks, {m_twoContacts});
        QVERIFY(program.active);
        CColumnTreeCtrl& tree = program.tree();
        tree.setCurrentItem(tree.topLevelItem(0));
        program.Command(ID_EDIT_FIND);
        QLineEdit* find = program.view()->GetFindEdit();
        QVERIFY(find->hasFocus());
        // Traced: "beaz" loses its last letter to Backspace, giving "bea"; Home and Delete then
        // remove the first, giving "ea". Bea's row is still the tree's caret, so a Delete that got
        // through to the command would remove her, and the count of two contacts would show it.
        QTest::keyClicks(find, QStringLiteral("beaz"));
        QTest::keyClick(find, Qt::Key_Backspace);
        QTest::keyClick(find, Qt::Key_Home);
        QTest::keyClick(find, Qt::Key_Delete);
        QCOMPARE(find->text(), QStringLiteral("ea"));
        QTest::keyClick(find, Qt::Key_Escape);
        QCOMPARE(program.doc()->m_contacts.size(), std::size_t(2));
        QVERIFY(!program.doc()->IsModified());
        QVERIFY(hooks.dialogs.isEmpty());
    }

    // A contact edited or added while the tree is narrowed stays in sight.
    void findShowsWhatWasJustEdited() {
        Hooks hooks;
        Program program(hooks, {m_twoContacts});
        program.view()->SetFindText(QStringLiteral("bea"));
        CColumnTreeCtrl& tree = program.tree();
        QCOMPARE(tree.topLevelItemCount(), 1);
        hooks.modalAnswers.push_back(TypeContact(QStringLiteral("Cy"), QStringLiteral("Dee"), QString()));
        program.Command(ID_ADD_CONTACT);
        QCOMPARE(tree.topLevelItemCount(), 2);
        // The id is 11, one above Zed's 10, although Zed is filtered out: the next id comes from
        // the book and not from the rows in sight. Cy Dee doesn't contain "bea" but is shown and
        // has the caret.
        QCOMPARE(tree.GetItemData(tree.currentItem()), quintptr(11));
        tree.setCurrentItem(tree.topLevelItem(0));
        hooks.modalAnswers.push_back(TypeContact(QStringLiteral("Ann"), QStringLiteral("Ohm"), QString()));
        program.Command(ID_EDIT_PROPERTIES);
        QCOMPARE(Rows(tree).constFirst(), QStringLiteral("0|Contact|Ann.Ohm||"));
        // Typed again, the text counts again.
        program.view()->SetFindText(QStringLiteral("be"));
        // The filter goes by way of "be" so that "bea" is a change of text and is applied afresh.
        // Neither Ann Ohm nor Cy Dee contains it, so now both disappear.
        program.view()->SetFindText(QStringLiteral("bea"));
        QCOMPARE(tree.topLevelItemCount(), 0);
    }

    // Clicks on the Contact header step through last name, first name and
    // id, each up and down; the header says which, and the choice is
    // remembered.
    void sortByTheContactHeader() {
        // Clicks on the header are remembered in the settings. Settings of its own keep the sort
        // order from reaching tests that expect rows by id, and let the second program below find
        // it.
        TempSettings settings;
        const QString path = m_dir->filePath(QStringLiteral("sort.xml"));
        // Case does not count: "zorn" comes after "Mason".
        QVERIFY(SaveBook(path, [](orv::ContactBook& book) {
            book[1] = orv::Contact("Cy", "Mason", "");
            book[2] = orv::Contact("bea", "zorn", "");
            book[3] = orv::Contact("Al", "Able", "");
        }));
        const auto names = [](CColumnTreeCtrl& tree) {
            QStringList shown;
            for (int r = 0; r < tree.topLevelItemCount(); ++r)
                shown << tree.GetItemText(tree.topLevelItem(r), 1).value_or(QString());
            return shown;
        };
        {
            Hooks hooks;
            Program program(hooks, {path});
            CColumnTreeCtrl& tree = program.tree();
            QHeaderView& header = program.view()->m_wndTree.GetHeaderCtrl();
            // One click on the first column's header, 20 pixels in and so away from the edge used
            // for resizing. It returns the header's title, the arrow and the names in one list, so
            // that each step of the cycle is a single comparison.
            const auto click = [&] {
                QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                                  QPoint(header.sectionPosition(0) + 20, header.height() / 2));
                QApplication::processEvents();
                const QString arrow = !header.isSortIndicatorShown()                      ? QStringLiteral("none")
                                      : header.sortIndicatorOrder() == Qt::AscendingOrder ? QStringLiteral("up")
                                                                                          : QStringLiteral("down");
                return QStringList{header.model()->headerData(0, Qt::Horizontal).toString(), arrow} + names(tree);
            };
            QCOMPARE(names(tree), QStringList({"Cy.Mason", "bea.zorn", "Al.Able"}));
            QVERIFY(!header.isSortIndicatorShown());
            // The three contacts give a different order for each key: last names run Able, Mason,
            // zorn; first names Al, bea, Cy; and ids 1 to 3 give Cy, bea, Al. The cycle has six
            // states, and ascending id is the resting one, without an arrow.
            QCOMPARE(click(), QStringList({"Contact by last name", "up", "Al.Able", "Cy.Mason", "bea.zorn"}));
            QCOMPARE(click(), QStringList({"Contact by last name", "down", "bea.zorn", "Cy.Mason", "Al.Able"}));
            QCOMPARE(click(), QStringList({"Contact by first name", "up", "Al.Able", "bea.zorn", "Cy.Mason"}));
            QCOMPARE(click(), QStringList({"Contact by first name", "down", "Cy.Mason", "bea.zorn", "Al.Able"}));
            QCOMPARE(click(), QStringList({"Contact", "down", "Al.Able", "bea.zorn", "Cy.Mason"}));
            QCOMPARE(click(), QStringList({"Contact", "none", "Cy.Mason", "bea.zorn", "Al.Able"}));
            click();  // last name, up

            // An edit puts the contact in its place, with the caret.
            tree.setCurrentItem(tree.topLevelItem(0));  // Al Able
            // Renamed from Able to Zz, the contact moves from the first place to the last, because
            // "zorn" comes before "Zz" when case is ignored. The caret must go with it, which the
            // id 3 confirms.
            hooks.modalAnswers.push_back(TypeContact(QStringLiteral("Al"), QStringLiteral("Zz"), QString()));
            program.Command(ID_EDIT_PROPERTIES);
            QCOMPARE(names(tree), QStringList({"Cy.Mason", "bea.zorn", "Al.Zz"}));
            QCOMPARE(tree.GetItemData(tree.currentItem()), quintptr(3));
            program.Command(ID_EDIT_UNDO);
            QCOMPARE(names(tree), QStringList({"Al.Able", "Cy.Mason", "bea.zorn"}));
        }
        // A second program on the same settings must start with the sort order the first one ended
        // with: last name, ascending.
        Hooks hooks;
        Program program(hooks, {path});
        QCOMPARE(program.view()->m_wndTree.GetHeaderCtrl().model()->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("Contact by last name"));
        QCOMPARE(program.view()->GetSortOrder(), Qt::AscendingOrder);
        QCOMPARE(names(program.tree()), QStringList({"Al.Able", "Cy.Mason", "bea.zorn"}));
    }

    // Names sort as the user's language sorts them; where the locale has no
    // language (C, POSIX) they sort by Unicode's root collation, so that
    // accented letters do not come after Z.
    void sortFollowsTheLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("order");
        // \u0141 sorts as L, \u00d8 after O.
        const QStringList byLast{"Anna.\u00c5ngstr\u00f6m",
                                 "\u00c9mile.Durand",
                                 "Jan.\u0141api\u0144ski",
                                 "Zo\u00eb.Lindqvist",
                                 "Olof.\u00d6berg",
                                 "Lars.\u00d8stergaard",
                                 "Eva.Zorn"};
        const QStringList byFirst{"Anna.\u00c5ngstr\u00f6m", "\u00c9mile.Durand",    "Eva.Zorn",
                                  "Jan.\u0141api\u0144ski",  "Lars.\u00d8stergaard", "Olof.\u00d6berg",
                                  "Zo\u00eb.Lindqvist"};
        for (const char* locale : {"C", "en_US", "de_DE"}) {
            // The sort key travels as an int because QFETCH needs the very type the column was
            // declared with; the test casts it back for SetSort.
            QTest::addRow("%s, last name", locale) << locale << int(CAppView::SortKey::LastName) << byLast;
            QTest::addRow("%s, first name", locale) << locale << int(CAppView::SortKey::FirstName) << byFirst;
        }
        // Swedish puts \u00c5, \u00d6 and \u00d8 after Z.
        QTest::newRow("sv_SE, last name")
            << "sv_SE" << int(CAppView::SortKey::LastName)
            << QStringList{"\u00c9mile.Durand",       "Jan.\u0141api\u0144ski", "Zo\u00eb.Lindqvist",  "Eva.Zorn",
                           "Anna.\u00c5ngstr\u00f6m", "Olof.\u00d6berg",        "Lars.\u00d8stergaard"};
    }
    void sortFollowsTheLanguage() {
        QFETCH(QString, locale);
        QFETCH(int, key);
        QFETCH(QStringList, order);
        TempSettings settings;
        const QString path = m_dir->filePath(QStringLiteral("names.xml"));
        QVERIFY(SaveBook(path, [](orv::ContactBook& book) {
            // The contacts are listed in none of the expected orders, so a tree left in id order
            // can't pass for a sorted one.
            const char16_t* const names[][2] = {{u"\u00c9mile", u"Durand"},       {u"Zo\u00eb", u"Lindqvist"},
                                                {u"Anna", u"\u00c5ngstr\u00f6m"}, {u"Lars", u"\u00d8stergaard"},
                                                {u"Jan", u"\u0141api\u0144ski"},  {u"Eva", u"Zorn"},
                                                {u"Olof", u"\u00d6berg"}};
            const auto utf8 = [](const char16_t* text) { return QString::fromUtf16(text).toUtf8().toStdString(); };
            quint32 id = 1;
            for (const auto& name : names) book[id++] = orv::Contact(utf8(name[0]), utf8(name[1]), "");
        }));
        // A default-constructed QLocale is a copy of the current default, kept here to be put back
        // later. It is taken after the file is written, so a failed save returns with the default
        // untouched.
        const QLocale before;
        QLocale::setDefault(locale == "C" ? QLocale::c() : QLocale(locale));
        Hooks hooks;
        Program program(hooks, {path});
        program.view()->SetSort(CAppView::SortKey(key), Qt::AscendingOrder);
        // The default is restored right after sorting and before the comparison, since a failing
        // check returns at once and would otherwise leave the later tests with a foreign locale.
        QLocale::setDefault(before);
        CColumnTreeCtrl& tree = program.tree();
        QStringList shown;
        for (int r = 0; r < tree.topLevelItemCount(); ++r)
            shown << tree.GetItemText(tree.topLevelItem(r), 1).value_or(QString());
        QCOMPARE(shown, order);
    }

    // A card without names shows what it calls itself (its FN, for an
    // organisation the organisation), sorts by it, and Find finds it by it.
    void cardsWithoutNamesShowTheirFn() {
        TempSettings settings;
        const QString path = m_dir->filePath(QStringLiteral("fn.xml"));
        QVERIFY(SaveBook(path, [](orv::ContactBook& book) {
            book[1] = orv::Contact("Cy", "Mason", "");
            book[2] = orv::Contact("", "", "hello@bluebottle.example");
            // With X-ABShowAs:COMPANY the row shows the organisation, without the semicolon that
            // ends ORG, and not the FN. Contact 3 has no such line and shows its FN, Dee Fox.
            book[2].m_kept = {"FN:BB Coffee Ltd", "N:;;;;", "ORG:Blue Bottle Coffee;", "X-ABShowAs:COMPANY"};
            book[3] = orv::Contact("", "", "");
            book[3].m_kept = {"FN:Dee Fox", "N:;;;;"};
        }));
        Hooks hooks;
        Program program(hooks, {path});
        CColumnTreeCtrl& tree = program.tree();
        const auto names = [&tree] {
            QStringList shown;
            for (int r = 0; r < tree.topLevelItemCount(); ++r)
                shown << tree.GetItemText(tree.topLevelItem(r), 1).value_or(QString());
            return shown;
        };
        QCOMPARE(names(), QStringList({"Cy.Mason", "Blue Bottle Coffee", "Dee Fox"}));
        QHeaderView& header = program.view()->m_wndTree.GetHeaderCtrl();
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                          QPoint(header.sectionPosition(0) + 20, header.height() / 2));
        QApplication::processEvents();
        // One click sorts by last name. The cards without names take part with the text they show,
        // so Blue and Dee come before Mason.
        QCOMPARE(names(), QStringList({"Blue Bottle Coffee", "Dee Fox", "Cy.Mason"}));
        program.Command(ID_EDIT_FIND);
        // This text occurs only in the FN, not in the organisation the row shows, so finding the
        // card proves that Find also looks at the name not on display.
        QTest::keyClicks(program.view()->GetFindEdit(), QStringLiteral("bb coffee"));
        QApplication::processEvents();
        QCOMPARE(names(), QStringList({"Blue Bottle Coffee"}));
    }

    // Bytes are shown as UTF-8 or Windows-1252 and saved back unchanged.
    void displayKeepsBytes() {
        const QString path = m_dir->filePath(QStringLiteral("bytes.xml"));
        QVERIFY(SaveBook(path, [](orv::ContactBook& book) {
            book[1] = orv::Contact("M\xfcller", "\x80\x81", "");       // Windows-1252
            book[2] = orv::Contact("Zo\xc3\xab", "\xe2\x82\xac", "");  // UTF-8
            // Each field is judged by itself: the street is Windows-1252 and the town UTF-8 within
            // one address. The street's literal is in two pieces because a hex escape takes in
            // every hex digit that follows, so the e would otherwise become part of DF.
            book[2].m_addresses.push_back({"1",
                                           "Stra\xdf"
                                           "e",
                                           "T\xc3\xa4l", "", "", ""});
        }));
        Hooks hooks;
        Program program(hooks, {path});
        QCOMPARE(Rows(program.tree()), QStringList({
                                           QStringLiteral("0|Contact|M\u00fcller.\u20ac\u0081||"),
                                           QStringLiteral("0|Contact|Zo\u00eb.\u20ac||"),
                                           QStringLiteral("1|Address|1|Stra\u00dfe|T\u00e4l"),
                                       }));
        const QString copy = m_dir->filePath(QStringLiteral("bytes-copy.xml"));
        hooks.fileAnswers.push_back(copy);
        program.Command(ID_FILE_SAVE_AS);
        QVERIFY(hooks.messages.isEmpty());
        // The copy must equal the source byte for byte, which it couldn't if the text converted
        // for display were written back.
        QCOMPARE(ReadFile(copy), ReadFile(path));
    }
};

}  // namespace
}  // namespace orv::test

// Supplies main with a QApplication and runs the test class. The .moc file included next holds the
// meta-object code for a Q_OBJECT class defined in a .cpp file, and it has to come after the
// class.
QTEST_MAIN(orv::test::TestGuiView)
#include "tst_gui_view.moc"
