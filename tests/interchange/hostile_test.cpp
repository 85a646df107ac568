// SPDX-License-Identifier: MIT
// Hostile vCard input: each case gives exactly the contacts and warnings the
// reading rules give, with work linear in its size and memory a small
// multiple of it (or constant, where the contacts are not kept). Work is
// counted by the library itself (bytes examined, comparisons), and every
// byte the heap hands out is counted as well, so that a copy made again and
// again shows even when each is freed at once; the bounds do not depend on
// the machine's speed. The inputs that were once read in quadratic time are
// sized so that such a reader fails in seconds rather than hanging.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bench/gen/hostile_vcards.h"
#include "bench/gen/vcard_book.h"
#include "encoding/base64.h"
#include "interchange/names.h"
#include "interchange/vcard_reader.h"
#include "interchange/vcard_writer.h"
#include "serialization/work_count.h"
#include "tests/support/heap_count.h"

namespace orv::test {
using namespace orv::interchange;
namespace {

constexpr std::size_t MB = 1000 * 1000;
// Work per input byte that a linear reader stays far below; a quadratic path
// on any of these inputs exceeds it by orders of magnitude.
constexpr double work_per_byte = 8.0;
// Peak heap growth per input byte while the contacts are kept, plus a fixed
// allowance; with the contacts handed on, the allowance alone. A card of a
// million tiny lines costs per line the model's entry (two strings), the
// line's parse record and a copy of the line: some 15 bytes per input byte
// at worst. Anything quadratic is far beyond.
constexpr double memory_per_byte = 24.0;
constexpr std::size_t memory_allowance = 1 * MB;
// All the heap hands out while reading, per input byte, plus the allowance:
// the contacts' fields, the lines, the vectors as they grow.
constexpr double allocation_per_byte = 48.0;

// What a reading gave: the contacts (kept when asked for), their count, the
// warnings' texts up to a handful and their count.
struct Outcome : IReadSink {
    // Set by the test before the reading. It also decides which memory limit applies, so a case
    // that turns it off must not look at contacts.
    bool keep_contacts = true;
    std::vector<Contact> contacts;
    // Counted in both modes, so that cases which keep nothing can still check how many contacts
    // came.
    std::size_t contact_count = 0;
    // Stops at three texts. A case with a million warnings would otherwise fill the heap from the
    // test's side and spoil the measurement.
    std::vector<std::string> first_warnings;
    std::size_t warning_count = 0;
    // With a single contact only first is set and last stays as constructed.
    Contact first, last;  // of the contacts not kept

    // Takes the contact over by moving it, so the sink adds no second copy to the peak. When
    // contacts are not kept, each one after the first replaces the one before in last, and two at
    // most are held however long the input is.
    void contact(Contact&& c, std::size_t) override {
        if (keep_contacts) {
            contacts.push_back(std::move(c));
        } else {
            // Relies on the count being raised only at the end of the method: it is zero for the
            // first contact and for no other.
            if (contact_count == 0)
                first = std::move(c);
            else
                last = std::move(c);
        }
        ++contact_count;
    }
    void warning(ReadWarning&& w) override {
        // The size is tested first, so the text is put together only for the warnings that are
        // stored. The others cost no more than the count.
        if (first_warnings.size() < 3) first_warnings.push_back(w.text());
        ++warning_count;
    }
};

struct Cost {
    std::uint64_t work = 0;
    std::size_t peak_growth = 0;
    std::size_t allocated = 0;
};

Cost read_counted(const Bytes& text, Outcome& outcome) {
    ReadOptions options;
    options.make_uid = [] { return Bytes("urn:uuid:x"); };
    detail::work_units = 0;
    const std::size_t base = LiveHeapBytes(), allocated = AllocatedHeapBytes();
    ResetHeapPeak();
    read_vcards(text, outcome, options);
    return {detail::work_units, PeakHeapBytes() - base, AllocatedHeapBytes() - allocated};
}

void expect_bounded(const Cost& cost, std::size_t input_size, bool contacts_kept) {
    const double size = static_cast<double>(input_size);
    testing::Test::RecordProperty("input_bytes", std::to_string(input_size));
    testing::Test::RecordProperty("work_per_byte", std::to_string(static_cast<double>(cost.work) / size));
    testing::Test::RecordProperty("peak_growth_bytes", std::to_string(cost.peak_growth));
    testing::Test::RecordProperty("allocated_per_byte", std::to_string(static_cast<double>(cost.allocated) / size));
    EXPECT_LE(static_cast<double>(cost.work), work_per_byte * size) << "work units for " << input_size << " bytes";
    const double memory = (contacts_kept ? memory_per_byte * size : 0) + static_cast<double>(memory_allowance);
    EXPECT_LE(static_cast<double>(cost.peak_growth), memory) << "peak heap growth for " << input_size << " bytes";
    EXPECT_LE(static_cast<double>(cost.allocated), allocation_per_byte * size + static_cast<double>(memory_allowance))
        << "bytes allocated for " << input_size << " bytes";
}

Bytes repeated(std::string_view piece, std::size_t times) {
    Bytes text;
    // Reserves the exact final size, so the largest inputs are built without being copied again
    // and again as they grow.
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) text.append(piece);
    return text;
}

// The PHOTO of base64_run_on_card, its lines joined: the contact's photo.
void expect_photo_run_on(const Outcome& o, const Bytes& text) {
    EXPECT_EQ(o.warning_count, 0u);
    ASSERT_EQ(o.contacts.size(), 1u);
    const std::size_t start = text.find(':', text.find("PHOTO")) + 1, end = text.find("\r\n\r\n", start);
    Bytes base64;
    for (std::size_t at = start; at < end;) {
        const std::size_t line_end = text.find("\r\n", at);
        base64.append(text, at, line_end - at);
        at = line_end + 2;
    }
    const std::optional<Bytes> bytes = encoding::base64_decoded(base64);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(o.contacts[0].m_kept.empty());
    EXPECT_EQ(o.contacts[0].card().m_photo.m_data, *bytes);
    EXPECT_EQ(o.contacts[0].card().m_photo.m_media_type, "image/jpeg");
    EXPECT_EQ(o.contacts[0].m_last, "Photo");
}

// The phone of many_type_values_card: its kind lists every value once.
void expect_type_values(const Outcome& o, std::size_t values) {
    EXPECT_EQ(o.warning_count, 0u);
    ASSERT_EQ(o.contacts.size(), 1u);
    Bytes kind;
    for (std::size_t i = 0; i < values; ++i) kind += (i > 0 ? ",v" : "v") + std::to_string(i);
    ASSERT_EQ(o.contacts[0].m_phones.size(), 1u);
    EXPECT_EQ(o.contacts[0].m_phones[0].m_kind, kind);
}

// The input is a function and not a stored text because all cases are created up front: stored
// texts would have hundreds of megabytes in memory at once, while this way each exists only during
// its own test.
struct HostileCase {
    // Used unchanged as the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    bool keep_contacts;
    std::function<Bytes()> build;
    // Also receives the input, for a case whose expectation depends on how long the text turned
    // out.
    std::function<void(const Outcome&, const Bytes&)> check;
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

class Hostile : public testing::TestWithParam<HostileCase> {};

TEST_P(Hostile, ExactOutcomeWithLinearWorkAndMemory) {
    const HostileCase& c = GetParam();
    const Bytes text = c.build();
    Outcome outcome;
    outcome.keep_contacts = c.keep_contacts;
    const Cost cost = read_counted(text, outcome);
    // An ASSERT that fails inside the check leaves only that lambda, so the limits on work and
    // memory are still tested afterwards.
    c.check(outcome, text);
    expect_bounded(cost, text.size(), c.keep_contacts);
}

const std::size_t million = 1000 * 1000;

// About 20 MB of generated cards, ten times over.
const std::size_t book_contacts = 45000;

INSTANTIATE_TEST_SUITE_P(
    Reader, Hostile,
    testing::Values(
        HostileCase{"two_hundred_MB_of_cards_in_constant_memory", false,
                    [] {
                        const Bytes cards = write_vcards(bench::generate_vcard_book(book_contacts)).text;
                        Bytes text;
                        while (text.size() < 200 * MB) text += cards;
                        return text;
                    },
                    [](const Outcome& o, const Bytes& text) {
                        EXPECT_EQ(o.warning_count, 0u);
                        const ContactBook book = bench::generate_vcard_book(book_contacts);
                        const std::size_t copies = text.size() / write_vcards(book).text.size();
                        EXPECT_EQ(o.contact_count, copies * book_contacts);
                        EXPECT_TRUE(o.first == book.begin()->second);
                        EXPECT_TRUE(o.last == *book.find(book.largest_id()));
                    }},
        HostileCase{"one_line_of_15_MB", true,
                    [] { return "BEGIN:VCARD\r\nNOTE:" + Bytes(15 * MB, 'n') + "\r\nEND:VCARD\r\n"; },
                    [](const Outcome& o, const Bytes&) {
                        EXPECT_EQ(o.warning_count, 0u);
                        ASSERT_EQ(o.contacts.size(), 1u);
                        EXPECT_EQ(o.contacts[0].m_note.size(), 15 * MB);
                    }},
        // Larger than a card may be: skipped, and nothing of it is held.
        HostileCase{"one_line_of_50_MB", false,
                    [] { return "BEGIN:VCARD\r\nNOTE:" + Bytes(50 * MB, 'n') + "\r\nEND:VCARD\r\n"; },
                    [](const Outcome& o, const Bytes&) {
                        EXPECT_EQ(o.first_warnings,
                                  std::vector<std::string>{"line 1: the card is larger than 16 MB and was skipped"});
                        EXPECT_EQ(o.warning_count, 1u);
                        EXPECT_EQ(o.contact_count, 0u);
                    }},
        HostileCase{"one_line_of_50_MB_outside_any_card", true, [] { return Bytes(50 * MB, 'x'); },
                    [](const Outcome& o, const Bytes&) {
                        EXPECT_EQ(o.first_warnings,
                                  std::vector<std::string>{"line 1: text outside a card was ignored"});
                        EXPECT_EQ(o.contact_count, 0u);
                    }},
        HostileCase{
            "a_million_folded_continuation_lines", true,
            [] { return "BEGIN:VCARD\r\nNOTE:start" + repeated("\r\n folded piece", million) + "\r\nEND:VCARD\r\n"; },
            [](const Outcome& o, const Bytes&) {
                EXPECT_EQ(o.warning_count, 0u);
                ASSERT_EQ(o.contacts.size(), 1u);
                EXPECT_EQ(o.contacts[0].m_note.size(), 5 + 12 * million);
            }},
        HostileCase{"a_million_folded_lines_in_the_parameters", true,
                    [] { return "BEGIN:VCARD\r\nTEL" + repeated("\r\n ;TYPE=x", million) + ":1\r\nEND:VCARD\r\n"; },
                    [](const Outcome& o, const Bytes&) {
                        ASSERT_EQ(o.contacts.size(), 1u);
                        EXPECT_EQ(o.contacts[0].m_phones.at(0).m_kind, "x");
                    }},
        HostileCase{
            "quoted_printable_that_never_ends", true,
            [] { return "BEGIN:VCARD\r\nNOTE;ENCODING=QUOTED-PRINTABLE:" + repeated("=41=42=\r\n", 5 * million); },
            [](const Outcome& o, const Bytes&) {
                EXPECT_EQ(o.first_warnings,
                          std::vector<std::string>{"line 1: the card has no END:VCARD and was skipped"});
                EXPECT_EQ(o.warning_count, 1u);
                EXPECT_EQ(o.contact_count, 0u);
            }},
        HostileCase{"quoted_printable_of_13_MB_closed_by_end", true,
                    [] {
                        return "BEGIN:VCARD\r\nNOTE;ENCODING=QUOTED-PRINTABLE:" + repeated("=41=42=\r\n", 1500000) +
                               "END:VCARD\r\n";
                    },
                    [](const Outcome& o, const Bytes&) {
                        EXPECT_EQ(o.warning_count, 0u);
                        ASSERT_EQ(o.contacts.size(), 1u);
                        EXPECT_EQ(o.contacts[0].m_note, repeated("AB", 1500000));
                    }},
        HostileCase{"fifty_MB_of_binary_junk", true,
                    [] {
                        Bytes text(50 * MB, '\0');
                        std::uint64_t state = 12345;
                        for (char& c : text) {
                            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
                            c = static_cast<char>(state >> 56);
                        }
                        return text;
                    },
                    [](const Outcome& o, const Bytes&) {
                        EXPECT_EQ(o.first_warnings,
                                  std::vector<std::string>{"line 1: text outside a card was ignored"});
                        EXPECT_EQ(o.warning_count, 1u);
                        EXPECT_EQ(o.contact_count, 0u);
                    }},
        HostileCase{"begin_nested_a_million_deep", true,
                    [] { return repeated("BEGIN:VCARD\r\n", million) + repeated("END:VCARD\r\n", million); },
                    [](const Outcome& o, const Bytes&) {
                        EXPECT_EQ(o.first_warnings,
                                  (std::vector<std::string>{"line 1: the card is empty and was skipped",
                                                            "line 1000002: text outside a card was ignored"}));
                        EXPECT_EQ(o.warning_count, 2u);
                        EXPECT_EQ(o.contact_count, 0u);
                    }},
        HostileCase{"begin_nested_a_million_deep_with_a_property_each", false,
                    [] { return repeated("BEGIN:VCARD\r\nFN:A B\r\n", million) + repeated("END:VCARD\r\n", million); },
                    [](const Outcome& o, const Bytes&) {
                        EXPECT_EQ(o.first_warnings[0], "line 1: the card has no END:VCARD and was skipped");
                        EXPECT_EQ(o.first_warnings[1], "line 3: the card has no END:VCARD and was skipped");
                        EXPECT_EQ(o.warning_count, million);  // million - 1 cards not closed, one stretch outside
                        EXPECT_EQ(o.contact_count, 1u);
                        EXPECT_EQ(o.first.card().m_formatted_name, "A B");
                    }},
        HostileCase{"a_million_phones_in_one_card", true,
                    [] { return "BEGIN:VCARD\r\n" + repeated("TEL;CELL:5550\r\n", million) + "END:VCARD\r\n"; },
                    [](const Outcome& o, const Bytes&) {
                        ASSERT_EQ(o.contacts.size(), 1u);
                        EXPECT_EQ(o.contacts[0].m_phones.size(), million);
                        EXPECT_EQ(o.contacts[0].m_phones.back().m_kind, "cell");
                    }},
        HostileCase{"three_hundred_thousand_labelled_phones", true,
                    [] {
                        const std::size_t phones = 300000;
                        Bytes text = "BEGIN:VCARD\r\n";
                        for (std::size_t i = 0; i < phones; ++i) {
                            const std::string group = "item" + std::to_string(phones - i);
                            text += group + ".TEL:1\r\n" + group + ".X-ABLabel:Boat\r\n";
                        }
                        return text + "END:VCARD\r\n";
                    },
                    [](const Outcome& o, const Bytes&) {
                        ASSERT_EQ(o.contacts.size(), 1u);
                        ASSERT_EQ(o.contacts[0].m_phones.size(), 300000u);
                        EXPECT_EQ(o.contacts[0].m_phones.back().m_kind, "Boat");
                        EXPECT_TRUE(o.contacts[0].m_kept.empty());
                    }},
        HostileCase{"a_million_distinct_types_on_one_phone", true,
                    [] {
                        Bytes text = "BEGIN:VCARD\r\nTEL";
                        for (std::size_t i = 0; i < million; ++i) text += ";TYPE=t" + std::to_string(i);
                        return text + ":1\r\nEND:VCARD\r\n";
                    },
                    [](const Outcome& o, const Bytes&) {
                        ASSERT_EQ(o.contacts.size(), 1u);
                        EXPECT_EQ(o.contacts[0].m_phones.at(0).m_kind.substr(0, 9), "t0,t1,t2,");
                    }},
        // Old phones let base64 run on over lines that are not indented:
        // each is joined once.
        HostileCase{"base64_running_on_over_lines_not_indented", true,
                    [] { return bench::base64_run_on_card(250 * 1000, 76); }, expect_photo_run_on},
        HostileCase{"base64_running_on_a_character_a_line", true,
                    [] { return bench::base64_run_on_card(60 * 1000, 1); }, expect_photo_run_on},
        // One TYPE with many values: each is compared with a few, not all.
        HostileCase{"forty_thousand_values_of_one_type", true, [] { return bench::many_type_values_card(40000); },
                    [](const Outcome& o, const Bytes&) { expect_type_values(o, 40000); }},
        HostileCase{"a_million_values_of_one_type", true, [] { return bench::many_type_values_card(million); },
                    [](const Outcome& o, const Bytes&) { expect_type_values(o, million); }},
        // An escaped X-ORV-EVENT whose parts look like moments by the
        // thousand: the kind and details of each candidate are pieces of the
        // value, never copies.
        HostileCase{
            "escaped_event_with_sixteen_thousand_moments", true, [] { return bench::escaped_event_card(16000); },
            [](const Outcome& o, const Bytes&) {
                EXPECT_EQ(o.warning_count, 0u);
                ASSERT_EQ(o.contacts.size(), 1u);
                ASSERT_EQ(o.contacts[0].m_events.size(), 1u);
                const auto& event = dynamic_cast<const Event&>(*o.contacts[0].m_events[0]);
                EXPECT_EQ(std::string(event.class_name()), "Birthday");
                EXPECT_EQ(event.m_event, "party" + repeated(";19900230T000000", 16000));
                EXPECT_EQ(event.m_details, "cake");
                EXPECT_EQ((std::vector<SignedInt>{event.m_date.month(), event.m_date.day(), event.m_date.hour()}),
                          (std::vector<SignedInt>{4, 12, 8}));
            }}),
    [](const testing::TestParamInfo<HostileCase>& each) { return std::string(each.param.name); });

// A card may take card_size_limit bytes from its BEGIN to its END line. A
// larger one is skipped with its FN in the message, the cards around it are
// read, and the lines it held are let go: memory is bounded by the limit,
// whatever the card's size.
struct CardLimitCase {
    const char* name;
    std::function<Bytes()> card;  // between a card of Ann Lee and one of Cy Day
    std::vector<std::string> warnings;
    std::vector<std::string> names;
};

void PrintTo(const CardLimitCase& c, std::ostream* os) { *os << c.name; }

// A card of exactly `bytes` bytes whose FN is "Big One", the rest a note.
Bytes card_of_size(std::size_t bytes) {
    const Bytes head = "BEGIN:VCARD\r\nFN:Big One\r\nNOTE:", tail = "\r\nEND:VCARD\r\n";
    return head + Bytes(bytes - head.size() - tail.size(), 'n') + tail;
}

class CardLimit : public testing::TestWithParam<CardLimitCase> {};

TEST_P(CardLimit, LargerCardsAreSkippedAndTheOthersRead) {
    const CardLimitCase& c = GetParam();
    const Bytes text =
        "BEGIN:VCARD\r\nFN:Ann Lee\r\nEND:VCARD\r\n" + c.card() + "BEGIN:VCARD\r\nFN:Cy Day\r\nEND:VCARD\r\n";
    Outcome outcome;
    const Cost cost = read_counted(text, outcome);
    EXPECT_EQ(outcome.first_warnings, c.warnings);
    std::vector<std::string> names;
    for (const Contact& contact : outcome.contacts) names.push_back(full_name(contact));
    EXPECT_EQ(names, c.names);
    EXPECT_LE(static_cast<double>(cost.work), work_per_byte * static_cast<double>(text.size()));
    EXPECT_LE(cost.peak_growth, 4 * card_size_limit);
}

INSTANTIATE_TEST_SUITE_P(
    Reader, CardLimit,
    testing::Values(CardLimitCase{"exactly_the_limit",
                                  [] { return card_of_size(card_size_limit); },
                                  {},
                                  {"Ann Lee", "Big One", "Cy Day"}},
                    CardLimitCase{"a_byte_more",
                                  [] { return card_of_size(card_size_limit + 1); },
                                  {"line 4: the card \"Big One\" is larger than 16 MB and was skipped"},
                                  {"Ann Lee", "Cy Day"}},
                    // The name comes after the limit; the lines before it are let go.
                    CardLimitCase{"a_hundred_MB_of_phones_named_at_the_end",
                                  [] {
                                      return "BEGIN:VCARD\r\n" + repeated("TEL:+1 555 0100\r\n", 100 * MB / 17) +
                                             "FN:Big One\r\nEND:VCARD\r\n";
                                  },
                                  {"line 4: the card \"Big One\" is larger than 16 MB and was skipped"},
                                  {"Ann Lee", "Cy Day"}},
                    // Not closed: the next BEGIN starts a card of its own.
                    CardLimitCase{"larger_and_not_closed",
                                  [] { return "BEGIN:VCARD\r\nNOTE:" + Bytes(20 * MB, 'n') + "\r\n"; },
                                  {"line 4: the card has no END:VCARD and was skipped"},
                                  {"Ann Lee", "Cy Day"}}),
    [](const testing::TestParamInfo<CardLimitCase>& each) { return std::string(each.param.name); });

// The collecting reader makes room for the cards it finds: a million BEGIN
// lines must not make it reserve a million contacts.
TEST(HostileCollect, BeginLinesDoNotReserveAContactEach) {
    const Bytes text = repeated("BEGIN:VCARD\r\n", million) + repeated("END:VCARD\r\n", million);
    detail::work_units = 0;
    const std::size_t base = LiveHeapBytes();
    ResetHeapPeak();
    // This overload collects the contacts itself, so its own reserving is measured here, not that
    // of the Outcome sink.
    const ReadResult result = read_vcards(text);
    EXPECT_TRUE(result.contacts.empty());
    EXPECT_EQ(result.warnings.size(), 2u);
    // The text has 24,000,000 bytes, 13 for each BEGIN line and 11 for each END line. Four times
    // that is 96 bytes for each BEGIN.
    EXPECT_LE(static_cast<double>(PeakHeapBytes() - base), 4.0 * static_cast<double>(text.size()));
    EXPECT_LE(static_cast<double>(detail::work_units), work_per_byte * static_cast<double>(text.size()));
}

// Writing back what such input gives is linear as well: a contact with a
// million labelled phones and as many kept grouped lines.
TEST(HostileWrite, ManyLabelsBesideManyKeptGroups) {
    Contact contact;
    for (std::size_t i = 0; i < 200000; ++i) {
        contact.m_phones.push_back({"Boat", "1"});
        // Takes the odd groups item1, item3 and so on up to item399999, so the writer cannot
        // simply number its labels from 1.
        contact.m_kept.push_back("item" + std::to_string(2 * i + 1) + ".X-ABRELATEDNAMES:x");
    }
    detail::work_units = 0;
    const WrittenText written = write_vcard(contact, 1);
    // The 200,000 labels have to go round the odd numbers and get item2, item4 and so on. The last
    // one is therefore item400000, and finding it shows that no kept group was reused and no free
    // number was passed over.
    EXPECT_NE(written.text.find("\r\nitem400000.TEL:1\r\n"), Bytes::npos);
    // Measured against the text written, as there is no input text here. Looking through all kept
    // lines for each label would go far beyond it.
    EXPECT_LE(static_cast<double>(detail::work_units), work_per_byte * static_cast<double>(written.text.size()));
}

}  // namespace
}  // namespace orv::test
