// SPDX-License-Identifier: MIT
#include "app/document/row_texts.h"

#include <string>
#include <string_view>

#include "interchange/dates.h"
#include "interchange/names.h"

namespace orv::doc {

namespace {

// "April 13", or "08:30 April 13".
orv::Bytes DayWithoutYear(const orv::DateTime& date) {
    // Midnight counts as no time given. Seconds matter here though they are not shown: 00:00:30
    // gives "00:00 April 13".
    const bool midnight = date.hour() == 0 && date.minute() == 0 && date.second() == 0;
    return date.format(midnight ? "%B " : "%H:%M %B ") + std::to_string(date.day());
}

}  // namespace

// `texts` may already hold other rows, so positions count from its size on entry: the kind is at
// `first`, the name at `first + 1`.
std::size_t ContactRowTexts(const orv::Contact& contact, std::vector<orv::Bytes>& texts) {
    const std::size_t first = texts.size();
    const std::size_t size = contact.describe(texts);
    // A card with FN and no names is called what its FN says, not ".".
    if (contact.m_first.empty() && contact.m_last.empty() && size > first + 1) {
        orv::Bytes name = interchange::shown_name(contact);
        // Without a shown name the model's own text stays.
        if (!name.empty()) texts[first + 1] = std::move(name);
    }
    return size;
}

// Validity is tested before the year is read, and an event that is not an orv::Event gives false.
bool ShowsDayWithoutYear(const orv::IEvent& event) {
    const auto* dated = dynamic_cast<const orv::Event*>(&event);
    if (dated == nullptr || !dated->m_date.is_valid() || dated->m_date.year() != interchange::no_year) return false;
    const std::string_view class_name = event.class_name();
    return class_name == orv::birthday_name || class_name == orv::anniversary_name;
}

std::size_t EventRowTexts(const orv::IEvent& event, std::vector<orv::Bytes>& texts) {
    const std::size_t first = texts.size();
    const std::size_t size = event.describe(texts);
    // The size test guards the slot written below. The reference cast cannot throw, since
    // ShowsDayWithoutYear is true only after the same cast succeeded.
    if (size >= first + 2 && ShowsDayWithoutYear(event))
        texts[first + 1] = DayWithoutYear(dynamic_cast<const orv::Event&>(event).m_date);
    return size;
}

}  // namespace orv::doc
