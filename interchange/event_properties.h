#pragma once
// The properties that carry events. BDAY and ANNIVERSARY (X-ANNIVERSARY in
// 3.0, as Evolution and KAddressBook write it) hold a date, the form every
// program reads; what a date cannot say travels in parameters of our own:
//   BDAY;X-ORV-TIME=0830;X-ORV-KIND=Party;X-ORV-DETAILS="Cake ^n candles":19900412
// (the time of day as hhmm or hhmmss, a kind text that is not the class name,
// the details; RFC 6868 escapes). Everything else travels as the program's own
//   X-ORV-EVENT:class;kind;moment;details
// with the moment as 19900412T083000, empty for an invalid date.

#include <memory>
#include <string_view>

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
    bool has_kind = false;  // X-ORV-KIND was given: its text is the kind, else the class name
    Bytes kind;
    Bytes details;  // X-ORV-DETAILS
};

// `text` is the decoded value. X-ORV-TIME that is no time of day, or a
// parameter of ours given twice, makes the line one the model keeps.
DateReading read_date_property(const ContentLine& line, const ParameterStore& store, std::string_view text);

// The parameters that carry what the event's date does not say: its time
// when that is not midnight, its kind text when that is not `class_name`,
// its details when there are any. Appended as ";NAME=value" each.
void append_date_event_parameters(const Event& event, std::string_view class_name, Bytes& line);

// The event an X-ORV-EVENT names, from its four decoded components; null when
// they do not make one.
std::unique_ptr<Event> make_orv_event(std::string_view class_name, std::string_view kind, std::string_view moment,
                                      std::string_view details);

// A new event of one of the model's classes; null for any other name.
std::unique_ptr<Event> make_event_of_class(std::string_view class_name);

}  // namespace orv::interchange
