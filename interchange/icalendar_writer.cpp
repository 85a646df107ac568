// SPDX-License-Identifier: MIT
#include "interchange/icalendar_writer.h"

#include <ctime>

#include "interchange/ascii.h"
#include "interchange/dates.h"
#include "interchange/line_folding.h"
#include "interchange/names.h"
#include "interchange/text_escape.h"
#include "interchange/uid.h"
#include "model/events.h"

namespace orv::interchange {

namespace {

// Builds one calendar text from contacts' events and collects a warning for each event it cannot
// write. Construction emits the calendar's header and fixes the time stamp that all events share,
// write() adds the events of one contact, and finish() closes the object, so the calls must come
// in that order, as both write_calendar() overloads make them. Lines pass through put(), which
// folds them onto the caller's result; that result is held by reference and must outlive the
// writer.
class CalendarWriter {
public:
    CalendarWriter(WrittenText& result, const DateTime& now) : result_(result) {
        stamp_ = "DTSTAMP:";
        DateTime when = now;
        // An invalid time becomes the start of 1970, so that the stamp still reads as a moment:
        // DTSTAMP:19700101T000000Z.
        if (!when.is_valid()) when.set_date_time(1970, 1, 1, 0, 0, 0);
        append_basic_date_time(when, stamp_);
        stamp_ += 'Z';
        put("BEGIN:VCALENDAR");
        put("VERSION:2.0");
        put("PRODID:-//orv//orv//EN");
        put("CALSCALE:GREGORIAN");
    }

    void write(const Contact& original, UnsignedLong id);
    void finish() { put("END:VCALENDAR"); }

private:
    void put(std::string_view line) { append_folded(line, result_.text); }
    void warn(UnsignedLong id, const Bytes& name, const Bytes& what) {
        Bytes text = "contact ";
        append_decimal(id, text);
        if (!name.empty()) text += " (" + name + ")";
        result_.warnings.push_back({id, text + ": " + what});
    }

    WrittenText& result_;
    Bytes stamp_;
    // Scratch for the line being built. Each use starts by assigning the property name, so nothing
    // carries over from the line before.
    Bytes line_;
};

void CalendarWriter::write(const Contact& original, UnsignedLong id) {
    if (original.m_events.empty()) return;
    // Declared outside the call because the returned reference may point to it and is used until
    // the end of the method.
    Contact storage;
    const Contact& contact = prepared_for_writing(original, storage);
    const Bytes uid = contact_uid(contact, id);
    const Bytes name = full_name(contact);
    for (std::size_t i = 0; i < contact.m_events.size(); ++i) {
        const auto* event = dynamic_cast<const Event*>(contact.m_events[i].get());
        const std::string_view class_name = contact.m_events[i]->class_name();
        if (event == nullptr) {
            warn(id, name, "an event of class " + Bytes(class_name) + " was left out");
            continue;
        }
        // The two branches differ in value category, so the result is a temporary copy, which the
        // reference keeps alive for the rest of the pass.
        const Bytes& kind = event->m_event.empty() ? Bytes(class_name) : event->m_event;
        if (!event->m_date.is_valid()) {
            warn(id, name, "the event \"" + kind + "\" has an invalid date and was left out");
            continue;
        }
        put("BEGIN:VEVENT");
        // The UID is derived from the contact's UID, the event's position and its class, so the
        // same book gives the same UIDs again. The position tells apart two events of one class in
        // the same contact.
        Bytes seed = uid;
        seed += '\n';
        append_decimal(i, seed);
        seed += '\n';
        seed.append(class_name);
        line_ = "UID:" + name_based_uuid(seed);
        put(line_);
        put(stamp_);
        // The class decides, not the kind text: a Birthday whose kind reads "Party" still repeats
        // yearly.
        const bool yearly = class_name == birthday_name || class_name == anniversary_name;
        if (yearly) {
            line_ = "DTSTART;VALUE=DATE:";
            append_basic_date(event->m_date, line_);
            put(line_);
            // A birthday on 29 February falls on the last day of February
            // in other years; a plain yearly rule would skip those years.
            put(event->m_date.month() == 2 && event->m_date.day() == 29 ? "RRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1"
                                                                        : "RRULE:FREQ=YEARLY");
        } else {
            line_ = "DTSTART:";
            append_basic_date_time(event->m_date, line_);
            put(line_);
        }
        line_ = "SUMMARY:";
        // Joined before escaping, so that special characters in the kind and in the name are
        // treated alike, as in "Birthday: Ann Lee".
        Bytes summary = kind;
        if (!name.empty()) summary += ": " + name;
        append_escaped(summary, line_);
        put(line_);
        if (!event->m_details.empty()) {
            line_ = "DESCRIPTION:";
            append_escaped(event->m_details, line_);
            put(line_);
        }
        put("END:VEVENT");
    }
}

}  // namespace

WrittenText write_calendar(const ContactBook& book, const DateTime& now) {
    WrittenText result;
    CalendarWriter writer(result, now);
    for (const auto& [id, contact] : book) writer.write(contact, id);
    writer.finish();
    return result;
}

WrittenText write_calendar(const ContactBook& book, const std::vector<UnsignedLong>& ids, const DateTime& now) {
    WrittenText result;
    CalendarWriter writer(result, now);
    // Events follow the order of the ids; an unknown id costs only a warning, and the export goes
    // on.
    for (const UnsignedLong id : ids) {
        if (const Contact* contact = book.find(id)) {
            writer.write(*contact, id);
        } else {
            Bytes text = "there is no contact ";
            append_decimal(id, text);
            result.warnings.push_back({id, text});
        }
    }
    writer.finish();
    return result;
}

DateTime utc_now() {
    const std::time_t clock = std::time(nullptr);
    std::tm utc{};
    DateTime result;
    if (clock == static_cast<std::time_t>(-1) || gmtime_r(&clock, &utc) == nullptr) {
        result.set_date_time(-1, -1, -1, -1, -1, -1);
        return result;
    }
    // tm_year counts from 1900 and tm_mon from 0. A leap second can give tm_sec 60, which is held
    // at 59.
    result.set_date_time(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min,
                         utc.tm_sec > 59 ? 59 : utc.tm_sec);
    return result;
}

}  // namespace orv::interchange
