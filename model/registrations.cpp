// SPDX-License-Identifier: MIT
#include "model/registrations.h"

#include "model/address.h"
#include "model/contact.h"
#include "model/events.h"
#include "serialization/registry.h"

namespace orv {

// Fills the registries with the model's classes and lists the event names apart from that. The two
// event lists are kept by hand: a new event class goes into both, at the same place.
void register_model_classes() {
    RegistrationList()
        .add(ClassRegistration<Contact, Contact>("Contact"))
        .add(ClassRegistration<Address, Address>("Address"))
        .add(ClassRegistration<IEvent, Birthday>(birthday_name))
        .add(ClassRegistration<IEvent, Meeting>(meeting_name))
        .add(ClassRegistration<IEvent, Gig>(gig_name))
        .add(ClassRegistration<IEvent, Anniversary>(anniversary_name));
}

// Built on the first call; the reference stays good afterwards.
const std::vector<std::string_view>& event_class_names() {
    static const std::vector<std::string_view> names = {birthday_name, meeting_name, gig_name, anniversary_name};
    return names;
}

}  // namespace orv
