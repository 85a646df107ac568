// SPDX-License-Identifier: MIT
#pragma once
// The texts of the view's rows, which `orv show` prints as well: a contact's
// (its kind, its name, its e-mail address) and an event's (its kind, its
// date, its details), as the model describes them ("Ann.Lee"), with what the
// model cannot tell: a contact without first and last name is called what
// its card calls it (its FN, for an organisation the organisation), and a
// birthday or anniversary without a year shows its day alone ("April 13",
// with the time when it is not midnight).

#include <cstddef>
#include <vector>

#include "model/contact.h"
#include "model/events.h"
#include "serialization/types.h"

namespace orv::doc {

// Appends the row's texts; returns the array's size, as describe does.
std::size_t ContactRowTexts(const orv::Contact& contact, std::vector<orv::Bytes>& texts);
std::size_t EventRowTexts(const orv::IEvent& event, std::vector<orv::Bytes>& texts);
// Whether the event's date is shown as its day alone (a birthday without a year).
bool ShowsDayWithoutYear(const orv::IEvent& event);

}  // namespace orv::doc
