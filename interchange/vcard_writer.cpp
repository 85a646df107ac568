#include "interchange/vcard_writer.h"

#include "interchange/ascii.h"
#include "interchange/charset.h"
#include "interchange/content_line.h"
#include "interchange/dates.h"
#include "interchange/kind.h"
#include "interchange/line_folding.h"
#include "interchange/names.h"
#include "interchange/parameter_value.h"
#include "interchange/text_escape.h"
#include "interchange/uid.h"
#include "model/events.h"

namespace orv::interchange {

namespace {

constexpr std::string_view product_id = "PRODID:-//orv//orv//EN";

bool utf8(const Bytes& text) { return is_valid_utf8(text); }

void convert(Bytes& text) {
    if (is_valid_utf8(text)) return;
    Bytes converted;
    append_utf8_or_windows_1252(text, converted);
    text = std::move(converted);
}

bool all_utf8(const Contact& c) {
    if (!utf8(c.m_first) || !utf8(c.m_last) || !utf8(c.m_email) || !utf8(c.m_email_kind) || !utf8(c.m_note) ||
        !utf8(c.m_uid))
        return false;
    for (const Address& a : c.m_addresses)
        if (!utf8(a.name_or_number) || !utf8(a.street) || !utf8(a.town) || !utf8(a.state) || !utf8(a.code) ||
            !utf8(a.country) || !utf8(a.kind) || !utf8(a.po_box))
            return false;
    for (const Phone& p : c.m_phones)
        if (!utf8(p.m_kind) || !utf8(p.m_number)) return false;
    for (const EmailAddress& e : c.m_emails)
        if (!utf8(e.m_kind) || !utf8(e.m_address)) return false;
    for (const Bytes& k : c.m_kept)
        if (!utf8(k)) return false;
    for (const auto& event : c.m_events)
        if (const auto* e = dynamic_cast<const Event*>(event.get()))
            if (!utf8(e->m_event) || !utf8(e->m_details)) return false;
    return true;
}

// An event that BDAY or ANNIVERSARY says completely: its own kind text, a
// valid date at midnight and no details.
bool is_plain_date(const Event& event, std::string_view class_name) {
    return event.m_event == class_name && event.m_date.is_valid() && event.m_date.hour() == 0 &&
           event.m_date.minute() == 0 && event.m_date.second() == 0 && event.m_details.empty();
}

class Writer {
public:
    Writer(VcardVersion version, WrittenText& result) : version_(version), result_(result) {}

    void write(const Contact& original, UnsignedLong id);

private:
    void put() { append_folded(line_, result_.text); }
    void put(std::string_view line) { append_folded(line, result_.text); }
    void warn(UnsignedLong id, const Contact& contact, const Bytes& what) {
        Bytes text = "contact ";
        append_decimal(id, text);
        const Bytes name = full_name(contact);
        if (!name.empty()) text += " (" + name + ")";
        result_.warnings.push_back({id, text + ": " + what});
    }
    bool is_writable(std::string_view kept) const;
    void write_typed(std::string_view name, std::string_view kind_text, bool add_preference);
    Bytes next_group(const Contact& contact);
    void write_date(std::string_view name, const DateTime& date);

    VcardVersion version_;
    WrittenText& result_;
    Bytes line_;
    Bytes value_;  // the escaped value of the line being composed
    unsigned group_number_ = 0;
    const Contact* contact_ = nullptr;
};

bool Writer::is_writable(std::string_view kept) const {
    if (kept.find_first_of("\r\n") != std::string_view::npos) return false;
    const std::string_view name = property_name_of(kept);
    if (name.empty() || iequals(name, "BEGIN") || iequals(name, "END") || iequals(name, "VERSION") ||
        iequals(name, "PRODID"))
        return false;
    ContentLine line;
    ParameterStore store;
    return parse_content_line(kept, line, store);
}

Bytes Writer::next_group(const Contact& contact) {
    for (;;) {
        Bytes group = "item";
        append_decimal(++group_number_, group);
        bool taken = false;
        for (const Bytes& kept : contact.m_kept) {
            const std::size_t dot = kept.find('.');
            const std::size_t end = kept.find_first_of(";:");
            if (dot != Bytes::npos && dot < end && iequals(std::string_view(kept).substr(0, dot), group)) taken = true;
        }
        if (!taken) return group;
    }
}

// One EMAIL, TEL or ADR with the parameters its kind holds; value_ holds
// the escaped value. A label goes into an itemN.X-ABLabel of its own group.
void Writer::write_typed(std::string_view name, std::string_view kind_text, bool add_preference) {
    line_.clear();
    // The usual kinds ("cell", "home,voice") need no taking apart.
    const bool simple = kind_text.find_first_of(";\"") == std::string_view::npos && !add_preference && [&] {
        for (std::size_t start = 0; start <= kind_text.size();) {
            std::size_t comma = kind_text.find(',', start);
            if (comma == std::string_view::npos) comma = kind_text.size();
            if (!is_type_word(kind_text.substr(start, comma - start))) return false;
            start = comma + 1;
        }
        return true;
    }();
    if (kind_text.empty() || simple) {
        line_.append(name);
        if (!kind_text.empty()) {
            line_ += ";TYPE=";
            line_.append(kind_text);
        }
        line_ += ':';
        line_ += value_;
        put();
        return;
    }
    Kind kind = parse_kind(kind_text);
    if (add_preference) kind.parameters.push_back({"PREF", {"1"}});
    Bytes group;
    if (!kind.label.empty()) {
        group = next_group(*contact_);
        line_ += group;
        line_ += '.';
    }
    line_.append(name);
    if (!kind.types.empty()) {
        line_ += ";TYPE=";
        for (std::size_t i = 0; i < kind.types.size(); ++i) {
            if (i > 0) line_ += ',';
            append_parameter_encoded(kind.types[i], line_);
        }
    }
    for (const KindParameter& parameter : kind.parameters) {
        line_ += ';';
        line_ += parameter.name;
        line_ += '=';
        for (std::size_t i = 0; i < parameter.values.size(); ++i) {
            if (i > 0) line_ += ',';
            append_parameter_encoded(parameter.values[i], line_);
        }
    }
    line_ += ':';
    line_ += value_;
    put();
    if (!kind.label.empty()) {
        line_ = group + ".X-ABLabel:";
        append_escaped(kind.label, line_);
        put();
    }
}

void Writer::write_date(std::string_view name, const DateTime& date) {
    line_.assign(name);
    const bool without_year = date.year() == no_year;
    if (version_ == VcardVersion::v4_0) {
        line_ += ':';
        if (without_year) {
            line_ += "--";
            append_padded(static_cast<unsigned>(date.month()), 2, line_);
            append_padded(static_cast<unsigned>(date.day()), 2, line_);
        } else {
            append_basic_date(date, line_);
        }
    } else {
        // Apple's way of saying "no year" in 3.0, which has no form for it.
        if (without_year) line_ += ";X-APPLE-OMIT-YEAR=1604";
        line_ += ':';
        append_extended_date(date, line_);
    }
    put();
}

void Writer::write(const Contact& original, UnsignedLong id) {
    Contact storage;
    const Contact& contact = as_utf8(original, storage);
    contact_ = &contact;
    group_number_ = 0;

    put("BEGIN:VCARD");
    put(version_ == VcardVersion::v4_0 ? "VERSION:4.0" : "VERSION:3.0");
    put(product_id);
    line_ = "UID:";
    append_escaped(contact_uid(contact, id), line_);
    put();

    const KeptNames names = find_kept_names(contact);
    const auto kept_at = [&](std::ptrdiff_t i) -> const Bytes* {
        if (!names.current || i < 0) return nullptr;
        const Bytes& kept = contact.m_kept[static_cast<std::size_t>(i)];
        return is_writable(kept) ? &kept : nullptr;
    };
    if (const Bytes* kept = kept_at(names.full_name)) {
        put(*kept);
    } else {
        line_ = "FN:";
        append_escaped(derived_full_name(contact), line_);
        put();
    }
    if (const Bytes* kept = kept_at(names.name)) {
        put(*kept);
    } else {
        line_ = "N:";
        append_escaped(contact.m_last, line_);
        line_ += ';';
        append_escaped(contact.m_first, line_);
        line_ += ";;;";
        put();
    }

    // The first address must stay first when read back: if a later one says
    // it is preferred and the first does not, the first says so too.
    std::vector<std::pair<const Bytes*, const Bytes*>> emails;  // kind, address
    if (!contact.m_email.empty()) emails.emplace_back(&contact.m_email_kind, &contact.m_email);
    for (const EmailAddress& email : contact.m_emails)
        if (!email.m_address.empty()) emails.emplace_back(&email.m_kind, &email.m_address);
    for (std::size_t i = 0; i < emails.size(); ++i) {
        bool later_preferred = false;
        if (i == 0 && emails.size() > 1 && !parse_kind(*emails[0].first).is_preferred())
            for (std::size_t j = 1; j < emails.size() && !later_preferred; ++j)
                later_preferred =
                    emails[j].first->find_first_of("pP") != Bytes::npos && parse_kind(*emails[j].first).is_preferred();
        value_.clear();
        append_escaped(*emails[i].second, value_);
        write_typed("EMAIL", *emails[i].first, later_preferred);
    }
    for (const Phone& phone : contact.m_phones) {
        if (phone.m_number.empty()) continue;
        value_.clear();
        append_escaped(phone.m_number, value_);
        write_typed("TEL", phone.m_kind, false);
    }
    for (const Address& address : contact.m_addresses) {
        const Bytes* parts[7] = {&address.po_box, &address.name_or_number, &address.street, &address.town,
                                 &address.state,  &address.code,           &address.country};
        bool empty = true;
        for (const Bytes* part : parts) empty = empty && part->empty();
        if (empty) continue;
        value_.clear();
        for (std::size_t i = 0; i < 7; ++i) {
            if (i > 0) value_ += ';';
            append_escaped(*parts[i], value_);
        }
        write_typed("ADR", address.kind, false);
    }

    bool birthday_written = false, anniversary_written = false;
    for (std::size_t i = 0; i < contact.m_events.size(); ++i) {
        const auto* event = dynamic_cast<const Event*>(contact.m_events[i].get());
        if (event == nullptr) {
            warn(id, contact, Bytes("an event of class ") + contact.m_events[i]->class_name() + " was left out");
            continue;
        }
        const std::string_view class_name = event->class_name();
        if (class_name == birthday_name && !birthday_written && is_plain_date(*event, birthday_name)) {
            write_date("BDAY", event->m_date);
            birthday_written = true;
            continue;
        }
        if (class_name == anniversary_name && !anniversary_written && is_plain_date(*event, anniversary_name)) {
            write_date(version_ == VcardVersion::v4_0 ? "ANNIVERSARY" : "X-ANNIVERSARY", event->m_date);
            anniversary_written = true;
            continue;
        }
        // Everything else vCard has no property for: class, kind, moment, details.
        line_ = "X-ORV-EVENT:";
        append_escaped(class_name, line_);
        line_ += ';';
        append_escaped(event->m_event, line_);
        line_ += ';';
        if (event->m_date.is_valid()) append_basic_date_time(event->m_date, line_);
        line_ += ';';
        append_escaped(event->m_details, line_);
        put();
    }

    if (!contact.m_note.empty()) {
        line_ = "NOTE:";
        append_escaped(contact.m_note, line_);
        put();
    }

    for (std::size_t i = 0; i < contact.m_kept.size(); ++i) {
        const Bytes& kept = contact.m_kept[i];
        const std::string_view name = property_name_of(kept);
        const bool is_name_line = iequals(name, "FN") || iequals(name, "N");
        // FN and N lines describe the names as they were read; once the
        // names have changed they are out of date.
        if (is_name_line && !names.current) continue;
        const auto at = static_cast<std::ptrdiff_t>(i);
        if (names.current && (at == names.full_name || at == names.name) && is_writable(kept)) continue;
        if (!is_writable(kept)) {
            Bytes shown;
            for (const char c : std::string_view(kept).substr(0, 40))
                shown += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
            warn(id, contact, "the kept line \"" + shown + "\" is not a vCard property and was left out");
            continue;
        }
        put(kept);
    }
    put("END:VCARD");
}

}  // namespace

const Contact& as_utf8(const Contact& contact, Contact& storage) {
    if (all_utf8(contact)) return contact;
    storage = contact;
    Contact& c = storage;
    for (Bytes* text : {&c.m_first, &c.m_last, &c.m_email, &c.m_email_kind, &c.m_note, &c.m_uid}) convert(*text);
    for (Address& a : c.m_addresses)
        for (Bytes* text : {&a.name_or_number, &a.street, &a.town, &a.state, &a.code, &a.country, &a.kind, &a.po_box})
            convert(*text);
    for (Phone& p : c.m_phones) convert(p.m_kind), convert(p.m_number);
    for (EmailAddress& e : c.m_emails) convert(e.m_kind), convert(e.m_address);
    for (Bytes& k : c.m_kept) convert(k);
    for (auto& event : c.m_events)
        if (auto* e = dynamic_cast<Event*>(event.get())) convert(e->m_event), convert(e->m_details);
    return storage;
}

Bytes contact_uid(const Contact& contact, UnsignedLong id) {
    if (!contact.m_uid.empty()) return contact.m_uid;
    Contact storage;
    const Contact& c = as_utf8(contact, storage);
    Bytes name = "contact:";
    append_decimal(id, name);
    name += '\n' + c.m_first + '\n' + c.m_last;
    return "urn:uuid:" + name_based_uuid(name);
}

WrittenText write_vcards(const ContactBook& book, VcardVersion version) {
    WrittenText result;
    Writer writer(version, result);
    for (const auto& [id, contact] : book) writer.write(contact, id);
    return result;
}

WrittenText write_vcards(const ContactBook& book, const std::vector<UnsignedLong>& ids, VcardVersion version) {
    WrittenText result;
    Writer writer(version, result);
    for (const UnsignedLong id : ids) {
        if (const Contact* contact = book.find(id)) {
            writer.write(*contact, id);
        } else {
            Bytes text = "there is no contact ";
            append_decimal(id, text);
            result.warnings.push_back({id, text});
        }
    }
    return result;
}

WrittenText write_vcard(const Contact& contact, UnsignedLong id, VcardVersion version) {
    WrittenText result;
    Writer(version, result).write(contact, id);
    return result;
}

}  // namespace orv::interchange
