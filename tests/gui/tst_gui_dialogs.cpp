// The contact editor, the event editor and the About box: their initial
// values, list contents and the exchange of members with controls.

#include "tests/gui/gui_test_support.h"

#include "app/gui/about_dlg.h"
#include "app/gui/dlg_edit.h"
#include "app/gui/dlg_event.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace orv::test {
namespace {

QStringList Items(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}

class TestGuiDialogs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { GUI_REQUIRE_FONT(); }

    void editCaptionAndInitialFields() {
        Hooks hooks;
        CDlgEdit dlg(QStringLiteral("Add a new contact"));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Editor"));
        QString seen;
        QStringList fields;
        hooks.modalAnswers.push_back([&](CDialog& d) {
            seen = d.windowTitle();
            for (QLineEdit* edit : {dlg.m_editFirst, dlg.m_editLast, dlg.m_editEmail}) fields << edit->text();
            return IDCANCEL;
        });
        QCOMPARE(dlg.DoModal(hooks), IDCANCEL);
        QCOMPARE(seen, QStringLiteral("Add a new contact"));
        QCOMPARE(fields, QStringList({QString(), QString(), QString()}));
        QCOMPARE(hooks.dialogs, QList<int>{IDD_EDITOR});
    }

    void editExchange_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("email");
        QTest::addColumn<int>("result");
        QTest::newRow("typed") << "Ada"
                               << "Quist"
                               << "ada@example.org" << IDOK;
        QTest::newRow("all empty") << ""
                                   << ""
                                   << "" << IDOK;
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
        dlg.m_strFirst = QStringLiteral("before");
        QString shownFirst;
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
            QCOMPARE(dlg.m_strFirst, QStringLiteral("before"));
            QVERIFY(dlg.m_strLast.isEmpty());
            QVERIFY(dlg.m_strEmail.isEmpty());
        }
    }

    // The real modal loop with its buttons, once: OK takes the typed text.
    void editOkButtonInRealLoop() {
        CQtPrompts user;
        CDlgEdit dlg(QStringLiteral("Add a new contact"));
        QTimer::singleShot(0, &dlg, [&] {
            dlg.m_editLast->setText(QStringLiteral("Typed"));
            dlg.m_btnOk->click();
        });
        const int result = dlg.DoModal(user);
        QCOMPARE(result, IDOK);
        QCOMPARE(dlg.m_strLast, QStringLiteral("Typed"));
    }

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
        QCOMPARE(hours, QStringList({"0800", "0900", "1000", "1100", "1200", "1300", "1400", "1500",
                                     "1600", "1700", "1800", "1900", "2000", "2100", "2200", "2300",
                                     "2400", "01",   "",     "0200", "0300", "0400", "0500"}));
        QCOMPARE(minutes, QStringList({"00", "15", "30", "45"}));
        QCOMPARE(types, QStringList({"Address", "Birthday", "Gig", "Meeting", "None", "Party", "Pool"}));
        QCOMPARE(hour, QStringLiteral("1200"));
        QCOMPARE(minute, QStringLiteral("00"));
        // The empty type text, looked up by prefix, finds the first item.
        QCOMPARE(type, QStringLiteral("Address"));
        QVERIFY(details.isEmpty());
        // Cancel leaves the members as they were made.
        QCOMPARE(dlg.m_strHour, QStringLiteral("1200"));
        QCOMPARE(dlg.m_strMinute, QStringLiteral("00"));
        QVERIFY(dlg.m_strType.isEmpty());
    }

    void eventExchangeOut_data() {
        QTest::addColumn<int>("hourIndex");
        QTest::addColumn<int>("minuteIndex");
        QTest::addColumn<QString>("typeText");
        QTest::addColumn<QString>("hour");
        QTest::addColumn<QString>("minute");
        QTest::newRow("first items") << 0 << 0 << "Birthday"
                                     << "0800"
                                     << "00";
        QTest::newRow("2400") << 16 << 3 << "Gig"
                              << "2400"
                              << "45";
        QTest::newRow("18th is 01") << 17 << 2 << "Meeting"
                                    << "01"
                                    << "30";
        QTest::newRow("19th is empty") << 18 << 1 << "Party"
                                       << ""
                                       << "15";
        QTest::newRow("last") << 22 << 1 << "Pool"
                              << "0500"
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
        const QDate chosen(2024, 2, 29);
        hooks.modalAnswers.push_back([&](CDialog&) {
            dlg.m_calendar->setSelectedDate(chosen);
            dlg.m_comboHour->setCurrentIndex(hourIndex);
            dlg.m_comboMinute->setCurrentIndex(minuteIndex);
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
        QTest::newRow("P finds Party first") << "P"
                                             << "Party"
                                             << "Party";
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
        connect(&dlg, &QDialog::accepted, this, [&] { acceptedByKey = true; });
        hooks.modalAnswers.push_back([&](CDialog& d) {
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

    void aboutBox() {
        Hooks hooks;
        CAboutDlg about;
        QString caption, text;
        bool hasIcon = false;
        hooks.modalAnswers.push_back([&](CDialog& d) {
            caption = d.windowTitle();
            text = d.findChild<QLabel*>(QStringLiteral("version"))->text();
            hasIcon = !d.findChild<QLabel*>(QStringLiteral("icon"))->pixmap().isNull();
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

QTEST_MAIN(orv::test::TestGuiDialogs)
#include "tst_gui_dialogs.moc"
