// SPDX-License-Identifier: MIT
#include "model/registrations.h"

#include <gtest/gtest.h>

#include "model/address.h"
#include "model/contact.h"
#include "model/events.h"
#include "serialization/registry.h"

namespace orv::test {
namespace {

// Every document construction registers again; the registries must end up
// with one creator per name and nothing thrown.
TEST(RegistrationsTest, RepeatedRegistrationLeavesOneCreatorPerName) {
    EXPECT_NO_THROW(register_model_classes());
    EXPECT_NO_THROW(register_model_classes());

    EXPECT_EQ(root_registry<Contact>().family_name(), "Contact");
    EXPECT_EQ(root_registry<Contact>().size(), 1u);
    EXPECT_TRUE(root_registry<Contact>().contains("Contact"));

    EXPECT_EQ(root_registry<Address>().family_name(), "Address");
    EXPECT_EQ(root_registry<Address>().size(), 1u);
    EXPECT_TRUE(root_registry<Address>().contains("Address"));

    EXPECT_EQ(root_registry<IEvent>().family_name(), "IEvent");
    EXPECT_EQ(root_registry<IEvent>().size(), 4u);
    EXPECT_EQ(event_class_names(), (std::vector<std::string_view>{"Birthday", "Meeting", "Gig", "Anniversary"}));
    // Creating an object under each name and asking it for class_name shows that no creator sits
    // under another class's name, which the counts above could not tell.
    for (const std::string_view name : event_class_names())
        EXPECT_EQ(root_registry<IEvent>().create(name)->class_name(), name);
}

}  // namespace
}  // namespace orv::test
