// SPDX-License-Identifier: MIT
#pragma once
// Helpers shared by the serialization tests.

#include <cctype>
#include <functional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "serialization/output.h"
#include "serialization/xml_input.h"
#include "serialization/xml_reader.h"
#include "serialization/xml_writer.h"

namespace orv::test {

inline constexpr std::string_view declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n";

// The whole text a writer produces for one description.
inline std::string write_document(const std::function<void(XmlWriter&)>& describe, std::int32_t version = 1) {
    StringOutput output;
    {
        XmlWriter writer(output, "root", version, 64);
        describe(writer);
    }
    return std::string(output.view());
}

// The same document frame around given element lines.
inline std::string document_with(std::string_view body) {
    return std::string(declaration) + "<root version=\"1\">\n" + std::string(body) + "</root>\n";
}

// Runs one load description over `text`; the reader outlives nothing.
inline void read_document(const std::string& text, const std::function<void(XmlReader&)>& describe,
                          std::int32_t version = 1) {
    XmlInput input(text);
    XmlReader reader(input, "root", version);
    describe(reader);
}

// The message of the orv::Error (or other std::exception) that `action` throws, or "" when none.
inline std::string error_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

// Test names from the `what` of a table row.
template <class Case>
std::string case_name(const testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char c : std::string_view(info.param.what))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

}  // namespace orv::test
