// SPDX-License-Identifier: MIT
#pragma once

// The rows a column tree draws as highlighted: the user's selection. Rows
// are kept as persistent indexes, so they follow inserts and moves around
// them and drop out when they are removed. A selection may hold every row
// of a large tree (Select All), so membership, which every drawn row asks
// for, is answered from a hash that is made again only after the set or
// the model's rows changed.

#include <QList>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QSet>

namespace orv::controls {

class CColumnTreeHighlight {
public:
    bool Contains(const QModelIndex& index) const;
    int Count() const;
    bool IsEmpty() const { return Count() == 0; }
    // Whether the set is this one row and no other.
    bool IsOnly(const QModelIndex& index) const;

    // Each returns whether the set changed.
    bool Clear();
    bool Add(const QModelIndex& index);
    bool Remove(const QModelIndex& index);
    // The set becomes these rows (column 0 of each, invalid ones left out).
    bool Assign(const QList<QModelIndex>& rows);

    // The rows, in the order the tree shows them.
    QList<QModelIndex> Rows() const;

    // After the model inserted, removed, moved or reset rows.
    void ModelChanged() { m_stale = true; }

    // Whether `a` comes before `b` in the tree: parents before their
    // children, siblings by row.
    static bool InTreeOrder(const QModelIndex& a, const QModelIndex& b);

private:
    void Refresh() const;

    mutable QList<QPersistentModelIndex> m_rows;
    mutable QSet<QModelIndex> m_lookup;
    mutable bool m_stale = false;
};

}  // namespace orv::controls
