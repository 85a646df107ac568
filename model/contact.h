#pragma once
// One person of the contact book. A contact owns its events: copies get
// fresh clones, never shared pointers.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "model/address.h"
#include "model/events.h"
#include "serialization/archive.h"
#include "serialization/types.h"

namespace orv {

// Held by value only, so nothing here is virtual.
class Contact {
public:
    Contact() = default;
    Contact(Bytes first, Bytes last, Bytes email);
    Contact(const Contact& other);
    Contact& operator=(const Contact& other);
    Contact(Contact&&) noexcept = default;
    Contact& operator=(Contact&&) noexcept = default;
    ~Contact() = default;

    static const char* static_class_name() { return "Contact"; }
    const char* class_name() const { return static_class_name(); }

    // Deep copy: the old events are destroyed and the other's are cloned.
    // If cloning fails this contact is left as it was.
    void assign(const Contact& other);

    // m_email takes part only from layout version 2 on.
    void serialize(IArchive& archive);

    // Appends "Contact", "first.last" and the e-mail; returns the array's size.
    std::size_t describe(std::vector<Bytes>& texts) const;

    // Events compare by class and members, not by address.
    friend bool operator==(const Contact& a, const Contact& b);

    Bytes m_first;
    Bytes m_last;
    std::vector<Address> m_addresses;
    std::vector<std::unique_ptr<IEvent>> m_events;
    Bytes m_email;
};

}  // namespace orv
