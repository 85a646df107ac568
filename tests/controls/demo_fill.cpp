// SPDX-License-Identifier: MIT
#include "tests/controls/demo_fill.h"

#include "controls/column_tree_wnd.h"

#include <QPainter>
#include <QPixmap>

namespace orv::test {

using namespace orv::controls;

namespace {

// Fills a column tree with invented contacts, each with an address and two events below it.
// FillDemo sets up the columns, then the icons drawn by MakeIcon, then the rows, picking names,
// towns and dates from fixed tables by remainders of the contact's index, so the same count gives
// the same content. The icons are pixmaps, so the application object must exist before the call.
QIcon MakeIcon(const QColor& fill, bool round) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(fill.darker(160));
    p.setBrush(fill);
    if (round)
        p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    else
        p.drawRect(QRectF(3.5, 1.5, 9, 13));
    return QIcon(pm);
}

// FillDemo takes its remainders with the sizes of these tables written out as numbers: 8, 8, 6, 3
// and 6. Change a table's length and its remainder together, or entries are missed or read past
// the end.
const char* const kFirst[] = {"Ada", "Bruno", "Chiara", "Dmitri", "Elif", "Farid", "Greta", "Hiro"};
const char* const kLast[] = {"Lovel", "Marsh", "Okafor", "Petrov", "Quinn", "Rossi", "Sato", "Novak"};
const char* const kTown[] = {"Leeds", "Bergen", "Porto", "Graz", "Turku", "Lyon"};
const char* const kEvent[] = {"Birthday", "Meeting", "Gig"};
const char* const kMonth[] = {"January", "March", "May", "July", "September", "November"};

}  // namespace

void FillDemo(CColumnTreeWnd& wnd, int contacts) {
    wnd.InsertColumn(0, QStringLiteral("Contact"), 200);
    wnd.UpdateColumns();
    wnd.InsertColumn(1, QString(), 240);
    wnd.UpdateColumns();
    wnd.InsertColumn(2, QString(), 160);
    wnd.UpdateColumns();
    wnd.InsertColumn(3, QString(), 160);
    wnd.UpdateColumns();

    CColumnTreeCtrl& tree = wnd.GetTreeCtrl();
    tree.SetImageList({MakeIcon(QColor(90, 140, 220), true), MakeIcon(QColor(235, 235, 225), false)});

    // Holds back repainting while the rows go in; the matching call at the end must be reached.
    wnd.setUpdatesEnabled(false);
    tree.DeleteAllItems();
    for (int i = 0; i < contacts; ++i) {
        const QString first = QString::fromLatin1(kFirst[i % 8]);
        // The last name moves on after every eight contacts: 9 is Bruno Marsh, and 64 is Ada Lovel
        // again.
        const QString last = QString::fromLatin1(kLast[(i / 8) % 8]);
        CColumnTreeItem contact = tree.InsertItem(QStringLiteral("Contact"), 0, 0);
        // Counts from 1, so no contact carries 0.
        tree.SetItemData(contact, quintptr(i + 1));
        tree.SetItemText(contact, 1, first + QStringLiteral(".") + last);
        tree.SetItemText(contact, 2,
                         first.toLower() + QStringLiteral("@") + last.toLower() + QStringLiteral(".example"));

        CColumnTreeItem address = tree.InsertItem(QStringLiteral("Address"), 1, 1, contact);
        tree.SetItemText(address, 1, QString::number(1 + i % 97));
        tree.SetItemText(address, 2, QStringLiteral("Long Meadow Lane, behind the old mill"));
        tree.SetItemText(address, 3, QString::fromLatin1(kTown[i % 6]));

        for (int e = 0; e < 2; ++e) {
            // Neighbouring values of e give different remainders, so a contact's two events are
            // never of the same kind.
            const int k = (i + e) % 3;
            CColumnTreeItem event = tree.InsertItem(QString::fromLatin1(kEvent[k]), 1, 1, contact);
            // Hours run from 09 to 18 and days from 01 to 28, which every month has. For i = 5 and
            // e = 1 the text is "15:00 Friday, January 17, 2024"; the weekday is fixed and not
            // worked out from the date.
            tree.SetItemText(event, 1,
                             QStringLiteral("%1:00 Friday, %2 %3, 2024")
                                 .arg(9 + (i + e) % 10, 2, 10, QLatin1Char('0'))
                                 .arg(QString::fromLatin1(kMonth[(i + e) % 6]))
                                 .arg(1 + (i * 3 + e) % 28, 2, 10, QLatin1Char('0')));
            tree.SetItemText(event, 2, k == 2 ? QStringLiteral("Front row, bring earplugs") : QString());
        }
        if (i % 7 == 0) tree.expandItem(contact);
    }
    wnd.setUpdatesEnabled(true);
}

}  // namespace orv::test
