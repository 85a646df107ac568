// SPDX-License-Identifier: MIT
#pragma once
// Dated entries of a contact. Contacts hold them through IEvent; the file
// names each event's class so that loading can make it again through the
// "IEvent" registry.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "model/date_time.h"
#include "serialization/archive.h"
#include "serialization/types.h"

namespace orv {

class IEvent {
public:
    virtual ~IEvent() = default;

    static const char* static_class_name() { return "IEvent"; }
    virtual const char* class_name() const { return static_class_name(); }

    virtual void serialize(IArchive& archive) = 0;
    // A new event of the same class with copies of the members.
    virtual std::unique_ptr<IEvent> clone() const = 0;
    // Makes the kind text the class name and takes the moment and details.
    virtual void set(DateTime date, const Bytes& details) = 0;
    // Appends the row texts; returns the array's size afterwards.
    virtual std::size_t describe(std::vector<Bytes>& texts) const = 0;

protected:
    IEvent() = default;
    IEvent(const IEvent&) = default;
    IEvent& operator=(const IEvent&) = default;
};

// What Birthday, Meeting and Gig share: everything but their name.
class Event : public IEvent {
public:
    void serialize(IArchive& archive) override;
    void set(DateTime date, const Bytes& details) override;
    std::size_t describe(std::vector<Bytes>& texts) const override;

    DateTime m_date;
    // Written by set; otherwise whatever was loaded or copied, which need
    // not match the class.
    Bytes m_event;
    Bytes m_details;

protected:
    Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
};

template <const char* Name>
class NamedEvent final : public Event {
public:
    const char* class_name() const override { return Name; }
    std::unique_ptr<IEvent> clone() const override { return std::make_unique<NamedEvent>(*this); }
};

inline constexpr char birthday_name[] = "Birthday";
inline constexpr char meeting_name[] = "Meeting";
inline constexpr char gig_name[] = "Gig";
inline constexpr char anniversary_name[] = "Anniversary";

using Birthday = NamedEvent<birthday_name>;
using Meeting = NamedEvent<meeting_name>;
using Gig = NamedEvent<gig_name>;
using Anniversary = NamedEvent<anniversary_name>;  // a book holding one needs layout 3

// Same class and equal members.
bool operator==(const IEvent& a, const IEvent& b);

}  // namespace orv
