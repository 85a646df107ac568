// SPDX-License-Identifier: MIT
#pragma once
// View > Upcoming Birthdays: the birthdays and anniversaries of the next 30
// days, soonest first, with the age each turns (the years married) and how
// far off it is ("today", "tomorrow", "in 5 days"). A double-click or Enter
// on one selects its contact in the tree. It stays open beside the window
// and follows the book.

#include <QDate>
#include <QDialog>
#include <QtGlobal>

#include "model/contact_book.h"

class QTreeWidget;
class QLabel;

namespace orv::gui {

class CUpcomingWnd : public QDialog {
    Q_OBJECT

public:
    static constexpr int kDays = 30;

    explicit CUpcomingWnd(QWidget* parent = nullptr);

    // Lists the book's birthdays and anniversaries from `today` on.
    void Fill(const orv::ContactBook& book, QDate today = QDate::currentDate());
    QTreeWidget* GetList() const { return m_pList; }

signals:
    void contactChosen(quint32 key);

private:
    QTreeWidget* m_pList;
    QLabel* m_pEmpty;
};

}  // namespace orv::gui
