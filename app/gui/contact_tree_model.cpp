#include "app/gui/contact_tree_model.h"

#include <algorithm>
#include <string>

#include "app/document/text_codec.h"
#include "model/events.h"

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

// The event shown in event row `row` of a contact, with its texts.
const orv::IEvent* EventRow(const orv::Contact& contact, int row, std::vector<orv::Bytes>& texts) {
    for (const auto& event : contact.m_events) {
        if (!event || !HasRow(*event, texts)) continue;
        if (row-- == 0) {
            texts.clear();
            event->describe(texts);
            return event.get();
        }
    }
    return nullptr;
}

QVariant Text(const std::vector<orv::Bytes>& texts, int column) {
    const auto c = static_cast<std::size_t>(column);
    return c < texts.size() ? BytesToDisplay(texts[c]) : QString();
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
    ForgetDescribedRow();
    m_book = book;
    m_rows.clear();
    if (book) {
        m_rows.reserve(book->size());
        for (const auto& [key, contact] : *book) m_rows.push_back(Measure(key, contact));
    }
    endResetModel();
}

int CContactTreeModel::RowOf(quint32 key) const {
    const auto it =
        std::lower_bound(m_rows.begin(), m_rows.end(), key, [](const Entry& e, quint32 k) { return e.key < k; });
    return it != m_rows.end() && it->key == key ? static_cast<int>(it - m_rows.begin()) : -1;
}

const orv::Contact* CContactTreeModel::ContactOf(quint32 key) const { return m_book ? m_book->find(key) : nullptr; }

QModelIndex CContactTreeModel::ContactIndex(quint32 key) const {
    const int row = RowOf(key);
    return row < 0 ? QModelIndex() : createIndex(row, 0, quintptr(0));
}

void CContactTreeModel::ContactAdded(quint32 key) {
    if (RowOf(key) >= 0) {
        ContactChanged(key);
        return;
    }
    const orv::Contact* contact = ContactOf(key);
    if (!contact) return;
    const auto at =
        std::lower_bound(m_rows.begin(), m_rows.end(), key, [](const Entry& e, quint32 k) { return e.key < k; });
    const int row = static_cast<int>(at - m_rows.begin());
    ForgetDescribedRow();
    beginInsertRows(QModelIndex(), row, row);
    m_rows.insert(at, Measure(key, *contact));
    endInsertRows();
}

void CContactTreeModel::ContactRemoved(quint32 key) {
    const int row = RowOf(key);
    if (row < 0) return;
    ForgetDescribedRow();
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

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
    const int row = RowOf(key);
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
    // Addresses and events each grow or shrink at the end of their block;
    // rows before the end keep their place and only change their texts.
    const Entry now = Measure(key, *contact);
    const QModelIndex parent = createIndex(row, 0, quintptr(0));
    Entry& entry = m_rows[static_cast<std::size_t>(row)];
    Resize(parent, 0, entry.addresses, now.addresses, [&] { entry.addresses = now.addresses; });
    Resize(parent, entry.addresses, entry.events, now.events, [&] { entry.events = now.events; });

    emit dataChanged(parent, parent.siblingAtColumn(kColumns - 1));
    if (entry.children() > 0) emit dataChanged(index(0, 0, parent), index(entry.children() - 1, kColumns - 1, parent));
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
    return createIndex(row, column, quintptr(entry.key) + 1);
}

QModelIndex CContactTreeModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.model() != this || child.internalId() == 0) return {};
    const int row = RowOf(static_cast<quint32>(child.internalId() - 1));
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
    if (index.internalId() != 0) flags |= Qt::ItemNeverHasChildren;
    return flags;
}

QVariant CContactTreeModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.model() != this) return {};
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
        found->describe(m_described.texts);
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
                    case 0: return QString::fromLatin1(kAddressText);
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
