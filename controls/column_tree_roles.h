// SPDX-License-Identifier: MIT
#pragma once

// What a column tree asks its model for. A row's cells are the items in the
// row's columns (column i is the cell under header section i); what belongs
// to the whole row lives on its column 0. Any model that answers these roles
// can be shown; a role without an answer reads as written below.

#include <Qt>

namespace orv::controls {

namespace ColumnTree {

enum Role : int {
    // QString shown in the cell. No answer: the row has no cell in that
    // column; a row whose column 0 has none has no cells at all (no texts,
    // no focus rectangle).
    CellTextRole = Qt::UserRole + 0x100,
    // QColor behind the cell's text while the row is not highlighted. No
    // answer: the tree's window colour at the time of drawing.
    CellBackgroundRole,
    // int kept with the cell for the caller. No answer: 0.
    CellValueRole,
    // quintptr, the caller's key for the row (column 0). No answer: 0.
    ItemDataRole,
    // int, index into the tree's image list (column 0). No answer or -1: no
    // image, and no room is kept for one.
    ImageRole,
    // int, the image the row shows while it is the caret (column 0). No
    // answer: the row's image.
    SelectedImageRole,
    // bool: the tree expands the row when it arrives, through a model reset
    // or an insert (column 0). No answer: collapsed.
    StartExpandedRole,
};

}  // namespace ColumnTree

}  // namespace orv::controls
