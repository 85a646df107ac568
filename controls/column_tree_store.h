// SPDX-License-Identifier: MIT
#pragma once

// The rows a column tree keeps itself: a tree of plain records with their
// cells, key and images, answering the column tree's roles. No object per
// row beyond its record; a row's children are held in order and each knows
// its place, so finding a parent is constant time.

#include "controls/column_tree_roles.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QString>

#include <memory>
#include <vector>

namespace orv::controls {

class CColumnTreeStore final : public QAbstractItemModel {
    Q_OBJECT

public:
    explicit CColumnTreeStore(QObject* parent = nullptr);
    ~CColumnTreeStore() override;

    // A new row at `row` under `parent` (-1 or past the end: last), without
    // cells. With `images` the row gets the two image indices; without, it
    // has no image at all. Returns the row's index, invalid when `parent`
    // is not one of these rows.
    QModelIndex Insert(const QModelIndex& parent, int row, bool images, int image, int selectedImage);

    // Stores the text of one cell. A row without cells first gets `columns`
    // empty cells with `background`; a column at or past the row's cells
    // stores nothing and gives false.
    bool SetText(const QModelIndex& index, int column, const QString& text, int columns, const QColor& background);
    bool SetKey(const QModelIndex& index, quintptr key);

    // Removes every row.
    void Clear();

    // The number of columns each row offers (the header's count).
    void SetColumnCount(int columns);

    // Whether `index` is one of these rows.
    bool Owns(const QModelIndex& index) const { return index.isValid() && index.model() == this; }

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Cell {
        QString text;
        QColor background;
        int value = 0;
    };
    struct Row {
        Row* parent = nullptr;
        int row = 0;  // place among the parent's children
        std::vector<std::unique_ptr<Row>> children;
        std::vector<Cell> cells;  // empty: the row has no cells
        quintptr key = 0;
        int image = -1;
        int selectedImage = -1;
        bool images = false;
    };

    Row* RowOf(const QModelIndex& index) const;
    const Row& ParentRow(const QModelIndex& parent) const;

    Row m_root;
    int m_columns = 0;
};

}  // namespace orv::controls
