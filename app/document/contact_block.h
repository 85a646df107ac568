// SPDX-License-Identifier: MIT
#pragma once
// What an address list prints of one contact: its name as the block's
// title, then a labelled line per field ("E-mail (work)", "Phone (cell)",
// "Address (home)", "Birthday", "Note"; in the language of the texts), with the texts as the program
// shows them (a birthday without a year is "April 13"). ContactBlockOf is
// the one place that knows which fields a contact has: a new field is one
// more line there.

#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "model/contact.h"

namespace orv::doc {

struct BlockLine {
    QString label;  // what the text is
    QString text;   // line breaks in it start lines of their own
    friend bool operator==(const BlockLine&, const BlockLine&) = default;
};

struct ContactBlock {
    QString title;
    std::vector<BlockLine> lines;
};

// An event's date as the caller shows it (with its time, the day alone when
// `withoutYear`), or nothing for the model's own text.
using EventDateText = std::function<std::optional<QString>(const orv::DateTime& date, bool withoutYear)>;

// The labels in the language of the texts, the kinds as ShownRowKind says.
ContactBlock ContactBlockOf(const orv::Contact& contact, const EventDateText& dateText = {});

}  // namespace orv::doc
