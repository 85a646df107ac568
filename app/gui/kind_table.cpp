// SPDX-License-Identifier: MIT
#include "app/gui/kind_table.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QStyledItemDelegate>

namespace orv::gui {

namespace {

// The kind cell of a list: chosen from the kinds, or typed.
class CKindDelegate : public QStyledItemDelegate {
public:
    // Keeps the pointer, not a copy: the list is read each time an editor opens, so it must live
    // as long as the delegate.
    CKindDelegate(const QStringList* kinds, QObject* parent) : QStyledItemDelegate(parent), m_kinds(kinds) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        // Otherwise Enter would add the typed text to the choices of this editor.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(*m_kinds);
        return combo;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // The box is editable, so a kind that is not among the choices is shown as well.
        static_cast<QComboBox*>(editor)->setCurrentText(index.data(Qt::EditRole).toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        // Takes the text, not the index, so a typed kind counts. Only the edit role is written;
        // the stored row's index under Qt::UserRole stays with the cell.
        model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
    }

private:
    const QStringList* m_kinds;
};

}  // namespace

QTableWidget* KindTable(QWidget* parent, const QString& what, const QStringList* kinds) {
    auto* table = new QTableWidget(0, 2, parent);
    table->setHorizontalHeaderLabels({QCoreApplication::translate("ContactEditor", "Kind"), what});
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab moves on to the next field of the dialog instead of the next cell.
    table->setTabKeyNavigation(false);
    // The table does not take ownership of a delegate, so it is made the delegate's parent.
    table->setItemDelegateForColumn(0, new CKindDelegate(kinds, table));
    // As tall as its rows, so that the dialog opens showing all of them
    // when the screen has the room.
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setToolTip(
        QCoreApplication::translate("ContactEditor", "Insert adds a row, Delete removes the selected one"));
    return table;
}

QString CellText(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    // A cell that was never filled has no item and reads as empty.
    return item ? item->text() : QString();
}

void RemoveRow(QTableWidget* table) {
    // The current row is -1 when there is none.
    if (table->currentRow() >= 0) table->removeRow(table->currentRow());
}

}  // namespace orv::gui
