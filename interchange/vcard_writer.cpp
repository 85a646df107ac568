// SPDX-License-Identifier: MIT
#include "interchange/vcard_writer.h"

#include <algorithm>
#include <array>
#include <optional>

#include "interchange/ascii.h"
#include "interchange/charset.h"
#include "interchange/content_line.h"
#include "interchange/dates.h"
#include "interchange/event_properties.h"
#include "interchange/kept_fields.h"
#include "interchange/kept_line.h"
#include "interchange/kind.h"
#include "interchange/line_folding.h"
#include "interchange/names.h"
#include "interchange/parameter_value.h"
#include "interchange/photo_property.h"
#include "interchange/street_line.h"
#include "interchange/text_escape.h"
#include "interchange/uid.h"
#include "interchange/vcard_reader.h"
#include "interchange/version_forms.h"
#include "model/events.h"

namespace orv::interchange {

namespace {

constexpr std::string_view product_id = "PRODID:-//orv//orv//EN";

// A control character no value can hold; line breaks are written as "\n"
// in texts but cannot stand in a kept line.
bool is_unwritable(char c, bool in_kept_line) {
    const auto b = static_cast<unsigned char>(c);
    if (b == 0x7F) return true;
    if (b >= 0x20 || c == '\t') return false;
    return in_kept_line || (c != '\r' && c != '\n');
}

bool is_clean(const Bytes& text, bool in_kept_line = false) {
    for (const char c : text)
        if (is_unwritable(c, in_kept_line)) return false;
    return is_utf8(text);
}

void clean(Bytes& text, bool in_kept_line = false) {
    if (is_clean(text, in_kept_line)) return;
    Bytes converted;
    append_as_utf8(text, Charset::unspecified, converted);
    text.clear();
    for (const char c : converted)
        if (!is_unwritable(c, in_kept_line)) text += c;
}

bool all_clean(const Contact& c) {
    for (const Bytes* text : {&c.m_first, &c.m_last, &c.m_email, &c.m_email_kind, &c.m_note, &c.m_uid})
        if (!is_clean(*text)) return false;
    for (const Address& a : c.m_addresses)
        for (const Bytes* text :
             {&a.name_or_number, &a.street, &a.town, &a.state, &a.code, &a.country, &a.kind, &a.po_box})
            if (!is_clean(*text)) return false;
    for (const Phone& p : c.m_phones)
        if (!is_clean(p.m_kind) || !is_clean(p.m_number)) return false;
    for (const EmailAddress& e : c.m_emails)
        if (!is_clean(e.m_kind) || !is_clean(e.m_address)) return false;
    for (const Bytes& k : c.m_kept)
        if (!is_clean(k, true)) return false;
    for (const auto& event : c.m_events)
        if (const auto* e = dynamic_cast<const Event*>(event.get()))
            if (!is_clean(e->m_event) || !is_clean(e->m_details)) return false;
    for (const Bytes* text : {&c.card().m_formatted_name, &c.card().m_org, &c.card().m_title, &c.card().m_role,
                              &c.card().m_photo.m_media_type, &c.card().m_photo.m_kind, &c.card().m_photo.m_uri})
        if (!is_clean(*text)) return false;
    for (const auto* list : {&c.card().m_prefixes, &c.card().m_additional_names, &c.card().m_suffixes,
                             &c.card().m_nicknames, &c.card().m_org_units, &c.card().m_categories})
        for (const Bytes& text : *list)
            if (!is_clean(text)) return false;
    for (const WebAddress& u : c.card().m_urls)
        if (!is_clean(u.m_kind) || !is_clean(u.m_url)) return false;
    for (const ImAddress& i : c.card().m_impps)
        if (!is_clean(i.m_kind) || !is_clean(i.m_uri)) return false;
    return true;
}

enum class KeptRole {
    written,     // written at the end, as it stands
    plain_note,  // a NOTE without parameters: read back as the note if there is none
    name_slot,   // the FN or N written in place of the derived one
    left_out,    // stale names, or nothing that can be written
};

struct KeptLine {
    KeptRole role = KeptRole::written;
    Bytes text;  // what is written
    Bytes note;  // the text of a plain note
};

// A URI as it stands, but for what our reader would undo: a backslash is
// doubled and a line break, which no URI holds, is "\n".
void append_uri(std::string_view uri, Bytes& out) {
    for (const char c : uri) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c != '\r')
            out += c;
    }
}

// The address a kept LABEL is in 4.0, as reading that address gives it; none
// for an empty label.
std::optional<Address> label_address(std::string_view kept) {
    const Bytes line = kept_line_for_version(kept, true);
    if (line.empty()) return std::nullopt;
    ReadResult read = read_vcards("BEGIN:VCARD\r\nVERSION:4.0\r\n" + line + "\r\nEND:VCARD\r\n");
    if (read.contacts.size() != 1 || read.contacts[0].m_addresses.size() != 1) return std::nullopt;
    return std::move(read.contacts[0].m_addresses[0]);
}

// A kept PHOTO in this version's form that the reader will take as the
// contact's photo (the first that holds a picture, when the contact has
// none) is written as that photo is, so that the next export gives the
// same text; `taken` says so. Any other stays as it is.
Bytes as_photo_read(const Bytes& text, bool version_4, bool& taken) {
    ContentLine line;
    ParameterStore store;
    if (!parse_content_line(text, line, store)) return text;
    const std::optional<Photo> photo = read_photo(line, store, line.value);
    if (!photo) return text;
    taken = true;
    Bytes written = photo_line(*photo, version_4);
    return written.empty() ? text : written;
}

// N without parameters whose components are all empty.
bool is_empty_name(std::string_view text) {
    ContentLine line;
    ParameterStore store;
    if (!parse_content_line(text, line, store) || line.parameter_count > 0) return false;
    return line.value.find_first_not_of(';') == std::string_view::npos;
}

const Bytes* kept_slot(const std::vector<KeptLine>& kept, std::ptrdiff_t index) {
    if (index < 0) return nullptr;
    const KeptLine& line = kept[static_cast<std::size_t>(index)];
    return line.role == KeptRole::name_slot ? &line.text : nullptr;
}

class Writer {
public:
    Writer(VcardVersion version, WrittenText& result) : version_(version), result_(result) {}

    void write(const Contact& original, UnsignedLong id);

private:
    void put() { append_folded(line_, result_.text); }
    void put(std::string_view line) { append_folded(line, result_.text); }
    void warn(UnsignedLong id, const Contact& contact, const Bytes& what) {
        if (warned_name_ != &contact) {
            warned_name_ = &contact;
            warning_prefix_ = "contact ";
            append_decimal(id, warning_prefix_);
            const Bytes name = full_name(contact);
            if (!name.empty()) warning_prefix_ += " (" + name + ")";
            warning_prefix_ += ": ";
        }
        result_.warnings.push_back({id, warning_prefix_ + what});
    }
    // What becomes of each kept line, decided the way the reader would
    // read it back from the end of the card.
    std::vector<KeptLine> sort_kept_lines(const Contact& contact, const KeptNames& names, UnsignedLong id);
    // `followed` says that a line of the same group comes after it.
    void write_typed(std::string_view name, std::string_view kind_text, bool add_preference, bool followed = false);
    void write_address(const Address& address);
    Bytes next_group(const Contact& contact);
    // The texts escaped, each after `separator` but the first.
    void append_list(const std::vector<Bytes>& texts, char separator) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (i > 0) line_ += separator;
            append_escaped(texts[i], line_);
        }
    }
    void write_date(std::string_view name, const Event& event, std::string_view zone);

    VcardVersion version_;
    WrittenText& result_;
    Bytes line_;
    Bytes value_;  // the escaped value of the line being composed
    unsigned group_number_ = 0;
    Bytes written_group_;  // the group write_typed gave its line, if any
    const Contact* contact_ = nullptr;
    std::vector<Bytes> kept_groups_;  // upper case, sorted; made on the first label
    // The groups of the kept lines this version writes, upper case, sorted:
    // a property keeps its group only where one of them refers to it, as
    // the reader keeps it.
    std::vector<Bytes> written_groups_;
    bool kept_groups_known_ = false;
    const Contact* warned_name_ = nullptr;
    Bytes warning_prefix_;
};

std::vector<KeptLine> Writer::sort_kept_lines(const Contact& contact, const KeptNames& names, UnsignedLong id) {
    std::vector<KeptLine> result(contact.m_kept.size());
    for (std::size_t i = 0; i < contact.m_kept.size(); ++i) {
        const Bytes& text = contact.m_kept[i];
        KeptLine& kept = result[i];
        kept.text = text;
        const auto left_out = [&] {
            kept.role = KeptRole::left_out;
            Bytes shown = text.substr(0, 40);
            warn(id, contact,
                 "the kept line \"" + shown + (text.size() > 40 ? "...\"" : "\"") +
                     " cannot be written into a card and was left out");
        };
        // What the reader kept of the dates, which the dates say when written.
        if (is_date_form_line(text)) {
            kept.role = KeptRole::left_out;
            continue;
        }
        ContentLine line;
        ParameterStore store;
        if (!parse_content_line(kept.text, line, store)) {
            left_out();
            continue;
        }
        // What reading would make of quoted-printable or a CHARSET.
        if (needs_kept_form(encoding_of(line, store), false)) {
            Bytes normal;
            append_kept_form(line, store, encoding_of(line, store), false, normal);
            kept.text = std::move(normal);
            store.clear();
            parse_content_line(kept.text, line, store);
        }
        const std::string_view name = line.name;
        const auto at = static_cast<std::ptrdiff_t>(i);
        const bool is_name_line = iequals(name, "FN") || iequals(name, "N");
        // FN and N say how the names were read; once the names have
        // changed they are out of date.
        if (is_name_line && !names.current) {
            kept.role = KeptRole::left_out;
            continue;
        }
        if (is_name_line && (at == names.full_name || at == names.name)) {
            kept.role = KeptRole::name_slot;
            continue;
        }
        // Lines that would be read as the card's structure or as a phone,
        // an e-mail address or a postal address, which the contact holds
        // in fields of their own.
        if (iequals(name, "BEGIN") || iequals(name, "END") || iequals(name, "VERSION") || iequals(name, "PRODID") ||
            iequals(name, "TEL") || iequals(name, "EMAIL") || iequals(name, "ADR")) {
            left_out();
            continue;
        }
        if (date_property_class(name) != nullptr) {
            Bytes value;
            append_unescaped(line.value, value);
            const DateReading reading = read_date_property(line, store, value);
            if (reading.outcome == DateOutcome::empty) {
                kept.role = KeptRole::left_out;
                continue;
            }
            if (reading.outcome == DateOutcome::date) {
                left_out();
                continue;
            }
            if (reading.outcome == DateOutcome::kept_as_text) {
                Bytes marked;
                append_kept_form(line, store, LineEncoding{}, true, marked);
                kept.text = std::move(marked);
            }
            continue;
        }
        if (iequals(name, "X-ORV-EVENT")) {
            std::vector<std::string_view> parts;
            split_components(line.value, ';', parts);
            if (parts.size() == 4) {
                Bytes decoded[4];
                for (std::size_t c = 0; c < 4; ++c) append_unescaped(parts[c], decoded[c]);
                if (make_orv_event(decoded[0], decoded[1], decoded[2], decoded[3]) != nullptr) left_out();
            }
            continue;
        }
        if (iequals(name, "NOTE") && !has_own_parameters(line, store)) {
            append_unescaped(line.value, kept.note);
            // An empty plain note says nothing and would be read as the note.
            kept.role = kept.note.empty() ? KeptRole::left_out : KeptRole::plain_note;
        }
    }
    return result;
}

// The next "itemN" that no kept line uses as its group.
Bytes Writer::next_group(const Contact& contact) {
    if (!kept_groups_known_) {
        kept_groups_known_ = true;
        for (const Bytes& kept : contact.m_kept) {
            const std::size_t end = kept.find_first_of(";:");
            const std::size_t dot = kept.rfind('.', end);
            if (dot == Bytes::npos || end == Bytes::npos) continue;
            Bytes group;
            append_upper(std::string_view(kept).substr(0, dot), group);
            kept_groups_.push_back(std::move(group));
        }
        std::sort(kept_groups_.begin(), kept_groups_.end());
    }
    for (;;) {
        Bytes group = "item";
        append_decimal(++group_number_, group);
        Bytes upper;
        append_upper(group, upper);
        if (!std::binary_search(kept_groups_.begin(), kept_groups_.end(), upper)) return group;
    }
}

// One EMAIL, TEL or ADR with the parameters its kind holds; value_ holds
// the escaped value. A label goes into an itemN.X-ABLabel of its own group.
void Writer::write_typed(std::string_view name, std::string_view kind_text, bool add_preference, bool followed) {
    line_.clear();
    written_group_.clear();
    // The usual kinds ("cell", "home,voice") need no taking apart.
    const bool simple = is_plain_type_list(kind_text);
    if (!add_preference && (kind_text.empty() || simple)) {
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
    // The group the card came with, which a kept line refers to; a label
    // gets one of its own.
    Bytes group = kind.group;
    if (!group.empty() && kind.label.empty() && !followed) {
        // A kept line of the group that this version does not write (a
        // LABEL in 4.0) leaves the property alone in it.
        Bytes upper;
        append_upper(group, upper);
        if (!std::binary_search(written_groups_.begin(), written_groups_.end(), upper)) group.clear();
    }
    if (group.empty() && !kind.label.empty()) group = next_group(*contact_);
    if (!group.empty()) {
        line_ += group;
        line_ += '.';
        written_group_ = group;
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

// BDAY or ANNIVERSARY: the date in the form every reader knows, the rest of
// the event in parameters of our own.
void Writer::write_date(std::string_view name, const Event& event, std::string_view zone) {
    const bool version_4 = version_ == VcardVersion::v4_0;
    line_.assign(name);
    if (!version_4 && date_value_has_time(event.m_date, zone)) line_ += ";VALUE=date-time";
    append_date_event_parameters(event, event.class_name(), line_);
    line_ += ':';
    append_date_value(event.m_date, zone, version_4, line_);
    put();
}

void Writer::write_address(const Address& address) {
    const std::array<Bytes, 7> parts = adr_components(address);
    const bool number = is_house_number(address.name_or_number);
    bool empty = true;
    for (const Bytes& part : parts) empty = empty && part.empty();
    // An address can be its label alone.
    const Bytes label = kind_label(address.kind);
    if (empty && label.empty()) return;
    value_.clear();
    for (std::size_t i = 0; i < 7; ++i) {
        if (i > 0) value_ += ';';
        append_escaped(parts[i], value_);
    }
    Bytes kind = label.empty() || version_ == VcardVersion::v4_0 ? address.kind : kind_with_label(address.kind, {});
    if (number) {
        Kind with_number = parse_kind(kind);
        with_number.parameters.push_back({Bytes(number_parameter), {address.name_or_number}});
        kind = format_kind(with_number);
    }
    const bool label_follows = !label.empty() && version_ != VcardVersion::v4_0;
    write_typed("ADR", kind, false, label_follows);
    if (!label_follows) return;
    // 3.0 has no LABEL parameter: a LABEL of the same types and group
    // follows its address.
    line_ = written_group_.empty() ? Bytes() : written_group_ + '.';
    line_ += "LABEL";
    const Kind types = parse_kind(address.kind);
    for (std::size_t i = 0; i < types.types.size(); ++i) {
        line_ += i == 0 ? ";TYPE=" : ",";
        append_parameter_encoded(types.types[i], line_);
    }
    line_ += ':';
    append_escaped(label, line_);
    put();
}

void Writer::write(const Contact& original, UnsignedLong id) {
    Contact storage;
    const Contact& contact = prepared_for_writing(original, storage);
    contact_ = &contact;
    group_number_ = 0;
    kept_groups_.clear();
    kept_groups_known_ = false;

    put("BEGIN:VCARD");
    put(version_ == VcardVersion::v4_0 ? "VERSION:4.0" : "VERSION:3.0");
    put(product_id);
    line_ = "UID:";
    append_escaped(contact_uid(contact, id), line_);
    put();

    const KeptNames names = find_kept_names(contact);
    const std::vector<KeptLine> kept = sort_kept_lines(contact, names, id);
    written_groups_.clear();
    for (const KeptLine& line : kept) {
        if (line.role != KeptRole::written) continue;
        if (version_ == VcardVersion::v4_0 && iequals(property_name_of(line.text), "LABEL")) continue;
        const std::size_t end = line.text.find_first_of(";:");
        const std::size_t dot = line.text.rfind('.', end);
        if (dot == Bytes::npos || end == Bytes::npos) continue;
        Bytes group;
        append_upper(std::string_view(line.text).substr(0, dot), group);
        written_groups_.push_back(std::move(group));
    }
    std::sort(written_groups_.begin(), written_groups_.end());

    if (names.current && kept_slot(kept, names.full_name) != nullptr) {
        put(*kept_slot(kept, names.full_name));
    } else {
        line_ = "FN:";
        append_escaped(names.current ? derived_full_name(contact) : full_name(contact), line_);
        put();
    }
    // 3.0 requires N, 4.0 does not: a name without parts is left out of
    // 4.0, and none is made up from FN.
    if (names.current && kept_slot(kept, names.name) != nullptr) {
        const Bytes& name = *kept_slot(kept, names.name);
        // An empty N that another N follows stays: left out, the next would
        // be read as the contact's name.
        const auto n_lines = std::count_if(contact.m_kept.begin(), contact.m_kept.end(),
                                           [](const Bytes& k) { return iequals(property_name_of(k), "N"); });
        if (version_ == VcardVersion::v3_0 || !is_empty_name(name) || n_lines > 1) put(name);
    } else if (version_ == VcardVersion::v3_0 || !contact.m_last.empty() || !contact.m_first.empty() ||
               (!names.current && (!contact.card().m_additional_names.empty() || !contact.card().m_prefixes.empty() ||
                                   !contact.card().m_suffixes.empty()))) {
        line_ = "N:";
        append_escaped(contact.m_last, line_);
        line_ += ';';
        append_escaped(contact.m_first, line_);
        for (const auto* list :
             {&contact.card().m_additional_names, &contact.card().m_prefixes, &contact.card().m_suffixes}) {
            line_ += ';';
            if (!names.current) append_list(*list, ',');
        }
        put();
    }
    if (!contact.card().m_nicknames.empty()) {
        line_ = "NICKNAME:";
        append_list(contact.card().m_nicknames, ',');
        put();
    }
    if (!contact.card().m_org.empty() || !contact.card().m_org_units.empty()) {
        line_ = "ORG:";
        append_escaped(contact.card().m_org, line_);
        for (const Bytes& unit : contact.card().m_org_units) {
            line_ += ';';
            append_escaped(unit, line_);
        }
        put();
    }
    for (const auto& [name, text] : {std::pair<std::string_view, const Bytes*>{"TITLE:", &contact.card().m_title},
                                     std::pair<std::string_view, const Bytes*>{"ROLE:", &contact.card().m_role}}) {
        if (text->empty()) continue;
        line_.assign(name);
        append_escaped(*text, line_);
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
        if (is_uri_kind(phone.m_kind)) {
            // A URI has no escapes but for what the reader undoes.
            append_uri(phone.m_number, value_);
        } else {
            append_escaped(phone.m_number, value_);
        }
        write_typed("TEL", phone.m_kind, false);
    }
    for (const Address& address : contact.m_addresses) write_address(address);
    // 4.0 has no LABEL property: a LABEL of no address is an address that
    // is its label alone, written as the address it reads back as, where
    // the addresses go, so that the next export gives the same text.
    if (version_ == VcardVersion::v4_0)
        for (const KeptLine& line : kept)
            if (line.role == KeptRole::written && iequals(property_name_of(line.text), "LABEL"))
                if (const std::optional<Address> address = label_address(line.text)) write_address(*address);

    for (const ImAddress& impp : contact.card().m_impps) {
        if (impp.m_uri.empty()) continue;
        value_.clear();
        append_uri(impp.m_uri, value_);
        write_typed("IMPP", impp.m_kind, false);
    }
    for (const WebAddress& url : contact.card().m_urls) {
        if (url.m_url.empty()) continue;
        value_.clear();
        append_uri(url.m_url, value_);
        write_typed("URL", url.m_kind, false);
    }

    const DateForms forms = find_date_forms(contact.m_kept);
    bool birthday_written = false, anniversary_written = false;
    for (std::size_t i = 0; i < contact.m_events.size(); ++i) {
        const auto* event = dynamic_cast<const Event*>(contact.m_events[i].get());
        if (event == nullptr) {
            warn(id, contact, Bytes("an event of class ") + contact.m_events[i]->class_name() + " was left out");
            continue;
        }
        const std::string_view class_name = event->class_name();
        // The first birthday and anniversary with a date are what other
        // programs show; a card has at most one of each.
        const bool dated = event->m_date.is_valid();
        if (class_name == birthday_name && !birthday_written && dated) {
            write_date("BDAY", *event, forms.birthday_zone);
            birthday_written = true;
            continue;
        }
        if (class_name == anniversary_name && !anniversary_written && dated) {
            // 3.0 has no ANNIVERSARY: the name the card came with, else KAddressBook's.
            const std::string_view name = version_ == VcardVersion::v4_0   ? "ANNIVERSARY"
                                          : forms.anniversary_name.empty() ? "X-ANNIVERSARY"
                                                                           : std::string_view(forms.anniversary_name);
            write_date(name, *event, forms.anniversary_zone);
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

    if (!contact.card().m_categories.empty()) {
        line_ = "CATEGORIES:";
        append_list(contact.card().m_categories, ',');
        put();
    }

    // Without a note of its own, the first kept plain note would be read as
    // the note: it is written where the note goes, as the note would be.
    Bytes note = contact.m_note;
    for (const KeptLine& line : kept)
        if (note.empty() && line.role == KeptRole::plain_note) note = line.note;
    if (!note.empty()) {
        line_ = "NOTE:";
        append_escaped(note, line_);
        put();
    }
    if (const Bytes photo = photo_line(contact.card().m_photo, version_ == VcardVersion::v4_0); !photo.empty())
        put(photo);
    // A kept PHOTO that the next reading takes as the photo goes where the
    // photo goes, as it will be written then.
    std::size_t kept_photo = kept.size();
    for (std::size_t i = 0; contact.card().m_photo.empty() && i < kept.size(); ++i) {
        if (kept[i].role != KeptRole::written || !iequals(property_name_of(kept[i].text), "PHOTO")) continue;
        bool taken = false;
        const Bytes text = as_photo_read(kept_line_for_version(kept[i].text, version_ == VcardVersion::v4_0),
                                         version_ == VcardVersion::v4_0, taken);
        if (!taken) continue;
        put(text);
        kept_photo = i;
        break;
    }
    bool note_taken = contact.m_note.empty();
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const KeptLine& line = kept[i];
        if (i == kept_photo) continue;
        if (line.role == KeptRole::plain_note && note_taken) {
            note_taken = false;
            continue;
        }
        if (line.role == KeptRole::plain_note) put(line.text);
        if (line.role != KeptRole::written) continue;
        if (version_ == VcardVersion::v4_0 && iequals(property_name_of(line.text), "LABEL")) continue;
        const Bytes text = kept_line_for_version(line.text, version_ == VcardVersion::v4_0);
        if (!text.empty()) put(text);
    }
    put("END:VCARD");
}

}  // namespace

const Contact& prepared_for_writing(const Contact& contact, Contact& storage) {
    // Kept lines of a property that has a field (a contact of an earlier
    // layout's book, not yet read again) are written as that field, as
    // reading the card makes them.
    const bool kept_fields = holds_kept_fields(contact);
    if (!kept_fields && all_clean(contact)) return contact;
    storage = contact;
    Contact& c = storage;
    if (kept_fields) take_kept_fields(c);
    for (Bytes* text : {&c.m_first, &c.m_last, &c.m_email, &c.m_email_kind, &c.m_note, &c.m_uid}) clean(*text);
    for (Address& a : c.m_addresses)
        for (Bytes* text : {&a.name_or_number, &a.street, &a.town, &a.state, &a.code, &a.country, &a.kind, &a.po_box})
            clean(*text);
    for (Phone& p : c.m_phones) clean(p.m_kind), clean(p.m_number);
    for (EmailAddress& e : c.m_emails) clean(e.m_kind), clean(e.m_address);
    for (Bytes& k : c.m_kept) clean(k, true);
    for (auto& event : c.m_events)
        if (auto* e = dynamic_cast<Event*>(event.get())) clean(e->m_event), clean(e->m_details);
    if (c.m_card_fields) {
        CardFields& f = *c.m_card_fields;
        // The photo's bytes are an image, not a text.
        for (Bytes* text : {&f.m_formatted_name, &f.m_org, &f.m_title, &f.m_role, &f.m_photo.m_media_type,
                            &f.m_photo.m_kind, &f.m_photo.m_uri})
            clean(*text);
        for (auto* list :
             {&f.m_prefixes, &f.m_additional_names, &f.m_suffixes, &f.m_nicknames, &f.m_org_units, &f.m_categories})
            for (Bytes& text : *list) clean(text);
        for (WebAddress& u : f.m_urls) clean(u.m_kind), clean(u.m_url);
        for (ImAddress& i : f.m_impps) clean(i.m_kind), clean(i.m_uri);
    }
    return storage;
}

Bytes contact_uid(const Contact& contact, UnsignedLong id) {
    Contact storage;
    const Contact& c = prepared_for_writing(contact, storage);
    if (!c.m_uid.empty()) return c.m_uid;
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
