// SPDX-License-Identifier: MIT
#pragma once
// Unique ids of contacts and calendar events.

#include <string_view>

#include "serialization/types.h"

namespace orv::interchange {

// A fresh random id, "urn:uuid:" and an RFC 4122 version 4 UUID, for a card
// that comes without a UID: the model's own make_uid.
Bytes random_uid();

// The version 5 (name-based, SHA-1) UUID of `name` in the program's own
// namespace, as 36 lower-case characters: the same name gives the same id
// on every machine and in every run.
Bytes name_based_uuid(std::string_view name);

}  // namespace orv::interchange
