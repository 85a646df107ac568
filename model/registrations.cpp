#include "model/registrations.h"

#include "model/address.h"
#include "model/contact.h"
#include "model/events.h"
#include "serialization/registry.h"

namespace orv {

void register_model_classes() {
    RegistrationList()
        .add(ClassRegistration<Contact, Contact>("Contact"))
        .add(ClassRegistration<Address, Address>("Address"))
        .add(ClassRegistration<IEvent, Birthday>("Birthday"))
        .add(ClassRegistration<IEvent, Meeting>("Meeting"))
        .add(ClassRegistration<IEvent, Gig>("Gig"))
        .add(ClassRegistration<IEvent, Anniversary>("Anniversary"));
}

}  // namespace orv
