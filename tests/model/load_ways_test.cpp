// SPDX-License-Identifier: MIT
// A book read in pieces on several threads against the same text read on one
// thread: on every text both must give the same book, layout and error.
// The pieces are forced on small texts (any size of piece, four threads).

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "model/book_file.h"
#include "model/registrations.h"
#include "serialization/error.h"
#include "tests/model/xml_helpers.h"
#include "tests/support/print_fields.h"

namespace orv::test {
namespace {

using namespace std::string_literals;
using test::replaced;
using test::saved_text;

const LoadPlan one_thread{1};
const LoadPlan four_pieces{4, 1};

struct Outcome {
    ContactBook book;
    std::int32_t layout = 0;
    Bytes error;
    LoadWay way;
};

Outcome load(const Bytes& text, const LoadPlan& plan) {
    Outcome outcome;
    try {
        outcome.layout = load_book(text, outcome.book, plan, &outcome.way);
    } catch (const Error& error) {
        outcome.error = error.what();
    }
    return outcome;
}

// The way the pieces took.
LoadWay expect_same_ways(const Bytes& text, const LoadPlan& plan = four_pieces) {
    const Outcome alone = load(text, one_thread);
    const Outcome pieces = load(text, plan);
    EXPECT_EQ(alone.way.pieces, 1u);
    EXPECT_EQ(pieces.error, alone.error) << text;
    EXPECT_EQ(pieces.layout, alone.layout) << text;
    EXPECT_TRUE(pieces.book == alone.book) << text;
    return pieces.way;
}

DateTime at(SignedInt year, SignedInt month, SignedInt day) {
    DateTime value;
    value.set_date_time(year, month, day, 9, 30, 0);
    return value;
}

template <class Kind>
std::unique_ptr<IEvent> event(DateTime date, Bytes details) {
    auto made = std::make_unique<Kind>();
    made->set(date, details);
    return made;
}

// `count` contacts with ids from `first` on, every third without events,
// with texts the writer escapes and texts of several lines; `later` adds
// what layouts 2 and 3 hold.
ContactBook book_of(std::size_t count, std::int32_t later = 1, UnsignedLong first = 1) {
    ContactBook book;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        Contact& c = book[first + static_cast<UnsignedLong>(i)] = Contact("Ann" + n, "O'Lee <" + n + "> & co", "");
        c.m_addresses.push_back({n, "High Road", "Oxford\nEast", "", "OX1 " + n, "UK"});
        if (i % 3 != 0) {
            c.m_events.push_back(event<Birthday>(at(1990, 4, 1 + static_cast<SignedInt>(i % 28)), "Cake \"x\""));
            c.m_events.push_back(event<Gig>(at(2023, 11, 30), "Jazz\n\tnight"));
        }
        if (later >= 2) c.m_email = "ann" + n + "@example.org";
        if (later >= 3) {
            c.m_phones = {{"cell", "+44 7700 " + n}};
            c.m_note = "Met at\n\t<unsigned_long name=\"K" + n + "\" value=\"1\"/>\nthe fair";
            c.m_kept = {"X-ORV-TEST;TYPE=a:" + n};
            c.m_events.push_back(event<Anniversary>(at(2015, 6, 20), "wedding"));
        }
    }
    return book;
}

struct BookCase {
    const char* what;
    std::function<Bytes()> text;
    bool cut;  // read in pieces that join up
};
void PrintTo(const BookCase& c, std::ostream* os) { test::print_fields(os, "what", c.what, "cut", c.cut); }

class LoadWaysBooks : public testing::TestWithParam<BookCase> {
protected:
    void SetUp() override { register_model_classes(); }
};

// The writer's own texts are cut and joined; what has no second contact
// to cut at is read on one thread.
TEST_P(LoadWaysBooks, AreCutWhereTheWriterBeganAContact) {
    const BookCase& c = GetParam();
    const LoadWay way = expect_same_ways(c.text());
    EXPECT_FALSE(way.read_again);
    if (c.cut)
        EXPECT_GT(way.pieces, 1u);
    else
        EXPECT_EQ(way.pieces, 1u);
}

// The text as the program saves the contact book of another, with one
// entry's contact replaced by `contact` (the id kept).
Bytes with_entry_of(std::size_t count, UnsignedLong id, Contact contact) {
    ContactBook book = book_of(count);
    book[id] = std::move(contact);
    return saved_text(book);
}

// The map's entries of `text` in the reverse order.
Bytes reversed_entries(const Bytes& text) {
    const std::size_t first = text.find("\n\t<unsigned_long") + 1, end = text.rfind("\t</map>");
    std::vector<Bytes> entries;
    for (std::size_t at = first; at < end;) {
        std::size_t next = text.find("\n\t<unsigned_long", at);
        next = next == Bytes::npos || next + 1 > end ? end : next + 1;
        entries.push_back(text.substr(at, next - at));
        at = next;
    }
    Bytes out = text.substr(0, first);
    for (auto e = entries.rbegin(); e != entries.rend(); ++e) out += *e;
    return out + text.substr(end);
}

INSTANTIATE_TEST_SUITE_P(
    Written, LoadWaysBooks,
    testing::Values(BookCase{"layout_1", [] { return saved_text(book_of(40)); }, true},
                    BookCase{"layout_2", [] { return saved_text(book_of(40, 2)); }, true},
                    BookCase{"layout_3_values_holding_an_entry_start", [] { return saved_text(book_of(40, 3)); }, true},
                    BookCase{"layout_3_without_its_layout_element",
                             [] {
                                 ContactBook book = book_of(40, 3);
                                 return save_at(book, 3);
                             },
                             true},
                    BookCase{"ids_descending", [] { return reversed_entries(saved_text(book_of(40))); }, true},
                    // The contact read last keeps the id, in whichever piece.
                    BookCase{"one_id_at_both_ends",
                             [] {
                                 const Bytes text = saved_text(book_of(40, 1, 2));
                                 return replaced(text, "<unsigned_long name=\"K39\" value=\"41\"/>",
                                                 "<unsigned_long name=\"K39\" value=\"2\"/>");
                             },
                             true},
                    BookCase{"one_large_contact_among_small_ones",
                             [] {
                                 Contact large("Big", "One", "");
                                 for (int i = 0; i < 300; ++i)
                                     large.m_events.push_back(event<Meeting>(at(2020, 1, 1), "m" + std::to_string(i)));
                                 return with_entry_of(12, 6, std::move(large));
                             },
                             true},
                    BookCase{"one_contact", [] { return saved_text(book_of(1)); }, false},
                    BookCase{"no_contact", [] { return saved_text(book_of(0)); }, false},
                    BookCase{"entries_indented_otherwise",
                             [] {
                                 Bytes text = saved_text(book_of(40));
                                 for (std::size_t at; (at = text.find("\n\t<unsigned_long")) != Bytes::npos;)
                                     text.replace(at, 2, "\n ");
                                 return text;
                             },
                             false}),
    [](const testing::TestParamInfo<BookCase>& p) { return std::string(p.param.what); });

// How each share of the text goes: which texts the pieces may not be
// trusted with, and what is read again on one thread.
enum class Way { joined, read_again, either };

struct ChangeCase {
    const char* what;
    std::function<Bytes(const Bytes& good)> change;  // of a layout-1 book of 40 contacts
    Way way;
};
void PrintTo(const ChangeCase& c, std::ostream* os) { test::print_fields(os, "what", c.what); }

class LoadWaysChanged : public testing::TestWithParam<ChangeCase> {
protected:
    void SetUp() override { register_model_classes(); }
};

TEST_P(LoadWaysChanged, GiveWhatOneThreadGives) {
    const ChangeCase& c = GetParam();
    const Bytes text = c.change(saved_text(book_of(40)));
    const LoadWay way = expect_same_ways(text);
    EXPECT_GT(way.pieces, 1u);
    if (c.way != Way::either) {
        EXPECT_EQ(way.read_again, c.way == Way::read_again);
    }
}

// `count` entries in the writer's shape with ids from 1000 on, as a text
// that can stand between two entries.
Bytes fake_entries(std::size_t count) {
    const Bytes text = saved_text(book_of(count, 1, 1000));
    const std::size_t first = text.find("\n\t<unsigned_long"), end = text.rfind("\t</map>");
    return text.substr(first, end - first);
}

Bytes before_entry(const Bytes& text, std::size_t k, std::string_view insert) {
    Bytes out = text;
    out.insert(out.find("\n\t<unsigned_long name=\"K" + std::to_string(k) + "\""), insert);
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Changed, LoadWaysChanged,
    testing::Values(
        ChangeCase{"wrong_tag_in_the_last_contact",
                   [](const Bytes& good) {
                       return replaced(good, "<string name=\"m_first\" length=\"5\" value=\"Ann39\"/>",
                                       "<signed_int name=\"m_first\" value=\"39\"/>");
                   },
                   Way::read_again},
        ChangeCase{"wrong_tag_in_a_middle_contact",
                   [](const Bytes& good) {
                       return replaced(good, "<string name=\"m_first\" length=\"5\" value=\"Ann17\"/>",
                                       "<signed_int name=\"m_first\" value=\"17\"/>");
                   },
                   Way::read_again},
        ChangeCase{"unregistered_event_class_in_the_last_contact",
                   [](const Bytes& good) {
                       Bytes text = good;
                       text.replace(text.rfind("derived_type=\"Gig\""), 18, "derived_type=\"Party\"");
                       return text;
                   },
                   Way::read_again},
        ChangeCase{"text_ends_inside_a_contact", [](const Bytes& good) { return good.substr(0, good.size() * 3 / 4); },
                   Way::read_again},
        ChangeCase{"count_says_fewer",
                   [](const Bytes& good) { return replaced(good, "count=\"40\" >", "count=\"30\" >"); },
                   Way::read_again},
        ChangeCase{"count_says_more",
                   [](const Bytes& good) { return replaced(good, "count=\"40\" >", "count=\"41\" >"); },
                   Way::read_again},
        // Cuts fall inside them; the pieces begun there do not join up.
        ChangeCase{"entries_inside_a_comment",
                   [](const Bytes& good) { return before_entry(good, 20, "\n<!--" + fake_entries(120) + "\n-->"); },
                   Way::read_again},
        // With the count that the pieces begun there would make up.
        ChangeCase{"entries_inside_a_comment_and_in_the_count",
                   [](const Bytes& good) {
                       const Bytes text = before_entry(good, 20, "\n<!--" + fake_entries(120) + "\n-->");
                       return replaced(text, "count=\"40\" >", "count=\"160\" >");
                   },
                   Way::read_again},
        ChangeCase{
            "entries_inside_cdata",
            [](const Bytes& good) { return before_entry(good, 20, "\n<![CDATA[" + fake_entries(120) + "\n]]>"); },
            Way::read_again},
        ChangeCase{"entries_after_the_map",
                   [](const Bytes& good) {
                       Bytes text = good;
                       text.insert(text.rfind("</root>"), "<!--" + fake_entries(120) + "\n-->\n");
                       return text;
                   },
                   Way::read_again},
        ChangeCase{"an_entry_start_inside_a_value",
                   [](const Bytes& good) {
                       return replaced(good, "value=\"Ann21\"",
                                       "value=\"Ann21\n\t<unsigned_long name=\"K5\" value=\"1\"/>\"");
                   },
                   Way::read_again},
        // Read on in another state: the reader of the piece after it would not.
        ChangeCase{"the_map_closed_before_a_middle_entry",
                   [](const Bytes& good) { return before_entry(good, 20, "\n</map>"); }, Way::either},
        ChangeCase{"the_map_closed_twice",
                   [](const Bytes& good) { return before_entry(before_entry(good, 12, "\n</map>"), 30, "\n</map>"); },
                   Way::read_again},
        ChangeCase{"the_second_half_indented_otherwise",
                   [](const Bytes& good) {
                       Bytes text = good;
                       for (std::size_t at = text.find("\n\t<unsigned_long name=\"K20\""); at != Bytes::npos;
                            at = text.find("\n\t<unsigned_long", at))
                           text.replace(at, 2, "\n ");
                       return text;
                   },
                   Way::read_again},
        ChangeCase{"comments_between_every_entry",
                   [](const Bytes& good) {
                       Bytes text = good;
                       for (std::size_t at = text.find("\n\t<unsigned_long"); at != Bytes::npos;
                            at = text.find("\n\t<unsigned_long", at + 20))
                           text.insert(at, "\n<!-- <class> -->");
                       return text;
                   },
                   Way::joined}),
    [](const testing::TestParamInfo<ChangeCase>& p) { return std::string(p.param.what); });

class LoadWaysTest : public testing::Test {
protected:
    void SetUp() override { register_model_classes(); }
};

// A piece holds at least the smallest piece's bytes, and there are never
// more pieces than threads.
TEST_F(LoadWaysTest, PiecesFollowThePlan) {
    const Bytes text = saved_text(book_of(60));
    struct Row {
        LoadPlan plan;
        std::size_t pieces;
    };
    for (const Row& row : {Row{{1, 1}, 1}, Row{{3, 1}, 3}, Row{{16, text.size() / 5}, 4},
                           Row{{16, text.size() / 2 + 1}, 1}, Row{LoadPlan{}, 1}}) {
        SCOPED_TRACE(std::to_string(row.plan.threads) + " threads, pieces of " +
                     std::to_string(row.plan.smallest_piece));
        const LoadWay way = expect_same_ways(text, row.plan);
        EXPECT_EQ(way.pieces, row.pieces);
        EXPECT_FALSE(way.read_again);
    }
}

// A failed read in pieces keeps what a failed read on one thread keeps,
// and says it where that read says it.
TEST_F(LoadWaysTest, AFailureKeepsTheContactsCompletedBeforeIt) {
    const Bytes good = saved_text(book_of(40));
    const Bytes broken = replaced(good, "<string name=\"m_first\" length=\"5\" value=\"Ann33\"/>", "<oops/>");
    const Outcome pieces = load(broken, four_pieces);
    EXPECT_EQ(pieces.error,
              "tag check fails... wanted: string: value got: oops at line: " + line_of(broken, "<oops/>"));
    EXPECT_TRUE(pieces.way.read_again);
    ASSERT_EQ(pieces.book.size(), 33u);
    EXPECT_EQ(pieces.book.largest_id(), 33u);
}

// Every byte that matters to the parser or to the cuts, put at every
// place of a small book in turn and in random pairs.
TEST_F(LoadWaysTest, GiveTheSameAfterChangingAnyByte) {
    ContactBook book = book_of(3);
    book[2].m_first = "A&B";
    const Bytes document = saved_text(book);
    const std::string bytes = "<>/\"\n\t!"s;
    const LoadPlan three_pieces{3, 1};
    for (std::size_t at = 0; at < document.size(); ++at) {
        for (const char b : bytes) {
            Bytes changed = document;
            changed[at] = b;
            expect_same_ways(changed, three_pieces);
            if (::testing::Test::HasFailure()) return;
        }
    }
    std::uint64_t state = 2718;
    const auto next = [&state](std::size_t n) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::size_t>((state >> 33) % n);
    };
    for (int round = 0; round < 1500; ++round) {
        Bytes changed = document;
        for (int k = 0; k < 2; ++k) {
            const std::size_t at = next(changed.size());
            if (next(3) == 0) {
                changed.erase(at, 1 + next(40));
            } else {
                changed.insert(at, 1, bytes[next(bytes.size())]);
            }
        }
        expect_same_ways(changed, three_pieces);
        if (::testing::Test::HasFailure()) return;
    }
}

}  // namespace
}  // namespace orv::test
