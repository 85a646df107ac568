// SPDX-License-Identifier: MIT
#include "controls/column_tree_item.h"

#include <QAbstractItemModel>

namespace orv::controls {

// Wraps a persistent index reduced to column 0 and finds parents and children through that index's
// own model, so the handle needs no knowledge of the tree; a null handle gives null, 0 or -1.
CColumnTreeItem::CColumnTreeItem(const QModelIndex& index)
    : m_index(index.isValid() ? index.siblingAtColumn(0) : QModelIndex()) {}

CColumnTreeItem CColumnTreeItem::parent() const { return CColumnTreeItem(m_index.parent()); }

CColumnTreeItem CColumnTreeItem::child(int row) const {
    if (!m_index.isValid() || row < 0) return {};
    return CColumnTreeItem(m_index.model()->index(row, 0, m_index));
}

int CColumnTreeItem::childCount() const { return m_index.isValid() ? m_index.model()->rowCount(m_index) : 0; }

int CColumnTreeItem::indexOfChild(const CColumnTreeItem& child) const {
    if (!m_index.isValid() || !child || child.m_index.model() != m_index.model()) return -1;
    // Only the direct parent is compared, so a grandchild gives -1.
    return child.m_index.parent() == QModelIndex(m_index) ? child.m_index.row() : -1;
}

}  // namespace orv::controls
