#include "app/document/contact_edits.h"

#include <memory>
#include <utility>

#include "app/document/app_doc.h"
#include "model/date_time.h"
#include "model/events.h"
#include "serialization/registry.h"
#include "serialization/text.h"

quint32 AddContact(CAppDoc& doc, const orv::Bytes& first, const orv::Bytes& last, const orv::Bytes& email) {
    quint32 key = 0;
    try {
        key = doc.m_contacts.next_id();
        const orv::Contact contact(first, last, email);
        doc.m_contacts[key].assign(contact);
    } catch (...) {
        doc.ShowCaughtException();
        return 0;
    }
    doc.SetModifiedFlag();
    doc.UpdateAllViews(nullptr, CAppDoc::HINT_REBUILD);
    return key;
}

bool AddEvent(CAppDoc& doc, quint32 key, const EventInput& input) {
    try {
        orv::Contact* contact = doc.m_contacts.find(key);
        if (contact == nullptr) return true;
        std::unique_ptr<orv::IEvent> event = orv::root_registry<orv::IEvent>().create(input.type);
        // "2400" gives hour 24, which leaves the date invalid.
        const orv::SignedInt hour = orv::int_from_text(input.hour) / 100;
        const orv::SignedInt minute = orv::int_from_text(input.minute);
        orv::DateTime date;
        date.set_date_time(input.year, input.month, input.day, hour, minute, 0);
        event->set(date, input.details);
        contact->m_events.push_back(std::move(event));
        return true;
    } catch (...) {
        doc.ShowCaughtException();
    }
    return false;
}

bool AddEventAndUpdate(CAppDoc& doc, quint32 key, const EventInput& input) {
    if (!AddEvent(doc, key, input)) return false;
    doc.SetModifiedFlag();
    doc.UpdateAllViews(nullptr, CAppDoc::HINT_REBUILD);
    return true;
}

quint32 EventTargetKey(std::optional<quint32> caretData, std::optional<quint32> parentData) {
    if (!caretData) return 0;
    if (*caretData != 0) return *caretData;
    return parentData.value_or(0);
}

namespace {

ContactRow make_row(ContactRow::Kind kind, quint32 key, const std::vector<orv::Bytes>& texts) {
    ContactRow row;
    row.kind = kind;
    row.key = key;
    row.itemData = kind == ContactRow::Contact ? key : 0;
    for (std::size_t i = 0; i < texts.size() && i < row.columns.size(); ++i) row.columns[i] = texts[i];
    return row;
}

}  // namespace

std::vector<ContactRow> ContactRows(const orv::ContactBook& book) {
    std::vector<ContactRow> rows;
    std::vector<orv::Bytes> texts;
    for (const auto& [key, contact] : book) {
        texts.clear();
        contact.describe(texts);
        rows.push_back(make_row(ContactRow::Contact, key, texts));
        for (const orv::Address& address : contact.m_addresses)
            rows.push_back(
                make_row(ContactRow::Address, key, {"Address", address.name_or_number, address.street, address.town}));
        for (const auto& event : contact.m_events) {
            texts.clear();
            if (event->describe(texts) > 0) rows.push_back(make_row(ContactRow::Event, key, texts));
        }
    }
    return rows;
}
