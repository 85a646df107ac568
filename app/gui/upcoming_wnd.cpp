// SPDX-License-Identifier: MIT
#include "app/gui/upcoming_wnd.h"

#include "app/document/contact_edits.h"
#include "app/document/upcoming_events.h"
#include "app/gui/days_to_go.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace orv::doc;

namespace orv::gui {

namespace {
// Lists a contact book's coming events in a five-column tree and reports the contact of a chosen
// row. The constructor builds the widgets once and leaves the list empty; each Fill throws the
// rows away and makes them anew from the book and the day given. A row holds no pointer into the
// book, only its contact's key, kept in column 0 under kKeyRole: choosing a row emits that key,
// and the next Fill uses it to select the same contact again.
constexpr int kKeyRole = Qt::UserRole;
}  // namespace

CUpcomingWnd::CUpcomingWnd(QWidget* parent)
    : QDialog(parent), m_pList(new QTreeWidget(this)), m_pEmpty(new QLabel(this)) {
    setObjectName(QStringLiteral("upcomingBirthdays"));
    setWindowTitle(QCoreApplication::translate("UpcomingBirthdays", "Upcoming Birthdays"));
    m_pList->setObjectName(QStringLiteral("upcomingList"));
    m_pList->setAccessibleName(
        QCoreApplication::translate("UpcomingBirthdays", "Upcoming birthdays and anniversaries"));
    m_pList->setRootIsDecorated(false);
    m_pList->setUniformRowHeights(true);
    m_pList->setHeaderLabels({QCoreApplication::translate("UpcomingBirthdays", "When"),
                              QCoreApplication::translate("UpcomingBirthdays", "Date"),
                              QCoreApplication::translate("UpcomingBirthdays", "Contact"),
                              QCoreApplication::translate("UpcomingBirthdays", "Event"),
                              QCoreApplication::translate("UpcomingBirthdays", "Years")});
    m_pList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_pList->header()->setStretchLastSection(true);
    m_pEmpty->setText(
        QCoreApplication::translate("UpcomingBirthdays", "No birthdays or anniversaries in the next %1 days.")
            .arg(kDays));
    // Close has the reject role, so a click on it arrives as rejected, not accepted.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QCoreApplication::translate("UpcomingBirthdays", "The next %1 days; double-click one to select its contact.")
            .arg(kDays),
        this));
    layout->addWidget(m_pList, 1);
    layout->addWidget(m_pEmpty);
    layout->addWidget(buttons);
    const auto choose = [this](QTreeWidgetItem* item) {
        if (item) emit contactChosen(item->data(0, kKeyRole).toUInt());
    };
    // Enter, and a double-click also where a style activates items on one click.
    connect(m_pList, &QTreeWidget::itemActivated, this, [choose](QTreeWidgetItem* item) { choose(item); });
    connect(m_pList, &QTreeWidget::itemDoubleClicked, this, [choose](QTreeWidgetItem* item) { choose(item); });
    setMinimumSize(360, 240);
    resize(560, 380);
}

void CUpcomingWnd::Fill(const orv::ContactBook& book, QDate today) {
    // Read before clear(), which deletes the items; 0 stands for no current row.
    const quint32 before = m_pList->currentItem() ? m_pList->currentItem()->data(0, kKeyRole).toUInt() : 0;
    m_pList->clear();
    const QLocale locale;
    for (const UpcomingEvent& each : UpcomingEvents(book, today, kDays)) {
        const orv::Contact* contact = book.find(each.key);
        if (!contact) continue;
        auto* item = new QTreeWidgetItem(m_pList);
        item->setText(0, DaysToGoText(each.next.days));
        // Weekday, day and month without the year, such as "Fri 3 May": within kDays days no date
        // comes twice.
        item->setText(1, locale.toString(each.next.date, QStringLiteral("ddd d MMMM")));
        item->setText(2, ContactName(each.key, *contact));
        item->setText(3, each.birthday ? QCoreApplication::translate("UpcomingBirthdays", "Birthday")
                                       : QCoreApplication::translate("UpcomingBirthdays", "Anniversary"));
        // Without a number of years the last column stays empty; with 40 it reads "turns 40" or
        // "40 years".
        if (each.next.years)
            item->setText(4, each.birthday
                                 ? QCoreApplication::translate("UpcomingBirthdays", "turns %1").arg(*each.next.years)
                                 : QCoreApplication::translate("UpcomingBirthdays", "%1 years").arg(*each.next.years));
        item->setData(0, kKeyRole, each.key);
        // A contact with both events in the period has two rows with one key; the later row ends
        // up current, whichever was before.
        if (each.key == before) m_pList->setCurrentItem(item);
    }
    // Counts the rows made, not the events found, so the note also appears when every event was
    // skipped for want of its contact.
    m_pEmpty->setVisible(m_pList->topLevelItemCount() == 0);
}

}  // namespace orv::gui
