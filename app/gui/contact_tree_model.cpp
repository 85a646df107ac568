// SPDX-License-Identifier: MIT
#include "app/gui/contact_tree_model.h"

#include <QCoreApplication>

#include <algorithm>
#include <string>

#include "app/document/kind_text.h"
#include "app/document/row_texts.h"
#include "app/files/text_codec.h"
#include "app/gui/date_texts.h"
#include "model/events.h"

using namespace orv::controls;
using namespace orv::files;
using namespace orv::doc;

namespace orv::gui {

// A child row's index carries its contact's id plus 1, so it keeps naming
// the right contact while contact rows come and go around it; contact rows
// carry 0.
static_assert(sizeof(quintptr) > sizeof(quint32), "the id plus 1 must fit an index's internal id");

namespace {

constexpr const char* kAddressText = "Address";

// orv::Event always describes itself with its kind, date and details; only
// other implementations need asking whether they have any text.
bool HasRow(const orv::IEvent& event, std::vector<orv::Bytes>& scratch) {
    if (dynamic_cast<const orv::Event*>(&event) != nullptr) return true;
    scratch.clear();
    return event.describe(scratch) > 0;
}

// The date column in the language of the menus; the model's own text
// stays for C and English.
void ShowDateInTextLocale(const orv::IEvent& event, std::vector<orv::Bytes>& texts) {
    const auto* dated = dynamic_cast<const orv::Event*>(&event);
    if (dated == nullptr || texts.size() < 2) return;
    if (const auto shown = LocalizedDate(dated->m_date, ShowsDayWithoutYear(event), TextLocale()))
        texts[1] = shown->toUtf8().toStdString();
}

// The event shown in event row `row` of a contact, with its texts.
const orv::IEvent* EventRow(const orv::Contact& contact, int row, std::vector<orv::Bytes>& texts) {
    for (const auto& event : contact.m_events) {
        if (!event || !HasRow(*event, texts)) continue;
        if (row-- == 0) {
            texts.clear();
            EventRowTexts(*event, texts);
            ShowDateInTextLocale(*event, texts);
            return event.get();
        }
    }
    return nullptr;
}

QString RowKind(const QString& kind) { return ShownRowKind(kind); }

QVariant Text(const std::vector<orv::Bytes>& texts, int column) {
    const auto c = static_cast<std::size_t>(column);
    if (c >= texts.size()) return QString();
    return column == 0 ? RowKind(BytesToDisplay(texts[c])) : BytesToDisplay(texts[c]);
}

}  // namespace

CContactTreeModel::CContactTreeModel(QObject* parent) : QAbstractItemModel(parent) {}

CContactTreeModel::~CContactTreeModel() = default;

CContactTreeModel::Entry CContactTreeModel::Measure(quint32 key, const orv::Contact& contact) {
    Entry entry;
    entry.key = key;
    entry.addresses = static_cast<int>(contact.m_addresses.size());
    std::vector<orv::Bytes> scratch;
    for (const auto& event : contact.m_events)
        if (event && HasRow(*event, scratch)) ++entry.events;
    return entry;
}

void CContactTreeModel::SetBook(const orv::ContactBook* book) {
    beginResetModel();
    // The cache is keyed by position and id, which could match a row of the new book by chance.
    ForgetDescribedRow();
    // The shown ids belonged to the old book, so every contact is shown again; the order is kept.
    m_shown.reset();
    m_book = book;
    m_all.clear();
    if (book) {
        m_all.reserve(book->size());
        // InAll searches m_all by bisection, so this relies on the book being iterated in
        // ascending id order.
        for (const auto& [key, contact] : *book) m_all.push_back(Measure(key, contact));
    }
    ChooseRows();
    endResetModel();
}

// An empty order leaves the rows in id order, and an empty shown list shows every contact.
void CContactTreeModel::SetOrderAndShown(Order order, Shown shown) {
    beginResetModel();
    ForgetDescribedRow();
    m_order = std::move(order);
    m_shown = std::move(shown);
    ChooseRows();
    endResetModel();
}

void CContactTreeModel::ChooseRows() {
    if (!m_shown) {
        m_rows = m_all;
    } else {
        // Both ascend: one pass.
        m_rows.clear();
        m_rows.reserve(m_shown->size());
        auto entry = m_all.begin();
        // The shown ids must ascend without repeats. With contacts 2, 5 and 9 and shown ids 5, 7
        // and 9, the pass skips 2, keeps 5, finds nothing for 7 and keeps 9. A repeated id would
        // give a repeated row.
        for (const quint32 key : *m_shown) {
            while (entry != m_all.end() && entry->key < key) ++entry;
            if (entry != m_all.end() && entry->key == key) m_rows.push_back(*entry);
        }
    }
    // The sort is stable, so contacts that compare equal stay in id order.
    if (m_order)
        std::stable_sort(m_rows.begin(), m_rows.end(),
                         [this](const Entry& a, const Entry& b) { return m_order(a.key, b.key); });
    IndexRows();
}

std::vector<CContactTreeModel::Entry>::iterator CContactTreeModel::InAll(quint32 key) {
    // Gives the place where the id belongs even when it is absent, so callers must compare the key
    // before they use the entry.
    return std::lower_bound(m_all.begin(), m_all.end(), key, [](const Entry& e, quint32 k) { return e.key < k; });
}

void CContactTreeModel::IndexRows() {
    m_keyRows.resize(m_rows.size());
    // If ids 7 and 3 are shown in that order, the pairs are (7, 0) and (3, 1), and sorting makes
    // them (3, 1), (7, 0) for the search in RowOf.
    for (std::size_t i = 0; i < m_rows.size(); ++i) m_keyRows[i] = {m_rows[i].key, static_cast<int>(i)};
    // In id order the rows are sorted by key already.
    if (m_order) std::sort(m_keyRows.begin(), m_keyRows.end());
}

void CContactTreeModel::ShiftRows(int from, int by) {
    // The pairs are in id order, not row order, so the whole list has to be visited.
    for (auto& entry : m_keyRows)
        if (entry.second >= from) entry.second += by;
}

int CContactTreeModel::RowOf(quint32 key) const {
    const auto it = std::lower_bound(m_keyRows.begin(), m_keyRows.end(), key,
                                     [](const std::pair<quint32, int>& e, quint32 k) { return e.first < k; });
    // A contact that is hidden or unknown gives -1.
    return it != m_keyRows.end() && it->first == key ? it->second : -1;
}

int CContactTreeModel::RowFor(quint32 key) const {
    // Works only while m_rows is sorted by Before; MoveToItsPlace therefore takes a displaced row
    // out first.
    const auto at = std::lower_bound(m_rows.begin(), m_rows.end(), key,
                                     [this](const Entry& e, quint32 k) { return Before(e.key, k); });
    return static_cast<int>(at - m_rows.begin());
}

const orv::Contact* CContactTreeModel::ContactOf(quint32 key) const { return m_book ? m_book->find(key) : nullptr; }

QModelIndex CContactTreeModel::ContactIndex(quint32 key) const {
    const int row = RowOf(key);
    return row < 0 ? QModelIndex() : createIndex(row, 0, quintptr(0));
}

void CContactTreeModel::ContactAdded(quint32 key) {
    // This and ContactChanged hand over to each other but cannot loop: this one does so only for a
    // contact with a row, the other only for one without.
    if (RowOf(key) >= 0) {
        ContactChanged(key);
        return;
    }
    const orv::Contact* contact = ContactOf(key);
    if (!contact) return;
    const Entry entry = Measure(key, *contact);
    // A contact the shown list left out is in m_all without a row. Its entry is replaced, and it
    // gets a row now, whatever the list says.
    if (const auto all = InAll(key); all != m_all.end() && all->key == key)
        *all = entry;
    else
        m_all.insert(all, entry);
    const int row = RowFor(key);
    ForgetDescribedRow();
    beginInsertRows(QModelIndex(), row, row);
    m_rows.insert(m_rows.begin() + row, entry);
    // Shifted before the new pair goes in, or the new pair would be moved as well. Inserting at
    // row 1 turns rows 0, 1, 2 into 0, 2, 3.
    ShiftRows(row, 1);
    // No row is negative, so a pair with -1 sorts before the real pair of the same id and finds
    // exactly its place.
    const auto at = std::lower_bound(m_keyRows.begin(), m_keyRows.end(), std::pair<quint32, int>(key, -1));
    m_keyRows.insert(at, {key, row});
    endInsertRows();
}

void CContactTreeModel::ContactRemoved(quint32 key) {
    // Done even for a contact without a row, or the next ChooseRows would bring it back.
    if (const auto all = InAll(key); all != m_all.end() && all->key == key) m_all.erase(all);
    const int row = RowOf(key);
    if (row < 0) return;
    ForgetDescribedRow();
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.erase(m_rows.begin() + row);
    const auto at = std::lower_bound(m_keyRows.begin(), m_keyRows.end(), std::pair<quint32, int>(key, -1));
    m_keyRows.erase(at);
    // The removed pair is gone by now, so only the rows behind it move up: after removing row 1,
    // rows 0 and 2 become 0 and 1.
    ShiftRows(row + 1, -1);
    endRemoveRows();
}

void CContactTreeModel::ContactsAdded(const std::vector<quint32>& keys) {
    std::vector<Entry> arriving;
    arriving.reserve(keys.size());
    for (const quint32 key : keys) {
        const orv::Contact* contact = ContactOf(key);
        const bool repeated =
            std::any_of(arriving.begin(), arriving.end(), [key](const Entry& e) { return e.key == key; });
        if (!contact || repeated || RowOf(key) >= 0) {
            ContactAdded(key);  // a change, or no contact: one at a time
            continue;
        }
        const Entry entry = Measure(key, *contact);
        if (const auto all = InAll(key); all != m_all.end() && all->key == key)
            *all = entry;
        else
            m_all.insert(all, entry);
        arriving.push_back(entry);
    }
    std::stable_sort(arriving.begin(), arriving.end(),
                     [this](const Entry& a, const Entry& b) { return Before(a.key, b.key); });
    std::vector<int> places(arriving.size());
    for (std::size_t i = 0; i < arriving.size(); ++i) places[i] = RowFor(arriving[i].key);
    ForgetDescribedRow();
    // From the last place up, so that the places before stay where they are.
    for (std::size_t end = arriving.size(); end > 0;) {
        std::size_t begin = end - 1;
        while (begin > 0 && places[begin - 1] == places[end - 1]) --begin;
        const int row = places[begin];
        const int count = static_cast<int>(end - begin);
        beginInsertRows(QModelIndex(), row, row + count - 1);
        m_rows.insert(m_rows.begin() + row, arriving.begin() + static_cast<std::ptrdiff_t>(begin),
                      arriving.begin() + static_cast<std::ptrdiff_t>(end));
        ShiftRows(row, count);
        for (std::size_t i = begin; i < end; ++i) {
            const std::pair<quint32, int> entry(arriving[i].key, row + static_cast<int>(i - begin));
            m_keyRows.insert(std::lower_bound(m_keyRows.begin(), m_keyRows.end(), entry), entry);
        }
        endInsertRows();
        end = begin;
    }
}

void CContactTreeModel::ContactsRemoved(const std::vector<quint32>& keys) {
    std::vector<int> rows;
    rows.reserve(keys.size());
    for (const quint32 key : keys) {
        if (const auto all = InAll(key); all != m_all.end() && all->key == key) m_all.erase(all);
        if (const int row = RowOf(key); row >= 0) rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    ForgetDescribedRow();
    // From the last run up, so that the rows of the runs before stay.
    for (std::size_t end = rows.size(); end > 0;) {
        std::size_t begin = end - 1;
        while (begin > 0 && rows[begin - 1] == rows[begin] - 1) --begin;
        const int first = rows[begin];
        const int last = rows[end - 1];
        beginRemoveRows(QModelIndex(), first, last);
        m_rows.erase(m_rows.begin() + first, m_rows.begin() + last + 1);
        std::erase_if(m_keyRows,
                      [&](const std::pair<quint32, int>& e) { return e.second >= first && e.second <= last; });
        ShiftRows(last + 1, first - last - 1);
        endRemoveRows();
        end = begin;
    }
}

// The counts change inside apply, between Qt's begin and end calls, as views require. A block
// starting at row 3 that grows from 2 to 4 inserts rows 5 and 6; shrinking back removes the same
// two. With equal counts apply is not run, as there is nothing to store.
template <typename Apply>
void CContactTreeModel::Resize(const QModelIndex& parent, int from, int before, int after, Apply apply) {
    if (after > before) {
        beginInsertRows(parent, from + before, from + after - 1);
        apply();
        endInsertRows();
    } else if (after < before) {
        beginRemoveRows(parent, from + after, from + before - 1);
        apply();
        endRemoveRows();
    }
}

void CContactTreeModel::ContactChanged(quint32 key) {
    int row = RowOf(key);
    const orv::Contact* contact = ContactOf(key);
    if (row < 0) {
        ContactAdded(key);
        return;
    }
    if (!contact) {
        ContactRemoved(key);
        return;
    }
    ForgetDescribedRow();
    // This may change the row, so it comes before the parent index and the entry reference are
    // taken.
    MoveToItsPlace(row);
    // Addresses and events each grow or shrink at the end of their block;
    // rows before the end keep their place and only change their texts.
    const Entry now = Measure(key, *contact);
    if (const auto all = InAll(key); all != m_all.end() && all->key == key) *all = now;
    const QModelIndex parent = createIndex(row, 0, quintptr(0));
    Entry& entry = m_rows[static_cast<std::size_t>(row)];
    // Addresses go first because the events start behind them, at the count just stored. From 2
    // addresses and 3 events to 3 and 1, row 2 is inserted, then rows 4 and 5 are removed.
    Resize(parent, 0, entry.addresses, now.addresses, [&] { entry.addresses = now.addresses; });
    Resize(parent, entry.addresses, entry.events, now.events, [&] { entry.events = now.events; });

    // Sent even when the counts are equal, since the texts may differ.
    emit dataChanged(parent, parent.siblingAtColumn(kColumns - 1));
    if (entry.children() > 0) emit dataChanged(index(0, 0, parent), index(entry.children() - 1, kColumns - 1, parent));
}

void CContactTreeModel::MoveToItsPlace(int& row) {
    const quint32 key = m_rows[static_cast<std::size_t>(row)].key;
    // The other rows are still in order, so comparing with the two neighbours is enough to tell
    // whether this one has to move.
    const bool early = row > 0 && Before(key, m_rows[static_cast<std::size_t>(row) - 1].key);
    const bool late = row + 1 < ShownCount() && Before(m_rows[static_cast<std::size_t>(row) + 1].key, key);
    if (!early && !late) return;
    // Where it belongs among the others, counted without it.
    const Entry entry = m_rows[static_cast<std::size_t>(row)];
    // Taken out so that RowFor searches a sorted list, then put back because Qt must be told of
    // the move while the old layout still stands. Moving row 0 behind two others gives 2 here and
    // 3 for Qt.
    m_rows.erase(m_rows.begin() + row);
    const int to = RowFor(key);
    m_rows.insert(m_rows.begin() + row, entry);
    // Qt counts the destination before the move: one further down when moving down.
    beginMoveRows(QModelIndex(), row, row, QModelIndex(), to > row ? to + 1 : to);
    m_rows.erase(m_rows.begin() + row);
    m_rows.insert(m_rows.begin() + to, entry);
    // Every row between the two places has shifted, so the whole index is rebuilt.
    IndexRows();
    endMoveRows();
    row = to;
}

QModelIndex CContactTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column < 0 || column >= kColumns) return {};
    if (!parent.isValid()) {
        if (row >= static_cast<int>(m_rows.size())) return {};
        return createIndex(row, column, quintptr(0));
    }
    if (parent.model() != this || parent.internalId() != 0 || parent.row() >= static_cast<int>(m_rows.size()))
        return {};
    const Entry& entry = m_rows[static_cast<std::size_t>(parent.row())];
    if (row >= entry.children()) return {};
    // Widened before adding, so the largest id does not wrap round to 0, the mark of a contact
    // row.
    return createIndex(row, column, quintptr(entry.key) + 1);
}

QModelIndex CContactTreeModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.model() != this || child.internalId() == 0) return {};
    const int row = RowOf(static_cast<quint32>(child.internalId() - 1));
    // The row is looked up now and not stored in the index, so it is right after sorting; a
    // contact that lost its row gives an invalid index.
    return row < 0 ? QModelIndex() : createIndex(row, 0, quintptr(0));
}

int CContactTreeModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) return static_cast<int>(m_rows.size());
    if (parent.model() != this || parent.internalId() != 0 || parent.column() != 0 ||
        parent.row() >= static_cast<int>(m_rows.size()))
        return 0;
    return m_rows[static_cast<std::size_t>(parent.row())].children();
}

int CContactTreeModel::columnCount(const QModelIndex&) const { return kColumns; }

bool CContactTreeModel::hasChildren(const QModelIndex& parent) const { return rowCount(parent) > 0; }

Qt::ItemFlags CContactTreeModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Lets a view skip asking address and event rows for children.
    if (index.internalId() != 0) flags |= Qt::ItemNeverHasChildren;
    return flags;
}

QVariant CContactTreeModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.model() != this) return {};
    // Screen readers read a cell by the text it shows.
    if (role == Qt::AccessibleTextRole) role = ColumnTree::CellTextRole;
    if (index.internalId() == 0) {
        if (index.row() >= static_cast<int>(m_rows.size())) return {};
        return ContactData(index, m_rows[static_cast<std::size_t>(index.row())], role);
    }
    const int parentRow = RowOf(static_cast<quint32>(index.internalId() - 1));
    if (parentRow < 0) return {};
    return ChildData(index, m_rows[static_cast<std::size_t>(parentRow)], role);
}

const std::vector<orv::Bytes>* CContactTreeModel::DescribedRow(const QModelIndex& index, const Entry& contact) const {
    if (m_described.row == index.row() && m_described.id == index.internalId()) return &m_described.texts;
    const orv::Contact* found = ContactOf(contact.key);
    if (!found) return nullptr;
    m_described.row = -1;
    m_described.texts.clear();
    if (index.internalId() == 0) {
        ContactRowTexts(*found, m_described.texts);
    } else if (!EventRow(*found, index.row() - contact.addresses, m_described.texts)) {
        return nullptr;
    }
    m_described.id = index.internalId();
    m_described.row = index.row();
    return &m_described.texts;
}

QVariant CContactTreeModel::ContactData(const QModelIndex& index, const Entry& entry, int role) const {
    const int column = index.column();
    switch (role) {
        case ColumnTree::CellTextRole: {
            const std::vector<orv::Bytes>* texts = DescribedRow(index, entry);
            return texts ? Text(*texts, column) : QVariant();
        }
        // Contacts give their id here, while address and event rows give 0.
        case ColumnTree::ItemDataRole: return column == 0 ? QVariant::fromValue(quintptr(entry.key)) : QVariant();
        case ColumnTree::ImageRole:
        case ColumnTree::SelectedImageRole: return column == 0 ? QVariant(kContactImage) : QVariant();
        case ColumnTree::StartExpandedRole: return column == 0 ? QVariant(true) : QVariant();
        default: return {};
    }
}

QVariant CContactTreeModel::ChildData(const QModelIndex& index, const Entry& parent, int role) const {
    const int row = index.row();
    const int column = index.column();
    switch (role) {
        case ColumnTree::CellTextRole: {
            const orv::Contact* contact = ContactOf(parent.key);
            if (!contact || row >= parent.children()) return {};
            if (row < parent.addresses) {
                if (row >= static_cast<int>(contact->m_addresses.size())) return {};
                const orv::Address& address = contact->m_addresses[static_cast<std::size_t>(row)];
                switch (column) {
                    case 0: return RowKind(QString::fromLatin1(kAddressText));
                    case 1: return BytesToDisplay(address.name_or_number);
                    case 2: return BytesToDisplay(address.street);
                    case 3: return BytesToDisplay(address.town);
                    default: return {};
                }
            }
            const std::vector<orv::Bytes>* texts = DescribedRow(index, parent);
            return texts ? Text(*texts, column) : QVariant();
        }
        case ColumnTree::ItemDataRole: return column == 0 ? QVariant::fromValue(quintptr(0)) : QVariant();
        case ColumnTree::ImageRole:
        case ColumnTree::SelectedImageRole: return column == 0 ? QVariant(kDetailImage) : QVariant();
        default: return {};
    }
}

}  // namespace orv::gui
