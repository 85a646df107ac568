// SPDX-License-Identifier: MIT
#include "interchange/kind.h"

#include <algorithm>

#include "interchange/ascii.h"
#include "interchange/parameter_value.h"
#include "serialization/work_count.h"

namespace orv::interchange {

namespace {

// Converts between the one-line text of a kind and its parts, and edits that text through them.
// The text is a head, either types such as "home,fax" or a label, followed by ";NAME=value,value"
// segments; parse_kind() takes it apart and format_kind() puts it together. The functions that
// change a label or caption parse, alter the parts and format again, but return the text untouched
// when there is nothing to change. Both directions rely on is_type_word() to tell types from a
// label, so a change to it affects reading and writing together.
bool is_ascii_word(std::string_view text) { return is_name(text); }

void append_values(const std::vector<Bytes>& values, Bytes& out) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ',';
        append_parameter_encoded(values[i], out);
    }
}

// One "NAME=value,value" segment of a tail; false when it is not one.
bool parse_parameter(std::string_view segment, KindParameter& parameter) {
    const std::size_t equals = segment.find('=');
    if (equals == std::string_view::npos || !is_name(segment.substr(0, equals))) return false;
    parameter.name.clear();
    append_upper(segment.substr(0, equals), parameter.name);
    parameter.values.clear();
    // Each pass reads one value and must stop at the end or at a comma. An empty value counts:
    // "X=" gives one empty value, and "X=a," gives "a" and an empty one.
    std::size_t i = equals + 1;
    for (;;) {
        Bytes value;
        if (i < segment.size() && segment[i] == '"') {
            const std::size_t close = segment.find('"', i + 1);
            if (close == std::string_view::npos) return false;
            append_parameter_decoded(segment.substr(i + 1, close - i - 1), value);
            i = close + 1;
        } else {
            std::size_t end = i;
            while (end < segment.size() && segment[end] != ',') {
                // A quote or colon may stand only inside a quoted value; here it makes the whole
                // segment no parameter.
                if (segment[end] == '"' || segment[end] == ':') return false;
                ++end;
            }
            append_parameter_decoded(segment.substr(i, end - i), value);
            i = end;
        }
        parameter.values.push_back(std::move(value));
        if (i == segment.size()) return true;
        if (segment[i] != ',') return false;
        ++i;
    }
}

// True when an unquoted head would be read back as TYPE values.
bool reads_as_types(std::string_view head) {
    if (head.empty()) return false;
    // The bound is <= so that the empty word after a trailing comma is tested too: "home," is
    // therefore no list of types.
    for (std::size_t start = 0; start <= head.size();) {
        std::size_t comma = head.find(',', start);
        if (comma == std::string_view::npos) comma = head.size();
        if (!is_type_word(head.substr(start, comma - start))) return false;
        start = comma + 1;
    }
    return true;
}

// Splits at ';' outside double quotes.
std::vector<std::string_view> split_segments(std::string_view text) {
    std::vector<std::string_view> segments;
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') quoted = !quoted;
        if (text[i] == ';' && !quoted) {
            segments.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last segment is added even when empty, so the result has at least one element;
    // parse_kind() subtracts one from its size.
    segments.push_back(text.substr(start));
    return segments;
}

constexpr std::string_view group_parameter = "X-ORV-GROUP";

// A group as a content line has it: names joined by dots.
bool is_group_name(std::string_view text) {
    // Dots may only separate names: "a.b" passes, while ".a", "a." and "a..b" do not.
    if (text.empty() || text.front() == '.' || text.back() == '.') return false;
    for (const char c : text)
        if (!is_name_char(c) && c != '.') return false;
    return text.find("..") == std::string_view::npos;
}

// Apple's "_$!<HomeFAX>!$_" as "home fax": the words of the name between
// the marks, in lower case; other labels as they are.
Bytes readable_label(std::string_view label) {
    constexpr std::string_view open = "_$!<", close = ">!$_";
    // With <= a label of nothing but the two marks is returned as it is, and the lengths
    // subtracted below cannot wrap around.
    if (label.size() <= open.size() + close.size() || label.substr(0, open.size()) != open ||
        label.substr(label.size() - close.size()) != close)
        return Bytes(label);
    const std::string_view name = label.substr(open.size(), label.size() - open.size() - close.size());
    // A name in lower case at its start ("iPhone") is a name as it is.
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') return Bytes(name);
    Bytes words;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool upper = c >= 'A' && c <= 'Z';
        // A word begins at a capital after a small letter ("HomePage").
        if (upper && i > 0 && name[i - 1] >= 'a' && name[i - 1] <= 'z') words += ' ';
        // A run of capitals stays one word, since a space needs a small letter before the capital:
        // "URLPage" becomes "urlpage".
        words += to_lower(c);
    }
    return words;
}

// The TYPE values of vCard 3.0 and 4.0 (and "main" and "other", which
// programs write as well).
bool is_known_type(std::string_view type) {
    constexpr std::string_view known[] = {"home",      "work", "cell", "voice", "fax",    "pager",  "text", "video",
                                          "textphone", "msg",  "bbs",  "modem", "car",    "isdn",   "pcs",  "pref",
                                          "internet",  "x400", "dom",  "intl",  "postal", "parcel", "main", "other"};
    for (const std::string_view name : known)
        if (name == type) return true;
    return false;
}

// Cheap before taking a kind apart: most kinds hold no parameter at all.
bool contains_no_case(std::string_view text, std::string_view word) {
    for (std::size_t i = 0; i + word.size() <= text.size(); ++i)
        if (iequals(text.substr(i, word.size()), word)) return true;
    return false;
}

// These parameters describe an encoding that reading has already undone, so parse_kind() drops
// them. Names can be compared exactly because parse_parameter() put them in upper case; values are
// as written and need iequals().
bool consumed_by_reader(const KindParameter& parameter) {
    if (parameter.name == "CHARSET") return true;
    if (parameter.name != "ENCODING") return false;
    for (const Bytes& value : parameter.values)
        if (iequals(value, "QUOTED-PRINTABLE") || iequals(value, "8BIT") || iequals(value, "7BIT")) return true;
    return false;
}

}  // namespace

// True for a text that parse_kind() and format_kind() would give back unchanged: "home,fax"
// passes, while "home,home" fails because add_type() would drop the second. The array holds eight
// types, so a longer list gets false even when its types are distinct.
bool is_plain_type_list(std::string_view text) {
    std::string_view seen[8];
    std::size_t count = 0;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        const std::string_view type = text.substr(start, comma - start);
        if (!is_type_word(type) || count == 8) return false;
        for (std::size_t i = 0; i < count; ++i)
            if (seen[i] == type) return false;
        seen[count++] = type;
        start = comma + 1;
    }
    return true;
}

// Capitals are refused on purpose: "Cottage" is a label and "cottage" a type, and that difference
// decides how a head is read.
bool is_type_word(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (!((c >= 'a' && c <= 'z') || is_digit(c) || c == '-')) return false;
    return true;
}

void Kind::add_type(std::string_view value) {
    value = trim_blanks(value);
    if (value.empty()) return;
    Bytes type;
    // Names are folded to lower case, so HOME and home count as one type; other text is compared
    // as it was written.
    if (is_ascii_word(value))
        append_lower(value, type);
    else
        type.assign(value);
    // A handful of types is compared one by one; a card with thousands
    // must not take quadratic time.
    constexpr std::size_t few = 16;
    if (types.size() < few) {
        detail::count_work(types.size());
        if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(std::move(type));
        return;
    }
    // The set is filled once, when the seventeenth type may arrive, and then grows together with
    // the vector, which keeps the order. A type removed from the vector by other means would still
    // be found here and refused.
    if (seen_.empty()) seen_.insert(types.begin(), types.end());
    // Counts the bit length of the set's size as the cost of a lookup, 5 for 16 entries. The size
    // cannot be zero here, for which the builtin would be undefined.
    detail::count_work(64 - static_cast<std::uint64_t>(__builtin_clzll(seen_.size())));
    if (seen_.insert(type).second) types.push_back(std::move(type));
}

// A single type word becomes a type, so a label never holds one. "home,fax" has a comma and stays
// a label, which format_kind() then has to quote.
void Kind::set_label(std::string_view text) {
    if (is_type_word(text))
        add_type(text);
    else
        label.assign(text);
}

// Either form will do: the type "pref" or PREF=1. Other PREF values, such as 2, do not count.
bool Kind::is_preferred() const {
    for (const Bytes& type : types)
        if (type == "pref") return true;
    for (const KindParameter& parameter : parameters)
        if (parameter.name == "PREF")
            for (const Bytes& value : parameter.values)
                if (value == "1") return true;
    return false;
}

Bytes format_kind(const Kind& kind) {
    Bytes text;
    // Types can take the head only when no label needs it and each would be read back as a type.
    // Otherwise they follow as a parameter, as in "Cottage;TYPE=pref".
    const bool types_in_head = kind.label.empty() && std::all_of(kind.types.begin(), kind.types.end(),
                                                                 [](const Bytes& t) { return is_type_word(t); });
    if (!kind.label.empty()) {
        // Without quotes a semicolon would end the head, a quote would upset the splitting, and
        // "home,fax" would come back as two types.
        if (kind.label.find_first_of(";\"") != Bytes::npos || reads_as_types(kind.label)) {
            text += '"';
            for (const char c : kind.label) {
                if (c == '"')
                    text += "^'";
                else if (c == '^')
                    text += "^^";
                else if (c == '\n')
                    text += "^n";
                else
                    text += c;
            }
            text += '"';
        } else {
            text += kind.label;
        }
    }
    if (types_in_head) {
        for (std::size_t i = 0; i < kind.types.size(); ++i) {
            if (i > 0) text += ',';
            text += kind.types[i];
        }
    } else if (!kind.types.empty()) {
        text += ";TYPE=";
        append_values(kind.types, text);
    }
    for (const KindParameter& parameter : kind.parameters) {
        text += ';';
        text += parameter.name;
        text += '=';
        append_values(parameter.values, text);
    }
    // The group travels as a parameter of its own, which parse_kind() takes out again, so it does
    // not turn up among the ordinary parameters.
    if (!kind.group.empty()) {
        text += ';';
        text += group_parameter;
        text += '=';
        append_parameter_encoded(kind.group, text);
    }
    return text;
}

// Parsing is all or nothing: one segment that is no parameter turns the entire text into the
// label, so "a;b" is the label "a;b" and no part of it is lost.
Kind parse_kind(std::string_view text) {
    Kind kind;
    if (text.empty()) return kind;
    const std::vector<std::string_view> segments = split_segments(text);
    // Filled completely before the kind is touched, so that a bad segment further on leaves no
    // half-read parts behind.
    std::vector<KindParameter> parameters(segments.size() - 1);
    for (std::size_t i = 1; i < segments.size(); ++i) {
        if (!parse_parameter(segments[i], parameters[i - 1])) {
            kind.set_label(text);
            return kind;
        }
    }
    const std::string_view head = segments[0];
    Bytes label;
    if (!head.empty() && head.front() == '"') {
        // The only quotes allowed are the first and last characters of the head. A lone quote or
        // text after the closing one makes everything a label.
        if (head.size() < 2 || head.back() != '"' || head.find('"', 1) != head.size() - 1) {
            kind.set_label(text);
            return kind;
        }
        append_parameter_decoded(head.substr(1, head.size() - 2), label);
    } else if (!head.empty()) {
        if (reads_as_types(head)) {
            for (std::size_t start = 0; start <= head.size();) {
                std::size_t comma = head.find(',', start);
                if (comma == std::string_view::npos) comma = head.size();
                kind.add_type(head.substr(start, comma - start));
                start = comma + 1;
            }
        } else {
            label.assign(head);
        }
    }
    // Types from TYPE join those of the head through add_type(), so repeats across the two vanish.
    // A group that is not exactly one valid name is dropped.
    for (KindParameter& parameter : parameters) {
        if (parameter.name == "TYPE") {
            for (const Bytes& value : parameter.values) kind.add_type(value);
        } else if (parameter.name == group_parameter) {
            if (parameter.values.size() == 1 && is_group_name(parameter.values[0])) kind.group = parameter.values[0];
        } else if (!consumed_by_reader(parameter)) {
            kind.parameters.push_back(std::move(parameter));
        }
    }
    // The label was held back until here. A quoted head that is just a type word, such as "home"
    // in quotes, thus becomes a type placed after those from TYPE.
    if (!label.empty()) kind.set_label(label);
    return kind;
}

Bytes kind_label(std::string_view text) {
    // Spares most texts the parsing. The word may also occur in a value, so the parameter names
    // are still compared below.
    if (!contains_no_case(text, "LABEL")) return {};
    for (const KindParameter& parameter : parse_kind(text).parameters) {
        if (parameter.name != "LABEL") continue;
        Bytes label;
        // A comma outside quotes had split the label into values; joining them restores it, so
        // LABEL=a,b gives "a,b". Only the first LABEL is used.
        for (std::size_t i = 0; i < parameter.values.size(); ++i)
            label.append(i > 0 ? "," : "").append(parameter.values[i]);
        return label;
    }
    return {};
}

Bytes kind_with_label(std::string_view text, std::string_view label) {
    Kind kind = parse_kind(text);
    const auto is_label = [](const KindParameter& p) { return p.name == "LABEL"; };
    const bool had = std::any_of(kind.parameters.begin(), kind.parameters.end(), is_label);
    // Nothing to remove and nothing to add: the text goes back byte for byte instead of in the
    // form format_kind() would give it.
    if (!had && label.empty()) return Bytes(text);
    // Every LABEL goes, even a repeated one, and the new one is added after the other parameters.
    // An empty label therefore just removes.
    kind.parameters.erase(std::remove_if(kind.parameters.begin(), kind.parameters.end(), is_label),
                          kind.parameters.end());
    if (!label.empty()) kind.parameters.push_back({"LABEL", {Bytes(label)}});
    return format_kind(kind);
}

Bytes kind_with_caption(std::string_view text, std::string_view caption) {
    // An unedited caption must not alter the text: a label between Apple's marks is shown in
    // readable form, and rebuilding it from the caption would lose the marks.
    if (caption == kind_caption(text)) return Bytes(text);
    Kind kind = parse_kind(text);
    // Remembered because the caption of a kind with a label shows no types, so whoever edits it
    // cannot see that "pref" would be lost.
    const bool preferred = std::find(kind.types.begin(), kind.types.end(), "pref") != kind.types.end();
    caption = trim_blanks(caption);
    std::vector<std::string_view> words;
    bool all_types = !caption.empty();
    // Stops at the first word that is no type, and then the whole caption is the label: "Home,
    // Fax" gives the types home and fax, but "Home, Old House" stays one label.
    for (std::size_t start = 0; all_types && start <= caption.size();) {
        std::size_t comma = caption.find(',', start);
        if (comma == std::string_view::npos) comma = caption.size();
        const std::string_view word = trim_blanks(caption.substr(start, comma - start));
        // "Home" is the type home, "Cottage" a label, "cottage" a type.
        Bytes lower;
        append_lower(word, lower);
        all_types = is_type_word(word) || is_known_type(lower);
        words.push_back(word);
        start = comma + 1;
    }
    // Starts empty so that the old label and types disappear, while the group and the parameters,
    // which the caption does not show, move over.
    Kind result;
    result.group = std::move(kind.group);
    result.parameters = std::move(kind.parameters);
    if (all_types) {
        for (const std::string_view word : words) result.add_type(word);
    } else if (!caption.empty()) {
        result.label.assign(caption);
    }
    // Has no effect when the caption named "pref" itself, since add_type() ignores repeats. A
    // preferred kind renamed to Cottage becomes "Cottage;TYPE=pref".
    if (preferred) result.add_type("pref");
    return format_kind(result);
}

bool is_uri_kind(std::string_view text) {
    if (!contains_no_case(text, "VALUE")) return false;
    for (const KindParameter& parameter : parse_kind(text).parameters)
        if (parameter.name == "VALUE")
            for (const Bytes& value : parameter.values)
                if (iequals(value, "uri")) return true;
    return false;
}

// A label hides the types. Without one they are joined by ", ", which kind_with_caption() splits
// at the commas and trims again.
Bytes kind_caption(std::string_view text) {
    const Kind kind = parse_kind(text);
    if (!kind.label.empty()) return readable_label(kind.label);
    Bytes caption;
    for (const Bytes& type : kind.types) {
        if (!caption.empty()) caption += ", ";
        caption += type;
    }
    return caption;
}

}  // namespace orv::interchange
