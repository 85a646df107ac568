// SPDX-License-Identifier: MIT
#include "interchange/content_line.h"

#include <cstring>

#include "interchange/ascii.h"
#include "serialization/work_count.h"

namespace orv::interchange {

namespace {

// Past a run of characters that end neither a parameter value nor the
// header.
std::size_t scan_value(std::string_view text, std::size_t i) {
    while (i < text.size() && text[i] != ',' && text[i] != ';' && text[i] != ':') ++i;
    return i;
}

}  // namespace

bool parse_content_line(std::string_view text, ContentLine& line, ParameterStore& store) {
    // The store may already hold other lines' entries; a failure cuts it back to these sizes and
    // leaves those alone. `line` is not restored, so its fields mean nothing after false.
    const std::size_t parameters_before = store.parameters.size();
    const std::size_t values_before = store.values.size();
    const auto fail = [&] {
        store.parameters.resize(parameters_before);
        store.values.resize(values_before);
        return false;
    };

    std::size_t i = 0;
    // Dots are scanned along with the name and the last one divides it: "a.b.TEL" has the group
    // "a.b" and the name "TEL".
    std::size_t last_dot = std::string_view::npos;
    while (i < text.size() && (is_name_char(text[i]) || text[i] == '.')) {
        if (text[i] == '.') last_dot = i;
        ++i;
    }
    detail::count_work(i + 1);
    if (i == text.size() || (text[i] != ';' && text[i] != ':')) return false;
    const std::string_view full_name = text.substr(0, i);
    if (last_dot == std::string_view::npos) {
        line.group = {};
        line.name = full_name;
    } else {
        line.group = full_name.substr(0, last_dot);
        line.name = full_name.substr(last_dot + 1);
        if (line.group.empty() || line.group.front() == '.' || line.group.back() == '.') return false;
    }
    if (line.name.empty()) return false;

    // On each pass text[i] is ';' or ':', since every other way out of the body fails; the loop
    // therefore ends on the colon before the value.
    while (text[i] == ';') {
        const std::size_t start = ++i;
        while (i < text.size() && text[i] != '=' && text[i] != ';' && text[i] != ':' && text[i] != ',' &&
               text[i] != '"')
            ++i;
        detail::count_work(i - start + 1);
        if (i == text.size()) return fail();
        Parameter parameter;
        // An index and not a pointer, because the vector may move its elements as it grows.
        parameter.first_value = static_cast<std::uint32_t>(store.values.size());
        if (text[i] == '=') {
            parameter.name = trim_blanks(text.substr(start, i - start));
            if (!is_name(parameter.name)) return fail();
            do {
                ++i;  // past '=' or ','
                if (i < text.size() && text[i] == '"') {
                    // This search can fail only once in a line: without a quote further on, no
                    // later value can begin with one.
                    const void* close = std::memchr(text.data() + i + 1, '"', text.size() - i - 1);
                    if (close != nullptr) {
                        const std::size_t end = static_cast<const char*>(close) - text.data();
                        detail::count_work(end - i);
                        store.values.push_back(text.substr(i + 1, end - i - 1));
                        i = end + 1;
                        // Goes to the loop's condition, so after a closing quote only ',', ';' or
                        // ':' may follow; X="a"b is refused below.
                        continue;
                    }
                    // An unclosed quote is an ordinary character.
                }
                const std::size_t value_end = scan_value(text, i);
                detail::count_work(value_end - i);
                // An empty value is stored as well: "TYPE=home," has two values, the second empty.
                store.values.push_back(text.substr(i, value_end - i));
                i = value_end;
            } while (i < text.size() && text[i] == ',');
            if (i == text.size() || (text[i] != ';' && text[i] != ':')) return fail();
        } else if (text[i] == ';' || text[i] == ':') {
            // A bare value keeps an empty parameter name. Nothing between two semicolons gives
            // neither a value nor, below, a parameter.
            const std::string_view bare = trim_blanks(text.substr(start, i - start));
            if (!bare.empty()) store.values.push_back(bare);
        } else {
            // A comma or a quote came before any '='.
            return fail();
        }
        parameter.text = text.substr(start, i - start);
        parameter.value_count = static_cast<std::uint32_t>(store.values.size()) - parameter.first_value;
        if (parameter.value_count > 0 || !parameter.name.empty()) store.parameters.push_back(parameter);
    }
    line.text = text;
    // Later colons belong to the value: "URL:a:b" has the value "a:b".
    line.value = text.substr(i + 1);
    // The line's parameters lie side by side in the shared store, so a start and a count are
    // enough to find them.
    line.first_parameter = static_cast<std::uint32_t>(parameters_before);
    line.parameter_count = static_cast<std::uint32_t>(store.parameters.size() - parameters_before);
    return true;
}

}  // namespace orv::interchange
