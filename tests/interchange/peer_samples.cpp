// SPDX-License-Identifier: MIT
// Writes the files the independent readers check (check_with_peers.py): for
// each book, its vCards of both versions and its calendar, and beside each
// the fields the contacts hold, as JSON, taken from the model and not from
// the written text.
//
// interchange_peer_samples CORPUS_DIR OUT_DIR

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/gen/vcard_book.h"
#include "interchange/ascii.h"
#include "interchange/content_line.h"
#include "interchange/event_properties.h"
#include "interchange/icalendar_writer.h"
#include "interchange/kind.h"
#include "interchange/names.h"
#include "interchange/street_line.h"
#include "interchange/text_escape.h"
#include "interchange/uid.h"
#include "interchange/vcard_reader.h"
#include "interchange/vcard_writer.h"
#include "interchange/version_forms.h"
#include "model/events.h"

namespace orv::test {
using namespace orv::interchange;
namespace {

// Writes each contact book as vCards and as a calendar, with JSON files that say what a reader
// should find in them. The books come from a corpus directory, a generator and a hand-made set;
// write_samples takes each in turn, and card_fields and calendar_fields walk its contacts and
// append to one Json. Json only ever appends to a string, and its calls chain. It checks no
// structure: the caller must pair open with close and give a key before each value in an object.
class Json {
public:
    Json& boolean(bool value) {
        comma();
        text_ += value ? "true" : "false";
        return *this;
    }
    // Texts have one kind of line break in vCard and iCalendar: CR LF and
    // CR are LF.
    Json& string(std::string_view value) {
        text_ += '"';
        for (std::size_t i = 0; i < value.size(); ++i) {
            char c = value[i];
            if (c == '\r') {
                c = '\n';
                if (i + 1 < value.size() && value[i + 1] == '\n') ++i;
            }
            // Where char is signed, a byte beyond ASCII is negative and would pass the test for
            // control characters below; as unsigned it is 0x80 or more and is copied as it is.
            const auto b = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                text_ += '\\';
                text_ += c;
            } else if (b < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", b);
                text_ += escaped;
            } else {
                text_ += c;
            }
        }
        text_ += '"';
        return *this;
    }
    Json& key(std::string_view name) {
        comma();
        string(name);
        text_ += ':';
        // Holds back the comma before the value that belongs to this key.
        fresh_ = true;
        return *this;
    }
    Json& number(long long value) {
        comma();
        text_ += std::to_string(value);
        return *this;
    }
    Json& value(std::string_view text) {
        comma();
        return string(text);
    }
    Json& open(char bracket) {
        comma();
        text_ += bracket;
        fresh_ = true;
        return *this;
    }
    Json& close(char bracket) {
        text_ += bracket;
        // Whatever follows a closed array or object is a sibling and needs a comma, even when the
        // closed one was empty.
        fresh_ = false;
        return *this;
    }
    Json& null() {
        comma();
        text_ += "null";
        return *this;
    }
    const std::string& text() const { return text_; }

private:
    // Must run exactly once before each element. For [1,2] the open bracket leaves fresh_ set, so
    // 1 gets no comma and clears it, and 2 then gets one.
    void comma() {
        if (!fresh_ && !text_.empty() && text_.back() != '[' && text_.back() != '{') text_ += ',';
        fresh_ = false;
    }
    std::string text_;
    bool fresh_ = true;
};

// Adds three members to the object the caller has open. An empty label becomes null, while types
// and parameters are written even when empty, so a reader's result can be compared member by
// member.
void kind_fields(Json& json, std::string_view kind_text) {
    const Kind kind = parse_kind(kind_text);
    json.key("types").open('[');
    for (const Bytes& type : kind.types) json.value(type);
    json.close(']');
    json.key("label");
    if (kind.label.empty())
        json.null();
    else
        json.value(kind.label);
    json.key("parameters").open('{');
    for (const KindParameter& parameter : kind.parameters) {
        json.key(parameter.name).open('[');
        for (const Bytes& v : parameter.values) json.value(v);
        json.close(']');
    }
    json.close('}');
}

// A parameter text as an RFC 6868 reader gets it back: line breaks as LF.
Bytes parameter_text(std::string_view text) {
    Bytes out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The date of BDAY or ANNIVERSARY and what its parameters of ours say.
void date_fields(Json& json, const Event& event) {
    const DateTime& date = event.m_date;
    json.open('{');
    json.key("year");
    // The year 1604 means that no year is known and becomes null. It is a leap year, so a birthday
    // on 29 February without a year can still be held as a date.
    if (date.year() == 1604)
        json.null();
    else
        json.number(date.year());
    json.key("month").number(date.month()).key("day").number(date.day());
    json.close('}');
    json.key("time");
    // Midnight counts as no time of day. Otherwise 8:30:00 gives "0830", and seconds are added
    // only when they are not zero.
    if (date.hour() == 0 && date.minute() == 0 && date.second() == 0) {
        json.null();
    } else {
        char time[16];
        if (date.second() == 0)
            std::snprintf(time, sizeof time, "%02d%02d", date.hour(), date.minute());
        else
            std::snprintf(time, sizeof time, "%02d%02d%02d", date.hour(), date.minute(), date.second());
        json.value(time);
    }
    json.key("kind");
    // A kind equal to the class name says nothing new and is null. An empty kind differs from the
    // class name and so comes out as an empty text, not as null.
    if (event.m_event == event.class_name())
        json.null();
    else
        json.value(parameter_text(event.m_event));
    json.key("details");
    if (event.m_details.empty())
        json.null();
    else
        json.value(parameter_text(event.m_details));
}

Bytes moment(const DateTime& date) {
    // An invalid date gives an empty text, which leaves an empty place between the semicolons of
    // the event value. A valid one has fixed width: 1 March 2024, 8:30 is 20240301T083000.
    if (!date.is_valid()) return {};
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d", date.year(), date.month(), date.day(), date.hour(),
                  date.minute(), date.second());
    return text;
}

// The fields of one contact as a vCard reader should see them.
void card_fields(Json& json, const Contact& original, UnsignedLong id, VcardVersion version) {
    // The reference returned below may refer to this object, so it has to live as long as c is
    // used.
    Contact storage;
    const Contact& c = prepared_for_writing(original, storage);
    json.open('{');
    json.key("uid").value(contact_uid(c, id));
    json.key("fn").value(full_name(c));
    json.key("family").value(c.m_last).key("given").value(c.m_first);
    json.key("emails").open('[');
    // Entries without an address are passed over, kind included. The contact's own address goes
    // first and the further ones follow in their order.
    const auto email = [&](const Bytes& kind, const Bytes& address) {
        if (address.empty()) return;
        json.open('{').key("value").value(address);
        kind_fields(json, kind);
        json.close('}');
    };
    email(c.m_email_kind, c.m_email);
    for (const EmailAddress& e : c.m_emails) email(e.m_kind, e.m_address);
    json.close(']');
    json.key("phones").open('[');
    for (const Phone& p : c.m_phones) {
        if (p.m_number.empty()) continue;
        json.open('{').key("value").value(p.m_number);
        kind_fields(json, p.m_kind);
        json.close('}');
    }
    json.close(']');
    json.key("addresses").open('[');
    for (const Address& a : c.m_addresses) {
        json.open('{').key("parts").open('[');
        // A house number is part of the street line.
        const bool number = is_house_number(a.name_or_number);
        // A house number moves into the street line and leaves its own place empty, so the array
        // still has the seven places of the vCard ADR property. Both texts are named locals
        // because the loop below takes pointers to them.
        const Bytes none, street = street_with_number(a.name_or_number, a.street, a.country);
        for (const Bytes* part : {&a.po_box, number ? &none : &a.name_or_number, number ? &street : &a.street, &a.town,
                                  &a.state, &a.code, &a.country})
            json.value(*part);
        json.close(']');
        kind_fields(json, a.kind);
        json.close('}');
    }
    json.close(']');
    // A card can hold one BDAY and one ANNIVERSARY. The first event of each class with a valid
    // date takes the property; a second one, or one with an invalid date, falls through to
    // X-ORV-EVENT.
    bool birthday = false, anniversary = false;
    json.key("events").open('[');
    for (const auto& e : c.m_events) {
        // An event that is not an Event makes this cast throw, which ends the run through the
        // handler in main.
        const auto& event = dynamic_cast<const Event&>(*e);
        const std::string_view class_name = event.class_name();
        if (class_name == birthday_name && !birthday && event.m_date.is_valid()) {
            birthday = true;
            json.open('{').key("property").value("BDAY").key("date");
            date_fields(json, event);
            json.close('}');
        } else if (class_name == anniversary_name && !anniversary && event.m_date.is_valid()) {
            anniversary = true;
            json.open('{').key("property").value("ANNIVERSARY").key("date");
            date_fields(json, event);
            json.close('}');
        } else {
            json.open('{').key("property").value("X-ORV-EVENT");
            // The four pieces are joined without escaping, since this is the value after a reader
            // has undone the escapes. A semicolon inside the details stands here as it is.
            json.key("value").value(Bytes(class_name) + ';' + event.m_event + ';' + moment(event.m_date) + ';' +
                                    event.m_details);
            json.close('}');
        }
    }
    // Kept lines that are events to the reader, though not to us.
    for (const Bytes& kept : c.m_kept) {
        ContentLine line;
        ParameterStore store;
        if (!parse_content_line(kept, line, store) || !iequals(line.name, "X-ORV-EVENT")) continue;
        Bytes value;
        append_unescaped(line.value, value);
        json.open('{').key("property").value("X-ORV-EVENT").key("value").value(value).close('}');
    }
    json.close(']');
    json.key("note").value(c.m_note);
    // The kept lines other than the names and what the dates say, by group
    // and name.
    json.key("kept").open('[');
    for (const Bytes& kept : c.m_kept) {
        ContentLine line;
        ParameterStore store;
        // Names and date forms are already covered by the members above. For version 4.0, lines
        // that have no form in that version are left out too, which is why the fields are written
        // once per version.
        if (!parse_content_line(kept, line, store) || iequals(line.name, "FN") || iequals(line.name, "N") ||
            is_date_form_line(kept) || (version == VcardVersion::v4_0 && kept_line_for_version(kept, true).empty()))
            continue;
        Bytes name;
        // toupper is undefined for negative values other than EOF, hence the cast. Upper case
        // makes names comparable however the kept line spelled them; the group stays as it came.
        for (const char ch : line.name) name += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        json.open('[').value(line.group).value(name).close(']');
    }
    json.close(']');
    json.close('}');
}

void calendar_fields(Json& json, const ContactBook& book) {
    json.open('[');
    for (const auto& [id, original] : book) {
        Contact storage;
        const Contact& c = prepared_for_writing(original, storage);
        const Bytes uid = contact_uid(c, id);
        const Bytes name = full_name(c);
        for (std::size_t i = 0; i < c.m_events.size(); ++i) {
            const auto& event = dynamic_cast<const Event&>(*c.m_events[i]);
            // A skipped event still advances i. The index goes into the identifier below, so it
            // has to count places in m_events and not events written.
            if (!event.m_date.is_valid()) continue;
            const std::string_view class_name = event.class_name();
            const bool yearly = class_name == birthday_name || class_name == anniversary_name;
            const Bytes kind = event.m_event.empty() ? Bytes(class_name) : event.m_event;
            json.open('{');
            // Built from the contact's identifier, the event's place and its class, so two
            // birthdays of one contact still differ. Moving an event within the list changes its
            // identifier.
            json.key("uid").value(name_based_uuid(uid + '\n' + std::to_string(i) + '\n' + Bytes(class_name)));
            // With the kind "Party" and the name "Dee" this gives "Party: Dee"; a contact without
            // a name gives just "Party".
            json.key("summary").value(name.empty() ? kind : kind + ": " + name);
            json.key("description").value(event.m_details);
            json.key("yearly").boolean(yearly);
            const DateTime& d = event.m_date;
            // Yearly events start on a plain date, three numbers, even when a time of day is
            // stored; the others have six, as in 2024, 3, 1, 8, 30, 0. The year is written as
            // stored, 1604 included, unlike in date_fields.
            json.key("start").open('[').number(d.year()).number(d.month()).number(d.day());
            if (!yearly) json.number(d.hour()).number(d.minute()).number(d.second());
            json.close(']');
            json.close('}');
        }
    }
    json.close(']');
}

void write_file(const std::filesystem::path& path, std::string_view text) {
    // Binary mode keeps the line ends exactly as the writers made them; text mode on Windows would
    // alter each LF.
    std::ofstream out(path, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // A failed open leaves the stream in a failed state, so this one test covers opening as well
    // as writing.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// For a book "x" this makes x.4.vcf, x.3.vcf and x.ics, each with its JSON. Names must differ
// between books, or the later one overwrites the earlier.
void write_samples(const std::filesystem::path& out, const std::string& name, const ContactBook& book) {
    for (const VcardVersion version : {VcardVersion::v4_0, VcardVersion::v3_0}) {
        const std::string stem = name + (version == VcardVersion::v4_0 ? ".4" : ".3");
        write_file(out / (stem + ".vcf"), write_vcards(book, version).text);
        Json json;
        json.open('[');
        for (const auto& [id, contact] : book) card_fields(json, contact, id, version);
        json.close(']');
        write_file(out / (stem + ".json"), json.text());
    }
    DateTime now;
    // A fixed moment instead of the clock keeps the calendar text the same from run to run.
    now.set_date_time(2024, 5, 6, 7, 8, 9);
    write_file(out / (name + ".ics"), write_calendar(book, now).text);
    Json json;
    calendar_fields(json, book);
    write_file(out / (name + ".ics.json"), json.text());
}

// Takes over the event, fills it with seconds at zero and hands it on as the interface pointer
// that m_events holds.
std::unique_ptr<IEvent> event(std::unique_ptr<Event> e, int y, int mo, int d, int h, int mi, const char* kind,
                              const char* details) {
    e->m_date.set_date_time(y, mo, d, h, mi, 0);
    e->m_event = kind;
    e->m_details = details;
    return e;
}

// Contacts whose texts need every escape, label and event form.
ContactBook awkward_book() {
    // The keys are the contact ids that go into contact_uid, so they are set by hand and not left
    // to order.
    ContactBook book;
    Contact& a = book[1];
    a.m_first = "Ann; Marie, \\x";
    a.m_last = "Lee\nSmith";
    a.m_email = "ann@example.org";
    a.m_email_kind = "home;PREF=1";
    a.m_emails = {{"Work phone;TYPE=internet", "ann@work.example"}, {"\"a;b\"", "x@y.example"}};
    a.m_phones = {{"cell,voice", "+44 1"}, {";TYPE=Summer house;LABEL=\"1 Main St^n^'Rear^'\"", "+44 2"}};
    a.m_addresses.push_back(
        Address{"Flat 2, Block A", "12; High Road", "Oxford\nCentre", "", "OX1", "UK", "home", "PO 1"});
    // This birthday has no known year and takes the BDAY property. The one of 1991 further down
    // comes second and must therefore appear as X-ORV-EVENT.
    a.m_events.push_back(event(std::make_unique<Birthday>(), 1604, 2, 29, 0, 0, "Birthday", ""));
    a.m_events.push_back(
        event(std::make_unique<Meeting>(), 2024, 3, 1, 8, 30, "Meeting", "slides; and, \\ more\nnext"));
    a.m_events.push_back(event(std::make_unique<Anniversary>(), 2001, 6, 1, 0, 0, "Anniversary", ""));
    a.m_events.push_back(event(std::make_unique<Gig>(), 2023, 12, 31, 23, 45, "Party", ""));
    a.m_events.push_back(event(std::make_unique<Birthday>(), 1991, 5, 6, 7, 0, "Birthday", ""));
    // The hundred letters carry the note past the 75 octets at which vCard lines are folded, and
    // the characters after them take 2, 3 and 4 bytes in UTF-8, which a fold must not cut.
    a.m_note = "Line one\r\nLine two; three, four \\ five " + std::string(100, 'x') + " é€😀";
    Contact& b = book[2];
    // A lone FC byte is not valid UTF-8. The escape ends at the r only because r is no hex digit;
    // a letter from a to f there would be read as part of it.
    b.m_first = "J\xFCrgen";  // Windows-1252
    b.m_last = "M\xFCller";
    Contact& c = book[3];  // no name
    c.m_email = "info@example.org";
    // As the desktop program makes them: a time of day, details, a kind of its own.
    Contact& d = book[4];
    d.m_first = "Dee";
    d.m_events.push_back(
        event(std::make_unique<Birthday>(), 1990, 4, 12, 8, 30, "Birthday", "Cake \"^\" candles,\r\nat 5; or: 6"));
    // The empty kind and the unknown year are both meant to reach the reader: the year as null,
    // the kind as an empty text.
    d.m_events.push_back(event(std::make_unique<Anniversary>(), 1604, 6, 1, 23, 59, "", "a\tb"));
    Contact& e = book[5];
    e.m_first = "Eve";
    e.m_events.push_back(event(std::make_unique<Birthday>(), 2000, 2, 29, 0, 0, "Geburtstag", ""));
    return book;
}

ContactBook read_book(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The parentheses around the first argument keep this from being parsed as the declaration of
    // a function.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ReadResult result = read_vcards(bytes);
    ContactBook book;
    UnsignedLong id = 0;
    // Ids start at 1 and follow the order of the cards in the file, so the same file gives the
    // same ids again.
    for (Contact& contact : result.contacts) book[++id] = std::move(contact);
    return book;
}

}  // namespace
}  // namespace orv::test

int main(int argc, char** argv) {
    using namespace orv::test;
    if (argc != 3) {
        std::fprintf(stderr, "usage: interchange_peer_samples CORPUS_DIR OUT_DIR\n");
        return 2;
    }
    try {
        const std::filesystem::path out = argv[2];
        // Deletes the whole output directory first, so no sample of an earlier run remains to be
        // checked. It must not be the corpus directory or hold it, since the corpus is read only
        // afterwards.
        std::filesystem::remove_all(out);
        std::filesystem::create_directories(out);
        for (const auto& entry : std::filesystem::directory_iterator(argv[1]))
            if (entry.path().extension() == ".vcf") write_samples(out, entry.path().stem(), read_book(entry.path()));
        write_samples(out, "generated", orv::bench::generate_vcard_book(300));
        write_samples(out, "awkward", awkward_book());
    } catch (const std::exception& e) {
        // Every standard exception from reading, casting or writing ends here with exit code 1;
        // wrong usage gives 2.
        std::fprintf(stderr, "interchange_peer_samples: %s\n", e.what());
        return 1;
    }
    return 0;
}
