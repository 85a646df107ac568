// SPDX-License-Identifier: MIT
// The panes beside the tree on real widgets: the contact card follows the
// caret row and shows every field with its links, the groups list narrows
// the tree (with Find) and takes contacts dropped on a group in one step,
// and the upcoming birthdays select their contact; the status bar says
// whose birthday is today.

#include "tests/gui/gui_test_support.h"

#include "app/gui/contact_card.h"
#include "app/gui/contact_transfer.h"
#include "app/gui/groups_list.h"
#include "app/gui/side_panes.h"
#include "app/gui/upcoming_wnd.h"

#include <QBuffer>
#include <QDockWidget>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUndoStack>

#include "tests/gui/pdf_text.h"

using namespace orv::doc;
using namespace orv::gui;

namespace orv::test {
namespace {

// A red square as PNG bytes, a contact's photo.
orv::Bytes RedPng() {
    // PNG keeps colours exactly, so the card test can compare a pixel of the scaled photo with
    // this same red.
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(QColor(220, 20, 20));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// Takes month and day from date and the year from year, so an event can fall near today and still
// have begun long ago. The time is 0:00 and the details are empty.
std::unique_ptr<orv::IEvent> Yearly(const char* type, QDate date, int year) {
    return MakeEvent(type, year, date.month(), date.day(), 0, 0, "");
}

// Ada: every field, a photo, a birthday today; Bruno: no photo, in Friends,
// a birthday tomorrow; Chiara: Friends and Work, an anniversary in 5 days
// and a birthday in 40; Dan: nothing but a name.
void FillBook(orv::ContactBook& book) {
    // The events are placed relative to the day of the run, so the texts that tests expect are
    // worked out from the current date too.
    const QDate today = QDate::currentDate();
    orv::Contact& ada = book[1];
    ada.m_first = "Ada";
    ada.m_last = "Quist";
    // The first address has its own pair of members, and further ones go to m_emails. The card has
    // to show both kinds alike, in this order.
    ada.m_email = "ada@example.org";
    ada.m_email_kind = "work";
    ada.m_emails.push_back({"home", "ada.q@example.net"});
    ada.m_phones.push_back({"cell", "+46 70-123 45 67"});
    // The fields are number, street, town, region, postcode and country. Without number and region
    // the card writes "903 25 Umeå". The next address has both and comes out as "Washington, DC
    // 20500".
    ada.m_addresses.push_back({"", "Storgatan 1", "Ume\xc3\xa5", "", "903 25", "Sweden"});
    ada.m_addresses.push_back({"1600", "Pennsylvania Ave NW", "Washington", "DC", "20500", "USA"});
    ada.m_events.push_back(Yearly("Birthday", today, 1985));
    ada.m_note = "Met at the\nconference";
    orv::CardFields& card = ada.change_card();
    card.m_nicknames = {"Addie"};
    card.m_org = "Quist & Co";
    card.m_org_units = {"Research"};
    card.m_title = "Chief Engineer";
    // Stored without a scheme, so the card has to add one to make a working link.
    card.m_urls.push_back({"work", "example.org/ada"});
    // Categories are the groups: this entry puts Ada in the Work group of the groups list.
    card.m_categories = {"Work"};
    card.m_photo.m_media_type = "image/png";
    card.m_photo.m_data = RedPng();

    orv::Contact& bruno = book[2];
    bruno.m_first = "Bruno";
    bruno.m_last = "Okafor";
    bruno.m_events.push_back(Yearly("Birthday", today.addDays(1), 1990));
    bruno.change_card().m_categories = {"Friends"};

    orv::Contact& chiara = book[3];
    chiara.m_first = "Chiara";
    chiara.m_last = "Bellandi";
    chiara.m_email = "chiara@example.it";
    chiara.m_events.push_back(Yearly("Anniversary", today.addDays(5), 2015));
    chiara.m_events.push_back(Yearly("Birthday", today.addDays(40), 1970));
    chiara.change_card().m_categories = {"Friends", "Work"};

    // Dan belongs to no group and has no dates, so he is counted only under "All contacts" and is
    // missing from the upcoming list.
    book[4].m_first = "Dan";
}

// The links of the card's text, in order.
QStringList Links(QTextBrowser& text) {
    // A link lives in the character format of a text fragment, so the walk goes through the
    // fragments of each block. A link whose text changes format midway is listed once for each
    // fragment.
    QStringList links;
    for (QTextBlock block = text.document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (const QString href = it.fragment().charFormat().anchorHref(); !href.isEmpty()) links << href;
    return links;
}

// Names of the contact rows only. Their child rows are not visited, and a row without text in
// column 1 gives an empty string.
QStringList Shown(CColumnTreeCtrl& tree) {
    QStringList names;
    for (int r = 0; r < tree.topLevelItemCount(); ++r)
        names << tree.GetItemText(tree.topLevelItem(r), 1).value_or(QString());
    return names;
}

// The texts include the counts, as in "Friends (2)", so comparing them checks names, order and
// counts together.
QStringList Items(const QListWidget& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i) items << list.item(i)->text();
    return items;
}

// The row is scrolled into view first, as the click would miss a row outside the viewport. Item
// views take mouse events on the viewport, and visualItemRect() uses its coordinates.
void ClickRow(CColumnTreeCtrl& tree, const CColumnTreeItem& item) {
    tree.scrollTo(item.index());
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(item).center());
}

// Each slot starts its own Program on the one book written in initTestCase, and none of them gives
// a save command. The settings are shared as well, so the pane layout one slot leaves behind is
// what the next one starts with.
class TestGuiPanes : public QObject {
    Q_OBJECT

    std::unique_ptr<TempSettings> m_settings;
    // Holds the book and the vCard and PDF files that the tests write, and is removed with the
    // test object.
    QTemporaryDir m_dir;
    QString m_book;

private slots:
    void initTestCase() {
        GUI_REQUIRE_FONT();
        m_settings = std::make_unique<TempSettings>();
        m_book = m_dir.filePath(QStringLiteral("book.xml"));
        QVERIFY(SaveBook(m_book, FillBook));
    }

    void cardFollowsTheCaretWithEveryField() {
        Hooks hooks;
        Program program(hooks, {m_book});
        QVERIFY(program.active);
        // Leaves room for the tree with the panes beside it.
        program.frame()->resize(1500, 900);
        CContactCard& card = *program.app->GetPanes()->GetCard();
        auto* text = card.findChild<QTextBrowser*>(QStringLiteral("cardText"));
        QVERIFY(text);
        QVERIFY(card.isVisible());
        QList<QUrl> opened;
        // Set before anything is clicked, so a link ends up in opened and no mail program or
        // browser starts.
        card.SetLinkOpener([&](const QUrl& url) { opened << url; });
        CColumnTreeCtrl& tree = program.tree();

        // Ada's address row: the card is her contact's.
        ClickRow(tree, tree.topLevelItem(0).child(0));
        const QString plain = text->toPlainText();
        // Strings with line breaks also check that the lines stand next to each other, which pins
        // the layout of both address styles.
        for (const char* expected :
             {"Ada Quist", "\u201cAddie\u201d", "Chief Engineer", "Quist & Co \u00b7 Research",
              "ada@example.org (work)", "ada.q@example.net (home)", "+46 70-123 45 67 (cell)", "example.org/ada (work)",
              "Storgatan 1\n903 25 Ume\u00e5\nSweden", "1600 Pennsylvania Ave NW\nWashington, DC 20500\nUSA",
              "Groups\nWork", "Met at the\nconference"})
            QVERIFY2(plain.contains(QString::fromUtf8(expected)),
                     qPrintable(QString::fromUtf8(expected) + " in\n" + plain));
        const QDate today = QDate::currentDate();
        // The birthday is today, so the new age is plainly the difference of the years: in 2030
        // the text is "turns 45 today".
        QVERIFY2(plain.contains(QStringLiteral("turns %1 today").arg(today.year() - 1985)), qPrintable(plain));
        // The links come in the card's order: mail, phone, web, addresses. The phone number drops
        // its spaces and hyphen, the bare web address gains https, and an address is joined with
        // commas and percent-encoded, the å as %C3%A5.
        QCOMPARE(
            Links(*text),
            QStringList({"mailto:ada@example.org", "mailto:ada.q@example.net", "tel:+46701234567",
                         "https://example.org/ada",
                         "https://www.openstreetmap.org/search?query=Storgatan%201,%20903%2025%20Ume%C3%A5,%20Sweden",
                         "https://www.openstreetmap.org/search?query=1600%20Pennsylvania%20Ave%20NW,%20Washington,"
                         "%20DC%2020500,%20USA"}));
        // The photo, scaled to the picture's side.
        const QImage photo = text->document()
                                 ->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("orv-card:picture")))
                                 .value<QImage>();
        // The image is measured in device pixels. Dividing by the ratio gives the side as laid
        // out, so the check also holds on a high-resolution screen.
        QCOMPARE(qRound(photo.width() / photo.devicePixelRatio()), CContactCard::kPictureSide);
        QCOMPARE(QColor(photo.pixel(photo.width() / 2, photo.height() / 2)), QColor(220, 20, 20));

        // A link clicked goes to the system's handler (here the test's).
        emit text->anchorClicked(QUrl(QStringLiteral("mailto:ada@example.org")));
        // The signal is emitted by hand, so this tests the way from the text browser to the
        // opener, not where the link lies on the screen.
        QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("mailto:ada@example.org"))});
        // Selectable and copyable.
        text->selectAll();
        QVERIFY(text->textCursor().selectedText().contains(QStringLiteral("Chief Engineer")));
        QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByMouse);

        // The keys move the caret, and the card with it: Bruno has no photo,
        // so his initials on a disc.
        tree.setCurrentItem(tree.topLevelItem(0));
        // End goes to Dan, the last contact, and Up from there to Chiara.
        QTest::keyClick(&tree, Qt::Key_End);
        QTest::keyClick(&tree, Qt::Key_Up);
        QVERIFY2(text->toPlainText().contains(QStringLiteral("Chiara Bellandi")), qPrintable(text->toPlainText()));
        QVERIFY(text->toPlainText().contains(QStringLiteral("Anniversary")));
        // The number of years in front is left out of the match, as it depends on the current
        // year.
        QVERIFY(text->toPlainText().contains(QStringLiteral("years in 5 days")));
        ClickRow(tree, tree.topLevelItem(1));
        // The birthday is tomorrow, so the age is still one less than the number he turns: in 2030
        // the text is "age 39, turns 40 tomorrow".
        QVERIFY(text->toPlainText().contains(
            QStringLiteral("age %1, turns %2 tomorrow").arg(today.year() - 1990 - 1).arg(today.year() - 1990)));
        // The same resource name serves the photo and the drawn disc, so it has to be read again
        // after the contact has changed.
        const QImage disc = text->document()
                                ->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("orv-card:picture")))
                                .value<QImage>();
        QCOMPARE(disc.pixelColor(1, 1).alpha(), 0);                                   // a corner: outside the disc
        // At half the width the disc reaches the top edge, so a point an eighth of the way down
        // lies within it.
        QCOMPARE(disc.pixelColor(disc.width() / 2, disc.height() / 8).alpha(), 255);  // inside it

        // An edit of the shown contact shows at once; Delete moves on.
        orv::Contact bruno = *program.doc()->m_contacts.find(2);
        // bruno is a copy, so this changes nothing in the document until EditContact() applies it
        // as a step that Undo can take back.
        bruno.change_card().m_title = "Pilot";
        QVERIFY(EditContact(*program.doc(), 2, bruno));
        QVERIFY(text->toPlainText().contains(QStringLiteral("Pilot")));
        program.Command(ID_EDIT_UNDO);
        QVERIFY(!text->toPlainText().contains(QStringLiteral("Pilot")));
        program.Command(ID_FILE_NEW);
        QCOMPARE(text->toPlainText(), QStringLiteral("No contact selected"));
    }

    // View > Contact Card and View > Groups hide and show their panes; the
    // panes' widths and whether they show come back at the next start.
    void panesToggleAndKeepTheirWidth() {
        // Carries the measured width from the first run of the program to the second.
        int width = 0;
        {
            Hooks hooks;
            Program program(hooks, {m_book});
            QVERIFY(program.active);
            program.frame()->resize(1500, 900);
            // The docks are found by object name, here and after the restart, so a renamed dock
            // has to be renamed in this test too.
            auto* card = program.frame()->findChild<QDockWidget*>(QStringLiteral("contactCardDock"));
            auto* groups = program.frame()->findChild<QDockWidget*>(QStringLiteral("groupsDock"));
            QVERIFY(card && groups);
            QVERIFY(card->isVisible() && groups->isVisible());
            QAction* toggle = program.frame()->FindAction(ID_VIEW_CONTACT_CARD);
            QVERIFY(toggle->isChecked());
            program.Command(ID_VIEW_CONTACT_CARD);
            QVERIFY(!card->isVisible());
            QVERIFY(!toggle->isChecked());
            program.Command(ID_VIEW_CONTACT_CARD);
            QVERIFY(card->isVisible());
            // The pane's own close button unchecks the command.
            groups->close();
            // Lets the pane's closing reach the command's check mark before that is read.
            QApplication::processEvents();
            QVERIFY(!program.frame()->FindAction(ID_VIEW_GROUPS)->isChecked());
            // The width is only a request, which the layout may adjust. So the real width is read
            // back afterwards and just has to be clearly large, above 350.
            program.frame()->resizeDocks({card}, {420}, Qt::Horizontal);
            QApplication::processEvents();
            width = card->width();
            QVERIFY(width > 350);
            // Closes the window as a user would, before the block destroys the program and the
            // next run reads the settings.
            program.frame()->close();
        }
        Hooks hooks;
        Program program(hooks, {m_book});
        QVERIFY(program.active);
        // Lets the restored layout settle before the width is compared.
        QApplication::processEvents();
        auto* card = program.frame()->findChild<QDockWidget*>(QStringLiteral("contactCardDock"));
        auto* groups = program.frame()->findChild<QDockWidget*>(QStringLiteral("groupsDock"));
        QCOMPARE(card->width(), width);
        QVERIFY(!groups->isVisible());
        QVERIFY(!program.frame()->FindAction(ID_VIEW_GROUPS)->isChecked());
        // Showing the pane again also puts back the state that later slots start from, as they
        // share these settings.
        program.Command(ID_VIEW_GROUPS);
        QVERIFY(groups->isVisible());
        program.frame()->close();
    }

    // Find looks in every field and takes accents and case loosely, as
    // people type them.
    void findSearchesEveryFieldLoosely_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");
        // Tree names join first and last name with a dot, so Ada appears as "Ada.Quist" in the
        // expected lists.
        const QStringList ada{"Ada.Quist"};
        QTest::newRow("a town typed without its ring") << "umea" << ada;
        QTest::newRow("the organisation") << "quist & co" << ada;
        QTest::newRow("its unit") << "RESEARCH" << ada;
        QTest::newRow("the title") << "chief eng" << ada;
        QTest::newRow("a nickname") << "addie" << ada;
        QTest::newRow("a web address") << "example.org/ada" << ada;
        QTest::newRow("a group") << "friends" << QStringList({"Bruno.Okafor", "Chiara.Bellandi"});
        QTest::newRow("a phone as typed") << "70-123" << ada;
        // No match has to empty the tree, not leave it as it was.
        QTest::newRow("no field holds it") << "zzz" << QStringList();
    }
    void findSearchesEveryFieldLoosely() {
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        Hooks hooks;
        Program program(hooks, {m_book});
        QVERIFY(program.active);
        // The tree is compared straight after this call, with no events processed between, so it
        // has to be narrowed by the time the call returns.
        program.view()->SetFindText(text);
        QCOMPARE(Shown(program.tree()), shown);
    }

    void groupsNarrowTheTreeWithFindAndTakeDrops() {
        Hooks hooks;
        Program program(hooks, {m_book});
        QVERIFY(program.active);
        program.frame()->resize(1500, 900);
        CGroupsList& groups = *program.app->GetPanes()->GetGroups();
        CColumnTreeCtrl& tree = program.tree();
        // Chiara is in both groups and counts in each, Dan in neither, so the group counts need
        // not add up to the total.
        QCOMPARE(Items(groups), QStringList({"All contacts (4)", "Friends (2)", "Work (2)"}));

        groups.setCurrentRow(1);
        QCOMPARE(Shown(tree), QStringList({"Bruno.Okafor", "Chiara.Bellandi"}));
        // The group narrows the count but not the birthday note: Ada is named although she is not
        // in Friends.
        QCOMPARE(program.frame()->GetMessageText(),
                 QStringLiteral("2 of 4 contacts in Friends; Birthday today: Ada Quist"));
        // Group and Find apply together, so a contact has to pass both: of Bruno and Chiara only
        // Chiara is left.
        program.view()->SetFindText(QStringLiteral("chiara"));
        QCOMPARE(Shown(tree), QStringList({"Chiara.Bellandi"}));
        program.view()->SetFindText(QStringLiteral("ada"));  // Ada is not a friend
        QCOMPARE(Shown(tree), QStringList());
        // Find is cleared before the group changes, as "ada" would go on narrowing the Work group
        // too.
        program.view()->SetFindText(QString());
        groups.setCurrentRow(2);
        QCOMPARE(Shown(tree), QStringList({"Ada.Quist", "Chiara.Bellandi"}));

        // Export and print take what the tree shows.
        const QString vcf = m_dir.filePath(QStringLiteral("work.vcf"));
        // Queued before the command, which asks for the file name while it runs.
        hooks.fileAnswers.push_back(vcf);
        program.Command(ID_FILE_EXPORT);
        const QByteArray cards = ReadFile(vcf);
        QCOMPARE(cards.count("BEGIN:VCARD"), 2);
        QVERIFY(cards.contains("FN:Ada Quist") && cards.contains("FN:Chiara Bellandi"));
        const QString pdf = m_dir.filePath(QStringLiteral("work.pdf"));
        hooks.qtAnswers.push_back(PrintTo(pdf, PrintLayout::AddressList));
        program.Command(ID_FILE_PRINT);
        QStringList printed;
        // The pages are joined into one list, so the checks do not depend on where a page breaks.
        for (const QStringList& page : PdfPages(pdf)) printed << page;
        const QString all = printed.join(QLatin1Char('\n'));
        QVERIFY2(all.contains(QStringLiteral("2 contacts in Work")), qPrintable(all));
        QVERIFY(all.contains(QStringLiteral("Chiara Bellandi")));
        QVERIFY(!all.contains(QStringLiteral("Bruno")));
        // Select All and Copy act on the contacts shown.
        program.Command(ID_EDIT_SELECT_ALL);
        // Contacts 1 and 3, Ada and Chiara, are the members of Work. Bruno and Dan are hidden and
        // must not be selected with them.
        QCOMPARE(program.view()->GetTargetContacts(), (std::vector<quint32>{1, 3}));

        // Ada and Dan dropped on Friends: one step; the counts follow.
        groups.setCurrentRow(0);
        QUndoStack& undo = program.doc()->GetUndoStack();
        const int steps = undo.count();
        // The events below only point to this data, so it has to outlive all of them.
        std::unique_ptr<QMimeData> dragged(DraggedContactsMimeData(program.doc()->m_contacts, {1, 4}));
        const QPoint onFriends = groups.visualItemRect(groups.item(1)).center();
        // The drag is played as events sent to the viewport, in the order Qt delivers them: enter,
        // move, drop.
        QDragEnterEvent enter(onFriends, Qt::CopyAction, dragged.get(), Qt::LeftButton, {});
        QApplication::sendEvent(groups.viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent overAll(groups.visualItemRect(groups.item(0)).center(), Qt::CopyAction, dragged.get(),
                               Qt::LeftButton, {});
        QApplication::sendEvent(groups.viewport(), &overAll);
        QVERIFY(!overAll.isAccepted());  // "All contacts" takes none
        QDropEvent drop(onFriends, Qt::CopyAction, dragged.get(), Qt::LeftButton, {});
        QApplication::sendEvent(groups.viewport(), &drop);
        // The list refreshes its counts through the event loop, so they are read only after it has
        // run.
        QApplication::processEvents();
        // Two contacts dropped together must make one step, so that a single Undo takes both out
        // again. Friends goes from 2 to 4, and Work stays at 2 because Ada keeps her other group.
        QCOMPARE(undo.count(), steps + 1);
        QCOMPARE(undo.undoText(), QStringLiteral("Add 2 Contacts to Friends"));
        QCOMPARE(Items(groups), QStringList({"All contacts (4)", "Friends (4)", "Work (2)"}));
        program.Command(ID_EDIT_UNDO);
        QApplication::processEvents();
        QCOMPARE(Items(groups), QStringList({"All contacts (4)", "Friends (2)", "Work (2)"}));

        // Vcard text from elsewhere is no drop of contacts on a group.
        QMimeData foreign;
        // These are the cards exported above, offered as text/vcard alone. The refusal shows that
        // this format is not enough to count as dragged contacts.
        foreign.setData(QStringLiteral("text/vcard"), cards);
        QDragEnterEvent fromElsewhere(onFriends, Qt::CopyAction, &foreign, Qt::LeftButton, {});
        QApplication::sendEvent(groups.viewport(), &fromElsewhere);
        QVERIFY(!fromElsewhere.isAccepted());
    }

    void upcomingBirthdaysSelectTheirContact() {
        Hooks hooks;
        Program program(hooks, {m_book});
        QVERIFY(program.active);
        program.frame()->resize(1500, 900);
        QApplication::processEvents();
        QCOMPARE(program.frame()->GetMessageText(), QStringLiteral("Birthday today: Ada Quist"));

        program.Command(ID_VIEW_UPCOMING_BIRTHDAYS);
        // Fetched after the command that opens the window, and checked for null before its list is
        // used.
        CUpcomingWnd* upcoming = program.app->GetPanes()->GetUpcoming();
        QVERIFY(upcoming && upcoming->isVisible());
        QTreeWidget& list = *upcoming->GetList();
        const int year = QDate::currentDate().year();
        QStringList rows;
        for (int i = 0; i < list.topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list.topLevelItem(i);
            // Takes the columns for when, who, what and how many years. Column 1 is not compared.
            rows << QStringList({item->text(0), item->text(2), item->text(3), item->text(4)}).join(QLatin1Char('|'));
        }
        // Chiara's birthday in 40 days is not among them.
        QCOMPARE(rows,
                 QStringList({QStringLiteral("today|Ada Quist|Birthday|turns %1").arg(year - 1985),
                              QStringLiteral("tomorrow|Bruno Okafor|Birthday|turns %1").arg(year - 1990),
                              QStringLiteral("in 5 days|Chiara Bellandi|Anniversary|%1 years").arg(year - 2015)}));

        // A double-click selects the contact, also one that Find hides.
        program.view()->SetFindText(QStringLiteral("ada"));
        // Row 2 is Chiara's anniversary. Find is set to "ada" at this point, so her row in the
        // tree is hidden.
        const QTreeWidgetItem* chiara = list.topLevelItem(2);
        const QPoint at = list.visualItemRect(chiara).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);  // a double-click's first press
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
        QApplication::processEvents();
        QCOMPARE(program.view()->GetCaretContact(), 3u);
        QCOMPARE(program.view()->GetTargetContacts(), std::vector<quint32>{3});
        // All four contacts are back, so the Find text no longer narrows the tree. Otherwise
        // Chiara could not be shown as selected.
        QCOMPARE(program.tree().topLevelItemCount(), 4);

        // It follows the book.
        QVERIFY(DeleteContact(*program.doc(), 2));
        QApplication::processEvents();
        // Bruno's row goes with him, which leaves Ada's birthday and Chiara's anniversary.
        QCOMPARE(list.topLevelItemCount(), 2);
    }
};

}  // namespace
}  // namespace orv::test

// Provides main() with the QApplication that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(orv::test::TestGuiPanes)
#include "tst_gui_panes.moc"
