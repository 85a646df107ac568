// SPDX-License-Identifier: MIT
#include "app/gui/side_panes.h"

#include "app/document/app_doc.h"
#include "app/document/contact_groups.h"
#include "app/gui/app_view.h"
#include "app/gui/contact_card.h"
#include "app/gui/groups_list.h"
#include "app/gui/main_frame.h"
#include "app/gui/resource.h"
#include "app/gui/upcoming_wnd.h"

#include <QCoreApplication>
#include <QDockWidget>

#include <algorithm>

using namespace orv::doc;

namespace orv::gui {

// Wires the view's signals to the docked panes, and the panes' signals back to the view and the
// document. A new caret contact refreshes the card, a changed book refreshes the groups and a
// visible birthdays window, and a chosen group or birthday goes to the view. The contacts are read
// from the document at each refresh, so this class keeps no copy that could fall behind.
CSidePanes::CSidePanes(CMainFrame& frame, CAppView& view, CAppDoc& doc)
    : QObject(&frame), m_frame(frame), m_view(view), m_doc(doc), m_pCard(new CContactCard), m_pGroups(new CGroupsList) {
    QDockWidget* card =
        frame.AddDock(Qt::RightDockWidgetArea, m_pCard, ID_VIEW_CONTACT_CARD,
                      QCoreApplication::translate("SidePanes", "Contact Card"), QStringLiteral("contactCardDock"));
    QDockWidget* groups =
        frame.AddDock(Qt::LeftDockWidgetArea, m_pGroups, ID_VIEW_GROUPS,
                      QCoreApplication::translate("SidePanes", "Groups"), QStringLiteral("groupsDock"));
    // Narrow beside the tree until the user widens them (the saved layout
    // has the widths the user left).
    const int width = frame.width();
    // A frame 1280 wide gives 256 and 142; one 1920 wide would give 384 and 213, held to 320 and
    // 180.
    frame.resizeDocks({card, groups}, {std::clamp(width / 5, 220, 320), std::clamp(width / 9, 120, 180)},
                      Qt::Horizontal);

    connect(&view, &CAppView::caretContactChanged, this, &CSidePanes::ShowCaretContact);
    connect(&view, &CAppView::bookChanged, this, &CSidePanes::UpdateGroups);
    connect(m_pGroups, &CGroupsList::groupChosen, &view, &CAppView::SetGroupFilter);
    connect(m_pGroups, &CGroupsList::contactsDropped, this,
            [this](const std::vector<quint32>& keys, const orv::Bytes& group) { AddToGroup(m_doc, keys, group); });
    frame.GetCommands().Connect(ID_VIEW_UPCOMING_BIRTHDAYS, this, &CSidePanes::OnUpcomingBirthdays);
    // The signals tell only of later changes, so the panes take the present state here.
    ShowCaretContact(view.GetCaretContact());
    UpdateGroups();
}

// Key 0 means no contact and passes null without a lookup.
void CSidePanes::ShowCaretContact(quint32 key) { m_pCard->ShowContact(key ? m_doc.m_contacts.find(key) : nullptr); }

void CSidePanes::UpdateGroups() {
    m_pGroups->SetGroups(BookGroups(m_doc.m_contacts), m_doc.m_contacts.size());
    // The view shows every contact again after another book came.
    if (m_view.GetGroupFilter() != m_pGroups->GetGroup()) m_pGroups->ChooseGroup(m_view.GetGroupFilter());
    // A hidden window may go stale, since OnUpcomingBirthdays fills it again before showing it.
    if (m_pUpcoming && m_pUpcoming->isVisible()) m_pUpcoming->Fill(m_doc.m_contacts);
}

void CSidePanes::OnUpcomingBirthdays() {
    // Made at the first call and then reused, so the connection exists once and a choice selects
    // once.
    if (!m_pUpcoming) {
        m_pUpcoming = new CUpcomingWnd(&m_frame);
        connect(m_pUpcoming, &CUpcomingWnd::contactChosen, &m_view, &CAppView::SelectContact);
    }
    m_pUpcoming->Fill(m_doc.m_contacts);
    m_pUpcoming->show();
    m_pUpcoming->raise();
    m_pUpcoming->activateWindow();
}

}  // namespace orv::gui
