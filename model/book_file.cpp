// SPDX-License-Identifier: MIT
#include "model/book_file.h"

#include <stdexcept>
#include <string>

#include "encoding/utf8.h"
#include "model/events.h"
#include "model/field_limits.h"
#include "model/parallel_load.h"
#include "model/tag_names.h"
#include "serialization/adapters.h"
#include "serialization/error.h"
#include "serialization/xml_input.h"
#include "serialization/xml_reader.h"
#include "serialization/xml_writer.h"

namespace orv {

namespace {

bool needs_layout_3(const Contact& contact, StoredUids uids) {
    if (!contact.m_phones.empty() || !contact.m_emails.empty() || !contact.m_note.empty() ||
        (uids == StoredUids::count && !contact.m_uid.empty()) || !contact.m_kept.empty() ||
        !contact.m_email_kind.empty())
        return true;
    for (const Address& address : contact.m_addresses)
        if (!address.kind.empty() || !address.po_box.empty()) return true;
    for (const auto& event : contact.m_events)
        if (!layout_1_holds(*event)) return true;
    return false;
}

// From layout 2 on the layout's number comes first (`marked`): the Windows
// program reads every file as layout 1, so its first read (the map's count)
// meets this element and fails with its tag-check message. Without it a
// layout-2 book of one contact would read there without an error, its
// e-mail address silently dropped.
void describe_layout(IArchive& archive, bool marked) {
    if (!marked) return;
    auto layout = static_cast<UnsignedLong>(archive.version());
    serialize(archive, layout, tags::book::layout);  // not compared on load: the root chose the layout
}

// The whole file below the root.
void describe_file(IArchive& archive, ContactBook& book, bool marked) {
    describe_layout(archive, marked);
    serialize(archive, book, tags::book::contacts);
}

// "7" for "007"; a number too long to show whole is cut short.
Bytes shown_number(std::string_view digits) {
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    constexpr std::size_t longest = 20;
    if (digits.size() > longest) return Bytes(digits.substr(0, longest)) + "...";
    return Bytes(digits);
}

}  // namespace

std::int32_t layout_from_root(const std::string_view* version, std::int32_t highest) {
    if (version == nullptr) return 1;
    for (std::int32_t layout = 2; layout <= highest; ++layout)
        if (*version == std::to_string(layout)) return layout;
    // Any other text, "02" and " 2" included, is read as layout 1, as the
    // Windows program reads it; only a number above the known layouts is
    // refused.
    const bool decimal = !version->empty() && version->find_first_not_of("0123456789") == std::string_view::npos;
    if (decimal) {
        const Bytes number = shown_number(*version);
        if (number.size() > 1 || number[0] > '0' + highest)
            throw_error("This book uses file layout " + number + "; this program reads layouts 1 to " +
                        std::to_string(highest));
    }
    return 1;
}

namespace {

std::int32_t layout_from_this_root(const std::string_view* version) { return layout_from_root(version); }

// A file written straight from the model's description at its layout has
// the map right after the root.
bool has_layout_element(const XmlReader& reader) { return reader.version() > 1 && !reader.next_element_is("map"); }

// At most this many bytes of a name go into a message, cut where a UTF-8
// sequence starts: the name itself may be the text that is too long.
Bytes shown_name(const Contact& contact) {
    constexpr std::size_t longest = 40;
    Bytes name = contact.m_first.substr(0, longest + 1);
    if (!contact.m_first.empty() && !contact.m_last.empty()) name += ' ';
    name.append(contact.m_last, 0, longest + 1);
    if (name.empty()) return "no name";
    if (name.size() <= longest) return name;
    return name.substr(0, encoding::utf8_cut(name, longest)) + "...";
}

}  // namespace

bool layout_1_holds(const IEvent& event) {
    const std::string_view name = event.class_name();
    return name == birthday_name || name == meeting_name || name == gig_name;
}

std::int32_t needed_layout(const ContactBook& book, StoredUids uids) {
    std::int32_t layout = 1;
    for (const auto& [id, contact] : book) {
        if (contact.has_card_fields()) return 4;
        if (layout < 3 && needs_layout_3(contact, uids))
            layout = 3;
        else if (layout < 2 && !contact.m_email.empty())
            layout = 2;
    }
    return layout;
}

std::int32_t save_book(const ContactBook& book, IOutput& output) {
    const std::int32_t layout = needed_layout(book);
    XmlWriter writer(output, tags::book::root, layout, book_indent_levels);
    // Storing only reads the book; the adapters take their members by
    // reference for both directions.
    auto& stored = const_cast<ContactBook&>(book);
    try {
        describe_file(writer, stored, layout > 1);
    } catch (const std::length_error&) {
        // The writer stops at the first element that is too long, and the
        // contacts are written in id order: the first contact with a field
        // that does not fit is the one.
        for (const auto& [id, contact] : book) {
            if (const auto problem = first_field_too_long(contact, layout)) {
                throw_error("Cannot save contact " + std::to_string(id) + " (" + shown_name(contact) +
                            "): " + field_description(problem->field, problem->position) + " takes " +
                            std::to_string(problem->written) + " bytes in the file; at most " +
                            std::to_string(field_limit(problem->field)) + " fit");
            }
        }
        throw;
    }
    writer.finish();
    return layout;
}

bool has_book_root(std::string_view bytes) {
    XmlInput input(bytes);
    try {
        XmlReader reader(input, tags::book::root, 1);
        return true;
    } catch (const Error&) {
        return false;
    }
}

std::int32_t load_book(std::string_view bytes, ContactBook& book, const LoadPlan& plan, LoadWay* way) {
    book.clear();
    LoadWay unasked;
    LoadWay& taken = way != nullptr ? *way : unasked;
    taken = LoadWay{};
    if (may_read_in_pieces(bytes.size(), plan)) {
        // describe_file's load, with the map's entries read in pieces.
        XmlInput input(bytes);
        XmlReader reader(input, tags::book::root, &layout_from_this_root);
        describe_layout(reader, has_layout_element(reader));
        const UnsignedLong count = ContactBook::read_count(reader);
        switch (read_contacts_in_pieces(reader, input, count, book, plan, tags::book::contacts, taken.pieces)) {
            case PiecesRead::all: return reader.version();
            case PiecesRead::not_cut:
                for (UnsignedLong i = 0; i < count; ++i) book.read_entry(reader, tags::book::contacts);
                return reader.version();
            case PiecesRead::failed: break;
        }
        // Read again for the outcome, the error and its line.
        taken.read_again = true;
        book.clear();
    }
    XmlInput input(bytes);
    XmlReader reader(input, tags::book::root, &layout_from_this_root);
    describe_file(reader, book, has_layout_element(reader));
    return reader.version();
}

}  // namespace orv
