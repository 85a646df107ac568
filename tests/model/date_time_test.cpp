// SPDX-License-Identifier: MIT
#include "model/date_time.h"
#include "tests/support/print_fields.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <ctime>
#include <limits>
#include <string>

namespace orv::test {
namespace {

// Checks which calendar parts DateTime accepts, how moments map to OLE day numbers and back, how
// they are rendered as text, and how the clock is read. Moment carries six parts through the
// tables; make() turns one into a DateTime and expect_parts() reads it back. An invalid value
// shows itself as six parts of -1. The parameterised tests take rows from tables and use the row's
// text as the case name. The formatting tests switch the locale of the whole process, so their
// fixture saves the old one first and restores it afterwards.
struct Moment {
    SignedInt year, month, day, hour, minute, second;
};

void PrintTo(const Moment& c, std::ostream* os) {
    test::print_fields(os, "year", c.year, "month", c.month, "day", c.day, "hour", c.hour, "minute", c.minute, "second",
                       c.second);
}

// Drops the status of set_date_time(), so parts out of range give an invalid DateTime here without
// a failure. Callers notice that only through what they check next.
DateTime make(const Moment& m) {
    DateTime value;
    value.set_date_time(m.year, m.month, m.day, m.hour, m.minute, m.second);
    return value;
}

// Uses EXPECT rather than ASSERT, so one wrong value reports each part that differs instead of
// stopping at the first.
void expect_parts(const DateTime& value, const Moment& m) {
    EXPECT_EQ(value.year(), m.year);
    EXPECT_EQ(value.month(), m.month);
    EXPECT_EQ(value.day(), m.day);
    EXPECT_EQ(value.hour(), m.hour);
    EXPECT_EQ(value.minute(), m.minute);
    EXPECT_EQ(value.second(), m.second);
}

TEST(DateTimeTest, DefaultIsValidThirtiethOfDecember1899) {
    const DateTime value;
    EXPECT_EQ(value.status(), DateTime::valid);
    EXPECT_EQ(value.days(), 0.0);
    expect_parts(value, {1899, 12, 30, 0, 0, 0});
}

// For an invalid row the moment is only the input; the parts expected back are then -1 and not
// those of the row.
struct ValidityCase {
    const char* what;
    Moment moment;
    bool valid;
};

void PrintTo(const ValidityCase& c, std::ostream* os) {
    test::print_fields(os, "what", c.what, "moment", c.moment, "valid", c.valid);
}

class DateTimeValidityTest : public testing::TestWithParam<ValidityCase> {};

// Runs one row of the table through set_date_time() and then looks at the object through its
// status, its parts and, for a refused moment, its text.
TEST_P(DateTimeValidityTest, ValidPartsReadBackInvalidOnesGiveMinusOne) {
    const ValidityCase& c = GetParam();
    DateTime value;
    const DateTime::Status status = value.set_date_time(c.moment.year, c.moment.month, c.moment.day, c.moment.hour,
                                                        c.moment.minute, c.moment.second);
    // The returned status and the stored one must agree, since callers may look at either.
    EXPECT_EQ(status, value.status());
    if (c.valid) {
        EXPECT_EQ(status, DateTime::valid);
        expect_parts(value, c.moment);
    } else {
        EXPECT_EQ(status, DateTime::invalid);
        expect_parts(value, {-1, -1, -1, -1, -1, -1});
        EXPECT_EQ(value.format("%H:%M %A, %B %d, %Y"), "Invalid DateTime");
        // An empty format still gives the message when the value is invalid. A valid value gives
        // an empty string for it, as the empty_format row further down expects.
        EXPECT_EQ(value.format(""), "Invalid DateTime");
    }
}

// The rows sit on both sides of each border: year 99 ends one second before the first valid
// moment, and year 10000 starts one second after the last. 1900 divides by 100 but not by 400, so
// it has no 29 February, while 2000 has one. Second 60 is refused, so a leap second cannot be
// stored. The int_extremes row passes the smallest integer as the month, where arithmetic such as
// month - 1 ahead of the range check would overflow.
INSTANTIATE_TEST_SUITE_P(Rules, DateTimeValidityTest,
                         testing::Values(ValidityCase{"leap_2008", {2008, 2, 29, 0, 0, 0}, true},
                                         ValidityCase{"no_leap_2009", {2009, 2, 29, 0, 0, 0}, false},
                                         ValidityCase{"century_1900_no_leap", {1900, 2, 29, 0, 0, 0}, false},
                                         ValidityCase{"century_2000_leap", {2000, 2, 29, 0, 0, 0}, true},
                                         ValidityCase{"april_31", {2009, 4, 31, 0, 0, 0}, false},
                                         ValidityCase{"december_31", {2009, 12, 31, 0, 0, 0}, true},
                                         ValidityCase{"first_moment", {100, 1, 1, 0, 0, 0}, true},
                                         ValidityCase{"year_99", {99, 12, 31, 23, 59, 59}, false},
                                         ValidityCase{"year_0", {0, 1, 1, 0, 0, 0}, false},
                                         ValidityCase{"last_moment", {9999, 12, 31, 23, 59, 59}, true},
                                         ValidityCase{"year_10000", {10000, 1, 1, 0, 0, 0}, false},
                                         ValidityCase{"hour_24", {2009, 3, 14, 24, 0, 0}, false},
                                         ValidityCase{"minute_60", {2009, 3, 14, 8, 60, 0}, false},
                                         ValidityCase{"second_60", {2009, 3, 14, 8, 30, 60}, false},
                                         ValidityCase{"month_0", {2009, 0, 14, 0, 0, 0}, false},
                                         ValidityCase{"month_13", {2009, 13, 1, 0, 0, 0}, false},
                                         ValidityCase{"day_0", {2009, 3, 0, 0, 0, 0}, false},
                                         ValidityCase{"all_minus_one", {-1, -1, -1, -1, -1, -1}, false},
                                         ValidityCase{"int_extremes",
                                                      {std::numeric_limits<SignedInt>::max(),
                                                       std::numeric_limits<SignedInt>::min(), 1, 0, 0, 0},
                                                      false}),
                         [](const testing::TestParamInfo<ValidityCase>& p) { return std::string(p.param.what); });

// A failed set must not leave the earlier date behind, not even the parts that were in range: only
// hour 24 is wrong here, yet the year reads -1 too. The object stays usable, and the next good set
// makes it valid again.
TEST(DateTimeTest, InvalidAfterValidForgetsTheOldMoment) {
    DateTime value = make({2009, 3, 14, 8, 30, 0});
    value.set_date_time(2009, 3, 14, 24, 0, 0);
    expect_parts(value, {-1, -1, -1, -1, -1, -1});
    EXPECT_EQ(value.set_date_time(2009, 3, 14, 23, 0, 0), DateTime::valid);
    expect_parts(value, {2009, 3, 14, 23, 0, 0});
}

struct DayNumberCase {
    const char* what;
    Moment moment;
    // Whole days since 30 December 1899, with the time of day as the fraction. Below zero the
    // fraction is added to the size of the number: -1.25 is day -1 at 6:00, and -1.75 is the same
    // day at 18:00, so the later moment has the smaller number.
    double days;
};

void PrintTo(const DayNumberCase& c, std::ostream* os) {
    test::print_fields(os, "what", c.what, "moment", c.moment, "days", c.days);
}

class DateTimeDayNumberTest : public testing::TestWithParam<DayNumberCase> {};

// The OLE numbering, including its odd negative side: before the epoch the
// day counts back but the time of day still counts forward.
TEST_P(DateTimeDayNumberTest, MatchesOleAutomationDate) {
    const DayNumberCase& c = GetParam();
    // Allows a few units in the last place, because a fraction such as 8.5 / 24 has no exact
    // binary form.
    EXPECT_DOUBLE_EQ(make(c.moment).days(), c.days);
    const DateTime back = DateTime::from_days(c.days);
    EXPECT_TRUE(back.is_valid());
    expect_parts(back, c.moment);
    // Comparing whole objects as well makes sure that a value built from a day number equals one
    // built from parts, although the two took different routes.
    EXPECT_EQ(back, make(c.moment));
}

INSTANTIATE_TEST_SUITE_P(Ole, DateTimeDayNumberTest,
                         testing::Values(DayNumberCase{"epoch", {1899, 12, 30, 0, 0, 0}, 0.0},
                                         DayNumberCase{"epoch_noon", {1899, 12, 30, 12, 0, 0}, 0.5},
                                         DayNumberCase{"day_one", {1899, 12, 31, 0, 0, 0}, 1.0},
                                         DayNumberCase{"first_of_1900", {1900, 1, 1, 0, 0, 0}, 2.0},
                                         DayNumberCase{"day_before_epoch", {1899, 12, 29, 0, 0, 0}, -1.0},
                                         DayNumberCase{"day_before_epoch_6am", {1899, 12, 29, 6, 0, 0}, -1.25},
                                         DayNumberCase{"day_before_epoch_6pm", {1899, 12, 29, 18, 0, 0}, -1.75},
                                         DayNumberCase{"two_days_before_noon", {1899, 12, 28, 12, 0, 0}, -2.5},
                                         DayNumberCase{"worked_example", {2009, 3, 14, 8, 30, 0}, 39886.0 + 8.5 / 24},
                                         DayNumberCase{"first_moment", {100, 1, 1, 0, 0, 0}, -657434.0},
                                         DayNumberCase{"last_day", {9999, 12, 31, 0, 0, 0}, 2958465.0}),
                         [](const testing::TestParamInfo<DayNumberCase>& p) { return std::string(p.param.what); });

struct FromDaysCase {
    const char* what;
    double days;
    bool valid;
    Moment moment;
};

void PrintTo(const FromDaysCase& c, std::ostream* os) {
    test::print_fields(os, "what", c.what, "days", c.days, "valid", c.valid, "moment", c.moment);
}

class DateTimeFromDaysTest : public testing::TestWithParam<FromDaysCase> {};

// The nearest second can lie in the next minute, the next day or outside the valid years, so the
// range has to hold for the rounded moment and not just for the raw number.
TEST_P(DateTimeFromDaysTest, RoundsToTheNearestSecond) {
    const FromDaysCase& c = GetParam();
    const DateTime value = DateTime::from_days(c.days);
    EXPECT_EQ(value.is_valid(), c.valid);
    // Rows that expect an invalid value leave their moment as {}, which is not looked at.
    expect_parts(value, c.valid ? c.moment : Moment{-1, -1, -1, -1, -1, -1});
}

constexpr double half_past_eight = 39886.0 + 8.5 / 24;
// A tenth of a second in days, about 0.0000012. It is well under half a second, so adding or
// subtracting it must not change the second that is read back.
constexpr double tenth_second = 0.1 / 86400;

// 1.0 less a tenth of a second is 30 December 23:59:59.9, which rounds to midnight and must carry
// into 31 December. -2.0 plus a tenth is about -1.9999988, that is day -1 (29 December) at
// 23:59:59.9, so it carries forward to 30 December and not back to the 28th. The same carry from
// the last day of 9999 leaves the valid range and makes the value invalid.
INSTANTIATE_TEST_SUITE_P(
    Rounding, DateTimeFromDaysTest,
    testing::Values(
        FromDaysCase{"just_before_half_past_eight", half_past_eight - tenth_second, true, {2009, 3, 14, 8, 30, 0}},
        FromDaysCase{"just_after_half_past_eight", half_past_eight + tenth_second, true, {2009, 3, 14, 8, 30, 0}},
        FromDaysCase{"carries_into_next_day", 1.0 - tenth_second, true, {1899, 12, 31, 0, 0, 0}},
        FromDaysCase{"negative_carries_into_next_day", -2.0 + tenth_second, true, {1899, 12, 30, 0, 0, 0}},
        FromDaysCase{"last_second", 2958465.0 + 86399.0 / 86400, true, {9999, 12, 31, 23, 59, 59}},
        FromDaysCase{"first_day_late", -657434.0 - 86399.0 / 86400, true, {100, 1, 1, 23, 59, 59}},
        FromDaysCase{"rounds_into_year_10000", 2958466.0 - tenth_second, false, {}},
        FromDaysCase{"before_year_100", -657435.0, false, {}}, FromDaysCase{"year_10000", 2958466.0, false, {}},
        FromDaysCase{"not_a_number", std::nan(""), false, {}},
        FromDaysCase{"infinite", std::numeric_limits<double>::infinity(), false, {}}),
    [](const testing::TestParamInfo<FromDaysCase>& p) { return std::string(p.param.what); });

// Every second of a day survives the trip through the day number, at the
// epoch, before it, and where the day number is largest and least precise.
TEST(DateTimeTest, EverySecondOfADayReadsBackExactly) {
    // 1850 and 100 lie on the negative side of the numbering. Near 2958465 neighbouring doubles
    // are 2^-31 of a day apart, about 40 microseconds, so a conversion that cuts off instead of
    // rounding could land one second too low.
    for (const Moment day : {Moment{2009, 3, 14, 0, 0, 0}, Moment{1850, 6, 15, 0, 0, 0}, Moment{9999, 12, 31, 0, 0, 0},
                             Moment{100, 1, 1, 0, 0, 0}}) {
        int mismatches = 0;
        // Stops after five mismatches for a day, so that a systematic error does not print 86400
        // failures.
        for (SignedInt s = 0; s < 86400 && mismatches < 5; ++s) {
            // Splits the second of the day: 30605 gives 30605 / 3600 = 8, 510 % 60 = 30 and 30605
            // % 60 = 5, which is 8:30:05.
            const Moment m{day.year, day.month, day.day, s / 3600, s / 60 % 60, s % 60};
            const DateTime value = make(m);
            const bool same = value.year() == m.year && value.month() == m.month && value.day() == m.day &&
                              value.hour() == m.hour && value.minute() == m.minute && value.second() == m.second;
            if (!same) {
                ++mismatches;
                ADD_FAILURE() << m.year << "-" << m.month << "-" << m.day << " " << m.hour << ":" << m.minute << ":"
                              << m.second << " read back as " << value.hour() << ":" << value.minute() << ":"
                              << value.second();
            }
        }
    }
}

// The process runs under a German locale while formatting; the names must
// stay English.
class DateTimeFormatTest : public testing::Test {
protected:
    void SetUp() override {
        // A null locale argument only asks for the current setting and changes nothing.
        const char* previous = std::setlocale(LC_ALL, nullptr);
        ASSERT_NE(previous, nullptr);
        // Copied at once, because the next setlocale() call may overwrite the string behind the
        // pointer. It is also stored before the switch, so TearDown() can restore it even if a
        // later assertion here fails.
        previous_ = previous;
        ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
            << "the locale de_DE.UTF-8 is not installed (Debian: locales-all)";
        // Make sure the locale really is in effect, or the test proves nothing.
        std::tm saturday{};
        // Days of the week count from Sunday as 0, so 6 is Saturday. %A reads just this member,
        // and the rest of the structure can stay zero.
        saturday.tm_wday = 6;
        char name[32] = {};
        ASSERT_GT(std::strftime(name, sizeof name, "%A", &saturday), 0u);
        ASSERT_STREQ(name, "Samstag");
    }
    void TearDown() override {
        // Empty means that the query in SetUp() failed. Passing an empty name would pick the
        // locale of the environment rather than leave things as they were.
        if (!previous_.empty()) std::setlocale(LC_ALL, previous_.c_str());
    }

private:
    std::string previous_;
};

struct FormatCase {
    const char* what;
    Moment moment;
    const char* format;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    test::print_fields(os, "what", c.what, "moment", c.moment, "format", c.format, "expected", c.expected);
}

// Adds the parameter through WithParamInterface because the fixture already derives from
// testing::Test; TestWithParam would bring in a second copy of that base.
class DateTimeFormatCaseTest : public DateTimeFormatTest, public testing::WithParamInterface<FormatCase> {};

// The German locale is in effect while format() runs, so a name such as Samstag in the result
// would show that the process locale leaked in.
TEST_P(DateTimeFormatCaseTest, RendersAsTheCLocaleDoes) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(make(c.moment).format(c.format), c.expected);
}

const char* const row_format = "%H:%M %A, %B %d, %Y";

// 14 March 2009 is day 31 + 28 + 14 = 73, and leap day 1600 is 31 + 29 = 60. The year 100 is
// written without padding, whereas days and hours keep their leading zero. The trailing space
// after "done" must survive.
INSTANTIATE_TEST_SUITE_P(
    UnderGermanLocale, DateTimeFormatCaseTest,
    testing::Values(
        FormatCase{"row_half_past_eight", {2009, 3, 14, 8, 30, 0}, row_format, "08:30 Saturday, March 14, 2009"},
        FormatCase{"row_new_year", {2010, 1, 1, 0, 5, 0}, row_format, "00:05 Friday, January 01, 2010"},
        FormatCase{"row_default", {1899, 12, 30, 0, 0, 0}, row_format, "00:00 Saturday, December 30, 1899"},
        FormatCase{"row_before_epoch", {1899, 12, 29, 18, 0, 0}, row_format, "18:00 Friday, December 29, 1899"},
        FormatCase{"row_first_moment", {100, 1, 1, 0, 0, 0}, row_format, "00:00 Friday, January 01, 100"},
        FormatCase{"row_last_moment", {9999, 12, 31, 23, 59, 59}, row_format, "23:59 Friday, December 31, 9999"},
        FormatCase{"abbreviations", {2009, 3, 14, 8, 30, 5}, "%a %b %p %I", "Sat Mar AM 08"},
        FormatCase{"c_x_X", {2009, 3, 14, 8, 30, 5}, "%c|%x|%X", "Sat Mar 14 08:30:05 2009|03/14/09|08:30:05"},
        FormatCase{"day_and_week_numbers", {2009, 3, 14, 8, 30, 5}, "%j %U %W %w %y", "073 10 10 6 09"},
        FormatCase{"leap_day_numbers", {1600, 2, 29, 23, 59, 59}, "%j %a %S", "060 Tue 59"},
        FormatCase{"new_years_eve_of_leap_year", {2008, 12, 31, 12, 0, 0}, "%j %p", "366 PM"},
        FormatCase{"empty_format", {2009, 3, 14, 8, 30, 0}, "", ""},
        FormatCase{"plain_text", {2009, 3, 14, 8, 30, 0}, "%% done ", "% done "}),
    [](const testing::TestParamInfo<FormatCase>& p) { return std::string(p.param.what); });

// A result many times longer than its format.
TEST_F(DateTimeFormatTest, LongResultIsComplete) {
    std::string format;
    std::string expected;
    // Forty times %c is a format of 80 characters whose result has 40 * 24 = 960, so a buffer
    // sized after the format would be too small.
    for (int i = 0; i < 40; ++i) {
        format += "%c";
        expected += "Sat Mar 14 08:30:05 2009";
    }
    EXPECT_EQ(make({2009, 3, 14, 8, 30, 5}).format(format), expected);
}

TEST(DateTimeTest, NowIsTheCurrentLocalTime) {
    // The clock is read before and after now(), because a second may pass between the calls. The
    // result has to lie between the two readings, ends included.
    const std::time_t before = std::time(nullptr);
    const DateTime now = DateTime::now();
    const std::time_t after = std::time(nullptr);
    ASSERT_TRUE(now.is_valid());
    const auto local = [](std::time_t clock) {
        std::tm parts{};
        localtime_r(&clock, &parts);
        // The C structure counts years from 1900 and months from 0. Its seconds may reach 60 in a
        // leap second, which set_date_time() refuses, so they are capped at 59.
        return make({parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min,
                     std::min(parts.tm_sec, 59)});
    };
    // Day numbers can stand in for the order of moments here because present dates lie after the
    // epoch, where a later moment has the larger number.
    EXPECT_GE(now.days(), local(before).days());
    EXPECT_LE(now.days(), local(after).days());
}

}  // namespace
}  // namespace orv::test
