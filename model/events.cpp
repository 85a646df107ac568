// SPDX-License-Identifier: MIT
#include "model/events.h"

#include <typeinfo>

#include "model/tag_names.h"
#include "serialization/adapters.h"

namespace orv {

void Event::serialize(IArchive& archive) {
    // The orv:: qualifier is needed: inside the class, plain serialize finds this one-argument
    // member, which hides the free overloads.
    orv::serialize(archive, m_date, tags::event::date);
    orv::serialize(archive, m_event, tags::event::kind);
    orv::serialize(archive, m_details, tags::event::details);
}

void Event::set(DateTime date, const Bytes& details) {
    // class_name is virtual, so a Meeting stores "Meeting" here, replacing whatever kind text was
    // loaded before.
    m_event = class_name();
    m_date = date;
    m_details = details;
}

std::size_t Event::describe(std::vector<Bytes>& texts) const {
    texts.push_back(m_event);
    // An invalid date still gives a row, "Invalid DateTime", so a call appends three texts either
    // way.
    texts.push_back(m_date.format("%H:%M %A, %B %d, %Y"));
    texts.push_back(m_details);
    return texts.size();
}

bool operator==(const IEvent& a, const IEvent& b) {
    if (&a == &b) return true;
    // Each event name makes its own NamedEvent type, so a Birthday and a Meeting differ even when
    // their members match.
    if (typeid(a) != typeid(b)) return false;
    const auto* first = dynamic_cast<const Event*>(&a);
    const auto* second = dynamic_cast<const Event*>(&b);
    // Other event implementations carry nothing this function knows about.
    if (first == nullptr || second == nullptr) return false;
    return first->m_date == second->m_date && first->m_event == second->m_event &&
           first->m_details == second->m_details;
}

}  // namespace orv
