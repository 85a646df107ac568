// SPDX-License-Identifier: MIT
#include "bench/gen/hostile_inputs.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "bench/gen/book_generator.h"
#include "bench/gen/split_mix.h"
#include "model/book_file.h"
#include "serialization/output.h"
#include "serialization/value_escape.h"
#include "serialization/xml_writer.h"

namespace orv::bench {

namespace {

// Kept apart from the root tag so that deep_nesting can put its own start tags between the two.
constexpr std::string_view declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n";
constexpr std::string_view root_start = "<root version=\"1\">\n";

Bytes document_start() { return Bytes(declaration) + Bytes(root_start); }

// One contact in the writer's own form, with id `id` and first name
// `first` as it stands in the file; its length is that of the name it reads as.
Bytes contact_lines(std::uint32_t id, std::string_view first) {
    // The length attribute counts decoded bytes, so the name is decoded just to measure it:
    // "A&#38;B" takes seven bytes in the file but gets length 3.
    Bytes name;
    decode_attribute_value(first, name);
    Bytes text = "\t<unsigned_long name=\"K0\" value=\"" + std::to_string(id) + "\"/>\n";
    text += "\t<class derived_type=\"Contact\" name=\"V0\" >\n";
    text += "\t\t<string name=\"m_first\" length=\"" + std::to_string(name.size()) + "\" value=\"";
    // Copied without escaping, so the caller must pass text that is already valid inside double
    // quotes.
    text += first;
    text += "\"/>\n\t\t<string name=\"m_last\" length=\"3\" value=\"Lee\"/>\n";
    text += "\t\t<vector name=\"m_addresses\" count=\"0\" >\n\t\t\t</vector>\n";
    text += "\t\t<vector name=\"m_events\" count=\"0\" >\n\t\t\t</vector>\n";
    text += "\t\t</class>\n";
    return text;
}

Bytes one_contact_book(std::string_view first) {
    Bytes text = document_start();
    text += "<map name=\"contacts\" count=\"1\" >\n";
    text += contact_lines(7, first);
    text += "\t</map>\n</root>\n";
    return text;
}

// libstdc++'s 64-bit std::hash of a string: MurmurHash64A over 8-byte words.
constexpr std::uint64_t murmur_mul = 0xc6a4a7935bd1e995ULL;
// Its own inverse: the shift only changes the low 17 bits, using the top 17, which stay as they
// were. A second call therefore cancels the first.
constexpr std::uint64_t shift_mix(std::uint64_t v) { return v ^ (v >> 47); }
constexpr std::uint64_t mix(std::uint64_t word) { return shift_mix(word * murmur_mul) * murmur_mul; }
constexpr std::uint64_t inverse(std::uint64_t odd) {
    std::uint64_t x = odd;  // Newton's iteration doubles the correct low bits
    // An odd number is its own inverse modulo 8, so x starts with three correct bits, and five
    // passes already exceed 64. For 3, the first pass gives -21, and 3 * -21 = -63, which is 1
    // modulo 64. An even argument has no inverse.
    for (int i = 0; i < 6; ++i) x *= 2 - odd * x;
    return x;
}
// Undoes the steps of mix in reverse order, so unmix(mix(w)) is w for every word.
constexpr std::uint64_t unmix(std::uint64_t mixed) {
    return shift_mix(mixed * inverse(murmur_mul)) * inverse(murmur_mul);
}

// Bytes that every XML parser accepts inside a name.
bool name_byte(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.' || c >= 0x80;
}

bool name_word(std::uint64_t word) {
    for (int i = 0; i < 8; ++i)
        if (!name_byte(static_cast<unsigned char>(word >> (8 * i)))) return false;
    return true;
}

Bytes word_text(std::uint64_t word) {
    Bytes text(8, '\0');
    std::memcpy(text.data(), &word, 8);  // the hash reads words little-endian
    return text;
}

}  // namespace

Bytes many_attributes(std::size_t count, std::size_t bytes) {
    const std::size_t overhead = 16 + count * 12;
    // The overhead is an estimate of 12 bytes per attribute besides its value. For 10 attributes
    // and 1000 bytes it is 136, leaving 86 bytes per value. The comparison keeps the unsigned
    // subtraction from wrapping; too small a size gives empty values.
    const std::size_t value_length = bytes > overhead ? (bytes - overhead) / (count == 0 ? 1 : count) : 0;
    const Bytes value(value_length, 'v');
    Bytes text = document_start();
    text.reserve(bytes + 64);
    text += "<a";
    for (std::size_t i = 0; i < count; ++i) {
        text += " a";
        text += std::to_string(i);
        text += "=\"";
        text += value;
        text += '"';
    }
    text += "/>\n</root>\n";
    return text;
}

std::vector<Bytes> colliding_names(std::size_t count) {
    // A pair of blocks (a, b) and (a', b') with mix(a') = mix(a) ^ 2^63 and
    // mix(b') = mix(b) ^ 2^63 leaves the hash unchanged whatever came before.
    std::size_t pairs = 0;
    while ((std::size_t{1} << pairs) < count) ++pairs;
    std::vector<std::pair<Bytes, Bytes>> choices;
    SplitMix64 random(12345);
    const auto name_word_pair = [&](std::uint64_t& plain, std::uint64_t& flipped) {
        for (;;) {
            plain = random.next();
            // Only the top bit will do. The hash multiplies by an odd number after each block,
            // which leaves a difference in bit 63 exactly there, so the second block can cancel
            // it. Any lower bit would spread upwards.
            flipped = unmix(mix(plain) ^ (std::uint64_t{1} << 63));
            // Both words must be usable in a name, which about one draw in fifty achieves, so this
            // loop normally runs many times.
            if (name_word(plain) && name_word(flipped)) return;
        }
    };
    while (choices.size() < pairs) {
        std::uint64_t a, a2, b, b2;
        name_word_pair(a, a2);
        name_word_pair(b, b2);
        choices.emplace_back(word_text(a) + word_text(b), word_text(a2) + word_text(b2));
    }
    std::vector<Bytes> names;
    names.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        Bytes name = "collide_";  // one whole word, so the pairs stay aligned
        // Bit j of i chooses the variant of pair j: i = 5 takes second, first, second. The
        // variants differ, so each i gives its own name.
        for (std::size_t j = 0; j < pairs; ++j) name += (i >> j & 1) != 0 ? choices[j].second : choices[j].first;
        names.push_back(std::move(name));
    }
    return names;
}

Bytes tag_with_names(const std::vector<Bytes>& names) {
    Bytes text = document_start();
    std::size_t bytes = 0;
    // The 4 covers the space, the equals sign and two quotes.
    for (const Bytes& name : names) bytes += name.size() + 4;
    text.reserve(text.size() + bytes + 32);
    text += "<a";
    for (const Bytes& name : names) {
        text += ' ';
        text += name;
        text += "=\"\"";
    }
    text += "/>\n</root>\n";
    return text;
}

Bytes big_tag_then_small_tags(std::size_t big, std::size_t small_tags) {
    Bytes text = document_start();
    text += "<a";
    for (std::size_t i = 0; i < big; ++i) text += " a" + std::to_string(i) + "=\"\"";
    text += "/>\n";
    Bytes small = "<b";
    for (int i = 0; i < 17; ++i) small += " a" + std::to_string(i) + "=\"\"";
    small += "/>\n";
    // Reserved after the big tag is in place, so that its size is counted.
    text.reserve(text.size() + small.size() * small_tags + 16);
    for (std::size_t t = 0; t < small_tags; ++t) text += small;
    text += "</root>\n";
    return text;
}

Bytes deep_nesting(std::size_t depth, std::size_t name_length, bool root_inside) {
    // Lengths 0 and 1 both give "n"; the test also keeps 0 - 1 from wrapping to a huge size.
    const Bytes name = "n" + Bytes(name_length > 1 ? name_length - 1 : 0, 'x');
    const Bytes open = "<" + name + ">";
    const Bytes close = "</" + name + ">";
    Bytes inner;
    if (root_inside) {
        const Bytes book = one_contact_book("Ann");
        // XML allows a declaration only at the very start, so the inner book must lose its own.
        inner = book.substr(declaration.size());
    }
    Bytes text(declaration);
    text.reserve(text.size() + depth * (open.size() + close.size() + 1) + inner.size() + 1);
    for (std::size_t i = 0; i < depth; ++i) text += open;
    text += '\n';
    text += inner;
    for (std::size_t i = 0; i < depth; ++i) text += close;
    text += '\n';
    return text;
}

Bytes huge_name(std::size_t bytes) {
    Bytes name;
    name.reserve(bytes);
    // Words, spaces and an escaped '&', all well-formed XML.
    constexpr std::string_view word = "Bartholomew-O'Neill &#38; Sons ";
    while (name.size() + word.size() <= bytes) name += word;
    // Whole words only, so no reference is cut in half. With 100 bytes, three words of 31 fill 93
    // and seven x's follow.
    name.append(bytes - name.size(), 'x');
    return name;
}

Bytes huge_value(std::size_t bytes) { return one_contact_book(huge_name(bytes)); }

Bytes unterminated_reference(std::size_t bytes) {
    Bytes text = document_start();
    text.reserve(text.size() + bytes + 2);
    text += '&';
    constexpr std::string_view line = "<map name=\"contacts\" count=\"1\" > &amp text without an end\n";
    while (text.size() + line.size() <= bytes) text += line;
    // Here `bytes` is measured from the start of the document. If the start is already longer, the
    // clamp makes the padding zero instead of wrapping.
    text.append(bytes - (text.size() < bytes ? text.size() : bytes), 'x');
    text += '\n';
    return text;
}

Bytes map_with_count(std::size_t contacts, const char* count_text) {
    ContactBook book = generate_book(contacts);
    // A file of the Windows program's layout: no e-mail addresses.
    for (auto& entry : book) entry.second.m_email.clear();
    StringOutput output;
    save_book(book, output);
    Bytes text(output.view());
    const Bytes from = "<map name=\"contacts\" count=\"" + std::to_string(contacts) + "\" >";
    const std::size_t at = text.find(from);
    // The search relies on the exact spelling save_book uses for the map tag. If that changes,
    // this throws rather than returning a book with its true count.
    if (at == Bytes::npos) throw std::logic_error("map_with_count: no map line");
    text.replace(at, from.size(), "<map name=\"contacts\" count=\"" + Bytes(count_text) + "\" >");
    return text;
}

Bytes contacts_in_a_comment(std::size_t contacts) {
    ContactBook book = generate_book(contacts);
    for (auto& entry : book) entry.second.m_email.clear();
    StringOutput output;
    save_book(book, output);
    const std::string_view written = output.view();
    const std::size_t first = written.find("\n\t<unsigned_long"), end = written.rfind("\n\t</map>");
    const std::string_view entries = written.substr(first, end - first);
    if (entries.find("--") != std::string_view::npos) throw std::logic_error("contacts_in_a_comment: -- in a contact");
    Bytes text = document_start();
    text.reserve(text.size() + entries.size() + 1024);
    text += "<map name=\"contacts\" count=\"2\" >\n";
    text += contact_lines(1, "Ann");
    text += "<!--";
    text += entries;
    text += "\n-->\n";
    text += contact_lines(2, "Bob");
    text += "\t</map>\n</root>\n";
    return text;
}

namespace {

// One event is four sibling elements, so three events put twelve children into the vector.
constexpr std::string_view compact_event =
    "<class derived_type=\"Gig\"/><vector count=\"0\"/><string value=\"Gig\"/><string value=\"\"/>";

}  // namespace

Bytes events_with_count(std::size_t events, const char* count_text) {
    Bytes text = document_start();
    text += "<map name=\"contacts\" count=\"2\" >\n";
    // Without names, position must identify the fields, so the order matches contact_lines: first
    // name, last name, addresses, events.
    text += "<unsigned_long value=\"1\"/><class derived_type=\"Contact\"><string value=\"Ann\"/>";
    text += "<string value=\"Lee\"/><vector count=\"0\"/><vector count=\"" + Bytes(count_text) + "\">\n";
    text.reserve(text.size() + events * compact_event.size() + 256);
    for (std::size_t i = 0; i < events; ++i) text += compact_event;
    text += "\n</vector></class>\n";
    // The second contact follows the real end of the events, wherever the declared count would
    // place it.
    text += contact_lines(2, "Bob");
    text += "</map>\n</root>\n";
    return text;
}

Bytes many_events(std::size_t events) {
    Bytes text = document_start();
    text += "<map name=\"contacts\" count=\"1\" >\n";
    text += "<unsigned_long value=\"1\"/><class derived_type=\"Contact\"><string value=\"Ann\"/>";
    // Unlike in events_with_count, the declared count is always the true one.
    text += "<string value=\"Lee\"/><vector count=\"0\"/><vector count=\"" + std::to_string(events) + "\">\n";
    text.reserve(text.size() + events * compact_event.size() + 64);
    for (std::size_t i = 0; i < events; ++i) text += compact_event;
    text += "\n</vector></class>\n</map>\n</root>\n";
    return text;
}

}  // namespace orv::bench
