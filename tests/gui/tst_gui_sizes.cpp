// SPDX-License-Identifier: MIT
// The dialogs and the main window on a small screen: run on a 1366 x 768
// screen and on a 1920 x 1080 screen at QT_SCALE_FACTOR=2 (960 x 540 for
// the layouts), as CTest sets up. Every dialog opens within the screen,
// can be made smaller and larger, and Tab reaches each of its fields in
// view; the contact editor shows all of a contact's phones; the main window
// comes back from the settings no larger than the screen.

#include "tests/gui/gui_test_support.h"

#include "app/gui/about_dlg.h"
#include "app/gui/dlg_account.h"
#include "app/gui/dlg_address.h"
#include "app/gui/dlg_choose_book.h"
#include "app/gui/dlg_edit.h"
#include "app/gui/dlg_event.h"
#include "app/gui/dlg_shortcuts.h"
#include "app/gui/screen_room.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTableWidget>

#include <memory>
#include <set>

using namespace orv::gui;

namespace orv::test {
namespace {

// A contact with more than a dialog of the old fixed size showed.
orv::Contact FullContact() {
    orv::Contact contact("Ann", "Lee", "ann@example.org");
    for (int i = 0; i < 3; ++i) contact.m_emails.push_back({"work", "ann" + std::to_string(i) + "@work.example"});
    for (int i = 0; i < 7; ++i) contact.m_phones.push_back({"cell", "+44 7700 90012" + std::to_string(i)});
    contact.m_addresses.push_back({"12", "High Road", "Oxford", "", "OX1 2AB", "UK"});
    contact.m_addresses.push_back({"3", "Low Lane", "Leeds", "", "LS1 1AA", "UK"});
    contact.m_note = std::string(40, 'n') + "\n" + std::string(40, 'o') + "\n" + std::string(40, 't');
    return contact;
}

std::unique_ptr<CDialog> MakeDialog(int id) {
    switch (id) {
        case IDD_EDITOR: {
            auto editor = std::make_unique<CDlgEdit>(QStringLiteral("Edit Contact"));
            editor->SetContact(FullContact());
            return editor;
        }
        case IDD_EVENT_EDITOR: return std::make_unique<CDlgEvent>();
        case IDD_ADDRESS: return std::make_unique<CDlgAddress>(QStringLiteral("Change the address"));
        case IDD_ACCOUNT: return std::make_unique<CDlgAccount>();
        case IDD_CHOOSE_ADDRESS_BOOK: {
            QList<sync::FoundAddressBook> books(12);
            for (int i = 0; i < books.size(); ++i)
                books[i].url = QUrl(QStringLiteral("https://dav.example.org/ann/book%1/").arg(i));
            return std::make_unique<CDlgChooseBook>(QStringLiteral("https://dav.example.org/"), books);
        }
        case IDD_ABOUTBOX: return std::make_unique<CAboutDlg>();
        default: return std::make_unique<CShortcutsDlg>();
    }
}

// The controls Tab must reach: those that take the focus from Tab, less
// the parts of a control that stands for them (a combo box's line edit, a
// calendar's buttons, a list's scroll bars).
bool IsField(const QWidget* widget, const QWidget* dialog) {
    if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(dialog) || !widget->isEnabled()) return false;
    if (qobject_cast<const QScrollBar*>(widget)) return false;
    // Of a set of radio buttons Tab reaches the chosen one; arrows the rest.
    if (const auto* radio = qobject_cast<const QRadioButton*>(widget); radio && !radio->isChecked()) return false;
    for (const QWidget* up = widget->parentWidget(); up && up != dialog; up = up->parentWidget())
        if (qobject_cast<const QComboBox*>(up) || qobject_cast<const QAbstractSpinBox*>(up) ||
            qobject_cast<const QAbstractItemView*>(up) || qobject_cast<const QCalendarWidget*>(up))
            return false;
    return !qobject_cast<const QCalendarWidget*>(widget);
}

// The field that a focused widget is part of.
const QWidget* FieldOf(const QWidget* focused, const QWidget* dialog) {
    for (const QWidget* at = focused; at && at != dialog; at = at->parentWidget())
        if (IsField(at, dialog) || qobject_cast<const QCalendarWidget*>(at)) return at;
    return focused;
}

class TestGuiSizes : public QObject {
    Q_OBJECT

    std::unique_ptr<TempSettings> m_settings;

private slots:
    void initTestCase() {
        GUI_REQUIRE_FONT();
        m_settings = std::make_unique<TempSettings>();
        // The screen CTest asked for, in the layouts' pixels.
        const QByteArray expected = qgetenv("ORV_EXPECT_SCREEN");
        QVERIFY2(!expected.isEmpty(), "run by CTest, which names the screen in ORV_EXPECT_SCREEN");
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        QCOMPARE(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()), QString::fromLatin1(expected));
    }

    void dialogsFitAndEveryFieldIsReached_data() {
        QTest::addColumn<int>("dialog");
        for (int id : {IDD_EDITOR, IDD_EVENT_EDITOR, IDD_ADDRESS, IDD_ACCOUNT, IDD_CHOOSE_ADDRESS_BOOK, IDD_ABOUTBOX,
                       IDD_SHORTCUTS})
            QTest::newRow(qPrintable(QString::number(id))) << id;
    }

    void dialogsFitAndEveryFieldIsReached() {
        QFETCH(int, dialog);
        const std::unique_ptr<CDialog> shown = MakeDialog(dialog);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        Hooks hooks;
        QRect frame;
        QSize least, most;
        std::set<const QWidget*> fields, reached;
        QStringList outOfView;
        hooks.modalAnswers.push_back([&](CDialog& d) {
            d.show();
            if (!QTest::qWaitForWindowExposed(&d)) return IDCANCEL;
            frame = d.frameGeometry();
            least = d.minimumSize();
            most = d.maximumSize();
            for (const QWidget* widget : d.findChildren<QWidget*>())
                if (IsField(widget, &d)) fields.insert(widget);
            // Round the tab chain once, from the first field back to it.
            // (A date field takes Tab for its year, month and day first.)
            const QWidget* first = QApplication::focusWidget();
            bool left = false;
            for (int step = 0; first && step < 200; ++step) {
                const QWidget* focused = QApplication::focusWidget();
                left = left || focused != first;
                if (!focused || (left && focused == first)) break;
                reached.insert(FieldOf(focused, &d));
                const QRect at(focused->mapTo(&d, QPoint(0, 0)), focused->size());
                // In view: within the dialog, at least as far as a line of it.
                const QRect seen = at.intersected(d.rect());
                if (seen.height() < std::min(at.height(), focused->fontMetrics().height()))
                    outOfView << QString::fromLatin1(focused->metaObject()->className());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            return IDCANCEL;
        });
        shown->DoModal(hooks);
        QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1 x %2 at %3, %4 on %5 x %6")
                                                        .arg(frame.width())
                                                        .arg(frame.height())
                                                        .arg(frame.x())
                                                        .arg(frame.y())
                                                        .arg(screen.width())
                                                        .arg(screen.height())));
        QVERIFY(least.width() <= frame.width() && least.height() <= frame.height());
        QVERIFY2(most.width() > frame.width() && most.height() > frame.height(), "the dialog can be made larger");
        QVERIFY(!fields.empty());
        for (const QWidget* field : fields)
            QVERIFY2(reached.count(field),
                     qPrintable(QStringLiteral("Tab does not reach a %1 (%2 %3)")
                                    .arg(QString::fromLatin1(field->metaObject()->className()), field->objectName(),
                                         field->property("text").toString())));
        QVERIFY2(outOfView.isEmpty(), qPrintable(outOfView.join(QStringLiteral(", ")) + " out of view"));
    }

    // Made as large as the screen allows, the editor shows every phone of
    // the contact in its list.
    void editorShowsEveryPhone() {
        CDlgEdit dlg(QStringLiteral("Edit Contact"));
        dlg.SetContact(FullContact());
        Hooks hooks;
        int rows = 0, shownRows = 0;
        hooks.modalAnswers.push_back([&](CDialog& d) {
            d.show();
            if (!QTest::qWaitForWindowExposed(&d)) return IDCANCEL;
            d.resize(RoomOn(d.screen()));
            QApplication::processEvents();
            QTableWidget* phones = dlg.m_tablePhones;
            rows = phones->rowCount();
            for (int row = 0; row < rows; ++row)
                if (phones->rowViewportPosition(row) >= 0 &&
                    phones->rowViewportPosition(row) + phones->rowHeight(row) <= phones->viewport()->height())
                    ++shownRows;
            return IDCANCEL;
        });
        dlg.DoModal(hooks);
        QCOMPARE(rows, 7);
        QCOMPARE(shownRows, rows);
    }

    // Without a saved place (or with one saved at another scale factor,
    // which Qt does not restore) the window fits the screen too.
    void mainWindowFitsWithoutASavedPlace() {
        Hooks hooks;
        Program program(hooks);
        QVERIFY(program.started);
        // With the room a window manager's title bar takes.
        const QSize room = RoomOn(QGuiApplication::primaryScreen());
        const QSize window = program.frame()->size();
        QVERIFY2(window.width() <= room.width() && window.height() <= room.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(window.width()).arg(window.height())));
    }

    // A window size saved on a larger screen comes back no larger than
    // this screen, and on it.
    void mainWindowIsClampedToTheScreen() {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        {
            Hooks hooks;
            Program program(hooks);
            program.frame()->setGeometry(QRect(screen.topLeft() + QPoint(300, 200), QSize(2600, 1900)));
            program.frame()->SaveGeometry();
        }
        Hooks hooks;
        Program program(hooks);
        QVERIFY(program.started);
        const QRect frame = program.frame()->frameGeometry();
        QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                                                        .arg(frame.width())
                                                        .arg(frame.height())
                                                        .arg(frame.x())
                                                        .arg(frame.y())));
    }
};

}  // namespace
}  // namespace orv::test

QTEST_MAIN(orv::test::TestGuiSizes)
#include "tst_gui_sizes.moc"
