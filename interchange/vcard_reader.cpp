// SPDX-License-Identifier: MIT
#include "interchange/vcard_reader.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "encoding/utf16.h"
#include "encoding/utf8.h"
#include "interchange/ascii.h"
#include "interchange/charset.h"
#include "interchange/content_line.h"
#include "interchange/dates.h"
#include "interchange/event_properties.h"
#include "interchange/kept_line.h"
#include "interchange/kind.h"
#include "interchange/names.h"
#include "interchange/parameter_value.h"
#include "interchange/photo_property.h"
#include "interchange/quoted_printable.h"
#include "interchange/street_line.h"
#include "interchange/text_escape.h"
#include "interchange/uid.h"
#include "interchange/unfold.h"
#include "model/events.h"
#include "serialization/work_count.h"

namespace orv::interchange {

namespace {

// At most this many bytes of input are quoted in a message.
constexpr std::size_t quote_limit = 40;

Bytes quote_for_message(std::string_view text) {
    const std::size_t end = encoding::utf8_cut(text, quote_limit);
    Bytes quoted;
    append_as_utf8(text.substr(0, end), Charset::unspecified, quoted);
    if (end < text.size()) quoted += "...";
    return quoted;
}

// A book line outside a card is passed over without a warning. Inside a card take() does not treat
// it specially, so it ends up as a structure line.
enum class Marker { none, begin_card, end_card, book };

// The length test spares long lines the comparisons. It comes before the trimming, so the longest
// marker, BEGIN:VADDRESSBOOK with 18 characters, has room for two blanks around it.
Marker marker_of(std::string_view text) {
    if (text.size() > 20) return Marker::none;
    text = trim_blanks(text);
    if (iequals(text, "BEGIN:VCARD")) return Marker::begin_card;
    if (iequals(text, "END:VCARD")) return Marker::end_card;
    if (iequals(text, "BEGIN:VADDRESSBOOK") || iequals(text, "END:VADDRESSBOOK")) return Marker::book;
    return Marker::none;
}

// vCard 2.1 writes BASE64, vCard 3.0 writes B.
bool is_base64_encoding(std::string_view value) { return iequals(value, "BASE64") || iequals(value, "B"); }

// The properties the reader maps, told apart once per line.
enum class Property {
    other,
    version,
    prodid,
    structure,
    email,
    phone,
    address,
    full_name,
    name,
    date,
    orv_event,
    note,
    uid,
    label,
    nickname,
    org,
    title,
    role,
    url,
    categories,
    photo,
    impp
};

Property classify(std::string_view name) {
    if (name.empty()) return Property::other;
    switch (to_upper(name[0])) {
        case 'A':
            if (iequals(name, "ADR")) return Property::address;
            if (iequals(name, "ANNIVERSARY")) return Property::date;
            break;
        case 'B':
            if (iequals(name, "BDAY")) return Property::date;
            if (iequals(name, "BEGIN")) return Property::structure;
            break;
        case 'C':
            if (iequals(name, "CATEGORIES")) return Property::categories;
            break;
        case 'E':
            if (iequals(name, "EMAIL")) return Property::email;
            if (iequals(name, "END")) return Property::structure;
            break;
        case 'F':
            if (iequals(name, "FN")) return Property::full_name;
            break;
        case 'I':
            if (iequals(name, "IMPP")) return Property::impp;
            break;
        case 'L':
            if (iequals(name, "LABEL")) return Property::label;
            break;
        case 'N':
            if (iequals(name, "N")) return Property::name;
            if (iequals(name, "NOTE")) return Property::note;
            if (iequals(name, "NICKNAME")) return Property::nickname;
            break;
        case 'O':
            if (iequals(name, "ORG")) return Property::org;
            break;
        case 'P':
            if (iequals(name, "PRODID")) return Property::prodid;
            if (iequals(name, "PHOTO")) return Property::photo;
            break;
        case 'R':
            if (iequals(name, "ROLE")) return Property::role;
            break;
        case 'T':
            if (iequals(name, "TEL")) return Property::phone;
            if (iequals(name, "TITLE")) return Property::title;
            break;
        case 'U':
            if (iequals(name, "UID")) return Property::uid;
            if (iequals(name, "URL")) return Property::url;
            break;
        case 'V':
            if (iequals(name, "VERSION")) return Property::version;
            break;
        case 'X':
            if (iequals(name, "X-ORV-EVENT")) return Property::orv_event;
            if (date_property_class(name) != nullptr) return Property::date;
            break;
        default: break;
    }
    return Property::other;
}

// The properties whose kind holds their parameters, group and label.
bool is_typed(Property property) {
    return property == Property::email || property == Property::phone || property == Property::address ||
           property == Property::url || property == Property::impp;
}

struct ParsedLine {
    ContentLine content;
    std::size_t line = 0;
};

// Addresses wait here until all lines are read, since the preferred one may come last.
struct EmailCandidate {
    Bytes kind;
    bool preferred;
    Bytes address;
};

class Reader {
public:
    // Both are held by reference and have to outlive the reader.
    Reader(IReadSink& sink, const ReadOptions& options) : sink_(sink), options_(options) {}

    void read(std::string_view input) {
        input_utf8_ = is_utf8(input);
        Unfolder unfolder(input);
        LogicalLine logical;
        while (unfolder.next(logical)) take(logical);
        if (in_card_) warn(card_line_, ReadProblem::card_not_closed);
    }

private:
    // A line of the card being read: a part of the input, or (when it was
    // folded) a copy in the arena.
    struct StoredLine {
        std::size_t line;
        const char* data;  // null: at `offset` in the arena
        // An offset and not a pointer, because the arena may move in memory as later lines are
        // appended.
        std::size_t offset;
        std::size_t size;
    };

    // Inside a card the warnings are given in line order once the card is
    // done, whichever step found them.
    void warn(std::size_t line, ReadProblem problem, Bytes detail = {}) {
        // Outside finish_card() a warning goes straight to the sink; there lines are taken in
        // order anyway.
        if (collecting_)
            card_warnings_.push_back(ReadWarning{line, problem, std::move(detail)});
        else
            sink_.warning(ReadWarning{line, problem, std::move(detail)});
    }
    void flush_card_warnings() {
        collecting_ = false;
        // The sort is stable, so two warnings for one line stay in the order they were found. The
        // one for an empty card, though found last, carries the BEGIN line and so comes first.
        std::stable_sort(card_warnings_.begin(), card_warnings_.end(),
                         [](const ReadWarning& a, const ReadWarning& b) { return a.line < b.line; });
        for (ReadWarning& warning : card_warnings_) sink_.warning(std::move(warning));
        card_warnings_.clear();
    }

    void start_card(const LogicalLine& logical) {
        in_card_ = true;
        card_line_ = logical.line;
        card_offset_ = logical.offset;
        too_large_ = false;
        card_name_.clear();
        arena_.clear();
        stored_.clear();
    }

    // A card past the limit is skipped; of its lines only the first FN is
    // looked at, for the message. The lines held so far are let go.
    void take_too_large(std::string_view text) {
        if (!too_large_) {
            too_large_ = true;
            for (const StoredLine& stored : stored_)
                if (card_name_.empty())
                    note_name(stored.data != nullptr ? std::string_view(stored.data, stored.size)
                                                     : std::string_view(arena_.data() + stored.offset, stored.size));
            arena_.clear();
            arena_.shrink_to_fit();
            stored_.clear();
            stored_.shrink_to_fit();
        }
        if (card_name_.empty()) note_name(text);
    }
    void note_name(std::string_view text) {
        if (text.size() < 3 || !iequals(text.substr(0, 2), "FN") || (text[2] != ':' && text[2] != ';')) return;
        ContentLine line;
        ParameterStore store;
        if (parse_content_line(text, line, store)) card_name_ = quote_for_message(trim_blanks(line.value));
    }

    void take(const LogicalLine& logical) {
        const std::string_view text = logical.text;
        if (trim_blanks(text).empty()) return;
        const Marker marker = marker_of(text);
        if (!in_card_) {
            if (marker == Marker::begin_card) {
                start_card(logical);
                stray_ = false;
            } else if (marker != Marker::book && !stray_) {
                warn(logical.line, ReadProblem::outside_card);
                stray_ = true;
            }
            return;
        }
        if (marker == Marker::begin_card) {
            // A repeated BEGIN before anything else changes nothing.
            if (stored_.empty() && !too_large_) return;
            warn(card_line_, ReadProblem::card_not_closed);
            start_card(logical);
            return;
        }
        if (logical.end - card_offset_ > card_size_limit) take_too_large(text);
        if (marker == Marker::end_card) {
            if (too_large_)
                warn(card_line_, ReadProblem::card_too_large, std::move(card_name_));
            else
                finish_card();
            in_card_ = false;
            stray_ = false;
            return;
        }
        if (too_large_) return;
        if (logical.in_input) {
            stored_.push_back({logical.line, text.data(), 0, text.size()});
        } else {
            stored_.push_back({logical.line, nullptr, arena_.size(), text.size()});
            arena_.append(text);
        }
    }

    void finish_card() {
        collecting_ = true;
        map_card();
        flush_card_warnings();
    }
    // What the lines of the card being mapped have given so far.
    struct Card {
        Contact contact;
        bool version_seen = false;
        bool note_seen = false;
        std::ptrdiff_t first_full_name = -1, first_name = -1;  // their lines
        std::size_t full_names = 0, names = 0;
    };
    struct LineCounts {
        std::size_t phones = 0, addresses = 0, emails = 0, events = 0, labels = 0;
        std::size_t content = 0;  // lines other than VERSION, PRODID, BEGIN and END
    };

    // Everything the card's lines say, mapped to one contact.
    void map_card();
    void parse_lines();
    void read_encodings();
    void index_labels();
    LineCounts classify_lines();
    void find_kept_groups();
    void own_label(std::size_t start, std::size_t end);

    // One function for each Property, taking the card's line `index`.
    void map_line(std::size_t index, Card& card);
    void map_version(std::size_t index, Card& card);
    void map_prodid(std::size_t index, Card& card);
    void map_structure(std::size_t index, Card& card);
    void map_email(std::size_t index, Card& card);
    void map_phone(std::size_t index, Card& card);
    void map_address(std::size_t index, Card& card);
    void map_full_name(std::size_t index, Card& card);
    void map_name(std::size_t index, Card& card);
    void map_date(std::size_t index, Card& card);
    void map_orv_event(std::size_t index, Card& card);
    void map_note(std::size_t index, Card& card);
    void map_uid(std::size_t index, Card& card);
    void map_nickname(std::size_t index, Card& card);
    void map_org(std::size_t index, Card& card);
    void map_title(std::size_t index, Card& card);
    void map_role(std::size_t index, Card& card);
    void map_url(std::size_t index, Card& card);
    void map_categories(std::size_t index, Card& card);
    void map_photo(std::size_t index, Card& card);
    void map_impp(std::size_t index, Card& card);
    // The names of a list such as NICKNAME's, each decoded; empty ones, and
    // with `once` those there already, are left out.
    void append_names(std::size_t index, std::vector<Bytes>& names, bool once);
    // A single text such as TITLE's: the first line without parameters of
    // its own that says something; the others are kept.
    void map_single_text(std::size_t index, Contact& contact, Bytes CardFields::*field);
    // The kind of a phone, an e-mail address or (with `number`, which gets
    // the house number our writer put into the street) a postal address.
    Bytes typed_kind(std::size_t index, bool& preferred, Bytes* number = nullptr);
    // Once every line is mapped.
    void take_emails(Contact& contact);
    bool map_names(Card& card);
    void keep_lines(Card& card, bool keep_names);

    void decode_text(std::string_view raw, const LineEncoding& encoding, Bytes& out);
    Kind kind_of(const ContentLine& line);
    void match_address_labels();
    bool group_is_kept(std::string_view group) const;
    bool plain_kind(const ContentLine& line, Bytes& text, bool& preferred);
    // The X-ABLabel of `group` that the property at `index` takes, or -1.
    std::ptrdiff_t find_label(std::string_view group, std::size_t index) const;
    void read_date_event(std::size_t index, const char* class_name, Contact& contact);
    void read_orv_event(std::size_t index, Contact& contact);
    std::unique_ptr<Event> read_escaped_orv_event(std::size_t index);
    Bytes kept_form(std::size_t index);

    // The values of all parameters lie in one shared list; first_value is where those of this
    // parameter begin, and i has to be below its value_count.
    std::string_view parameter_value(const Parameter& parameter, std::size_t i) const {
        return store_.values[parameter.first_value + i];
    }

    IReadSink& sink_;
    const ReadOptions& options_;
    bool in_card_ = false;
    bool stray_ = false;
    bool collecting_ = false;
    std::vector<ReadWarning> card_warnings_;
    std::size_t card_line_ = 0;
    std::size_t card_offset_ = 0;  // where its BEGIN line begins in the input
    bool too_large_ = false;
    Bytes card_name_;  // of a card too large, quoted for the message
    Bytes arena_;
    std::vector<StoredLine> stored_;
    bool input_utf8_ = false;  // the whole input is UTF-8: no value needs checking

    // Reused from card to card.
    ParameterStore store_;
    std::vector<ParsedLine> parsed_;
    std::vector<LineEncoding> encodings_;
    std::vector<char> consumed_;
    std::vector<Property> properties_;
    std::vector<char> as_text_;  // kept with VALUE=text added
    std::vector<std::pair<std::string_view, std::size_t>> labels_;
    std::vector<std::ptrdiff_t> label_owners_;  // for each of labels_: the line that takes it, or -1
    std::vector<std::string_view> components_;
    std::vector<EmailCandidate> emails_;
    std::vector<std::ptrdiff_t> address_labels_;                     // for each ADR line, its LABEL line or -1
    std::vector<std::pair<std::string_view, std::size_t>> grouped_;  // (group, line) by group, when needed
    std::vector<char> group_kept_;                                   // for each of grouped_: its group has a kept line
    bool birthday_read_ = false, anniversary_read_ = false;
    std::vector<Bytes> date_forms_;
    Bytes scratch_, converted_, text_;
};

void Reader::parse_lines() {
    parsed_.clear();
    store_.clear();
    for (std::size_t s = 0; s < stored_.size(); ++s) {
        const StoredLine& stored = stored_[s];
        const std::string_view text = stored.data != nullptr
                                          ? std::string_view(stored.data, stored.size)
                                          : std::string_view(arena_.data() + stored.offset, stored.size);
        ParsedLine parsed;
        parsed.line = stored.line;
        if (parse_content_line(text, parsed.content, store_)) {
            parsed_.push_back(parsed);
            continue;
        }
        warn(stored.line, ReadProblem::not_a_property, quote_for_message(text));
    }
}

void Reader::decode_text(std::string_view raw, const LineEncoding& encoding, Bytes& out) {
    if (!encoding.quoted_printable && (encoding.charset == Charset::unspecified || encoding.charset == Charset::utf8) &&
        (input_utf8_ || is_utf8(raw))) {
        append_unescaped(raw, out);
        return;
    }
    std::string_view source = raw;
    if (encoding.quoted_printable) {
        scratch_.clear();
        append_quoted_printable_decoded(raw, scratch_);
        source = scratch_;
    }
    converted_.clear();
    append_as_utf8(source, encoding.charset, converted_);
    if (encoding.quoted_printable) {
        // Decoded line breaks are line breaks of the text.
        scratch_.clear();
        append_line_breaks_escaped(converted_, scratch_);
        append_unescaped(scratch_, out);
        return;
    }
    append_unescaped(converted_, out);
}

// The kind of the usual lines (TEL;TYPE=cell, EMAIL;INTERNET;HOME) made
// straight away: TYPE values and bare values that are ASCII words, and
// nothing else. Gives what format_kind(kind_of(line)) would.
bool Reader::plain_kind(const ContentLine& line, Bytes& text, bool& preferred) {
    text.clear();
    // The words so far, where they stand in `text`. More than a handful take
    // the general way, which does not compare each with all before it.
    constexpr std::size_t few = 8;
    std::pair<std::size_t, std::size_t> words[few];
    std::size_t count = 0;
    const auto add = [&](std::string_view value) {
        value = trim_blanks(value);
        if (value.empty()) return true;
        if (!is_name(value)) return false;
        const std::size_t start = text.size();
        if (start > 0) text += ',';
        const std::size_t at = text.size();
        append_lower(value, text);
        const std::string_view added = std::string_view(text).substr(at);
        // Once only.
        for (std::size_t w = 0; w < count; ++w) {
            detail::count_work(words[w].second == added.size() ? added.size() + 1 : 1);
            if (std::string_view(text).substr(words[w].first, words[w].second) == added) {
                text.resize(start);
                return true;
            }
        }
        if (count == few) return false;
        words[count++] = {at, added.size()};
        preferred = preferred || added == "pref";
        return true;
    };
    for (std::uint32_t p = 0; p < line.parameter_count; ++p) {
        const Parameter& parameter = store_.parameters[line.first_parameter + p];
        if (is_encoding_parameter(parameter, store_)) continue;
        if (parameter.name.empty()) {
            const std::string_view value = parameter_value(parameter, 0);
            if (is_base64_encoding(value) || !add(value)) return false;
        } else if (iequals(parameter.name, "TYPE")) {
            for (std::uint32_t v = 0; v < parameter.value_count; ++v) {
                const std::string_view value = parameter_value(parameter, v);
                for (std::size_t start = 0; start <= value.size();) {
                    std::size_t comma = value.find(',', start);
                    if (comma == std::string_view::npos) comma = value.size();
                    if (!add(value.substr(start, comma - start))) return false;
                    start = comma + 1;
                }
            }
        } else {
            return false;
        }
    }
    return true;
}

// The general way, for labels, quoted or encoded values and parameters other than TYPE. What only
// says how the value was written, its charset and transfer encoding, is left out, since the
// contact holds the decoded text.
Kind Reader::kind_of(const ContentLine& line) {
    Kind kind;
    for (std::uint32_t p = 0; p < line.parameter_count; ++p) {
        const Parameter& parameter = store_.parameters[line.first_parameter + p];
        if (parameter.name.empty()) {
            // vCard 2.1: TEL;CELL;VOICE, EMAIL;INTERNET, ...;QUOTED-PRINTABLE
            const std::string_view value = parameter_value(parameter, 0);
            if (is_transfer_encoding(value)) continue;
            if (is_base64_encoding(value)) {
                kind.parameters.push_back({"ENCODING", {Bytes(value)}});
                continue;
            }
            kind.add_type(value);
        } else if (iequals(parameter.name, "TYPE")) {
            // TYPE="voice,home" is a list as well.
            for (std::uint32_t v = 0; v < parameter.value_count; ++v) {
                text_.clear();
                // Decoded before it is split, so that commas inside a quoted value separate types
                // as well.
                append_parameter_decoded(parameter_value(parameter, v), text_);
                for (std::size_t start = 0; start <= text_.size();) {
                    std::size_t comma = text_.find(',', start);
                    if (comma == Bytes::npos) comma = text_.size();
                    kind.add_type(trim_blanks(std::string_view(text_).substr(start, comma - start)));
                    start = comma + 1;
                }
            }
        } else if (iequals(parameter.name, "CHARSET")) {
            continue;
        } else {
            if (iequals(parameter.name, "ENCODING") && parameter.value_count == 1 &&
                is_transfer_encoding(parameter_value(parameter, 0)))
                continue;
            // Any other parameter is kept, with its name in upper case and its values decoded, so
            // that it is not lost from the kind.
            KindParameter kept;
            append_upper(parameter.name, kept.name);
            for (std::uint32_t v = 0; v < parameter.value_count; ++v) {
                kept.values.emplace_back();
                append_parameter_decoded(parameter_value(parameter, v), kept.values.back());
            }
            kind.parameters.push_back(std::move(kept));
        }
    }
    return kind;
}

// Each LABEL that says no more than its types goes to the first address
// without one of the same group, or else of the same types.
void Reader::match_address_labels() {
    const std::size_t count = parsed_.size();
    address_labels_.assign(count, -1);
    const auto type_key = [](const Kind& kind) {
        std::vector<Bytes> types = kind.types;
        std::sort(types.begin(), types.end());
        Bytes key = "types:";
        for (const Bytes& type : types) key += type + ',';
        return key;
    };
    const auto group_key = [](std::string_view group) {
        Bytes key = "group:";
        append_upper(group, key);
        return key;
    };
    std::map<Bytes, std::deque<std::size_t>> addresses;
    for (std::size_t i = 0; i < count; ++i) {
        if (properties_[i] != Property::address) continue;
        const ContentLine& line = parsed_[i].content;
        // One that has a label of its own already takes none.
        const Kind kind = kind_of(line);
        if (std::any_of(kind.parameters.begin(), kind.parameters.end(),
                        [](const KindParameter& p) { return p.name == "LABEL"; }))
            continue;
        if (!line.group.empty()) addresses[group_key(line.group)].push_back(i);
        addresses[type_key(kind)].push_back(i);
    }
    for (std::size_t j = 0; j < count; ++j) {
        if (properties_[j] != Property::label) continue;
        const ContentLine& line = parsed_[j].content;
        const Kind kind = kind_of(line);
        if (!kind.parameters.empty() || trim_blanks(line.value).empty()) continue;
        const auto found = addresses.find(line.group.empty() ? type_key(kind) : group_key(line.group));
        if (found == addresses.end()) continue;
        std::deque<std::size_t>& waiting = found->second;
        while (!waiting.empty() && address_labels_[waiting.front()] >= 0) waiting.pop_front();
        if (waiting.empty()) continue;
        address_labels_[waiting.front()] = static_cast<std::ptrdiff_t>(j);
        consumed_[j] = true;
    }
}

bool Reader::group_is_kept(std::string_view group) const {
    const auto at =
        std::lower_bound(grouped_.begin(), grouped_.end(), group, [](const auto& entry, std::string_view g) {
            detail::count_work(1);
            return icompare(entry.first, g) < 0;
        });
    return at != grouped_.end() && icompare(at->first, group) == 0 && group_kept_[at - grouped_.begin()];
}

std::ptrdiff_t Reader::find_label(std::string_view group, std::size_t index) const {
    const auto it = std::lower_bound(labels_.begin(), labels_.end(), group, [](const auto& label, std::string_view g) {
        detail::count_work(1);
        return icompare(label.first, g) < 0;
    });
    // A group with several labels does not say which is whose: each stays
    // a line of its own, so that the card reads the same the next time.
    auto end = it;
    while (end != labels_.end() && icompare(end->first, group) == 0) ++end;
    if (end - it != 1 || consumed_[it->second]) return -1;
    if (label_owners_[std::size_t(it - labels_.begin())] != static_cast<std::ptrdiff_t>(index)) return -1;
    return static_cast<std::ptrdiff_t>(it->second);
}

void Reader::read_date_event(std::size_t index, const char* class_name, Contact& contact) {
    const ParsedLine& parsed = parsed_[index];
    Bytes text;
    decode_text(parsed.content.value, encodings_[index], text);
    DateReading reading = read_date_property(parsed.content, store_, text);
    switch (reading.outcome) {
        case DateOutcome::empty: consumed_[index] = true; return;
        case DateOutcome::kept: return;
        case DateOutcome::kept_as_text: as_text_[index] = 1; [[fallthrough]];
        case DateOutcome::kept_not_date: {
            Bytes detail;
            append_upper(parsed.content.name, detail);
            detail += " \"" + quote_for_message(text) + '"';
            warn(parsed.line, ReadProblem::not_a_date, std::move(detail));
            return;
        }
        case DateOutcome::date: break;
    }
    // The zone and the name of the card's first birthday and anniversary,
    // which the export writes again.
    bool& first = class_name == std::string_view(birthday_name) ? birthday_read_ : anniversary_read_;
    if (!first) {
        first = true;
        append_date_form_lines(class_name, parsed.content.name, reading.zone, date_forms_);
    }
    auto event = make_event_of_class(class_name);
    event->m_date = reading.date;
    event->m_event = reading.has_kind ? std::move(reading.kind) : Bytes(class_name);
    event->m_details = std::move(reading.details);
    contact.m_events.push_back(std::move(event));
    consumed_[index] = true;
}

void Reader::read_orv_event(std::size_t index, Contact& contact) {
    const ParsedLine& parsed = parsed_[index];
    // Split before decoding, so that an escaped semicolon in the kind or the details does not
    // count as a separator.
    split_components(parsed.content.value, ';', components_);
    std::unique_ptr<Event> event;
    if (components_.size() == 4) {
        Bytes parts[4];
        for (std::size_t c = 0; c < 4; ++c) decode_text(components_[c], encodings_[index], parts[c]);
        event = make_orv_event(parts[0], parts[1], parts[2], parts[3]);
    } else if (components_.size() == 1 && parsed.content.value.find("\\;") != std::string_view::npos) {
        event = read_escaped_orv_event(index);
    }
    // The line is not marked consumed here, so its text lives on in m_kept.
    if (event == nullptr) {
        warn(parsed.line, ReadProblem::unreadable_event, quote_for_message(parsed.content.value));
        return;
    }
    contact.m_events.push_back(std::move(event));
    consumed_[index] = true;
}

// Servers that keep a property they do not know as text (Radicale, through
// vobject) store "Gig\;Party\;20231231T234500\;front row": every separator
// escaped. Decoded, the value is class;kind;moment;details again, only with
// the semicolons of the kind and the details no longer told apart from the
// separators: the moment, the first part after the class that is one, tells
// where the kind ends and the details begin.
std::unique_ptr<Event> Reader::read_escaped_orv_event(std::size_t index) {
    Bytes value;
    decode_text(parsed_[index].content.value, encodings_[index], value);
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const std::size_t semicolon = value.find(';', from);
        parts.push_back(std::string_view(value).substr(from, semicolon - from));
        if (semicolon == Bytes::npos) break;
        from = semicolon + 1;
    }
    // The parts from `first` up to `end` with the semicolons between them:
    // a piece of the value itself, so that no candidate copies anything.
    const auto joined = [&](std::size_t first, std::size_t end) {
        const char* const from = parts[first].data();
        return std::string_view(from, static_cast<std::size_t>(parts[end - 1].data() + parts[end - 1].size() - from));
    };
    if (make_event_of_class(parts[0]) == nullptr) return nullptr;
    for (std::size_t moment = 2; moment + 1 < parts.size(); ++moment) {
        const std::string_view text = parts[moment];
        detail::count_work(text.size() + 1);
        const bool looks_like_one = text.empty() || (text.size() == 15 && text[8] == 'T' &&
                                                     is_digits(text.substr(0, 8)) && is_digits(text.substr(9)));
        if (!looks_like_one) continue;
        if (auto event = make_orv_event(parts[0], joined(1, moment), text, joined(moment + 1, parts.size())))
            return event;
    }
    return nullptr;
}

Bytes Reader::kept_form(std::size_t index) {
    const ContentLine& line = parsed_[index].content;
    Bytes kept;
    if (!needs_kept_form(encodings_[index], as_text_[index]) && input_utf8_)
        kept.assign(line.text);
    else if (!needs_kept_form(encodings_[index], as_text_[index]))
        append_as_utf8(line.text, Charset::unspecified, kept);
    else
        append_kept_form(line, store_, encodings_[index], as_text_[index], kept);
    return kept;
}

// The property of each line, and how many lines fill each field (room is
// made for them) or are more than the card's structure.
Reader::LineCounts Reader::classify_lines() {
    LineCounts counts;
    properties_.clear();
    for (const ParsedLine& parsed : parsed_) {
        const Property property = classify(parsed.content.name);
        properties_.push_back(property);
        counts.labels += property == Property::label;
        counts.phones += property == Property::phone;
        counts.addresses += property == Property::address;
        counts.emails += property == Property::email;
        counts.events += property == Property::date || property == Property::orv_event;
        counts.content +=
            property != Property::version && property != Property::prodid && property != Property::structure;
    }
    return counts;
}

void Reader::read_encodings() {
    encodings_.clear();
    for (const ParsedLine& parsed : parsed_) {
        encodings_.push_back(encoding_of(parsed.content, store_));
        const LineEncoding& encoding = encodings_.back();
        if (encoding.has_charset && encoding.charset == Charset::unknown)
            warn(parsed.line, ReadProblem::unknown_charset, quote_for_message(encoding.charset_name));
    }
}

// The X-ABLabel lines by group, for find_label.
void Reader::index_labels() {
    labels_.clear();
    for (std::size_t i = 0; i < parsed_.size(); ++i) {
        const ContentLine& line = parsed_[i].content;
        if (iequals(line.name, "X-ABLABEL") && !line.group.empty()) labels_.emplace_back(line.group, i);
    }
    std::stable_sort(labels_.begin(), labels_.end(), [](const auto& a, const auto& b) {
        detail::count_work(1);
        return icompare(a.first, b.first) < 0;
    });
    label_owners_.assign(labels_.size(), -1);
}

// The groups of the phones, e-mail addresses and postal addresses, and for
// each whether it stays with its lines (group_is_kept).
void Reader::find_kept_groups() {
    const std::size_t count = parsed_.size();
    grouped_.clear();
    bool mapped_in_group = false;
    for (std::size_t i = 0; i < count; ++i) {
        const Property property = properties_[i];
        mapped_in_group = mapped_in_group || (is_typed(property) && !parsed_[i].content.group.empty());
    }
    if (!mapped_in_group) return;
    for (std::size_t i = 0; i < count; ++i)
        if (!parsed_[i].content.group.empty()) grouped_.emplace_back(parsed_[i].content.group, i);
    std::stable_sort(grouped_.begin(), grouped_.end(), [](const auto& a, const auto& b) {
        detail::count_work(1);
        return icompare(a.first, b.first) < 0;
    });
    // A group stays with its lines when one of them is kept as it is: not
    // a phone, an e-mail address, a postal, web or IM address, not a label
    // one of them takes, not a LABEL that went to its address. So does a
    // group of several labels, which stay lines of their own.
    group_kept_.assign(grouped_.size(), 0);
    for (std::size_t start = 0; start < grouped_.size();) {
        std::size_t end = start;
        bool kept = false;
        std::size_t labels = 0;
        for (; end < grouped_.size() && icompare(grouped_[end].first, grouped_[start].first) == 0; ++end) {
            const std::size_t i = grouped_[end].second;
            const Property property = properties_[i];
            const bool label = iequals(parsed_[i].content.name, "X-ABLABEL");
            labels += label;
            kept = kept || !(is_typed(property) || consumed_[i] || label);
        }
        kept = kept || labels > 1;
        std::fill(group_kept_.begin() + static_cast<std::ptrdiff_t>(start),
                  group_kept_.begin() + static_cast<std::ptrdiff_t>(end), kept);
        if (labels == 1) own_label(start, end);
        start = end;
    }
}

// The one label of the group grouped_[start, end) goes to the property it
// follows (the last before it), else to the first after it. The writer puts
// a label right after its property, so the next reading gives it to the same
// one, whichever other properties share the group.
void Reader::own_label(std::size_t start, std::size_t end) {
    std::size_t label = start;
    while (label < end && !iequals(parsed_[grouped_[label].second].content.name, "X-ABLABEL")) ++label;
    if (label == end) return;
    std::ptrdiff_t owner = -1;
    for (std::size_t k = label; k > start && owner < 0;)
        if (is_typed(properties_[grouped_[--k].second])) owner = static_cast<std::ptrdiff_t>(grouped_[k].second);
    for (std::size_t k = label + 1; k < end && owner < 0; ++k)
        if (is_typed(properties_[grouped_[k].second])) owner = static_cast<std::ptrdiff_t>(grouped_[k].second);
    const std::string_view group = grouped_[label].first;
    const auto it = std::lower_bound(labels_.begin(), labels_.end(), group, [](const auto& entry, std::string_view g) {
        detail::count_work(1);
        return icompare(entry.first, g) < 0;
    });
    if (it != labels_.end() && it->second == grouped_[label].second)
        label_owners_[std::size_t(it - labels_.begin())] = owner;
}

void Reader::map_version(std::size_t index, Card& card) {
    const ParsedLine& parsed = parsed_[index];
    consumed_[index] = true;
    const std::string_view version = trim_blanks(parsed.content.value);
    if (!card.version_seen && version != "2.1" && version != "3.0" && version != "4.0")
        warn(parsed.line, ReadProblem::unknown_version, quote_for_message(version));
    card.version_seen = true;
}

// Says which program wrote the file; the next export writes its own.
void Reader::map_prodid(std::size_t index, Card&) { consumed_[index] = true; }

// A BEGIN or END that is not a line of its own.
void Reader::map_structure(std::size_t index, Card&) {
    consumed_[index] = true;
    warn(parsed_[index].line, ReadProblem::not_a_property, quote_for_message(parsed_[index].content.text));
}

Bytes Reader::typed_kind(std::size_t index, bool& preferred, Bytes* number) {
    const ContentLine& line = parsed_[index].content;
    const bool is_address = properties_[index] == Property::address;
    Bytes label;
    if (!line.group.empty()) {
        const std::ptrdiff_t at = find_label(line.group, index);
        if (at >= 0) {
            consumed_[static_cast<std::size_t>(at)] = true;
            decode_text(parsed_[static_cast<std::size_t>(at)].content.value, encodings_[static_cast<std::size_t>(at)],
                        label);
        }
    }
    // A LABEL of 2.1 and 3.0 is 4.0's LABEL parameter of its address.
    const std::ptrdiff_t envelope = is_address && !address_labels_.empty() ? address_labels_[index] : -1;
    // A kept property of its group refers to it: the export keeps the group.
    const bool keep_group = !line.group.empty() && group_is_kept(line.group);
    Bytes kind_text;
    preferred = false;
    if (label.empty() && envelope < 0 && !keep_group && plain_kind(line, kind_text, preferred)) return kind_text;
    Kind kind = kind_of(line);
    for (auto it = kind.parameters.begin(); number != nullptr && it != kind.parameters.end(); ++it) {
        if (it->name != number_parameter) continue;
        if (it->values.size() == 1) *number = std::move(it->values[0]);
        kind.parameters.erase(it);
        break;
    }
    if (!label.empty()) kind.set_label(label);
    if (keep_group) kind.group.assign(line.group);
    if (envelope >= 0) {
        const auto at = static_cast<std::size_t>(envelope);
        KindParameter& parameter = kind.parameters.emplace_back();
        parameter.name = "LABEL";
        decode_text(parsed_[at].content.value, encodings_[at], parameter.values.emplace_back());
    }
    preferred = kind.is_preferred();
    return format_kind(kind);
}

void Reader::map_phone(std::size_t index, Card& card) {
    consumed_[index] = true;
    bool preferred = false;
    Bytes kind = typed_kind(index, preferred);
    Bytes value;
    decode_text(parsed_[index].content.value, encodings_[index], value);
    if (!value.empty()) card.contact.m_phones.push_back(Phone{std::move(kind), std::move(value)});
}

// Gathered first: the preferred one becomes the contact's m_email (take_emails).
void Reader::map_email(std::size_t index, Card&) {
    consumed_[index] = true;
    bool preferred = false;
    Bytes kind = typed_kind(index, preferred);
    Bytes value;
    decode_text(parsed_[index].content.value, encodings_[index], value);
    if (!value.empty()) emails_.push_back({std::move(kind), preferred, std::move(value)});
}

void Reader::map_address(std::size_t index, Card& card) {
    consumed_[index] = true;
    bool preferred = false;
    Bytes number;
    Bytes kind = typed_kind(index, preferred, &number);
    split_components(parsed_[index].content.value, ';', components_);
    Bytes parts[7];
    for (std::size_t c = 0; c < components_.size(); ++c) {
        Bytes& part = parts[std::min<std::size_t>(c, 6)];
        if (c > 6) part += ';';
        decode_text(components_[c], encodings_[index], part);
    }
    bool empty = true;
    for (const Bytes& part : parts) empty = empty && part.empty();
    // An address can be its label alone.
    if (empty && kind_label(kind).empty()) return;
    if (!number.empty() && parts[1].empty())
        if (std::optional<Bytes> street = street_without_number(parts[2], number, parts[6])) {
            parts[1] = std::move(number);
            parts[2] = std::move(*street);
        }
    Address& address = card.contact.m_addresses.emplace_back();
    address.po_box = std::move(parts[0]);
    address.name_or_number = std::move(parts[1]);
    address.street = std::move(parts[2]);
    address.town = std::move(parts[3]);
    address.state = std::move(parts[4]);
    address.code = std::move(parts[5]);
    address.country = std::move(parts[6]);
    address.kind = std::move(kind);
}

// FN and N are read once the card is done (map_names).
void Reader::map_full_name(std::size_t index, Card& card) {
    ++card.full_names;
    if (card.first_full_name < 0) card.first_full_name = static_cast<std::ptrdiff_t>(index);
}

void Reader::map_name(std::size_t index, Card& card) {
    ++card.names;
    if (card.first_name < 0) card.first_name = static_cast<std::ptrdiff_t>(index);
}

void Reader::map_date(std::size_t index, Card& card) {
    read_date_event(index, date_property_class(parsed_[index].content.name), card.contact);
}

void Reader::map_orv_event(std::size_t index, Card& card) { read_orv_event(index, card.contact); }

void Reader::map_note(std::size_t index, Card& card) {
    // A note in a language of its own, or one of several, stays as it is.
    if (card.note_seen || has_own_parameters(parsed_[index].content, store_)) return;
    card.note_seen = true;
    consumed_[index] = true;
    decode_text(parsed_[index].content.value, encodings_[index], card.contact.m_note);
}

void Reader::map_uid(std::size_t index, Card& card) {
    // An empty UID is dropped; the next one or a new one stands in.
    if (!card.contact.m_uid.empty()) return;
    decode_text(parsed_[index].content.value, encodings_[index], card.contact.m_uid);
    consumed_[index] = true;
}

void Reader::append_names(std::size_t index, std::vector<Bytes>& names, bool once) {
    std::vector<std::string_view> parts;
    split_components(parsed_[index].content.value, ',', parts);
    for (const std::string_view part : parts) {
        Bytes name;
        decode_text(part, encodings_[index], name);
        if (name.empty() || (once && std::find(names.begin(), names.end(), name) != names.end())) continue;
        names.push_back(std::move(name));
    }
}

void Reader::map_single_text(std::size_t index, Contact& contact, Bytes CardFields::*field) {
    if (!(contact.card().*field).empty() || has_own_parameters(parsed_[index].content, store_)) return;
    consumed_[index] = true;
    Bytes text;
    decode_text(parsed_[index].content.value, encodings_[index], text);
    if (!text.empty()) contact.change_card().*field = std::move(text);
}

// Every NICKNAME and CATEGORIES without parameters of its own is the
// contact's; one with them (TYPE=work, LANGUAGE=fr) stays as it is.
void Reader::map_nickname(std::size_t index, Card& card) {
    if (has_own_parameters(parsed_[index].content, store_)) return;
    consumed_[index] = true;
    append_names(index, card.contact.change_card().m_nicknames, false);
}

void Reader::map_categories(std::size_t index, Card& card) {
    if (has_own_parameters(parsed_[index].content, store_)) return;
    consumed_[index] = true;
    append_names(index, card.contact.change_card().m_categories, true);
}

// The organisation and its units: ORG:ABC\, Inc.;North American Division.
void Reader::map_org(std::size_t index, Card& card) {
    Contact& contact = card.contact;
    if (!contact.card().m_org.empty() || !contact.card().m_org_units.empty() ||
        has_own_parameters(parsed_[index].content, store_))
        return;
    consumed_[index] = true;
    std::vector<std::string_view> parts;
    split_components(parsed_[index].content.value, ';', parts);
    std::vector<Bytes> texts(parts.size());
    bool empty = true;
    for (std::size_t c = 0; c < parts.size(); ++c) {
        decode_text(parts[c], encodings_[index], texts[c]);
        empty = empty && texts[c].empty();
    }
    if (empty) return;
    contact.change_card().m_org = std::move(texts[0]);
    contact.change_card().m_org_units.assign(std::make_move_iterator(texts.begin() + 1),
                                             std::make_move_iterator(texts.end()));
}

void Reader::map_title(std::size_t index, Card& card) { map_single_text(index, card.contact, &CardFields::m_title); }
void Reader::map_role(std::size_t index, Card& card) { map_single_text(index, card.contact, &CardFields::m_role); }

void Reader::map_url(std::size_t index, Card& card) {
    consumed_[index] = true;
    bool preferred = false;
    Bytes kind = typed_kind(index, preferred);
    Bytes value;
    decode_text(parsed_[index].content.value, encodings_[index], value);
    if (!value.empty()) card.contact.change_card().m_urls.push_back(WebAddress{std::move(kind), std::move(value)});
}

void Reader::map_impp(std::size_t index, Card& card) {
    consumed_[index] = true;
    bool preferred = false;
    Bytes kind = typed_kind(index, preferred);
    Bytes value;
    decode_text(parsed_[index].content.value, encodings_[index], value);
    if (!value.empty()) card.contact.change_card().m_impps.push_back(ImAddress{std::move(kind), std::move(value)});
}

// The first PHOTO that holds a picture; any other stays as it is.
void Reader::map_photo(std::size_t index, Card& card) {
    if (!card.contact.card().m_photo.empty()) return;
    Bytes value;
    decode_text(parsed_[index].content.value, encodings_[index], value);
    std::optional<Photo> photo = read_photo(parsed_[index].content, store_, value);
    if (!photo) return;
    consumed_[index] = true;
    card.contact.change_card().m_photo = std::move(*photo);
}

// Each line to the function of its property.
void Reader::map_line(std::size_t index, Card& card) {
    switch (properties_[index]) {
        case Property::version: map_version(index, card); return;
        case Property::prodid: map_prodid(index, card); return;
        case Property::structure: map_structure(index, card); return;
        case Property::email: map_email(index, card); return;
        case Property::phone: map_phone(index, card); return;
        case Property::address: map_address(index, card); return;
        case Property::full_name: map_full_name(index, card); return;
        case Property::name: map_name(index, card); return;
        case Property::date: map_date(index, card); return;
        case Property::orv_event: map_orv_event(index, card); return;
        case Property::note: map_note(index, card); return;
        case Property::uid: map_uid(index, card); return;
        case Property::nickname: map_nickname(index, card); return;
        case Property::org: map_org(index, card); return;
        case Property::title: map_title(index, card); return;
        case Property::role: map_role(index, card); return;
        case Property::url: map_url(index, card); return;
        case Property::categories: map_categories(index, card); return;
        case Property::photo: map_photo(index, card); return;
        case Property::impp: map_impp(index, card); return;
        // Kept as they are, and a LABEL that no address took with them.
        case Property::label:
        case Property::other: return;
    }
}

// The preferred e-mail address first, the others after it.
void Reader::take_emails(Contact& contact) {
    if (emails_.empty()) return;
    std::size_t preferred = 0;
    for (std::size_t e = 0; e < emails_.size(); ++e)
        if (emails_[e].preferred) {
            preferred = e;
            break;
        }
    contact.m_email = std::move(emails_[preferred].address);
    contact.m_email_kind = std::move(emails_[preferred].kind);
    for (std::size_t e = 0; e < emails_.size(); ++e)
        if (e != preferred)
            contact.m_emails.push_back(EmailAddress{std::move(emails_[e].kind), std::move(emails_[e].address)});
}

// Names: N's parts and FN, where FN is not the one the parts make. True
// when the card's FN and N say more than the fields hold (parameters of
// their own, a sixth component, several of them, a list of given or family
// names) and stay with the contact as they are; the first and last name are
// N's then too. A card with FN and no names (an organisation, or a program
// that writes no N) keeps its FN, and its names stay empty: none are made up.
bool Reader::map_names(Card& card) {
    Contact& contact = card.contact;
    Bytes full_name_text;
    bool plain = card.full_names <= 1 && card.names <= 1;
    if (card.first_full_name >= 0) {
        const auto at = static_cast<std::size_t>(card.first_full_name);
        decode_text(parsed_[at].content.value, encodings_[at], full_name_text);
        plain = plain && !has_own_parameters(parsed_[at].content, store_);
    }
    if (card.first_name >= 0) {
        const auto at = static_cast<std::size_t>(card.first_name);
        std::vector<std::string_view> components;
        split_components(parsed_[at].content.value, ';', components);
        plain = plain && components.size() <= 5 && !has_own_parameters(parsed_[at].content, store_);
        std::vector<std::string_view> names;
        Bytes parts[2];
        for (std::size_t c = 0; c < components.size() && c < 2; ++c) {
            split_components(components[c], ',', names);
            plain = plain && names.size() == 1;
            decode_text(components[c], encodings_[at], parts[c]);
        }
        contact.m_last = std::move(parts[0]);
        contact.m_first = std::move(parts[1]);
        if (plain) {
            std::vector<Bytes> CardFields::*const lists[] = {&CardFields::m_additional_names, &CardFields::m_prefixes,
                                                             &CardFields::m_suffixes};
            for (std::size_t c = 2; c < components.size(); ++c) {
                split_components(components[c], ',', names);
                for (const std::string_view name : names) {
                    Bytes text;
                    decode_text(name, encodings_[at], text);
                    if (!text.empty()) (contact.change_card().*lists[c - 2]).push_back(std::move(text));
                }
            }
        }
    }
    if (!plain) return true;
    if (!full_name_text.empty() && full_name(contact) != full_name_text)
        contact.change_card().m_formatted_name = std::move(full_name_text);
    return false;
}

// What the contact keeps of the card's lines for the export.
void Reader::keep_lines(Card& card, bool keep_names) {
    Contact& contact = card.contact;
    const std::size_t count = parsed_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view name = parsed_[i].content.name;
        if (!keep_names && (iequals(name, "FN") || iequals(name, "N"))) consumed_[i] = true;
    }
    // The FN and N that stand for the names come first, in the order the
    // writer puts them back, so that reading the export again gives the
    // same contact.
    if (keep_names) {
        if (card.first_full_name >= 0)
            contact.m_kept.push_back(kept_form(static_cast<std::size_t>(card.first_full_name)));
        if (card.first_name >= 0) {
            contact.m_kept.push_back(kept_form(static_cast<std::size_t>(card.first_name)));
        } else {
            // An FN that says more than the names needs an N to be checked against.
            Bytes name = "N:";
            append_escaped(contact.m_last, name);
            name += ';';
            append_escaped(contact.m_first, name);
            name += ";;;";
            contact.m_kept.push_back(std::move(name));
        }
    }
    for (Bytes& line : date_forms_) contact.m_kept.push_back(std::move(line));
    for (std::size_t i = 0; i < count; ++i) {
        const auto at = static_cast<std::ptrdiff_t>(i);
        if (consumed_[i] || (keep_names && (at == card.first_full_name || at == card.first_name))) continue;
        contact.m_kept.push_back(kept_form(i));
    }
}

void Reader::map_card() {
    parse_lines();
    const std::size_t count = parsed_.size();
    read_encodings();
    consumed_.assign(count, 0);
    as_text_.assign(count, 0);
    index_labels();
    const LineCounts counts = classify_lines();
    address_labels_.clear();
    if (counts.labels > 0 && counts.addresses > 0) match_address_labels();
    find_kept_groups();

    Card card;
    Contact& contact = card.contact;
    contact.m_phones.reserve(counts.phones);
    contact.m_addresses.reserve(counts.addresses);
    contact.m_events.reserve(counts.events);
    if (counts.emails > 1) contact.m_emails.reserve(counts.emails - 1);
    birthday_read_ = anniversary_read_ = false;
    date_forms_.clear();
    emails_.clear();
    for (std::size_t i = 0; i < count; ++i) map_line(i, card);
    if (counts.content == 0) {
        warn(card_line_, ReadProblem::empty_card);
        return;
    }
    take_emails(contact);
    keep_lines(card, map_names(card));
    if (contact.m_uid.empty()) contact.m_uid = options_.make_uid ? options_.make_uid() : random_uid();
    sink_.contact(std::move(contact), card_line_);
}

// Gathers everything in one result, which has to outlive it; the line number of a contact is not
// kept.
class CollectingSink final : public IReadSink {
public:
    explicit CollectingSink(ReadResult& result) : result_(result) {}
    void contact(Contact&& contact, std::size_t) override { result_.contacts.push_back(std::move(contact)); }
    void warning(ReadWarning&& warning) override { result_.warnings.push_back(std::move(warning)); }

private:
    ReadResult& result_;
};

}  // namespace

Bytes ReadWarning::message() const {
    switch (problem) {
        case ReadProblem::card_not_closed: return "the card has no END:VCARD and was skipped";
        case ReadProblem::empty_card: return "the card is empty and was skipped";
        case ReadProblem::outside_card: return "text outside a card was ignored";
        case ReadProblem::not_a_property: return "\"" + detail + "\" is not a vCard property and was ignored";
        case ReadProblem::unknown_version: return "unknown vCard version \"" + detail + "\", read like 4.0";
        case ReadProblem::unknown_charset:
            return "unknown character set \"" + detail + "\", read as UTF-8 or Windows-1252";
        case ReadProblem::not_a_date: return detail + " is not a date and was kept as text";
        case ReadProblem::unreadable_event: return "X-ORV-EVENT \"" + detail + "\" cannot be read and was kept as text";
        case ReadProblem::card_too_large:
            return (detail.empty() ? Bytes("the card") : "the card \"" + detail + '"') +
                   " is larger than 16 MB and was skipped";
        case ReadProblem::row_not_closed: return "a quote in the row is never closed; the row was skipped";
        case ReadProblem::row_too_long:
            return "the row has " + detail + " cells, more than the heading row, and was skipped";
        case ReadProblem::empty_row: return "the " + detail + " holds nothing of a contact and was skipped";
        case ReadProblem::not_ldif: return "\"" + detail + "\" is not an LDIF line; the entry was skipped";
        case ReadProblem::not_base64: return "the value of " + detail + " is not base64; the entry was skipped";
        case ReadProblem::mailing_list:
            return "the mailing list \"" + detail + "\" was skipped: a contact book holds no lists";
    }
    return {};
}

Bytes ReadWarning::text() const {
    Bytes text = "line ";
    append_decimal(line, text);
    return text + ": " + message();
}

void read_vcards(std::string_view bytes, IReadSink& sink, const ReadOptions& options) {
    Bytes converted;
    if (encoding::has_utf16_bom(bytes)) {
        detail::count_work(bytes.size());
        converted = encoding::utf16_to_utf8(bytes);
        bytes = converted;
    }
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    Reader(sink, options).read(bytes);
}

ReadResult read_vcards(std::string_view bytes, const ReadOptions& options) {
    ReadResult result;
    // Room for the cards there seem to be, so that the contacts are not
    // moved again and again; never more than a real card's size allows, and
    // never more bytes of contacts than the text has.
    std::size_t cards = 0;
    for (std::size_t at = bytes.find("BEGIN:VCARD"); at != std::string_view::npos;
         at = bytes.find("BEGIN:VCARD", at + 11))
        ++cards;
    detail::count_work(bytes.size());
    result.contacts.reserve(std::min(cards, bytes.size() / std::max<std::size_t>(128, sizeof(Contact))));
    CollectingSink sink(result);
    read_vcards(bytes, sink, options);
    return result;
}

}  // namespace orv::interchange
