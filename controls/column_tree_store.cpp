// SPDX-License-Identifier: MIT
#include "controls/column_tree_store.h"

#include <algorithm>

namespace orv::controls {

// Keeps a tree of heap-allocated records behind Qt's model interface and answers the column tree's
// roles from them. An index made here carries its record's address, so a lookup turns the index
// back into the record and moves up or down from there; m_root stands for the invalid index.
// Changes to rows or columns happen between Qt's begin and end calls, which keeps attached views
// in step. Cells come into being with a row's first text, not with the row itself.
CColumnTreeStore::CColumnTreeStore(QObject* parent) : QAbstractItemModel(parent) {}

CColumnTreeStore::~CColumnTreeStore() = default;

CColumnTreeStore::Row* CColumnTreeStore::RowOf(const QModelIndex& index) const {
    return Owns(index) ? static_cast<Row*>(index.internalPointer()) : nullptr;
}

// An index that is not one of these rows falls back to the root, so callers must reject a foreign
// parent first, or it would be taken for the top level.
const CColumnTreeStore::Row& CColumnTreeStore::ParentRow(const QModelIndex& parent) const {
    const Row* row = RowOf(parent);
    return row ? *row : m_root;
}

QModelIndex CColumnTreeStore::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() && !Owns(parent)) return {};
    const Row& p = ParentRow(parent);
    if (row < 0 || row >= static_cast<int>(p.children.size()) || column < 0 || column >= std::max(m_columns, 1))
        return {};
    return createIndex(row, column, p.children[static_cast<std::size_t>(row)].get());
}

QModelIndex CColumnTreeStore::parent(const QModelIndex& child) const {
    const Row* row = RowOf(child);
    // Top-level rows hang off m_root, which has no index of its own, so their parent is the
    // invalid index.
    if (!row || row->parent == &m_root) return {};
    return createIndex(row->parent->row, 0, row->parent);
}

int CColumnTreeStore::rowCount(const QModelIndex& parent) const {
    // Only column 0 has children, the usual Qt convention; otherwise each cell of a row would
    // appear to repeat its subtree.
    if (parent.isValid() && (!Owns(parent) || parent.column() != 0)) return 0;
    return static_cast<int>(ParentRow(parent).children.size());
}

// Column 0 exists even without header sections, so rows can be made and
// navigated before any column is.
int CColumnTreeStore::columnCount(const QModelIndex&) const { return std::max(m_columns, 1); }

bool CColumnTreeStore::hasChildren(const QModelIndex& parent) const { return rowCount(parent) > 0; }

QVariant CColumnTreeStore::data(const QModelIndex& index, int role) const {
    const Row* row = RowOf(index);
    if (!row) return {};
    const auto column = static_cast<std::size_t>(index.column());
    switch (role) {
        case ColumnTree::CellTextRole:
            if (column < row->cells.size()) return row->cells[column].text;
            return {};
        case ColumnTree::CellBackgroundRole:
            if (column < row->cells.size()) return row->cells[column].background;
            return {};
        case ColumnTree::CellValueRole:
            if (column < row->cells.size()) return row->cells[column].value;
            return {};
        default: break;
    }
    if (column != 0) return {};
    switch (role) {
        case ColumnTree::ItemDataRole: return QVariant::fromValue(row->key);
        case ColumnTree::ImageRole: return row->images ? QVariant(row->image) : QVariant();
        case ColumnTree::SelectedImageRole: return row->images ? QVariant(row->selectedImage) : QVariant();
        default: return {};
    }
}

Qt::ItemFlags CColumnTreeStore::flags(const QModelIndex& index) const {
    return RowOf(index) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QModelIndex CColumnTreeStore::Insert(const QModelIndex& parent, int row, bool images, int image, int selectedImage) {
    if (parent.isValid() && !Owns(parent)) return {};
    Row& p = const_cast<Row&>(ParentRow(parent.siblingAtColumn(0)));
    const int count = static_cast<int>(p.children.size());
    if (row < 0 || row > count) row = count;

    auto made = std::make_unique<Row>();
    made->parent = &p;
    made->row = row;
    made->images = images;
    made->image = image;
    made->selectedImage = selectedImage;

    beginInsertRows(parent.siblingAtColumn(0), row, row);
    Row* inserted = p.children.insert(p.children.begin() + row, std::move(made))->get();
    // Rows after the new one move down a place: inserting at 1 among three turns the old 1 and 2
    // into 2 and 3. This must precede endInsertRows, because views may then call parent(), which
    // reads these numbers.
    for (std::size_t i = static_cast<std::size_t>(row) + 1; i < p.children.size(); ++i) p.children[i]->row = int(i);
    endInsertRows();
    return createIndex(row, 0, inserted);
}

bool CColumnTreeStore::SetText(const QModelIndex& index, int column, const QString& text, int columns,
                               const QColor& background) {
    Row* row = RowOf(index);
    if (!row || column < 0) return false;
    // The first text fixes the row's cell count. If columns was 2 then, a later call for column 2
    // gives false even when it passes a larger count.
    if (row->cells.empty() && columns > 0) {
        Cell blank;
        blank.background = background;
        row->cells.assign(static_cast<std::size_t>(columns), blank);
    }
    if (column >= static_cast<int>(row->cells.size())) return false;
    row->cells[static_cast<std::size_t>(column)].text = text;
    const QModelIndex cell = createIndex(row->row, column, row);
    emit dataChanged(cell, cell, {ColumnTree::CellTextRole});
    return true;
}

bool CColumnTreeStore::SetKey(const QModelIndex& index, quintptr key) {
    Row* row = RowOf(index);
    if (!row) return false;
    row->key = key;
    return true;
}

void CColumnTreeStore::Clear() {
    beginResetModel();
    m_root.children.clear();
    endResetModel();
}

void CColumnTreeStore::SetColumnCount(int columns) {
    columns = std::max(columns, 0);
    // Compares the offered counts, which never fall below 1: going from 0 to 3 announces columns 1
    // and 2, going from 0 to 1 announces nothing. Cells already stored are left alone.
    const int before = columnCount();
    const int after = std::max(columns, 1);
    if (after > before) {
        beginInsertColumns(QModelIndex(), before, after - 1);
        m_columns = columns;
        endInsertColumns();
    } else if (after < before) {
        beginRemoveColumns(QModelIndex(), after, before - 1);
        m_columns = columns;
        endRemoveColumns();
    } else {
        m_columns = columns;
    }
}

}  // namespace orv::controls
