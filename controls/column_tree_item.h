// SPDX-License-Identifier: MIT
#pragma once

// A row of a column tree, whatever model holds it. The handle follows its
// row while rows are inserted or removed around it and turns null when the
// row itself goes, so callers may keep it across changes. It converts to
// the row's column-0 index for the tree view's own functions.

#include <QMetaType>
#include <QModelIndex>
#include <QPersistentModelIndex>

#include <cstddef>

namespace orv::controls {

class CColumnTreeItem {
public:
    CColumnTreeItem() = default;
    // The row of `index`, whichever column it names.
    explicit CColumnTreeItem(const QModelIndex& index);

    explicit operator bool() const { return m_index.isValid(); }
    QModelIndex index() const { return m_index; }
    operator QModelIndex() const { return m_index; }

    // Null for a root row and for a null item.
    CColumnTreeItem parent() const;
    CColumnTreeItem child(int row) const;
    int childCount() const;
    // The row of `child` among this row's children, or -1.
    int indexOfChild(const CColumnTreeItem& child) const;
    // Position among its siblings, -1 for a null item.
    int row() const { return m_index.isValid() ? m_index.row() : -1; }

    friend bool operator==(const CColumnTreeItem& a, const CColumnTreeItem& b) { return a.m_index == b.m_index; }
    friend bool operator==(const CColumnTreeItem& a, std::nullptr_t) { return !a; }

private:
    QPersistentModelIndex m_index;
};

}  // namespace orv::controls

Q_DECLARE_METATYPE(orv::controls::CColumnTreeItem)
