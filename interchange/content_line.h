// SPDX-License-Identifier: MIT
#pragma once
// One content line of a vCard, taken apart without copying:
//   [group "."] name *(";" parameter) ":" value
// Parameters are "NAME=value,value" (values may be quoted) or, in vCard 2.1,
// a bare value such as CELL. All views point into the line's text.

#include <cstdint>
#include <string_view>
#include <vector>

namespace orv::interchange {

struct Parameter {
    std::string_view text;  // the whole parameter as written ("TYPE=home,work")
    std::string_view name;  // empty for a bare value
    std::uint32_t first_value = 0;
    std::uint32_t value_count = 0;
};

// The parameters and values of many lines, kept in two flat arrays that a
// reader reuses from card to card.
struct ParameterStore {
    std::vector<Parameter> parameters;
    std::vector<std::string_view> values;  // quotes removed, RFC 6868 escapes still in place
    void clear() {
        parameters.clear();
        values.clear();
    }
};

struct ContentLine {
    std::string_view text;   // the whole line
    std::string_view group;  // empty when there is none
    std::string_view name;
    std::string_view value;
    std::uint32_t first_parameter = 0;
    std::uint32_t parameter_count = 0;
};

// False when the text is not a property: no colon outside quotes, an empty
// or malformed name, or a malformed parameter name. On false nothing is
// added to the store.
bool parse_content_line(std::string_view text, ContentLine& line, ParameterStore& store);

}  // namespace orv::interchange
