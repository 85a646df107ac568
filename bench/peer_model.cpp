// SPDX-License-Identifier: MIT
#include "bench/peer_model.h"

#include <typeinfo>

#include "model/events.h"

namespace orv::bench::peer {

namespace {

// Copies a ContactBook into the peer structs, and checks that a peer book holds the same content
// as a ContactBook. from_book and same_content both pass source events through event_like, so the
// check expects exactly what the copy would have made. An event that is neither a Birthday nor a
// Meeting becomes a Gig.
std::unique_ptr<Event> event_like(const IEvent& source) {
    std::unique_ptr<Event> event;
    if (typeid(source) == typeid(orv::Birthday))
        event = std::make_unique<peer::Birthday>();
    else if (typeid(source) == typeid(orv::Meeting))
        event = std::make_unique<peer::Meeting>();
    else
        event = std::make_unique<peer::Gig>();
    // The fields live in orv::Event, not in the interface; the reference form of the cast throws
    // std::bad_cast for a source of another kind.
    const auto& from = dynamic_cast<const orv::Event&>(source);
    event->date = {from.m_date.year(), from.m_date.month(),  from.m_date.day(),
                   from.m_date.hour(), from.m_date.minute(), from.m_date.second()};
    event->kind = from.m_event;
    event->details = from.m_details;
    return event;
}

bool same_class(const Event& event, const IEvent& source) {
    // typeid matches the exact class, not a derived one, so these cases and the Gig fallback must
    // stay in step with event_like.
    if (typeid(source) == typeid(orv::Birthday)) return typeid(event) == typeid(peer::Birthday);
    if (typeid(source) == typeid(orv::Meeting)) return typeid(event) == typeid(peer::Meeting);
    return typeid(event) == typeid(peer::Gig);
}

}  // namespace

Book from_book(const ContactBook& book) {
    Book peer_book;
    for (const auto& [id, contact] : book) {
        Contact& to = peer_book[id];
        to.first = contact.m_first;
        to.last = contact.m_last;
        to.email = contact.m_email;
        // The fields are filled by position and are all strings, so a changed order would still
        // compile.
        for (const orv::Address& a : contact.m_addresses)
            to.addresses.push_back({a.name_or_number, a.street, a.town, a.state, a.code, a.country});
        for (const auto& event : contact.m_events) to.events.push_back(event_like(*event));
    }
    return peer_book;
}

bool same_content(const Book& peer_book, const ContactBook& book) {
    // Equal sizes are what keep the iterator below from running past the end of peer_book.
    if (peer_book.size() != book.size()) return false;
    auto it = peer_book.begin();
    for (const auto& [id, contact] : book) {
        // Both books are walked in step, which relies on `book` giving its ids in ascending order,
        // as std::map does.
        const auto& [peer_id, to] = *it++;
        if (peer_id != id || to.first != contact.m_first || to.last != contact.m_last || to.email != contact.m_email)
            return false;
        // The loops below index both sides with one counter, so the counts must agree first.
        if (to.addresses.size() != contact.m_addresses.size() || to.events.size() != contact.m_events.size())
            return false;
        for (std::size_t i = 0; i < to.addresses.size(); ++i) {
            const Address& p = to.addresses[i];
            const orv::Address& a = contact.m_addresses[i];
            if (p.name_or_number != a.name_or_number || p.street != a.street || p.town != a.town ||
                p.state != a.state || p.code != a.code || p.country != a.country)
                return false;
        }
        for (std::size_t i = 0; i < to.events.size(); ++i) {
            const auto expected = event_like(*contact.m_events[i]);
            const Event& got = *to.events[i];
            // The class is compared apart from the fields, since the three event types have the
            // same members.
            if (!same_class(got, *contact.m_events[i]) || got.kind != expected->kind ||
                got.details != expected->details || got.date.year != expected->date.year ||
                got.date.month != expected->date.month || got.date.day != expected->date.day ||
                got.date.hour != expected->date.hour || got.date.minute != expected->date.minute ||
                got.date.second != expected->date.second)
                return false;
        }
    }
    return true;
}

}  // namespace orv::bench::peer
