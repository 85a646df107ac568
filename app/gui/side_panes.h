// SPDX-License-Identifier: MIT
#pragma once
// The panes beside the tree and what they follow: the contact card (right)
// shows the caret row's contact, the groups list (left) narrows the tree
// and takes contacts dropped on a group, and View > Upcoming Birthdays opens
// the list of the next birthdays, whose contact a double-click selects.

#include <QObject>

namespace orv::doc {
class CAppDoc;
}  // namespace orv::doc

namespace orv::gui {

class CAppView;
class CContactCard;
class CGroupsList;
class CMainFrame;
class CUpcomingWnd;

class CSidePanes : public QObject {
    Q_OBJECT

public:
    // Adds the panes to the frame (a child of it) and connects their
    // commands.
    CSidePanes(CMainFrame& frame, CAppView& view, doc::CAppDoc& doc);

    CContactCard* GetCard() const { return m_pCard; }
    CGroupsList* GetGroups() const { return m_pGroups; }
    // The upcoming birthdays, once View > Upcoming Birthdays opened it; else null.
    CUpcomingWnd* GetUpcoming() const { return m_pUpcoming; }

private:
    void ShowCaretContact(quint32 key);
    void UpdateGroups();
    void OnUpcomingBirthdays();

    CMainFrame& m_frame;
    CAppView& m_view;
    doc::CAppDoc& m_doc;
    CContactCard* m_pCard;
    CGroupsList* m_pGroups;
    CUpcomingWnd* m_pUpcoming = nullptr;
};

}  // namespace orv::gui
