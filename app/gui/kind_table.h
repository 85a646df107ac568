// SPDX-License-Identifier: MIT
#pragma once
// A list of texts with kinds (phones, e-mail addresses, web addresses) as
// the contact editor shows it: a table of kind and text, the kind chosen
// from a list or typed, each row keeping which stored row it shows.

#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QVariant>

#include <vector>

#include "app/document/kind_text.h"
#include "app/files/text_codec.h"
#include "serialization/types.h"

namespace orv::gui {

// The table of kinds (from `kinds`, which must outlive it) and texts
// headed `what`.
QTableWidget* KindTable(QWidget* parent, const QString& what, const QStringList* kinds);

// Stored rows (phones or e-mail addresses), each showing its kind as it
// reads and its text, and keeping the index of the stored row it shows.
template <class Row>
void FillTable(QTableWidget* table, const std::vector<Row>& rows, orv::Bytes Row::*text) {
    table->setRowCount(0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int at = table->rowCount();
        table->insertRow(at);
        auto* kind = new QTableWidgetItem(doc::KindToDisplay(rows[i].m_kind));
        kind->setData(Qt::UserRole, int(i));
        table->setItem(at, 0, kind);
        table->setItem(at, 1, new QTableWidgetItem(files::BytesToDisplay(rows[i].*text)));
    }
}

QString CellText(const QTableWidget* table, int row, int column);

// The stored row a table row shows; none for a row the user added. A row
// keeps what the dialog does not show of its stored row, also when rows
// above it go.
template <class Row>
const Row* StoredRow(const QTableWidget* table, int row, const std::vector<Row>& stored) {
    const QTableWidgetItem* item = table->item(row, 0);
    const QVariant source = item ? item->data(Qt::UserRole) : QVariant();
    if (!source.isValid()) return nullptr;
    const int at = source.toInt();
    return at >= 0 && std::size_t(at) < stored.size() ? &stored[std::size_t(at)] : nullptr;
}

void RemoveRow(QTableWidget* table);

}  // namespace orv::gui
