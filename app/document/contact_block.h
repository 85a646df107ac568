// SPDX-License-Identifier: MIT
#pragma once
// What an address list prints of one contact: its name as the block's
// title, then a labelled line per field ("E-mail (work)", "Phone (cell)",
// "Address (home)", "Birthday", "Note"), with the texts as the program
// shows them (a birthday without a year is "April 13"). ContactBlockOf is
// the one place that knows which fields a contact has: a new field is one
// more line there.

#include <QString>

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

ContactBlock ContactBlockOf(const orv::Contact& contact);

}  // namespace orv::doc
