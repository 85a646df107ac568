// SPDX-License-Identifier: MIT
#include "model/date_time.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

#include "serialization/adapters.h"
#include "serialization/c_locale.h"

namespace orv {

namespace {

constexpr SignedInt first_year = 100;
constexpr SignedInt last_year = 9999;
constexpr std::int64_t seconds_per_day = 86400;
// Day number of 1 January 1970 counted from 30 December 1899.
constexpr std::int64_t unix_epoch_day = 25569;

constexpr bool is_leap_year(std::int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

SignedInt days_in_month(SignedInt year, SignedInt month) {
    static constexpr SignedInt lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && is_leap_year(year) ? 29 : lengths[month - 1];
}

// Proleptic Gregorian calendar by eras of 400 years (146097 days), which
// keeps the arithmetic exact for dates before 1970 as well.
constexpr std::int64_t days_from_civil(std::int64_t year, std::int64_t month, std::int64_t day) {
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t year_of_era = year - era * 400;
    const std::int64_t day_of_year = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    return era * 146097 + day_of_era - 719468 + unix_epoch_day;
}

struct Civil {
    std::int64_t year, month, day;
};

Civil civil_from_days(std::int64_t ole_day) {
    const std::int64_t z = ole_day - unix_epoch_day + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t day_of_era = z - era * 146097;
    const std::int64_t year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const std::int64_t day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    const std::int64_t shifted_month = (5 * day_of_year + 2) / 153;
    const std::int64_t day = day_of_year - (153 * shifted_month + 2) / 5 + 1;
    const std::int64_t month = shifted_month < 10 ? shifted_month + 3 : shifted_month - 9;
    return {year_of_era + era * 400 + (month <= 2), month, day};
}

// Whole day and second of the day. The fraction is rounded to the nearest
// second: 08:30:00 is not exactly representable and must not come back as
// 08:29:59.
struct DaySecond {
    std::int64_t day;
    std::int64_t second;
};

DaySecond split(double days) {
    const double whole = std::trunc(days);
    std::int64_t day = static_cast<std::int64_t>(whole);
    std::int64_t second = std::llround(std::fabs(days - whole) * seconds_per_day);
    if (second >= seconds_per_day) {
        // Either sign: the next calendar day is one day number later.
        ++day;
        second -= seconds_per_day;
    }
    return {day, second};
}

// Earliest and latest day numbers whose moments can be valid.
constexpr double lowest_days = static_cast<double>(days_from_civil(first_year, 1, 1)) - 1.0;
constexpr double highest_days = static_cast<double>(days_from_civil(last_year, 12, 31)) + 1.0;

}  // namespace

DateTime DateTime::make_invalid() {
    DateTime result;
    result.status_ = invalid;
    return result;
}

DateTime DateTime::from_days(double days) {
    if (!(days > lowest_days && days < highest_days)) return make_invalid();
    const DaySecond split_days = split(days);
    const Civil civil = civil_from_days(split_days.day);
    DateTime result;
    // Going through the parts drops anything finer than a second.
    result.set_date_time(static_cast<SignedInt>(civil.year), static_cast<SignedInt>(civil.month),
                         static_cast<SignedInt>(civil.day), static_cast<SignedInt>(split_days.second / 3600),
                         static_cast<SignedInt>(split_days.second / 60 % 60),
                         static_cast<SignedInt>(split_days.second % 60));
    return result;
}

DateTime DateTime::now() {
    const std::time_t clock = std::time(nullptr);
    std::tm local{};
    if (clock == static_cast<std::time_t>(-1) || localtime_r(&clock, &local) == nullptr) return make_invalid();
    DateTime result;
    // A leap second shows as 60; keep it inside the minute.
    result.set_date_time(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                         std::min(local.tm_sec, 59));
    return result;
}

DateTime::Status DateTime::set_date_time(SignedInt year, SignedInt month, SignedInt day, SignedInt hour,
                                         SignedInt minute, SignedInt second) {
    const bool parts_valid = year >= first_year && year <= last_year && month >= 1 && month <= 12 && day >= 1 &&
                             day <= days_in_month(year, month) && hour >= 0 && hour <= 23 && minute >= 0 &&
                             minute <= 59 && second >= 0 && second <= 59;
    if (!parts_valid) {
        days_ = 0.0;
        status_ = invalid;
        return status_;
    }
    const double ole_day = static_cast<double>(days_from_civil(year, month, day));
    const double fraction = static_cast<double>(hour * 3600 + minute * 60 + second) / seconds_per_day;
    // Before 30 December 1899 the day is negative but the time still counts
    // forward from its midnight.
    days_ = ole_day >= 0 ? ole_day + fraction : ole_day - fraction;
    status_ = valid;
    return status_;
}

DateTime::Parts DateTime::parts() const {
    const DaySecond split_days = split(days_);
    const Civil civil = civil_from_days(split_days.day);
    Parts result{};
    result.year = static_cast<SignedInt>(civil.year);
    result.month = static_cast<SignedInt>(civil.month);
    result.day = static_cast<SignedInt>(civil.day);
    result.hour = static_cast<SignedInt>(split_days.second / 3600);
    result.minute = static_cast<SignedInt>(split_days.second / 60 % 60);
    result.second = static_cast<SignedInt>(split_days.second % 60);
    // Day 0 was a Saturday.
    result.weekday = static_cast<SignedInt>(((split_days.day % 7) + 13) % 7);
    result.day_of_year = static_cast<SignedInt>(split_days.day - days_from_civil(civil.year, 1, 1));
    return result;
}

SignedInt DateTime::year() const { return is_valid() ? parts().year : -1; }
SignedInt DateTime::month() const { return is_valid() ? parts().month : -1; }
SignedInt DateTime::day() const { return is_valid() ? parts().day : -1; }
SignedInt DateTime::hour() const { return is_valid() ? parts().hour : -1; }
SignedInt DateTime::minute() const { return is_valid() ? parts().minute : -1; }
SignedInt DateTime::second() const { return is_valid() ? parts().second : -1; }

Bytes DateTime::format(std::string_view format) const {
    if (!is_valid()) return "Invalid DateTime";
    const Parts p = parts();
    std::tm moment{};
    moment.tm_year = p.year - 1900;
    moment.tm_mon = p.month - 1;
    moment.tm_mday = p.day;
    moment.tm_hour = p.hour;
    moment.tm_min = p.minute;
    moment.tm_sec = p.second;
    moment.tm_wday = p.weekday;
    moment.tm_yday = p.day_of_year;

    // strftime returns 0 both for an empty result and for a full buffer; a
    // trailing space makes every result non-empty so that 0 means "grow".
    Bytes pattern(format);
    pattern += ' ';
    constexpr std::size_t largest_buffer = std::size_t{1} << 20;
    std::vector<char> buffer(std::max<std::size_t>(64, pattern.size() * 4));
    for (;;) {
        const std::size_t length = strftime_l(buffer.data(), buffer.size(), pattern.c_str(), &moment, c_locale());
        if (length > 0) return Bytes(buffer.data(), length - 1);
        if (buffer.size() >= largest_buffer) return {};
        buffer.resize(buffer.size() * 2);
    }
}

void serialize(IArchive& archive, DateTime& value, std::string_view name) {
    if (archive.is_storing()) {
        std::vector<SignedInt> parts;
        if (value.is_valid()) {
            const DateTime::Parts p = value.parts();
            parts = {p.year, p.month, p.day, p.hour, p.minute, p.second};
        } else {
            parts.assign(6, -1);
        }
        serialize(archive, parts, name);
        return;
    }
    // The archive sees what the vector adapter would ask for, but the six
    // values a stored date normally has go straight into place: a vector
    // cost an allocation for every event. Further values are read and dropped.
    UnsignedInt count = 0;
    archive.read_unsigned_int("vector", "count", count);
    SignedInt stored[6] = {};
    for (UnsignedInt i = 0; i < count; ++i) {
        SignedInt part = 0;
        serialize(archive, part, name);
        if (i < 6) stored[i] = part;
    }
    if (count < 6) {
        // Too short to name a moment; the elements present are all read.
        value.set_date_time(-1, -1, -1, -1, -1, -1);
        return;
    }
    value.set_date_time(stored[0], stored[1], stored[2], stored[3], stored[4], stored[5]);
}

}  // namespace orv
