// SPDX-License-Identifier: MIT
#pragma once
// Writing and reading a contact book's description with an archive of any
// version, and a readable way to spell whole expected documents.

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "model/book_file.h"
#include "model/contact_book.h"
#include "model/tag_names.h"
#include "serialization/output.h"
#include "serialization/xml_input.h"
#include "serialization/xml_reader.h"
#include "serialization/xml_writer.h"

namespace orv::test {

// Each pair of leading spaces of a line becomes one TAB; a first line break
// right after the opening of a raw literal is dropped.
inline Bytes tabs(std::string_view text) {
    if (!text.empty() && text.front() == '\n') text.remove_prefix(1);
    Bytes out;
    bool line_start = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (line_start && text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' ') {
            out += '\t';
            ++i;
            continue;
        }
        line_start = text[i] == '\n';
        out += text[i];
    }
    return out;
}

// The book's map alone, in a file of the book's root and indentation, with
// an archive of the given version; save_book and load_book write and read
// the same for layout 1.
inline Bytes save_at(ContactBook& book, std::int32_t version) {
    StringOutput output;
    {
        XmlWriter writer(output, tags::book::root, version, book_indent_levels);
        serialize(writer, book, tags::book::contacts);
        writer.finish();
    }
    return Bytes(output.view());
}

inline void load_at(const Bytes& text, ContactBook& book, std::int32_t version) {
    XmlInput input(text);
    XmlReader reader(input, tags::book::root, version);
    serialize(reader, book, tags::book::contacts);
}

// The whole file text as the program saves it.
inline Bytes saved_text(const ContactBook& book) {
    StringOutput output;
    save_book(book, output);
    return Bytes(output.view());
}

// The text with its single occurrence of `from` replaced.
inline Bytes replaced(Bytes text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, Bytes::npos) << "missing: " << from;
    EXPECT_EQ(text.find(from, at + 1), Bytes::npos) << "more than once: " << from;
    if (at != Bytes::npos) text.replace(at, from.size(), to);
    return text;
}

// 1-based number of the line holding the first occurrence of `needle`.
inline std::string line_of(const Bytes& text, std::string_view needle) {
    const std::size_t at = text.find(needle);
    EXPECT_NE(at, Bytes::npos) << "missing: " << needle;
    std::size_t line = 1;
    for (std::size_t i = 0; i < at && i < text.size(); ++i) line += text[i] == '\n';
    return std::to_string(line);
}

}  // namespace orv::test

namespace orv {

// Readable failure output instead of object bytes.
inline void PrintTo(const Contact& contact, std::ostream* out) {
    *out << "Contact{" << contact.m_first << "." << contact.m_last << " <" << contact.m_email << "> "
         << contact.m_addresses.size() << " addresses, events:";
    for (const auto& event : contact.m_events) {
        std::vector<Bytes> texts;
        event->describe(texts);
        *out << " " << event->class_name() << "(";
        for (const auto& text : texts) *out << text << ";";
        *out << ")";
    }
    *out << "}";
}

}  // namespace orv
