#pragma once
// Fills the root registries with the model's classes. Each document calls it
// when it is constructed; calling it again leaves the registries as they are.

namespace orv {

// Contact in "Contact", Address in "Address", then Birthday, Meeting, Gig
// and Anniversary in "IEvent", in that order.
void register_model_classes();

}  // namespace orv
