// SPDX-License-Identifier: MIT
#pragma once
// The properties that carry events. BDAY and ANNIVERSARY (X-ANNIVERSARY in
// 3.0, as KAddressBook writes it, or the name the card came with:
// X-EVOLUTION-ANNIVERSARY, X-MS-ANNIVERSARY) hold a date, with the time of
// day when it is not midnight (19900412T083000, in 3.0 1990-04-12T08:30:00
// with VALUE=date-time) and the zone the card gave, the form every program
// reads; what a date cannot say travels in parameters of our own:
//   BDAY;X-ORV-KIND=Party;X-ORV-DETAILS="Cake ^n candles":19900412T083000
// (a kind text that is not the class name, the details; RFC 6868 escapes).
// Earlier versions wrote the time as X-ORV-TIME=0830, which is still read.
// Everything else travels as the program's own
//   X-ORV-EVENT:class;kind;moment;details
// with the moment as 19900412T083000, empty for an invalid date.
//
// The zone and the property's name are no part of an event: the reader
// keeps them for the card's first birthday and anniversary as kept lines
// that the writer reads and never writes,
//   X-ORV-ZONE:Anniversary;-0500
//   X-ORV-ANNIVERSARY-NAME:X-EVOLUTION-ANNIVERSARY

#include <memory>
#include <string_view>
#include <vector>

#include "interchange/content_line.h"
#include "model/events.h"
#include "serialization/types.h"

namespace orv::interchange {

// The event class a date property makes ("Birthday", "Anniversary"), or null
// when `name` is not one.
const char* date_property_class(std::string_view name);

enum class DateOutcome {
    empty,          // no value: dropped
    date,           // an event of the property's class
    kept,           // VALUE=text, or parameters a date event cannot carry
    kept_as_text,   // words: kept with VALUE=text added (and reported)
    kept_not_date,  // a date form the model cannot hold ("1990", "--04"): kept as it is (and reported)
};

struct DateReading {
    DateOutcome outcome = DateOutcome::empty;
    DateTime date;          // with the time of X-ORV-TIME, else the value's own
    Bytes zone;             // the value's zone ("Z", "-0500"), if any
    bool has_kind = false;  // X-ORV-KIND was given: its text is the kind, else the class name
    Bytes kind;
    Bytes details;  // X-ORV-DETAILS
};

// `text` is the decoded value. X-ORV-TIME that is no time of day, or a
// parameter of ours given twice, makes the line one the model keeps.
DateReading read_date_property(const ContentLine& line, const ParameterStore& store, std::string_view text);

// The parameters that carry what the value does not say: the event's kind
// text when that is not `class_name`, its details when there are any.
// Appended as ";NAME=value" each.
void append_date_event_parameters(const Event& event, std::string_view class_name, Bytes& line);

// The date property's value: the date, and the time and `zone` when the
// time is not midnight or there is a zone.
void append_date_value(const DateTime& date, std::string_view zone, bool version_4, Bytes& out);
// Whether that value has a time, which 3.0 says with VALUE=date-time.
bool date_value_has_time(const DateTime& date, std::string_view zone);

// What the reader keeps of a card's BDAY and ANNIVERSARY beyond the events.
struct DateForms {
    Bytes birthday_zone;
    Bytes anniversary_zone;
    Bytes anniversary_name;  // upper case; empty: ANNIVERSARY / X-ANNIVERSARY
};
// The kept lines for the card's first birthday or anniversary, read from a
// property of that name with that zone; none when they say nothing.
void append_date_form_lines(std::string_view class_name, std::string_view property, std::string_view zone,
                            std::vector<Bytes>& kept);
// What the kept lines of a contact say.
DateForms find_date_forms(const std::vector<Bytes>& kept);
// A kept line made by append_date_form_lines.
bool is_date_form_line(std::string_view kept);

// The event an X-ORV-EVENT names, from its four decoded components; null when
// they do not make one.
std::unique_ptr<Event> make_orv_event(std::string_view class_name, std::string_view kind, std::string_view moment,
                                      std::string_view details);

// A new event of one of the model's classes; null for any other name.
std::unique_ptr<Event> make_event_of_class(std::string_view class_name);

}  // namespace orv::interchange
