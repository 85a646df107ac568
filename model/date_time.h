// SPDX-License-Identifier: MIT
#pragma once
// A calendar moment to the second with a validity status, kept as an OLE
// Automation day number so that it behaves exactly like the Windows type the
// files were designed around.

#include <cstdint>
#include <string_view>

#include "serialization/archive.h"
#include "serialization/types.h"

namespace orv {

class DateTime {
public:
    enum Status : std::int32_t { valid = 0, invalid = 1 };

    // 30 December 1899, 00:00:00, valid.
    DateTime() = default;

    // A moment from a raw day number: days since 30 December 1899, the
    // fraction being the time of day (for negative days it still counts
    // forward from midnight). Invalid outside 1 January 100 to 31 December
    // 9999 or when not a number.
    static DateTime from_days(double days);

    // The current local date and time; invalid when it cannot be determined.
    static DateTime now();

    // Valid only when the six parts name a real moment between 1 January 100
    // and 31 December 9999; nothing is carried into the next unit.
    Status set_date_time(SignedInt year, SignedInt month, SignedInt day, SignedInt hour, SignedInt minute,
                         SignedInt second);

    Status status() const { return status_; }
    bool is_valid() const { return status_ == valid; }
    double days() const { return days_; }

    // Each part, or -1 when invalid.
    SignedInt year() const;
    SignedInt month() const;
    SignedInt day() const;
    SignedInt hour() const;
    SignedInt minute() const;
    SignedInt second() const;

    // strftime conventions with English names whatever the process locale;
    // "Invalid DateTime" when invalid.
    Bytes format(std::string_view format) const;

    // Two invalid values are equal whatever their day numbers.
    friend bool operator==(const DateTime& a, const DateTime& b) {
        return a.status_ == b.status_ && (a.status_ == invalid || a.days_ == b.days_);
    }

private:
    // Stores the six parts from one conversion of the day number.
    friend void serialize(IArchive& archive, DateTime& value, std::string_view name);

    struct Parts {
        SignedInt year, month, day, hour, minute, second;
        SignedInt weekday;      // 0 = Sunday
        SignedInt day_of_year;  // 0 = 1 January
    };
    Parts parts() const;
    static DateTime make_invalid();

    double days_ = 0.0;
    Status status_ = valid;
};

// Six signed ints: year, month, day, hour, minute, second (-1 each when
// invalid). Loading uses the first six of a longer array; a shorter one makes
// the value invalid.
void serialize(IArchive& archive, DateTime& value, std::string_view name);

}  // namespace orv
