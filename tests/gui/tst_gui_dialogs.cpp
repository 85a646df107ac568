// SPDX-License-Identifier: MIT
// The contact editor, the event editor and the About box: their initial
// values, list contents and the exchange of members with controls.

#include "tests/gui/gui_test_support.h"

#include "app/files/text_codec.h"
#include "app/gui/about_dlg.h"
#include "app/gui/dlg_address.h"
#include "app/gui/dlg_edit.h"
#include "app/gui/dlg_event.h"
#include "app/gui/edited_text.h"
#include "app/gui/screen_room.h"
#include "model/contact_book.h"
#include "model/events.h"
#include "model/field_limits.h"
#include "model/registrations.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

using namespace orv::files;
using namespace orv::gui;

namespace orv::test {
namespace {

// Runs the contact, event, address and About dialogs and checks what they show, accept and hand
// back. Most tests push callbacks on Hooks::modalAnswers before DoModal; these are consumed in the
// order pushed, one per showing, and a callback works the controls and returns the button it
// stands for. An OK that the dialog refuses, or a nested dialog, takes the next callback. Hooks
// also records the dialog ids and messages for later checks. Tests of the real modal loop pass
// CQtPrompts instead and act from a zero timer, since DoModal blocks. Results are read afterwards
// from members, GetDetails or GetContact.
QStringList Items(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}

// The message of a text too long for the file, in words; the limit with
// its thousands set apart.
QString TooLong(const char* what, int limit) {
    // The number goes into the message as a ready string, so no locale decides the separator. The
    // comma lands three digits from the end: 16144 becomes 16,144. This wants a limit of at least
    // four digits; 999 would come out as ",999".
    QString number = QString::number(limit);
    number.insert(number.size() - 3, QLatin1Char(','));
    // The caller's text brings its own verb, as in "The town is" or "The event details are",
    // because the fields differ in number.
    return QString::fromLatin1(what) +
           QStringLiteral(
               " too long: at most %1 characters fit in the file (fewer when it holds quotes or < >, or "
               "letters such as \u00e9, which take the room of two or more)")
               .arg(number);
}

// The private slots are the tests, and Qt Test calls them by name. A slot ending in _data fills
// the table for the slot of the same name without the ending, which then runs once per row and
// fetches the columns by their names, so both must agree on name and type.
class TestGuiDialogs : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots. The model classes are not registered here, so
    // the tests that build an event with MakeEvent call register_model_classes first. With several
    // tests and data rows in one process, that call has to bear being repeated.
    void initTestCase() { GUI_REQUIRE_FONT(); }

    void editCaptionAndInitialFields() {
        Hooks hooks;
        CDlgEdit dlg(QStringLiteral("Add a new contact"));
        // The constructor's caption is not on the window yet: it carries a general title until
        // DoModal runs. That is why the caption under test is read inside the answer.
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Editor"));
        QString seen;
        QStringList fields;
        hooks.modalAnswers.push_back([&](CDialog& d) {
            seen = d.windowTitle();
            for (QLineEdit* edit : {dlg.m_editFirst, dlg.m_editLast, dlg.m_editEmail}) fields << edit->text();
            // Cancel, because OK with all fields empty would be refused and ask for a second
            // answer.
            return IDCANCEL;
        });
        QCOMPARE(dlg.DoModal(hooks), IDCANCEL);
        QCOMPARE(seen, QStringLiteral("Add a new contact"));
        QCOMPARE(fields, QStringList({QString(), QString(), QString()}));
        QCOMPARE(hooks.dialogs, QList<int>{IDD_EDITOR});
    }

    // The result column is what the answer returns, so the same typed values are tried once with
    // OK and once with Cancel.
    void editExchange_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("email");
        QTest::addColumn<int>("result");
        QTest::newRow("typed") << "Ada"
                               << "Quist"
                               << "ada@example.org" << IDOK;
        // Spaces at the ends survive, and a last name of one space stays one space: the exchange
        // does not trim. The odd e-mail text does not hinder OK either.
        QTest::newRow("spaces kept") << "  Ada "
                                     << " "
                                     << "a b" << IDOK;
        QTest::newRow("non-ASCII") << QStringLiteral("Zo\u00eb") << QStringLiteral("\u00c5berg") << "z@x.se" << IDOK;
        QTest::newRow("cancelled") << "Ada"
                                   << "Quist"
                                   << "ada@example.org" << IDCANCEL;
    }

    void editExchange() {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, email);
        QFETCH(int, result);
        Hooks hooks;
        CDlgEdit dlg(QStringLiteral("Add a new contact"));
        // Set before DoModal to show the way in, from member to control. It also gives the
        // cancelled row a value that must come back unchanged.
        dlg.m_strFirst = QStringLiteral("before");
        QString shownFirst;
        // The first name is read before it is overwritten, as the controls have already been
        // filled from the members when the answer runs.
        hooks.modalAnswers.push_back([&](CDialog&) {
            shownFirst = dlg.m_editFirst->text();
            dlg.m_editFirst->setText(first);
            dlg.m_editLast->setText(last);
            dlg.m_editEmail->setText(email);
            return result;
        });
        QCOMPARE(dlg.DoModal(hooks), result);
        QCOMPARE(shownFirst, QStringLiteral("before"));
        if (result == IDOK) {
            QCOMPARE(dlg.m_strFirst, first);
            QCOMPARE(dlg.m_strLast, last);
            QCOMPARE(dlg.m_strEmail, email);
        } else {
            // Cancel must not copy anything out: the preset member stays "before", and the two
            // that were never set stay empty although text was typed into their fields.
            QCOMPARE(dlg.m_strFirst, QStringLiteral("before"));
            QVERIFY(dlg.m_strLast.isEmpty());
            QVERIFY(dlg.m_strEmail.isEmpty());
        }
    }

    // The real modal loop with its buttons, once: OK takes the typed text.
    void editOkButtonInRealLoop() {
        CQtPrompts user;
        CDlgEdit dlg(QStringLiteral("Add a new contact"));
        // A zero timer fires once the modal loop handles events, so the dialog is up by then.
        // Started after DoModal it would come too late, as that call returns only when the dialog
        // closes.
        QTimer::singleShot(0, &dlg, [&] {
            dlg.m_editLast->setText(QStringLiteral("Typed"));
            // The click can close the dialog because a last name is present. With no name,
            // organisation or e-mail address, OK would ask for one and the loop would go on.
            dlg.m_btnOk->click();
        });
        const int result = dlg.DoModal(user);
        QCOMPARE(result, IDOK);
        QCOMPARE(dlg.m_strLast, QStringLiteral("Typed"));
    }

    // Copies everything out of the controls inside the answer and compares after DoModal, so that
    // the checks look at what the user would have seen and not at the controls after closing.
    void eventInitialState() {
        Hooks hooks;
        CDlgEvent dlg;
        QDate day;
        QStringList hours, minutes, types;
        QString hour, minute, type, details, caption;
        hooks.modalAnswers.push_back([&](CDialog& d) {
            caption = d.windowTitle();
            day = dlg.m_calendar->selectedDate();
            hours = Items(dlg.m_comboHour);
            minutes = Items(dlg.m_comboMinute);
            types = Items(dlg.m_comboType);
            hour = dlg.m_comboHour->currentText();
            minute = dlg.m_comboMinute->currentText();
            type = dlg.m_comboType->currentText();
            details = dlg.m_editDetails->toPlainText();
            return IDCANCEL;
        });
        QCOMPARE(dlg.DoModal(hooks), IDCANCEL);
        QCOMPARE(caption, QStringLiteral("Event Editor"));
        QCOMPARE(day, QDate::currentDate());
        // Every hour once, as it is stored.
        QStringList everyHour;
        // Two digits padded with a zero, so 7 gives "07". The list texts are also the stored
        // texts, hence the padding matters and not just the value.
        for (int h = 0; h < 24; ++h) everyHour << QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0'));
        QCOMPARE(hours, everyHour);
        QCOMPARE(minutes, QStringList({"00", "15", "30", "45"}));
        // Only the registered event classes, in alphabetical order.
        QCOMPARE(types, QStringList({"Anniversary", "Birthday", "Gig", "Meeting"}));
        QCOMPARE(hour, QStringLiteral("12"));
        QCOMPARE(minute, QStringLiteral("00"));
        // The first class registered.
        QCOMPARE(type, QStringLiteral("Birthday"));
        // The hour starts at 12 and the minute at 00 whatever the time is now; the day alone
        // follows the clock.
        QVERIFY(details.isEmpty());
        // Cancel leaves the members as they were made.
        QCOMPARE(dlg.m_strHour, QStringLiteral("12"));
        QCOMPARE(dlg.m_strMinute, QStringLiteral("00"));
        QCOMPARE(dlg.m_strType, QStringLiteral("Birthday"));
    }

    // The hour's index is the hour itself, while the minute's index counts quarters: row "eight"
    // picks index 8 and index 3, which must come back as "08" and "45".
    void eventExchangeOut_data() {
        QTest::addColumn<int>("hourIndex");
        QTest::addColumn<int>("minuteIndex");
        QTest::addColumn<QString>("typeText");
        QTest::addColumn<QString>("hour");
        QTest::addColumn<QString>("minute");
        QTest::newRow("first items") << 0 << 0 << "Birthday"
                                     << "00"
                                     << "00";
        QTest::newRow("01 is 01") << 1 << 2 << "Meeting"
                                  << "01"
                                  << "30";
        QTest::newRow("eight") << 8 << 3 << "Gig"
                               << "08"
                               << "45";
        QTest::newRow("last") << 23 << 1 << "Anniversary"
                              << "23"
                              << "15";
    }

    void eventExchangeOut() {
        QFETCH(int, hourIndex);
        QFETCH(int, minuteIndex);
        QFETCH(QString, typeText);
        QFETCH(QString, hour);
        QFETCH(QString, minute);
        Hooks hooks;
        CDlgEvent dlg;
        // A leap day, so the date has to travel as a real date through the calendar and back.
        const QDate chosen(2024, 2, 29);
        hooks.modalAnswers.push_back([&](CDialog&) {
            dlg.m_calendar->setSelectedDate(chosen);
            dlg.m_comboHour->setCurrentIndex(hourIndex);
            dlg.m_comboMinute->setCurrentIndex(minuteIndex);
            // Looked up by text, since the list is sorted by name and an index would shift when
            // another event class is registered.
            dlg.m_comboType->setCurrentIndex(dlg.m_comboType->findText(typeText));
            dlg.m_editDetails->setPlainText(QStringLiteral("one\ntwo"));
            return IDOK;
        });
        QCOMPARE(dlg.DoModal(hooks), IDOK);
        QCOMPARE(dlg.m_strHour, hour);
        QCOMPARE(dlg.m_strMinute, minute);
        QCOMPARE(dlg.m_strType, typeText);
        QCOMPARE(dlg.m_strDetails, QStringLiteral("one\ntwo"));
        QVERIFY(dlg.m_dtDate.is_valid());
        QCOMPARE(dlg.m_dtDate.year(), 2024);
        QCOMPARE(dlg.m_dtDate.month(), 2);
        QCOMPARE(dlg.m_dtDate.day(), 29);
        // The date member carries the day only, at 00:00, even in the rows that choose another
        // time. The chosen hour and minute come back in m_strHour and m_strMinute.
        QCOMPARE(dlg.m_dtDate.hour(), 0);
        QCOMPARE(dlg.m_dtDate.minute(), 0);
    }

    // Into the lists, a member selects the first item it begins, ignoring
    // case; a text that begins none leaves the list without a selection.
    void eventListLookup_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("after");
        QTest::newRow("exact") << "Gig"
                               << "Gig"
                               << "Gig";
        QTest::newRow("prefix") << "mee"
                                << "Meeting"
                                << "Meeting";
        QTest::newRow("A finds Anniversary") << "A"
                                             << "Anniversary"
                                             << "Anniversary";
        QTest::newRow("no match") << "Wedding"
                                  << ""
                                  << "";
    }

    void eventListLookup() {
        QFETCH(QString, member);
        QFETCH(QString, selected);
        QFETCH(QString, after);
        Hooks hooks;
        CDlgEvent dlg;
        dlg.m_strType = member;
        QString shown;
        hooks.modalAnswers.push_back([&](CDialog&) {
            QComboBox* type = dlg.m_comboType;
            // The index decides whether anything is selected; text in the box without a selected
            // item would not count.
            shown = type->currentIndex() >= 0 ? type->currentText() : QString();
            return IDOK;
        });
        QCOMPARE(dlg.DoModal(hooks), IDOK);
        QCOMPARE(shown, selected);
        QCOMPARE(dlg.m_strType, after);
    }

    // An invalid date leaves the calendar on today; OK gives today at 00:00.
    void eventInvalidDateKeepsCalendar() {
        Hooks hooks;
        CDlgEvent dlg;
        // 30 February does not exist, so the date is set but not valid. The check on the next line
        // makes sure the test really starts from that state.
        dlg.m_dtDate.set_date_time(2024, 2, 30, 0, 0, 0);
        QVERIFY(!dlg.m_dtDate.is_valid());
        hooks.modalAnswers.push_back([](CDialog&) { return IDOK; });
        QCOMPARE(dlg.DoModal(hooks), IDOK);
        const QDate today = QDate::currentDate();
        QVERIFY(dlg.m_dtDate.is_valid());
        QCOMPARE(dlg.m_dtDate.year(), today.year());
        QCOMPARE(dlg.m_dtDate.month(), today.month());
        QCOMPARE(dlg.m_dtDate.day(), today.day());
        QCOMPARE(dlg.m_dtDate.hour(), 0);
    }

    // Enter in the details starts a new line instead of pressing OK.
    void eventDetailsTakeEnter() {
        Hooks hooks;
        CDlgEvent dlg;
        bool acceptedByKey = false;
        // A key that pressed OK would emit accepted while the answer is still running. The
        // answer's own IDOK must not emit it, so the flag tells the two ways of closing apart.
        connect(&dlg, &QDialog::accepted, this, [&] { acceptedByKey = true; });
        hooks.modalAnswers.push_back([&](CDialog& d) {
            // An answer runs without the dialog having been shown by the test itself. It is shown
            // here so that focus and key events reach the details as they would for a user.
            d.show();
            QPlainTextEdit* details = dlg.m_editDetails;
            details->setFocus();
            QTest::keyClicks(details, QStringLiteral("first"));
            QTest::keyClick(details, Qt::Key_Return);
            QTest::keyClicks(details, QStringLiteral("second"));
            return IDOK;
        });
        QCOMPARE(dlg.DoModal(hooks), IDOK);
        QVERIFY(!acceptedByKey);
        QCOMPARE(dlg.m_strDetails, QStringLiteral("first\nsecond"));
    }

    // The mended event editor: Enter while the calendar has the focus
    // presses OK, in the real modal loop.
    void eventEnterInCalendarPressesOk() {
        CQtPrompts user;
        CDlgEvent dlg;
        // The calendar's grid of days is what has the focus in it.
        auto* days = dlg.m_calendar->findChild<QAbstractItemView*>();
        QVERIFY(days);
        // The key is sent to the grid below, so this makes sure that the grid is where focus given
        // to the calendar ends up. Otherwise the test would press Return on a widget the user
        // never types in.
        QCOMPARE(dlg.m_calendar->focusProxy(), days);
        QTimer::singleShot(0, &dlg, [&] {
            dlg.m_calendar->setSelectedDate(QDate(2025, 3, 14));
            // The timer for reject is started after the key. If Return closes the dialog, DoModal
            // already has its IDOK; if not, reject ends the loop and the test fails with IDCANCEL
            // instead of hanging.
            QTest::keyClick(days, Qt::Key_Return);
            // Had the key not closed the dialog, this would.
            QTimer::singleShot(0, &dlg, [&] { dlg.reject(); });
        });
        QCOMPARE(dlg.DoModal(user), IDOK);
        QCOMPARE(dlg.m_dtDate.day(), 14);
    }

    // Editing an event: the editor shows it, a minute off the list
    // included, and a Meeting whose kind text is Party shows as Meeting.
    void eventEditorShowsTheEvent() {
        Hooks hooks;
        orv::register_model_classes();
        auto event = MakeEvent("Meeting", 2023, 11, 30, 8, 37, "bring\nslides");
        // The cast to a reference throws if MakeEvent gave another class, so the test cannot go on
        // with the wrong kind of event. The editor must choose the type by the event's class, not
        // by this text.
        dynamic_cast<orv::Meeting&>(*event).m_event = "Party";
        CDlgEvent dlg;
        dlg.SetEvent(*event);
        QStringList shown;
        hooks.modalAnswers.push_back([&](CDialog&) {
            shown << dlg.m_calendar->selectedDate().toString(Qt::ISODate) << dlg.m_comboHour->currentText()
                  << dlg.m_comboMinute->currentText() << dlg.m_comboType->currentText()
                  << dlg.m_editDetails->toPlainText();
            return IDOK;
        });
        QCOMPARE(dlg.DoModal(hooks), IDOK);
        QCOMPARE(shown, QStringList({"2023-11-30", "08", "37", "Meeting", "bring\nslides"}));
        // The minute 37 is added for this event in its sorted place, between 30 and 45, and not at
        // the end. Without it, OK would have to change the event's time to one the list holds.
        QCOMPARE(Items(dlg.m_comboMinute), QStringList({"00", "15", "30", "37", "45"}));
        QCOMPARE(dlg.m_strMinute, QStringLiteral("37"));
    }

    // Details the file could not hold are refused at OK, with the limit
    // named; the editor stays open until they fit.
    void eventDetailsTooLongAreRefused() {
        Hooks hooks;
        CDlgEvent dlg;
        const int limit = int(orv::field_limit(orv::Field::event_details));
        hooks.modalAnswers.push_back([&](CDialog&) {
            // One character over the limit here and exactly the limit in the second answer, so
            // both sides of the boundary are tried. An x takes one byte, which makes characters
            // and room in the file the same number.
            dlg.m_editDetails->setPlainText(QString(limit + 1, QLatin1Char('x')));
            return IDOK;
        });
        hooks.modalAnswers.push_back([&](CDialog&) {
            dlg.m_editDetails->setPlainText(QString(limit, QLatin1Char('x')));
            return IDOK;
        });
        QCOMPARE(dlg.DoModal(hooks), IDOK);
        QCOMPARE(hooks.messages, QStringList{TooLong("The event details are", limit)});
        // One DoModal call but two showings: the refused OK brought the editor up again, which is
        // recorded as another entry and consumed the second answer.
        QCOMPARE(hooks.dialogs.size(), 2);
        QCOMPARE(dlg.m_strDetails.size(), limit);
    }

    // Details left alone keep the bytes the event came with, line breaks
    // and code page included, when another value of the event changes;
    // typed details are UTF-8.
    void eventDetailsLeftAloneKeepTheirBytes_data() {
        // Null and empty differ here: a null string means the test does not touch the details,
        // while an empty one would mean the user cleared them.
        QTest::addColumn<QString>("typed");  // null: left alone
        QTest::addColumn<QByteArray>("details");
        QTest::newRow("left alone") << QString() << QByteArray("caf\xe9\r\nat ten");
        QTest::newRow("typed") << QStringLiteral("caf\u00e9\nat eleven") << QByteArray("caf\xc3\xa9\nat eleven");
    }

    void eventDetailsLeftAloneKeepTheirBytes() {
        QFETCH(QString, typed);
        QFETCH(QByteArray, details);
        Hooks hooks;
        orv::register_model_classes();
        const auto event = MakeEvent("Meeting", 2023, 11, 30, 8, 30, "caf\xe9\r\nat ten");  // Windows-1252, CR LF
        CDlgEvent dlg;
        dlg.SetEvent(*event);
        hooks.modalAnswers.push_back([&](CDialog&) {
            // Changes another value of the event, so that OK has something to store and the
            // details have to be kept on purpose, not because nothing happened.
            dlg.m_comboHour->setCurrentIndex(dlg.m_comboHour->findText(QStringLiteral("10")));
            if (!typed.isNull()) dlg.m_editDetails->setPlainText(typed);
            return IDOK;
        });
        QCOMPARE(dlg.DoModal(hooks), IDOK);
        QCOMPARE(dlg.m_strHour, QStringLiteral("10"));
        // GetDetails gives the bytes for the file. The text in m_strDetails could not show the
        // difference, as both the old code page and UTF-8 read as the same letters there.
        QCOMPARE(QByteArray::fromStdString(dlg.GetDetails()), details);
    }

    // A multi-line text an editor showed reads back as its stored bytes
    // whatever the editor made of it; a typed one as UTF-8.
    void plainTextReadsBackAsStored_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("typed");  // null: left alone
        QTest::addColumn<QByteArray>("read");
        QTest::newRow("CR LF") << QByteArray("one\r\ntwo") << QString() << QByteArray("one\r\ntwo");
        QTest::newRow("lone CR") << QByteArray("one\rtwo") << QString() << QByteArray("one\rtwo");
        // The literals are split because a hex escape takes all the hex digits that follow:
        // "\xa0b" would be read as one escape, not as the byte and the letter b.
        QTest::newRow("no-break space") << QByteArray(
                                               "a\xc2\xa0"
                                               "b")
                                        << QString()
                                        << QByteArray(
                                               "a\xc2\xa0"
                                               "b");
        QTest::newRow("line separator") << QByteArray("a\xe2\x80\xa8z") << QString() << QByteArray("a\xe2\x80\xa8z");
        QTest::newRow("Windows-1252") << QByteArray("M\xfcller\r\n") << QString() << QByteArray("M\xfcller\r\n");
        QTest::newRow("typed") << QByteArray("one\r\ntwo") << QStringLiteral("one\ntwo!") << QByteArray("one\ntwo!");
        // A single typed change rewrites the whole text, so the untouched \xfc becomes the two
        // bytes \xc3\xbc as well; the result never mixes two encodings.
        QTest::newRow("typed over 1252") << QByteArray("M\xfcller") << QStringLiteral("M\u00fcller-Lee")
                                         << QByteArray("M\xc3\xbcller-Lee");
        // QStringLiteral("") is empty but not null, so the test does set it. It must read back as
        // empty, not as the stored text.
        QTest::newRow("emptied") << QByteArray("one") << QStringLiteral("") << QByteArray();
    }

    void plainTextReadsBackAsStored() {
        QFETCH(QByteArray, stored);
        QFETCH(QString, typed);
        QFETCH(QByteArray, read);
        QPlainTextEdit editor;
        // Shown the way the editor gets it, decoded from bytes. For the rows with a null typed
        // text, this is the only thing that happens to the editor.
        editor.setPlainText(BytesToDisplay(stored.toStdString()));
        if (!typed.isNull()) editor.setPlainText(typed);
        QCOMPARE(QByteArray::fromStdString(EditedPlainText(stored.toStdString(), editor.toPlainText())), read);
    }

    // The contact editor opens with its first field focused, in the real
    // modal loop.
    void editFirstFieldHasTheFocus() {
        CQtPrompts user;
        CDlgEdit dlg(QStringLiteral("Add a new contact"));
        QWidget* focused = nullptr;
        QTimer::singleShot(0, &dlg, [&] {
            // focusWidget gives the widget that has the focus within this dialog, or would get it
            // when the window becomes active, so the test does not depend on the window being
            // active.
            focused = dlg.focusWidget();
            dlg.reject();
        });
        QCOMPARE(dlg.DoModal(user), IDCANCEL);
        QCOMPARE(focused, dlg.m_editFirst);
    }

    // With its lists and the note the editor still fits a 1366 x 768 laptop
    // screen (less a panel): it opens within the room of its screen and can
    // be made smaller than that; the lists' own size hints would make it
    // taller. (tst_gui_sizes tries every dialog on such screens.)
    void editFitsASmallScreen() {
        CQtPrompts user;
        CDlgEdit dlg(QStringLiteral("Add a new contact"));
        QSize shown, least;
        QTimer::singleShot(0, &dlg, [&] {
            // The sizes are read inside the loop, when the dialog has been laid out and fitted to
            // its screen; before DoModal they would not be the ones the user gets.
            shown = dlg.size();
            least = dlg.minimumSize();
            dlg.reject();
        });
        QCOMPARE(dlg.DoModal(user), IDCANCEL);
        const QSize room = RoomOn(dlg.screen());
        QVERIFY2(shown.height() <= room.height() && shown.width() <= room.width(),
                 qPrintable(QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height())));
        // The minimum size is checked against fixed numbers, not the screen of the test machine,
        // which may be larger. A height of 700 leaves 68 of the 768 pixels for a panel.
        QVERIFY2(least.height() <= 700 && least.width() <= 1000,
                 qPrintable(QStringLiteral("%1 x %2").arg(least.width()).arg(least.height())));
    }

    // Everything a contact holds goes through the editor; what the user
    // left alone keeps its bytes, what was typed is UTF-8.
    void editWholeContact() {
        Hooks hooks;
        orv::Contact stored("M\xfcller", "Lee", "ann@example.org");  // a Windows-1252 first name
        stored.m_email_kind = "home";
        stored.m_emails.push_back({"work", "ann@firm.example"});
        stored.m_phones.push_back({"cell", "+44 7700 900123"});
        stored.m_addresses.push_back({"12", "High Road", "Oxford", "", "OX1 2AB", "UK"});
        stored.m_note = "line one\r\nline two";
        stored.m_uid = "urn:uuid:kept";
        CDlgEdit dlg(QStringLiteral("Edit Contact"));
        // From here the dialog holds its own picture of the contact. The stored one is needed
        // again by GetContact, which combines it with what the user changed.
        dlg.SetContact(stored);
        QStringList shown;
        hooks.modalAnswers.push_back([&](CDialog&) {
            // In the e-mail and phone tables column 0 is the kind and column 1 the address or
            // number; in the list of addresses column 1 shows the street.
            shown << dlg.m_editFirst->text() << dlg.m_comboEmailKind->currentText()
                  << dlg.m_tableEmails->item(0, 1)->text() << dlg.m_tablePhones->item(0, 1)->text()
                  << dlg.m_listAddresses->topLevelItem(0)->text(1);
            dlg.m_editLast->setText(QStringLiteral("\u00c5berg"));
            dlg.m_btnAddPhone->click();
            dlg.m_tablePhones->item(1, 0)->setText(QStringLiteral("work"));
            dlg.m_tablePhones->item(1, 1)->setText(QStringLiteral("555 0100"));
            // Remove works on the current row, so a cell is chosen before the click, as is an item
            // before Change below.
            dlg.m_tableEmails->setCurrentCell(0, 0);
            dlg.m_btnRemoveEmail->click();
            dlg.m_listAddresses->setCurrentItem(dlg.m_listAddresses->topLevelItem(0));
            // The click does not return until the address dialog has closed: its DoModal runs the
            // second answer in the middle of this one. The answers must therefore stand in the
            // order editor, changed address, added address.
            dlg.m_btnChangeAddress->click();  // the address dialog, answered next
            dlg.m_btnAddAddress->click();     // and another one
            return IDOK;
        });
        hooks.modalAnswers.push_back([](CDialog& d) {
            // The cast to a reference throws for any other dialog, which would show that the
            // answers had got out of step. Of the fields used here, index 1 is the street, 2 the
            // town and 7 the post office box.
            auto& address = dynamic_cast<CDlgAddress&>(d);
            address.m_edits[2]->setText(QStringLiteral("Leeds"));
            return IDOK;
        });
        hooks.modalAnswers.push_back([](CDialog& d) {
            auto& address = dynamic_cast<CDlgAddress&>(d);
            address.m_edits[1]->setText(QStringLiteral("Elm Row"));
            address.m_edits[7]->setText(QStringLiteral("PO 7"));
            return IDOK;
        });
        QCOMPARE(dlg.DoModal(hooks), IDOK);
        QCOMPARE(hooks.dialogs, QList<int>({IDD_EDITOR, IDD_ADDRESS, IDD_ADDRESS}));
        QCOMPARE(shown, QStringList({QStringLiteral("M\u00fcller"), "home", "ann@firm.example", "+44 7700 900123",
                                     "High Road"}));

        // Starts as a copy of the stored contact and changes just what the answers changed. Fields
        // the editor was not asked to touch, such as the uid and the kind of the first e-mail
        // address, are thus covered by the final comparison.
        orv::Contact expected = stored;
        expected.m_last =
            "\xc3\x85"
            "berg";
        expected.m_emails.clear();
        expected.m_phones.push_back({"work", "555 0100"});
        expected.m_addresses[0].town = "Leeds";
        expected.m_addresses.push_back({"", "Elm Row", "", "", "", ""});
        expected.m_addresses.back().po_box = "PO 7";
        const orv::Contact edited = dlg.GetContact(stored);
        // These two are compared by themselves first, although the last check covers them, since a
        // failure here names the field while the comparison of whole contacts only says that
        // something differs.
        QCOMPARE(edited.m_first, stored.m_first);  // not rewritten as UTF-8
        QCOMPARE(edited.m_note, stored.m_note);    // the editor's line breaks do not count as a change
        QVERIFY(edited == expected);
    }

    // A text too long for the file is refused at OK, naming the field and
    // its limit; the editor stays open with the field focused.
    void editTooLongTextIsRefused_data() {
        QTest::addColumn<int>("field");  // 0 first name, 1 phone number
        QTest::addColumn<QString>("message");
        // The limits differ from field to field, so the message has to take the number of the
        // field that was too long, not a common one.
        QTest::newRow("first name") << 0 << TooLong("The first name is", 16144);
        QTest::newRow("phone number") << 1 << TooLong("The phone number is", 16143);
    }

    void editTooLongTextIsRefused() {
        QFETCH(int, field);
        QFETCH(QString, message);
        Hooks hooks;
        CDlgEdit dlg(QStringLiteral("Add a new contact"));
        // Longer than both limits by count alone. As the message says, < needs more room than one
        // character in the file, so the limit is about stored size.
        const QString tooLong(16200, QLatin1Char('<'));
        bool focusedOnIt = false;
        hooks.modalAnswers.push_back([&](CDialog&) {
            if (field == 0) {
                dlg.m_editFirst->setText(tooLong);
            } else {
                // A new contact has no phone rows, so one must be added before its number cell
                // exists.
                dlg.m_btnAddPhone->click();
                dlg.m_tablePhones->item(0, 1)->setText(tooLong);
            }
            return IDOK;
        });
        // Runs only because the first OK was refused. It cancels, as the text is still too long
        // and another OK would be refused again.
        hooks.modalAnswers.push_back([&](CDialog&) {
            // The two controls have different types, so one side is cast to QWidget* to give the
            // conditional a common type.
            focusedOnIt =
                dlg.focusWidget() == (field == 0 ? static_cast<QWidget*>(dlg.m_editFirst) : dlg.m_tablePhones);
            return IDCANCEL;
        });
        QCOMPARE(dlg.DoModal(hooks), IDCANCEL);
        QCOMPARE(hooks.messages, QStringList{message});
        QVERIFY(focusedOnIt);
    }

    // A kind is checked as it will be stored: a short caption over stored
    // parameters that leave no room is refused in the editor, not once it
    // has closed.
    void editRefusesAKindTooLongWithItsStoredParameters() {
        Hooks hooks;
        orv::Contact stored("Ann", "Lee", "");
        // The kind is 16,132 bytes: 12 for "cell;X-NOTE=" and 16,120 for the value. That is within
        // the limit of 16,145. The caption typed below has 34 characters in place of the 4 of
        // "cell", which makes 16,162 and is over it, though the caption alone is short.
        stored.m_phones.push_back({"cell;X-NOTE=" + std::string(16120, 'x'), "555 0100"});
        CDlgEdit dlg(QStringLiteral("Edit Contact"));
        dlg.SetContact(stored);
        bool focusedOnIt = false;
        hooks.modalAnswers.push_back([&](CDialog&) {
            dlg.m_tablePhones->item(0, 0)->setText(QStringLiteral("the office line on the third floor"));
            return IDOK;
        });
        hooks.modalAnswers.push_back([&](CDialog&) {
            // The table having the focus is not enough: the current column must be 0, the kind,
            // and not the number beside it, which is fine.
            focusedOnIt = dlg.focusWidget() == dlg.m_tablePhones && dlg.m_tablePhones->currentColumn() == 0;
            return IDCANCEL;
        });
        QCOMPARE(dlg.DoModal(hooks), IDCANCEL);
        QCOMPARE(hooks.messages, QStringList{TooLong("The phone kind is", 16145)});
        QVERIFY(focusedOnIt);
    }

    void addressDialogKeepsBytesAndRefusesTooLong() {
        Hooks hooks;
        CDlgAddress dlg(QStringLiteral("Change the address"));
        // The street's literal is split so that the e does not join the hex escape before it. The
        // byte \xdf is not valid UTF-8 here, so a street written back from the shown text would
        // differ from the stored one.
        dlg.m_address = {"1",
                         "Stra\xdf"
                         "e",
                         "Leith",
                         "",
                         "",
                         ""};  // Windows-1252
        QString street;
        hooks.modalAnswers.push_back([&](CDialog&) {
            street = dlg.m_edits[1]->text();
            dlg.m_edits[2]->setText(QString(16200, QLatin1Char('x')));
            return IDOK;
        });
        hooks.modalAnswers.push_back([&](CDialog&) {
            // The second answer mends just the town. The street stays as the first showing left
            // it, which checks that a refused OK does not spoil what the other fields keep.
            dlg.m_edits[2]->setText(QStringLiteral("T\u00e4l"));
            return IDOK;
        });
        QCOMPARE(dlg.DoModal(hooks), IDOK);
        QCOMPARE(street, QStringLiteral("Stra\u00dfe"));
        QCOMPARE(hooks.messages, QStringList{TooLong("The town is", 16147)});
        // The two fields may end in different encodings: the untouched street keeps its single
        // byte, while the typed town gets the two bytes of UTF-8.
        QCOMPARE(dlg.m_address.street, orv::Bytes("Stra\xdf"
                                                  "e"));
        QCOMPARE(dlg.m_address.town, orv::Bytes("T\xc3\xa4l"));
    }

    // The address dialog shows the kind as it reads and the label the card
    // came with; a label follows the fields the user changed unless the user
    // changed it too, and a new kind keeps it.
    void addressLabelFollowsTheFields_data() {
        QTest::addColumn<QString>("town");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("label");  // typed into the label, or null: left alone
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("town changed") << "Leeds"
                                      << "home" << QString() << QByteArray("home;LABEL=\"12 High Road^nLeeds\"");
        QTest::newRow("nothing changed") << "Oxford"
                                         << "home" << QString() << QByteArray("home;LABEL=\"12 High Road^nOxford\"");
        QTest::newRow("kind changed") << "Oxford"
                                      << "work" << QString() << QByteArray("work;LABEL=\"12 High Road^nOxford\"");
        // The town is changed as well, so two labels are possible here: the one that follows the
        // fields and the typed one. The typed one has to win.
        QTest::newRow("label typed") << "Leeds"
                                     << "home" << QStringLiteral("The Lodge\nLeeds")
                                     << QByteArray("home;LABEL=\"The Lodge^nLeeds\"");
        QTest::newRow("label emptied") << "Oxford"
                                       << "home" << QStringLiteral("") << QByteArray("home");
        QTest::newRow("town emptied") << ""
                                      << "home" << QString() << QByteArray("home");
    }

    void addressLabelFollowsTheFields() {
        QFETCH(QString, town);
        QFETCH(QString, kind);
        QFETCH(QString, label);
        QFETCH(QByteArray, stored);
        Hooks hooks;
        CDlgAddress dlg(QStringLiteral("Change the address"));
        dlg.m_address = {"12", "High Road", "Oxford", "", "", ""};
        dlg.m_address.kind = "home;LABEL=\"12 High Road^nOxford\"";
        QStringList shown;
        hooks.modalAnswers.push_back([&](CDialog&) {
            // Read before anything is changed: the kind without its parameters, and the label with
            // a real line break in place of ^n.
            shown << dlg.m_edits[6]->text() << dlg.m_editLabel->toPlainText();
            dlg.m_edits[2]->setText(town);
            dlg.m_edits[6]->setText(kind);
            // Left alone for a null string. For the emptied row the label is set to an empty text,
            // which counts as the user's own change and not as a wish to have it built again.
            if (!label.isNull()) dlg.m_editLabel->setPlainText(label);
            return IDOK;
        });
        QCOMPARE(dlg.DoModal(hooks), IDOK);
        QCOMPARE(shown, QStringList({QStringLiteral("home"), QStringLiteral("12 High Road\nOxford")}));
        QCOMPARE(QByteArray::fromStdString(dlg.m_address.kind), stored);
    }

    // Kinds show as a person reads them; what the card said besides stays
    // with its row, also when a row above it goes.
    void editorShowsKindsAsTheyRead() {
        Hooks hooks;
        orv::Contact stored("Johnny", "Appleseed", "johnny@example.com");
        // The stored kind has a wrapped label and a parameter, yet the box shows plain "other". As
        // the test does not touch it, the whole stored text has to come back byte for byte.
        stored.m_email_kind = "_$!<Other>!$_;TYPE=internet,pref";
        stored.m_phones = {{"cell;X-EVOLUTION-UI-SLOT=1", "+1 408 555 0100"},
                           {"Summer house;X-ORV-GROUP=item2", "+1 408 555 0199"}};
        CDlgEdit dlg(QStringLiteral("Edit Contact"));
        dlg.SetContact(stored);
        QStringList shown;
        hooks.modalAnswers.push_back([&](CDialog&) {
            shown << dlg.m_comboEmailKind->currentText() << dlg.m_tablePhones->item(0, 0)->text()
                  << dlg.m_tablePhones->item(1, 0)->text();
            // With row 0 gone, the second phone becomes row 0. Parameters kept by row number would
            // now give it the slot of the removed phone; they must move with the row, so that
            // "Cottage" ends up with X-ORV-GROUP=item2.
            dlg.m_tablePhones->setCurrentCell(0, 0);
            dlg.m_btnRemovePhone->click();
            dlg.m_tablePhones->item(0, 0)->setText(QStringLiteral("Cottage"));
            return IDOK;
        });
        QCOMPARE(dlg.DoModal(hooks), IDOK);
        QCOMPARE(shown, QStringList({"other", "cell", "Summer house"}));
        const orv::Contact edited = dlg.GetContact(stored);
        QCOMPARE(edited.m_email_kind, stored.m_email_kind);
        QCOMPARE(edited.m_phones.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(edited.m_phones[0].m_kind), QStringLiteral("Cottage;X-ORV-GROUP=item2"));
        QCOMPARE(edited.m_phones[0].m_number, orv::Bytes("+1 408 555 0199"));
    }

    // The editor shows every part of the name and the display name (the
    // card's FN), which follows the parts as they are typed until it is
    // typed itself; what the dialog does not show of N stays.
    void editorShowsAndKeepsEveryPartOfTheName() {
        Hooks hooks;
        orv::Contact stored("John", "Public", "jqp@example.com");
        // The FN is not what the parts would give: it has "Q." where the middle name is Quinlan.
        // This shows that the display name is taken from the card at first. The N has a parameter
        // and a sixth part that the dialog does not show.
        stored.m_kept = {"FN:Dr. John Q. Public\\, III", "N;LANGUAGE=en:Public;John;Quinlan;Dr.;III;extra"};
        CDlgEdit dlg(QStringLiteral("Edit Contact"));
        dlg.SetContact(stored);
        QStringList shown, followed;
        hooks.modalAnswers.push_back([&](CDialog&) {
            for (QLineEdit* edit : {dlg.m_editPrefix, dlg.m_editFirst, dlg.m_editMiddle, dlg.m_editLast,
                                    dlg.m_editSuffix, dlg.m_editDisplay})
                shown << edit->text();
            dlg.m_editFirst->setFocus();
            dlg.m_editFirst->selectAll();
            // Typed by key, as a user would: QLineEdit emits textEdited for keys but not for
            // setText. The selection made before it lets the typed text replace the old name
            // instead of being added to it.
            QTest::keyClicks(dlg.m_editFirst, QStringLiteral("Jon"));
            followed << dlg.m_editDisplay->text();
            dlg.m_editSuffix->selectAll();
            QTest::keyClicks(dlg.m_editSuffix, QStringLiteral("Jr."));
            followed << dlg.m_editDisplay->text();
            return IDOK;
        });
        QCOMPARE(dlg.DoModal(hooks), IDOK);
        QCOMPARE(shown, QStringList({"Dr.", "John", "Quinlan", "Public", "III", "Dr. John Q. Public, III"}));
        // From the first change on, the display name is built from the parts, so "Q." gives way to
        // "Quinlan". The suffix comes after a comma, and changing it later keeps the "Jon" typed
        // before.
        QCOMPARE(followed, QStringList({"Dr. Jon Quinlan Public, III", "Dr. Jon Quinlan Public, Jr."}));
        const orv::Contact edited = dlg.GetContact(stored);
        QCOMPARE(edited.m_first, orv::Bytes("Jon"));
        // The comma is escaped again on the way out, and LANGUAGE and "extra" stand where they
        // were. The N has the family name first, then given, middle, prefix and suffix.
        QCOMPARE(edited.m_kept, (std::vector<orv::Bytes>{"FN:Dr. Jon Quinlan Public\\, Jr.",
                                                         "N;LANGUAGE=en:Public;Jon;Quinlan;Dr.;Jr.;extra"}));
    }

    // A display name the user typed stays when a part changes after it; a
    // rename of a contact of the Windows program's layout adds no field.
    void editorDisplayNameTypedOrNotNeeded() {
        Hooks hooks;
        // A contact with names alone and no card fields. The display name follows "Grey" in the
        // dialog, but as it says no more than the parts do, nothing is kept for it.
        const orv::Contact plain("Ann", "Lee", "");
        CDlgEdit dlg(QStringLiteral("Edit Contact"));
        dlg.SetContact(plain);
        hooks.modalAnswers.push_back([&](CDialog&) {
            dlg.m_editLast->selectAll();
            QTest::keyClicks(dlg.m_editLast, QStringLiteral("Grey"));
            return IDOK;
        });
        QCOMPARE(dlg.DoModal(hooks), IDOK);
        orv::Contact renamed = dlg.GetContact(plain);
        QCOMPARE(renamed.m_last, orv::Bytes("Grey"));
        QVERIFY(renamed.m_kept.empty());
        QVERIFY(!renamed.has_card_fields());

        // The second editor starts from the result of the first, so it also shows that a renamed
        // contact can be opened and edited again.
        CDlgEdit again(QStringLiteral("Edit Contact"));
        again.SetContact(renamed);
        hooks.modalAnswers.push_back([&](CDialog&) {
            again.m_editDisplay->selectAll();
            QTest::keyClicks(again.m_editDisplay, QStringLiteral("Annie"));
            // The middle name is typed after the display name, so a display name that still
            // followed the parts would now be overwritten. The field is empty, hence no selectAll.
            again.m_editMiddle->setFocus();
            QTest::keyClicks(again.m_editMiddle, QStringLiteral("Marie"));
            return IDOK;
        });
        QCOMPARE(again.DoModal(hooks), IDOK);
        QCOMPARE(again.m_editDisplay->text(), QStringLiteral("Annie"));
        const orv::Contact named = again.GetContact(renamed);
        // The typed name and the middle name are stored as fields of the card, while m_kept, which
        // holds the lines of a card as text, stays empty.
        QVERIFY(named.m_kept.empty());
        QCOMPARE(named.card().m_formatted_name, orv::Bytes("Annie"));
        QCOMPARE(named.card().m_additional_names, std::vector<orv::Bytes>{"Marie"});
    }

    // A year typed into the calendar's header, or a date typed into the
    // date field, then Return: the dialog closes with the day it showed, in
    // the editor of an event and in Add Event, which starts from today.
    void eventTypedYearIsKept_data() {
        QTest::addColumn<bool>("header");  // the calendar's year, else the date field
        QTest::addColumn<bool>("editing");
        QTest::newRow("calendar year, editing") << true << true;
        QTest::newRow("calendar year, Add Event") << true << false;
        QTest::newRow("date field, editing") << false << true;
        QTest::newRow("date field, Add Event") << false << false;
    }

    void eventTypedYearIsKept() {
        QFETCH(bool, header);
        QFETCH(bool, editing);
        orv::register_model_classes();
        Hooks hooks;
        CDlgEvent dlg;
        const QDate today = QDate::currentDate();
        // Add Event has no date given, so the test's start is today and the expected day has to be
        // worked out from it.
        const QDate start = editing ? QDate(1985, 3, 14) : today;
        const auto birthday = MakeEvent("Birthday", 1985, 3, 14, 0, 0, "");
        if (editing) dlg.SetEvent(*birthday);
        QString shownYear;
        QDate shownDay;
        bool closedByReturn = false;
        connect(&dlg, &QDialog::accepted, this, [&] { closedByReturn = true; });
        hooks.modalAnswers.push_back([&](CDialog& d) {
            d.show();
            // Keys and clicks go by the focus, which needs an active window. If it never becomes
            // active, IDCANCEL makes the comparison after DoModal fail, as do the other early
            // returns.
            if (!QTest::qWaitForWindowActive(&d)) return IDCANCEL;
            if (header) {
                // The header's year is an inner button of QCalendarWidget, found by the object
                // name Qt gives it.
                auto* year = dlg.m_calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"));
                if (!year) return IDCANCEL;
                shownYear = year->text();
                QTest::mouseClick(year, Qt::LeftButton);
                // The click replaces the button with an edit field that takes the focus, so the
                // field is reached through the focus and not by name.
                QWidget* edit = QApplication::focusWidget();
                QTest::keyClicks(edit, QStringLiteral("1990"));
                QTest::keyClick(edit, Qt::Key_Return);
            } else {
                dlg.m_editDate->setFocus();
                // With the year section selected, the typed digits replace the year and leave
                // month and day as they are.
                dlg.m_editDate->setSelectedSection(QDateTimeEdit::YearSection);
                QTest::keyClicks(dlg.m_editDate, QStringLiteral("1990"));
                QTest::keyClick(dlg.m_editDate, Qt::Key_Return);
            }
            shownDay = dlg.m_calendar->selectedDate();
            // OK is returned only if Return itself had closed the dialog. Without this, the test
            // would pass even if the key had done no more than take over the year.
            return closedByReturn ? IDOK : IDCANCEL;
        });
        QCOMPARE(dlg.DoModal(hooks), IDOK);
        if (header) QCOMPARE(shownYear, QString::number(start.year()));
        // The day is cut to the length of the month in 1990. 14 March 1985 gives 14 March 1990,
        // while a run on 29 February gives 28 February, since 1990 is not a leap year.
        const QDate expected(1990, start.month(), std::min(start.day(), QDate(1990, start.month(), 1).daysInMonth()));
        QCOMPARE(shownDay, expected);
        QCOMPARE(QDate(dlg.m_dtDate.year(), dlg.m_dtDate.month(), dlg.m_dtDate.day()), expected);
    }

    // Another month in the calendar keeps the day where the month has it,
    // else the month's last day; the date field shows the same day.
    void eventCalendarPageMovesTheDay_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<int>("months");
        QTest::addColumn<QDate>("day");
        QTest::newRow("next month") << QDate(2024, 3, 14) << 1 << QDate(2024, 4, 14);
        QTest::newRow("31 January to February") << QDate(2023, 1, 31) << 1 << QDate(2023, 2, 28);
        QTest::newRow("a year back") << QDate(2024, 2, 29) << -12 << QDate(2023, 2, 28);
    }

    void eventCalendarPageMovesTheDay() {
        QFETCH(QDate, from);
        QFETCH(int, months);
        QFETCH(QDate, day);
        Hooks hooks;
        CDlgEvent dlg;
        dlg.m_dtDate.set_date_time(from.year(), from.month(), from.day(), 9, 0, 0);
        QDate field;
        hooks.modalAnswers.push_back([&](CDialog&) {
            // Only the year and month of this date are used. The test never selects a day on the
            // new page; turning the page alone must move the selection.
            const QDate page = from.addMonths(months);
            dlg.m_calendar->setCurrentPage(page.year(), page.month());
            field = dlg.m_editDate->date();
            return IDOK;
        });
        QCOMPARE(dlg.DoModal(hooks), IDOK);
        QCOMPARE(field, day);
        QCOMPARE(QDate(dlg.m_dtDate.year(), dlg.m_dtDate.month(), dlg.m_dtDate.day()), day);
    }

    // Add under a list starts editing the new row's address or number, so
    // that what is typed lands there, on every row; the kind is chosen from
    // a list of home, work, other and the kinds the book uses, or typed.
    void editAddTypesIntoTheAddressCell() {
        Hooks hooks;
        orv::ContactBook book;
        book[1] = orv::Contact("Ann", "Lee", "");
        book[1].m_phones.push_back({"Summer house;X-ORV-GROUP=item2", "+1 408 555 0199"});
        book[1].m_emails.push_back({"school", "ann@school.example"});
        CDlgEdit dlg(QStringLiteral("Add a new contact"));
        // The kinds have to be handed over before DoModal, as they fill the lists offered in the
        // kind cells. From "Summer house;X-ORV-GROUP=item2" only the part a person reads is
        // offered.
        dlg.SetBookKinds(book);
        QStringList emailKinds, phoneKinds;
        hooks.modalAnswers.push_back([&](CDialog& d) {
            d.show();
            if (!QTest::qWaitForWindowActive(&d)) return IDCANCEL;
            dlg.m_editFirst->setText(QStringLiteral("Cy"));
            const auto type = [](QPushButton* add, const QString& text) {
                QTest::mouseClick(add, Qt::LeftButton);
                // Add opens an editor in the new row's cell and gives it the focus, so the typed
                // text goes wherever that editor is. If it opened on the kind, the checks after
                // DoModal would find the address in the wrong field.
                QWidget* editor = QApplication::focusWidget();
                QTest::keyClicks(editor, text);
                QTest::keyClick(editor, Qt::Key_Return);
                QApplication::processEvents();  // the view takes the text once the key is handled
            };
            type(dlg.m_btnAddEmail, QStringLiteral("cy@example.org"));
            type(dlg.m_btnAddEmail, QStringLiteral("cy@work.example"));
            type(dlg.m_btnAddPhone, QStringLiteral("555 0100"));
            // The kinds: the second address's from the list, the phone's typed.
            const auto kindEditor = [](QTableWidget* table, int row) {
                table->setFocus();
                table->setCurrentCell(row, 0);
                // F2 opens the editor of the current cell, here the kind in column 0. The cast
                // gives null if the focus is on anything but a combo box, and the caller then
                // cancels, which fails the test.
                QTest::keyClick(table, Qt::Key_F2);
                return qobject_cast<QComboBox*>(QApplication::focusWidget());
            };
            QComboBox* combo = kindEditor(dlg.m_tableEmails, 1);
            if (!combo) return IDCANCEL;
            emailKinds = Items(combo);
            combo->setCurrentIndex(combo->findText(QStringLiteral("work")));
            QTest::keyClick(combo, Qt::Key_Return);
            QApplication::processEvents();
            combo = kindEditor(dlg.m_tablePhones, 0);
            if (!combo) return IDCANCEL;
            phoneKinds = Items(combo);
            // The old text is selected so that "pager", which is not in the list, replaces it.
            combo->lineEdit()->selectAll();
            QTest::keyClicks(combo, QStringLiteral("pager"));
            QTest::keyClick(combo, Qt::Key_Return);
            QApplication::processEvents();
            return IDOK;
        });
        QCOMPARE(dlg.DoModal(hooks), IDOK);
        // The fixed kinds come first and the book's own follow. Phones have "cell" besides, and
        // each list takes its extra kinds from its own sort of entry: "school" is not offered for
        // phones.
        QCOMPARE(emailKinds, QStringList({"home", "work", "other", "school"}));
        QCOMPARE(phoneKinds, QStringList({"home", "work", "cell", "other", "Summer house"}));
        const orv::Contact added = dlg.GetContact(orv::Contact());
        QCOMPARE(added.m_emails.size(), std::size_t(2));
        QCOMPARE(added.m_emails[0].m_address, orv::Bytes("cy@example.org"));
        // The first address's kind was never touched and is stored empty; the list offers kinds
        // but does not choose one.
        QCOMPARE(added.m_emails[0].m_kind, orv::Bytes());
        QCOMPARE(added.m_emails[1].m_address, orv::Bytes("cy@work.example"));
        QCOMPARE(added.m_emails[1].m_kind, orv::Bytes("work"));
        QCOMPARE(added.m_phones.size(), std::size_t(1));
        QCOMPARE(added.m_phones[0].m_number, orv::Bytes("555 0100"));
        QCOMPARE(added.m_phones[0].m_kind, orv::Bytes("pager"));
    }

    // Insert and Delete in a list add and remove rows, as Add and Remove do.
    void editListKeysAddAndRemoveRows() {
        Hooks hooks;
        orv::Contact stored("Ann", "Lee", "");
        stored.m_phones = {{"home", "555 0100"}, {"work", "555 0101"}};
        CDlgEdit dlg(QStringLiteral("Edit Contact"));
        dlg.SetContact(stored);
        hooks.modalAnswers.push_back([&](CDialog& d) {
            d.show();
            if (!QTest::qWaitForWindowActive(&d)) return IDCANCEL;
            dlg.m_tablePhones->setFocus();
            dlg.m_tablePhones->setCurrentCell(0, 1);
            // Deletes the row of the current cell, so "555 0101" moves up to row 0. Insert then
            // adds a row after it and opens its number for typing, which gives the order 0101,
            // 0102.
            QTest::keyClick(dlg.m_tablePhones, Qt::Key_Delete);
            QTest::keyClick(dlg.m_tablePhones, Qt::Key_Insert);
            QWidget* editor = QApplication::focusWidget();
            QTest::keyClicks(editor, QStringLiteral("555 0102"));
            QTest::keyClick(editor, Qt::Key_Return);
            // The table takes the typed text only once events are handled. Returning OK before
            // that could miss the number.
            QApplication::processEvents();
            return IDOK;
        });
        QCOMPARE(dlg.DoModal(hooks), IDOK);
        const orv::Contact edited = dlg.GetContact(stored);
        QCOMPARE(edited.m_phones.size(), std::size_t(2));
        QCOMPARE(edited.m_phones[0].m_number, orv::Bytes("555 0101"));
        QCOMPARE(edited.m_phones[1].m_number, orv::Bytes("555 0102"));
    }

    // OK needs a name, an organisation or an e-mail address, and asks for
    // one with the first name focused; a contact that came with none from
    // the book may stay so.
    void editAsksForANameOrAnEmail_data() {
        QTest::addColumn<int>("what");  // the row's case, below
        QTest::addColumn<bool>("asked");
        QTest::newRow("nothing typed") << 0 << true;
        QTest::newRow("spaces only") << 1 << true;
        QTest::newRow("a phone only") << 2 << true;
        QTest::newRow("a last name") << 3 << false;
        QTest::newRow("a display name") << 4 << false;
        QTest::newRow("a further e-mail address") << 5 << false;
        QTest::newRow("names cleared") << 6 << true;
        QTest::newRow("an organisation from the book") << 7 << false;
        QTest::newRow("none from the book") << 8 << false;
    }

    void editAsksForANameOrAnEmail() {
        QFETCH(int, what);
        QFETCH(bool, asked);
        Hooks hooks;
        CDlgEdit dlg(what >= 6 ? QStringLiteral("Edit Contact") : QStringLiteral("Add a new contact"));
        orv::Contact stored;
        if (what == 6) stored = orv::Contact("Ann", "Lee", "");
        // The editor does not show the organisation as a field of its own in this test; it counts
        // because it is among the lines kept from the card.
        if (what == 7) stored.m_kept = {"ORG:Acme Ltd"};
        if (what == 8) stored.m_phones = {{"cell", "555 0100"}};
        if (what >= 6) dlg.SetContact(stored);
        bool focusedOnFirst = false;
        hooks.modalAnswers.push_back([&](CDialog&) {
            switch (what) {
                case 1: dlg.m_editFirst->setText(QStringLiteral("  ")); break;
                case 2:
                    dlg.m_btnAddPhone->click();
                    dlg.m_tablePhones->item(0, 1)->setText(QStringLiteral("555 0100"));
                    break;
                case 3: dlg.m_editLast->setText(QStringLiteral("Lee")); break;
                case 4: dlg.m_editDisplay->setText(QStringLiteral("The Lees")); break;
                case 5:
                    dlg.m_btnAddEmail->click();
                    dlg.m_tableEmails->item(0, 1)->setText(QStringLiteral("lee@example.org"));
                    break;
                case 6:
                    dlg.m_editFirst->clear();
                    dlg.m_editLast->clear();
                    // The display name must be cleared as well, because one on its own is enough
                    // for OK, as case 4 shows.
                    dlg.m_editDisplay->clear();
                    break;
                default: break;
            }
            return IDOK;
        });
        // Stays unused when OK is accepted at once, and focusedOnFirst then remains false, which
        // is what the last check expects for those rows.
        hooks.modalAnswers.push_back([&](CDialog&) {
            focusedOnFirst = dlg.focusWidget() == dlg.m_editFirst;
            return IDCANCEL;
        });
        QCOMPARE(dlg.DoModal(hooks), asked ? IDCANCEL : IDOK);
        QCOMPARE(hooks.messages,
                 asked ? QStringList{QStringLiteral("Give the contact a name or an e-mail address.")} : QStringList());
        QCOMPARE(focusedOnFirst, asked);
    }

    // An e-mail address or a phone number that does not look like one gets
    // a warning mark beside it, and is saved as typed all the same.
    void editMarksOddAddressesAndNumbers_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("emailMarked");
        QTest::addColumn<bool>("numberMarked");
        QTest::newRow("both right") << "ann@example.org"
                                    << "+44 (0)20 7946-0958" << false << false;
        QTest::newRow("words") << "not an email"
                               << "call me" << true << true;
        QTest::newRow("no domain") << "ann@"
                                   << "12" << true << true;
        QTest::newRow("no dot in the domain") << "ann@localhost"
                                              << "555 0100 ext. 12" << true << false;
        QTest::newRow("two at signs") << "ann@@example.org"
                                      << "tel:+1-555-0100" << true << false;
        QTest::newRow("empty") << ""
                               << "" << false << false;
    }

    void editMarksOddAddressesAndNumbers() {
        QFETCH(QString, email);
        QFETCH(QString, number);
        QFETCH(bool, emailMarked);
        QFETCH(bool, numberMarked);
        Hooks hooks;
        CDlgEdit dlg(QStringLiteral("Add a new contact"));
        bool emailShown = false, numberShown = false, cellShown = false;
        hooks.modalAnswers.push_back([&](CDialog&) {
            // A name is given so that OK does not ask for one in the row where the e-mail address
            // is empty.
            dlg.m_editFirst->setText(QStringLiteral("Ann"));
            dlg.m_editEmail->setText(email);
            dlg.m_btnAddPhone->click();
            dlg.m_tablePhones->item(0, 1)->setText(number);
            dlg.m_btnAddEmail->click();
            dlg.m_tableEmails->item(0, 1)->setText(email);
            // The first address is a line edit, where the mark is an action added to the field; in
            // the tables it is the cell's icon. Both must judge the same text alike.
            emailShown = dlg.m_editEmail->actions().contains(dlg.m_markEmail);
            numberShown = !dlg.m_tablePhones->item(0, 1)->icon().isNull();
            cellShown = !dlg.m_tableEmails->item(0, 1)->icon().isNull();
            return IDOK;
        });
        QCOMPARE(dlg.DoModal(hooks), IDOK);
        QCOMPARE(emailShown, emailMarked);
        QCOMPARE(cellShown, emailMarked);
        QCOMPARE(numberShown, numberMarked);
        // A mark is a hint and not a refusal, so no message may come up and the one answer is
        // enough.
        QVERIFY(hooks.messages.isEmpty());
        const orv::Contact added = dlg.GetContact(orv::Contact());
        QCOMPARE(added.m_email, email.toStdString());
        // A phone row with an empty number is left out of the contact, while the odd ones are
        // kept.
        QCOMPARE(added.m_phones.empty(), number.isEmpty());
    }

    void aboutBox() {
        Hooks hooks;
        CAboutDlg about;
        QString caption, text;
        bool hasIcon = false;
        hooks.modalAnswers.push_back([&](CDialog& d) {
            caption = d.windowTitle();
            text = d.findChild<QLabel*>(QStringLiteral("version"))->text();
            hasIcon = !d.findChild<QLabel*>(QStringLiteral("icon"))->pixmap().isNull();
            // The button's text is checked by way of the result: any other caption returns
            // IDCANCEL and fails the comparison after DoModal.
            return d.m_btnOk->text() == QLatin1String("OK") ? IDOK : IDCANCEL;
        });
        QCOMPARE(about.DoModal(hooks), IDOK);
        QCOMPARE(caption, QStringLiteral("About orv_gui"));
        QCOMPARE(text, QStringLiteral("orv_gui Version 1.0"));
        QVERIFY(hasIcon);
    }
};

}  // namespace
}  // namespace orv::test

// Makes the application object that widgets need and runs the private slots of the class. The
// class is declared in a source file, so the moc output for it is included below this line.
QTEST_MAIN(orv::test::TestGuiDialogs)
#include "tst_gui_dialogs.moc"
