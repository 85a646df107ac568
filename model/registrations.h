// SPDX-License-Identifier: MIT
#pragma once
// Fills the root registries with the model's classes. Each document calls it
// when it is constructed; calling it again leaves the registries as they are.

#include <string_view>
#include <vector>

namespace orv {

// Contact in "Contact", Address in "Address", then Birthday, Meeting, Gig
// and Anniversary in "IEvent", in that order.
void register_model_classes();

// The names of the event classes it registers, in that order: what a new
// event can be made as.
const std::vector<std::string_view>& event_class_names();

}  // namespace orv
