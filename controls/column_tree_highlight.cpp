// SPDX-License-Identifier: MIT
#include "controls/column_tree_highlight.h"

#include <QAbstractItemModel>

#include <algorithm>
#include <vector>

namespace orv::controls {

namespace {

// Holds a set of rows twice: as a list of persistent indexes, which the model keeps up to date,
// and as a hash of plain indexes, which answers lookups. Plain indexes go out of date when rows
// move, so a stale flag makes the next query rebuild the hash from the list. Queries and changes
// first reduce an index to column 0, so a row counts once whichever cell names it.
QModelIndex RowIndex(const QModelIndex& index) { return index.isValid() ? index.siblingAtColumn(0) : QModelIndex(); }

// The rows from the top of the tree down to `index`.
std::vector<int> PathOf(QModelIndex index) {
    std::vector<int> path;
    for (; index.isValid(); index = index.parent()) path.push_back(index.row());
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

void CColumnTreeHighlight::Refresh() const {
    if (!m_stale) return;
    // Removed rows leave invalid indexes in the list; left there, they would enter the hash as one
    // invalid entry and be counted.
    m_rows.removeIf([](const QPersistentModelIndex& row) { return !row.isValid(); });
    m_lookup.clear();
    m_lookup.reserve(m_rows.size());
    for (const QPersistentModelIndex& row : m_rows) m_lookup.insert(row);
    m_stale = false;
}

bool CColumnTreeHighlight::Contains(const QModelIndex& index) const {
    if (!index.isValid()) return false;
    Refresh();
    return m_lookup.contains(RowIndex(index));
}

int CColumnTreeHighlight::Count() const {
    Refresh();
    return static_cast<int>(m_lookup.size());
}

bool CColumnTreeHighlight::IsOnly(const QModelIndex& index) const { return Count() == 1 && Contains(index); }

bool CColumnTreeHighlight::Clear() {
    // Counting refreshes first, so a set whose rows have all left the model reports no change.
    const bool had = Count() > 0;
    m_rows.clear();
    m_lookup.clear();
    m_stale = false;
    return had;
}

bool CColumnTreeHighlight::Add(const QModelIndex& index) {
    const QModelIndex row = RowIndex(index);
    // Contains has refreshed by now, so list and hash agree and both can take the row without a
    // rebuild.
    if (!row.isValid() || Contains(row)) return false;
    m_rows.append(QPersistentModelIndex(row));
    m_lookup.insert(row);
    return true;
}

bool CColumnTreeHighlight::Remove(const QModelIndex& index) {
    const QModelIndex row = RowIndex(index);
    if (!Contains(row)) return false;
    m_rows.removeIf([&row](const QPersistentModelIndex& each) { return each == row; });
    m_lookup.remove(row);
    return true;
}

bool CColumnTreeHighlight::Assign(const QList<QModelIndex>& rows) {
    QSet<QModelIndex> wanted;
    wanted.reserve(rows.size());
    for (const QModelIndex& index : rows)
        if (index.isValid()) wanted.insert(RowIndex(index));
    Refresh();
    // Compared as sets: the same rows in another order, or named twice, are no change.
    if (wanted == m_lookup) return false;
    m_rows.clear();
    m_rows.reserve(wanted.size());
    for (const QModelIndex& index : rows) {
        const QModelIndex row = RowIndex(index);
        if (row.isValid() && wanted.contains(row)) {
            m_rows.append(QPersistentModelIndex(row));
            wanted.remove(row);  // once each
        }
    }
    // The hash still holds the old rows; the next query rebuilds it.
    m_stale = true;
    return true;
}

QList<QModelIndex> CColumnTreeHighlight::Rows() const {
    Refresh();
    QList<QModelIndex> rows(m_lookup.begin(), m_lookup.end());
    std::sort(rows.begin(), rows.end(), &CColumnTreeHighlight::InTreeOrder);
    return rows;
}

bool CColumnTreeHighlight::InTreeOrder(const QModelIndex& a, const QModelIndex& b) {
    if (a.parent() == b.parent()) return a.row() < b.row();
    const std::vector<int> x = PathOf(a);
    const std::vector<int> y = PathOf(b);
    // A prefix sorts first, so row {1} precedes its child {1, 0}, which precedes {2}.
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end());
}

}  // namespace orv::controls
