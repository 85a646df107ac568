#pragma once
// The properties that carry events. BDAY and ANNIVERSARY (X-ANNIVERSARY in
// 3.0, as Evolution and KAddressBook write it) hold a date; everything else
// travels as the program's own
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
    DateTime date;
};

// `text` is the decoded value.
DateReading read_date_property(const ContentLine& line, const ParameterStore& store, std::string_view text);

// The event an X-ORV-EVENT names, from its four decoded components; null when
// they do not make one.
std::unique_ptr<Event> make_orv_event(std::string_view class_name, std::string_view kind, std::string_view moment,
                                      std::string_view details);

// A new event of one of the model's classes; null for any other name.
std::unique_ptr<Event> make_event_of_class(std::string_view class_name);

}  // namespace orv::interchange
