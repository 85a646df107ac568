// SPDX-License-Identifier: MIT
// Hostile documents of tens of megabytes: each must give exactly the error or
// the read that the parser and reader rules give, with work linear in its
// size and memory a small multiple of it. Work is counted by the library
// itself (bytes examined, comparisons and table probes), so the bounds do
// not depend on the machine's speed.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "bench/gen/book_generator.h"
#include "bench/gen/hostile_inputs.h"
#include "model/book_file.h"
#include "model/contact_book.h"
#include "model/registrations.h"
#include "serialization/error.h"
#include "serialization/output.h"
#include "serialization/work_count.h"
#include "serialization/xml_parser.h"
#include "serialization/xml_reader.h"
#include "serialization/xml_writer.h"
#include "tests/support/heap_count.h"
#include "tests/support/print_fields.h"

namespace orv::test {
namespace {

constexpr std::size_t MB = 1000 * 1000;
// Work per input byte that a linear parser stays far below; a quadratic path
// on any of these inputs exceeds it by orders of magnitude.
constexpr double work_per_byte = 8.0;
// Peak heap growth per input byte, plus a fixed allowance.
constexpr double memory_per_byte = 4.0;
constexpr std::size_t memory_allowance = 1 * MB;

struct Cost {
    std::uint64_t work = 0;
    std::size_t peak_growth = 0;
};

Cost measure(const std::function<void()>& run) {
    detail::work_units = 0;
    const std::size_t base = LiveHeapBytes();
    ResetHeapPeak();
    run();
    return {detail::work_units, PeakHeapBytes() - base};
}

void expect_bounded(const Cost& cost, std::size_t input_size) {
    const double size = static_cast<double>(input_size);
    testing::Test::RecordProperty("input_bytes", std::to_string(input_size));
    testing::Test::RecordProperty("work_per_byte", std::to_string(static_cast<double>(cost.work) / size));
    testing::Test::RecordProperty("peak_growth_per_byte", std::to_string(static_cast<double>(cost.peak_growth) / size));
    EXPECT_LE(static_cast<double>(cost.work), work_per_byte * static_cast<double>(input_size))
        << "work units for " << input_size << " bytes";
    EXPECT_LE(static_cast<double>(cost.peak_growth),
              memory_per_byte * static_cast<double>(input_size) + memory_allowance)
        << "peak heap growth for " << input_size << " bytes";
}

// What pulling every item of a document gives.
struct Pulled {
    std::size_t start_tags = 0, end_tags = 0, empty_tags = 0;
    std::size_t deepest = 0;
    std::size_t most_attributes = 0;
    std::size_t longest_value = 0;
    Bytes error;
};

Pulled pull_all(const Bytes& text) {
    Pulled pulled;
    XmlInput input(text);
    XmlParser parser;
    parser.reset(input);
    try {
        for (TokenKind kind; (kind = parser.parse_next(input)) != TokenKind::document_end;) {
            if (kind == TokenKind::end_tag) ++pulled.end_tags;
            if (kind != TokenKind::start_tag && kind != TokenKind::empty_tag) continue;
            ++(kind == TokenKind::start_tag ? pulled.start_tags : pulled.empty_tags);
            pulled.deepest = std::max(pulled.deepest, parser.open_tag_count());
            pulled.most_attributes = std::max(pulled.most_attributes, parser.attributes().size());
            for (const auto& attribute : parser.attributes())
                pulled.longest_value = std::max(pulled.longest_value, attribute.second.size());
        }
    } catch (const Error& e) {
        pulled.error = e.what();
    }
    return pulled;
}

// Loading as the document does, on one thread or in pieces on four.
enum class Reading { one_thread, in_pieces };

struct Loaded {
    ContactBook book;
    Bytes error;
    LoadWay way;
};

Loaded load_book(const Bytes& text, Reading reading = Reading::one_thread) {
    register_model_classes();
    Loaded loaded;
    const LoadPlan plan{reading == Reading::one_thread ? 1u : 4u};
    try {
        orv::load_book(text, loaded.book, plan, &loaded.way);
    } catch (const Error& e) {
        loaded.error = e.what();
    }
    return loaded;
}

// 1-based line of the first occurrence of `needle`.
std::string line_of(const Bytes& text, std::string_view needle) {
    const std::size_t at = text.find(needle);
    return std::to_string(1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

struct ParserCase {
    const char* name;
    std::function<Bytes()> build;
    // The exact message; empty when the document must read without error.
    std::function<Bytes(const Bytes& text)> error;
    std::function<void(const Pulled&)> check;
};

// The document is built only when the case runs; it can be 50 MB.
void PrintTo(const ParserCase& c, std::ostream* os) { test::print_fields(os, "name", c.name); }

class HostileParse : public testing::TestWithParam<ParserCase> {};

TEST_P(HostileParse, ExactOutcomeWithLinearWorkAndMemory) {
    const ParserCase& c = GetParam();
    const Bytes text = c.build();
    Pulled pulled;
    const Cost cost = measure([&] { pulled = pull_all(text); });
    EXPECT_EQ(pulled.error, c.error(text));
    c.check(pulled);
    expect_bounded(cost, text.size());
}

Bytes no_error(const Bytes&) { return {}; }

const std::size_t deep = 1000 * 1000;
const std::size_t name_length = 24;

INSTANTIATE_TEST_SUITE_P(
    FiftyMegabytes, HostileParse,
    testing::Values(
        ParserCase{"tag_with_200000_attributes", [] { return bench::many_attributes(200000, 50 * MB); }, no_error,
                   [](const Pulled& p) {
                       EXPECT_EQ(p.empty_tags, 1u);
                       EXPECT_EQ(p.most_attributes, 200000u);
                   }},
        // These names share one std::hash value: a table keyed by it would
        // take quadratic time to find that they are all different.
        ParserCase{"tag_with_200000_colliding_attribute_names",
                   [] { return bench::tag_with_names(bench::colliding_names(200000)); }, no_error,
                   [](const Pulled& p) { EXPECT_EQ(p.most_attributes, 200000u); }},
        ParserCase{"colliding_names_with_a_repeat_at_the_end",
                   [] {
                       auto names = bench::colliding_names(200000);
                       names.push_back(names[123456]);
                       return bench::tag_with_names(names);
                   },
                   [](const Bytes&) { return bench::colliding_names(200000)[123456] + " is already defined"; },
                   [](const Pulled& p) { EXPECT_EQ(p.empty_tags, 0u); }},
        // The table of the big tag must not be cleared again for each small one.
        ParserCase{"big_tag_then_400000_tags_of_17_attributes",
                   [] { return bench::big_tag_then_small_tags(200000, 400000); }, no_error,
                   [](const Pulled& p) { EXPECT_EQ(p.empty_tags, 400001u); }},
        ParserCase{"nesting_a_million_deep", [] { return bench::deep_nesting(deep, name_length, false); }, no_error,
                   [](const Pulled& p) {
                       EXPECT_EQ(p.start_tags, deep);
                       EXPECT_EQ(p.end_tags, deep);
                       EXPECT_EQ(p.deepest, deep);
                   }},
        ParserCase{"nesting_a_million_deep_closed_by_the_wrong_name",
                   [] {
                       Bytes text = bench::deep_nesting(deep, name_length, false);
                       text.insert(text.size() - 2, "y");  // the outermost end tag
                       return text;
                   },
                   [](const Bytes&) {
                       return "unmatched tag - close does not match previous open: n" + Bytes(name_length - 1, 'x');
                   },
                   [](const Pulled& p) { EXPECT_EQ(p.end_tags, deep - 1); }},
        ParserCase{"attribute_value_of_50_MB", [] { return bench::huge_value(50 * MB); }, no_error,
                   [](const Pulled& p) { EXPECT_EQ(p.longest_value, 50 * MB); }},
        // The whole 50 MB tag is quoted in the message.
        ParserCase{"attribute_value_of_50_MB_ending_in_lt",
                   [] {
                       Bytes text = bench::huge_value(50 * MB);
                       text.replace(text.find("\"/>\n\t\t<string name=\"m_last\""), 1, "<");
                       return text;
                   },
                   [](const Bytes& text) {
                       const std::size_t tag = text.find("\t\t<string name=\"m_first\"") + 2;
                       const std::size_t lt = text.find('<', tag + 1);
                       return "Lexical error in document at line " + line_of(text, "name=\"m_first\"") + ": " +
                              text.substr(tag, lt + 1 - tag);
                   },
                   [](const Pulled& p) { EXPECT_EQ(p.empty_tags, 1u); }},
        // The reference swallows every tag and line after it, and the item
        // cut off by the end of the input ends the document without an error.
        ParserCase{"ampersand_then_50_MB_without_semicolon", [] { return bench::unterminated_reference(50 * MB); },
                   no_error,
                   [](const Pulled& p) {
                       EXPECT_EQ(p.start_tags, 1u);
                       EXPECT_EQ(p.end_tags + p.empty_tags, 0u);
                   }},
        ParserCase{"fifty_MB_of_references",
                   [] {
                       Bytes text = "<r>\n";
                       while (text.size() < 50 * MB) text += "&lt;&amp;&apos;&#163;&unknown;\n";
                       return text + "</r>\n";
                   },
                   no_error, [](const Pulled& p) { EXPECT_EQ(p.end_tags, 1u); }}),
    [](const testing::TestParamInfo<ParserCase>& each) { return std::string(each.param.name); });

struct BookCase {
    const char* name;
    std::function<Bytes()> build;
    std::function<Bytes(const Bytes& text)> error;
    std::function<void(const ContactBook&)> check;
    // Read in pieces: whether the text is cut (then it is read again on
    // one thread unless the pieces join up into a book without an error).
    bool cut = false;
};

// The document is built only when the case runs; it can be 50 MB.
void PrintTo(const BookCase& c, std::ostream* os) { test::print_fields(os, "name", c.name); }

class HostileLoad : public testing::TestWithParam<std::tuple<BookCase, Reading>> {};

// Both ways of reading give the outcome, in linear work and memory.
TEST_P(HostileLoad, ExactOutcomeWithLinearWorkAndMemory) {
    const auto& [c, reading] = GetParam();
    const Bytes text = c.build();
    Loaded loaded;
    const Cost cost = measure([&, reading = reading] { loaded = load_book(text, reading); });
    EXPECT_EQ(loaded.error, c.error(text));
    c.check(loaded.book);
    expect_bounded(cost, text.size());
    if (reading == Reading::in_pieces) {
        EXPECT_EQ(loaded.way.pieces > 1, c.cut);
        if (c.cut) {
            EXPECT_TRUE(loaded.way.read_again);
        }
    }
}

// A generated book as a version-1 file holds it: without e-mail addresses.
ContactBook saved_form(ContactBook book) {
    for (auto& entry : book) entry.second.m_email.clear();
    return book;
}

// About 50 MB of generated contacts.
const std::size_t book_contacts = 27000;

std::size_t event_count(const ContactBook& book, UnsignedLong id) {
    const Contact* contact = book.find(id);
    return contact == nullptr ? 0 : contact->m_events.size();
}

// The last contact of a generated book with a wrong tag in the middle.
Bytes wrong_tag_in_the_last_contact() {
    Bytes text = bench::map_with_count(book_contacts, std::to_string(book_contacts).c_str());
    const std::size_t last = text.rfind("<string name=\"m_last\"");
    text.replace(last, 7, "<signed_int");
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    FiftyMegabytes, HostileLoad,
    testing::Combine(
        testing::Values(
            // The count is only a loop bound: nothing is reserved from it, and the
            // contacts read before the missing entry stay.
            BookCase{
                "map_count_4294967295", [] { return bench::map_with_count(book_contacts, "4294967295"); },
                [](const Bytes&) { return Bytes("unexpected end of file looking for tag: unsigned_long"); },
                [](const ContactBook& book) { EXPECT_TRUE(book == saved_form(bench::generate_book(book_contacts))); },
                true},
            BookCase{"wrong_tag_in_the_last_of_27000_contacts", wrong_tag_in_the_last_contact,
                     [](const Bytes& text) {
                         const auto at = static_cast<std::ptrdiff_t>(text.rfind("<signed_int name=\"m_last\""));
                         return "tag check fails... wanted: string: value got: signed_int at line: " +
                                std::to_string(1 + std::count(text.begin(), text.begin() + at, '\n'));
                     },
                     [](const ContactBook& book) { EXPECT_EQ(book.size(), book_contacts - 1); }, true},
            // Every cut falls inside the comment; the reader never sees a
            // contact there.
            BookCase{"fifty_MB_of_contacts_inside_a_comment",
                     [] { return bench::contacts_in_a_comment(book_contacts); }, no_error,
                     [](const ContactBook& book) {
                         ASSERT_EQ(book.size(), 2u);
                         EXPECT_EQ(book.find(2)->m_first, "Bob");
                     },
                     true},
            BookCase{"map_count_minus_1_is_the_same_count", [] { return bench::map_with_count(100, "-1"); },
                     [](const Bytes&) { return Bytes("unexpected end of file looking for tag: unsigned_long"); },
                     [](const ContactBook& book) { EXPECT_EQ(book.size(), 100u); }},
            BookCase{"events_count_4294967295", [] { return bench::events_with_count(600000, "4294967295"); },
                     [](const Bytes& text) {
                         return "tag check fails... wanted: class: derived_type got: unsigned_long at line: " +
                                line_of(text, "<unsigned_long name=\"K0\" value=\"2\"");
                     },
                     [](const ContactBook& book) { EXPECT_TRUE(book.empty()); }},
            BookCase{"a_million_events_in_one_contact", [] { return bench::many_events(1000 * 1000); },
                     [](const Bytes&) { return Bytes(); },
                     [](const ContactBook& book) {
                         ASSERT_EQ(event_count(book, 1), 1000u * 1000u);
                         EXPECT_STREQ(book.find(1)->m_events.back()->class_name(), "Gig");
                     }},
            BookCase{"first_name_of_50_MB", [] { return bench::huge_value(50 * MB); },
                     [](const Bytes&) { return Bytes(); },
                     [](const ContactBook& book) {
                         ASSERT_NE(book.find(7), nullptr);
                         const Bytes raw = bench::huge_name(50 * MB);
                         Bytes expected;
                         for (std::size_t i = 0; i < raw.size();) {
                             const bool reference = raw.compare(i, 5, "&#38;") == 0;
                             expected += reference ? '&' : raw[i];
                             i += reference ? 5 : 1;
                         }
                         EXPECT_TRUE(book.find(7)->m_first == expected);
                     }},
            BookCase{"ampersand_then_50_MB_without_semicolon", [] { return bench::unterminated_reference(50 * MB); },
                     [](const Bytes&) { return Bytes("unexpected end of file looking for tag: map"); },
                     [](const ContactBook& book) { EXPECT_TRUE(book.empty()); }},
            BookCase{"ampersand_then_50_MB_before_the_root",
                     [] {
                         const Bytes text = bench::unterminated_reference(50 * MB);
                         return "&" + text;
                     },
                     [](const Bytes&) { return Bytes("unexpected end of file looking for tag root"); },
                     [](const ContactBook& book) { EXPECT_TRUE(book.empty()); }},
            BookCase{"root_a_million_elements_deep", [] { return bench::deep_nesting(deep, name_length, true); },
                     [](const Bytes&) { return Bytes(); },
                     [](const ContactBook& book) {
                         ASSERT_NE(book.find(7), nullptr);
                         EXPECT_EQ(book.find(7)->m_first, "Ann");
                     }}),
        testing::Values(Reading::one_thread, Reading::in_pieces)),
    [](const testing::TestParamInfo<std::tuple<BookCase, Reading>>& each) {
        return std::string(std::get<0>(each.param).name) +
               (std::get<1>(each.param) == Reading::one_thread ? "_on_one_thread" : "_in_pieces");
    });

TEST(HostileLoad, FiftyMegabyteNameIsRefusedOnSave) {
    ContactBook book = load_book(bench::huge_value(50 * MB)).book;
    ASSERT_NE(book.find(7), nullptr);
    const Bytes& name = book.find(7)->m_first;
    StringOutput output;
    const Cost cost = measure([&] {
        try {
            save_book(book, output);
            ADD_FAILURE() << "the save went through";
        } catch (const Error& e) {
            // The message quotes the start of the name only.
            EXPECT_EQ(Bytes(e.what()), "Cannot save contact 7 (" + name.substr(0, 40) + "...): the first name takes " +
                                           std::to_string(name.size()) + " bytes in the file; at most 16144 fit");
        }
    });
    // Refused before the value is copied.
    EXPECT_LT(cost.peak_growth, memory_allowance);
}

// The names really do collide under std::hash, so the cases above test what
// they claim.
TEST(CollidingNames, ShareOneStdHash) {
    const auto names = bench::colliding_names(4096);
    const std::hash<std::string_view> hash;
    for (const Bytes& name : names) ASSERT_EQ(hash(name), hash(names[0])) << "for " << name.size() << " bytes";
    std::vector<Bytes> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
}

// A repeated name is found wherever it stands around the limits of the
// linear scan and the growth of the table, and only within one tag.
struct RepeatCase {
    std::size_t attributes;
    std::size_t first, second;  // positions of the same name; first == second: no repeat
};

void PrintTo(const RepeatCase& c, std::ostream* os) {
    test::print_fields(os, "attributes", c.attributes, "first", c.first, "second", c.second);
}

class RepeatedAttribute : public testing::TestWithParam<RepeatCase> {};

TEST_P(RepeatedAttribute, IsFoundAtItsSecondOccurrence) {
    const RepeatCase c = GetParam();
    std::vector<Bytes> names;
    for (std::size_t i = 0; i < c.attributes; ++i) names.push_back("n" + std::to_string(i == c.second ? c.first : i));
    Bytes text = "<r>\n<a";
    for (const Bytes& name : names) text += " " + name + "=\"v\"";
    // The same names once more in a second tag: a fresh tag starts afresh.
    text += "/>\n<b";
    for (std::size_t i = 0; i < c.attributes; ++i) text += " n" + std::to_string(i) + "=\"w\"";
    text += "/>\n</r>\n";

    const Pulled pulled = pull_all(text);
    if (c.first == c.second) {
        EXPECT_EQ(pulled.error, "");
        EXPECT_EQ(pulled.empty_tags, 2u);
    } else {
        EXPECT_EQ(pulled.error, "n" + std::to_string(c.first) + " is already defined");
        EXPECT_EQ(pulled.empty_tags, 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(AroundTheLimits, RepeatedAttribute,
                         testing::Values(RepeatCase{17, 0, 16}, RepeatCase{17, 15, 16}, RepeatCase{40, 16, 17},
                                         RepeatCase{40, 3, 39}, RepeatCase{100, 32, 33}, RepeatCase{100, 0, 64},
                                         RepeatCase{5000, 4000, 4999}, RepeatCase{5000, 1, 1}, RepeatCase{33, 32, 32},
                                         RepeatCase{65, 64, 64}));

}  // namespace
}  // namespace orv::test
