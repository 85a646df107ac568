// SPDX-License-Identifier: MIT
#pragma once
// The document's contact book as the rows of the column tree, made when the
// tree asks for them: a row per contact (in id order, or in the order the
// view sets, and only those its filter lets through) and under it a row per
// postal address, then a row per event that describes itself with at least
// one text. No text is kept beyond the row drawn last: each cell's text is
// made from the book when it is shown, decoded for display from the book's
// bytes. What the model keeps is 12 bytes a contact: its id and how many
// address and event rows it has.
//
// The model reads the book it is given and relies on being told of every
// change before control returns to the event loop: through the incremental
// calls below for one contact, or SetBook for all of them. Contact rows
// arrive expanded (the column tree's StartExpandedRole).

#include <QAbstractItemModel>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "controls/column_tree_roles.h"
#include "model/contact_book.h"

namespace orv::gui {

class CContactTreeModel final : public QAbstractItemModel {
    Q_OBJECT

public:
    // The cells of every row: the column 0 text (the row's kind), then the
    // row's own texts.
    static constexpr int kColumns = 4;
    // Images of contact rows and of their address and event rows.
    static constexpr int kContactImage = 0;
    static constexpr int kDetailImage = 1;

    explicit CContactTreeModel(QObject* parent = nullptr);
    ~CContactTreeModel() override;

    // Shows `book` from scratch (null: no rows); views lose their caret and
    // expansion, as after any model reset.
    void SetBook(const orv::ContactBook* book);

    // Whether contact `a` comes before contact `b`; null: ascending ids. It
    // must be a strict weak order that changes only when a contact does.
    using Order = std::function<bool(quint32 a, quint32 b)>;
    // The ids of the contacts to show, ascending; none: every contact.
    using Shown = std::optional<std::vector<quint32>>;
    // Shows the book again in that order with only those contacts: a reset,
    // as SetBook, which shows every contact in the order set last.
    void SetOrderAndShown(Order order, Shown shown);
    // Contacts shown: those asked for and those added or changed since.
    int ShownCount() const { return static_cast<int>(m_rows.size()); }

    // One contact changed in the book: the model sends the fewest row
    // signals that bring it in line, so other rows keep their expansion
    // and a caret stays on its row; a contact whose place in the order
    // changed moves there. A key the book does not hold counts as removed;
    // one the model does not show yet counts as added. What was added or
    // changed is shown whatever the filter says: it is what the user is
    // working on.
    void ContactAdded(quint32 key);
    void ContactChanged(quint32 key);
    void ContactRemoved(quint32 key);
    // Several contacts added to or removed from the book at once: each run
    // of rows that neighbour each other arrives or goes in one signal,
    // which costs the view what one row does.
    void ContactsAdded(const std::vector<quint32>& keys);
    void ContactsRemoved(const std::vector<quint32>& keys);

    // The contact row with that id, invalid when it is not shown.
    QModelIndex ContactIndex(quint32 key) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // A contact row: child rows 0 to addresses - 1 are its addresses, the
    // next `events` rows its events that have texts.
    struct Entry {
        quint32 key = 0;
        int addresses = 0;
        int events = 0;
        int children() const { return addresses + events; }
    };

    static Entry Measure(quint32 key, const orv::Contact& contact);
    // The row of contact `key`, or -1.
    int RowOf(quint32 key) const;
    // Whether contact a comes before b in the order.
    bool Before(quint32 a, quint32 b) const { return m_order ? m_order(a, b) : a < b; }
    // The row a contact that is not shown would take.
    int RowFor(quint32 key) const;
    // The shown rows again, from m_all, m_order and m_shown.
    void ChooseRows();
    // Brings m_keyRows in line with m_rows.
    void IndexRows();
    // Where a contact is or would be in m_all.
    std::vector<Entry>::iterator InAll(quint32 key);
    // Rows from `from` on moved by `by` (a row was inserted or removed).
    void ShiftRows(int from, int by);
    // Moves the contact row where the order wants it after its contact
    // changed; `row` follows it.
    void MoveToItsPlace(int& row);
    const orv::Contact* ContactOf(quint32 key) const;
    // The texts of a contact row or event row, described once for all the
    // row's cells; null when the book no longer has them.
    const std::vector<orv::Bytes>* DescribedRow(const QModelIndex& index, const Entry& contact) const;
    void ForgetDescribedRow() { m_described.row = -1; }
    QVariant ContactData(const QModelIndex& index, const Entry& entry, int role) const;
    QVariant ChildData(const QModelIndex& index, const Entry& parent, int role) const;
    // Inserts or removes child rows of `parent` so that the block [from,
    // from + before) becomes [from, from + after); `apply` changes the
    // entry in between, as the signals require.
    template <typename Apply>
    void Resize(const QModelIndex& parent, int from, int before, int after, Apply apply);

    const orv::ContactBook* m_book = nullptr;
    std::vector<Entry> m_all;   // every contact of the book, ascending keys
    std::vector<Entry> m_rows;  // in the order, the contacts shown
    // (key, row in m_rows) by ascending key, to find a contact's row.
    std::vector<std::pair<quint32, int>> m_keyRows;
    Order m_order;
    Shown m_shown;
    // The row described last: the tree asks for its cells one by one.
    struct Described {
        quintptr id = 0;
        int row = -1;
        std::vector<orv::Bytes> texts;
    };
    mutable Described m_described;
};

}  // namespace orv::gui
