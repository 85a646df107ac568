// SPDX-License-Identifier: MIT
#include "app/gui/groups_list.h"

#include "app/files/text_codec.h"
#include "app/gui/contact_transfer.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>

using orv::files::BytesToDisplay;

namespace orv::gui {

namespace {

// A group's item holds its name's bytes; "All contacts" holds none.
constexpr int kGroupRole = Qt::UserRole;

// Gives no value both for a null item and for an item without the role's data, so an empty spot in
// the list and "All contacts" read alike. A group whose name is empty still has a value, so test
// the optional, not the bytes.
std::optional<orv::Bytes> GroupOf(const QListWidgetItem* item) {
    if (!item) return std::nullopt;
    const QVariant name = item->data(kGroupRole);
    if (!name.isValid()) return std::nullopt;
    return name.toByteArray().toStdString();
}

}  // namespace

CGroupsList::CGroupsList(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("groupsList"));
    setAccessibleName(QCoreApplication::translate("GroupsList", "Groups"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    viewport()->setAcceptDrops(true);
    // Clearing and refilling the list changes the current item too; m_filling keeps those changes
    // from being reported as the user's choice.
    connect(this, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (!m_filling && item) emit groupChosen(GroupOf(item));
    });
    // Puts "All contacts" in the list from the start; nothing was chosen before, so no signal goes
    // out.
    SetGroups({}, 0);
}

void CGroupsList::SetGroups(const std::vector<doc::GroupCount>& groups, std::size_t contacts) {
    // Taken before clear(), which deletes the items; the result holds its own bytes.
    const std::optional<orv::Bytes> chosen = GetGroup();
    m_filling = true;
    clear();
    auto* all = new QListWidgetItem(QCoreApplication::translate("GroupsList", "All contacts (%1)").arg(contacts), this);
    all->setToolTip(QCoreApplication::translate("GroupsList", "Show every contact of the book"));
    QListWidgetItem* current = all;
    for (const doc::GroupCount& group : groups) {
        auto* item = new QListWidgetItem(QCoreApplication::translate("GroupsList", "%1 (%2)")
                                             .arg(BytesToDisplay(group.name))
                                             .arg(qulonglong(group.count)),
                                         this);
        item->setData(kGroupRole, QByteArray::fromStdString(group.name));
        item->setToolTip(QCoreApplication::translate(
            "GroupsList", "Show the contacts of this group; drop contacts here to add them to it"));
        // Compares the stored bytes, not the label, which also carries the count.
        if (chosen && *chosen == group.name) current = item;
    }
    // Set while m_filling still holds, so a group that stays chosen is not announced again. If
    // "Friends" was chosen and is missing from the new groups, current is still the first item and
    // one groupChosen without a group follows.
    setCurrentItem(current);
    m_filling = false;
    // The chosen group went: the tree shows every contact again.
    if (chosen && current == all) emit groupChosen(std::nullopt);
}

std::optional<orv::Bytes> CGroupsList::GetGroup() const { return GroupOf(currentItem()); }

// No group equals the value of the "All contacts" item, so it finds row 0. When nothing matches,
// the choice stays as it was.
bool CGroupsList::ChooseGroup(const std::optional<orv::Bytes>& group) {
    for (int i = 0; i < count(); ++i)
        if (GroupOf(item(i)) == group) {
            // Goes through currentItemChanged, so groupChosen is emitted if another row was
            // current.
            setCurrentRow(i);
            return true;
        }
    return false;
}

QListWidgetItem* CGroupsList::GroupItemAt(const QPoint& pos) const {
    QListWidgetItem* target = itemAt(pos);
    return GroupOf(target) ? target : nullptr;
}

// Looks only at what is dragged, not at where: a drag may enter over "All contacts" and move on to
// a group. An ignored enter would keep the move events from coming.
void CGroupsList::dragEnterEvent(QDragEnterEvent* event) {
    if (!DraggedContactsOf(event->mimeData()).empty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void CGroupsList::dragMoveEvent(QDragMoveEvent* event) {
    // Only a group takes contacts; "All contacts" has them all.
    if (GroupItemAt(event->position().toPoint()) && !DraggedContactsOf(event->mimeData()).empty()) {
        // A copy whatever action was proposed: the contacts join the group and leave nothing.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void CGroupsList::dropEvent(QDropEvent* event) {
    const std::vector<quint32> keys = DraggedContactsOf(event->mimeData());
    // A copy of the name, so it stays valid if a slot of contactsDropped refills the list and
    // deletes the item.
    const std::optional<orv::Bytes> group = GroupOf(GroupItemAt(event->position().toPoint()));
    if (keys.empty() || !group) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    emit contactsDropped(keys, *group);
}

}  // namespace orv::gui
