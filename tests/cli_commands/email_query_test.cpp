// SPDX-License-Identifier: MIT
// The query of `orv email`: what it finds, and that reading only the
// contacts that can match answers exactly what reading the whole book
// answers, on books made to trouble the shortcut (escaped values, bytes that
// are no UTF-8, nicknames in pieces, characters that fold to ASCII).

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/cli/email_query.h"
#include "bench/gen/split_mix.h"
#include "interchange/kept_fields.h"
#include "model/book_file.h"
#include "model/events.h"
#include "model/registrations.h"
#include "serialization/output.h"

namespace orv::cli {
namespace {

// Writes the book as file text in memory. The view points into the local output, so the text is
// copied into a string before output goes away.
std::string saved(const ContactBook& book) {
    StringOutput output;
    save_book(book, output);
    return std::string(output.view());
}

// As the document reads a book: the kept lines of an earlier layout's
// contacts that have fields now are the fields.
ContactBook loaded(const std::string& text) {
    ContactBook book;
    load_book(text, book);
    interchange::take_kept_fields(book);
    return book;
}

Contact person(std::string first, std::string last, std::string email, std::string kind = "") {
    Contact c(std::move(first), std::move(last), std::move(email));
    c.m_email_kind = std::move(kind);
    return c;
}

// Turns each match into one "address|name|kind" line, so that a failure prints readable text. The
// order of the matches is kept, so comparing the lines checks the order too.
std::vector<std::string> lines_of(const std::vector<EmailMatch>& matches) {
    std::vector<std::string> lines;
    for (const EmailMatch& m : matches) lines.push_back(m.address + "|" + m.name + "|" + m.kind);
    return lines;
}

class EmailQueryTest : public testing::Test {
protected:
    // The tests that save or load a book run under this fixture, so the model classes are
    // registered before each of them. The scan tests further down work on bare text and do without
    // it.
    void SetUp() override { register_model_classes(); }
};

TEST_F(EmailQueryTest, FindsByNameNicknameOrAddressCaseAside) {
    ContactBook book;
    book[1] = person("Ann", "Lee", "ann@example.org", "home");
    book[1].m_emails = {{"Football club", "a.lee@club.example"}, {"work", ""}};
    book[2] = person("Bob", "O'Neil", "bob@work.example");
    book[2].m_kept = {"NICKNAME:Bobby,The Builder\\, Jr", "X-OTHER:annex"};
    book[3] = person("J\xFCrgen", "M\xFCller", "jm@example.de");  // Windows-1252
    book[4] = person("", "", "info@annex.example");
    book[5] = person("Zoë", "Straße", "zs@example.org");
    book[5].m_kept = {"item1.nickname;TYPE=x:Kelvin"};
    // Named by its FN, found by it too; an organisation without names, and
    // Apple's label as it reads.
    book[6] = person("John", "Public", "jqp@example.com", "_$!<Other>!$_;TYPE=internet");
    book[6].m_kept = {"FN:Dr. John Q. Public\\, III", "N:Public;John;Quinlan;Dr.;III"};
    book[7] = person("", "", "orders@acme.example");
    book[7].m_kept = {"FN:Acme Orders", "N:;;;;", "KIND:org", "ORG:Acme Ltd;Sales"};
    struct Case {
        const char* query;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // A name finds every address of the contact (but not an empty one).
        {"ann", {"ann@example.org|Ann Lee|home", "a.lee@club.example|Ann Lee|Football club", "info@annex.example||"}},
        {"ANN LEE", {"ann@example.org|Ann Lee|home", "a.lee@club.example|Ann Lee|Football club"}},
        {"n l", {"ann@example.org|Ann Lee|home", "a.lee@club.example|Ann Lee|Football club"}},
        // An address finds only itself.
        {"club.example", {"a.lee@club.example|Ann Lee|Football club"}},
        {"bobby", {"bob@work.example|Bob O'Neil|"}},
        {"builder, jr", {"bob@work.example|Bob O'Neil|"}},
        {"o'neil", {"bob@work.example|Bob O'Neil|"}},
        {"annex", {"info@annex.example||"}},  // not the kept X-OTHER line
        {"MÜLLER", {"jm@example.de|Jürgen Müller|"}},
        {"jürgen m", {"jm@example.de|Jürgen Müller|"}},
        {"STRASSE", {"zs@example.org|Zoë Straße|"}},  // ß is ss
        {"zoe strasse", {"zs@example.org|Zoë Straße|"}},  // accents aside
        {"Muller", {"jm@example.de|Jürgen Müller|"}},
        {"straße", {"zs@example.org|Zoë Straße|"}},
        {"ZOË", {"zs@example.org|Zoë Straße|"}},
        {"\xE2\x84\xAA"
         "elvin",
         {"zs@example.org|Zoë Straße|"}},  // KELVIN SIGN folds to k
        {"xyz", {}},
        {"john", {"jqp@example.com|Dr. John Q. Public, III|other"}},
        {"q. public", {"jqp@example.com|Dr. John Q. Public, III|other"}},
        {"acme ltd", {"orders@acme.example|Acme Ltd|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(lines_of(FindAddresses(book, EmailQuery(c.query))), c.lines);
    }
    EXPECT_EQ(FindAddresses(book, EmailQuery("")).size(), 8u);
}

// Every spelling of a name finds every other, at both ends of the alphabet
// and beyond ASCII, whether the whole book is read or only the candidates;
// each character just outside A-Z and a-z finds only itself.
TEST_F(EmailQueryTest, FoldsEachEndOfTheAlphabet) {
    const std::vector<std::vector<std::string>> spellings = {
        {"Zoe", "zoe", "ZOE"},
        {"Ada", "ada", "ADA"},
        {"\xC3\x89lodie", "\xC3\xA9lodie", "\xC3\x89LODIE"},  // Élodie
        {"@da"},
        {"`da"},
        {"[oe"},
        {"{oe"},
    };
    ContactBook book;
    std::vector<std::vector<std::string>> answers(spellings.size());
    UnsignedLong id = 0;
    for (std::size_t group = 0; group < spellings.size(); ++group) {
        for (const std::string& name : spellings[group]) {
            const std::string address = "p" + std::to_string(++id) + "@example.org";
            book[id] = person(name, "", address);
            answers[group].push_back(address + "|" + name + "|");
        }
    }
    const std::string text = saved(book);
    const ContactBook whole = loaded(text);
    for (std::size_t group = 0; group < spellings.size(); ++group) {
        for (const std::string& typed : spellings[group]) {
            SCOPED_TRACE(typed);
            const EmailQuery query(typed);
            EXPECT_EQ(lines_of(FindAddresses(whole, query)), answers[group]);
            const std::optional<ContactBook> candidates = ReadCandidates(text, query);
            ASSERT_TRUE(candidates.has_value());
            EXPECT_EQ(lines_of(FindAddresses(*candidates, query)), answers[group]);
        }
    }
}

// The needle is what the raw file text is searched for, so it may hold only characters that stand
// there unescaped and that no character outside ASCII folds to. Spaces, s, k, markup characters
// and the like end a run. Of equally long runs the first wins ("Ann Lee" gives "ann"), and a run
// of one character is too short, so "x" gives an empty needle.
TEST_F(EmailQueryTest, NeedleIsTheLongestRunTheFileWritesAsItStands) {
    struct Case {
        const char* query;
        const char* needle;
    };
    const Case cases[] = {
        {"Ann", "ann"},
        {"Ann Lee", "ann"},
        {"smith", "mith"},  // s folds from the long s
        {"kim", "im"},      // k from the Kelvin sign
        {"a&b<c>d\"e,f;g\\h", ""},
        {"o'neil@ex-ample.org", "o'neil@ex-ample.org"},
        {"é", ""},
        {"x", ""},
        {"ab\tcd", "ab"},
    };
    for (const Case& c : cases) EXPECT_EQ(EmailQuery(c.query).Needle(), c.needle) << c.query;
}

// With the first flag set, an answer has tab-separated columns, and the second flag puts the count
// line on top. Without the first flag a line reads "name <address>", or the bare address if there
// is no name, and no count appears even for an empty result. A tab inside a name is written as a
// backslash and t, which keeps the columns apart.
TEST_F(EmailQueryTest, AnswerLinesAreEscapedAndCounted) {
    const std::vector<EmailMatch> matches = {{"a@b", "Ann\tLee", "home"}, {"c@d", "", ""}};
    EXPECT_EQ(EmailAnswer(matches, true, true), "2 addresses found\na@b\tAnn\\tLee\thome\nc@d\t\t\n");
    EXPECT_EQ(EmailAnswer(matches, true, false), "a@b\tAnn\\tLee\thome\nc@d\t\t\n");
    EXPECT_EQ(EmailAnswer(matches, false, true), "Ann\\tLee <a@b>\nc@d\n");
    EXPECT_EQ(EmailAnswer({matches[1]}, true, true), "1 address found\nc@d\t\t\n");
    EXPECT_EQ(EmailAnswer({}, true, true), "No address found\n");
    EXPECT_EQ(EmailAnswer({}, false, true), "");
}

// The plain answer is what mail programs read as a name and an address: a
// name with a comma or a dot in quotes, its quotes and backslashes escaped.
TEST_F(EmailQueryTest, NamesArePlainOrQuotedAsMailProgramsReadThem) {
    struct Case {
        const char *name, *line;
    };
    const Case cases[] = {
        {"Ann Lee", "Ann Lee <a@b>"},
        {"O'Brien, Pat", "\"O'Brien, Pat\" <a@b>"},
        {"Dr. John Q. Public, III", "\"Dr. John Q. Public, III\" <a@b>"},
        {"Kate \"Kit\" Bell", "\"Kate \\\"Kit\\\" Bell\" <a@b>"},
        {"a\\b", "\"a\\\\b\" <a@b>"},
        {"Ann <boss>", "\"Ann <boss>\" <a@b>"},
        {"", "a@b"},
    };
    for (const Case& c : cases) EXPECT_EQ(NameAndAddress(c.name, "a@b"), c.line) << c.name;
}

// Random contacts from pieces that the file writes escaped, or that decode
// differently from what they look like.
class Pieces {
public:
    // A fixed seed makes every run build the same contacts and queries. An added or removed draw
    // shifts everything drawn after it.
    explicit Pieces(std::uint64_t seed) : random_(seed) {}

    // The result is less than n, so it serves as an index and as a chance: below(4) is zero about
    // once in four draws.
    std::uint32_t below(std::uint32_t n) { return random_.below(n); }

    std::string text() {
        static const char* const pieces[] = {"Ann",      "ann",    "LEE",   "Lee",   " ",     "&",    "\"",
                                             "<",        ">",      "&#34;", "&#38;", "&amp;", "'",    ",",
                                             ";",        "\\",     "\\,",   "\\n",   "\n",    "\r\n", "\t",
                                             "\n\t\t<",  "\xE9",   "\x80",  "\x8A",  "é",     "Š",    "\xE2\x84\xAA",
                                             "\xC5\xBF", "K",      "s",     "ß",     "@",     ".",    "-",
                                             "x",        "Q",      "mith",  "im",    "=",     ":",    "NICKNAME:",
                                             "V0",       "m_first"};
        std::string result;
        // Joins none to four pieces without a separator, so neighbours can form new sequences,
        // such as a backslash followed by a comma. With no pieces the text is empty.
        for (std::uint32_t n = below(5); n > 0; --n) result += pieces[below(sizeof pieces / sizeof pieces[0])];
        return result;
    }

    // Puts one to three texts behind a property head. A comma follows each text about half the
    // time; without it two texts run together, and one at the end leaves an empty last entry. No
    // expected result is needed, since the test only compares two ways of reading.
    std::string nickname_line() {
        static const char* const heads[] = {
            "NICKNAME:", "nickname:", "item1.NICKNAME;TYPE=x:", "X-NICKNAME:", "NICKNAME;LANGUAGE=en:"};
        std::string line = heads[below(5)];
        for (std::uint32_t n = 1 + below(3); n > 0; --n) line += text() + (below(2) ? "," : "");
        return line;
    }

    Contact contact() {
        Contact c(text(), text(), below(4) ? text() : "");
        c.m_email_kind = below(2) ? "home" : text();
        for (std::uint32_t n = below(3); n > 0; --n) c.m_emails.push_back({text(), text()});
        for (std::uint32_t n = below(2); n > 0; --n) c.m_phones.push_back({"cell", text()});
        for (std::uint32_t n = below(3); n > 0; --n) c.m_kept.push_back(below(2) ? nickname_line() : "X-A:" + text());
        // What the card calls the contact, which is a name too: FN with an N
        // that names the contact or not, an organisation.
        if (below(3) == 0) {
            c.m_kept.push_back("FN:" + text());
            c.m_kept.push_back(below(2) ? "N:" + c.m_last + ";" + c.m_first + ";;;" : "N:" + text());
        }
        if (below(4) == 0) {
            c.m_kept.push_back(below(2) ? "KIND:org" : "X-ABShowAs:COMPANY");
            c.m_kept.push_back("ORG:" + text() + ";" + text());
        }
        if (below(4) == 0) c.m_note = text() + "\n" + text();
        if (below(3) == 0) {
            Address a;
            a.street = text();
            a.town = text();
            c.m_addresses.push_back(a);
        }
        if (below(3) == 0) {
            auto event = std::make_unique<Birthday>();
            event->set(DateTime(), text());
            c.m_events.push_back(std::move(event));
        }
        return c;
    }

    // A query cut from a text of the contact, its case changed here and there.
    std::string query_from(const Contact& c) {
        const std::string* fields[] = {&c.m_first, &c.m_last, &c.m_email};
        std::string source = *fields[below(3)];
        // When the contact has kept lines, one of them replaces the chosen field about once in
        // three draws, so queries also come from nicknames and property heads.
        if (!c.m_kept.empty() && below(3) == 0) source = c.m_kept[below(static_cast<std::uint32_t>(c.m_kept.size()))];
        // An empty source has no position to cut from, so a fixed query stands in.
        if (source.empty()) return "ann";
        const std::uint32_t from = below(static_cast<std::uint32_t>(source.size()));
        // The cut is one to eight bytes long, less at the end of the source. It counts bytes, not
        // characters, so a query may begin or end inside a UTF-8 sequence.
        std::string q = source.substr(from, 1 + below(8));
        for (char& ch : q)
            if (ch >= 'a' && ch <= 'z' && below(2)) ch = static_cast<char>(ch - 32);
        return q;
    }

private:
    bench::SplitMix64 random_;
};

// Asks each query twice, once of the whole book and once of the candidates alone, and expects the
// same lines. The candidates may include contacts that do not match, because FindAddresses still
// filters them; leaving out one that matches is the error this test catches.
TEST_F(EmailQueryTest, ReadingOnlyTheCandidatesAnswersWhatTheWholeBookAnswers) {
    Pieces pieces(7);
    ContactBook book;
    // Ids run 3, 6, 9 up to 1800, so an id never equals the running number of its entry in the
    // file.
    for (UnsignedLong id = 1; id <= 600; ++id) book[id * 3] = pieces.contact();
    // A nickname long enough to be stored in two pieces, the name cut by them.
    std::string long_nickname = "NICKNAME:" + std::string(15987, 'x') + "Gwendolyn" + std::string(100, 'y');
    book[5000] = person("Plain", "Person", "plain@example.org");
    book[5000].m_kept = {long_nickname};
    const std::string text = saved(book);
    // The property head and the x's take 9 + 15987 = 15996 bytes, so the name fills bytes 15996 to
    // 16004 of the line. It is missing from the text only if a piece ends inside it. Should the
    // piece length change, the test stops here instead of passing without its hardest case.
    ASSERT_EQ(text.find("Gwendolyn"), std::string::npos) << "the pieces do not cut the nickname";
    // The reference is loaded from the same text, not taken from book, so whatever saving and
    // loading do to odd bytes affects both sides alike.
    const ContactBook whole = loaded(text);

    std::vector<std::string> queries = {
        "gwendolyn",    "GWENDOLYN", "ann lee",  "ann",      "&#34;",   "&amp;",   "mith",     "im",  "smith",
        "kim",          "m_first",   "v0",       "nickname", "é",       "\xE9",    "Š",        "š",   "x",
        "\xE2\x84\xAA", "k",         "ſ",        "s",        "lee\\",   "lee,",    "ann\nlee", "\t<", "",
        "@.",           "lee ann",   "mith lee", "kim mith", "ann ann", "ann\"lee"};
    for (const auto& [id, contact] : book) queries.push_back(pieces.query_from(contact));
    std::size_t quick = 0;
    for (const std::string& q : queries) {
        SCOPED_TRACE("query \"" + q + "\"");
        const EmailQuery query(q);
        const std::vector<EmailMatch> expected = FindAddresses(whole, query);
        const std::optional<ContactBook> candidates = ReadCandidates(text, query);
        // The shortcut must be taken exactly when the query has a needle. Without one there is
        // nothing to search the text for, and the caller has to read the whole book.
        EXPECT_EQ(candidates.has_value(), !query.Needle().empty());
        if (!candidates) continue;
        ++quick;
        EXPECT_EQ(lines_of(FindAddresses(*candidates, query)), lines_of(expected));
        // What is read is whole contacts of the book under their own ids.
        for (const auto& [id, contact] : *candidates) {
            ASSERT_NE(whole.find(id), nullptr);
            EXPECT_TRUE(contact == *whole.find(id)) << "contact " << id;
        }
    }
    // Queries without a needle skip the comparison above. This makes sure that more than half of
    // them went through it.
    EXPECT_GT(quick, queries.size() / 2);
}

// Checks which contacts are picked, not just the answers: reading too many would still answer
// correctly but lose the gain. The needle is "zanz", found in a last name, a nickname and a
// further email address, while the street of contact 1900 must not count.
TEST_F(EmailQueryTest, ACommonQueryReadsOnlyTheContactsThatHoldIt) {
    ContactBook book;
    for (UnsignedLong id = 1; id <= 2000; ++id)
        book[id] = person("First" + std::to_string(id), "Last", "p" + std::to_string(id) + "@example.org");
    book[777].m_last = "Zanzibar";
    book[1500].m_kept = {"NICKNAME:zanzi"};
    book[1800].m_emails = {{"home", "zanzibar@example.org"}};
    book[1900].m_addresses.push_back(Address{"1", "Zanzibar Road", "", "", "", "", "", ""});  // not looked at
    const std::optional<ContactBook> candidates = ReadCandidates(saved(book), EmailQuery("zanz"));
    ASSERT_TRUE(candidates.has_value());
    std::vector<UnsignedLong> ids;
    for (const auto& [id, contact] : *candidates) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<UnsignedLong>{777, 1500, 1800}));

    // Every term of the query must be there, a k also as the Kelvin sign.
    book[100].m_first = "Zanzibar";
    book[100].m_last = "Baker";
    // The literal is split because the "e" after \xAA would otherwise be taken as another hex
    // digit.
    book[200].m_email =
        "zanzibar.ba\xE2\x84\xAA"
        "er@example.org";
    // Contacts 777 and 1800 hold "zanzibar" too but no "baker", so they must drop out even though
    // the needle alone would pick them.
    const std::optional<ContactBook> both = ReadCandidates(saved(book), EmailQuery("zanzibar baker"));
    ASSERT_TRUE(both.has_value());
    ids.clear();
    for (const auto& [id, contact] : *both) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<UnsignedLong>{100, 200}));
    // Picking is looser than matching: contact 200 holds both terms, but with a dot between them
    // where the query has a space, so only contact 100 answers.
    EXPECT_EQ(lines_of(FindAddresses(*both, EmailQuery("zanzibar baker"))),
              (std::vector<std::string>{"p100@example.org|Zanzibar Baker|"}));
}

// Each case alters a text that the shortcut accepts in one respect, such as a wrong count, a
// repeated id, a missing space or a lost last byte. ReadCandidates must then return nothing
// instead of guessing at the layout.
TEST_F(EmailQueryTest, ABookLaidOutOtherwiseIsLeftToTheWholeRead) {
    ContactBook book;
    book[1] = person("Ann", "Lee", "ann@example.org");
    book[2] = person("Bob", "Lee", "bob@example.org");
    const std::string text = saved(book);
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string changed = text;
        const std::size_t at = changed.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        // A pattern that is not found has already failed the test above; the check keeps replace
        // from throwing on npos.
        if (at != std::string::npos) changed.replace(at, from.size(), to);
        return changed;
    };
    std::string crlf;
    for (const char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::string cases[] = {
        crlf,
        replaced("<map name=\"contacts\" count=\"2\" >", "<map name=\"contacts\" count=\"3\" >"),
        replaced("\t<unsigned_long name=\"K1\" value=\"2\"/>", "\t<unsigned_long name=\"K1\" value=\"1\"/>"),
        replaced("\t<unsigned_long name=\"K1\"", "\t\t<unsigned_long name=\"K1\""),
        replaced("\t<class derived_type=\"Contact\" name=\"V1\" >", "\t<class derived_type=\"Contact\" name=\"V1\">"),
        replaced("\t\t<string name=\"m_first\" length=\"3\" value=\"Bob\"/>",
                 "\t\t<!-- \n\t<unsigned_long name=\"K9\" value=\"9\"/> -->\n\t\t<string name=\"m_first\" length=\"3\" "
                 "value=\"Bob\"/>"),
        replaced("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n", ""),
        replaced("<root version=\"2\">", "<root version=\"4\">"),
        text.substr(0, text.size() - 1),
        text + "\n",
        "",
    };
    for (const std::string& changed : cases) {
        SCOPED_TRACE(changed.substr(0, 400));
        EXPECT_FALSE(ReadCandidates(changed, EmailQuery("lee")).has_value());
    }
    // The unchanged text must be accepted with the same query, otherwise the refusals above would
    // prove nothing about the changes.
    EXPECT_TRUE(ReadCandidates(text, EmailQuery("lee")).has_value());
}

}  // namespace
}  // namespace orv::cli
