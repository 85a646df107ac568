// SPDX-License-Identifier: MIT
#pragma once
// The book's groups beside the tree: "All contacts" and each group with the
// number of its contacts. Choosing one narrows the tree to the group;
// contacts dragged from the tree onto a group are added to it.

#include <QListWidget>
#include <QtGlobal>

#include <optional>
#include <vector>

#include "app/document/contact_groups.h"
#include "serialization/types.h"

namespace orv::gui {

class CGroupsList : public QListWidget {
    Q_OBJECT

public:
    explicit CGroupsList(QWidget* parent = nullptr);

    // The groups and the book's number of contacts; the chosen group stays
    // chosen while the book has it, else "All contacts" is.
    void SetGroups(const std::vector<doc::GroupCount>& groups, std::size_t contacts);
    // The chosen group; none for "All contacts".
    std::optional<orv::Bytes> GetGroup() const;
    // Chooses the group (none: "All contacts"); false when there is no such group.
    bool ChooseGroup(const std::optional<orv::Bytes>& group);

signals:
    void groupChosen(const std::optional<orv::Bytes>& group);
    // Contacts of the tree were dropped on a group.
    void contactsDropped(const std::vector<quint32>& keys, const orv::Bytes& group);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QListWidgetItem* GroupItemAt(const QPoint& pos) const;
    bool m_filling = false;
};

}  // namespace orv::gui
