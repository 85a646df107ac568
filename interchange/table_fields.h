// SPDX-License-Identifier: MIT
#pragma once
// The pieces of a contact as the tables of other programs hold them (CSV,
// LDIF): a kind as Google labels it ("Mobile", "Work Fax", "* Home" for the
// preferred one), a date as those programs write it, a house number in the
// street, values several to a cell.

#include <optional>
#include <string_view>
#include <vector>

#include "model/address.h"
#include "model/contact.h"
#include "model/date_time.h"
#include "serialization/types.h"

namespace orv::interchange {

// The kind text of a label or a heading's kind: Google's labels of phones
// ("Mobile" is cell, "Work Fax" work,fax), type words ("home", "cell"),
// else the label itself ("Cottage").
Bytes kind_of_label(std::string_view label);
// The label Google shows for a kind: "Mobile" for cell, "Home Fax" for
// home,fax, "Work" for work; other types as they are ("voice"), a label as
// it is. The preference and the kind's other parameters are no part of it.
Bytes label_of_kind(std::string_view kind);
// The kind with PREF=1, or without the preference (PREF, the type "pref").
Bytes preferred_kind(std::string_view kind);
Bytes kind_without_preference(std::string_view kind);

// The values of a cell that Google joins with " ::: ", each trimmed, empty
// ones left out.
std::vector<Bytes> cell_values(std::string_view cell);

enum class TableDate { empty, date, not_date };

// 1984-06-02 and 19840602, --11-23 and --1123 (no year), 3/14/1979 (month
// first, as Outlook writes it in the US); "0/0/00" is Outlook's empty date.
TableDate read_table_date(std::string_view text, DateTime& date);
// Thunderbird's three columns; the year may be empty.
TableDate read_date_parts(std::string_view year, std::string_view month, std::string_view day, DateTime& date);

// Adds a Birthday or an Anniversary (its kind text, when not empty, the
// event's kind).
void add_date_event(Contact& contact, const char* class_name, const DateTime& date, std::string_view kind = {});

// The house number that begins the street (ends it, where the country
// writes it so) taken into name_or_number when that is empty, as the
// vCard writer puts it into the street: "5 High St" is 5 and "High St".
void take_house_number(Address& address);

// A text value with what a cell may not hold removed: control characters
// other than line breaks and tabs, line breaks as "\n".
Bytes cell_text(std::string_view text);

}  // namespace orv::interchange
